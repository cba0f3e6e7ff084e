/*
 * Keeps one rebirth record from the server's messages and mirrors it into the tracked list and the
 * tracker. 9-95 creates, updates or ends it, 9-98 changes only its kill count, and a successful
 * 9-97 removes it. The record is the source: refreshEntries() overwrites the tracked rebirth
 * entries with it, so a change has to reach g_record first.
 */
#include "client/quests/RebirthQuests.h"

#include "about_quest_1.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/kit/SysMsg.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr int kClaimMessageBase = 197000;

std::optional<Mission_Track_Data> g_record;

bool isRebirth(const Mission_Track_Data& e) { return e.MissionCategory == ZShengLine; }

// The record as 9-95 gives it; false (logged) without the level's quest row.
bool fill(Mission_Track_Data& r, const netData::stRollQuestInfo& msg) {
    // Looked up before r is touched, so a failed fill leaves r as it was.
    const DataRow* row = questRow("mydb_rolllife_quest_tbl", msg.nrolllv());
    if (!row) {
        engine::logWarn(kTag, "rebirth level ", msg.nrolllv(),
                        " has no row in mydb_rolllife_quest_tbl; ignored");
        return false;
    }
    r.MissionCategory = ZShengLine;
    r.YouXianCategory = ZShengLine;
    r.NowMonsterNum = msg.nfinishcount();
    r.nTotalCount = msg.ntotalcount();
    // A ring number of 0 in the message becomes ring 1. The value is widened first so that the
    // addition is done in 64 bits.
    r.CurCirNum = int64_t{msg.curcirclenum()} + 1;
    r.TotalCirNum = msg.ntotalcirclenum();
    r.byQuestStatus = msg.queststatus();
    r.AcceptZShengLvl = r.Index = msg.nrolllv();
    r.KillString = row->text("nDescip");
    r.Title = row->text("nName");
    r.KillMapID = row->integer("nMapID");
    // Cleared on every fill, so CallBack_9_95 has to set it afterwards.
    r.DisplayKilMonsterAni = 0;
    return true;
}

// Every rebirth entry becomes a copy of the record, on its tracker row too.
void refreshEntries() {
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!isRebirth(list[i])) continue;
        // The whole entry is replaced, so a value set only on the list entry is lost. g_record
        // must hold a value here; both callers make sure of it.
        list[i] = *g_record;
        copyToTrackerRow(i);
        UpdateUI_Mission_Item(static_cast<int>(i) + 1);
    }
}

void removeQuest() {
    eraseTracked(isRebirth);
    Mission_CompleteAni();
    Clear_Ani_ZhiXian();
    Change_Mission_UI();
    g_record.reset();
}

}  // namespace

const std::optional<Mission_Track_Data>& getZhuanShengMission() { return g_record; }

void CallBack_9_95(const netData::stRollQuestInfo& msg) {
    if (!g_record) {
        // Without a record there is nothing to remove, and a finished quest must not be inserted.
        if (msg.queststatus() == ZhuanShengOver) return;
        Mission_Track_Data r;
        if (!fill(r, msg)) return;
        g_record = r;
        // Read before the insertion, after which the list would no longer tell.
        const bool wasEmpty = getMissionTotal().empty();
        insertTrackedMission(r);
        if (!wasEmpty) Clear_Ani_ZhiXian();
        Change_Mission_UI();
        return;
    }
    if (msg.queststatus() == ZhuanShengOver) {
        removeQuest();
        return;
    }
    // Works on a copy: fields that fill() does not set keep their values, and a level without a
    // row leaves the record unchanged.
    Mission_Track_Data r = *g_record;
    if (!fill(r, msg)) return;
    if (msg.queststatus() == ZhuanShengDone) r.DisplayKilMonsterAni = 1;
    g_record = r;
    refreshEntries();
}

void CallBack_9_97(const netData::stRollQuestGetReward_Ret& msg) {
    pushMsg(sysMsgIdOfCode(kClaimMessageBase, msg.retcode()));
    // A failed claim keeps the quest, so it can be claimed again.
    if (msg.retcode() == 0 && g_record) removeQuest();
}

void CallBack_9_98(const netData::stRollQuestUpdate& msg) {
    if (!g_record) return;
    g_record->NowMonsterNum = msg.nfinishcount();
    refreshEntries();
}

void SendMsg_9_96() { send_msg(make_cmd(9, 96)); }

void loadRebirthQuestMsgs() {
    registerHandler("CallBack_9_95", CallBack_9_95);
    registerHandler("CallBack_9_97", CallBack_9_97);
    registerHandler("CallBack_9_98", CallBack_9_98);
}

// Drops only the record; the tracked list has its own state reset.
void resetRebirthQuests() { g_record.reset(); }

}  // namespace client
