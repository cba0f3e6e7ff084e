// The clan screens that other subsystems and the clan's own tabs reach by name: the clan-boss
// HUD, the clan list and the tab screens of the clan main window that are built elsewhere.
// Each close function closes its screen when it is open and does nothing otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// The clan-boss HUD's close (JiaZuBFBoss.h), which the map switch calls, and the boss tab
// (JiaZuBoss.h).
void CloseUI_JiaZu_BFBoss();
engine::Node* UI_JiaZu_Boss();
void CloseUI_JiaZu_Boss();

// The clan list (JiaZuList.h): its root for PushUI, or null while it is open (the first
// opening's onClose stays); onClose runs when it closes.
engine::Node* UI_JiaZu_Show(std::function<void()> onClose);
void CloseUI_JiaZu_Show();
// The clan entry of the HUD's clan buttons and the function jump 20: the clan list for a main
// role without a clan, else 6-28 (the main window opens on its answer).
void JiaZu_OpenClanOrList();
// Closes the clan creation dialog (JiaZuCreate.h) when it is open.
void CloseUI_JiaZu_Create();

// The clan level screen (JiaZuLevelUp.h).
engine::Node* UI_JiaZu_LevelUp();
void CloseUI_JiaZu_LevelUp();
// The clan log (JiaZuRiZhi.h): 6-125 and its root, or null (and no request) while it is open.
engine::Node* UI_JiaZu_RiZhi();
void CloseUI_JiaZu_RiZhi();
// The clan warehouse tab (JiaZuHouse.h), its figure of the player's contribution (redrawn
// while it is open) and the slot whose applicants were opened last (0 until one is).
engine::Node* UI_JiaZu_House();
void CloseUI_JiaZu_House();
void Update_JiaZu_MyCurrentContribution();
int64_t g_getBagIDJiaZuHouseItem();
// The clan skills tab (JiaZuGongFa.h).
engine::Node* UI_JiaZu_GongFa();
void CloseUI_JiaZu_GongFa();
// The clan shop (JiaZuShop.h), its root while it is open, its panels of three goods and the
// redraw of its open list from panels.
struct JiaZu_ShopPanel;
engine::Node* UI_JiaZu_Shop();
void CloseUI_JiaZu_Shop();
engine::Node* getJiaZuShopMainNode();
const std::vector<JiaZu_ShopPanel>& getJiaZuItemList();
void JiaZu_Shop_RedrawList(const std::vector<JiaZu_ShopPanel>& panels);

// The info tab's siege badge (JiaZuInfo.h): the city siege's state, set by the day-activity
// snapshot and notices, which then redraw the badge.
void setWCZBbOpen(bool flag);
void Update_JiaZu_WCZB();

// Closes the clan main window (JiaZuMain.h).
void CloseUI_JiaZu_Main();

// The clan's two-button confirmation (JiaZuSure.h): a rich-text question (the caller builds the
// markup) with OK and cancel, each closing the dialog first and then running the caller's
// function. Null while a dialog is open (the open one keeps its text and functions); either
// function may be empty. The caller pushes the root.
engine::Node* UI_JiaZu_SURE(const std::string& text, std::function<void()> onOk = nullptr,
                            std::function<void()> onCancel = nullptr);

}  // namespace client
