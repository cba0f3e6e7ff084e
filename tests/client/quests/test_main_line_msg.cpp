// The main-line quest messages: the login list with its order and its duplicates, the target
// rule, a new quest with its toast, progress of kill and special-map quests with their row
// redraws, the finish with the NPC's mark, the NPC's quest talk choosing its dialog, and the
// first-login walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "about_quest.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/quests/MainLineMsg.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestNpcs.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "client/world/World.h"
#include "engine/node/Node.h"

using namespace client;

namespace {

// One condition is added even for the default 0 of 0, so a quest from this helper has a condition
// to read.
netData::stQuestInfo quest(int id, int status = 1, int now = 0, int need = 0) {
    netData::stQuestInfo q;
    q.set_dwid(id);
    q.set_byqueststatus(status);
    auto* c = q.add_stgcondition();
    c->set_nvalue(now);
    c->set_ncount(need);
    return q;
}
// The quests keep the order of the arguments, which matters because the handler's insertions turn
// that order round.
netData::stQuestLogin login(std::initializer_list<netData::stQuestInfo> quests) {
    netData::stQuestLogin m;
    for (const auto& q : quests) *m.add_questinfos() = q;
    return m;
}
netData::stQuestCreate created(const netData::stQuestInfo& q) {
    netData::stQuestCreate m;
    *m.mutable_info() = q;
    return m;
}
// A branch-line entry in the state that keeps its place at the top: new main-line quests go in
// below it. It sets nQuestId and leaves dwID alone, so ids() shows it by category.
Mission_Track_Data claimable(int64_t id) {
    Mission_Track_Data e;
    e.MissionCategory = BraLine;
    e.YouXianCategory = -1;
    e.byState = 2;
    e.nQuestId = id;
    return e;
}
// An entry of another line that new main-line quests are put in front of.
Mission_Track_Data bounty() {
    Mission_Track_Data e;
    e.MissionCategory = e.YouXianCategory = RewardLine;
    return e;
}
// Main-line entries appear as their quest id and the others as their negated category, so one
// vector comparison checks both order and kind. A claimable branch above quest 108 reads
// {-BraLine, 108}.
std::vector<int64_t> ids() {
    std::vector<int64_t> out;
    for (const Mission_Track_Data& e : getMissionTotal()) {
        out.push_back(e.MissionCategory == MainLine ? e.dwID : -e.MissionCategory);
    }
    return out;
}

// The world is map 1004 with the player at (20, 20) and level 10. The level matters to the talk
// test, where quest 110 asks for more than that.
class MainLineMsgTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                              "mydb_questinfo_tbl", "mydb_String_tbl", "mydb_GuideQuest_tbl"})
            loadDataTable(t);
        // A fatal failure in SetUp keeps the test body from running, and it returns before the
        // next line uses the player.
        ASSERT_TRUE(createWorld(1004, 20, 20, playerActorKey(70001)));
        Player_GetPlayers()->Attribute->Level = 10;
    }
};

TEST_F(MainLineMsgTest, EntriesTakeTheirTargetByTheTargetRule) {
    struct Case {
        const char* what;
        netData::stQuestInfo info;
        int64_t map;
        Mission_Track_Data::Point cell;
        int64_t now, need, transform;
    };
    // Both quest 110 rows carry the same id and map; the status alone moves the cell from (0, 0)
    // to (10, 10).
    const std::vector<Case> cases = {
        {"talk quest: its hand-in NPC", quest(107), 1004, {44, 50}, 0, 0, 0},
        {"kill quest: the NPC, counts from the condition", quest(108, 1, 2, 5), 1004, {30, 28},
         2, 5, 1},
        {"no hand-in NPC: the first monster of the list", quest(109, 1, 0, 3), 1004, {20, 64},
         0, 3, 1},
        {"special map in progress: the map only", quest(110, 1), 6011, {0, 0}, 0, 0, 1},
        {"special map cleared: the monster of the list", quest(110, 2), 6011, {10, 10}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Mission_Track_Data> e = mainLineEntry(c.info);
        // The checks below dereference the optional, so an empty one must end the test here.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->MapID, c.map);
        EXPECT_EQ(e->szMapPoint, c.cell);
        EXPECT_EQ(e->NowMonsterNum, c.now);
        EXPECT_EQ(e->ShouldMonsterNum, c.need);
        EXPECT_EQ(e->EnableTransform, c.transform);
        // The title is stored as the number from the quest row, not as its text.
        EXPECT_EQ(e->QuestTitelName, questRow("mydb_questinfo_tbl", c.info.dwid())->integer("dwQuestName"));
    }
    EXPECT_FALSE(mainLineEntry(quest(999999))) << "a quest without its row";
}

TEST_F(MainLineMsgTest, LoginListInsertsAfterClaimableBranchesAndSkipsTrackedQuests) {
    getMissionTotal() = {claimable(1301)};
    // Each quest goes in directly below the claimable branch, so 107 enters first and 108 then
    // pushes it down: the message order comes out reversed.
    CallBack_9_7(login({quest(107), quest(108, 1, 0, 5)}));
    EXPECT_EQ(ids(), (std::vector<int64_t>{-BraLine, 108, 107}));
    EXPECT_FALSE(getEnterGame());
    EXPECT_EQ(getMissionTotal()[0].UpdatePlayAni, 0) << "the login list leaves the branch row";
    EXPECT_TRUE(getMissionAni().empty()) << "no toast at login";
    EXPECT_EQ(getT_MissionItem().size(), 3u) << "the tracker copy follows";

    // A quest tracked already is skipped; the rest of the message still comes in.
    log.clear();
    // 109 goes in below the branch, 107 is passed over and 110 lands above 109, which gives 110,
    // 109, 108, 107.
    CallBack_9_7(login({quest(109), quest(107), quest(110)}));
    EXPECT_EQ(ids(), (std::vector<int64_t>{-BraLine, 110, 109, 108, 107}));
    EXPECT_EQ(log.count("UpdateUI_UI_Mission_List"), 0) << "the redraw waits for the frame";
    // Does the frame's part by hand. Two quests were added, yet the list is drawn once, because a
    // redraw is marked and not queued per quest.
    runMarkedRedraws();
    EXPECT_EQ(log.count("UpdateUI_UI_Mission_List"), 1) << "the final redraw runs once";
}

TEST_F(MainLineMsgTest, NewQuestToastsExceptQuest108IntoAnEmptyList) {
    // The login list leaves this flag false; it is set by hand because no login message comes
    // first here.
    setEnterGame(false);
    CallBack_9_2(created(quest(108, 1, 0, 5)));
    ASSERT_EQ(getMissionTotal().size(), 1u);
    EXPECT_EQ(getMissionTotal()[0].questId, 108);
    EXPECT_EQ(getMissionTotal()[0].Content, 913006);
    EXPECT_TRUE(getMissionAni().empty()) << "quest 108 into an empty list";
    // The walk stays unarmed too when 108 enters an empty list; the end of this test shows the
    // opposite case.
    EXPECT_FALSE(First_Login_AchieveMission);
    EXPECT_TRUE(getMainMissionbState());

    // The toast list is still empty at this point, so the single toast counted below belongs to
    // quest 109.
    getMissionTotal() = {claimable(1301), bounty()};
    CallBack_9_2(created(quest(109, 1, 0, 3)));
    EXPECT_EQ(ids(), (std::vector<int64_t>{-BraLine, 109, -RewardLine}));
    // A new quest sets this on the branch row, where the login list left 0.
    EXPECT_EQ(getMissionTotal()[0].UpdatePlayAni, 1);
    ASSERT_EQ(getMissionAni().size(), 1u);
    EXPECT_EQ(getMissionAni()[0].category, 0);
    EXPECT_EQ(getMissionAni()[0].MissionName, "接到新任务: 清剿野怪");
    EXPECT_EQ(getMissionAni()[0].Offset_height, 0);
    EXPECT_FALSE(getMissionAni()[0].Mission_category);

    // The same quest again replaces its entry where it stands.
    CallBack_9_2(created(quest(109, 1, 2, 3)));
    EXPECT_EQ(ids(), (std::vector<int64_t>{-BraLine, 109, -RewardLine}));
    // The list and the tracker copy are separate objects, so the new count has to reach both.
    EXPECT_EQ(getMissionTotal()[1].NowMonsterNum, 2);
    EXPECT_EQ(getT_MissionItem()[1].NowMonsterNum, 2);

    // Quest 108 while others are tracked arms the first-login walk.
    CallBack_9_2(created(quest(108, 1, 0, 5)));
    EXPECT_TRUE(First_Login_AchieveMission);
    // Three messages came in since the list was refilled, but two toasts stand.
    EXPECT_EQ(getMissionAni().size(), 2u);
}

TEST_F(MainLineMsgTest, NewQuestsWithoutTargetLineOrNotDoneTalkAreIgnored) {
    std::filesystem::create_directories(update_ / "res" / "config");
    std::ofstream(update_ / "res" / "config" / "mydb_questinfo_tbl.json") << R"({
        "4701": {"byQuestTargetType": 1, "dwQuestName": 913004, "dwQuestTarget1": 913005,
                 "dwQuestNotComplete": 947999, "szEndNpcList": 60001},
        "4702": {"byQuestTargetType": 2, "dwQuestName": 913004, "dwQuestTarget1": 0,
                 "szEndNpcList": 60001},
        "4703": {"byQuestTargetType": 2, "dwQuestName": 913004, "dwQuestTarget1": 913005,
                 "szEndNpcList": 947999}})";
    // SetUp has loaded this table already, so the rows just written count only after this second
    // load.
    loadDataTable("mydb_questinfo_tbl");
    for (int id : {4701, 4702, 4703}) CallBack_9_2(created(quest(id, 1, 0, 5)));
    EXPECT_TRUE(getMissionTotal().empty()) << "missing talk, target line and hand-in NPC";
    EXPECT_TRUE(getMissionAni().empty());
}

TEST_F(MainLineMsgTest, ProgressRedrawsTheRowOrOnlyItsCount) {
    getMissionTotal() = {bounty()};
    // 110 goes in above 108 and both stand above the bounty, so 108 has index 1. The redraw log
    // counts rows from 1 and calls it row 2.
    CallBack_9_7(login({quest(108, 1, 0, 5), quest(110, 1)}));
    ASSERT_EQ(ids(), (std::vector<int64_t>{110, 108, -RewardLine}));
    // Cleared so that the check after the callback proves the progress message sets it again.
    setMainMissionbState(false);

    netData::stQuestDoing doing;
    doing.set_id(108);
    doing.set_retfunc("fn_108");
    // The pointer stays valid while the message lives, so the later steps change the count through
    // it and send the same message again.
    auto* c = doing.add_stgcondition();
    c->set_nvalue(0);
    c->set_ncount(5);
    log.clear();
    CallBack_9_3(doing);
    // At 0 kills the effect flag is set on the tracker copy and stays 0 on the list entry, so the
    // two are checked apart.
    EXPECT_EQ(getT_MissionItem()[1].DisplayKilMonsterAni, 1) << "0 kills: the whole row";
    EXPECT_EQ(getMissionTotal()[1].DisplayKilMonsterAni, 0);
    EXPECT_EQ(log.count("UpdateUI_Mission_Item 2"), 1) << "the second row";
    EXPECT_TRUE(getMainMissionbState());
    // The function name and content id of the progress message are kept for later use, outside the
    // quest entry.
    EXPECT_EQ(Mission_9_3().RetFunc, "fn_108");
    EXPECT_EQ(Mission_9_3().MissionContentId, 913004);

    c->set_nvalue(3);
    log.clear();
    CallBack_9_3(doing);
    EXPECT_EQ(getMissionTotal()[1].NowMonsterNum, 3);
    EXPECT_EQ(log.count("UpdateUI_Mission_Monster 2"), 1) << "3 of 5: the count only";
    EXPECT_EQ(log.count("UpdateUI_Mission_Item"), 0);

    // A special-map quest cleared walks to its hand-in target.
    netData::stQuestDoing cleared;
    // This message carries no condition at all; the status alone makes the quest cleared and moves
    // its cell from (0, 0) to (10, 10).
    cleared.set_id(110);
    cleared.set_queststatus(2);
    CallBack_9_3(cleared);
    // This refers into the list, so it may be read only until the erase below.
    const Mission_Track_Data& special = getMissionTotal()[0];
    EXPECT_EQ(special.byQuestStatus, 2);
    EXPECT_EQ(special.DisplayKilMonsterAni, 1);
    EXPECT_EQ(special.szMapPoint, (Mission_Track_Data::Point{10, 10}));

    // Alone in the list, a reached count sets the entry's own effect.
    getMissionTotal().erase(getMissionTotal().begin());
    // The erase took 110 from the front and this takes the bounty from the back, leaving 108 alone
    // at index 0.
    getMissionTotal().pop_back();
    c->set_nvalue(5);
    CallBack_9_3(doing);
    EXPECT_EQ(getMissionTotal()[0].DisplayKilMonsterAni, 1);
}

TEST_F(MainLineMsgTest, FinishRemovesTheQuestAndItsNpcMark) {
    Player_Create("NPC-1", 60001, CellPos{21, 20});
    Actor_Data* npc = Player_GetPlayers("NPC-1");
    // Both pointers are used below, the actor for its node and the node as the mark's parent.
    ASSERT_TRUE(npc && npc->Sender);
    engine::Ref<engine::Node> mark = engine::Node::create();
    // The mark is found by its tag, so the finish handler needs no pointer to it.
    npc->Sender->addChild(mark.get(), 0, kQuestRingMark);
    CallBack_9_7(login({quest(108, 1, 0, 5), quest(107)}));

    // Status 2 gives a toast but keeps the quest; only the later status 3 takes the entry out and
    // removes the mark from the NPC.
    netData::stQuestFinish finish;
    finish.set_id(108);
    finish.set_queststatus(2);
    CallBack_9_4(finish);
    EXPECT_EQ(getMissionTotal().size(), 2u) << "status 2 removes nothing";
    ASSERT_EQ(getMissionAni().size(), 1u);
    EXPECT_EQ(getMissionAni()[0].category, -1);

    finish.set_queststatus(3);
    CallBack_9_4(finish);
    EXPECT_EQ(ids(), (std::vector<int64_t>{107}));
    EXPECT_FALSE(npc->Sender->getChildByTag(kQuestRingMark));
    EXPECT_EQ(getMissionAni().size(), 2u);
}

TEST_F(MainLineMsgTest, QuestTalkOpensTheDialogItsButtonAndLevelAsk) {
    struct Case {
        const char* what;
        int txt, quest, npc, button;
        const char* opened;  // nothing for no dialog
    };
    // Button 2 opens the reward dialog in mode 2 and button 1 in mode 1. With button 0, or a quest
    // above the player's level, the default dialog opens with the NPC's id. An unknown text or the
    // clan NPC opens nothing, even with a valid quest.
    const std::vector<Case> cases = {
        {"no text", 999999, 108, 60001, 2, nullptr},
        {"the clan NPC", 947003, 108, kClanNpcId, 2, nullptr},
        {"go button", 947003, 108, 60001, 2, "UI_New_Mission_Reward quest 108 mode 2"},
        {"confirm", 947004, 108, 60001, 1, "UI_New_Mission_Reward quest 108 mode 1"},
        {"confirm below the level needed", 947004, 110, 60001, 1, "UI_Mission_MoRenDLG 60001"},
        {"no quest", 947003, 108, 60002, 0, "UI_Mission_MoRenDLG 60002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // The counter keeps growing across the cases, so each case compares with its own starting
        // value.
        const int before = missionDialogsOpened();
        netData::stQuestDialogRet talk;
        talk.set_retfunc("OnTalk_1");
        talk.set_txtid(c.txt);
        talk.set_questid(c.quest);
        talk.set_npcid(c.npc);
        talk.set_buttontype(c.button);
        CallBack_9_17(talk);
        // The talk's function and quest id are stored even when no dialog opens, so they are
        // checked before the early continue.
        EXPECT_EQ(Mission_Msg.Fun, "OnTalk_1");
        EXPECT_EQ(Mission_Msg.questId, c.quest);
        if (!c.opened) {
            EXPECT_EQ(missionDialogsOpened(), before);
            continue;
        }
        EXPECT_EQ(missionDialogsOpened(), before + 1);
        EXPECT_EQ(log.count(c.opened), 1);
        // The content is the text looked up from the id, checked only for talks that open a
        // dialog.
        EXPECT_EQ(Mission_Msg.Content, questString(c.txt));
    }
}

TEST_F(MainLineMsgTest, FirstLoginWalkRunsOnceFromTheVillage) {
    // Quest 107 gives the walk a target on the player's own map. The first call still leaves the
    // path empty, because having a quest does not arm the walk.
    CallBack_9_7(login({quest(107)}));
    First_Login_Game();
    EXPECT_TRUE(Player_AStar(Player_GetMainRole()).empty()) << "not armed";

    // Set by hand here; in the message flow it is quest 108, arriving while others are tracked,
    // that arms it.
    First_Login_AchieveMission = true;
    First_Login_Game();
    // The walk clears its own flag as it starts, which is what keeps it to one run.
    EXPECT_FALSE(First_Login_AchieveMission);
    EXPECT_FALSE(Player_AStar(Player_GetMainRole()).empty()) << "walking to the NPC at (44, 50)";
}

}  // namespace
