// The rebirth quests: the first report inserts the record with its toast, later reports and
// kill counts update the entry in place, state 3 and a successful claim remove it, and every
// claim reply shows its message.
#include <gtest/gtest.h>

#include "about_quest_1.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/kit/SysMsg.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/RebirthQuests.h"
#include "client/support/MapTablesFixture.h"

using namespace client;

namespace {

// Builds a 9-95 report with a goal of 10 kills and circle 0 of 3. Tests vary the state, the kills
// and the level. Level 1 has a row in the quest table and level 99 has none, so the default level
// gives a report that can insert a record.
netData::stRollQuestInfo rebirth(int status, int kills = 0, int level = 1) {
    netData::stRollQuestInfo m;
    m.set_nfinishcount(kills);
    m.set_ntotalcount(10);
    m.set_curcirclenum(0);
    m.set_ntotalcirclenum(3);
    m.set_queststatus(status);
    m.set_nrolllv(level);
    return m;
}
Mission_Track_Data entry(int64_t kind) {
    Mission_Track_Data e;
    e.MissionCategory = e.YouXianCategory = kind;
    return e;
}
netData::stRollQuestGetReward_Ret claim(int code) {
    netData::stRollQuestGetReward_Ret m;
    m.set_retcode(code);
    return m;
}

class RebirthQuestsTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        for (const char* t : {"mydb_rolllife_quest_tbl", "mydb_String_tbl"}) loadDataTable(t);
        setEnterGame(false);
        ASSERT_TRUE(loadSysMsgTable());
    }
    // Gives 0 when no message has been shown, which cannot be mistaken for the ids 197000 and
    // 197002 that the claims are checked against.
    static int shown() {
        const auto& recent = sysMsgRecentList();
        return recent.empty() ? 0 : recent.back()._nMsgId;
    }
};

TEST_F(RebirthQuestsTest, FirstReportInsertsTheRecordWithItsToast) {
    CallBack_9_95(rebirth(ZhuanShengOver));
    EXPECT_FALSE(getZhuanShengMission()) << "state 3 without a record";
    CallBack_9_95(rebirth(ZhuanShengRunning, 0, 99));
    EXPECT_FALSE(getZhuanShengMission()) << "a level without its row";

    CallBack_9_95(rebirth(ZhuanShengRunning));
    ASSERT_EQ(getMissionTotal().size(), 1u);
    // This reference points into the list and is read again after the next report, so it relies on
    // that report changing the entry in place rather than rebuilding the list.
    const Mission_Track_Data& e = getMissionTotal()[0];
    EXPECT_EQ(e.Title, "一转试炼");
    EXPECT_EQ(e.KillString, "击败试炼傀儡");
    EXPECT_EQ(e.KillMapID, 6011);
    // The report counts finished circles from 0 and the entry shows the running one, so 0 becomes
    // 1. With INT32_MAX the same step gives 2147483648, which a 32-bit sum could not hold.
    EXPECT_EQ(e.CurCirNum, 1);
    netData::stRollQuestInfo last = rebirth(ZhuanShengRunning);
    last.set_curcirclenum(INT32_MAX);
    CallBack_9_95(last);
    EXPECT_EQ(getMissionTotal()[0].CurCirNum, int64_t{INT32_MAX} + 1) << "worked out in 64 bits";
    EXPECT_EQ(e.TotalCirNum, 3);
    EXPECT_EQ(getMissionAni().back().MissionName, "新转生任务:接取新任务");

    resetRebirthQuests();
    // The new record is expected at index 1, right behind the main row and in the place the bounty
    // row held. The toast here is the plain title, without the part about taking a new quest that
    // the record in the empty list got.
    getMissionTotal() = {entry(MainLine), entry(RewardLine)};
    CallBack_9_95(rebirth(ZhuanShengRunning));
    EXPECT_EQ(getMissionTotal()[1].MissionCategory, ZShengLine);
    EXPECT_EQ(getMissionAni().back().MissionName, "新转生任务");
}

TEST_F(RebirthQuestsTest, UpdatesReplaceTheEntryAndClaimsRemoveIt) {
    getMissionTotal() = {entry(MainLine)};
    CallBack_9_95(rebirth(ZhuanShengRunning));
    ASSERT_EQ(getMissionTotal()[1].MissionCategory, ZShengLine);

    netData::stRollQuestUpdate kills;
    kills.set_nfinishcount(6);
    CallBack_9_98(kills);
    EXPECT_EQ(getMissionTotal()[1].NowMonsterNum, 6);
    // A kill count has to reach both the tracked list and the item list behind the rows, or the
    // two would show different progress.
    EXPECT_EQ(getT_MissionItem()[1].NowMonsterNum, 6);

    CallBack_9_95(rebirth(ZhuanShengDone, 10));
    EXPECT_EQ(getMissionTotal().size(), 2u) << "a tracked quest is only updated";
    EXPECT_EQ(getMissionTotal()[1].DisplayKilMonsterAni, 1);
    EXPECT_EQ(getMissionTotal()[1].byQuestStatus, ZhuanShengDone);

    socket.clear();
    SendMsg_9_96();
    EXPECT_EQ(socket.count(make_cmd(9, 96)), 1);
    log.clear();
    // The message id is 197000 plus the reply code, so code 2 shows 197002 and code 0 shows
    // 197000. Code 0 also removes the entry.
    CallBack_9_97(claim(2));
    EXPECT_EQ(getMissionTotal().size(), 2u) << "a refused claim keeps the entry";
    EXPECT_EQ(shown(), 197002);
    CallBack_9_97(claim(0));
    EXPECT_EQ(shown(), 197000) << "success shows its message too";
    EXPECT_EQ(getMissionTotal().size(), 1u);
    EXPECT_FALSE(getZhuanShengMission());
    EXPECT_EQ(getMissionAni().back().category, -1);

    // The removed quest can be inserted again by a new report, and state 3 then takes it out
    // without a claim: the list goes from 1 to 2 and back to 1.
    CallBack_9_95(rebirth(ZhuanShengRunning));
    CallBack_9_95(rebirth(ZhuanShengOver));
    EXPECT_EQ(getMissionTotal().size(), 1u) << "state 3 ends the quest";
    EXPECT_FALSE(getZhuanShengMission());
}

}  // namespace
