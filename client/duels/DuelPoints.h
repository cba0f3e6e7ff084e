// The duel points: the points reply 7-73 with the current and all-time points that the bag's
// points row and the duel screens read, the title that the all-time points reach, the points
// shop ("道湖争锋09", rows "道湖争锋10") with its goods in pairs, and the points-title popup
// ("道湖争锋18") with the stacked bonuses of the titles reached.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace netData {
class stQueryRaceJFexhcange_Ret;
}

namespace client {

inline constexpr int kShopClose = 901, kShopList = 902, kShopHistory = 903, kShopPoints = 904;
// The row's two halves: the first half's tags, the second's + 10.
inline constexpr int kShopHalf = 1001, kShopName = 1002, kShopCost = 1003, kShopLimit = 1004, kShopIcon = 1005,
                     kShopExchange = 1006, kShopSecondHalf = 10;
inline constexpr int kTitleClose = 1801, kTitleTop = 1802, kTitleCurrent = 1803, kTitleAtk = 1804,
                     kTitleDef = 1805, kTitleLife = 1806, kTitleNextPanel = 1807, kTitleNext = 1808,
                     kTitleNextAtk = 1809, kTitleNextDef = 1810, kTitleNextLife = 1811;
// From this index on every title counts as reached.
inline constexpr int64_t kAllTitlesIndex = 50;

struct DuelPointsReply {
    int64_t _Jf = 0;         // the current duel points
    int64_t _HistoryJf = 0;  // the points gained over all time
};
DuelPointsReply& Temp_Player_7_73();

// One goods of mydb_jifenduihua_tbl; daytime becomes the exchanges left today.
struct JiFenGoods {
    int64_t itemID = 0, theindex = 0, daycount = 0, daytime = 0, costjf = 0;
};
struct JiFenPair {
    JiFenGoods tbl1;
    std::optional<JiFenGoods> tbl2;
};
const std::vector<JiFenGoods>& duelGoods();
const std::vector<JiFenPair>& duelGoodsPairs();
// The goods table in table order, unsorted (no caller).
std::vector<JiFenGoods> getItemData();

void CallBack_7_73(const netData::stQueryRaceJFexhcange_Ret& msg);
// 7-72 for one unit of the goods; the server checks the points and the day's count.
void DoIt(int64_t itemId);
// The pointTitle the all-time points reach; empty before the first 7-73 and below the first.
const std::string& getChengHaoString();
// The number of titles reached: the first row above the points minus 1, N when none is.
int64_t FindChengHaoInfo(int64_t points);

engine::Node* UI_DaoHu_JiFen_Shop();
void CloseUI_DaoHu_JiFen_Shop();
// The open shop redrawn with two pairs side by side (no caller).
void UpdateUI_DaoHu_JiFen_Shop_TwoPairs();
engine::Node* UI_DaoHu_ChengHao_Info(int64_t points);
void CloseUI_DaoHu_ChengHao_Info();

// The points, the title, the goods and the popup's records back to their values at load.
void resetDuelPoints();

}  // namespace client
