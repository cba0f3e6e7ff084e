// The clan screens that other subsystems and the clan's own tabs reach by name: the clan-boss
// HUD, the clan list and the tab screens of the clan main window that are built elsewhere.
// Each close function closes its screen when it is open and does nothing otherwise.
#pragma once

#include "engine/node/Node.h"
#include <cstdint>
#include <functional>
#include <vector>

namespace client {

// The clan-boss HUD's close (JiaZuBFBoss.h), which the map switch calls, and the boss tab
// (JiaZuBoss.h).
void CloseUI_JiaZu_BFBoss();
engine::Node* UI_JiaZu_Boss();
void CloseUI_JiaZu_Boss();

// Least form: the clan list is not built yet: it opens nothing and takes no on-close.
engine::Node* UI_JiaZu_Show(std::function<void()> onClose);
void CloseUI_JiaZu_Show();
// Least form: clan creation is not built yet: never open.
void CloseUI_JiaZu_Create();

// Least form: the clan shop, skills, warehouse, level and log screens are not built yet:
// each opens nothing (null), is never open, and its close does nothing.
engine::Node* UI_JiaZu_Shop();
void CloseUI_JiaZu_Shop();
engine::Node* UI_JiaZu_GongFa();
void CloseUI_JiaZu_GongFa();
engine::Node* UI_JiaZu_House();
void CloseUI_JiaZu_House();
engine::Node* UI_JiaZu_LevelUp();
void CloseUI_JiaZu_LevelUp();
engine::Node* UI_JiaZu_RiZhi();
void CloseUI_JiaZu_RiZhi();
// The shop's root while it is open (never, yet), its goods (none yet) and the redraw of its
// list from them.
engine::Node* getJiaZuShopMainNode();
const std::vector<int64_t>& getJiaZuItemList();
void JiaZu_Shop_RedrawList(const std::vector<int64_t>& goods);
// The warehouse's figure of the player's contribution (no warehouse yet: nothing to redraw).
void Update_JiaZu_MyCurrentContribution();
// The warehouse slot whose applicants were opened last (0 until the warehouse opens one).
int64_t g_getBagIDJiaZuHouseItem();

}  // namespace client
