// Quest marks over NPCs: the memoir and clan pass of the frame loop (on the virtual clock),
// the main-line and bounty marks compared per NPC, the bounty-ring mark, and the actor checks.
#include <gtest/gtest.h>

#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestMarks.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/ActorChecks.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/NpcClick.h"
#include "client/world/World.h"

using namespace client;

namespace {

const ActorKey kRole = playerActorKey(70001);

class QuestMarksTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                              "mydb_MemoirQuest_tbl", "mydb_questinfo_tbl", "mydb_Sse_tbl"})
            loadDataTable(t);
        ASSERT_TRUE(loadEffectAniTable());
        saved_ = worldHudHooks();
        ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
        Player_GetPlayers()->Attribute->Level = 10;
    }
    void TearDown() override {
        worldHudHooks() = saved_;
        MapTablesFixture::TearDown();
    }
    // The animation shown under a tag on an actor's node; empty when there is none.
    static std::string mark(const char* key, int tag) {
        const engine::Node* child = Player_GetPlayers(key)->Sender->getChildByTag(tag);
        return child ? child->getName() : std::string();
    }
    static engine::Node* endMark(const char* key) {
        return Player_GetPlayers(key)->Sender->getChildByTag(kQuestEndMarkTag);
    }
    static Mission_Track_Data& track(Mission_Track_Data q) {
        getMissionTotal().push_back(q);
        return getMissionTotal().back();
    }
    // The frame loop's memoir and clan pass: on the first HUD step (every 0.1 s) once half a
    // second has passed, so every 0.6 s at 60 frames a second.
    void onePass() { frames(36); }

    WorldHudHooks saved_;
};

TEST_F(QuestMarksTest, TheFrameLoopKeepsMemoirMarksOnTheFirstNpcOfTheModel) {
    Player_Create("NPC-11", 60001, CellPos{2, 2});
    Player_Create("NPC-12", 60002, CellPos{3, 3});
    Player_Create("NPC-13", 60002, CellPos{4, 4});
    Mission_Track_Data& q = track({.MissionCategory = MemoirLine, .nQuestId = 3001});

    onePass();
    EXPECT_EQ(mark("NPC-11", kQuestAcceptTag), kMarkAccept) << "the start NPC offers it";
    EXPECT_EQ(mark("NPC-12", kQuestAcceptTag), "");

    // Accepted as a kill quest: the end NPC shows it in progress until the count is reached.
    q.MissionState = MisionAchieve;
    q.dwQuestType = 121;
    q.NowMonsterNum = 1;
    q.ShouldMonsterNum = 3;
    onePass();
    EXPECT_EQ(mark("NPC-12", kQuestProgressTag), kMarkNotReady);
    EXPECT_EQ(mark("NPC-12", kQuestReadyTag), "");
    EXPECT_EQ(Player_GetPlayers("NPC-13")->Sender->getChildByTag(kQuestProgressTag), nullptr)
        << "only the first NPC of the model";
    EXPECT_FLOAT_EQ(Player_GetPlayers("NPC-12")->Sender->getChildByTag(kQuestProgressTag)
                        ->getPositionY(),
                    170);

    q.NowMonsterNum = 3;
    frames(24);
    EXPECT_EQ(mark("NPC-12", kQuestProgressTag), kMarkNotReady) << "no pass before 0.5 s";
    frames(12);
    EXPECT_EQ(mark("NPC-12", kQuestReadyTag), kMarkReady);
    EXPECT_EQ(mark("NPC-12", kQuestProgressTag), "");

    // A final memoir state touches nothing.
    q.MissionState = MisionFinal;
    onePass();
    EXPECT_EQ(mark("NPC-12", kQuestReadyTag), kMarkReady);
}

TEST_F(QuestMarksTest, ClanMarksFollowTheClanNpcAndKeepThemForOtherTargetKinds) {
    Player_Create("NPC-21", 61330, CellPos{2, 2});
    Mission_Track_Data& q = track({.MissionCategory = JiaZuLine});
    setJiaNpc_Id(0);
    Player_ZhuanJiNpcAni_Display();
    EXPECT_EQ(mark("NPC-21", kQuestAcceptTag), "") << "another clan NPC";

    setJiaNpc_Id(61330);
    Player_ZhuanJiNpcAni_Display();
    EXPECT_EQ(mark("NPC-21", kQuestAcceptTag), kMarkAccept);

    q.byQuestStatus = JiaZuContinue;
    q.MissionTargetType = 8;
    Player_ZhuanJiNpcAni_Display();
    EXPECT_EQ(mark("NPC-21", kQuestAcceptTag), kMarkAccept) << "target kind 8 keeps the mark";

    q.MissionTargetType = 1;
    q.ShouldMonsterNum = 2;
    Player_ZhuanJiNpcAni_Display();
    EXPECT_EQ(mark("NPC-21", kQuestAcceptTag), "");
    EXPECT_EQ(mark("NPC-21", kQuestProgressTag), kMarkNotReady);

    q.byQuestStatus = JiaZuFinished;
    Player_ZhuanJiNpcAni_Display();
    EXPECT_EQ(mark("NPC-21", kQuestProgressTag), "");
    EXPECT_EQ(mark("NPC-21", kQuestReadyTag), kMarkReady);
}

TEST_F(QuestMarksTest, TheWantedEndMarkByQuestKindLevelAndTarget) {
    struct Case {
        const char* name;
        Mission_Track_Data quest;
        const char* wanted;
        double height;
    };
    const Case cases[] = {
        {"level below the quest's", {.MissionTargetType = 1, .NowMonsterNum = 5,
                                     .ShouldMonsterNum = 5, .dwID = 1002},
         kMarkNotReady, 120},
        {"special map, not done", {.byQuestStatus = 1, .MissionTargetType = 8, .dwID = 1001},
         kMarkNotReady, 120},
        {"special map, done", {.byQuestStatus = 2, .MissionTargetType = 8, .dwID = 1001},
         kMarkReady, 120},
        {"kills short", {.MissionTargetType = 1, .NowMonsterNum = 1, .ShouldMonsterNum = 2,
                         .dwID = 1001},
         kMarkNotReady, 120},
        {"bounty kills reached", {.MissionCategory = RewardLine, .MissionTargetType = 1,
                                  .NowMonsterNum = 2, .ShouldMonsterNum = 2, .nQuestId = 5001},
         kMarkReady, 170},
        {"talk", {.MissionTargetType = 2, .dwID = 1001}, kMarkReady, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        getMissionTotal().assign(1, c.quest);
        const int64_t npc = c.quest.MissionCategory == RewardLine ? 60003 : c.quest.dwID == 1002
                                                                                ? 60001
                                                                                : 60002;
        Player_Create("NPC-31", npc, CellPos{2, 2});
        Player_EndNpcAni_Display();
        ASSERT_NE(endMark("NPC-31"), nullptr);
        EXPECT_EQ(endMark("NPC-31")->getName(), c.wanted);
        EXPECT_FLOAT_EQ(endMark("NPC-31")->getPositionY(), c.height);
        Player_Delete(ActorKey("NPC-31"));
    }

    // A talk quest over an NPC that already shows the not-ready mark keeps it.
    Player_Create("NPC-32", 60002, CellPos{2, 2});
    getMissionTotal().assign(1, {.MissionTargetType = 1, .ShouldMonsterNum = 1, .dwID = 1001});
    Player_EndNpcAni_Display();
    getMissionTotal().back().MissionTargetType = 2;
    Player_EndNpcAni_Display();
    EXPECT_EQ(mark("NPC-32", kQuestEndMarkTag), kMarkNotReady);
}

TEST_F(QuestMarksTest, EndMarksAreComparedPerNpcAndTheBountyRingMarkIsAKindOfItsOwn) {
    // A hands in at 60002 (main line), B at 60003 (bounty, handled after A).
    Player_Create("NPC-41", 60002, CellPos{2, 2});
    Player_Create("NPC-42", 60003, CellPos{3, 3});
    track({.MissionTargetType = 1, .NowMonsterNum = 0, .ShouldMonsterNum = 1, .dwID = 1001});
    track({.MissionCategory = RewardLine, .MissionTargetType = 1, .NowMonsterNum = 1,
           .ShouldMonsterNum = 1, .nQuestId = 5001});
    Player_EndNpcAni_Display();
    EXPECT_EQ(mark("NPC-41", kQuestEndMarkTag), kMarkNotReady);
    EXPECT_EQ(mark("NPC-42", kQuestEndMarkTag), kMarkReady);

    // Unchanged marks are kept as they are, not rebuilt on every pass.
    engine::Node* a = endMark("NPC-41");
    engine::Node* b = endMark("NPC-42");
    Player_EndNpcAni_Display();
    EXPECT_EQ(endMark("NPC-41"), a);
    EXPECT_EQ(endMark("NPC-42"), b);

    // A's quest becomes ready while B stays ready: A swaps its mark.
    getMissionTotal()[0].NowMonsterNum = 1;
    Player_EndNpcAni_Display();
    EXPECT_EQ(mark("NPC-41", kQuestEndMarkTag), kMarkReady);
    EXPECT_EQ(endMark("NPC-42"), b);

    // The bounty-ring mark: the scan over the ring NPCs stops at the first one with a mark.
    Player_Create("NPC-43", kBountyNpc, CellPos{4, 4});
    Player_Create("NPC-44", kBountyNpc, CellPos{5, 5});
    getMissionTotal().assign(
        1, {.MissionTargetType = 1, .NowMonsterNum = 0, .ShouldMonsterNum = 1, .dwID = 1004});
    setRichangState(1);
    Player_EndNpcAni_Display();
    EXPECT_EQ(mark("NPC-43", kQuestEndMarkTag), kMarkNotReady);
    EXPECT_EQ(endMark("NPC-44"), nullptr) << "the scan stops at the first NPC with a mark";

    // Without it every ring NPC gets the ring mark.
    Player_GetPlayers("NPC-43")->Sender->removeChildByTag(kQuestEndMarkTag);
    getMissionTotal().clear();
    Player_EndNpcAni_Display();
    EXPECT_EQ(mark("NPC-43", kQuestEndMarkTag), kMarkAccept);
    EXPECT_FLOAT_EQ(endMark("NPC-43")->getPositionY(), 120);
    EXPECT_EQ(mark("NPC-44", kQuestEndMarkTag), kMarkAccept);

    // The ring mark is a kind of its own: a quest ready at the ring NPC replaces it.
    track({.MissionTargetType = 1, .NowMonsterNum = 1, .ShouldMonsterNum = 1, .dwID = 1004});
    Player_EndNpcAni_Display();
    EXPECT_EQ(mark("NPC-43", kQuestEndMarkTag), kMarkReady);
}

TEST_F(QuestMarksTest, LivenessAndMonstersInTheWay) {
    Player_Create("NPC-51", 60001, CellPos{2, 2});
    Player_GetPlayers("NPC-51")->Attribute->HP = 1;
    Player_Create("Monster-52", 40001, CellPos{3, 3});
    Player_GetPlayers("Monster-52")->Attribute->HP = 0;
    EXPECT_TRUE(Player_CheckIsLife(ActorKey("NPC-51")));
    EXPECT_FALSE(Player_CheckIsLife(ActorKey("Monster-52")));
    EXPECT_FALSE(Player_CheckIsLife(ActorKey("NPC-99")));

    EXPECT_TRUE(AbleCrossMonster);
    EXPECT_FALSE(Player_CheckHasMonster(3, 3, true)) << "a monster's cell does not block";
}

}  // namespace
