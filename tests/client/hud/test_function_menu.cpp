// Function unlocks and the HUD function menu: the login list once per run, new functions with
// their stop, popups and silent openings, the story-map wait, the menu's rows, slides and
// marks, and the flights of arriving functions.
#include <gtest/gtest.h>

#include <vector>

#include "UnlockFixture.h"
#include "about_quest.pb.h"
#include "client/equip/EquipHub.h"
#include "client/hud/AutoFight.h"
#include "client/hud/HudTags.h"
#include "client/hud/HudValues.h"
#include "client/frame/StateReset.h"
#include "client/hud/Register.h"
#include "client/story/StoryCalls.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/WorldMsgHooks.h"

using namespace client;

namespace {

using Rows = std::array<std::vector<int>, 2>;

// Tests feed unlocks in as message 9-12 (the login list), as message 9-39 (new functions), or
// directly by add_new_function(). They then read the table through learned(), the menu through
// menuRows() and button positions, and the flights and popup queue through their counters. The
// sample table starts with entries 1 and 3 in row 1 and an empty row 2.
class FunctionMenuTest : public testsupport::UnlockFixture {
protected:
    static netData::stFuncOpened login(std::initializer_list<int> ids) {
        netData::stFuncOpened m;
        for (int id : ids) m.add_funcid(id);
        return m;
    }
    static netData::stNewFuncOpen opened(std::initializer_list<int> ids) {
        netData::stNewFuncOpen m;
        for (int id : ids) m.add_funcid(id);
        return m;
    }
    // The button must exist, so buildHud() has to come first.
    float x(const char* name) const { return menuButton(name)->getPositionX(); }
};

TEST_F(FunctionMenuTest, TheLoginListOpensItsFunctionsOnceAndFillsTheRows) {
    buildHud();
    CallBack_9_12(login({3, 62, 1, 20, 19, 34, 999}));
    // Entries 1 and 3 were in row 1 already; the list adds 2 and 4. A row is kept in the order of
    // the entries, not in the order in which they arrive.
    EXPECT_EQ(menuRows(), (Rows{std::vector<int>{1, 2, 3, 4}, std::vector<int>{2}}))
        << "技能 stays where it was; 宠物 opens row 2";
    for (int id : {3, 62, 1, 20, 19, 34}) EXPECT_TRUE(learned(id)) << id;
    EXPECT_TRUE(hudWidget(hudtag::kDaily)->isVisible()) << "group 6";
    EXPECT_TRUE(hudWidget(hudtag::kWelfare)->isVisible()) << "group 7";
    EXPECT_EQ(log.count("9-12: 1 function without a row in FUNCTION_LIMIT skipped (999)"), 1);
    EXPECT_FALSE(menuButton("家族")->isVisible()) << "nothing moves before the menu opens";

    // The second login list is ignored as a whole: 5 stays locked and the row does not grow.
    CallBack_9_12(login({5, 57}));
    EXPECT_FALSE(learned(5));
    EXPECT_EQ(menuRows()[0], (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(FunctionMenuTest, AGroupOneRowThatNamesNoMenuEntryTakesNoSlot) {
    // The name matches no entry of the menu. The function still counts as learned, but the
    // mismatch is logged with its ID and the rows stay as they were.
    writeTable("FUNCTION_LIMIT", R"({"63": {"name": "乾坤袋", "group": 1, "Tip": false,
                                            "path": "", "msg": 0, "Learned": false}})");
    // The changed table takes effect only once it is read again.
    loadFunctionLimit();
    applyLoginFunctions({63});
    EXPECT_TRUE(learned(63));
    EXPECT_EQ(menuRows(), (Rows{std::vector<int>{1, 3}, std::vector<int>{}}));
    EXPECT_EQ(log.count("cclog: error:ID为63的功能配置错误！"), 1);
}

TEST_F(FunctionMenuTest, OpeningSlidesEachButtonOutAndClosingSlidesItBack) {
    engine::Node* root = buildHud();
    applyLoginFunctions({20, 62, 57});  // row 1 full
    do_functionList(root);
    EXPECT_TRUE(get_Menu_State());
    EXPECT_TRUE(menuButton("技能")->isVisible());
    EXPECT_FALSE(menuButton("宠物")->isVisible()) << "row 2 is empty";
    // Buttons slide 40 px a frame and stop at their slot. Slot 1 at 70 needs two frames, and slot
    // 5 at 390 needs ten, because nine reach only 360.
    frames(2);
    EXPECT_EQ(x("技能"), menuSlotX(1)) << "slot 1 needs 2 frames";
    frames(7);
    EXPECT_LT(x("战骑"), menuSlotX(5));
    frames(1);
    EXPECT_EQ(x("战骑"), 390) << "slot 5 needs 10 frames";
    // The panel and the arrow take longer than the buttons, so they are checked after 20 frames in
    // total.
    frames(10);
    EXPECT_FLOAT_EQ(hudWidget(hudtag::kFunctionMenuArrow)->getRotation(), 180);
    EXPECT_EQ(hudWidget(hudtag::kFunctionMenuPanel)->getPosition(), (engine::Vec2{144 - 480, 529}));

    do_functionList(root);
    EXPECT_FALSE(get_Menu_State());
    frames(10);
    EXPECT_EQ(x("战骑"), 0);
    // The button has to stay visible on its way back, so hiding it is the last act of the slide
    // and not part of the closing call.
    EXPECT_FALSE(menuButton("战骑")->isVisible()) << "hidden on reaching 0";
    frames(10);
    EXPECT_EQ(hudWidget(hudtag::kFunctionMenuPanel)->getPosition(), (engine::Vec2{0, 529}));
    EXPECT_FLOAT_EQ(hudWidget(hudtag::kFunctionMenuArrow)->getRotation(), 0);
}

TEST_F(FunctionMenuTest, ClosingWhileStillSlidingOutStartsTheWayBackFromTheSlots) {
    engine::Node* root = buildHud();
    do_functionList(root);
    frames(1);
    // One frame out, 五行阵 stands at 40 of the 150 that slot 2 requires.
    EXPECT_EQ(x("五行阵"), 40);
    do_functionList(root);
    // Closing puts the button at its slot first and then slides back: 150, 110, 70, 30, and the
    // fourth frame stops at 0 instead of -10. If the opening slide were still running, the first
    // frame would not land on 110.
    EXPECT_EQ(x("五行阵"), menuSlotX(2)) << "jumps to its slot";
    frames(1);
    EXPECT_EQ(x("五行阵"), menuSlotX(2) - 40) << "the opening slide stopped";
    frames(3);
    EXPECT_EQ(x("五行阵"), 0);
}

TEST_F(FunctionMenuTest, ArrivalsWithTheMenuOpenTakeTheirSlotAndSlideTheRowAlong) {
    engine::Node* root = buildHud();
    do_functionList(root);
    frames(10);
    // 神器 goes behind the two entries present, into slot 3 at 230. It starts at slot 2's 150 and
    // moves 10 px a frame, so seven frames reach 220 and the eighth arrives.
    add_new_function("神器", 0);
    EXPECT_EQ(x("神器"), menuSlotX(2)) << "appended: from its predecessor's slot";
    frames(7);
    EXPECT_LT(x("神器"), 230);
    frames(1);
    EXPECT_EQ(x("神器"), 230) << "8 frames of 10 px";
    EXPECT_EQ(functionFlightsInAir(), 1);

    // 家族 belongs between the two first entries, so it takes slot 2 and the buttons behind it move
    // on by one slot of 80 px: 五行阵 to 230 and 神器 to 310.
    add_new_function("家族", 0);
    EXPECT_TRUE(menuButton("家族")->isVisible());
    EXPECT_EQ(x("家族"), 150) << "shown at once in slot 2";
    frames(8);
    EXPECT_EQ(x("五行阵"), 230);
    EXPECT_EQ(x("神器"), 310);
    EXPECT_EQ(menuRows()[0], (std::vector<int>{1, 2, 3, 4}));

    add_new_function("装备", 0);
    EXPECT_EQ(x("装备"), 70) << "an empty row: at once";
    // Adding a function that is already in the row logs a warning and changes nothing. 切换 does not
    // enter row 1 either, so its size stays 4.
    add_new_function("家族", 0);
    EXPECT_EQ(log.count("cclog: error:[警告]已经开启了此功能"), 1);
    add_new_function("切换", 0);
    EXPECT_EQ(menuRows()[0].size(), 4u);
}

TEST_F(FunctionMenuTest, AnArrivalWithTheMenuClosedMarksTheMainMenuButtonUntilItOpens) {
    engine::Node* root = buildHud();
    add_new_function("宠物", 0);
    // The row is updated even though the menu is closed; only the button stays hidden. The mark on
    // the main button stands in for it until the menu opens.
    EXPECT_EQ(menuRows()[1], (std::vector<int>{2}));
    EXPECT_FALSE(menuButton("宠物")->isVisible());
    EXPECT_EQ(functionTipShown(hudtag::kFunctionMenu), true);
    do_functionList(root);
    EXPECT_EQ(functionTipShown(hudtag::kFunctionMenu), false);
    frames(3);
    EXPECT_EQ(x("宠物"), menuSlotX(1));
}

TEST_F(FunctionMenuTest, TheFlyingIconFadesOnItsWayAndLandsWhereTheButtonIs) {
    buildHud();
    add_new_function("宠物", 0);
    ASSERT_EQ(functionFlightsInAir(), 1);
    engine::Node* icon = nullptr;
    // The flying layout hangs directly under the scene, so each child is searched for the image.
    // The icon stays null if none has it, which the assertion catches.
    for (engine::Node* child : gameScene()->getChildren()) {
        if ((icon = FindWidByTag(child, kFlightImageTag))) break;
    }
    ASSERT_TRUE(icon);
    // Landing removes the layout, after which the raw pointer may dangle. The handle can still be
    // asked about its parent.
    const engine::NodeHandle handle(icon);
    // From (436, 281) to (363, 567): about 295 px, 30 frames of 10 px.
    frames(15);
    // Halfway along, the icon has lost about half its opacity. The tolerance of 10 covers roughly
    // one frame of fading.
    EXPECT_NEAR(icon->getOpacity(), 255 / 2, 10);
    frames(14);
    EXPECT_EQ(functionFlightsInAir(), 1);
    frames(1);
    EXPECT_EQ(functionFlightsInAir(), 0);
    EXPECT_FALSE(handle.hasParent()) << "the layout is removed on landing";
}

TEST_F(FunctionMenuTest, NewFunctionsStopThePlayerOnceAndAnnounceTheTipOnesOneByOne) {
    buildHud();
    // Auto-fight runs first, so there is something for the message to stop.
    AutoFight();
    ASSERT_TRUE(GetIsAutoFight());
    netData::stNewFuncOpen message = opened({3, 23, 5});
    // 10000 unknown IDs must end up in a single warning that names only the first five, not in one
    // log line each.
    for (int id = 1000; id < 11000; ++id) message.add_funcid(id);  // no rows: skipped
    log.clear();
    CallBack_9_39(message);
    EXPECT_EQ(log.count("without a row"), 1) << "one warning for the message";
    EXPECT_EQ(log.count("9-39: 10000 functions without a row in FUNCTION_LIMIT skipped (1000, "
                        "1001, 1002, 1003, 1004, ...)"),
              1);
    EXPECT_FALSE(GetIsAutoFight());
    EXPECT_TRUE(learned(23)) << "silent: open at once";
    EXPECT_TRUE(learned(3)) << "its popup shows";
    EXPECT_FALSE(learned(5)) << "waits in the queue";
    EXPECT_EQ(newFunctionCurrent(), 3);
    // New popups enter at the front and the one showing sits at the back: 3 came first and is
    // showing, 5 waits its turn.
    EXPECT_EQ(newFunctionQueue(), (std::deque<int>{5, 3}));
    EXPECT_EQ(functionFlightsInAir(), 0) << "no flight for a silent function";
    // The stop is a timer recognised by its info text. There must be one for the whole message,
    // although three of its functions have rows.
    const auto stops =
        std::count_if(Timer_GetAllInfo().begin(), Timer_GetAllInfo().end(), [](const auto& t) {
            return t.second.cinfo.find("新功能开启停止移动") != std::string::npos;
        });
    EXPECT_EQ(stops, 1);
    frames(61);
    EXPECT_EQ(std::count_if(Timer_GetAllInfo().begin(), Timer_GetAllInfo().end(),
                            [](const auto& t) {
                                return t.second.cinfo.find("新功能开启停止移动") !=
                                       std::string::npos;
                            }),
              0)
        << "61 frames";
}

TEST_F(FunctionMenuTest, EquipmentSlotsOpenAtOnceAndReachTheHubsMarks) {
    // 51 comes first in the message, yet the popup showing is for 40.
    CallBack_9_39(opened({51, 40}));
    EXPECT_TRUE(learned(51));
    EXPECT_TRUE(learned(40)) << "a slot opens at once even with a popup";
    EXPECT_EQ(equipSlotNewMarks(), (std::set<int>{40})) << "51 carries no mark";
    EXPECT_EQ(newFunctionCurrent(), 40);
}

TEST_F(FunctionMenuTest, ASilentMenuFunctionTakesItsSlotAtOnce) {
    // The row is replaced by one with Tip false, which makes 战骑 a silent function. It then takes
    // its slot without a popup or a flight, and only the mark on the closed menu tells of it.
    writeTable("FUNCTION_LIMIT", R"({"57": {"name": "战骑", "group": 1, "Tip": false,
                                            "path": "", "msg": 0, "Learned": false}})");
    loadFunctionLimit();
    engine::Node* root = buildHud();
    CallBack_9_39(opened({57}));
    EXPECT_EQ(menuRows()[0], (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(functionTipShown(hudtag::kFunctionMenu), true);
    EXPECT_FALSE(Isable_UI_NewFunctionOpen());
    EXPECT_EQ(functionFlightsInAir(), 0);
    do_functionList(root);
    frames(10);
    EXPECT_EQ(x("战骑"), menuSlotX(3));
}

TEST_F(FunctionMenuTest, NewFunctionsOnTheStoryMapWaitForTheNextMap) {
    GameScene_SetNowMapID(kPrologueMap);
    // Messages that arrive on the story map are kept whole. Setting up that same map again does
    // not release them; a different map does.
    CallBack_9_39(opened({23}));
    CallBack_9_39(opened({3}));
    EXPECT_FALSE(learned(23));
    EXPECT_FALSE(Isable_UI_NewFunctionOpen());
    FunctionUnlock_MapSetUp(kPrologueMap);
    EXPECT_FALSE(learned(23));
    GameScene_SetNowMapID(1001);
    FunctionUnlock_MapSetUp(1001);
    EXPECT_TRUE(learned(23));
    EXPECT_EQ(newFunctionCurrent(), 3) << "applied in arrival order, popups included";
    // If the kept messages were not dropped after use, this second map change would queue 3 again
    // and the size would be 2.
    FunctionUnlock_MapSetUp(1002);
    EXPECT_EQ(newFunctionQueue().size(), 1u) << "applied once";
}

TEST_F(FunctionMenuTest, TheArrivalOfAPoppedFunctionSetsItsMarkAndFliesByGroup) {
    buildHud();
    // Adding to the list only queues the function. This call carries out the arrival: the mark,
    // the menu slot and the flight.
    new_function_add_list(3);
    do_fun_list();
    EXPECT_TRUE(Function_Tips_Show_Group()["宠物招募"]);
    EXPECT_FALSE(Function_Tips_Show_Group()["技能升星"]);
    EXPECT_EQ(menuRows()[1], (std::vector<int>{2}));
    EXPECT_EQ(functionFlightsInAir(), 1);

    new_function_add_list(19);  // group 6: to the activities point, downwards
    do_fun_list();
    EXPECT_EQ(functionFlightsInAir(), 2);
    new_function_add_list(34);  // group 7: to the welfare button
    do_fun_list();
    // The two groups differ in timing: the daily button shows as soon as the function arrives,
    // while the welfare button waits for its icon to land.
    EXPECT_TRUE(hudWidget(hudtag::kDaily)->isVisible());
    EXPECT_FALSE(hudWidget(hudtag::kWelfare)->isVisible());
    frames(60);
    EXPECT_EQ(functionFlightsInAir(), 0);
    EXPECT_TRUE(hudWidget(hudtag::kWelfare)->isVisible()) << "shown on arrival";
}

TEST_F(FunctionMenuTest, TheWorldsLocksReadTheUnlockTableAndItsMapSwitchAppliesTheKeptOnes) {
    // Registering fills the world's hooks. The test then goes through them alone, as the world
    // does.
    registerHud();
    EXPECT_EQ(worldMsgHudHooks().functionLock(15).Learned, false);
    EXPECT_EQ(worldMsgHudHooks().functionLock(15).msg, 937015);
    EXPECT_TRUE(worldMsgHudHooks().functionLock(999).Learned) << "no row gates nothing";
    applyLoginFunctions({15});
    // The lock is read from the table at each call, so a function learned later shows as open
    // without registering again.
    EXPECT_TRUE(worldMsgHudHooks().functionLock(15).Learned);
    GameScene_SetNowMapID(kPrologueMap);
    CallBack_9_39(opened({23}));
    worldHudHooks().selectUI(kPrologueMap);
    EXPECT_FALSE(learned(23));
    GameScene_SetNowMapID(1001);  // the map set makes the new map current before the HUD mode
    worldHudHooks().selectUI(1001);
    EXPECT_TRUE(learned(23));
    // The hooks are global and would still be set for later tests, so both sets are emptied.
    worldMsgHudHooks() = {};
    worldHudHooks() = {};
}

}  // namespace

// A fresh run has read no unlock table: after the state reset every function reads as open
// until the table is read again, whatever a run before had locked.
TEST_F(FunctionMenuTest, TheStateResetForgetsTheRowsReadFromTheTable) {
    // The row must exist before the reset, or the null result afterwards would prove nothing.
    ASSERT_NE(Lock_Function(62), nullptr);
    EXPECT_FALSE(functionLearned(62));
    client::resetClientState();
    EXPECT_EQ(Lock_Function(62), nullptr);
    // A missing row reads as learned, so a function is locked only by a row that says so.
    EXPECT_TRUE(functionLearned(62));
}
