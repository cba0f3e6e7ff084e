// The realm model: the realm table mydb_jingjiexin_tbl (one row per step, keys 1, 2, 3 ... in
// the order of progression), the player's position in it as the server last reported it, and
// what the screens derive from the table. Rows are searched by their fields at every use;
// nothing is cached, so a table loaded again is read as it now stands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/frame/DataTables.h"

namespace client {

// The realms that have steps; the current realm is 15 once all of them are complete.
inline constexpr int kRealmCount = 14;
inline constexpr int kRealmsComplete = 15;

// Declares the realm table's fields (every field the realm screens and their readers use).
void declareRealmTable();

// The seven attributes of a step, in the order the screens list them by their fields:
// life nAddHP, attack nAddDC, defence nAddDef, hit nNicetyRate, dodge nJuckRate, critical
// bigHitRate and critical resistance RenXingRate.
struct RealmBonuses {
    int64_t life = 0, attack = 0, defence = 0, hit = 0, dodge = 0, critical = 0, resist = 0;

    RealmBonuses operator-(const RealmBonuses& o) const {
        return {life - o.life,   attack - o.attack, defence - o.defence,   hit - o.hit,
                dodge - o.dodge, critical - o.critical, resist - o.resist};
    }
    bool operator==(const RealmBonuses&) const = default;
};
RealmBonuses bonusesOfRow(const DataRow* row);

// The row (realm, sub-level), or null.
const DataRow* realmRow(int64_t realm, int64_t subLevel);
// The row of realm r whose bAddRealm is 1; for realm 15 the last row of realm 14. Null without.
const DataRow* lastRowOfRealm(int64_t realm);
// The nLevel of the realm's last row, 0 without one.
int64_t lastSubLevelOfRealm(int64_t realm);
// The row before the step (r, s): none for (1, 1), the last row of realm r - 1 at s 1, else
// (r, s - 1). Null when there is none.
const DataRow* rowBeforeStep(int64_t realm, int64_t subLevel);
// The table's rows in key order (what the browser and the node tip read as one list).
std::vector<const DataRow*> realmRowsInOrder();
// The row just before `row` in the table's key order, or null.
const DataRow* realmRowBeforeInList(const DataRow* row);
// The row of a key, or null.
const DataRow* realmRowOfKey(int64_t key);

// The realm power of seven values: FvCalc::Val of a record holding them, rounded up.
int64_t realmPower(const RealmBonuses& values);

// The player's realm state for the run.
struct RealmState {
    int64_t realm = 1;      // 1 to 14, 15 once all are complete
    int64_t subLevel = 0;   // 0 until the first 2-101
    bool trialPassed = false;
    RealmBonuses reached;   // the cumulative values of the row before the current step
};
RealmState& realmState();
// The reached bonuses copied from the row before the current step.
void recomputeReachedBonuses();

// The current realm and sub-level.
std::pair<int64_t, int64_t> getData_JingJie();
// RecommendedForce and RecommendedDamage of the current step's row; 0 and 0 without one.
std::pair<int64_t, int64_t> Get_NeedFV();
// The current step's row, or null (before any 2-101, at realm 15 or a missing row).
const DataRow* currentStepRow();

// The main role's level (0 without a main role).
int64_t realmMainRoleLevel();

// The stage page of a realm number outside 1 to 14 is none.
bool isRealmWithPage(int64_t realm);

void resetRealmState();

// The dreamland's tries left and whether the role is in the dreamland's instance
// (DreamlandData.cpp).
int g_getLeftTimes();
bool g_ifInDreamlandFuben();

// The realm side's shares of the role's fight value, as the growth guide rates them
// (RealmFight.cpp): the fight value of the martial soul's completed steps and the realm power
// of the reached bonuses.
int64_t g_GetWuHunFightValue();
int64_t Get_MainRole_JingJieFV();

// Locks and unlocks an item against smelting (WuHunLock.cpp).
void wuHunSetLock(int64_t id);
void wuHunUnLock(int64_t id);

}  // namespace client
