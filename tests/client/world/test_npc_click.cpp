// The NPC click in its order: the distance rules with and without force, the sky-tower floors,
// the turns, offline mode, the function table (the statue, the tournament gate, a locked
// ranking duel, a code outside the table), memoir quests and the 4-40 visit with the bounty
// and clan side effects.
#include <gtest/gtest.h>

#include "about_logic_3.pb.h"
#include "about_trade.pb.h"
#include "client/activities/BeastHunt.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestServices.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/NpcClick.h"
#include "client/world/World.h"
#include "client/world/WorldMsgHooks.h"

using namespace client;

namespace {

const ActorKey kRole = playerActorKey(70001);
constexpr int kVisit = make_cmd(4, 40);
constexpr int64_t kPlainNpc = 310681;  // no function, keeps its facing
constexpr int64_t kTurningNpc = 310614;  // function 14: outside the table, turns

class NpcClickTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        loadDataTable("mydb_npcgen_tbl");
        loadDataTable("mydb_MemoirQuest_tbl");
        ASSERT_TRUE(loadSysMsgTable());
        ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
        saved_ = worldMsgHudHooks();
        socket.clear();
    }
    void TearDown() override {
        // The hooks are global and a test here replaces the function lock, so they are put back
        // before the base class takes the rest down.
        worldMsgHudHooks() = saved_;
        MapTablesFixture::TearDown();
    }
    // An NPC of a template on the cell (dx, dy) from the main role.
    ActorKey npc(int64_t model, int dx, int dy, const std::string& name = {}) {
        // The number is raised before use and the fixture is new for each test, so a test's first
        // NPC is NPC-5001, a name some tests write out literally.
        const ActorKey key("NPC-" + std::to_string(5000 + ++made_));
        Player_Create(key, model, CellPos{20 + dx, 20 + dy});
        if (!name.empty()) Player_GetPlayers(key)->Name = name;
        return key;
    }
    WorldMsgHudHooks saved_;
    int made_ = 0;
};

TEST_F(NpcClickTest, TheDistanceRulesWithAndWithoutForce) {
    struct Case {
        int dx, dy;
        bool tap, arrival;
    };
    // The cases fit a straight-line distance of at most 2 cells for a tap and 3 on arrival. (2, 2)
    // and (3, 1) are both four cells away counted along rows and columns, but their squared
    // distances are 8 and 10 against 9, so only the first is in reach on arrival.
    const Case cases[] = {{2, 2, false, true}, {3, 1, false, false}, {2, 0, true, true},
                          {1, 1, true, true},  {0, 3, false, true},  {-3, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        const ActorKey key = npc(kPlainNpc, c.dx, c.dy);
        socket.clear();
        NPC_ClickEvent(key, false);
        EXPECT_EQ(socket.count(kVisit), c.tap ? 1 : 0);
        socket.clear();
        NPC_ClickEvent(key, true);
        EXPECT_EQ(socket.count(kVisit), c.arrival ? 1 : 0);
        Player_Delete(key);
    }
}

TEST_F(NpcClickTest, TheVisitNamesTheNpcAndItsCellAndOthersThanNpcsAreRefused) {
    const ActorKey key = npc(kPlainNpc, 1, 0);
    NPC_ClickEvent(key, false);
    const auto visit = socket.last<netData::stToNpcVisit>(kVisit);
    EXPECT_EQ(visit.dwtmpid(), 5001u);
    EXPECT_EQ(visit.xdes(), 21);
    EXPECT_EQ(visit.ydes(), 20);
    EXPECT_EQ(visit.chooseidx(), 0u);
    socket.clear();
    Player_Create(playerActorKey(70002), 0);
    // The other player stands next to the role and the click is forced, so distance can't be the
    // cause: the target is refused for not being an NPC.
    Player_SetPos(playerActorKey(70002), 21, 20);
    NPC_ClickEvent(playerActorKey(70002), true);
    NPC_ClickEvent(kRole, true);
    EXPECT_EQ(socket.count(kVisit), 0);
}

TEST_F(NpcClickTest, SkyTowerNpcsDoNothingOnlyOnTheTowerFloors) {
    const ActorKey key = npc(52030, 1, 0);
    GameScene_SetNowMapID(7314);
    NPC_ClickEvent(key, true);
    EXPECT_EQ(socket.count(kVisit), 0);
    // Only the map id changes here, not the NPC: 7314 still counts as a tower floor, 7315 no
    // longer does.
    GameScene_SetNowMapID(7315);
    NPC_ClickEvent(key, true);
    EXPECT_EQ(socket.count(kVisit), 1);
}

TEST_F(NpcClickTest, EachFunctionCodeOpensItsFeatureOrSendsItsRequest) {
    struct Case {
        int64_t model;
        // Each case sets just one of the two: a null line skips the log check, a 0 skips the
        // request check.
        const char* logged;  // the feature's line, or
        int sent;            // the request sent
    };
    const Case cases[] = {
        {310601, "UI_Main_FuBen_Enter 金币副本", 0}, {310602, "UI_Main_FuBen_Enter 经验副本", 0},
        {310603, "UI_Main_FuBen_Enter 宠物副本", 0}, {310604, nullptr, make_cmd(2, 24)},
        {310605, "UI_Main_FuBen 4 1", 0},            {310606, "UI_Main_FuBen 1 1", 0},
        {310607, nullptr, make_cmd(28, 133)},        {310609, "UI_Main_FuBen_Enter 藏宝阁", 0},
        {310611, nullptr, make_cmd(3, 18)},          {310613, "UI_Lucky_Cat_Main", 0},
        {310680, "the beast's challenge dialog does not open", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        socket.clear();
        log.clear();
        const ActorKey key = npc(c.model, 1, 0);
        NPC_ClickEvent(key, false);
        if (c.logged) {
            EXPECT_EQ(log.count(c.logged), 1);
        }
        if (c.sent) {
            EXPECT_EQ(socket.count(c.sent), 1);
        }
        EXPECT_EQ(socket.count(kVisit), 0) << "a function NPC is not visited";
        Player_Delete(key);
    }
    // This is left by the last case of the table, so the order of the cases matters. The target
    // holds the template id, not the number in the actor key, and x is the role's 20 plus 1.
    EXPECT_EQ(qiShouTarget().tableid, 310680) << "the beast's click names it to the challenge";
    EXPECT_EQ(qiShouTarget().xDes, 21);
}

TEST_F(NpcClickTest, AnUnknownFunctionTurnsBothAndDoesNothingElse) {
    const ActorKey turning = npc(kTurningNpc, 2, 0);
    Player_GetPlayers(turning)->FaceTo = 0;
    NPC_ClickEvent(turning, false);
    EXPECT_EQ(Player_GetPlayers()->FaceTo, 2) << "the role faces right, toward the NPC";
    EXPECT_EQ(Player_GetPlayers(turning)->FaceTo, 6) << "the NPC faces left, toward the role";
    EXPECT_EQ(socket.count(kVisit), 0);
    const ActorKey keeping = npc(kPlainNpc, 0, 2);
    // The role stands straight above this NPC and 1 points up-right, so a turn toward the role
    // would change the value.
    Player_GetPlayers(keeping)->FaceTo = 1;
    NPC_ClickEvent(keeping, false);
    EXPECT_EQ(Player_GetPlayers(keeping)->FaceTo, 1) << "AutoFaceTo 0 keeps the NPC's facing";
}

TEST_F(NpcClickTest, OfflineOnlyThePrologueSeesTheClick) {
    const ActorKey key = npc(kPlainNpc, 1, 0);
    Test_OffLine_Mode = true;
    NPC_ClickEvent(key, false);
    // The mode is global, so it is switched off before anything else runs.
    Test_OffLine_Mode = false;
    EXPECT_EQ(socket.count(kVisit), 0);
    EXPECT_EQ(log.count("Story_NPC_CLICKEVEN NPC-5001"), 1);
}

TEST_F(NpcClickTest, TheStatueShowsItsPlayerAndAVacantStatueNothing) {
    NPC_ClickEvent(npc(310610, 1, 0, kVacantStatue), false);
    EXPECT_EQ(socket.count(make_cmd(2, 168)), 0);
    NPC_ClickEvent(npc(310610, 1, 0, "林风"), false);
    const auto view = socket.last<netData::stCretViewPlayer>(make_cmd(2, 168));
    EXPECT_EQ(view.emtype(), 0);
    EXPECT_EQ(view.szname(), Return_ASC("林风"));
    auto noDetails = [] {
        int n = 0;
        for (const auto& e : sysMsgQueue(ENUM_TIPS_POS.CENTERED)) n += e.nMsgId == 380047;
        return n;
    };
    // Nothing answers the request in this test. 31 frames of 1/60 s are 0.517 s, just past the
    // delay, so the notice must be absent here and present once after them.
    EXPECT_EQ(noDetails(), 0);
    frames(31, 1.0f / 60);
    EXPECT_EQ(noDetails(), 1) << "the details 0.5 s later: none came";
    EXPECT_EQ(socket.count(kVisit), 0);
}

TEST_F(NpcClickTest, TheTournamentGateLetsOneRequestThroughPerSecond) {
    const ActorKey key = npc(310666, 1, 0);
    setTournamentsStage(1, 4);
    NPC_ClickEvent(key, false);
    // No frame runs between the two clicks, so this one falls within the same second and sends
    // nothing.
    NPC_ClickEvent(key, false);
    EXPECT_EQ(bracketRequests(), 1);
    EXPECT_EQ(log.count("SendMsg_30_4 4"), 1);
    frames(61, 1.0f / 60);
    // The area stays 4, so the 0 logged below comes from stage 3 and not from the area set here.
    setTournamentsStage(3, 4);
    NPC_ClickEvent(key, false);
    EXPECT_EQ(bracketRequests(), 2);
    EXPECT_EQ(curMatchType(), 3);
    EXPECT_EQ(log.count("SendMsg_30_4 0"), 1) << "the peak asks for area 0";
}

TEST_F(NpcClickTest, ALockedRankingDuelShowsItsUnlockMessage) {
    const ActorKey key = npc(310608, 1, 0);
    NPC_ClickEvent(key, false);
    EXPECT_EQ(socket.count(make_cmd(7, 70)), 1);
    // The hook answers locked for any function code. The earlier request stays in the count, so 1
    // after the next click means that nothing new was sent.
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{.Learned = false, .msg = 4006}; };
    NPC_ClickEvent(key, false);
    EXPECT_EQ(socket.count(make_cmd(7, 70)), 1);
    const auto tips = sysMsgQueue(ENUM_TIPS_POS.CENTERED);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].nMsgId, 4006);
}

TEST_F(NpcClickTest, MemoirQuestsOpenTheirDialogOnlyForTalkQuestsInProgress) {
    // Quest 306001 begins at 310682 and ends at 310681.
    const ActorKey end = npc(kPlainNpc, 1, 0);
    // The quest is in progress and the clicked NPC is its end NPC, so only the type decides: 121
    // leads to the visit, 0 to the dialog.
    getMissionTotal() = {Mission_Track_Data{.MissionCategory = MemoirLine, .MissionState = 1,
                                            .dwQuestType = 121, .nQuestId = 306001}};
    NPC_ClickEvent(end, false);
    EXPECT_EQ(missionDialogsOpened(), 0);
    EXPECT_EQ(socket.count(kVisit), 1) << "a kill quest's end NPC is visited instead";
    getMissionTotal()[0].dwQuestType = 0;
    NPC_ClickEvent(end, false);
    EXPECT_EQ(missionDialogsOpened(), 1);
    // The socket is not cleared between the clicks, so the unchanged 1 shows that the dialog
    // replaces the visit.
    EXPECT_EQ(socket.count(kVisit), 1);
}

TEST_F(NpcClickTest, TheBountyAndClanNpcsMarkTheirNextUpdate) {
    NPC_ClickEvent(npc(kBountyNpc, 1, 0), false);
    EXPECT_TRUE(touchRiChangNpc());
    // This makes the plain template the clan NPC, so the clan effects below hang on this id and
    // not on a function of the template.
    setJiaNpc_Id(kPlainNpc);
    const ActorKey clan = npc(kPlainNpc, 0, 1);
    struct Case {
        int64_t clanId;
        int64_t status;
        int dialogs, clanQuest;
        bool marked;
    };
    // In clan 12 the status decides: JiaZuNoAchieve marks the next update and opens no dialog,
    // while the other two open it without a mark. With clan id 0 the same JiaZuNoAchieve opens the
    // dialog, and neither the clan request nor the mark follows.
    const Case cases[] = {{0, JiaZuNoAchieve, 1, 0, false},
                          {12, JiaZuContinue, 1, 1, false},
                          {12, JiaZuEnd, 1, 1, false},
                          {12, JiaZuNoAchieve, 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The dialog count adds up over clicks, so without this reset the second case would see 2
        // instead of 1.
        resetQuestServices();
        socket.clear();
        Player_GetPlayers()->ClanID = c.clanId;
        getJiaZuMisInfo().byQuestStatus = c.status;
        NPC_ClickEvent(clan, false);
        // The visit goes out in all four cases, alongside the clan effects, unlike with the memoir
        // dialog, which takes its place.
        EXPECT_EQ(socket.count(kVisit), 1);
        EXPECT_EQ(missionDialogsOpened(), c.dialogs);
        EXPECT_EQ(socket.count(make_cmd(9, 83)), c.clanQuest);
        EXPECT_EQ(touchJiaZuNpc(), c.marked);
    }
}

}  // namespace
