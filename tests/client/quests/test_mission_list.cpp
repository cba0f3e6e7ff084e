// The HUD quest tracker: the single row and the list by the number of tracked quests, the
// single row's texts by kind and state (the level lock and its buttons), the slide of the
// collapse toggle on the virtual clock, the hidden positions, the get-stronger hint, the rows'
// messages, the effects' fixed tags, and the panel's first drawing and tear-down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_logic_2.pb.h"
#include "about_quest.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/LaidText.h"
#include "client/kit/ListViewPlus.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MainLineMsg.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionRows.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/quests/TrackerActions.h"
#include "client/quests/TrackerAnims.h"
#include "client/support/CapturingSocket.h"
#include "client/support/MapTablesFixture.h"
#include "client/support/TapWidget.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/World.h"
#include "engine/ui/Widget.h"
#include "native/GameDirector.h"

using namespace client;
using testsupport::laidWords;

namespace {

// EnableTransform follows the id here, so 107 gets 0 and 108 gets 1; the tests use these two ids
// to have a main quest without and with its teleport button. Talk quests (target 2) can leave both
// counters at 0, while kill quests (target 1) pass them.
Mission_Track_Data mainQuest(int64_t id, int64_t target, int64_t now = 0, int64_t should = 0) {
    Mission_Track_Data e;
    e.MissionCategory = MainLine;
    e.dwID = id;
    e.MissionTargetType = target;
    e.NowMonsterNum = now;
    e.ShouldMonsterNum = should;
    e.EnableTransform = id > 107 ? 1 : 0;
    return e;
}
Mission_Track_Data ofKind(int64_t kind) {
    Mission_Track_Data e;
    e.MissionCategory = kind;
    return e;
}

// Each test starts with a role of level 30 on map 1004 at 20, 20, an empty tracked list and the
// tracker already built and pushed. Tests change the tracked list through track() and then read
// widgets by tag, so they see what the panel draws and not just its state.
class MissionListTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        // The director is a single shared instance, so it is reset before the game scene starts
        // and again in TearDown; otherwise nodes of one test could still stand in the next.
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        // The layout and tables come before UI_UI_Mission_List, which builds from them. A failed
        // ASSERT in SetUp also keeps the test body from running, so no test works with a null
        // root.
        ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/quest_tracker.json"), 0);
        loadEffectAniTable();
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                              "mydb_questinfo_tbl", "mydb_String_tbl", "mydb_GuideQuest_tbl",
                              "mydb_Sse_tbl", "mydb_FunctionOpen_tbl", "mydb_map_area_tbl",
                              "FUNCTION_LIMIT"})
            loadDataTable(t);
        loadFunctionLimit();
        // The world must exist before level() is called, since that helper writes straight into
        // the player's Attribute.
        ASSERT_TRUE(createWorld(1004, 20, 20, playerActorKey(75101)));
        level(30);
        // The tracked list is a global that outlives a test, so it is emptied before the panel is
        // built and the first drawing starts from no quests.
        resetMissionTrack();
        root = UI_UI_Mission_List();
        ASSERT_TRUE(root);
        PushUI(root);
    }
    // The order is the reverse of SetUp: client state first, then the director, and the base
    // fixture last.
    void TearDown() override {
        resetClientState();
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }
    static void level(int64_t l) { Player_GetPlayers()->Attribute->Level = l; }
    // A widget that can't be found counts as not shown, so a negative check also passes when the
    // widget is gone. The flag read is the widget's own; a panel moved off the screen still
    // reports true.
    static bool shown(int tag) {
        engine::Node* w = missionListWidget(tag);
        return w && w->isVisible();
    }
    static std::string words(int tag) { return laidWords(missionListWidget(tag)); }
    // Change_Mission_UI switches the mode at once but the list and its rows are built over later
    // frames. The six frames let that finish, so callers can look up missionRow() right after this
    // returns.
    void track(std::vector<Mission_Track_Data> list) {
        getMissionTotal() = std::move(list);
        Change_Mission_UI();
        frames(6);
    }

    engine::Node* root = nullptr;
};

// Walks the count of entries through 1, 2, 3, 1 and 0. One entry uses the single row, two use the
// list in the two-row frame, and three use the list in the larger frame. The way back matters as
// much as the way up, because widgets of the former mode must be hidden again.
TEST_F(MissionListTest, ModeFollowsTheNumberOfTrackedQuests) {
    // SetUp has already built the panel, so a second build returns null instead of making a twin
    // with the same tags.
    EXPECT_EQ(UI_UI_Mission_List(), nullptr) << "built once";
    EXPECT_FALSE(shown(kBountyTag)) << "the daily bounty is locked";
    track({mainQuest(107, 2)});
    EXPECT_TRUE(shown(kSingleRowTag));
    EXPECT_FALSE(shown(kRowListTag));

    track({mainQuest(107, 2), ofKind(RewardLine)});
    EXPECT_FALSE(shown(kSingleRowTag));
    EXPECT_TRUE(shown(kRowListTag));
    EXPECT_TRUE(shown(kTwoRowFrameTag));
    EXPECT_FALSE(shown(kManyRowFrameTag));
    EXPECT_TRUE(missionRow(1) && missionRow(2));

    track({mainQuest(107, 2), ofKind(RewardLine), ofKind(BraLine)});
    EXPECT_TRUE(shown(kManyRowFrameTag));
    EXPECT_FALSE(shown(kTwoRowFrameTag));
    EXPECT_TRUE(shown(kToggleTag));
    EXPECT_EQ(getT_MissionItem().size(), 3u);

    // Going back to one entry must drop the list view's data as well as hide its widget; otherwise
    // missionRow(1) would still hand out a row of the former list.
    track({mainQuest(107, 2)});
    EXPECT_TRUE(shown(kSingleRowTag));
    EXPECT_FALSE(shown(kRowListTag));
    EXPECT_FALSE(findListViewData(missionListWidget(kRowListTag))) << "the list is torn down";
    EXPECT_FALSE(missionRow(1));

    // This goes round track() on purpose: no frame runs between the call and the checks, so hiding
    // the row and clearing its title must happen inside Change_Mission_UI itself.
    getMissionTotal().clear();
    Change_Mission_UI();
    EXPECT_FALSE(shown(kSingleRowTag)) << "an empty list hides the single row";
    EXPECT_EQ(words(kSingleTitleTag), "");
}

TEST_F(MissionListTest, DelayedRebuildUsesTheCopyOfItsTime) {
    getMissionTotal() = {mainQuest(107, 2), ofKind(RewardLine)};
    Change_Mission_UI(0.5);
    // Three frames end before the 0.5 s delay, so no list view may exist yet; the forty frames
    // further down go past it.
    frames(3);
    EXPECT_FALSE(findListViewData(missionListWidget(kRowListTag)));
    // Both the tracked list and its row copy grow from two entries to three during the wait. Row 3
    // can exist only if the rebuild reads the entries when it runs and not when it was requested.
    getMissionTotal().push_back(ofKind(BraLine));
    getT_MissionItem() = getMissionTotal();
    frames(40);
    ASSERT_TRUE(findListViewData(missionListWidget(kRowListTag)));
    EXPECT_TRUE(missionRow(3));
}

// Starts with one bounty in the single row. The quest message adds a main quest with progress 0 of
// 3, which makes two entries and forces the change to the list. The handler switches the visible
// widgets itself and leaves building the list view for later.
TEST_F(MissionListTest, ANewMainQuestIntoAListRebuildsTheListAMomentLater) {
    track({ofKind(RewardLine)});
    netData::stQuestCreate created;
    created.mutable_info()->set_dwid(109);
    created.mutable_info()->set_byqueststatus(1);
    auto* condition = created.mutable_info()->add_stgcondition();
    condition->set_nvalue(0);
    condition->set_ncount(3);
    CallBack_9_2(created);
    ASSERT_EQ(getT_MissionItem().size(), 2u);
    EXPECT_TRUE(shown(kRowListTag)) << "the mode switches at once";
    EXPECT_TRUE(shown(kTwoRowFrameTag));
    // Steps of 0.02 s place the rebuild in time: three steps make 0.06 s, when the list is shown
    // but has no data, and two more make 0.10 s, when the data must be there. The rows then need
    // some further frames.
    frames(3, 0.02f);
    EXPECT_FALSE(findListViewData(missionListWidget(kRowListTag))) << "0.06 s on";
    frames(2, 0.02f);
    ASSERT_TRUE(findListViewData(missionListWidget(kRowListTag))) << "0.1 s on";
    frames(6);
    EXPECT_TRUE(missionRow(1) && missionRow(2));
}

// Follows the row's two lines through a talk quest, a running kill, a reached kill and a level
// lock. Each step tracks a new list, so the texts must be rewritten in full and nothing of the
// former state may stay.
TEST_F(MissionListTest, SingleRowMainLineByStateAndLevel) {
    track({mainQuest(107, 2)});
    EXPECT_EQ(words(kSingleTitleTag), "[主] 与铁匠_新手村对话");
    // The counters of this talk quest are 0 and 0, yet the row shows 0/1: a talk counts as one
    // step and its goal doesn't come from ShouldMonsterNum.
    EXPECT_EQ(words(kSingleCountTag), "0/1 (进行中)");
    EXPECT_FALSE(shown(kSingleFlyTag)) << "no teleport up to quest 107";
    EXPECT_TRUE(missionCanDo());

    track({mainQuest(108, 1, 2, 5)});
    EXPECT_EQ(words(kSingleCountTag), "2/5 (进行中)");
    EXPECT_TRUE(shown(kSingleFlyTag));

    // With 5 of 5 the goal is met, so the title turns from the task to the NPC who takes the
    // report, and the state word after the count changes with it.
    track({mainQuest(108, 1, 5, 5)});
    EXPECT_EQ(words(kSingleTitleTag), "[主] 回复:村长") << "the end NPC's name cut at _";
    EXPECT_EQ(words(kSingleCountTag), "5/5 (已达成)");

    // The level lock, with each level of the daily activities' open level.
    struct Case {
        int64_t level;
        const char* line;
    };
    // Both levels are below the 30 that quest 1002 needs, so title and buttons are the same for
    // both. The second line differs: level 5 gets the plain count, while level 25 is past the
    // daily activities' open level and gets their text.
    for (const Case c : {Case{5, "0/1(进行中)"}, Case{25, "查看今日可做"}}) {
        SCOPED_TRACE(c.level);
        level(c.level);
        track({mainQuest(1002, 2)});
        EXPECT_EQ(words(kSingleTitleTag), "[主] 达到30级可完成");
        EXPECT_EQ(words(kSingleCountTag), c.line);
        EXPECT_FALSE(missionCanDo());
        EXPECT_TRUE(shown(kLockDailyTag) && shown(kLockIdleTag));
        // The locked row takes no touches itself; the two lock buttons are what the player can use
        // in this state.
        EXPECT_FALSE(dynamic_cast<engine::Widget*>(missionListWidget(kSingleRowTag))->isTouchEnabled());
    }
    level(30);
    // The tracked list is unchanged here and the level alone has risen to 30, so a plain redraw
    // has to notice that the lock no longer applies and hide its buttons.
    UpdateUI_UI_Mission_List();
    EXPECT_FALSE(shown(kLockDailyTag)) << "the able state comes back first";
}

// DisplayKilMonsterAni works as a one-time request. A redraw with true passes over the effect but
// keeps the request, and a later redraw with false plays it and sets the field back to 0. If the
// skipping redraw cleared it, the player would miss the effect.
TEST_F(MissionListTest, SkippedCompletionEffectWaitsForThePlainRedraw) {
    Mission_Track_Data e = mainQuest(108, 1, 5, 5);
    e.DisplayKilMonsterAni = 1;
    track({e});
    engine::Node* row = missionListWidget(kSingleRowTag);
    // track() has already played the burst once and used up the request. The node is removed and
    // the field set again so that the next checks see a new burst and not the old one.
    row->removeChildByTag(kCompletionEffectTag);
    getMissionTotal().front().DisplayKilMonsterAni = 1;
    UpdateUI_UI_Mission_List(true);
    EXPECT_EQ(getMissionTotal().front().DisplayKilMonsterAni, 1);
    EXPECT_FALSE(row->getChildByTag(kCompletionEffectTag));
    UpdateUI_UI_Mission_List(false);
    EXPECT_EQ(getMissionTotal().front().DisplayKilMonsterAni, 0);
    EXPECT_TRUE(row->getChildByTag(kCompletionEffectTag));
}

TEST_F(MissionListTest, BountyAndLoneRowTexts) {
    Mission_Track_Data b = ofKind(RewardLine);
    b.QuestState = 1;
    b.NowMonsterNum = 3;
    b.ShouldMonsterNum = 10;
    b.monId = 1404;
    b.nQuestId = 5001;
    // The (2/10) in the title comes from these day totals, while the 3/10 in the count line comes
    // from the entry's own kill counters. They are set before track() because the texts are
    // composed during that call.
    getRiMission().surplusNum = 2;
    getRiMission().totalCirNum = 10;
    track({b});
    EXPECT_EQ(words(kSingleTitleTag), "[赏] (2/10)击败" + trackerMonsterName(1404));
    EXPECT_EQ(words(kSingleCountTag), "3/10 (进行中)");

    // The title of a rebirth entry takes its round from CurCirNum and TotalCirNum, giving (1/3)
    // here, and nTotalCount 8 has no part in it. At status 1 none of the three row buttons is
    // shown.
    Mission_Track_Data r = ofKind(ZShengLine);
    r.byQuestStatus = 1;
    r.CurCirNum = 1;
    r.TotalCirNum = 3;
    r.Title = "斩妖";
    r.nTotalCount = 8;
    track({r});
    EXPECT_EQ(words(kSingleTitleTag), "[转] (1/3)斩妖");
    EXPECT_FALSE(shown(kSingleFlyTag) || shown(kSingleGoTag) || shown(kSingleClaimTag));
}

// The same entry, 2 of 5 kills, is put through memoirTexts for both places. Boss, KillTTT and
// KillFuBen targets show 0/1 in both, 0 and KillJQ show 2/5 in both, and KillYZ is the split case:
// 2/5 on the single row but 0/1 in the list.
TEST_F(MissionListTest, BiographyKillCountsBySpecialTargetOnTheSingleRowAndTheListRows) {
    // SetUp doesn't load this table, and the row of quest 3001 is needed for the texts, so it is
    // loaded and checked before the loop.
    loadDataTable("mydb_MemoirQuest_tbl");
    const DataRow* q = questRow("mydb_MemoirQuest_tbl", 3001);
    ASSERT_TRUE(q);
    // A kill in progress, 2 of 5: the count, or "0/1" for a target that counts nothing.
    const struct {
        int64_t category;
        bool singleFresh, listFresh;
    } cases[] = {{0, false, false}, {KillBoss, true, true},  {KillTTT, true, true},
                 {KillFuBen, true, true}, {KillYZ, false, true}, {KillJQ, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        Mission_Track_Data e = ofKind(MemoirLine);
        e.nQuestId = 3001;
        e.MissionState = 1;
        e.dwQuestType = 121;
        e.NowMonsterNum = 2;
        e.ShouldMonsterNum = 5;
        e.KillMonsterCategory = c.category;
        const std::string single = memoirTexts(e, *q, TrackerRowPlace::Single).count;
        const std::string row = memoirTexts(e, *q, TrackerRowPlace::List).count;
        EXPECT_NE(single.find(c.singleFresh ? "0/1" : "2/5"), std::string::npos) << single;
        EXPECT_NE(row.find(c.listFresh ? "0/1" : "2/5"), std::string::npos) << row;
        // KillYZ is also drawn for real, since it is the kind whose texts differ by place: the
        // panel has to use the single-row form and not the list form.
        if (c.category == KillYZ) {
            track({e});
            EXPECT_EQ(words(kSingleCountTag), "2/5 (进行中)") << "the single row draws its own";
        }
    }
}

// Two ways of hiding are kept apart. A request to hide, or masked names, moves the root off the
// screen and leaves its flag alone; a boss room clears the flag. A check of isVisible() alone
// therefore doesn't tell whether the tracker can be seen.
TEST_F(MissionListTest, HiddenByPositionOnBossRoomsAndMaskedMaps) {
    SetVisibleUI_UI_Mission_List(false);
    EXPECT_FLOAT_EQ(root->getPositionY(), kTrackerOffScreenY);
    EXPECT_TRUE(root->isVisible()) << "hidden by position, not by its flag";
    SetVisibleUI_UI_Mission_List(true);
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);

    g_MaskPlayerName(true);
    // The call asks for a visible tracker, but the mask wins over the argument.
    SetVisibleUI_UI_Mission_List(true);
    EXPECT_FLOAT_EQ(root->getPositionY(), kTrackerOffScreenY) << "names masked: off the screen";
    g_MaskPlayerName(false);

    GameScene_SetNowMapID(8009);  // a boss room
    SetVisibleUI_UI_Mission_List(true);
    EXPECT_FALSE(root->isVisible());
    GameScene_SetNowMapID(1004);
    // Leaving the boss room has to restore both the flag and the position, so both are checked.
    SetVisibleUI_UI_Mission_List(true);
    EXPECT_TRUE(root->isVisible());
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);
}

TEST_F(MissionListTest, CollapseSlidesAtTwoThousandPixelsASecond) {
    track({mainQuest(107, 2), ofKind(RewardLine), ofKind(BraLine)});
    // With three entries the single row is hidden, yet it slides along with the rest of the panel,
    // so its position can still be used to measure the movement.
    engine::Node* row = missionListWidget(kSingleRowTag);
    engine::Node* log = missionListWidget(kQuestLogTag);
    auto* toggle = dynamic_cast<engine::Widget*>(missionListWidget(kToggleTag));
    const float x0 = row->getPositionX(), log0 = log->getPositionX();
    const float width = row->getContentSize().width;  // 240: 0.12 s
    testsupport::tapWidget(root, kToggleTag);
    EXPECT_FALSE(get_bExtend());
    frames(3, 0.02f);
    // Three steps of 0.02 s have passed. At 2000 pixels a second one step is 40 pixels, so the
    // expected 80 with a margin of 41 accepts a slide that has counted one, two or three of them.
    EXPECT_NEAR(row->getPositionX(), x0 + 2000 * 0.04f, 41) << "about one frame behind at most";
    // The toggle is locked during the slide, so a second tap can't start the opposite movement
    // from a half-way position.
    EXPECT_FALSE(toggle->isTouchEnabled());
    // Ten more steps add 0.2 s, well past the 0.12 s needed for 240 pixels. The end position is
    // compared exactly because the slide must stop at the row's width and not overshoot by part of
    // a frame.
    frames(10, 0.02f);
    EXPECT_FLOAT_EQ(row->getPositionX(), x0 + width);
    EXPECT_FLOAT_EQ(log->getPositionX(), log0 + width);
    EXPECT_TRUE(toggle->isTouchEnabled());
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(log)->isTouchEnabled());
    EXPECT_TRUE(shown(kToggleClosedIconTag));
    EXPECT_FALSE(shown(kToggleOpenIconTag));

    // 2-58 while collapsed shows nothing until the expand ends.
    CallBack_2_58(netData::stChangeStrong());
    EXPECT_FALSE(shown(kHintBubbleTag));
    testsupport::tapWidget(root, kToggleTag);
    // Twelve steps make 0.24 s, enough for the 0.12 s slide back. The hint message received while
    // collapsed was remembered, and its bubble appears now without a second message.
    frames(12, 0.02f);
    EXPECT_TRUE(get_bExtend());
    EXPECT_FLOAT_EQ(row->getPositionX(), x0);
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(log)->isTouchEnabled());
    EXPECT_TRUE(shown(kHintBubbleTag));
}

// Covers the hint's life: a message shows the bubble with its shaking pointer, a second message
// replaces the pointer, closing clears all of it, and the switch makes later messages have no
// visible effect.
TEST_F(MissionListTest, GetStrongerHintAndItsSwitch) {
    CallBack_2_58(netData::stChangeStrong());
    EXPECT_TRUE(shown(kHintBubbleTag));
    engine::Node* first = strongerPointer();
    ASSERT_TRUE(first);
    const float x = first->getPositionX();
    frames(5);
    EXPECT_NE(first->getPositionX(), x) << "the pointer shakes";
    // The reference keeps the first pointer alive after it is replaced. Without it the node could
    // be freed, which would make the getParent() check invalid and let a new node reuse the same
    // address.
    engine::Ref<engine::Node> held(first);
    CallBack_2_58(netData::stChangeStrong());
    EXPECT_NE(strongerPointer(), first);
    EXPECT_FALSE(held->getParent()) << "the new pointer replaces the old";
    testsupport::tapWidget(root, kHintCloseTag);
    EXPECT_FALSE(shown(kHintBubbleTag));
    EXPECT_FALSE(missionHintPending());
    EXPECT_FALSE(strongerPointer());

    // This tap turns the hints off and shows the mark for it; the message that follows must then
    // bring up neither bubble nor pointer.
    testsupport::tapWidget(root, kHintToggleTag);
    EXPECT_FALSE(missionHintEnabled());
    EXPECT_TRUE(shown(kHintMarkTag));
    CallBack_2_58(netData::stChangeStrong());
    EXPECT_FALSE(shown(kHintBubbleTag));
    EXPECT_FALSE(strongerPointer());
}

TEST_F(MissionListTest, FirstDrawingAndTearDown) {
    // The hint and its switch mark are brought up first, so that InitUI_UI_Mission_List has
    // something to undo and the checks after it can't pass on a panel that was already clean.
    CallBack_2_58(netData::stChangeStrong());
    testsupport::tapWidget(root, kHintToggleTag);
    ASSERT_TRUE(shown(kHintBubbleTag) && shown(kHintMarkTag));
    InitUI_UI_Mission_List();
    EXPECT_FALSE(shown(kHintBubbleTag));
    EXPECT_FALSE(shown(kHintMarkTag));
    EXPECT_EQ(words(kHintTextTag), "少侠好像有点力不从心，点击变强按钮查看如何提升自己。");
    EXPECT_EQ(missionListWidget(kToggleOpenIconTag)->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));

    track({mainQuest(107, 2), ofKind(RewardLine)});
    // The references keep the root and the list widget alive past the close, so the test can still
    // ask them for their parent and their list data.
    engine::Ref<engine::Node> held(root);
    engine::Ref<engine::Node> list(missionListWidget(kRowListTag));
    ASSERT_TRUE(findListViewData(list.get()));
    CloseUI_UI_Mission_List();
    EXPECT_FALSE(findListViewData(list.get())) << "the list view is torn down";
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(getMissionListNode(), nullptr) << "and the root forgotten";
    // The build function returns null as long as a root is remembered, so a non-null result here
    // depends on the close having cleared it.
    EXPECT_NE(UI_UI_Mission_List(), nullptr) << "so that it can be built again";
}

// Effects are found again by a fixed tag on their parent. Adding one twice therefore leaves one
// node, and removing works by tag without anyone keeping a pointer.
TEST_F(MissionListTest, EffectsUseFixedTagsOnce) {
    track({mainQuest(107, 2)});
    engine::Node* row = missionListWidget(kSingleRowTag);
    CompleteMission_Ani(false);
    EXPECT_TRUE(row->getChildByTag(kCompletionEffectTag));
    CompleteMission_Ani(true);
    EXPECT_FALSE(row->getChildByTag(kCompletionEffectTag)) << "the earlier burst goes, none comes";

    Add_ShouShi(row, 10, 10);
    Add_ShouShi(row, 10, 10);
    Add_Dianji_Ani(row);
    Add_Dianji_Ani(row);
    // Two calls of each function could have left four nodes; a total of 2 is one hand and one tap
    // mark.
    size_t hints = 0;
    for (const auto& c : row->getChildren()) hints += c->getTag() == kFingerHandTag || c->getTag() == kFingerTapTag;
    EXPECT_EQ(hints, 2u);
    // Delete_AllAni passes over a widget that isn't visible, so a caller that hides a widget first
    // and cleans it afterwards leaves its hints in place.
    row->setVisible(false);
    Delete_AllAni(row);
    EXPECT_TRUE(row->getChildByTag(kFingerHandTag)) << "a hidden widget keeps its hint";
    row->setVisible(true);
    Delete_AllAni(row);
    EXPECT_FALSE(row->getChildByTag(kFingerHandTag) || row->getChildByTag(kFingerTapTag));

    // Called with false, this still creates the mark, but hidden, which is why the node must exist
    // before its flag is read.
    g_MailShake(false);
    engine::Node* mark = missionListWidget(kMailTag)->getChildByTag(kMailMarkTag);
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->isVisible());
    g_OfferRewardRedDot(true);
    EXPECT_TRUE(shown(kBountyDotTag));

    engine::Node* tip = UI_OfferReward_Tips();
    ASSERT_TRUE(tip);
    PushUI(tip);
    // As with the tracker, a second build is refused while the first tip stands.
    EXPECT_EQ(UI_OfferReward_Tips(), nullptr);
    engine::input().tap({5, 5});
    EXPECT_EQ(GetVisibleUI_OfferReward_Tips(), std::nullopt) << "a touch anywhere closes it";
}

TEST_F(MissionListTest, NewMainQuestWalksFromQuest108AndPlaysItsStart) {
    struct Case {
        int64_t id;
        bool walks;
    };
    for (const Case c : {Case{107, false}, Case{108, true}}) {
        SCOPED_TRACE(c.id);
        // The role is stopped and its path emptied before each case; otherwise a path left from
        // earlier would look like a walk started by NewMission_Ani.
        Player_StopMove();
        Player_AStar(Player_GetMainRole()).clear();
        Mission_Track_Data e = mainQuest(c.id, 2);
        // The target lies on the map the role is already on, but away from its start at 20, 20, so
        // a walk shows up as a non-empty path without a map change.
        e.MapID = 1004;
        e.szMapPoint = {26, 20};
        track({e});
        NewMission_Ani();
        EXPECT_TRUE(missionListWidget(kSingleRowTag)->getChildByTag(kNewQuestEffectTag));
        // Both quests play the start effect, and the path tells them apart: it stays empty for 107
        // and is filled for 108.
        EXPECT_EQ(!Player_AStar(Player_GetMainRole()).empty(), c.walks);
    }
    // Collapsed, the toggle shows the start too.
    track({mainQuest(107, 2), ofKind(RewardLine), ofKind(BraLine)});
    toggleMissionList();
    // Ten steps make 0.2 s, so the collapse has ended before the row's start effect is requested
    // and the toggle stands in for the hidden row.
    frames(10, 0.02f);
    MissionItem_Ani(getMissionItemNode(), 1);
    EXPECT_TRUE(missionListWidget(kToggleTag)->getChildByTag(kNewQuestEffectTag));
}

// The order of the tracked entries gives the row numbers used below: branch 1, rebirth 2, clan 3,
// main quest 4. Each row is driven through its buttons, and the test reads the message or path
// request that comes out.
TEST_F(MissionListTest, RowButtonsAndRedrawMessages) {
    testsupport::CapturingSocket socket;
    Mission_Track_Data clan = ofKind(JiaZuLine);
    clan.byQuestStatus = JiaZuContinue;
    clan.MissionTargetType = 2;
    clan.NowMonsterNum = clan.ShouldMonsterNum = 4;
    Mission_Track_Data branch = ofKind(BraLine);
    branch.nQuestId = 1301;
    branch.bGetReward = 1;
    branch.UpdatePlayAni = 1;
    branch.ForeverPlayAni = 1;
    Mission_Track_Data rebirth = ofKind(ZShengLine);
    rebirth.byQuestStatus = 1;
    rebirth.KillMapID = 1004;
    track({branch, rebirth, clan, mainQuest(107, 2)});
    // Building the list may already have sent this request more than once, so the number so far is
    // taken as the base and the next check looks for one more.
    const int sends = socket.count(make_cmd(9, 88));
    EXPECT_GE(sends, 1);
    EXPECT_TRUE(UpdateUI_Mission_Item(3));
    EXPECT_EQ(socket.count(make_cmd(9, 88)), sends + 1) << "every redraw asks again";

    // The branch entry has both animation flags set. Two redraws in a row must still leave a
    // single glow and a single arrow on the button, where a plain add would stack them.
    UpdateUI_Mission_Item(1);
    UpdateUI_Mission_Item(1);
    engine::Node* button = FindWidByTag(missionRow(1), kRowButtonTag);
    size_t glow = 0, arrow = 0;
    for (const auto& c : button->getChildren()) {
        glow += c->getTag() == kNewQuestEffectTag;
        arrow += c->getTag() == kFingerHandTag;
    }
    EXPECT_EQ(glow, 1u);
    EXPECT_EQ(arrow, 1u);

    testsupport::tapWidget(missionRow(1), kRowClaimTag);
    EXPECT_EQ(socket.last<netData::stGetBranchAward>(make_cmd(9, 67))._questid(), 1301);

    // The entry holds a map id, 1004, but the message carries the id of an area, 103, so the tap
    // has to look up the area that lands on this map.
    testsupport::tapWidget(missionRow(2), kRowGoTag);
    const auto fly = socket.last<netData::stQueryFlyMove>(make_cmd(2, 63));
    EXPECT_EQ(fly.flytype(), 4);
    EXPECT_EQ(fly.parmvalue(), 103) << "the area whose landing map is 1004";

    testsupport::tapWidget(missionRow(1), kRowButtonTag);
    ASSERT_FALSE(findRoadCalls().empty());
    EXPECT_EQ(findRoadCalls().back(), (FindRoadCall{1, false}));

    // The list has four rows; a number past them returns false and must not touch a row.
    EXPECT_FALSE(UpdateUI_Mission_Item(9)) << "a row past the list";
}

// The entry is a reached kill of quest 108, so the teleport button is shown. Tapping it makes one
// fly request, and both the selected and the touched index become 1, the number of the first entry
// counted from one.
TEST_F(MissionListTest, SingleRowAndItsTeleportRunTheTrackerActions) {
    testsupport::CapturingSocket socket;
    track({mainQuest(108, 1, 5, 5)});
    testsupport::tapWidget(root, kSingleFlyTag);
    EXPECT_EQ(flyToRequests(), 1);
    EXPECT_EQ(getFlyFindTreasure(), QuestFlyQuest) << "a refused fly walks instead";
    EXPECT_EQ(getSelectedMissionIndex(), 1);
    EXPECT_EQ(getTouchIndex(), 1);

    // The state is set to false first, so finding it true at the end shows that the click changed
    // it. The road call carries true here, while a tap on a list row's button carries false.
    setMainMissionbState(false);
    Click_42561_Btns();
    ASSERT_FALSE(findRoadCalls().empty());
    EXPECT_EQ(findRoadCalls().back(), (FindRoadCall{1, true}));
    EXPECT_TRUE(getMainMissionbState());
}

}  // namespace
