/*
 * Turns the server's main-line quest messages into changes of the shared tracked list and redraws
 * of the tracker. An entry is put together from the message's status and counts and from table
 * rows that give its texts and its target; a quest whose rows are missing is not tracked. Login
 * and new quests insert such an entry, progress changes it where it stands, and a finished quest
 * takes it out again. The tracker has two forms, a single panel for one entry and rows for
 * several, so the list's size picks the redraw. The handlers are reached by name, after
 * loadMainLineMsgs has registered them.
 */
#include "client/quests/MainLineMsg.h"

#include "about_quest.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/HudCalls.h"
#include "client/quests/MissionItem.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestNpcs.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/skills/SkillBar.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/node/Node.h"

namespace client {

MissionMsgData Mission_Msg;
bool First_Login_AchieveMission = false;

namespace {

constexpr const char* kTag = "quests";
constexpr const char* kNewQuestToast = "接到新任务: ";
constexpr int64_t kFirstLoginMap = 1004;
constexpr int64_t kFinished = 3;
constexpr int64_t kSpecialMapCleared = 2;

const DataRow* questInfo(int64_t id) {
    const DataRow* row = questRow("mydb_questinfo_tbl", id);
    if (!row) engine::logWarn(kTag, "main-line quest ", id, " has no row in mydb_questinfo_tbl");
    return row;
}

// The cell and map of the quest's hand-in NPC, else of the first monster of its list.
bool setNpcOrMonsterTarget(Mission_Track_Data& e, const DataRow& q) {
    // MapID and szMapPoint are written only once a row is found, so a false return leaves e as it
    // was. A hand-in NPC without a row fails outright; the monster list is not tried in its place.
    const int64_t npc = q.integer("szEndNpcList");
    if (npc != 0) {
        const DataRow* row = questRow("mydb_npcgen_tbl", npc);
        if (!row) {
            engine::logWarn(kTag, "quest ", e.dwID, ": hand-in NPC ", npc, " has no row");
            return false;
        }
        e.MapID = row->integer("MapID");
        e.szMapPoint = {row->integer("PointX"), row->integer("PointY")};
        return true;
    }
    // A quest row without the column passes nullopt, which firstQuestMonster can tell from a
    // column that holds empty text.
    const std::optional<int64_t> monster = firstQuestMonster(
        q.has("szNeedMonsterList") ? std::optional(q.text("szNeedMonsterList")) : std::nullopt);
    const DataRow* row = monster ? questRow("wx2_mydb_monster_tbl", *monster) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "quest ", e.dwID, ": no monster row for its monster list \"",
                        q.text("szNeedMonsterList"), "\"");
        return false;
    }
    e.MapID = row->integer("MapID");
    e.szMapPoint = {row->integer("PointX"), row->integer("PointY")};
    return true;
}

// A template, since the callers pass the repeated condition field of different messages. Only the
// first condition is counted; further ones have no effect on the entry.
template <class Conditions>
void setProgress(Mission_Track_Data& e, const Conditions& conditions) {
    if (e.MissionTargetType != kTargetKill) {
        e.NowMonsterNum = 0;
        e.ShouldMonsterNum = 0;
        return;
    }
    if (conditions.empty()) {
        engine::logWarn(kTag, "kill quest ", e.dwID, " came without a condition; counts 0 of 0");
        return;
    }
    e.NowMonsterNum = conditions.Get(0).nvalue();
    e.ShouldMonsterNum = conditions.Get(0).ncount();
}

// Copies the entry to its tracker row and redraws the single panel or that row.
void redrawEntry(size_t i) {
    copyToTrackerRow(i);
    if (getMissionTotal().size() == 1) {
        UpdateUI_UI_Mission_List(false);
    } else {
        // The tracker's items count from 1 and the list from 0, so entry 2 is redrawn as item 3.
        UpdateUI_Mission_Item(static_cast<int>(i) + 1);
    }
}

// Gives a position in the shared list, which also holds other kinds of quests, hence the test of
// the category beside the id. The position is good only until something is inserted or erased.
std::optional<size_t> findMainLine(int64_t id) {
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].MissionCategory == MainLine && list[i].dwID == id) return i;
    }
    return std::nullopt;
}

void queueMainLineToast(const Mission_Track_Data& e) {
    PHead_AcceptMission(kNewQuestToast + questString(e.QuestTitelName));
}

void progressKillQuest(const netData::stQuestDoing& msg) {
    const std::optional<size_t> at = findMainLine(msg.id());
    if (!at) return;
    Mission_Track_Data& e = getMissionTotal()[*at];
    setProgress(e, msg.stgcondition());
    // Cleared on every progress message, so that a finish flag set by an earlier one is not shown
    // again.
    e.DisplayKilMonsterAni = 0;
    if (getMissionTotal().size() == 1) {
        // With a single entry the flag lives in the entry itself: 3 of 5 leaves it 0, 5 of 5 sets
        // it to 1 before the copy and the redraw.
        e.DisplayKilMonsterAni = e.NowMonsterNum >= e.ShouldMonsterNum ? 1 : 0;
        copyToTrackerRow(*at);
        UpdateUI_UI_Mission_List(false);
        return;
    }
    copyToTrackerRow(*at);
    // A count under way, such as 3 of 5, refreshes just the monster counter. 5 of 5 goes to the
    // other branch, which redraws the whole item.
    if (e.NowMonsterNum >= 1 && e.NowMonsterNum < e.ShouldMonsterNum) {
        UpdateUI_Mission_Monster(static_cast<int>(*at) + 1);
    } else {
        // Set on the tracker's row after the copy, while the tracked entry keeps 0. Done before
        // copyToTrackerRow, it would be overwritten.
        getT_MissionItem()[*at].DisplayKilMonsterAni = 1;
        UpdateUI_Mission_Item(static_cast<int>(*at) + 1);
    }
}

void progressSpecialMap(const netData::stQuestDoing& msg, const DataRow& q) {
    const std::optional<size_t> at = findMainLine(msg.id());
    if (!at) return;
    Mission_Track_Data& e = getMissionTotal()[*at];
    e.DisplayKilMonsterAni = 0;
    if (msg.queststatus() != kSpecialMapCleared) return;
    // The new target is worked out on a copy. If the NPC or monster has no row, the tracked entry
    // keeps its old map and status instead of a half-changed mix.
    Mission_Track_Data moved = e;
    if (!setNpcOrMonsterTarget(moved, q)) return;
    moved.byQuestStatus = kSpecialMapCleared;
    moved.DisplayKilMonsterAni = 1;
    e = moved;
    redrawEntry(*at);
}

}  // namespace

std::optional<Mission_Track_Data> mainLineEntry(const netData::stQuestInfo& info) {
    const DataRow* q = questInfo(info.dwid());
    if (!q) return std::nullopt;
    Mission_Track_Data e;
    e.dwID = info.dwid();
    e.byQuestStatus = info.byqueststatus();
    e.MissionCategory = q->integer("byQuestType");
    // Fixed to MainLine, while MissionCategory above follows the row's byQuestType. findMainLine
    // looks at MissionCategory.
    e.YouXianCategory = MainLine;
    // The title, like the description below, is the id of a text; questString turns it into words
    // when it is shown.
    e.QuestTitelName = q->integer("dwQuestName");
    e.QuestContent = q->integer("dwQuestTarget1");
    e.dwQuestDesc = q->integer("dwQuestDesc");
    e.dwQuestNotComplete = q->integer("dwQuestNotComplete");
    e.MissionTargetType = q->integer("byQuestTargetType");
    e.awardItem = rewardText(*q, "szRewardsItemList");
    // Quest 107 gets 0 and quest 108 gets 1. The hand-in walk after a quest fight goes on for
    // main-line entries with 1 only.
    e.EnableTransform = e.dwID >= kFirstTransformQuest ? 1 : 0;
    setProgress(e, info.stgcondition());
    // Status 1 stops here with a map and no cell. Status 2 falls through to the NPC or monster,
    // the same target that progressSpecialMap sets when the clearing is reported later.
    if (e.MissionTargetType == kTargetSpecialMap && e.byQuestStatus < kSpecialMapCleared) {
        e.MapID = q->integer("mapid");
        return e;
    }
    if (!setNpcOrMonsterTarget(e, *q)) return std::nullopt;
    return e;
}

void CallBack_9_7(const netData::stQuestLogin& msg) {
    setEnterGame(false);
    if (msg.questinfos().empty()) {
        updateMissionListAtFrame();
        return;
    }
    // Quests without a row are left out: one line for the message, however many.
    const DataTable* quests = findDataTable("mydb_questinfo_tbl");
    size_t rowless = 0;
    int64_t firstRowless = 0;
    for (const netData::stQuestInfo& info : msg.questinfos()) {
        // Tested ahead of mainLineEntry, whose own lookup would log a line for each such quest.
        if (!quests || !quests->row(info.dwid())) {
            // The old count is compared, so only the first id is kept: 900 and 901 without rows
            // give a count of 2 and a first id of 900.
            if (rowless++ == 0) firstRowless = info.dwid();
            continue;
        }
        std::optional<Mission_Track_Data> e = mainLineEntry(info);
        if (!e) continue;
        // An entry already tracked is skipped; the rest of the list still comes in.
        if (findMainLine(e->dwID)) {
            engine::logInfo(kTag, "login quest ", e->dwID, " is tracked already; skipped");
            continue;
        }
        insertTrackedMission(*e, {}, false);
        changeMissionUiAtFrame();
    }
    if (rowless > 0) {
        engine::logWarn(kTag, "9-7: ", rowless, " login quest(s) without a row in mydb_questinfo_tbl (the first ",
                        firstRowless, "); not tracked");
    }
    updateMissionListAtFrame();
}

void CallBack_9_2(const netData::stQuestCreate& msg) {
    setMainMissionbState(true);
    const netData::stQuestInfo& info = msg.info();
    if (info.dwid() == kFirstTransformQuest) First_Login_AchieveMission = true;
    const DataRow* q = questInfo(info.dwid());
    if (!q) return;
    if (q->integer("dwQuestTarget1") == 0) {
        engine::logInfo(kTag, "quest ", info.dwid(), " has no target line; not tracked");
        return;
    }
    std::optional<Mission_Track_Data> e = mainLineEntry(info);
    if (!e) return;
    // mainLineEntry does not fill these two, so they are set here, before the entry is copied into
    // the list.
    e->questId = e->dwID;
    e->Content = e->dwQuestDesc;
    // A text id of 0 means the quest has no such talk and passes. Only an id that leads to empty
    // text keeps the quest out.
    if (e->MissionTargetType == kTargetKill && e->dwQuestNotComplete != 0 &&
        questString(e->dwQuestNotComplete).empty()) {
        engine::logWarn(kTag, "kill quest ", e->dwID, ": its not-done talk ",
                        e->dwQuestNotComplete, " has no text; not tracked");
        return;
    }
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    if (const std::optional<size_t> at = findMainLine(e->dwID)) {
        // The same quest again replaces its entry where it stands.
        list[*at] = *e;
        redrawEntry(*at);
        UpdateUI_UI_Mission_List(false);
        return;
    }
    // Whether the list was empty has to be asked before the insert, since afterwards it holds at
    // least the new entry.
    if (list.empty()) {
        insertTrackedMission(*e, {}, false);
        Change_Mission_UI();
        // Quest 108 arriving into an empty list uses up the flag here: no toast is shown, and a
        // later First_Login_Game finds nothing to do.
        if (First_Login_AchieveMission) {
            First_Login_AchieveMission = false;
        } else {
            queueMainLineToast(*e);
        }
    } else {
        insertTrackedMission(*e, {}, true);
        // Into a list: the mode switches now, the list view is rebuilt a moment later.
        Change_Mission_UI(kNewQuestListDelay);
        queueMainLineToast(*e);
    }
    UpdateUI_UI_Mission_List(false);
}

void CallBack_9_3(const netData::stQuestDoing& msg) {
    setMainMissionbState(true);
    Mission_9_3_Data& last = Mission_9_3();
    last.RetFunc = msg.retfunc();
    last.AwardItem = msg.awarditem();
    last.byQuestStatus = msg.queststatus();
    last.MissionId = msg.id();
    const DataRow* q = questInfo(msg.id());
    // The message is recorded even for a quest without a row; its content id is then 0 and the
    // tracked list is not touched.
    last.MissionContentId = q ? q->integer("dwQuestName") : 0;
    if (!q) return;
    switch (q->integer("byQuestTargetType")) {
        case kTargetKill: progressKillQuest(msg); return;
        case kTargetSpecialMap: progressSpecialMap(msg, *q); return;
        default: return;
    }
}

void CallBack_9_4(const netData::stQuestFinish& msg) {
    setMainMissionbState(true);
    Mission_CompleteAni();
    // The completion animation and the redraw below run for any status, but only status 3 takes
    // the entry off the list.
    if (msg.queststatus() == kFinished) {
        if (const std::optional<size_t> at = findMainLine(msg.id())) {
            getMissionTotal().erase(getMissionTotal().begin() + static_cast<std::ptrdiff_t>(*at));
        }
        // Outside the search above, so the ring mark on the hand-in NPC goes even when the quest
        // was not tracked.
        if (const DataRow* q = questInfo(msg.id())) {
            removeFirstNpcMark(q->integer("szEndNpcList"), {kQuestRingMark});
        }
    }
    Clear_Ani_ZhiXian();
    changeMissionUiAtFrame();
}

void CallBack_9_17(const netData::stQuestDialogRet& msg) {
    Mission_Msg.Fun = msg.retfunc();
    Mission_Msg.ID = msg.txtid();
    Mission_Msg.questName = Return_UTF8_Name(msg.questname());
    Mission_Msg.questId = msg.questid();
    const std::string text = questString(msg.txtid());
    if (text.empty()) {
        engine::logWarn(kTag, "quest talk ", msg.txtid(), " has no text; no dialog");
        return;
    }
    // Content and reward are stored before any dialog opens, because the NPC quest dialog reads
    // them from Mission_Msg.
    Mission_Msg.Content = text;
    Mission_Msg.awardItem = Return_UTF8(msg.awarditem());
    const int64_t npc = msg.npcid();
    // For the clan NPC the talk is only recorded; no dialog is opened from here.
    if (npc == kClanNpcId) return;
    Mission_Track_Data quest;
    quest.dwID = quest.questId = quest.nQuestId = msg.questid();
    switch (msg.buttontype()) {
        case 2: UI_New_Mission_Reward(quest, 2, MainLine, npc, {}); return;
        case 1: {
            const DataRow* q = questRow("mydb_questinfo_tbl", msg.questid());
            // A quest without a row counts as needing level 0 and so gets the reward dialog. With
            // dwLvNeed 30, a role of level 29 gets the NPC's default dialog and one of level 30
            // the reward dialog.
            const int64_t need = q ? q->integer("dwLvNeed") : 0;
            if (mainRoleLevel() < need) {
                UI_Mission_MoRenDLG(npc);
            } else {
                UI_New_Mission_Reward(quest, 1, MainLine, npc, {});
            }
            return;
        }
        case 0: UI_Mission_MoRenDLG(npc); return;
        default:
            engine::logWarn(kTag, "quest talk with unknown button type ", msg.buttontype());
    }
}

void CallBack_9_19() {}

void First_Login_Game() {
    if (!First_Login_AchieveMission) return;
    // Cleared before the checks below, so there is one attempt: a call on another map than 1004,
    // or with an empty list, uses it up as well.
    First_Login_AchieveMission = false;
    if (GameScene_GetNowMapID() != kFirstLoginMap) return;
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    if (list.empty()) return;
    const Mission_Track_Data& first = list.front();
    Player_RunMap_To(GameScene_GetNowMapID(), static_cast<int>(first.MapID), Player_GetMainRole(),
                     first.szMapPoint.x, first.szMapPoint.y, false, true, true, true);
    if (engine::Node* bar = getMainSkillNode()) {
        for (int tag : {kSkillBarSkillsTag, kSkillBarNpcTalkTag}) {
            if (engine::Node* w = FindWidByTagEx(bar, tag)) w->setVisible(false);
        }
    }
    UpdateUI_Main_Skill(true);
}

void loadMainLineMsgs() {
    registerHandler("CallBack_9_7", CallBack_9_7);
    registerHandler("CallBack_9_2", CallBack_9_2);
    registerHandler("CallBack_9_3", CallBack_9_3);
    registerHandler("CallBack_9_4", CallBack_9_4);
    registerHandler("CallBack_9_17", CallBack_9_17);
    registerHandler("CallBack_9_19", CallBack_9_19);
}

// Resets only the two globals defined here; the tracked list and the registered handlers stay.
void resetMainLineMsgs() {
    Mission_Msg = {};
    First_Login_AchieveMission = false;
}

}  // namespace client
