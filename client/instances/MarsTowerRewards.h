// The war-god tower's reward screens: the floor-reward list (layout "战神塔08", rows "战神塔09")
// with its claim (19-76, 19-77), the obtained-rewards popup (layout "战神塔11") and the
// rank-reward list (layout "战神塔05", rows "战神塔06").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stBattleTowerFloorRwdRet;
}  // namespace netData

namespace client {

inline constexpr const char* kFloorAwardLayout = "战神塔08";
inline constexpr const char* kFloorAwardRowLayout = "战神塔09";
inline constexpr const char* kGetAwardLayout = "战神塔11";
inline constexpr const char* kRankAwardLayout = "战神塔05";
inline constexpr const char* kRankAwardRowLayout = "战神塔06";
inline constexpr const char* kRankAwardTable = "mydb_ZhanShen_PaiMingJiangli";

inline constexpr int kFloorAwardClose = 61801, kFloorAwardList = 61802, kFloorAwardLine = 61803;
inline constexpr int kFloorAwardBest = 61804;
inline constexpr int kFloorRowNumber = 61811, kFloorRowClaim = 61812, kFloorRowMark = 61813;
inline constexpr int kFloorRowItems = 61814;
// Item slots take consecutive tags from kGetAwardSlot1: 61822 to 61825. The next tag is the close
// button, so a larger kGetAwardSlots would run into it.
inline constexpr int kGetAwardTitle = 61821, kGetAwardSlot1 = 61822, kGetAwardClose = 61826;
inline constexpr int kGetAwardSlots = 4;
inline constexpr int kRankAwardClose = 61831, kRankAwardList = 61832, kRankAwardLine = 61833;
inline constexpr int kRankRowMedal = 61841, kRankRowNumber = 61842, kRankRowMin = 61843;
// Reward slots are consecutive here too: 61846 to 61848.
inline constexpr int kRankRowRange = 61844, kRankRowMax = 61845, kRankRowSlot1 = 61846;
inline constexpr int kRankRowSlots = 3;
// The claim animation a claimable row plays on its button.
inline constexpr int kFloorRowClaimEffect = 1;

// {itemid, itemcount} in message order.
using MarsTowerItems = std::vector<std::pair<int64_t, int64_t>>;

// One row of the floor-reward list, rebuilt from the table and the claim state each time
// initAwardInfo runs.
struct MarsTower_AwardEntry {
    int64_t floor = 0;
    // Raw table text, "id-count" pairs joined by "|"; it is split when the row is filled.
    std::string floorAward;
    int get = 1;  // 1 claimable, 2 claimed, 3 above the reward floor
    bool operator==(const MarsTower_AwardEntry&) const = default;
};
// One rank band; outside ranks 1 to 3, equal ends are drawn as a single number.
struct MarsTower_RankAwardEntry {
    int64_t rankMin = 0, rankMax = 0;
    // "id,count" pairs joined by ";", of which a row has room for the first kRankRowSlots.
    std::string rankAward;
    bool operator==(const MarsTower_RankAwardEntry&) const = default;
};

engine::Node* UI_MarsTowerFloorAwardView();
void InitUI_MarsTowerFloorAwardView();
// Does nothing while the list is closed, so callers need not check that first.
void UpdateUI_MarsTowerFloorAwardView();
void CloseUI_MarsTowerFloorAwardView();
void SetVisibleUI_MarsTowerFloorAwardView(bool visible);
std::optional<bool> GetVisibleUI_MarsTowerFloorAwardView();
engine::Node* getMarsTowerFloorAwardNode();
std::vector<MarsTower_AwardEntry> initAwardInfo();
ListView_ItemFUNs ListView_MarsTowerFloorAwardItem();
void CallBack_19_77(const netData::stBattleTowerFloorRwdRet& msg);

// Shows up to kGetAwardSlots items and returns the root for PushUI, or null if the popup is
// already open or cannot be opened. fromSweep only changes the title picture.
engine::Node* UI_MarsTowerGetFloorAward(const MarsTowerItems& items, bool fromSweep);
void CloseUI_MarsTowerGetFloorAward();
engine::Node* getMarsTowerGetAwardNode();

engine::Node* UI_MarsTowerRankAward();
void CloseUI_MarsTowerRankAward();
void SetVisibleUI_MarsTowerRankAward(bool visible);
std::optional<bool> GetVisibleUI_MarsTowerRankAward();
engine::Node* getMarsTowerRankAwardNode();
std::vector<MarsTower_RankAwardEntry> initRankAwardData();
ListView_ItemFUNs ListView_MarsTowerRankAwardItem();

void declareMarsTowerRankTable();
// Clears the remembered claim, so a later success still opens the popup but redraws no row until a
// new claim is tapped.
void resetMarsTowerRewards();

}  // namespace client
