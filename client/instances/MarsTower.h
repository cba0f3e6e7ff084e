// The war-god tower: the page state of the run (19-79) with its reward words, the tower screen
// (layout "战神塔01") with its floor rows (layout "战神塔02"), the sweep (19-85, 19-86), the
// challenge (20-3), the reward mark and the random-skill help (layout "战神塔12"). The screen's
// UI_MarsTower and CloseUI_MarsTower are declared with the map-bound screens (InstanceScreens.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/instances/InstanceCalls.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stBattleTowerHPageInfo;
class stBattleTowerSaodangRet;
}  // namespace netData

namespace client {

inline constexpr const char* kMarsTowerLayout = "战神塔01";
inline constexpr const char* kMarsTowerRowLayout = "战神塔02";
inline constexpr const char* kMarsTowerSkillLayout = "战神塔12";
inline constexpr const char* kMarsTowerTable = "mydb_ZhanShen_Jiangli";
inline constexpr const char* kMarsTowerModule = "res/UIEditor/Code/instances/4-13";
inline constexpr int kMarsTowerCopy = 17;

// The screen's widgets.
inline constexpr int kTowerClose = 61701, kTowerList = 61702, kTowerFloorNumber = 61703;
inline constexpr int kTowerSkillButton = 61704, kTowerSkillCaption = 61705, kTowerLeft = 61706;
inline constexpr int kTowerRank = 61707, kTowerBest = 61708, kTowerSweepReward = 61709;
inline constexpr int kTowerSweep = 61710, kTowerChallenge = 61711, kTowerRanking = 61712;
inline constexpr int kTowerRankAward = 61713, kTowerRules = 61714, kTowerFloorAward = 61715;
inline constexpr int kTowerRedDot = 61716;
// A floor row's widgets.
inline constexpr int kTowerRowButton = 61720, kTowerRowNumber = 61721, kTowerRowLock = 61722;
inline constexpr int kTowerRowNeed = 61723, kTowerRowClaimed = 61724, kTowerRowUnclaimed = 61725;
// What a row makes itself: the two locked previews and the marker.
inline constexpr int kTowerPreview3 = 61726, kTowerPreview4 = 61727, kTowerMarker = 61728;
// The random-skill help's widgets.
inline constexpr int kTowerSkillList = 61781, kTowerSkillClose = 61782;

struct MarsTower_FloorEntry {
    int64_t floor = 0;
    bool lock = false;
    std::string floorAward;  // "0" or empty: no floor reward
    int awardOpen = 0;       // 1 claimed
    bool operator==(const MarsTower_FloorEntry&) const = default;
};

// The getters of the page state.
std::optional<int64_t> getRank();
int64_t getOpenTopFloor();
int64_t returnRewardFloor();
std::vector<std::vector<int>> getAwardInfo();
// The claimed flag of a floor (0 or 1).
int marsTowerClaimed(int64_t floor);
const std::vector<MarsTower_FloorEntry>& getTowersItemData();
std::optional<int64_t> g_getSelectFloor();
void g_setSelectFloor(std::optional<int64_t> floor);
engine::Node* g_ReturnMarsTowerMain();
engine::Node* aaasss();
// Whether the floor-reward button wears the reward mark.
bool marsTowerRewardMark();

void InitUI_MarsTower();
void UpdateUI_MarsTower();
void UpdateUI_MarsTowerWithoutList();
void SetVisibleUI_MarsTower(bool visible);
std::optional<bool> GetVisibleUI_MarsTower();

void CallBack_19_79(const netData::stBattleTowerHPageInfo& msg);
void CallBack_19_86(const netData::stBattleTowerSaodangRet& msg);

ListView_ItemFUNs ListView_MarsTowerItem();
void MarsTowerItemInit(engine::Widget* row, const MarsTower_FloorEntry& entry);

engine::Node* UI_MarsTowerRandomSkill(const std::string& text);
void CloseUI_MarsTowerRandomSkill();

void declareMarsTowerTable();
void loadMarsTowerModule();
void resetMarsTower();

}  // namespace client
