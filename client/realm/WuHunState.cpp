/*
 * Keeps the main role's place in a chain of table-driven steps and derives level, attribute sums
 * and power from it. The place lives in the role's optional tWuHunInfo: CallBack_18_1 replaces it
 * whole, CallBack_18_23 moves only its dwID, and the getters read it afresh on each call. Levels
 * and sums come from the step table, whose rows are parsed again each time because nothing is
 * cached. loadWuHunStateModule declares the table's fields and registers both handlers, so it has
 * to run before either is of use.
 */
#include "client/realm/WuHunState.h"

#include <cmath>
#include <string_view>

#include "about_equip.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/frame/StringTools.h"
#include "client/kit/SysMsg.h"
#include "client/realm/RealmData.h"
#include "client/realm/WuHunScreen.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "wuhun";
// The formula in the header's comment repeats these two weights; change both together.
constexpr double kStrengthWeight = 1.85;
constexpr double kSkillWeight = 3.8;

// The text between the brackets, or the whole text when it is not bracketed.
std::string_view inner(std::string_view text) {
    // The size test comes first because front() and back() are undefined on an empty view. The
    // result points into the caller's text and lives no longer than it.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

}  // namespace

void declareWuHunTables() {
    // The types must agree with how the fields are read: _Level through integer(), the two
    // _BaseAdd lists through text().
    declareTableFields(kWuHunStepTable, {{"_Level", FieldType::Integer},
                                         {"Name", FieldType::Text},
                                         {"SpecificID", FieldType::Integer},
                                         {"EffectsID", FieldType::Integer},
                                         {"_BaseAddType", FieldType::Text},
                                         {"_BaseAddition", FieldType::Text},
                                         {"_DoneValue", FieldType::Integer},
                                         {"_YbAddValue", FieldType::Integer},
                                         {"_Max", FieldType::Integer},
                                         {"cCost", FieldType::Text}});
}

int64_t wuHunLastStep() {
    const DataTable* steps = findDataTable(kWuHunStepTable);
    return steps ? static_cast<int64_t>(steps->rows.size()) : 0;
}

const DataRow* wuHunRow(int64_t id) {
    const DataTable* steps = findDataTable(kWuHunStepTable);
    return steps ? steps->row(id) : nullptr;
}

std::optional<int> wuHunAttrOfType(int configType) {
    for (int i = 0; i < kWuHunAttrCount; ++i) {
        // The answer is a position, not a type: config type 9 gives 2, the hit slot of WuHunSums.
        if (kWuHunConfigTypes[static_cast<size_t>(i)] == configType) return i;
    }
    return std::nullopt;
}

// The two lists are read side by side, piece by piece, as far as the shorter one goes (the
// sums read every row of the step table for every page redraw: no piece is copied).
std::vector<std::pair<int, double>> wuHunRowGrants(const DataRow& row) {
    // Both strings need names of their own, since every view below points into them. "[0,9]" with
    // "[10,2]" gives (0, 10) and (9, 2).
    const std::string typesText = row.text("_BaseAddType");
    const std::string amountsText = row.text("_BaseAddition");
    std::string_view types = inner(typesText);
    std::string_view amounts = inner(amountsText);
    std::vector<std::pair<int, double>> out;
    for (size_t i = 0;; ++i) {
        const size_t typeEnd = types.find(',');
        const size_t amountEnd = amounts.find(',');
        const std::string_view typeText = types.substr(0, typeEnd);
        const std::string_view amountText = amounts.substr(0, amountEnd);
        // Two empty pieces are skipped silently, which covers a row whose lists are both empty;
        // one empty piece beside a filled one is logged.
        if (!typeText.empty() || !amountText.empty()) {
            const std::optional<double> type = tonumber(typeText);
            const std::optional<double> amount = tonumber(amountText);
            // The type must be whole and within 1e9 so that the cast to int below keeps its value.
            if (!type || !amount || *type != std::trunc(*type) || std::fabs(*type) > 1e9) {
                engine::logWarn(kTag, kWuHunStepTable, " row ", row.id, ": grant ", i + 1, " (\"", typeText,
                                "\", \"", amountText, "\") is not a pair of numbers; left out");
            } else {
                out.emplace_back(static_cast<int>(*type), *amount);
            }
        }
        // Leave before the prefixes are cut: npos + 1 wraps to 0, so nothing would be removed and
        // the loop would not end.
        if (typeEnd == std::string_view::npos || amountEnd == std::string_view::npos) break;
        types.remove_prefix(typeEnd + 1);
        amounts.remove_prefix(amountEnd + 1);
    }
    return out;
}

WuHunLevelStep wuHunLevelAndStep(int64_t id) {
    const int64_t last = wuHunLastStep();
    const int64_t key = id > last ? last : id;
    // Adding the eight and taking the remainder again keeps a negative id in range: -3 gives 5.
    // Remainder 0 is the eighth step, so 16 gives 8 and 17 gives 1.
    const int step =
        static_cast<int>(((key % kWuHunStepsPerLevel) + kWuHunStepsPerLevel) % kWuHunStepsPerLevel);
    WuHunLevelStep out{0, step == 0 ? kWuHunStepsPerLevel : step};
    if (const DataRow* row = wuHunRow(key)) {
        out.level = row->integer("_Level");
    } else {
        engine::logWarn(kTag, "step ", id, " has no row in ", kWuHunStepTable, "; no level");
    }
    return out;
}

WuHunSums wuHunAttrSums(int64_t n) {
    WuHunSums sums{};
    const DataTable* steps = findDataTable(kWuHunStepTable);
    // The row count serves as the highest id, so the table's ids have to run from 1 without gaps.
    if (!steps || n < 1 || n > static_cast<int64_t>(steps->rows.size())) return sums;
    for (const auto& [id, row] : steps->rows) {
        if (id < 1) continue;
        // Stopping here relies on the rows coming in ascending id order.
        if (id > n) break;
        for (const auto& [type, amount] : wuHunRowGrants(row)) {
            // Grants of a type outside the six are left out of the sums without a log line.
            if (const std::optional<int> at = wuHunAttrOfType(type)) {
                sums[static_cast<size_t>(*at)] += amount;
            }
        }
    }
    return sums;
}

int64_t wuHunPowerOf(int64_t n) {
    if (n < 1 || n > wuHunLastStep()) return 0;
    const WuHunSums s = wuHunAttrSums(n);
    const double strength = kStrengthWeight * (s[0] + s[1]);
    const double skill = kSkillWeight * (s[2] + s[3] + s[4] + s[5]);
    // Rounded down once, after adding: sums of 150 and 10 give 277.5 + 38 = 315.5, so 315.
    return static_cast<int64_t>(std::floor(strength + skill));
}

WuHunInfo* wuHunInfo() {
    Actor_Data* me = Player_GetPlayers();
    if (!me || !me->tWuHunInfo) return nullptr;
    // Points at the role's own record, so a write through it changes the role's state.
    return &*me->tWuHunInfo;
}

WuHunInfo& wuHunInfoOrMake() {
    Actor_Data* me = Player_GetPlayers();
    static WuHunInfo orphan;
    if (!me) {
        engine::logWarn(kTag, "a martial-soul answer without a main role; kept nowhere");
        // Emptied at each use, so one answer's values do not show up in the next.
        orphan = {};
        return orphan;
    }
    if (!me->tWuHunInfo) me->tWuHunInfo = WuHunInfo{};
    return *me->tWuHunInfo;
}

int64_t wuHunCurrentStep() {
    const WuHunInfo* info = wuHunInfo();
    if (!info) return 1;
    if (info->dwID < 1) {
        engine::logWarn(kTag, "martial-soul step ", info->dwID, " is below 1; shown as step 1");
        return 1;
    }
    return info->dwID;
}

// Needs the loaded table: without it the last step is 0 and this is true for every step.
bool wuHunAllComplete() { return wuHunCurrentStep() > wuHunLastStep(); }

int64_t wuHunShownLevel() { return wuHunLevelAndStep(wuHunCurrentStep()).level; }

int64_t wuHunAppearanceLevel() {
    const int64_t level = wuHunShownLevel();
    // With row N at level 10, step N gives 10 and step N + 1 gives 11.
    return wuHunAllComplete() ? level + 1 : level;
}

int64_t wuHunMoneyHeld() {
    const Actor_Data* me = Player_GetPlayers();
    return me ? me->nWuhunMoney : 0;
}

int64_t g_GetWuHunFightValue() {
    const WuHunInfo* info = wuHunInfo();
    if (!info || info->dwID == 0) return 0;
    // dwID is the step still being worked on, so only the rows before it count. At dwID 1 this
    // asks for 0 rows and gets 0.
    return wuHunPowerOf(info->dwID - 1);
}

void g_sendUpWuHun() {
    // Changes nothing locally; the step moves when the answer, of the same number and message
    // type, reaches CallBack_18_23.
    netData::stUpdateWuhun m;
    send_msg(make_cmd(18, 23), m);
}

void CallBack_18_1(const netData::stSendAllWuHunInfos& msg) {
    Actor_Data* me = Player_GetPlayers();
    if (!me) {
        engine::logWarn(kTag, "18-1 without a main role; dropped");
        return;
    }
    me->tWuHunInfo = WuHunInfo{.dwID = msg._allinfos().dwid(),
                               .dwSpeed = msg._allinfos().dwspeed(),
                               ._Ltimes = msg._ltimes(),
                               ._bIsAct = msg._bisact()};
    cclog("martial soul: step " + std::to_string(me->tWuHunInfo->dwID));
}

void CallBack_18_23(const netData::stUpdateWuhun& msg) {
    const int64_t code = msg.code();
    cclog("martial soul upgrade: code " + std::to_string(code));
    if (code == 0) {
        pushMsg(kWuHunUpgradeMsgBase);
        // The new step is stored before the redraw is requested, so the redraw can find it.
        wuHunInfoOrMake().dwID = msg.infos().dwid();
        redrawNewWuHunAtFrame();
        return;
    }
    // Any other code leaves only the log line above.
    if (code >= 1 && code <= 4) pushMsg(sysMsgIdOfCode(kWuHunUpgradeMsgBase, code));
}

void loadWuHunStateModule() {
    declareWuHunTables();
    registerHandler("CallBack_18_1", CallBack_18_1);
    registerHandler("CallBack_18_23", CallBack_18_23);
}

}  // namespace client
