/*
 * Declares the field types of the quest tables, loads each table through its own module, and looks
 * up rows, texts and numbers in them. rewardText() reads a reward field and parseRewardText()
 * turns such a text into items: the RewardForm picks how it is split, rewardEntry() takes each
 * pair, and wholeNumber() decides whether both sides are valid. A bad reward entry is logged and
 * dropped on its own, so the rest of the text still gives its items. The lookups need the table
 * modules to have run first.
 */
#include "client/quests/QuestTables.h"

#include <charconv>

#include "client/frame/Registry.h"
#include "client/frame/StringTools.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr FieldType I = FieldType::Integer;
constexpr FieldType T = FieldType::Text;

// The whole text must be digits with an optional minus. from_chars stops at the first other
// character, so the end check is what rejects "12a", which would otherwise read as 12. An empty
// text, a leading space or plus sign, and a value beyond int64_t also give nothing.
std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// One entry "id<sep>count"; nothing (with a log line) when either side is not a whole number.
std::optional<RewardItem> rewardEntry(std::string_view id, std::string_view count,
                                      std::string_view text) {
    const std::optional<int64_t> i = wholeNumber(id);
    const std::optional<int64_t> c = wholeNumber(count);
    if (!i || !c) {
        engine::logWarn(kTag, "reward entry \"", id, "\", \"", count, "\" of \"", text,
                        "\" is not an item id and count; skipped");
        return std::nullopt;
    }
    return RewardItem{*i, *c};
}

// Entries separated by outer, each split once by inner.
std::vector<RewardItem> pairsOf(std::string_view text, std::string_view outer,
                                std::string_view inner) {
    std::vector<RewardItem> out;
    for (const std::string& entry : Split(text, outer)) {
        // Empty pieces, such as a leading or trailing separator may leave, are passed over without
        // a log line.
        if (entry.empty()) continue;
        // Only the first inner separator splits. With "-", the entry "205-10-3" becomes id "205"
        // and count "10-3", which rewardEntry() rejects.
        const size_t at = entry.find(inner);
        if (at == std::string::npos) {
            engine::logWarn(kTag, "reward entry \"", entry, "\" of \"", text,
                            "\" has no count; skipped");
            continue;
        }
        const std::string_view e(entry);
        // find() succeeded, so the count starts at most at the entry's end and substr() cannot
        // throw. "205-" gives an empty count and is skipped.
        if (auto item = rewardEntry(e.substr(0, at), e.substr(at + inner.size()), text)) {
            out.push_back(*item);
        }
    }
    return out;
}

}  // namespace

const std::vector<std::string>& questTableNames() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid. A
    // table added here also needs a branch in questTableFields(), or it is declared without any
    // fields.
    static const std::vector<std::string> names = {
        "mydb_questinfo_tbl",      "mydb_npcgen_tbl",          "mydb_String_tbl",
        "mydb_Sse_tbl",            "mydb_MemoirQuest_tbl",     "mydb_questclaninfo_tbl",
        "mydb_rolllife_quest_tbl", "mydb_zhuanji_tbl",         "mydb_WantedQuest_tbl",
        "mydb_GuideQuest_tbl",     "mydb_jianglibaoxiang_tbl",
    };
    return names;
}

// Reward fields (szRewardsItemList, chAwardItem, chItem, strReward, chQuestAward, itemAndNum)
// and the image fields that read 0 for none (Titlepicture, Picture) take a number or a text and
// are not declared.
std::vector<FieldRule> questTableFields(const std::string& table) {
    if (table == "mydb_questinfo_tbl") {
        // Despite its name, szEndNpcList is declared as a single number; mainQuestEndNpc() reads
        // it as one id. szNeedMonsterList really is a list and stays text until
        // MisList_MonsterProcess() splits it.
        return {{"byQuestType", I},       {"byQuestTargetType", I},  {"dwQuestName", I},
                {"dwQuestTarget1", I},    {"dwQuestDesc", I},        {"dwQuestNotComplete", I},
                {"dwLvNeed", I},          {"dwLvLimit", I},          {"szEndNpcList", I},
                {"szNeedMonsterList", T}, {"nexpnum", I},            {"ngoldnum", I},
                {"mapid", I},             {"AutoFindRoad", I}};
    }
    if (table == "mydb_npcgen_tbl") {
        return {{"NpcName", T},   {"Body", I},       {"NpcDialog", I},       {"functions", I},
                {"NpcType", I},   {"ModelID", I},    {"HeadID", I},          {"Overheadeffects", I},
                {"AutoFaceTo", I}, {"FaceTo", I},    {"MapID", I},           {"PointX", I},
                {"PointY", I}};
    }
    if (table == "mydb_String_tbl") return {{"DialogContent", T}};
    if (table == "mydb_Sse_tbl") {
        return {{"szEndNpcList", I},    {"dwQuestDesc", I},  {"dwQuestComplete", I},
                {"dwRewardExp", I},     {"dwRewardGold", I}};
    }
    if (table == "mydb_MemoirQuest_tbl") {
        return {{"Attribution", I},   {"dwQuestType", I},    {"Specialtasks", I},
                {"btNeedNpc", I},     {"dwBegNpcID", I},     {"dwEndNpcID", I},
                {"dwMonID", I},       {"dwQuestName", I},    {"dwQuestTarget", I},
                {"dwQuestDesc", I},   {"dwQuestaccept", I},  {"dwQuestComplete", I},
                {"dwNextQid", I}};
    }
    if (table == "mydb_questclaninfo_tbl") {
        return {{"QuestId", I},     {"nGroup", I},          {"QuestType", I},
                {"dwQuestDesc", I}, {"dwQuestComplete", I}};
    }
    if (table == "mydb_rolllife_quest_tbl") {
        return {{"nName", T}, {"nDescip", T}, {"nMapID", I}};
    }
    if (table == "mydb_zhuanji_tbl") {
        return {{"BiographyName", T}, {"Award", T}, {"NPCpicture", T}, {"Condition", T},
                {"Story", I}};
    }
    if (table == "mydb_WantedQuest_tbl") {
        return {{"dwQuality", I}, {"rewardIcon", T}, {"EventIcon", I}, {"ThingsName", T},
                {"szDescption", T}, {"sortId", I}};
    }
    if (table == "mydb_GuideQuest_tbl") {
        return {{"QuestName", T},    {"TaskDescription", T}, {"dwNeedTimes", I},
                {"dwQuestDesc", I},  {"dwQuestType", I},     {"Priority", I},
                {"EventIcon", I},    {"ReadMe", T}};
    }
    if (table == "mydb_jianglibaoxiang_tbl") {
        return {{"nId", I}, {"rewardLevel", I}, {"type", I}, {"value", I}};
    }
    return {};
}

void declareQuestTables() {
    for (const std::string& table : questTableNames()) {
        declareTableFields(table, questTableFields(table));
    }
}

void defineQuestTableModules() {
    for (const std::string& table : questTableNames()) {
        // The name is captured by value, so the loader has its own copy whenever it runs. It
        // declares the fields right before loading, because the load checks them, and so does not
        // rely on declareQuestTables() having run.
        defineModule("src/config/" + table, [table] {
            declareTableFields(table, questTableFields(table));
            loadDataTable(table);
        });
    }
}

// Null stands for a missing table as well as a missing row, so callers need a single check. The
// row is only lent to the caller.
const DataRow* questRow(const std::string& table, int64_t id) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(id) : nullptr;
}

std::string questString(int64_t stringId) {
    const DataRow* row = questRow("mydb_String_tbl", stringId);
    return row ? row->text("DialogContent") : std::string();
}

// A stored 60002 and a stored "60002" both give 60002; "abc", an absent field or another kind of
// value gives the fallback. With the default fallback, a real 0 cannot be told from a missing
// value.
int64_t questNumber(const DataRow& row, const std::string& field, int64_t fallback) {
    const std::optional<DataValue> v = row.value(field);
    if (!v) return fallback;
    if (const auto* n = std::get_if<int64_t>(&*v)) return *n;
    if (const auto* s = std::get_if<std::string>(&*v)) return wholeNumber(*s).value_or(fallback);
    return fallback;
}

std::string rewardText(const DataRow& row, const std::string& field) {
    return row.text(field);
}

// Two entries with the same id stay two items, nothing is summed, and zero or negative counts pass
// through unchanged.
std::vector<RewardItem> parseRewardText(std::string_view text, RewardForm form) {
    if (text.empty() || text == "0") return {};
    switch (form) {
        case RewardForm::MainLine: {
            std::vector<RewardItem> out;
            // "{205,10{206,5}" splits into an empty piece, "205,10" and "206,5}", which give 10 of
            // item 205 and 5 of item 206.
            std::vector<std::string> entries = Split(text, "{");
            for (const std::string& entry : entries) {
                // Must come before e.back(), which is undefined on an empty view.
                if (entry.empty()) continue;
                // "{205,10}" closes the last entry with a brace.
                std::string_view e(entry);
                // Left in place, the brace would make the count "5}" and wholeNumber() would
                // refuse it.
                if (e.back() == '}') e.remove_suffix(1);
                const size_t at = e.find(',');
                if (at == std::string_view::npos) {
                    engine::logWarn(kTag, "reward entry \"", entry, "\" of \"", text,
                                    "\" has no count; skipped");
                    continue;
                }
                if (auto item = rewardEntry(e.substr(0, at), e.substr(at + 1), text)) {
                    out.push_back(*item);
                }
            }
            return out;
        }
        case RewardForm::Bounty: {
            // Only the first two parts are read: "205|10|7" gives 10 of item 205 and ignores the
            // 7.
            const std::vector<std::string> parts = Split(text, "|");
            if (parts.size() < 2) {
                engine::logWarn(kTag, "bounty reward \"", text, "\" has no count; no item");
                return {};
            }
            if (auto item = rewardEntry(parts[0], parts[1], text)) return {*item};
            return {};
        }
        case RewardForm::Clan: return pairsOf(text, "|", "-");
        case RewardForm::Memoir: return pairsOf(text, "|", ",");
        case RewardForm::GiftBox: return pairsOf(text, "|", ":");
        case RewardForm::Branch: {
            const std::vector<std::string> parts = Split(text, ",");
            std::vector<RewardItem> out;
            // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
            // Stepping by two keeps the pairs aligned after a bad one: "205,x,206,5" loses its
            // first pair and still gives 5 of item 206.
            for (size_t i = 0; i + 1 < parts.size(); i += 2) {
                if (auto item = rewardEntry(parts[i], parts[i + 1], text)) out.push_back(*item);
            }
            // The complete pairs are kept: "205,10,206" gives the item 205 and logs the leftover
            // id.
            if (parts.size() % 2 != 0) {
                engine::logWarn(kTag, "branch reward \"", text, "\" ends without a count");
            }
            return out;
        }
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return {};
}

MonsterListHead MisList_MonsterProcess(const std::optional<std::string>& listText) {
    if (!listText) {
        engine::logDebug(kTag, "ERROR:奖励列表是空");
        return {};
    }
    MonsterListHead out;
    // For "{301,5{302,4" the comma pieces are "{301", "5{302" and "4", so monsterId is "301" and
    // second is "5{302", not "5". front() requires Split to return at least one piece, for an
    // empty text too.
    const std::vector<std::string> pieces = Split(*listText, ",");
    const std::vector<std::string> head = Split(pieces.front(), "{");
    // Without a "{" in the first piece monsterId stays unset, so "301,5" names no monster.
    if (head.size() >= 2) out.monsterId = head[1];
    if (pieces.size() >= 2) out.second = pieces[1];
    return out;
}

std::optional<int64_t> firstQuestMonster(const std::optional<std::string>& listText) {
    const MonsterListHead head = MisList_MonsterProcess(listText);
    // An empty result can mean no list, no "{" in its first piece, or an id that is not a whole
    // number; the caller cannot tell which.
    if (!head.monsterId) return std::nullopt;
    return wholeNumber(*head.monsterId);
}

}  // namespace client
