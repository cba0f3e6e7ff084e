// Reincarnation: the ladder of levels of mydb_rolllife_tbl (0 before the first), the page the
// equipment hub's reincarnation tab hosts (layout "转生01") and the cost screen (layout
// "转生03") where the player attempts the next level with a chance that the bless value raises.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/realm/RealmScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stRollLifeInfo;
class stRollLifeRet;
}  // namespace netData

namespace client {

inline constexpr const char* kRollLifeTable = "mydb_rolllife_tbl";

void declareRollLifeTable();

// The reincarnation level (0 until a level is reported).
int g_getReincarnateLevel();
void g_setReincarnateLevel(int level);

struct ReincarnationState {
    int64_t lev = 0, valueZF = 0, usecount = 0;
};
const ReincarnationState& reincarnationState();
void setDataOfReincarnate(int64_t lev, int64_t valueZF, int64_t usecount);

// The (attribute name, value) pairs of an AddAttri text; a pair without its "-" or with a part
// that is not a number is left out with a line naming the table row.
std::vector<std::pair<std::string, int64_t>> rollLifeAttributes(const std::string& addAttri, int64_t level);
// The (item, count) of a SpendItem text; nothing, logged, when it does not read.
std::optional<std::pair<int64_t, int64_t>> rollLifeItem(const std::string& spendItem, int64_t level);
// The success rate of a bless value against its cap: floor(bless / cap x 500) / 10 + 50, 50 for
// a cap of 0 or less; and its text in the shortest form.
double reincarnateRate(int64_t bless, int64_t cap);
std::string reincarnateRateText(double rate);
// The reincarnations still allowed at the player's realm.
int64_t reincarnationsLeft();

// The page (UI_Reincarnate and CloseUI_Reincarnate are declared in RealmScreens.h, where the
// equipment hub reaches them).
void InitUI_Reincarnate();
void UpdateUI_Reincarnate(std::optional<int64_t> lev, std::optional<int64_t> valueZF,
                          std::optional<int64_t> usecount);
void UpdateUI_ReincarnateValue(int64_t valueZF);
void SetVisibleUI_Reincarnate(bool visible);
std::optional<bool> GetVisibleUI_Reincarnate();

// The cost screen of the level after lev, showing the bless value (a missing argument: 1).
engine::Node* UI_ReincarnateCost(std::optional<int64_t> lev = std::nullopt,
                                 std::optional<int64_t> valueZF = std::nullopt);
void UpdateUI_ReincarnateCost(int64_t valueZF);
void UpdateUI_ReincarnateCostWithoutAct(int64_t valueZF);
void CloseUI_ReincarnateCost();
void SetVisibleUI_ReincarnateCost(bool visible);
std::optional<bool> GetVisibleUI_ReincarnateCost();
// The bless value the cost screen shows (tests).
int64_t reincarnateCostShownBless();

void CallBack_19_84(const netData::stRollLifeInfo& info);
void CallBack_19_83(const netData::stRollLifeRet& ret);

void loadReincarnateModule();
void resetReincarnation();

}  // namespace client
