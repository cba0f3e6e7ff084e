// The clan boss tab ("家族Boss01", tab 5 of the clan main window): the boss stage with its
// carousel, the summon or enter button, feeding, the inspiration level, the boss experience
// bar and the clan level section, all redrawn by a per-frame watcher from the clan record;
// the drop preview ("家族Boss08" with rows "家族Boss09"); and the boss-info, feed and entry
// replies.
#pragma once

#include <cstdint>
#include <optional>

#include "client/clan/ClanScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stClanBossRet;
class stClanBossFeedRet;
class stClanBossInstanceRet;
}  // namespace netData

namespace client {

// UI_JiaZu_Boss is declared with the other tab screens in ClanScreens.h.
void InitUI_JiaZu_Boss();
// The watcher's frame: false once the tab is closed, which ends its timer.
bool AniUI_JiaZu_Boss();
void UpdateUI_JiaZu_Boss();
void SetVisibleUI_JiaZu_Boss(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Boss();
// The carousel position (1 at opening) and the tab's root while open (tests, the benchmark).
int jiaZuBossCarousel();
// The left edge of the bar's texture window drawn last (0 before the first frame; tests).
int jiaZuBossBarWindow();
engine::Node* getJiaZuBossNode();

engine::Node* UI_JiaZu_DropBoss(int64_t monsterId);
void InitUI_JiaZu_DropBoss();
void UpdateUI_JiaZu_DropBoss();
void CloseUI_JiaZu_DropBoss();
void SetVisibleUI_JiaZu_DropBoss(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_DropBoss();
engine::Node* getJiaZuDropBossNode();

ListView_ItemFUNs ListView_JiaZu_DropItemsBoss();
engine::Widget* UI_JiaZu_DropItemsBoss(int index, bool circular);
void CloseUI_JiaZu_DropItemsBoss();
void SetDataUI_JiaZu_DropItemsBoss(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                   std::optional<float> spacing);
bool UpdateUI_JiaZu_DropItemsBoss(int index);

void CallBack_6_52(const netData::stClanBossRet& msg);
void CallBack_6_54(const netData::stClanBossFeedRet& msg);
void CallBack_6_61(const netData::stClanBossInstanceRet& msg);

inline constexpr const char* kJiaZuBossModule = "res/UIEditor/Code/JiaZu_Boss";
// Registers CallBack_6_52, CallBack_6_54 and CallBack_6_61.
void loadJiaZuBossModule();

void resetJiaZuBoss();

}  // namespace client
