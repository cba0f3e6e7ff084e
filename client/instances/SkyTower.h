// The sky tower: the floor panel over the instance HUD (layout "通天塔04") with its overlord
// panel, next-floor button and portal message 20-13; the floor banner and the five-element
// banner; the first-clear panel (7-90, 7-91), the floor reward view (layout "通天塔03") and the
// reward list of a difficulty (layouts "通天塔01" and "通天塔02"); the sweep screen (layouts
// "通天塔05" and "通天塔06") with its trader question (layout "通天塔07").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/instances/InstanceScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace netData {
class stCopyPortal;
class stFTFirstAwardPanel;
class stQueryGetFTFirstAward;
class stQueryCopyAward;
}  // namespace netData

namespace client {

struct FuBen_PageEntry;

// The five difficulties by degree 0..4: name, copy number, type name and floor-14 map.
struct TowerDegree {
    const char* name;
    int copyNumber;
    const char* typeName;
    int floor14Map;
};
inline constexpr TowerDegree kTowerDegrees[] = {{"普通难度", 6, "通天塔", 7114},
                                                {"困难难度", 12, "通天塔01", 7214},
                                                {"超难难度", 13, "通天塔02", 7314},
                                                {"噩梦难度", 14, "通天塔03", 7414},
                                                {"修罗难度", 16, "通天塔04", 7514}};
// The floor row of a degree (0..4) and floor (1..20).
inline constexpr int64_t towerFloorRow(int degree, int64_t floor) { return 7100 + 100 * degree + floor; }
// The tower's unlock-table function.
inline constexpr int kTowerFunction = 16;

// --- the floor panel ----------------------------------------------------------------------
inline constexpr const char* kTowerFloorLayout = "通天塔04";
inline constexpr int kTTTFloorReward = 65301, kTTTNextFloor = 65302, kTTTOverlord = 65303;
inline constexpr int kTTTOverlordMaster = 65304, kTTTOverlordTime = 65305;
// The overlord panel's backdrop, made in code.
inline constexpr int kTTTOverlordBackdrop = 1;
inline constexpr const char* kTTTOverlordImage = "res/UIEditor/zerarurezudare/beibao/10207_2.png";
inline constexpr const char* kTTTBannerImage = "res/UIEditor/zerarurezudare/mainUI/10069.png";

engine::Node* UI_TTT_Fight();
void InitUI_TTT_Fight();
void UpdateUI_TTT_Fight();
void CloseUI_TTT_Fight();
std::optional<bool> GetVisibleUI_TTT_Fight();
engine::Node* getTTTFight_Node();
// True while the overlord panel stands at its home place.
extern bool b_Extend;
// 20-13: the floor cleared (portal on) or started (off).
void CallBack_20_13(const netData::stCopyPortal& msg);

// The floor banner on the scene: rising by `rise` pixels, or standing; nothing while one
// shows. The five-element banner (the world's 7-59 shows it) and the others are declared in
// InstanceScreens.h.
engine::Node* Hellow_World(const std::string& text, float rise, bool standing);
void CloseUI_Wu_Xing();
engine::Node* getWuXingBanner();

// --- first clear, floor rewards, reward list ---------------------------------------------
inline constexpr const char* kTowerFloorRewardLayout = "通天塔03";
inline constexpr int kTTTFRClose = 65311, kTTTFRDropTitle = 65312, kTTTFRDrops = 65313;
inline constexpr int kTTTFRFirstTitle = 65314, kTTTFRFirst = 65315;
inline constexpr const char* kTowerRewardListLayout = "通天塔01";
inline constexpr const char* kTowerRewardRowLayout = "通天塔02";
inline constexpr int kTTTRLClose = 65321, kTTTRLBest = 65322, kTTTRLList = 65323;
inline constexpr int kTTTRowBg = 65330, kTTTRowFloor = 65331, kTTTRowPrizes = 65332;
inline constexpr const char* kTTTReached = "res/UIEditor/zerarurezudare/mission/TTT_12.png";
inline constexpr const char* kTTTNotReached = "res/UIEditor/zerarurezudare/mission/TTT_13.png";

// The first-clear timing: the floor's time (20-10) and the seconds left at 20-12.
void set_TTTAllTime(double seconds);
void set_tttLeftTime(double seconds);
double tttAllTime();
double tttLeftTime();
// 7-90 opens the first-clear panel, 7-91 is the claim's result, 20-6 is only parsed.
void CallBack_7_90(const netData::stFTFirstAwardPanel& msg);
void CallBack_7_91(const netData::stQueryGetFTFirstAward& msg);
void CallBack_20_6(const netData::stQueryCopyAward& msg);
// The difficulty index (1..5) of a tower copy number; 1 for any other.
int towerIndexOfCopy(int copyNumber);
engine::Node* UI_TTTFirstReward(double seconds, int64_t configId);
void CloseUI_TTTFirstReward();
std::optional<bool> GetVisibleUI_TTTFirstReward();
// The icons and screen points the last first-clear panel kept for the flight to the bag.
const std::vector<int>& tttFirstRewardIcons();
// Flies the kept icons from their points to the bag.
void tttFirstRewardFly();

engine::Node* UI_TTT_Floor_Reward();
void CloseUI_TTT_Floor_Reward();
std::optional<bool> GetVisibleUI_TTT_Floor_Reward();

struct TTTRewardRow {
    int index = 0;
    int NanDu = 0;
};
std::vector<TTTRewardRow>& ST_ReWard();
engine::Node* UI_TTT_ReWard(const std::string& typeName);
void CloseUI_TTT_ReWard();
std::optional<bool> GetVisibleUI_TTT_ReWard();
engine::Node* getTTTReWardNode();
void setTTTCategory(const FuBen_PageEntry& entry);
const FuBen_PageEntry& getTTTCategory();
ListView_ItemFUNs ListView_TTT_ReWardItem();
engine::Widget* UI_TTT_ReWardItem(int index, bool circular = false);
bool UpdateUI_TTT_ReWardItem(int index);
void SetDataUI_TTT_ReWardItem(const ListData& data, std::optional<int> direction = std::nullopt,
                              std::optional<int> perRow = std::nullopt, std::optional<float> gap = std::nullopt);
void CloseUI_TTT_ReWardItem();

// --- the sweep ----------------------------------------------------------------------------
inline constexpr const char* kTowerSweepLayout = "通天塔05";
inline constexpr const char* kTowerSweepBoxLayout = "通天塔06";
inline constexpr const char* kTowerTraderLayout = "通天塔07";
inline constexpr int kSDStart = 65341, kSDStop = 65342, kSDClose = 65343, kSDCorner = 65344;
inline constexpr int kSDToggle = 65345, kSDTick = 65346, kSDListFrame = 65348, kSDList = 65349;
inline constexpr int kSDEmpty = 65350;
inline constexpr int kSDBoxBg = 65360, kSDBoxFloor = 65361, kSDBoxNone = 65362, kSDBoxSlot1 = 65370;
inline constexpr int kSDTraderEnter = 65381, kSDTraderSweepOn = 65382;

engine::Node* getSDangMainNode();
engine::Node* UI_TTT_SDang(int copyNum, int difficultyIndex);
// The answered floor of Table_SDang_Info: its box, its stamps and the loop's next step (the
// arguments are not read: the screen keeps those it opened with).
void InitUI_TTT_SDang(std::optional<int> copyNum = std::nullopt, std::optional<int> difficultyIndex = std::nullopt);
void UpdateUI_TTT_SDang();
void CloseUI_TTT_SDang();
void SetVisibleUI_TTT_SDang(bool visible);
std::optional<bool> GetVisibleUI_TTT_SDang();
// 1 stops the loop.
void SetSDMsgTips(int flag);
// Back to the idle look, stopped.
void Click_SDang_Btn();
void Send_SDMessage();
void SD_7_63();
enum class SDangLook { Idle, Running, Finished };
SDangLook sDangLook();
void setSDangLook(SDangLook look);
bool sDangRunning();
int sDangBoxCount();
// Stamps a box's rewards (the first ten of Table_SDang_Reward); false without a box.
bool Update_TTT(engine::Node* box, int count);
void Animation_TTT_Play(engine::Node* box, int slotTag, int unusedA, int unusedB, int rewardIndex);
void Add_Reward(engine::Node* box, int slotTag, engine::Node* cell);
engine::Node* UI_TTT_SDang_ShopTip();
engine::Node* get_TTT_SDang_ShopTip_MainNode();
void CloseUI_TTT_SDang_ShopTip();

void resetSkyTower();
void resetTowerRewards();
void resetTowerSweep();
// Registers the tower's handlers by name as its module loads.
void loadSkyTowerModule();

}  // namespace client
