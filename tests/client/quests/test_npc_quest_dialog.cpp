// The NPC quest dialog: every kind and mode shows its one button and acts by itself after 10 s;
// the main-line dialog's NPC, text, rewards, experience and gold; the bag check; stacked
// dialogs each with their own countdown and rewards; the guide-step pause; the go button's
// walks; and the reward helpers other screens use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_quest.pb.h"
#include "about_quest_1.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/QuestTables.h"
#include "client/support/MapTablesFixture.h"
#include "client/support/TapWidget.h"
#include "client/world/Actors.h"
#include "client/world/MapScreens.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "client/world/World.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Opens main-line, bounty, memoir and clan quest dialogs, lets virtual seconds pass or taps a
// button, and checks what was sent, how many dialogs remain and which reward icons the top one
// holds. Main-line dialogs are built from a message, bounty and clan ones from a level, memoir
// ones from a tracked entry. Those builders return a root that the test pushes itself, or null
// when the dialog is refused. Dialogs, tracked list, bag size and recorded packets are shared
// state, which the fixture prepares so that a test starts with no dialog and no packet.
const ActorKey kRole = playerActorKey(70001);
constexpr int64_t kFourRewardQuest = 4901;  // 4 items, 12000 experience, 35000 gold
constexpr int64_t kFiveRewardQuest = 4902;  // 5 items, no experience, 500 gold
constexpr int64_t kNoItemQuest = 109;       // no items, 900 experience, no gold

class NpcQuestDialogTest : public testsupport::MapTablesFixture {
protected:
    // The bag gets 50 cells so that the hand-in's space check passes unless a test shrinks it. The
    // socket is cleared last, so nothing sent during set-up counts in a test that compares the
    // whole command list.
    void SetUp() override {
        MapTablesFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/npc_dialogs.json"),
                  2);
        declareQuestTables();
        for (const char* t : {"mydb_questinfo_tbl", "mydb_npcgen_tbl", "mydb_String_tbl",
                              "mydb_Sse_tbl", "mydb_MemoirQuest_tbl", "mydb_questclaninfo_tbl",
                              "wx2_mydb_monster_tbl"}) {
            loadDataTable(t);
        }
        ASSERT_TRUE(loadItemBaseTable());
        ASSERT_TRUE(loadSysMsgTable());
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 50);
        resetNpcQuestDialog();
        socket.clear();
    }
    // Open dialogs go before the scene that holds them, and the tracked list is emptied because
    // tests write to it directly.
    void TearDown() override {
        resetNpcQuestDialog();
        getMissionTotal().clear();
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }
    // The text and the NPC id are the same for every quest. The id differs from the quest's own
    // hand-in NPC, which lets a test tell which of the two the dialog shows.
    static QuestDialogMsg msg(int64_t quest, std::string fun = "Quest_Finish") {
        return {.Fun = std::move(fun), .ID = 949002, .questId = quest,
                .Content = "少侠辛苦了"};
    }
    // Opens the dialog and pushes it, as the openers do.
    static engine::Node* openMain(int64_t quest, int mode) {
        // A refused dialog comes back as null and is returned as such, so callers that expect one
        // check the result before using it.
        engine::Node* root = UI_New_Mission_Reward(msg(quest), mode);
        PushUI(root);
        return root;
    }
    // A widget that does not exist counts as not shown.
    static bool shown(engine::Node* root, int tag) {
        engine::Node* n = FindWidByTag(root, tag);
        return n && n->isVisible();
    }
    // Every text under a node, depth first.
    static std::string texts(engine::Node* node) {
        std::string out;
        if (auto* t = dynamic_cast<engine::Text*>(node)) out += t->getString();
        for (engine::Node* c : node->getChildren()) out += texts(c);
        return out;
    }
    // Runs n frames of one second each, so every frame takes one step off a running countdown.
    void seconds(int n) { frames(n, 1.0f); }
};

TEST_F(NpcQuestDialogTest, EveryKindAndModeShowsOneButtonAndActsByItselfAfterTenSeconds) {
    const Mission_Track_Data memoir{.MissionCategory = MemoirLine, .nQuestId = 313001};
    struct Case {
        const char* name;
        std::function<engine::Node*()> open;
        int button;
        const char* suffix;
        int cmd;  // 0: the go walk, nothing sent
    };
    // The mode decides the button, the countdown text and the command. The accept dialogs announce
    // that the page will close, yet running out still sends their accept command; only the go
    // dialog sends nothing.
    const Case cases[] = {
        {"main 1", [] { return UI_New_Mission_Reward(msg(kNoItemQuest), 1); },
         kMissionCompleteButton, "后自动完成任务", make_cmd(9, 15)},
        {"main 2", [] { return UI_New_Mission_Reward(msg(kNoItemQuest), 2); }, kMissionGoButton,
         "关闭页面", 0},
        {"bounty 8", [] { return UI_New_Mission_Reward(1, 8, kBountyNpc); },
         kMissionAcceptButton, "关闭页面", make_cmd(9, 58)},
        {"bounty 1", [] { return UI_New_Mission_Reward(3, 1, kBountyNpc); },
         kMissionCompleteButton, "后自动完成任务", make_cmd(9, 59)},
        {"memoir 3", [&] { return memoirQuestDialog(memoir, 3, 310682, {7, 20, 21}); },
         kMissionAcceptButton, "关闭页面", make_cmd(9, 21)},
        {"memoir 4", [&] { return memoirQuestDialog(memoir, 4, 310682, {7, 20, 21}); },
         kMissionCompleteButton, "后自动完成任务", make_cmd(9, 22)},
        {"clan 10", [] { return UI_New_Mission_Reward(2, 10, kClanNpcId); },
         kMissionAcceptButton, "关闭页面", make_cmd(9, 84)},
        {"clan 12", [] { return UI_New_Mission_Reward(2, 12, kClanNpcId); },
         kMissionCompleteButton, "后自动完成任务", make_cmd(9, 81)},
    };
    // Deliberately different from the level 2 given to the clan dialogs, to show which of the two
    // the clan reward packet carries.
    getJiaZuMisInfo().QuestLevel = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Packets are kept across the cases because some are read after the loop, so each case
        // looks only at what was added since this point.
        const size_t before = socket.sent().size();
        auto since = [&] {
            const std::vector<int> all = socket.commands();
            return std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        };
        engine::Node* root = c.open();
        ASSERT_TRUE(root);
        PushUI(root);
        // Checks all three buttons, so a second visible one fails as well as a missing one.
        for (int tag : {kMissionCompleteButton, kMissionGoButton, kMissionAcceptButton}) {
            EXPECT_EQ(shown(root, tag), tag == c.button) << tag;
        }
        EXPECT_EQ(texts(FindWidByTag(root, kMissionCountdown)), std::string("10秒") + c.suffix);
        // Nine seconds take the text from 10 to 1 with the dialog still open and nothing sent. The
        // tenth closes it and acts.
        seconds(9);
        EXPECT_EQ(texts(FindWidByTag(root, kMissionCountdown)), std::string("1秒") + c.suffix);
        EXPECT_TRUE(since().empty());
        EXPECT_EQ(getNewMissionNode(), 1);
        seconds(1);
        EXPECT_EQ(getNewMissionNode(), 0);
        if (c.cmd == 0) {
            EXPECT_TRUE(since().empty());
        } else {
            EXPECT_EQ(since(), std::vector<int>{c.cmd});
        }
    }
    const auto memoirSent = socket.last<netData::stRecMemoirQuest>(make_cmd(9, 21));
    // The id comes from the tracked entry. Of the three numbers {7, 20, 21} given to the dialog,
    // the first goes out as dwtmpid and the last as ydes.
    EXPECT_EQ(memoirSent.nquestid(), 313001);
    EXPECT_EQ(memoirSent.dwtmpid(), 7u);
    EXPECT_EQ(memoirSent.ydes(), 21);
    // The 3 set in the clan information is sent, not the 2 the dialog was opened with.
    EXPECT_EQ(socket.last<netData::stGetCQuestReward>(make_cmd(9, 81)).questlevel(), 3);
    EXPECT_EQ(socket.last<netData::stNewLoopStateLink>(make_cmd(9, 58)).clinktype(), 1);
}

TEST_F(NpcQuestDialogTest, TheMainLineDialogShowsItsHandInNpcTextRewardsExperienceAndGold) {
    // The 9-17 token goes back byte for byte, whatever it holds.
    const std::string token = std::string("Quest\xB5\xDA_4901(1)", 14);
    PushUI(UI_New_Mission_Reward(msg(kFourRewardQuest, token), 1));
    engine::Node* root = topNewMissionDialog();
    ASSERT_TRUE(root);
    auto* name = dynamic_cast<engine::Text*>(FindWidByTag(root, kMissionNpcName));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getString(), "采药人_49") << "the quest's hand-in NPC, not 9-17's npcID";
    // Centred on x = 115, so the left edge moves with the width of the name.
    EXPECT_FLOAT_EQ(name->getPositionX(), 115 - name->getAutoRenderSize().width / 2);
    EXPECT_EQ(static_cast<engine::ImageView*>(FindWidByTag(root, kMissionPortrait))->getFile(),
              "res/img/Face/4901.png");
    EXPECT_EQ(texts(FindWidByTag(root, kMissionText)), "少侠辛苦了");
    // Tags 11 to 16 are the six reward slots: here four items, then experience, then gold.
    for (int tag = 11; tag <= 16; ++tag) EXPECT_TRUE(shown(root, tag)) << tag;
    EXPECT_NE(texts(FindWidByTag(root, 11)).find("灵芝草"), std::string::npos);
    EXPECT_EQ(texts(FindWidByTag(root, 15)), "1万经验");
    // Large amounts are cut down to whole units of 10000, not rounded: 35000 shows as 3 and 12000
    // as 1.
    EXPECT_EQ(texts(FindWidByTag(root, 16)), "3万金币");
    // The icon list follows the slots: four items, then 12021 for experience and 19103 for gold.
    EXPECT_EQ(getReWardIconID(), (std::vector<int64_t>{18001, 18002, 18003, 18004, 12021, 19103}));
    testsupport::tapWidget(root, kMissionCompleteButton);
    // The token holds bytes that are not valid UTF-8, so any conversion of it on the way would
    // make this comparison fail.
    EXPECT_EQ(socket.last<netData::stQuestCallFunc>(make_cmd(9, 15)).funcname(), token);
    EXPECT_EQ(getNewMissionNode(), 0);
}

TEST_F(NpcQuestDialogTest, TheHandInNeedsAFreeBagCellPerItemReward) {
    struct Case {
        int64_t quest;
        int freeCells;
        bool sent;
    };
    // Every item needs its own cell, including the fifth one that the dialog does not display:
    // four free cells are refused for the five-item quest. Experience and gold need none, so the
    // quest without items goes through with a full bag.
    const Case cases[] = {{kFourRewardQuest, 3, false}, {kFourRewardQuest, 4, true},
                          {kFiveRewardQuest, 4, false}, {kFiveRewardQuest, 5, true},
                          {kNoItemQuest, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quest) + " with " + std::to_string(c.freeCells));
        socket.clear();
        // Empties the message queue, so a bag-full message left by an earlier case cannot be taken
        // for this one's.
        resetSysMsg();
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, c.freeCells);
        engine::Node* root = openMain(c.quest, 1);
        ASSERT_TRUE(root);
        testsupport::tapWidget(root, kMissionCompleteButton);
        EXPECT_EQ(socket.count(make_cmd(9, 15)), c.sent ? 1 : 0);
        EXPECT_EQ(getNewMissionNode(), 0) << "the dialog closes either way";
        const auto tips = sysMsgQueue(ENUM_TIPS_POS.CENTERED);
        // The message must appear exactly when the hand-in is refused. The empty check comes first
        // because back() on an empty queue is undefined.
        EXPECT_EQ(!tips.empty() && tips.back().nMsgId == kMissionBagFullMsg, !c.sent);
        // Eleven seconds outlast the full countdown of ten; one still running for the closed
        // dialog would send a second hand-in.
        seconds(11);
        EXPECT_EQ(socket.count(make_cmd(9, 15)), c.sent ? 1 : 0) << "its countdown has ended";
    }
}

TEST_F(NpcQuestDialogTest, FiveItemsShowFourThenGoldAndNoRewardsHideTheItemSlots) {
    engine::Node* five = openMain(kFiveRewardQuest, 1);
    ASSERT_TRUE(five);
    for (int tag = 11; tag <= 14; ++tag) EXPECT_TRUE(shown(five, tag)) << tag;
    // Slots are filled without gaps: after four items and no experience, gold moves up from slot
    // 16 to 15.
    EXPECT_EQ(texts(FindWidByTag(five, 15)), "500金币") << "gold takes the experience's slot";
    EXPECT_FALSE(shown(five, 16));
    // The fifth item has no icon here, only the four displayed ones and the gold.
    EXPECT_EQ(getReWardIconID(), (std::vector<int64_t>{18001, 18002, 18003, 18004, 19103}));
    // The first dialog has to go, since a second main-line dialog is refused while one is open.
    CloseUI_New_Mission_Reward();
    engine::Node* none = openMain(kNoItemQuest, 1);
    ASSERT_TRUE(none);
    // With no items the experience starts at the first slot, and the lack of gold leaves the other
    // five hidden.
    EXPECT_EQ(texts(FindWidByTag(none, 11)), "900经验");
    for (int tag = 12; tag <= 16; ++tag) EXPECT_FALSE(shown(none, tag)) << tag;
}

TEST_F(NpcQuestDialogTest, StackedDialogsKeepTheirOwnCountdownAndRewards) {
    engine::Node* main = openMain(kFourRewardQuest, 1);
    ASSERT_TRUE(main);
    // Brings the main-line countdown from 10 to 7, the value it must keep while covered.
    seconds(3);
    EXPECT_EQ(openMain(kNoItemQuest, 1), nullptr) << "no main-line dialog over a main-line one";
    engine::Node* bounty = UI_New_Mission_Reward(1, 8, kBountyNpc);
    ASSERT_TRUE(bounty);
    PushUI(bounty);
    EXPECT_EQ(UI_New_Mission_Reward(1, 8, kBountyNpc), nullptr) << "the same level repeats";
    EXPECT_EQ(getNewMissionNode(), 2);
    // Only the top dialog counts: the bounty falls from 10 to 4 and the main line stays at 7.
    seconds(6);
    EXPECT_EQ(newMissionCountdown(0), 7) << "the covered countdown waits";
    EXPECT_EQ(newMissionCountdown(1), 4);
    // The icon list belongs to the topmost dialog, here the bounty with one item, experience and
    // gold.
    EXPECT_EQ(getReWardIconID(), (std::vector<int64_t>{18001, 12021, 19103}));
    // Uses up the bounty's last 4 seconds, which sends its accept and uncovers the main-line
    // dialog.
    seconds(4);
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(9, 58)});
    ASSERT_EQ(getNewMissionNode(), 1);
    EXPECT_EQ(topNewMissionDialog(), main);
    EXPECT_EQ(getReWardIconID().size(), 6u) << "the lower dialog's rewards are intact";
    // The countdown resumes at 7, not at 10: after six seconds one is left and nothing has been
    // sent, and the seventh hands in.
    seconds(6);
    EXPECT_EQ(socket.count(make_cmd(9, 15)), 0);
    seconds(1);
    EXPECT_EQ(socket.count(make_cmd(9, 15)), 1);
    EXPECT_EQ(getNewMissionNode(), 0);
}

TEST_F(NpcQuestDialogTest, TheFillersRefillTheTopmostDialogOfTheirKindOnly) {
    engine::Node* root = openMain(kFourRewardQuest, 1);
    ASSERT_TRUE(root);
    seconds(3);
    // Refills the open dialog in place, so root stays valid and is checked again below.
    InitUI_New_Mission_Reward(msg(kNoItemQuest), 1);
    EXPECT_EQ(texts(FindWidByTag(root, 11)), "900经验") << "the new data's rewards";
    EXPECT_FALSE(shown(root, 12));
    EXPECT_EQ(getReWardIconID(), (std::vector<int64_t>{12021})) << "the old ones are gone";
    EXPECT_EQ(newMissionCountdown(0), kMissionCountdownSeconds) << "the countdown starts again";
    // If the refill had added a second countdown beside the first, the hand-in would be sent twice
    // or too early.
    seconds(kMissionCountdownSeconds);
    EXPECT_EQ(socket.count(make_cmd(9, 15)), 1) << "one countdown, which hands in once";

    PushUI(UI_New_Mission_Reward(1, 8, kBountyNpc));
    ASSERT_EQ(getNewMissionNode(), 1);
    // A copy, taken before the fillers run, so that a change they make cannot slip into the
    // expected value.
    const std::vector<int64_t> icons = getReWardIconID();
    InitUI_New_Mission_Reward(msg(kFourRewardQuest), 1);
    InitUI_ZhuanJi_Mission_Reward(Mission_Track_Data{}, MemoirAccept);
    InitUI_JiaZu_Mission_Reward(1, ClanCompleted);
    EXPECT_EQ(getReWardIconID(), icons) << "a bounty dialog is filled by its own filler only";
    // Each of the three calls finds a bounty dialog on top, leaves it alone and logs one line.
    EXPECT_EQ(log.count("the topmost quest dialog is not of its kind"), 3);
}

TEST_F(NpcQuestDialogTest, AGuideStepHidesAndHoldsTheDialogButNotAMemoirOne) {
    bool guide = true;
    // The hook holds the local flag by reference, so assigning to it later switches the guide step
    // on and off for the open dialog.
    missionGuideStepShowing() = [&guide] { return guide; };
    engine::Node* main = openMain(kNoItemQuest, 1);
    ASSERT_TRUE(main);
    // Half the countdown's time passes under the guide step, yet the dialog stays hidden and still
    // has all ten seconds.
    seconds(5);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(newMissionCountdown(0), 10);
    guide = false;
    // The first frame without a guide step both shows the dialog and counts, which gives 9.
    seconds(1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(newMissionCountdown(0), 9);
    CloseUI_New_Mission_Reward();
    guide = true;
    const Mission_Track_Data memoir{.MissionCategory = MemoirLine, .nQuestId = 313001};
    engine::Node* story = memoirQuestDialog(memoir, 4, 310682, {});
    ASSERT_TRUE(story);
    PushUI(story);
    // The guide step is on again, but a memoir dialog counts regardless and hands in after its ten
    // seconds.
    seconds(10);
    EXPECT_EQ(socket.count(make_cmd(9, 22)), 1);
}

TEST_F(NpcQuestDialogTest, TheGoButtonWalksToTheMainQuestsTarget) {
    const ActorKey role = Player_GetMainRole();
    struct Case {
        const char* name;
        Mission_Track_Data entry;
        int64_t action;  // the walk's last entry; 0: no walk
    };
    // The target type and the kill counts choose how the walk ends: with 5 of 5 killed it ends in
    // the arrival action, with 1 of 5 in automatic fighting. The finished special-map quest starts
    // no walk.
    const Case cases[] = {
        {"talk", {.MissionTargetType = 2, .dwID = kFourRewardQuest}, kArrivalAction},
        {"kills done", {.MissionTargetType = 1, .NowMonsterNum = 5, .ShouldMonsterNum = 5,
                        .dwID = 108}, kArrivalAction},
        {"kills to do", {.MissionTargetType = 1, .NowMonsterNum = 1, .ShouldMonsterNum = 5,
                         .dwID = 108}, kAutoFightAction},
        {"special map done", {.byQuestStatus = 2, .MissionTargetType = 8, .dwID = 110}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the walk and empties the path left by the previous case, which would otherwise
        // pass for this one's result.
        Player_StopMove();
        Player_AStar(role).clear();
        getMissionTotal() = {c.entry};
        seconds(1);  // the opening's move lock
        engine::Node* root = openMain(kNoItemQuest, 2);
        ASSERT_TRUE(root);
        seconds(1);
        testsupport::tapWidget(root, kMissionGoButton);
        EXPECT_EQ(getNewMissionNode(), 0);
        const WayStack& way = Player_AStar(role);
        if (c.action == 0) {
            EXPECT_TRUE(way.empty());
        } else {
            ASSERT_FALSE(way.empty());
            // The path is a stack, so its front is the entry reached last; the action is stored
            // there in x.
            EXPECT_EQ(way.front().x, c.action);
        }
    }
    getMissionTotal().clear();
    engine::Node* root = openMain(kNoItemQuest, 2);
    testsupport::tapWidget(root, kMissionGoButton);
    EXPECT_EQ(getNewMissionNode(), 0) << "without a main-line quest the button only closes";
}

TEST_F(NpcQuestDialogTest, TheRegionMapClosesForADialogAndTheNextHandInReopensIt) {
    // The region map has a layout file of its own, which the fixture does not load.
    ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/map_screen.json"), 0);
    PushUI(UI_Map_Current());
    ASSERT_TRUE(getMapCurrentMainNode());
    engine::Node* go = openMain(kNoItemQuest, 2);
    ASSERT_TRUE(go);
    // Opening a quest dialog takes the map off, before any button is tapped.
    EXPECT_FALSE(getMapCurrentMainNode());
    testsupport::tapWidget(go, kMissionGoButton);
    EXPECT_FALSE(getMapCurrentMainNode()) << "go leaves the map closed";
    engine::Node* done = openMain(kNoItemQuest, 1);
    ASSERT_TRUE(done);
    testsupport::tapWidget(done, kMissionCompleteButton);
    // The closed map is still remembered after the go dialog has come and gone, and the hand-in
    // brings it back.
    EXPECT_TRUE(getMapCurrentMainNode());
    CloseUI_Map_Current();
}

TEST_F(NpcQuestDialogTest, TheQuestHandlersFormPicksTheDataByKind) {
    // For the main line the data comes from this stored message; the tracked entry passed along is
    // still empty.
    questDialogMsg() = msg(kFourRewardQuest);
    Mission_Track_Data entry;
    UI_New_Mission_Reward(entry, 1, MainLine, 0, {});
    EXPECT_EQ(getReWardIconID().size(), 6u);
    // For a bounty the entry's quest id serves as the level, and for the memoir below as the quest
    // itself.
    entry.nQuestId = 1;
    UI_New_Mission_Reward(entry, 8, kBountyNpc, kBountyNpc, {});
    EXPECT_EQ(getReWardIconID(), (std::vector<int64_t>{18001, 12021, 19103}));
    entry.nQuestId = 313001;
    UI_New_Mission_Reward(entry, 4, MemoirLine, 310682, {});
    EXPECT_EQ(getReWardIconID(), (std::vector<int64_t>{18001, 18002}));
    // Dialogs of different kinds do not refuse one another, so all three are open together.
    EXPECT_EQ(getNewMissionNode(), 3);
}

TEST_F(NpcQuestDialogTest, AcceptEndsTheCountdown) {
    engine::Node* root = UI_New_Mission_Reward(1, 10, kClanNpcId);
    ASSERT_TRUE(root);
    PushUI(root);
    seconds(4);
    testsupport::tapWidget(root, kMissionAcceptButton);
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(9, 84)});
    // With the 4 seconds before the tap this makes 16, well past the countdown, and the command
    // list must not grow.
    seconds(12);
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(9, 84)});
}

TEST_F(NpcQuestDialogTest, ShortNumbersAndTheRewardSlot) {
    // Tests both sides of the thresholds 10000 and 100000000. The division drops the rest, so
    // 250000000 gives 2 and 99999999 stays 9999 of the smaller unit.
    const std::pair<int64_t, const char*> numbers[] = {
        {9999, "9999"}, {10000, "1万"}, {99999999, "9999万"}, {100000000, "1亿"}, {250000000, "2亿"}};
    for (const auto& [n, text] : numbers) EXPECT_EQ(Change_Num(n), text) << n;

    engine::Ref<engine::Node> parent = engine::Node::create();
    engine::Ref<engine::Node> slotNode = engine::Node::create();
    slotNode->setTag(11);
    parent->addChild(slotNode.get());
    // The icon is a temporary that lives only to the end of this statement, so the slot must take
    // it as a child for it to last. The slot then holds the icon and the name.
    Change_Layout(parent.get(), 11, engine::Node::create().get(), 1, std::string("短名"));
    ASSERT_EQ(slotNode->getChildren().size(), 2u) << "no count label for 1";
    EXPECT_FLOAT_EQ(slotNode->getChildren()[1]->getPositionY(), -20);
    // A second call replaces the slot's content: three children are icon, count and name, where
    // adding to the old two would give five. The long name sits lower, at -38 instead of -20.
    Change_Layout(parent.get(), 11, engine::Node::create().get(), 25,
                  std::string("一个非常非常非常非常长的奖励名字"));
    ASSERT_EQ(slotNode->getChildren().size(), 3u);
    EXPECT_EQ(texts(slotNode->getChildren()[1]), "25");
    EXPECT_FLOAT_EQ(slotNode->getChildren()[2]->getPositionY(), -38);

    // Items without a row are skipped by the parsers and the collectors alike.
    RewardCells cells;
    // Entries are id,count pairs separated by bars. The unknown id 123 drops out together with its
    // count, which keeps names and counts at matching indexes.
    Memoir_Mission_RewardId(cells, "949001,2|123,1|949002,3");
    EXPECT_EQ(cells.names, (std::vector<std::string>{"灵芝草", "玄铁锭"}));
    EXPECT_EQ(cells.counts, (std::vector<std::string>{"2", "3"}));
    std::vector<int64_t> icons;
    Momeir_RewardIconID_Display("949001,2|123,1|949002,3", &icons);
    EXPECT_EQ(icons, (std::vector<int64_t>{18001, 18002}));
    RewardCells branch;
    // This form has no bars: ids and counts alternate in one comma list, so the names come from
    // the first and third values.
    YinChang_Mission_RewardId_Two(branch, "949003,1,949004,6");
    EXPECT_EQ(branch.names, (std::vector<std::string>{"雪莲花", "紫金砂"}));
}

// The two effect helpers: the hand-in effect on its button, and the free animation at the
// raised centre of the screen, both at Z order 99999.
TEST_F(NpcQuestDialogTest, TheEffectHelpersPlaceTheirAnimations) {
    ASSERT_TRUE(loadEffectAniTable());
    engine::Ref<engine::Node> button = engine::Node::create();
    // The size matters because the effect is centred on the button: 100 by 40 gives the point 50,
    // 20.
    button->setContentSize({100, 40});
    Add_Ani_CompleteButton(button.get());
    engine::Node* effect = button->getChildByTag(8);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->getPosition(), (engine::Vec2{50, 20}));
    EXPECT_EQ(effect->getLocalZOrder(), 99999);

    engine::Ref<engine::Node> parent = engine::Node::create();
    // With both position arguments absent the helper picks the place itself: the middle of the
    // visible area, raised by 120. The last argument becomes the tag by which the animation is
    // found again.
    Add_Ani(parent.get(), "Effect_Action/44072", std::nullopt, std::nullopt, 1, 321);
    engine::Node* free = parent->getChildByTag(321);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->getPosition(), (engine::Vec2{visibleSize.width / 2, visibleSize.height / 2 + 120}));
    EXPECT_EQ(free->getLocalZOrder(), 99999);
    Add_Ani(nullptr, "Effect_Action/44072", std::nullopt, std::nullopt, 1, 321);  // no parent: nothing
}

}  // namespace
