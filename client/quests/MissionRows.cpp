/*
 * Builds the text shown for tracked quests, turning an entry and its table rows into a title and a
 * count line. The bounty, memoir and branch builders switch on the entry's state and join coloured
 * pieces made by trackerRun, partly through goingLine and reachedLine; the two layout functions
 * take such strings and put them in a widget. Lookups that find no row yield an empty string, zero
 * or nothing, so a row can still be drawn with partial text. No state is kept between calls.
 */
#include "client/quests/MissionRows.h"

#include "client/activities/ActivityScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/quests/QuestTables.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr float kLongLockWrap = 274;

}  // namespace

// The font marker comes first and the text is appended unchanged, so runs can be joined by plain
// concatenation, each carrying its own style and colour.
std::string trackerRun(std::string_view colour, std::string_view text, int style) {
    std::string out = "</F" + std::to_string(style) + ",20,";
    out.append(colour);
    out += ",noneF/>";
    out.append(text);
    return out;
}

void layTrackerTitle(engine::Node* widget, const std::string& text, std::optional<float> wrap) {
    if (!widget) return;
    MMR_EditRichText_Plus(widget, text, "左对齐", std::nullopt, std::nullopt, wrap);
}

void layTrackerCount(engine::Node* widget, const std::string& text, std::optional<float> wrap) {
    if (!widget) return;
    MMR_EditRichText_Plus(widget, text, "居中", std::nullopt, std::nullopt, wrap);
}

// Without a player role the answer is false, so callers need no separate null check.
bool trackerRoleStunned() {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Stun > 0;
}

// A missing table and a missing row both give nothing rather than level 0. Callers test the
// optional before comparing, so a function without a row counts as locked instead of open at every
// level.
std::optional<int64_t> functionOpenLevel(int function) {
    const DataTable* table = findDataTable("mydb_FunctionOpen_tbl");
    const DataRow* row = table ? table->row(function) : nullptr;
    if (!row) return std::nullopt;
    return row->integer("dwOpenLevel");
}

void openLockedDailyActivities() {
    const std::optional<int64_t> open = functionOpenLevel(kFunctionDaily);
    if (open && mainRoleLevel() >= *open) PushUI(UI_AcitivityInfo(std::nullopt, std::nullopt, nullptr));
}

std::string levelLockLine(std::optional<float>* wrap) {
    const int64_t level = mainRoleLevel();
    auto reached = [level](int function) {
        const std::optional<int64_t> open = functionOpenLevel(function);
        return open && level >= *open;
    };
    const std::string daily = trackerRun(g_rich_color.PaleGold, "查看") +
                              trackerRun(g_rich_color.Green, "今日可做");
    // The idle-map function is tested before the daily one, so a role that has reached both gets
    // the long line. If function 32 opened at 50 and function 19 at 30, level 60 would give the
    // long line, level 40 the short daily line and level 20 the red one.
    if (reached(kFunctionIdleMaps)) {
        // Written on this path alone. On the other two the caller's value is left as it was, so it
        // has to hold a sensible default before the call.
        if (wrap) *wrap = kLongLockWrap;
        return daily + trackerRun(g_rich_color.Green, "  ") +
               trackerRun(g_rich_color.PaleGold, "前往") + trackerRun(g_rich_color.Green, "挂机升级");
    }
    if (reached(kFunctionDaily)) return daily;
    return trackerRun(g_rich_color.Red, "0/1(进行中)");
}

// The null result can be passed straight on: mainQuestGoal then gives an empty text and
// mainQuestEndNpc gives 0.
const DataRow* mainQuestRow(const Mission_Track_Data& entry) {
    const DataRow* row = questRow("mydb_questinfo_tbl", entry.dwID);
    if (!row) engine::logWarn(kTag, "tracker: main quest ", entry.dwID, " has no row in mydb_questinfo_tbl");
    return row;
}

std::string mainQuestGoal(const DataRow* quest) {
    return quest ? questString(questNumber(*quest, "dwQuestTarget1")) : std::string();
}

std::string trackerNpcName(int64_t npcId, bool cut) {
    const DataRow* npc = questRow("mydb_npcgen_tbl", npcId);
    if (!npc) return {};
    std::string name = npc->text("NpcName");
    if (cut) {
        const size_t at = name.find('_');
        // "Guard_02" becomes "Guard". A name without an underscore stays whole, and one that
        // starts with it becomes empty.
        if (at != std::string::npos) name.resize(at);
    }
    return name;
}

std::string trackerMonsterName(int64_t monsterId) {
    const DataTable* table = findDataTable("wx2_mydb_monster_tbl");
    const DataRow* row = table ? table->row(monsterId) : nullptr;
    return row ? row->text("MonsterName") : std::string();
}

int64_t mainQuestEndNpc(const DataRow* quest) {
    return quest ? questNumber(*quest, "szEndNpcList") : 0;
}

std::string countText(int64_t now, int64_t should) {
    return std::to_string(now) + "/" + std::to_string(should);
}

std::string goingLine(int64_t now, int64_t should) {
    return trackerRun(g_rich_color.PaleGold, countText(now, should)) +
           trackerRun(g_rich_color.Green, " (进行中)");
}

// The target is printed on both sides, so a count that ran past it, say 12 of 10, still reads
// 10/10.
std::string reachedLine(int64_t should) {
    return trackerRun(g_rich_color.PaleGold, countText(should, should)) +
           trackerRun(g_rich_color.Green, " (已达成)");
}

std::string levelLockTitle(int64_t needLevel) {
    return trackerRun(g_rich_color.Orange, "[主] 达到") +
           trackerRun(g_rich_color.Red, std::to_string(needLevel) + "级") +
           trackerRun(g_rich_color.Orange, "可完成");
}

TrackerRowTexts bountyTexts(const Mission_Track_Data& e, const std::string& ring) {
    const std::string colour(g_rich_color.LightBlue);
    // Shared by state 2 and by state 1 with a full count. The lookup of the hand-in NPC and its
    // warning run only when one of those is drawn; without the row the title ends after the colon.
    auto reached = [&] {
        const DataRow* sse = questRow("mydb_Sse_tbl", e.nQuestId);
        if (!sse) engine::logWarn(kTag, "tracker: bounty quest ", e.nQuestId, " has no row in mydb_Sse_tbl");
        const std::string npc = sse ? trackerNpcName(questNumber(*sse, "szEndNpcList"), false) : "";
        return TrackerRowTexts{trackerRun(colour, "[赏] " + ring + "回复:" + npc),
                               reachedLine(e.ShouldMonsterNum)};
    };
    switch (e.QuestState) {
    case 0:
        return {trackerRun(colour, "[赏] 赏金任务"),
                trackerRun(g_rich_color.PaleGold, "奖励大量的") + trackerRun(g_rich_color.Green, "经验") +
                    trackerRun(g_rich_color.PaleGold, "和") + trackerRun(g_rich_color.Green, "金币")};
    case 1:
        // The count may be full while the state is still 1: 10 of 10 already shows the hand-in
        // title. A target of 0 counts as reached too.
        if (e.NowMonsterNum >= e.ShouldMonsterNum) return reached();
        return {trackerRun(colour, "[赏] " + ring + "击败" + trackerMonsterName(e.monId)),
                goingLine(e.NowMonsterNum, e.ShouldMonsterNum)};
    case 2:
        return reached();
    default:
        return {};
    }
}

TrackerRowTexts memoirTexts(const Mission_Track_Data& e, const DataRow& q, TrackerRowPlace place) {
    const std::string colour(g_rich_color.BightOrange);
    // A type other than 0, 137 or 121 sets neither flag, and its count line stays empty unless the
    // special target check below fills it.
    const bool talk = e.dwQuestType == 0 || e.dwQuestType == 137;
    const bool kill = e.dwQuestType == 121;
    const std::string fresh = trackerRun(g_rich_color.PaleGold, "0/1") + trackerRun(g_rich_color.Green, "(进行中)");
    switch (e.MissionState) {
    case 0:
        return {trackerRun(colour, "[传] " + questString(questNumber(q, "dwQuestName"))),
                trackerRun(g_rich_color.Green, "(点击接取任务)")};
    case 1: {
        TrackerRowTexts t{trackerRun(colour, "[传] " + questString(questNumber(q, "dwQuestTarget"))), {}};
        if (talk) t.count = fresh;
        if (kill) t.count = goingLine(e.NowMonsterNum, e.ShouldMonsterNum);
        const int64_t last = place == TrackerRowPlace::List ? KillYZ : KillFuBen;
        // Must run after the talk and kill lines because it overrides them. A type 121 quest of
        // category 9 at 3 of 10 shows 0/1 in the list but 3/10 on the single row, where the range
        // ends at 8.
        if (e.KillMonsterCategory >= KillBoss && e.KillMonsterCategory <= last) t.count = fresh;
        return t;
    }
    case 2: {
        TrackerRowTexts t{trackerRun(colour, "[传] 回复:" + trackerNpcName(questNumber(q, "dwEndNpcID"), false)), {}};
        if (talk) t.count = trackerRun(g_rich_color.PaleGold, "1/1") + trackerRun(g_rich_color.Green, " (已达成)");
        if (kill) t.count = reachedLine(e.ShouldMonsterNum);
        return t;
    }
    default:
        return {};
    }
}

TrackerRowTexts branchTexts(const Mission_Track_Data& e) {
    const DataRow* q = questRow("mydb_GuideQuest_tbl", e.nQuestId);
    if (!q) engine::logWarn(kTag, "tracker: branch quest ", e.nQuestId, " has no row in mydb_GuideQuest_tbl");
    // Without a table row the entry is still drawn, with the bare tag as title and 0 as the needed
    // count.
    const std::string need = q ? std::to_string(questNumber(*q, "dwNeedTimes")) : "0";
    TrackerRowTexts t{trackerRun(g_rich_color.Cyan, "[支] " + (q ? q->text("TaskDescription") : std::string())), {}};
    if (e.bGetReward == 1) {
        // The progress in nComNums is not read for a claimable entry: a need of 5 shows 5/5. This
        // count run uses style 0, while the one under way uses the default 1.
        t.count = trackerRun(g_rich_color.PaleGold, need + "/" + need, 0) + trackerRun(g_rich_color.Green, " (已完成)");
    } else {
        t.count = trackerRun(g_rich_color.PaleGold, std::to_string(e.nComNums) + "/" + need) +
                  trackerRun(g_rich_color.Green, " (进行中)");
    }
    return t;
}

}  // namespace client
