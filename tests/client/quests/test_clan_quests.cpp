// The clan quests: the placeholder before the first clan message, the record and the entry of
// kill and collect rings, the NPC's dialogs after a click, the walk to a kill ring, the 2 s
// bag count, the ring's end asking for the next, the replies' messages and the requests.
#include <gtest/gtest.h>

#include <limits>

#include "about_logic_3.pb.h"
#include "about_quest_1.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/quests/ClanQuests.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/AppearMsg.h"
#include "client/world/Movement.h"
#include "client/world/World.h"

using namespace client;

namespace {

// Quest ids of the two kinds of ring used here: 1301 counts kills, 1302 counts items in the bag.
constexpr int kKillRing = 1301;
constexpr int kCollectRing = 1302;

// Builds a 9-80 message for ring done + 1 of 20, with a target of 5. One field serves both kinds:
// ncollectitemid holds monster 1404 for the kill ring and item 908001 for the collect ring. Group
// 1 has a row in the clan quest table.
netData::stClanQuestInfoPB clanRing(int quest, int status, int done = 0, int finished = 0) {
    netData::stClanQuestInfoPB m;
    m.set_curcirclenum(done);
    m.set_ntotalcirclenum(20);
    m.set_nquestid(quest);
    m.set_nfinishcount(finished);
    m.set_ntotalcount(5);
    m.set_queststatus(status);
    m.set_ngroup(1);
    m.set_ncollectitemid(quest == kKillRing ? 1404 : 908001);
    return m;
}
// Finds the first clan entry, or null if there is none. The pointer leads into the tracker list
// itself, so it is valid only while that entry stays in its place.
const Mission_Track_Data* clanEntry() {
    for (const Mission_Track_Data& e : getMissionTotal()) {
        if (e.MissionCategory == JiaZuLine) return &e;
    }
    return nullptr;
}

// Fixture whose role meets both conditions of a clan quest, level 60 and a clan id other than 0.
// The tests break one of them at a time to see the entry go or stay away.
class ClanQuestsTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                              "mydb_questinfo_tbl", "mydb_String_tbl", "mydb_questclaninfo_tbl",
                              "mydb_item_base_tbl"})
            loadDataTable(t);
        ASSERT_TRUE(createWorld(1004, 20, 20, playerActorKey(70001)));
        role()->Attribute->Level = 60;
        role()->ClanID = 7;
        // Puts the tests after the first entry into the game, the state the test without a clan
        // relies on.
        First_bGameIn = false;
        setEnterGame(false);
    }
    // Looks the main role up at each call, so a test can change its level or clan between two
    // steps.
    static Actor_Data* role() { return Player_GetPlayers(); }
};

TEST_F(ClanQuestsTest, PlaceholderShowsUntilTheFirstClanMessageReplacesIt) {
    role()->Attribute->Level = 59;
    JiaZuMission_AddorErase();
    EXPECT_FALSE(clanEntry()) << "below level 60";

    role()->Attribute->Level = 60;
    // The same call both adds and removes: it looks at the role's level and clan each time. With
    // no message received yet, it can only add the placeholder, at ring 0.
    JiaZuMission_AddorErase();
    ASSERT_TRUE(clanEntry());
    EXPECT_EQ(clanEntry()->nQuestId, kClanPlaceholderQuest);
    EXPECT_EQ(clanEntry()->surplusNum, 0);
    EXPECT_EQ(clanEntry()->totalCirNum, kClanRingCount);
    EXPECT_EQ(clanEntry()->MapID, 1003) << "the clan NPC's map";
    EXPECT_TRUE(clanEntry()->b_EnterGame);
    EXPECT_TRUE(getMissionAni().empty()) << "clan entries are silent";

    CallBack_9_80(clanRing(kKillRing, JiaZuNoAchieve));
    // One entry, not two: the real ring takes the placeholder's place.
    ASSERT_EQ(getMissionTotal().size(), 1u);
    EXPECT_EQ(clanEntry()->nQuestId, kKillRing);
    EXPECT_EQ(clanEntry()->Index, 1);
    EXPECT_FALSE(clanEntry()->b_EnterGame);

    // Leaving the clan takes the entry away.
    role()->ClanID = 0;
    JiaZuMission_AddorErase();
    EXPECT_FALSE(clanEntry());
}

TEST_F(ClanQuestsTest, BelowLevelSixtyTheActivityListFillsTheRingNumbers) {
    role()->Attribute->Level = 40;
    // The answer is no, but asking has a side effect: the record now holds the ring count, and the
    // later call at level 60 therefore applies the record and adds no placeholder.
    EXPECT_FALSE(Ret_HaveJiaZuClan());
    EXPECT_EQ(getJiaZuMisInfo().totalCirNum, kClanRingCount);
    role()->Attribute->Level = 60;
    EXPECT_TRUE(Ret_HaveJiaZuClan());
    JiaZuMission_AddorErase();
    ASSERT_TRUE(clanEntry());
    EXPECT_NE(clanEntry()->nQuestId, kClanPlaceholderQuest) << "the record is applied instead";
}

TEST_F(ClanQuestsTest, KillRingOpensItsDialogsWalksOnceAndCountsKills) {
    // Stands for a click on the clan NPC; the next 9-80 message uses it up and opens the dialog
    // that fits its status.
    setTouchJiaZuNpc(true);
    CallBack_9_80(clanRing(kKillRing, JiaZuNoAchieve));
    EXPECT_FALSE(touchJiaZuNpc());
    // The dialog is opened for quest 1, not for the ring's quest id 1301; mode 10 goes with a ring
    // not yet accepted.
    EXPECT_EQ(log.count("UI_New_Mission_Reward quest 1 mode 10 kind 61330"), 1);
    EXPECT_TRUE(clanWalkPending());

    CallBack_9_80(clanRing(kKillRing, JiaZuContinue));
    const Mission_Track_Data* e = clanEntry();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->TargetName, "灵鹿") << "the monster's name up to the first _";
    EXPECT_EQ(e->szMapPoint, (Mission_Track_Data::Point{40, 30}));
    // No ring is done yet, so this is ring 1.
    EXPECT_EQ(e->surplusNum, 1);
    // The ring number is the server's count plus one, worked out past the count's range.
    netData::stClanQuestInfoPB last = clanRing(kKillRing, JiaZuContinue);
    // The largest 32-bit count plus one is 4294967296, which only fits because the sum is made in
    // 64 bits.
    last.set_curcirclenum(UINT32_MAX);
    CallBack_9_80(last);
    EXPECT_EQ(getJiaZuMisInfo().surplusNum, int64_t{UINT32_MAX} + 1) << "no wrap to 0";
    // Back to ring 1, so the steps that follow run on an ordinary ring.
    CallBack_9_80(clanRing(kKillRing, JiaZuContinue));
    EXPECT_EQ(e->DisplayKilMonsterAni, 1);
    // The walk armed before the accept is used up once the ring is under way.
    EXPECT_FALSE(clanWalkPending());
    EXPECT_FALSE(Player_AStar(Player_GetMainRole()).empty()) << "walking to the deer";

    netData::stCQuestUpdateFinishCnt kills;
    kills.set_nfinishcount(3);
    // This message carries only a count, no quest id, so it applies to the current ring, and both
    // lists must take it.
    CallBack_9_86(kills);
    EXPECT_EQ(clanEntry()->NowMonsterNum, 3);
    EXPECT_EQ(getT_MissionItem()[0].NowMonsterNum, 3);

    // A second click for the finished ring, whose dialog has mode 12.
    setTouchJiaZuNpc(true);
    CallBack_9_80(clanRing(kKillRing, JiaZuFinished, 0, 5));
    EXPECT_EQ(log.count("mode 12 kind 61330"), 1);

    // The reward taken: the next ring is asked for and the entry goes.
    socket.clear();
    CallBack_9_80(clanRing(kKillRing, JiaZuGotRwd, 0, 5));
    EXPECT_EQ(socket.count(make_cmd(9, 83)), 1);
    EXPECT_FALSE(clanEntry());
    EXPECT_EQ(getMissionAni().back().category, -1);
}

TEST_F(ClanQuestsTest, CollectRingFollowsTheBagCountEveryTwoSeconds) {
    // 2 rings done make this ring 3. The item has no place of its own, hence map -1 below.
    CallBack_9_80(clanRing(kCollectRing, JiaZuContinue, 2, 0));
    ASSERT_TRUE(clanEntry());
    EXPECT_EQ(clanEntry()->TargetName, "小还丹");
    EXPECT_EQ(clanEntry()->MapID, -1);
    EXPECT_EQ(clanEntry()->surplusNum, 3);

    netData::stCQuestUpdateFinishCnt kills;
    kills.set_nfinishcount(4);
    // The count of 4 must be dropped here: a collect ring takes its progress from the bag, and
    // this message would overwrite it.
    CallBack_9_86(kills);
    EXPECT_EQ(clanEntry()->NowMonsterNum, 0) << "a collect ring counts the bag, not kills";

    log.clear();
    // Called directly in place of the 2 s timer; one call refreshes the tracker item once.
    Update_CheckItemNum();
    EXPECT_EQ(log.count("UpdateUI_Mission_Item 1"), 1);
    // Only the clan id changes while the entry stays listed, so the check itself must look at the
    // clan.
    role()->ClanID = 0;
    log.clear();
    Update_CheckItemNum();
    EXPECT_EQ(log.count("UpdateUI_Mission_Item"), 0) << "without a clan nothing";

    socket.clear();
    SendMsg_9_88(*clanEntry());
    EXPECT_EQ(socket.last<netData::stCQuestCollecFinish>(make_cmd(9, 88)).type(), 2);
    // A copy that differs only in its target type: the request depends on that field, and the
    // count of 9-88 stays at 1.
    Mission_Track_Data kill = *clanEntry();
    kill.MissionTargetType = KillMonster;
    SendMsg_9_88(kill);
    EXPECT_EQ(socket.count(make_cmd(9, 88)), 1) << "only a collect ring hands in";
}

TEST_F(ClanQuestsTest, WithoutClanAfterTheFirstEntryTheRecordChangesButNotTheList) {
    // Without a clan the message still fills the record, which the activity list reads, but it
    // adds nothing to the tracker.
    role()->ClanID = 0;
    CallBack_9_80(clanRing(kKillRing, JiaZuNoAchieve));
    EXPECT_EQ(getJiaZuMisInfo().nQuestId, kKillRing);
    EXPECT_FALSE(clanEntry());

    netData::stClanQuestInfoPB unknown = clanRing(kKillRing, JiaZuNoAchieve);
    // Group 9 has no row, so the record keeps the level 1 that the message before it left.
    unknown.set_ngroup(9);
    CallBack_9_80(unknown);
    EXPECT_EQ(getJiaZuMisInfo().QuestLevel, 1) << "no row of that group: ignored";
}

TEST_F(ClanQuestsTest, RepliesShowTheirMessagesAndAnAcceptToasts) {
    netData::stGetCQuestRwdRet claim;
    claim.set_retcode(1);
    // The claim's reply adds no toast: the single one found below belongs to the accept.
    CallBack_9_82(claim);
    netData::stAcceptClanQuestRet accept;
    accept.set_retcode(1);
    CallBack_9_85(accept);
    ASSERT_EQ(getMissionAni().size(), 1u);
    EXPECT_EQ(getMissionAni()[0].MissionName, "新家族任务:接取新任务");
    EXPECT_EQ(getMissionAni()[0].category, JiaZuLine);
    EXPECT_EQ(getMissionAni()[0].Offset_height, 30);
    accept.set_retcode(3);
    CallBack_9_85(accept);
    EXPECT_EQ(getMissionAni().size(), 1u) << "a refusal shows 146004 instead";
    // Codes at the integer's limit name no message and add nothing up past it.
    claim.set_retcode(std::numeric_limits<int32_t>::max());
    CallBack_9_82(claim);
    accept.set_retcode(std::numeric_limits<int32_t>::max());
    CallBack_9_85(accept);
    EXPECT_EQ(getMissionAni().size(), 1u);

    socket.clear();
    // The argument goes into the request as the quest level.
    SendMsg_9_81(3);
    EXPECT_EQ(socket.last<netData::stGetCQuestReward>(make_cmd(9, 81)).questlevel(), 3);
    // The button asks for a flight to the clan NPC on map 1003, another map than the role's 1004.
    Click_GoBtn_MRBZ();
    const auto fly = socket.last<netData::stMomentMove>(make_cmd(2, 141));
    EXPECT_EQ(fly.dwnpcid(), kClanNpcId);
    EXPECT_EQ(fly.dwmapid(), 1003);
    EXPECT_EQ(fly.dwtargettype(), 1);
}

}  // namespace
