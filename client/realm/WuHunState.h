// The martial soul's state and steps: the main role's place in the chain of steps (18-1, 18-23),
// the step table with its levels of eight steps, the six attribute sums and the power value of
// the completed steps, and the one-step upgrade request.
//
//     wuHunLevelAndStep(11)   // {2, 3}: step 3 of level 2
//     wuHunPowerOf(1)         // row 1 granting attack 10 and hit 2: floor(18.5 + 7.6) = 26
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/world/Actors.h"

namespace netData {
class stSendAllWuHunInfos;
class stUpdateWuhun;
}  // namespace netData

namespace client {

inline constexpr const char* kWuHunStepTable = "mydb_wuhun_tbl";
// 18-23's result codes are shown as this base plus the code.
inline constexpr int kWuHunUpgradeMsgBase = 56000;
inline constexpr int kWuHunStepsPerLevel = 8;

// The six attributes in the order of every list of six sums: attack, defence, hit, dodge,
// crit, crit resist, with their config types (the table's types; type + 1 is the attribute
// code) and their labels on the martial-soul screen.
inline constexpr int kWuHunAttrCount = 6;
inline constexpr std::array<int, kWuHunAttrCount> kWuHunConfigTypes = {0, 1, 9, 10, 7, 8};
inline constexpr std::array<int, kWuHunAttrCount> kWuHunAttrCodes = {1, 2, 10, 11, 8, 9};
inline constexpr std::array<const char*, kWuHunAttrCount> kWuHunAttrLabels = {
    "攻击:", "防御:", "命中:", "闪避:", "暴击:", "抗爆:"};
using WuHunSums = std::array<double, kWuHunAttrCount>;

// The fields of the step table the client reads.
void declareWuHunTables();

// The number of rows of the step table (N, its last step); 0 while it is not loaded.
int64_t wuHunLastStep();
// The row of a step, or null.
const DataRow* wuHunRow(int64_t id);

// A row's grants as (config type, amount) pairs, position by position: the brackets around
// _BaseAddType and _BaseAddition taken off, both split at ",", paired where both lists hold a
// piece; a piece that is not a number drops its pair (with a log line).
std::vector<std::pair<int, double>> wuHunRowGrants(const DataRow& row);
// The position (0 to 5) of a config type among the six, or nothing for any other type.
std::optional<int> wuHunAttrOfType(int configType);

struct WuHunLevelStep {
    int64_t level = 0;
    int step = 0;  // 1 to 8; 8 the core
    bool operator==(const WuHunLevelStep&) const = default;
};
// The level and step number of step id; an id beyond N reads as row N. A step without a row
// gives level 0 (with a log line).
WuHunLevelStep wuHunLevelAndStep(int64_t id);

// The six sums over rows 1 to n: six zeros for n = 0 and n > N.
WuHunSums wuHunAttrSums(int64_t n);
// floor(1.85 x (attack + defence) + 3.8 x (hit + dodge + crit + crit resist)) over rows 1 to n;
// 0 for n = 0 and n > N.
int64_t wuHunPowerOf(int64_t n);

// The main role's martial-soul record, or null before the first 18-1 (or without a role).
WuHunInfo* wuHunInfo();
// The current step as the screens read it: dwID, 1 before the first 18-1; a step below 1
// counts as 1 (with a log line).
int64_t wuHunCurrentStep();
// True when every step is complete (the current step is beyond N).
bool wuHunAllComplete();
// The shown level: the level of the current step's row, or of row N once every step is
// complete.
int64_t wuHunShownLevel();
// The appearance level: the level of the current step's row, or row N's plus 1 once every
// step is complete.
int64_t wuHunAppearanceLevel();
// The main role's martial soul value held (0 without a role).
int64_t wuHunMoneyHeld();

// Power of the completed steps (wuHunPowerOf(dwID - 1)); 0 without state or dwID.
// Declared in RealmData.h too.
int64_t g_GetWuHunFightValue();

// Sends the empty upgrade request 18-23.
void g_sendUpWuHun();
// 18-1: the whole record replaced. Redraws nothing.
void CallBack_18_1(const netData::stSendAllWuHunInfos& msg);
// 18-23: code 0 moves the step and redraws the screen; 1 to 4 show 56000 + code.
void CallBack_18_23(const netData::stUpdateWuhun& msg);

// The record made for an answer that arrives before any 18-1 (its other fields 0).
WuHunInfo& wuHunInfoOrMake();

void loadWuHunStateModule();

}  // namespace client
