// The lucky wheel "幸运转盘01", the event of family 5: one, ten or fifty spins (28-210) whose
// items the server picks from the wheel's twelve prizes; a single spin turns the pointer to the
// prize won before its popup "山海宝藏02" opens. Its tabs list the type-20 points ranking, the
// rewards of ranks 1 to 10 and the point exchange (28-208); the pool, the points and the time
// left show beside the wheel.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/events/EventOrders.h"
#include "client/kit/ListViewPlus.h"
#include "client/lottery/LotteryScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stLuckComposeUIBack;
class stQueryLuckComposeOperate_Ret;
class stQueryLuckComposePointPrize_Ret;
}  // namespace netData

namespace client {

inline constexpr const char* kLuckConfigTable = "mydb_luck_config_tbl";
inline constexpr const char* kLuckyPointTable = "mydb_luckyzp_tbl";
inline constexpr const char* kLuckyDialRowLayout = "幸运转盘02";
inline constexpr const char* kLuckyDialRewardLayout = "山海宝藏02";
// The rank rewards' lines of mydb_huodongzi_tbl.
inline constexpr int64_t kLuckyDialRankMain = 44;
// The ranking type of the wheel's points.
inline constexpr int kLuckyDialRankType = 20;

// Widgets of "幸运转盘01".
inline constexpr int kLDInfo = 2, kLDOne = 3, kLDTen = 4, kLDFifty = 5, kLDClose = 9, kLDOneCost = 10,
                     kLDTenCost = 11, kLDFiftyCost = 12, kLDPool = 13, kLDPoints = 14, kLDList = 15, kLDOwnRank = 16,
                     kLDCaption = 17, kLDEmpty = 18, kLDCountdown = 19, kLDWheel = 20, kLDCentre = 21,
                     kLDPointer = 22, kLDInfoPanel = 35, kLDInfoLayer = 36, kLDTitle = 40;
inline constexpr int kLDTabs[3] = {6, 7, 8};
inline constexpr int kLDTabBackgrounds[3] = {37, 38, 39};
// The wheel's slots of prizes 1 to 12.
inline constexpr int kLDFirstSlot = 23;
inline constexpr int kLDSlots = 12;
inline constexpr int kLDCoinTag = 7201;
inline constexpr const char* kLDCoinImage = "res/UIEditor/zerarurezudare/luckydial/ld_coin.png";
// The wheel's title image, which its reward popup shows too.
inline constexpr const char* kLDTitleImage = "res/UIEditor/zerarurezudare/luckydial/ld_title.png";
// Widgets of the row "幸运转盘02".
inline constexpr int kLDRowRank = 2, kLDRowMedal = 3, kLDRowName = 4, kLDRowValue = 5, kLDRowCondition = 6,
                     kLDRowReward = 7, kLDRowExchange = 8;
// Widgets of the popup "山海宝藏02".
inline constexpr int kLDRTitle = 2, kLDRFirstSlot = 3, kLDRCentre = 13, kLDRGlow = 14, kLDRAgain = 15,
                     kLDRClose = 16;
inline constexpr int kLDRSlots = 10;
// The wheel is not open on this map; refusals of a spin or an exchange (base + code).
inline constexpr int kLuckyDialMapMsg = 380172;
inline constexpr int kLuckyDialRefusedBase = 158000;

// One prize of the wheel, in wheel order (index from 1, 30 degrees apart): the id and count as
// the configuration writes them.
struct LuckyDial_Prize {
    std::string itemid;
    std::string itemcount;
    int index = 0;
};
// One row of the screen's list: type 1 ranking, 2 reward of a rank, 3 point exchange.
struct LuckyDial_Row {
    int64_t rank = 0;
    std::string name;
    int64_t gold = 0;
    int type = 1;
};
// One won item.
struct LuckyDial_Item {
    int64_t itemid = 0;
    int64_t itemcount = 0;
};

engine::Node* UI_LuckyDial(int64_t pool, double secondsLeft, std::optional<int64_t> usablePoints,
                           int64_t historyPoints);
void InitUI_LuckyDial();
void UpdateUI_LuckyDial();
void CloseUI_LuckyDial();
void SetVisibleUI_LuckyDial(bool on);
std::optional<bool> GetVisibleUI_LuckyDial();
// The last list handed over, open or not (tests).
const std::vector<LuckyDial_RankData>& luckyDialRankList();

bool luckyDialOpen();
// Asks for the remembered spin kind and disables the three spin buttons.
void sendLuckyMsg();
// The pointer back at 0 degrees (while open).
void initPointer();

void CallBack_28_207(const netData::stLuckComposeUIBack& msg);
void CallBack_28_209(const netData::stQueryLuckComposePointPrize_Ret& msg);
void CallBack_28_211(const netData::stQueryLuckComposeOperate_Ret& msg);
// What the wheel's module does when it loads: binds its three replies.
void loadLuckyDialModule();
void declareLuckyDialFields();

// The row module of the list, one row a line.
ListView_ItemFUNs ListView_LuckyDial_Item();
engine::Widget* UI_LuckyDialElement(int index, bool circular);
void CloseUI_LuckyDialElement();
void SetDataUI_LuckyDialElement(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                std::optional<float> spacing);
bool UpdateUI_LuckyDialElement(int index);
void initControlPlayer(engine::Widget* node, const LuckyDial_Row& row);

engine::Node* UI_LuckyDialReward(const std::vector<LuckyDial_Item>& items, std::function<void()> onAgain,
                                 std::function<void()> onClose);
void InitUI_LuckyDialReward(const std::vector<LuckyDial_Item>& items);
void CloseUI_LuckyDialReward();
void SetVisibleUI_LuckyDialReward(bool visible);
std::optional<bool> GetVisibleUI_LuckyDialReward();
void UpdateUI_LuckyDialReward();

// What the screen holds (tests, the pictures and the benchmarks).
struct LuckyDialView {
    std::vector<LuckyDial_Prize> prizes;
    int64_t oneCost = 0, tenCost = 0, fiftyCost = 0;
    int64_t pool = 0;
    double secondsLeft = 0;
    int64_t usablePoints = 0, historyPoints = 0;
    int tab = 1;
    int kind = 1;
    std::vector<LuckyDial_Item> won;
    std::optional<int> matched;
    std::vector<LuckyDial_Row> ranking;
    bool panelShown = false;
};
const LuckyDialView& luckyDialView();
// The rows the list shows now.
const std::vector<LuckyDial_Row>& luckyDialRows();
engine::Node* luckyDialRoot();
engine::Node* luckyDialRewardRoot();
// The resting angle of the pointer on the prize at `position`.
double luckyDialRestAngle(int position);

}  // namespace client
