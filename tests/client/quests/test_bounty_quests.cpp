// The bounty loop and the branch quests: the activity ring counter, the five ring states with
// the NPC's dialogs, marks and the walk, the hand-in that asks for the next ring, and the
// branch list's merge, claim and level-lock hint.
#include <gtest/gtest.h>

#include <vector>

#include "about_quest.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/hud/ReminderSlots.h"
#include "client/quests/BountyQuests.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestNpcs.h"
#include "client/quests/QuestServices.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "client/world/World.h"
#include "engine/node/Node.h"

using namespace client;

namespace {

// Builds a 9-57 message. The field names mislead: surplusnum carries the rings done and
// totalcirnum those left. The tracker entry counts from them: 0 done and 10 left become ring 1 of
// 11. The ring asks for 5 of monster 1404 on map 1004, the map the fixture's world is made on, so
// kills of 5 go with BountyKillsDone.
netData::stNewLoopQuestRet ring(int state, int done = 0, int left = 9, int kills = 0,
                                int quest = 1) {
    netData::stNewLoopQuestRet m;
    m.set_nquestid(quest);
    m.set_monid(1404);
    m.set_monnum(5);
    m.set_curdienum(kills);
    m.set_surplusnum(done);
    m.set_totalcirnum(left);
    m.set_dwmapid(1004);
    m.set_queststate(state);
    return m;
}
// Builds a 9-41 message from pairs of quest id and state, where 1 is in progress and 2 is done.
// The progress count is 1 for each; a test that needs another changes it afterwards.
netData::stBranchQuestInfo branches(std::initializer_list<std::pair<int, int>> quests) {
    netData::stBranchQuestInfo m;
    for (auto [id, state] : quests) {
        auto* b = m.add__branchquest();
        b->set_nquestid(id);
        b->set_ncomnums(1);
        b->set_bystate(state);
    }
    return m;
}
// A tracker entry known by dwID alone, unlike the branch entries, which the tests recognise by
// nQuestId. The rest keeps the struct's defaults.
Mission_Track_Data mainLine(int64_t id) {
    Mission_Track_Data e;
    e.dwID = id;
    return e;
}

// Fixture with the quest tables and a small world: the main role stands at 20,20 on map 1004, and
// the callbacks are called directly in place of the server.
class BountyQuestsTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                              "mydb_questinfo_tbl", "mydb_String_tbl", "mydb_GuideQuest_tbl",
                              "mydb_Sse_tbl"})
            loadDataTable(t);
        ASSERT_TRUE(createWorld(1004, 20, 20, playerActorKey(70001)));
        // Level 10 matters twice: it picks the accept dialog's quest 10, and it is below the level
        // 20 that main quest 110 needs.
        Player_GetPlayers()->Attribute->Level = 10;
        setEnterGame(false);
    }
    // A bounty NPC beside the main role, with the quest mark on.
    Actor_Data* bountyNpc() {
        // One cell from the role at 20,20, so a click on the NPC can be sent at once, with no walk
        // before it.
        Player_Create("NPC-5", kBountyNpc, CellPos{21, 20});
        Actor_Data* npc = Player_GetPlayers("NPC-5");
        // The member holds its own reference, so the node outlives its removal from the NPC.
        mark_ = engine::Node::create();
        npc->Sender->addChild(mark_.get(), 0, kQuestRingMark);
        return npc;
    }
    engine::Ref<engine::Node> mark_;
};

TEST_F(BountyQuestsTest, RingCounterOfTheActivityList) {
    struct Case {
        int done, left, state;
        int64_t now, count;
    };
    // The current number is the rings done for an offered ring and one more once it is taken: 3
    // done gives 4. With all 10 done it reads 11, past the count of 10, which is how the list
    // knows that nothing is left.
    const std::vector<Case> cases = {
        {0, 10, BountyOffered, 0, 10},   // ring 1 offered, not taken
        {0, 10, BountyTaken, 1, 10},     // ring 1 taken
        {3, 6, BountyTaken, 4, 10},      // ring 4
        {10, 0, BountyNoRing, 11, 10},   // all done: the list greys the bounty out
    };
    // Before any message the counter already reads 0 of 10.
    EXPECT_EQ(getRiChang_surplusNum(), 0);
    EXPECT_EQ(getRiChang_totalCirNum(), 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << " done, " << c.left << " left");
        CallBack_9_57(ring(c.state, c.done, c.left));
        EXPECT_EQ(getRiChang_surplusNum(), c.now);
        EXPECT_EQ(getRiChang_totalCirNum(), c.count);
    }
}

TEST_F(BountyQuestsTest, OfferedRingMarksTheNpcUnlessClickedThenOpensItsDialog) {
    Actor_Data* npc = bountyNpc();
    CallBack_9_57(ring(BountyOffered, 0, 10));
    EXPECT_EQ(getRichangState(), 1);
    // The message takes down the mark that bountyNpc() hung on the NPC.
    EXPECT_FALSE(npc->Sender->getChildByTag(kQuestRingMark));
    ASSERT_EQ(getMissionTotal().size(), 1u);
    EXPECT_EQ(getMissionTotal()[0].QuestState, BountyOffered);
    // The entry counts differently from the activity list: it shows the ring to be done, so 0 done
    // is ring 1 even before it is taken, and the total is done plus left plus one.
    EXPECT_EQ(getMissionTotal()[0].surplusNum, 1);
    EXPECT_EQ(getMissionTotal()[0].totalCirNum, 11);
    EXPECT_TRUE(bountyWalkPending());

    // Stands for a click on the NPC that waits for the server's answer. The next message uses the
    // flag up, so it has to be set again for each dialog.
    setTouchRiChangNpc(true);
    // Emptied so that the count of 1 below can only come from the clicked message.
    log.clear();
    CallBack_9_57(ring(BountyOffered, 0, 10));
    EXPECT_FALSE(touchRiChangNpc());
    EXPECT_EQ(log.count("UI_New_Mission_Reward quest 10 mode 8 kind 51076"), 1)
        << "the accept dialog for the player's level";

    setTouchRiChangNpc(true);
    // Quest id 0 stands for no ring, even though the state still says offered.
    CallBack_9_57(ring(BountyOffered, 0, 10, 0, 0));
    EXPECT_EQ(log.count("UI_Mission_MoRenDLG 51076"), 1) << "no ring: the default dialog";
}

TEST_F(BountyQuestsTest, TakenRingWalksToItsMonsterOnceAndKillsDoneOpenTheHandIn) {
    // The offer comes first because it arms the walk that the taken ring then uses.
    CallBack_9_57(ring(BountyOffered));
    setRichangState(1);
    CallBack_9_57(ring(BountyTaken));
    EXPECT_EQ(getRichangState(), 0);
    EXPECT_FALSE(bountyWalkPending());
    EXPECT_FALSE(Player_AStar(Player_GetMainRole()).empty()) << "walking to the deer";
    // The path is emptied by hand, so that a second walk would show up as a new one.
    Player_AStar(Player_GetMainRole()).clear();
    // The same ring with 2 kills: the entry is updated where it stands, and the walk, already
    // used, does not start again.
    CallBack_9_57(ring(BountyTaken, 0, 9, 2));
    EXPECT_TRUE(Player_AStar(Player_GetMainRole()).empty()) << "the walk runs once";
    EXPECT_EQ(getMissionTotal()[0].NowMonsterNum, 2);

    setTouchRiChangNpc(true);
    log.clear();
    // All 5 kills done with a click waiting: the dialog opens in mode 1, where the offer used mode
    // 8, and the walk is armed again, now for the hand-in.
    CallBack_9_57(ring(BountyKillsDone, 0, 9, 5));
    EXPECT_EQ(log.count("UI_New_Mission_Reward quest 1 mode 1 kind 51076"), 1);
    EXPECT_EQ(getMissionTotal()[0].DisplayKilMonsterAni, 1) << "alone in the list";
    EXPECT_TRUE(bountyWalkPending());

    // The server's other states keep the entry.
    CallBack_9_57(ring(BountyNoRing));
    CallBack_9_57(ring(BountyNoRingLeft));
    EXPECT_EQ(getMissionTotal().size(), 1u);
}

TEST_F(BountyQuestsTest, HandInAsksTheNpcForTheNextRingUnlessItWasTheLast) {
    bountyNpc();
    // 3 done and 6 left is ring 4 of 10, so another ring follows this one.
    CallBack_9_57(ring(BountyKillsDone, 3, 6, 5));
    CallBack_9_59();
    EXPECT_TRUE(getMissionTotal().empty());
    EXPECT_EQ(socket.count(make_cmd(4, 40)), 1) << "the NPC beside the role is clicked";
    // A hand-in queues a last animation entry with category -1, which belongs to no quest line.
    EXPECT_EQ(getMissionAni().back().category, -1);
    EXPECT_EQ(getRiMission().nQuestId, 0);

    // Emptied so that the click of the first hand-in is not counted for the second.
    socket.clear();
    // 9 done and none left is the last ring; the entry goes as before, but the NPC is not asked
    // again.
    CallBack_9_57(ring(BountyKillsDone, 9, 0, 5));
    ASSERT_EQ(getMissionTotal()[0].surplusNum, 10);
    CallBack_9_59();
    EXPECT_TRUE(getMissionTotal().empty());
    EXPECT_EQ(socket.count(make_cmd(4, 40)), 0) << "ring 10 of 10";
}

TEST_F(BountyQuestsTest, BranchListMergesDoneQuestsToTheTopAndClaimsRemoveThem) {
    getMissionTotal() = {mainLine(108)};
    // The second list starts as a copy of the tracker, so both hold the main quest when the
    // message comes.
    getT_MissionItem() = getMissionTotal();
    CallBack_9_41(branches({{1301, 2}, {1302, 2}}));
    ASSERT_EQ(getMissionTotal().size(), 3u);
    // Done quests go above the main quest and keep the order of the message among themselves.
    EXPECT_EQ(getMissionTotal()[0].nQuestId, 1301);
    EXPECT_EQ(getMissionTotal()[1].nQuestId, 1302);
    EXPECT_EQ(getMissionTotal()[0].YouXianCategory, -1);
    EXPECT_EQ(getMissionTotal()[0].bGetReward, 1);
    EXPECT_TRUE(getMissionAni().empty()) << "done quests come without a toast";

    // Reported done again: the done effect is not replayed.
    CallBack_9_41(branches({{1301, 2}}));
    ASSERT_EQ(getMissionTotal()[0].nQuestId, 1301);
    EXPECT_EQ(getMissionTotal()[0].UpdatePlayAni, 1);

    // The claim's reply decides by its code: 2 leaves all three entries, 1 takes 1301 out. The
    // three also show that the repeated report of 1301 was merged and not added again.
    CallBack_9_67([] {
        netData::stGetBranchAward m;
        m.set__questid(1301);
        m.set__coderet(2);
        return m;
    }());
    EXPECT_EQ(getMissionTotal().size(), 3u) << "code 2 keeps the entry";
    netData::stGetBranchAward claimed;
    claimed.set__questid(1301);
    claimed.set__coderet(1);
    CallBack_9_67(claimed);
    EXPECT_EQ(getMissionTotal().size(), 2u);
    EXPECT_EQ(getMissionAni().back().category, -1);
}

TEST_F(BountyQuestsTest, BranchInProgressToastsUpdatesInPlaceAndCarriesTheLevelLockHint) {
    getMissionTotal() = {mainLine(110)};  // needs level 20
    CallBack_9_41(branches({{1302, 1}}));
    ASSERT_EQ(getMissionTotal().size(), 2u);
    // A quest in progress goes below the main quest, where a done one would go above it.
    EXPECT_EQ(getMissionTotal()[1].nQuestId, 1302);
    ASSERT_EQ(getMissionAni().size(), 1u);
    EXPECT_EQ(getMissionAni()[0].MissionName, "新支线任务:让宠物出战");
    EXPECT_EQ(getMissionTotal()[1].ForeverPlayAni, 1) << "the main line is level-locked";

    netData::stBranchQuestInfo more = branches({{1302, 1}});
    more.mutable__branchquest(0)->set_ncomnums(7);
    // The level is raised before the message, because the hint is worked out while the message is
    // handled: 20 meets the main quest's need and turns it off.
    Player_GetPlayers()->Attribute->Level = 20;
    CallBack_9_41(more);
    ASSERT_EQ(getMissionTotal().size(), 2u);
    EXPECT_EQ(getMissionTotal()[1].nComNums, 7);
    EXPECT_EQ(getMissionTotal()[1].ForeverPlayAni, 0);
    EXPECT_EQ(getMissionAni().size(), 1u) << "an update toasts nothing";
}

TEST_F(BountyQuestsTest, BranchQuestsWithoutARowAreLeftOutOfTheTrackerAndTheGuideReminders) {
    netData::stBranchQuestInfo m;
    // Ids 1 to 1000 have no row, and 1302, which has one, is added after them. The handler must go
    // on past the bad ids to reach it, and reports them in one line with their number and the
    // first id instead of a thousand lines.
    for (int id = 1; id <= 1000; ++id) {
        auto* b = m.add__branchquest();
        b->set_nquestid(id);
        b->set_bystate(1);
    }
    *m.add__branchquest() = branches({{1302, 1}})._branchquest(0);
    CallBack_9_41(m);
    ASSERT_EQ(getMissionTotal().size(), 1u);
    EXPECT_EQ(getMissionTotal()[0].nQuestId, 1302);
    EXPECT_EQ(log.count("without a row"), 1);
    EXPECT_EQ(log.count("1000 branch quest(s) without a row (the first 1)"), 1);
    EXPECT_EQ(reminderQueues().guide, std::vector<int64_t>{1302})
        << "the HUD queues only the guide quests of the table";
}

}  // namespace
