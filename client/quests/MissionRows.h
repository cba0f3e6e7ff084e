// What the tracker's single row and its list rows share to draw a tracked quest: the coloured
// text runs, the texts taken from the quest tables, and the line shown while the main quest
// waits for a level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/frame/DataTables.h"
#include "client/quests/MissionTrack.h"
#include "engine/node/Node.h"

namespace client {

// Functions whose open levels decide the level-locked line.
inline constexpr int kFunctionDaily = 19;
inline constexpr int kFunctionIdleMaps = 32;

// One font run of the tracker texts: style (1 unless said), size 20, the colour, the text.
std::string trackerRun(std::string_view colour, std::string_view text, int style = 1);
// Lays a title out left-aligned and a count centred under the widget (nothing without one);
// without a wrap width the widget's width.
void layTrackerTitle(engine::Node* widget, const std::string& text,
                     std::optional<float> wrap = std::nullopt);
void layTrackerCount(engine::Node* widget, const std::string& text,
                     std::optional<float> wrap = std::nullopt);

// Whether the main role is stunned.
bool trackerRoleStunned();
// The dwOpenLevel of a function in mydb_FunctionOpen_tbl; nothing without its row.
std::optional<int64_t> functionOpenLevel(int function);
// The level-locked daily button of the single row and of a row: the daily activity list once
// the role's level reaches function 19's open level; nothing before, or without its row.
void openLockedDailyActivities();
// The level-locked count line by the role's level against functions 32 and 19; wrap is set
// to 274 for the long form.
std::string levelLockLine(std::optional<float>* wrap = nullptr);

// The mydb_questinfo_tbl row of a main-line entry (null with a log line when missing).
const DataRow* mainQuestRow(const Mission_Track_Data& entry);
// The goal text of a main-line quest: the string of its dwQuestTarget1.
std::string mainQuestGoal(const DataRow* quest);
// The name of an NPC template (mydb_npcgen_tbl NpcName), whole or cut before the first "_";
// empty without a row.
std::string trackerNpcName(int64_t npcId, bool cut);
// A monster template's MonsterName; empty without a row.
std::string trackerMonsterName(int64_t monsterId);
// The main line's hand-in NPC: the quest's szEndNpcList.
int64_t mainQuestEndNpc(const DataRow* quest);
// "now/should" and "should/should" as one text.
std::string countText(int64_t now, int64_t should);
// The count lines of a quest under way and of one whose count is reached.
std::string goingLine(int64_t now, int64_t should);
std::string reachedLine(int64_t should);
// The title of a main quest waiting for its level.
std::string levelLockTitle(int64_t needLevel);

// A quest's two lines; an empty title: nothing to write for that kind and state, an empty
// count: the count line stays.
struct TrackerRowTexts {
    std::string title;
    std::string count;
};
// A bounty-loop entry by its state, its ring written as given ("(2/10)"); state 2 reads as a
// reached count.
TrackerRowTexts bountyTexts(const Mission_Track_Data& entry, const std::string& ring);
// Where a biography entry is drawn: the tracker's single row or a row of its list. An entry in
// progress whose special target needs no count shows "0/1": on the single row for a field boss,
// the sky tower and a personal instance (6 to 8), on a list row for the demon-burial field (9)
// as well.
enum class TrackerRowPlace { Single, List };
// A biography entry by its state, from its mydb_MemoirQuest_tbl row.
TrackerRowTexts memoirTexts(const Mission_Track_Data& entry, const DataRow& quest,
                            TrackerRowPlace place);
// A branch guide entry, claimable or under way.
TrackerRowTexts branchTexts(const Mission_Track_Data& entry);

}  // namespace client
