// The clan-boss instance HUD ("家族boss14"): the monster counter, the countdown to 21:00:00,
// the leave button, the foldable damage ranking ("妖魔动荡03" rows) with the own place and
// damage, and the rank-prize panel ("家族Boss07"); the participation-prize popup
// ("家族boss15"). The ranking and the counter are kept for the run and outlive the HUD.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/clan/ClanScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stInstanceMonsterCounter;
class stClanBossDamageMsg;
class stClanBossJoinPrize;
}  // namespace netData

namespace client {

// One place of the damage ranking; name in UTF-8.
struct JiaZuBoss_Rank_Data {
    std::string name;
    int64_t value = 0;
    int rank = 0;
};

// Nothing while open. CloseUI_JiaZu_BFBoss is declared in ClanScreens.h.
engine::Node* UI_JiaZu_BFBoss();
void InitUI_JiaZu_BFBoss();
void UpdateUI_JiaZu_BFBoss();
void SetVisibleUI_JiaZu_BFBoss(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_BFBoss();
engine::Node* getJiaZuBFBossNode();
// True while the HUD is open: the revive dialog's clan-boss place.
bool g_isInJiaZuBossFuBen();
const std::vector<JiaZuBoss_Rank_Data>& g_getPlayerRankValue();
// The kept counter (left, total) and whether the ranking panel is folded (tests).
std::pair<int64_t, int64_t> jiaZuBossCounter();
bool jiaZuBossFolded();

ListView_ItemFUNs ListView_JiaZuBoss_RnkList();
engine::Widget* UI_JiaZuBoss_RnkList(int index, bool circular);
void CloseUI_JiaZuBoss_RnkList();
void SetDataUI_JiaZuBoss_RnkList(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing);
bool UpdateUI_JiaZuBoss_RnkList(int index);

// Nothing while it exists.
engine::Node* UI_JiaZu_RankPrice();
void InitUI_JiaZu_RankPrice();
void UpdateUI_JiaZu_RankPrice();
void CloseUI_JiaZu_RankPrice();
void SetVisibleUI_JiaZu_RankPrice(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_RankPrice();
engine::Node* getJiaZuRankPriceNode();

engine::Node* UI_JiaZu_BossRewardNew();
void InitUI_JiaZu_BossRewardNew();
void UpdateUI_JiaZu_BossRewardNew();
void CloseUI_JiaZu_BossRewardNew();
void SetVisibleUI_JiaZu_BossRewardNew(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_BossRewardNew();
engine::Node* getJiaZuBossRewardNewNode();

void CallBack_2_7(const netData::stInstanceMonsterCounter& msg);
void CallBack_6_62(const netData::stClanBossDamageMsg& msg);
void CallBack_6_64(const netData::stClanBossJoinPrize& msg);

inline constexpr const char* kJiaZuBFBossModule = "res/UIEditor/Code/JiaZu_BFBoss";
// Registers CallBack_2_7, CallBack_6_62 and CallBack_6_64.
void loadJiaZuBFBossModule();

void resetJiaZuBFBoss();

}  // namespace client
