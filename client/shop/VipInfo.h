// The VIP screen "vip界面01": the main role's VIP level and experience with a smoothed bar,
// the thirteen levels with their gift markers, a level's gift, privileges and need line, and
// the claim of a reached level's gift (2-163, answered by 2-164; the claimed mask comes by
// 2-111). Also the record of mydb_VipConfig_tbl that the other features read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/shop/ShopScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stVipAwardInfo;
class stVipLevelAwardRet;
}  // namespace netData

namespace client {

inline constexpr const char* kVipConfigTable = "mydb_VipConfig_tbl";
inline constexpr int kVipTopLevel = 13;
inline constexpr int kVipClaimRefusedMsg = 340000;

// One row of mydb_VipConfig_tbl, keyed by VIP level (row 0 for no VIP): what the VIP screens
// read and the per-level limits and costs the other features read.
struct VipConfigRow {
    int64_t nNeedMoney = 0;
    std::string nRewardItems;  // "id,count|...", at most six
    std::string nDescribe;     // rich-text markup
    int64_t nWishStatusID = 0;
    int64_t resetTimeJY = 0, resetTimeJG = 0, resetTimeCW = 0, nTTT6Time = 0, nTTT12Time = 0,
            nTTT13Time = 0, nTTT14Time = 0, nStoryBuyTime = 0, nInstanceTwo = 0, nInstanceEight = 0,
            nRaceTime = 0, nRaceBuyTime = 0, nLtTime = 0, nLtBuyTime = 0, nFlopAllCost = 0, StampDuty = 0;
};
// The row of a level; nothing without one (or without the table).
std::optional<VipConfigRow> vipConfigRow(int64_t level);
// The field rules of the table (the loader checks its rows against them).
void declareVipConfigFields();

// Widgets of "vip界面01" and of its list item "vip界面02".
inline constexpr int kVipClose = 3, kVipRecharge = 4, kVipBlessing = 5, kVipClaim = 6, kVipClaimLabel = 7,
                     kVipToken = 10, kVipLevelNumber = 11, kVipLevelText = 12, kVipBarFrame = 20,
                     kVipBarFill = 21, kVipSpark = 22, kVipBarText = 23, kVipLevelList = 30,
                     kVipGiftBase = 40, kVipPrivileges = 50, kVipNeedLine = 51;
inline constexpr int kVipItemNumber = 2, kVipItemFace = 3, kVipItemMarker = 4, kVipItemHighlight = 5;
// Children the screen adds: the item cell of a gift holder, the animations, the claim
// button's glow and pointer, and the held tips.
inline constexpr int kVipGiftCellTag = 1, kVipAnimationTag = 77, kVipClaimGlowTag = 78,
                     kVipPointerTag = 79, kVipHeldTipTag = 80;
inline constexpr float kVipBarWidth = 524;

// The opener UI_VIP_Info and its close are in ShopScreens.h.
void InitUI_VIP_Info();
void UpdateUI_VIP_Info();
void SetVisibleUI_VIP_Info(bool visible);
std::optional<bool> GetVisibleUI_VIP_Info();

void CallBack_2_111(const netData::stVipAwardInfo& msg);
void CallBack_2_164(const netData::stVipLevelAwardRet& msg);

// The older charge page "VIP界面04": a close button and the opening sound. Nothing opens it.
engine::Node* Charge_Page();

// The run's state (tests read it).
int64_t vipClaimedMask();
int64_t vipSelectedLevel();
// The bar's smoothing state: shown experience, shown need, offset.
struct VipBarState {
    double shownExp = 0;
    double shownNeed = 10000;
    double offset = 0;
};
const VipBarState& vipBarState();

void resetVipInfo();
// The module "res/UIEditor/Code/VIP_Info": registers the two handlers for the route table.
void loadVipInfoModule();

}  // namespace client
