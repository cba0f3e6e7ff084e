// The daily bounty: quests of mydb_WantedQuest_tbl grouped into reward tiers by single bits of
// their dwQuality masks. The server reports quest progress and the claimed tiers in 9-52; the
// client counts each tier itself, keeps the tracker's red dot state (some tier complete and not
// claimed), plays the tier-complete effect, and shows the tier list "每日悬赏01" (one row
// "每日悬赏02" per tier) and the tier detail "每日悬赏03" with its rewards, its quests (rows
// "每日悬赏04") and the claim (9-53). Tiers count from 1; tier k answers to bit k - 1.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "client/quests/QuestCalls.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace netData {
class stWantedQuestInfo;
class stWantedQuestReward;
}  // namespace netData

namespace client {

// The unlock-table id of the daily bounty.
inline constexpr int kOfferRewardFunction = 53;
// The base of the claim reply's system messages.
inline constexpr int kOfferRewardClaimMsgBase = 91000;

// One reward tier, built once per run from the table.
struct OfferReward_Tier_Data {
    int64_t dwQuality = 0;  // a single bit
    std::string chItem;     // "id,count|id,count"
    std::string rewardIcon;
    bool bGet = false;
    int64_t dwCurrTimes = 0;
    int64_t dwTotalTimes = 0;
    bool operator==(const OfferReward_Tier_Data&) const = default;
};

// One quest's progress as 9-52 reports it.
struct OfferRewardQuest {
    int64_t dwID = 0;
    int64_t dwQuality = 0;  // mask of the tiers the quest counts towards
    int64_t dwCurrTimes = 0;
    int64_t dwTotalTimes = 0;
    bool done() const { return dwCurrTimes >= dwTotalTimes; }
    bool operator==(const OfferRewardQuest&) const = default;
};

// The kept quest progress list (the list itself).
std::vector<OfferRewardQuest>& g_GetOR_QualityData();
// The tiers by value ascending; empty before they are built (the first 9-52 or opening).
const std::vector<OfferReward_Tier_Data>& offerRewardTiers();
// Builds the tiers from the table unless built already.
void buildOfferRewardTiers();

// The red dot of the tracker's bounty button: on while some tier is complete and not claimed,
// as the last 9-52 left it. The tracker reads it when it builds its button and installs the
// listener, which is told every change as 9-52 recounts.
bool getOfferRewardRedDot();
std::function<void(bool on)>& offerRewardRedDotListener();

// 9-52 stWantedQuestInfo (bound by name at login) and 9-53 stWantedQuestReward (route table).
void CallBack_9_52(const netData::stWantedQuestInfo& msg);
void CallBack_9_53(const netData::stWantedQuestReward& msg);
// Sends 9-53 to claim a tier.
void SendMsg_9_53(int64_t tierValue);

void InitUI_OfferReward();
void UpdateUI_OfferReward();
void CloseUI_OfferReward();
void SetVisibleUI_OfferReward(bool visible);
std::optional<bool> GetVisibleUI_OfferReward();

// Tier rows "每日悬赏02" (template loaded once per run, rows cached by index).
ListView_ItemFUNs ListView_OfferReward_Element();
engine::Widget* UI_OfferReward_Element(int index, bool circular = false);
void InitUI_OfferReward_Element(int index);
bool UpdateUI_OfferReward_Element(int index);
void SetDataUI_OfferReward_Element(const std::vector<OfferReward_Tier_Data>& tiers,
                                   std::optional<int> mode = {}, std::optional<int> perItem = {},
                                   std::optional<float> spacing = {});
void CloseUI_OfferReward_Element();

// Tier detail "每日悬赏03": null when a detail is open.
engine::Node* UI_OfferReward_Tar(int64_t tierValue);
void InitUI_OfferReward_Tar();
void UpdateUI_OfferReward_Tar(std::optional<std::vector<OfferReward_Tier_Data>> tiers = {});
void CloseUI_OfferReward_Tar();
// The detail's quest row showing entry (from 1) of the tier's sorted quests, while it is held.
engine::Widget* offerRewardTarQuestRow(int entry);
void SetVisibleUI_OfferReward_Tar(bool visible);
std::optional<bool> GetVisibleUI_OfferReward_Tar();

// The module's load: registers the two handlers by name.
void loadOfferRewardModule();
// As the module loads: no tiers, no progress, the red dot off, both screens' state gone.
void resetOfferReward();

}  // namespace client
