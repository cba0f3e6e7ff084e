/*
 * Turns the event tables into typed records and answers questions about them: lookups, item
 * strings, claim masks, server counters and time texts. Table reads go through built(), which
 * indexes on first use and again when a source table's address changes. The counters are kept
 * apart, seeded from their own table and then overwritten by setServerOAValue. loadEventTables
 * declares fields, loads and then drops both caches, so the next read sees the new data. Pointers
 * and references into the records last only until the index is rebuilt or reset.
 */
#include "client/events/EventData.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <map>
#include <unordered_map>

#include "client/events/EventOrders.h"
#include "client/frame/DataTables.h"
#include "client/frame/StringTools.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "events";

// The three tables as records, built on the first read after a load.
struct EventTables {
    // Addresses of the tables the records came from, compared in built() to notice a replaced
    // table.
    const DataTable* rowsFrom = nullptr;
    const DataTable* linesFrom = nullptr;
    std::vector<OAEventRow> rows;
    // Holds positions in rows, not pointers, so it stays right while rows grows.
    std::unordered_map<int64_t, size_t> rowAt;
    std::vector<OALine> lines;
    // These lists and lineByIndex point into lines, so lines must not change once they are filled,
    // and a copy of this struct would still point into the original.
    std::unordered_map<int64_t, std::vector<const OALine*>> linesByRow;
    std::unordered_map<int64_t, const OALine*> lineByIndex;
    bool built = false;
};

EventTables& tables() {
    static EventTables t;
    return t;
}

// Accepts a whole number with spaces around it: " 12 " gives 12 and "-5" gives -5. "12a", "+5", an
// empty text and a value too large for 64 bits give nothing.
std::optional<int64_t> wholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, so the end check is what
    // refuses "12a".
    if (ec != std::errc() || at != end) return std::nullopt;
    return value;
}

// distanceTime is a number written as text; what does not read as one counts as 0.
int64_t daysOf(const DataRow& row, const char* field) {
    // distanceTime is not among the fields declareEventTables lists, so each form the value may
    // take is handled here. A fraction is cut toward zero: 2.7 counts as 2 days.
    const std::optional<DataValue> value = row.value(field);
    if (!value) return 0;
    if (const auto* whole = std::get_if<int64_t>(&*value)) return *whole;
    if (const auto* number = std::get_if<double>(&*value)) return static_cast<int64_t>(*number);
    if (const auto* text = std::get_if<std::string>(&*value)) {
        if (const std::optional<int64_t> days = wholeNumber(*text)) return *days;
        engine::logDebug(kTag, kEventRowTable, " row ", row.id, " ", field, " \"", *text, "\" counts as 0");
    }
    return 0;
}

OAEventRow rowOf(const DataRow& r) {
    OAEventRow row;
    row.id = r.id;
    row.ntype = r.integer("ntype");
    row.nActivityType = r.integer("nActivityType");
    // Left absent when the row has no such value, so callers can tell that from a stored 0.
    if (r.has("displayId")) row.displayId = r.integer("displayId");
    row.sortId = r.integer("sortId");
    row.strTitlePath = r.text("strTitlePath");
    row.strBtnPath = r.text("strBtnPath");
    row.text1 = r.text("text1");
    row.distanceTime = daysOf(r, "distanceTime");
    row.dureTime = r.integer("dureTime");
    row.dbindex = r.integer("dbindex");
    row.isNotice = r.text("isNotice");
    return row;
}

OALine lineOf(const DataRow& r) {
    OALine line;
    line.id = r.id;
    line.mainId = r.integer("mainId");
    line.subId = r.integer("subId");
    line.key1 = r.integer("key1");
    line.key2 = r.integer("key2");
    line.key3 = r.integer("key3");
    line.limitNum = r.integer("limitNum");
    line.needItem = r.text("needItem");
    line.awardItem = r.text("awardItem");
    line.text1 = r.text("text1");
    line.Function = r.integer("Function");
    line.Typeimage = r.integer("Typeimage");
    line.Digital = r.integer("Digital");
    line.OAIndex = r.integer("OAIndex");
    line.RankinglistType = r.integer("RankinglistType");
    line.ExhibitionID = r.integer("ExhibitionID");
    return line;
}

// Returns the index, rebuilding it when it was reset or a table's address differs. A missing table
// leaves its part empty, and its later arrival changes the address and triggers a rebuild. New
// contents at the same address go unnoticed, which is why loadEventTables resets the index itself.
const EventTables& built() {
    EventTables& t = tables();
    const DataTable* rows = findDataTable(kEventRowTable);
    const DataTable* lines = findDataTable(kEventLineTable);
    if (t.built && t.rowsFrom == rows && t.linesFrom == lines) return t;
    t = EventTables{};
    t.rowsFrom = rows;
    t.linesFrom = lines;
    t.built = true;
    if (rows) {
        t.rows.reserve(rows->rows.size());
        for (const auto& [id, r] : rows->rows) {
            // The size before the push is the position the new row will take.
            t.rowAt[id] = t.rows.size();
            t.rows.push_back(rowOf(r));
        }
    }
    if (lines) {
        t.lines.reserve(lines->rows.size());
        for (const auto& [id, r] : lines->rows) t.lines.push_back(lineOf(r));
        // The table's rows are in ascending key order, so every list is too.
        for (const OALine& line : t.lines) {
            // Pointers are taken in a second pass, once lines is complete; taken during the
            // filling they would rest on the vector never reallocating.
            t.linesByRow[line.mainId].push_back(&line);
            t.lineByIndex.emplace(line.OAIndex, &line);
        }
    }
    return t;
}

std::map<int64_t, int64_t>& counters() {
    static std::map<int64_t, int64_t> values;
    return values;
}
bool g_countersSeeded = false;

// Copies InitNum into the counters once. The flag is set only when the table is found, and after
// that later calls return at once, so values from the server are not overwritten by the table's.
void seedCounters() {
    if (g_countersSeeded) return;
    counters().clear();
    if (const DataTable* table = findDataTable(kServerOAValueTable)) {
        for (const auto& [index, row] : table->rows) counters()[index] = row.integer("InitNum");
        g_countersSeeded = true;
    }
}

// Numbers carry no leading zero and minutes are dropped. tm counts years from 1900 and months from
// 0, so 127 and 0 become 2027 and 1.
std::string twoDigitsFree(const std::tm& t) {
    return std::to_string(t.tm_year + 1900) + "年" + std::to_string(t.tm_mon + 1) + "月" +
           std::to_string(t.tm_mday) + "日" + std::to_string(t.tm_hour) + "时";
}

// localtime_r fills the caller's own struct, so two results can be held at once, as sameLocalDay
// does.
std::tm localOf(int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace

// Fixes how each listed column is typed; it has to run before the tables load, as loadEventTables
// does.
void declareEventTables() {
    declareTableFields(kEventRowTable,
                       {{"ntype", FieldType::Integer}, {"nActivityType", FieldType::Integer},
                        {"displayId", FieldType::Integer}, {"sortId", FieldType::Integer},
                        {"strTitlePath", FieldType::Text}, {"strBtnPath", FieldType::Text},
                        {"text1", FieldType::Text}, {"dureTime", FieldType::Integer},
                        {"dbindex", FieldType::Integer}, {"isNotice", FieldType::Text}});
    declareTableFields(kEventLineTable,
                       {{"mainId", FieldType::Integer}, {"subId", FieldType::Integer},
                        {"key1", FieldType::Integer}, {"key2", FieldType::Integer},
                        {"key3", FieldType::Integer}, {"limitNum", FieldType::Integer},
                        {"needItem", FieldType::Text}, {"awardItem", FieldType::Text},
                        {"text1", FieldType::Text}, {"Function", FieldType::Integer},
                        {"Typeimage", FieldType::Integer}, {"Digital", FieldType::Integer},
                        {"OAIndex", FieldType::Integer}, {"RankinglistType", FieldType::Integer},
                        {"ExhibitionID", FieldType::Integer}});
    declareTableFields(kServerOAValueTable, {{"InitNum", FieldType::Integer}});
}

const OAEventRow* eventRow(int64_t id) {
    const EventTables& t = built();
    auto it = t.rowAt.find(id);
    return it == t.rowAt.end() ? nullptr : &t.rows[it->second];
}

const std::vector<const OALine*>& linesOfRow(int64_t rowId) {
    // A static empty list, so the returned reference stays valid for an unknown row.
    static const std::vector<const OALine*> none;
    const EventTables& t = built();
    auto it = t.linesByRow.find(rowId);
    return it == t.linesByRow.end() ? none : it->second;
}

// Binary search, which works because lines follows the table's ascending keys.
const OALine* eventLine(int64_t id) {
    const std::vector<OALine>& lines = built().lines;
    auto it = std::lower_bound(lines.begin(), lines.end(), id, [](const OALine& l, int64_t v) { return l.id < v; });
    // lower_bound gives the first id not below the one asked: with 3, 5 and 9, asking for 6 lands
    // on 9, so equality must be checked.
    return it != lines.end() && it->id == id ? &*it : nullptr;
}

const OALine* lineOfOAIndex(int64_t index) {
    const EventTables& t = built();
    auto it = t.lineByIndex.find(index);
    return it == t.lineByIndex.end() ? nullptr : it->second;
}

const std::vector<OAEventRow>& eventRows() { return built().rows; }

void resetEventTableIndex() { tables() = EventTables{}; }

void loadEventTables() {
    declareEventTables();
    loadDataTable(kEventRowTable);
    loadDataTable(kEventLineTable);
    loadDataTable(kServerOAValueTable);
    // Comes after the loads, so that no index built from the old rows survives them; the counters
    // likewise go back to InitNum on their next use.
    resetEventTableIndex();
    resetServerOAValues();
}

// "101:5|102:x|103:2" gives 101 with 5 and 103 with 2. Since bad pieces leave no gap, a position
// in the result may differ from the position in the text. An empty text gives an empty list
// without a log line.
std::vector<OAItemCount> readItemCounts(std::string_view text, std::string_view where) {
    std::vector<OAItemCount> items;
    if (text.empty()) return items;
    for (const std::string& piece : Split(text, "|")) {
        const std::vector<std::string> parts = Split(piece, ":");
        std::optional<int64_t> id, count;
        // Exactly two parts are required, so "101:5:7" is skipped too.
        if (parts.size() == 2) {
            id = wholeNumber(parts[0]);
            count = wholeNumber(parts[1]);
        }
        if (!id || !count) {
            engine::logWarn(kTag, where, ": the item piece \"", piece, "\" is not id:count; skipped");
            continue;
        }
        items.push_back({*id, *count});
    }
    return items;
}

std::optional<OAItemCount> readFirstItemCount(std::string_view text, std::string_view where) {
    const std::vector<std::string> parts = Split(text, ":");
    std::optional<int64_t> id, count;
    if (parts.size() >= 2) {
        id = wholeNumber(parts[0]);
        // The count piece runs up to the next pair's bar.
        count = wholeNumber(std::string_view(parts[1]).substr(0, parts[1].find('|')));
    }
    if (!id || !count) {
        // An empty text also returns nothing, but quietly.
        if (!text.empty()) engine::logWarn(kTag, where, ": the reward \"", text, "\" has no id:count first");
        return std::nullopt;
    }
    return OAItemCount{*id, *count};
}

bool maskBit(std::optional<uint32_t> mask, int64_t subId) {
    // The range check must come before the shift, since shifting 32 bits by 32 or more, or by a
    // negative amount, is undefined.
    if (!mask || subId < 1 || subId > kOAMaxLines) return false;
    return (*mask >> (subId - 1)) & 1u;
}

OALineState lineState(int64_t subId, std::optional<uint32_t> awardedBit, std::optional<uint32_t> canAwardBit) {
    // Tested first, so a line with both bits set counts as claimed.
    if (maskBit(awardedBit, subId)) return OALineState::Claimed;
    if (maskBit(canAwardBit, subId)) return OALineState::Claimable;
    return OALineState::NotYet;
}

int firstClaimableLine(std::optional<uint32_t> awardedBit, std::optional<uint32_t> canAwardBit) {
    for (int s = 1; s <= kOAMaxLines; ++s)
        if (lineState(s, awardedBit, canAwardBit) == OALineState::Claimable) return s;
    return 1;
}

bool anyClaimable(std::optional<uint32_t> awardedBit, std::optional<uint32_t> canAwardBit) {
    const uint32_t can = canAwardBit.value_or(0);
    const uint32_t awarded = awardedBit.value_or(0);
    return (can & ~awarded) != 0;
}

// Returns a pointer into the caller's list, valid until that list is resized or replaced. subId 1
// is element 0.
const OADetailInfo* lineDetail(const std::vector<OADetailInfo>& infos, int64_t subId) {
    if (subId < 1 || subId > kOAMaxLines || subId > static_cast<int64_t>(infos.size())) return nullptr;
    return &infos[static_cast<size_t>(subId - 1)];
}

OADetailInfo* lineDetail(std::vector<OADetailInfo>& infos, int64_t subId) {
    // Casting const away is sound because the list passed in is itself not const.
    return const_cast<OADetailInfo*>(lineDetail(static_cast<const std::vector<OADetailInfo>&>(infos), subId));
}

// With a limit of 3, two claims leave the line open and three use it up. Without a detail the line
// does not count as used up.
bool lineUsedUp(const OALine& line, const OADetailInfo* detail) {
    return line.limitNum != 0 && detail && detail->nAwardedTime >= line.limitNum;
}

// Nothing for an unknown index, which differs from a counter that stands at 0.
std::optional<int64_t> serverOAValue(int64_t index) {
    seedCounters();
    auto it = counters().find(index);
    if (it == counters().end()) return std::nullopt;
    return it->second;
}

void setServerOAValue(int64_t index, int64_t value) {
    // Seeding comes before the write; otherwise the next read would seed, clearing the map and
    // this value with it.
    seedCounters();
    const DataTable* table = findDataTable(kServerOAValueTable);
    if (!table || !table->row(index))
        engine::logDebug(kTag, "server counter ", index, " has no table row; kept all the same");
    counters()[index] = value;
}

// Only empties the map and lowers the flag; the next read or write takes InitNum from the table
// again.
void resetServerOAValues() {
    g_countersSeeded = false;
    counters().clear();
}

std::string eventDateText(int64_t seconds) { return twoDigitsFree(localOf(seconds)); }

std::string eventWindowText(int64_t start, int64_t end, std::string_view colour) {
    return eventRun(colour, eventDateText(start) + "-" + eventDateText(end));
}

int64_t eventTimeLeft(int64_t end) {
    const int64_t left = end - engine::clock().epochSeconds();
    return left > 0 ? left : 0;
}

// Compares calendar fields rather than elapsed seconds: 23:59 and 00:01 two minutes later are
// different days, and the device's time zone decides where the day turns.
bool sameLocalDay(int64_t a, int64_t b) {
    const std::tm x = localOf(a), y = localOf(b);
    return x.tm_year == y.tm_year && x.tm_mon == y.tm_mon && x.tm_mday == y.tm_mday;
}

// Opens a run without a closing tag; colour goes into the tag as given, so it must already be in
// the form the rich text expects.
std::string eventRun(std::string_view colour, std::string_view text) {
    return "</F01,20," + std::string(colour) + ",noneF/>" + std::string(text);
}

}  // namespace client
