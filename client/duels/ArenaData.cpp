/*
 * Holds the single arena record in memory and turns data table rows into checked values: grades,
 * prizes, model parts, step gifts and the daily window. Lookups by row id go through one logging
 * helper, while the scans that count or search rows ask the table directly, because running past
 * the last row is how they end. Numbers inside texts are accepted only when whole, and a failed
 * lookup or parse comes back as an empty optional, an empty string or 0.
 */
#include "client/duels/ArenaData.h"

#include <cmath>
#include <ctime>

#include "client/frame/DataTables.h"
#include "client/frame/StringTools.h"
#include "client/instances/InstanceData.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";
constexpr const char* kIconFolder = "res/UIEditor/zerarurezudare/leitai/";

// A reset or a new record is assigned into this same object, so a reference to it stays valid
// while the values behind it change.
LeiTai_DATA& record() {
    static LeiTai_DATA r;
    return r;
}

// A missing table and a missing row both end in the same log line and null, so callers need one
// check.
const DataRow* tableRow(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    const DataRow* row = t ? t->row(id) : nullptr;
    if (!row) engine::logWarn(kTag, "no ", table, " row ", id);
    return row;
}

ArenaGrade gradeOf(const DataRow& row) {
    ArenaGrade g;
    g.row = row.id;
    g.lowGx = row.integer("lowGx");
    g.highGx = row.integer("highGx");
    g.kill = row.text("kill");
    g.killIcon = row.text("killIcon");
    g.killSection = row.integer("killSection");
    for (int i = 0; i < 4; ++i) g.cStepPrize[i] = row.text("cStepPrize" + std::to_string(i + 1));
    return g;
}

// 3.0 gives 3, while 2.5 is refused because its floor is 2. The finite test is needed as well,
// since infinity equals its own floor and has no integer value to cast to.
std::optional<int64_t> wholeNumber(const std::optional<double>& n) {
    if (!n || !std::isfinite(*n) || std::floor(*n) != *n) return std::nullopt;
    return static_cast<int64_t>(*n);
}

}  // namespace

LeiTai_DATA& Get_LeiTai_DATA() { return record(); }
void resetArenaRecord() { record() = LeiTai_DATA(); }

std::optional<ArenaGrade> arenaGrade(int64_t row) {
    const DataRow* r = tableRow(kArenaGradeTable, row);
    if (!r) return std::nullopt;
    return gradeOf(*r);
}

// Row ids 1, 2 and 4 count as 2, because the scan stops at the first gap.
int64_t arenaGradeCount() {
    const DataTable* t = findDataTable(kArenaGradeTable);
    int64_t n = 0;
    while (t && t->row(n + 1)) ++n;
    return n;
}

// lowGx is not consulted, so the rows must stand in ascending order of highGx. With highGx 100 and
// 200, merit 99 gives row 1, merit 100 gives row 2 and merit 200 gives nothing.
std::optional<ArenaGrade> arenaGradeAbove(int64_t merit) {
    const DataTable* t = findDataTable(kArenaGradeTable);
    for (int64_t i = 1; t && t->row(i); ++i) {
        if (t->row(i)->integer("highGx") > merit) return gradeOf(*t->row(i));
    }
    return std::nullopt;
}

int64_t arenaGradeOf(int64_t merit) {
    if (auto g = arenaGradeAbove(merit)) return g->row;
    const int64_t last = arenaGradeCount();
    if (last == 0) engine::logWarn(kTag, kArenaGradeTable, " has no grade rows");
    return last;
}

std::string arenaGradeIcon(const ArenaGrade& grade) {
    if (grade.killIcon.empty() || grade.killIcon.find('/') != std::string::npos ||
        grade.killIcon.find('\\') != std::string::npos || grade.killIcon.find("..") != std::string::npos) {
        engine::logWarn(kTag, "grade ", grade.row, " has no usable icon name \"", grade.killIcon, "\"");
        return {};
    }
    return kIconFolder + grade.killIcon + ".png";
}

std::optional<int64_t> arenaRewardItem(int64_t row) {
    const DataRow* r = tableRow(kArenaRewardTable, row);
    if (!r) return std::nullopt;
    return r->integer("prizeId");
}

std::optional<std::pair<int64_t, int64_t>> arenaModel(int64_t row) {
    const DataRow* r = tableRow(kArenaModelTable, row);
    if (!r) return std::nullopt;
    return std::pair{r->integer("clothes"), r->integer("weapon")};
}

// "100|7,2;8" gives threshold 100 and the single entry "7,2": the entry "8" is logged and dropped
// without failing the whole step. A text with no bar, such as "100", is a step without entries.
std::optional<ArenaStep> parseArenaStep(const std::string& text) {
    const std::vector<std::string> parts = Split(text, "|");
    const auto threshold = parts.empty() ? std::nullopt : wholeNumber(SplitForInt(parts[0], ",")[0]);
    if (!threshold) {
        engine::logWarn(kTag, "step gift \"", text, "\" has no threshold");
        return std::nullopt;
    }
    ArenaStep step{*threshold, {}};
    if (parts.size() > 1) {
        for (const std::string& e : Split(parts[1], ";")) {
            if (parseArenaGiftEntry(e)) step.entries.push_back(e);
        }
    }
    return step;
}

std::optional<std::pair<int64_t, int64_t>> parseArenaGiftEntry(const std::string& entry) {
    const std::vector<std::optional<double>> n = SplitForInt(entry, ",");
    // Exactly two fields are required, so "7,2,1" is refused as a whole and not cut down to its
    // first two numbers.
    const auto id = n.size() == 2 ? wholeNumber(n[0]) : std::nullopt;
    const auto count = n.size() == 2 ? wholeNumber(n[1]) : std::nullopt;
    if (!id || !count) {
        engine::logWarn(kTag, "gift entry \"", entry, "\" is not an id and a count");
        return std::nullopt;
    }
    return std::pair{*id, *count};
}

std::string arenaActivityText(const char* field) {
    const DataRow* r = tableRow(kDayActivityTable, kArenaActivityRow);
    return r ? r->text(field) : std::string();
}

// A times text "36000/39600" is a window from 10:00 to 11:00. Numbers after the second are
// ignored.
std::optional<ArenaWindow> arenaWindow() {
    const std::string times = arenaActivityText("times");
    const std::vector<std::optional<double>> n = SplitForInt(times, "/");
    const auto begin = n.size() >= 2 ? wholeNumber(n[0]) : std::nullopt;
    const auto end = n.size() >= 2 ? wholeNumber(n[1]) : std::nullopt;
    if (!begin || !end) {
        engine::logWarn(kTag, "the arena window \"", times, "\" is not two numbers: closed");
        return std::nullopt;
    }
    return ArenaWindow{*begin, *end};
}

int64_t arenaDayClock(double unixTime) {
    const auto t = static_cast<int64_t>(std::floor(unixTime));
    // The second modulo keeps times before 1970 in range. For t = -1 the remainder is -1, which
    // becomes 86399, and the 8 hour shift then gives 28799, or 07:59:59.
    const int64_t inDay = ((t % 86400) + 86400) % 86400;
    return (inDay + 8 * 3600) % 86400;
}

int64_t arenaNow() { return arenaDayClock(engine::nowSeconds()); }

std::string duelsLocalTime(const char* format, int64_t unixTime) {
    // localtime_r is not required to read TZ by itself, so the zone is loaded here on each call.
    tzset();
    const std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    char out[128];
    // strftime returns 0 when the result does not fit the buffer, so a text too long for it comes
    // back empty.
    const size_t n = std::strftime(out, sizeof out, format, &local);
    return std::string(out, n);
}

int64_t arenaVipValue(const char* field) {
    const Actor_Data* me = Player_GetPlayers();
    // Without a player the level counts as 0, so the row for no VIP is read.
    const DataRow* r = tableRow(kVipTable, me ? me->viplvl : 0);
    return r ? r->integer(field) : 0;
}

int64_t arenaVipRows() {
    // The levels counted from 1 without a gap: row 0, the level without VIP, does not count.
    const DataTable* t = findDataTable(kVipTable);
    int64_t n = 0;
    while (t && t->row(n + 1)) ++n;
    return n;
}

}  // namespace client
