// The forced guide's runner: the step table's reader, showing a step, talk steps with and
// without their countdown, forced steps with their copy, hand and press, the skip rule with its
// confirmation and 9-89, the bullseye, the step gate and the clone tips.
#include <gtest/gtest.h>

#include "about_quest_1.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/story/GuideButtons.h"
#include "engine/core/Error.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "GuideFixture.h"
#include "client/activities/WelfareState.h"

namespace {

using namespace client;
using testsupport::GuideFixture;

constexpr const char* kHud = "主界面_主角头像";
constexpr int kSkipCmd = make_cmd(9, 89);

// The text the rich-text layout put under a widget (its runs' strings, in order).
std::string laidText(engine::Node* node) {
    // Text is gathered depth first, each child's own string before those beneath it. The node's
    // own text is left out, and a null node gives an empty string, so a missing widget fails a
    // comparison without crashing.
    std::string out;
    if (!node) return out;
    for (engine::Node* child : node->getChildren()) {
        if (auto* t = dynamic_cast<engine::Text*>(child)) out += t->getString();
        out += laidText(child);
    }
    return out;
}

// Adds nothing of its own; it groups the tests that need the world and the guide's helpers. The
// step table's refusals are tested with a plain TEST, since reading text needs neither.
class GuideRunnerTest : public GuideFixture {};

TEST(GuideStepTable, RefusesAFileNamingChapterStepAndField) {
    // A table text that must be refused and the part of the error that has to name the place of
    // the fault.
    struct Case {
        const char* text;
        const char* names;
    } cases[] = {
        {R"({"x": {"maxcount": 1}})", "chapter \"x\""},
        {R"({"3": {"1": {}}})", "chapter \"3\" field maxcount"},
        {R"({"3": {"maxcount": 1, "one": {}}})", "chapter \"3\" step \"one\""},
        {R"({"3": {"maxcount": 1, "1": {"Tags": "55103"}}})", "chapter \"3\" step \"1\" field Tags"},
        {R"({"3": {"maxcount": 1, "1": {"Tips": 5}}})", "step \"1\" field Tips"},
        {R"({"3": {"maxcount": 1, "1": {"ForceBtn": 1}}})", "step \"1\" field ForceBtn"},
        {R"({"3": {"maxcount": 1, "1": {"autoJumpTime": 1.5}}})", "field autoJumpTime"},
        {R"({"3": {"maxcount": 1, "1": {"autoJumpTime": -2}}})", "field autoJumpTime"},
        {R"([1, 2])", "the table"},
    };
    // A good chapter is loaded first, so each refusal can be checked to have left it in place.
    loadNoobsHelpText(R"({"4": {"maxcount": 1, "1": {"PagesName": "任务04", "Tags": 42561}}})", "ok");
    for (const Case& c : cases) {
        try {
            loadNoobsHelpText(c.text, "res/config/NoobsHelp.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::ScriptError& e) {
            // The second argument of the load is the name errors are reported under, so it must
            // appear in the message along with the chapter, step or field.
            EXPECT_NE(std::string(e.what()).find("res/config/NoobsHelp.json"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
        ASSERT_TRUE(guideStep(4, 1)) << "a refused file leaves the table as it was";
    }
    const Guide_Step_Data* step = guideStep(4, 1);
    EXPECT_TRUE(step->ForceBtn) << "an absent ForceBtn is a forced step";
    EXPECT_EQ(step->ClickEvent, 0);
    // Empties the table by hand, because a plain TEST has no fixture to do it.
    resetGuideSteps();
}

TEST_F(GuideRunnerTest, TheShippedTableLoadsEveryStepOfEveryChapter) {
    defineClientModules();
    ASSERT_TRUE(require(kNoobsHelpModule));
    ASSERT_FALSE(freshmeat().empty());
    for (const auto& [number, chapter] : freshmeat()) {
        // Each number from 1 to maxcount must be present. With the size check below, equal to
        // maxcount, that leaves no room for a step numbered outside the range.
        for (int64_t s = 1; s <= chapter.maxcount; ++s) {
            EXPECT_TRUE(guideStep(number, s)) << "chapter " << number << " step " << s;
        }
        EXPECT_EQ(static_cast<int64_t>(chapter.steps.size()), chapter.maxcount) << number;
    }
}

TEST_F(GuideRunnerTest, AMissingChapterOrStepLogsAndShowsNothing) {
    chapter(3, {talk("你好")});
    // Chapter 7 does not exist, and chapter 3 has just one step. Both cases log the same message,
    // told apart by the numbers at its end.
    Run_NoobsHelp(7, 1);
    Run_NoobsHelp(3, 2);
    EXPECT_EQ(log.count("error:没有对应的新手引导章节！7,1"), 1);
    EXPECT_EQ(log.count("error:没有对应的新手引导章节！3,2"), 1);
    EXPECT_FALSE(Is_NoobsHelp());
    EXPECT_TRUE(guideShownSteps().empty());
}

TEST_F(GuideRunnerTest, StepsStartedOverOneAnotherKeepTheNewestFewShown) {
    std::vector<std::string> steps;
    for (int i = 1; i <= 12; ++i) steps.push_back(talk("第" + std::to_string(i) + "步"));
    chapter(3, steps);
    // No frames are played in between, so each step starts while the one before is still
    // preparing. Eight of the twelve remain, so 12 - 8 = 4 go and the oldest left is step 5.
    for (int i = 1; i <= 12; ++i) Run_NoobsHelp(3, i);
    const auto shown = guideShownSteps();
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown.front()->step, 5) << "the oldest four went";
    EXPECT_EQ(shown.back()->step, 12);
    for (const auto& step : shown) EXPECT_TRUE(step->shown());
    EXPECT_TRUE(Is_NoobsHelp());
}

TEST_F(GuideRunnerTest, ATalkStepShowsItsSpeakerAndEndsOnATapAfterItsPreparation) {
    chapter(3, {talk("道友你好"), talk("再会", 0, false, 1)});
    // Started without show(), because the tap below has to come before the 0.2 s preparation is
    // over.
    Run_NoobsHelp(3, 1);
    ASSERT_TRUE(Is_NoobsHelp());
    engine::Node* root = guideTopOverlay();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getLocalZOrder(), kGuideOverlayZ);
    EXPECT_EQ(overlayWidget(kGuideDimTag)->getOpacity(), 50);
    EXPECT_EQ(overlayWidget(kGuidePanelLeft)->getLocalZOrder(), 4);
    EXPECT_EQ(overlayWidget(kGuidePanelRight)->getLocalZOrder(), 4);
    EXPECT_TRUE(overlayWidget(kGuidePanelLeft)->isVisible());
    EXPECT_FALSE(overlayWidget(kGuidePanelRight)->isVisible());
    EXPECT_EQ(laidText(overlayWidget(kGuideTextLeft)), "道友你好");
    tapBackground();
    EXPECT_EQ(guideShownSteps().size(), 1u) << "taps before the preparation do nothing";
    // 15 frames are 0.25 s, so the preparation has passed and the hint is laid out.
    frames(15);
    EXPECT_EQ(laidText(overlayWidget(kGuideHintLeft)), "点击任意区域跳过");
    EXPECT_EQ(laidText(overlayWidget(kGuideHintRight)), "点击任意区域跳过");
    tapBackground();
    ASSERT_EQ(guideShownSteps().size(), 1u);
    EXPECT_EQ(top()->step, 2);
    EXPECT_TRUE(Is_NoobsHelp()) << "the next step keeps the flag";
    // The second step was built with FacePos 1, which moves the speaker to the right panel and
    // hides the left one.
    EXPECT_FALSE(overlayWidget(kGuidePanelLeft)->isVisible());
    EXPECT_EQ(overlayWidget(kGuidePortraitRight)->getScaleX(), -1) << "the portrait is mirrored";
    EXPECT_EQ(laidText(overlayWidget(kGuideTextRight)), "再会");
    frames(15);
    tapBackground();
    // The first tap ends the chapter; the second finds no step and must do no harm.
    tapBackground();
    EXPECT_TRUE(guideShownSteps().empty()) << "the last step ends the chapter";
    EXPECT_FALSE(Is_NoobsHelp());
}

TEST_F(GuideRunnerTest, ACountedTalkStepCountsDownAndItsThirdTapAsksToSkip) {
    chapter(3, {talk("等一等", 3, false)});
    show(3, 1);
    auto hint = [] { return laidText(overlayWidget(kGuideHintLeft)); };
    EXPECT_EQ(hint(), "3秒后跳过");
    tapBackground();
    tapBackground();
    EXPECT_EQ(fuBenTripsCount(), 0) << "the first two taps do nothing visible";
    tapBackground();
    ASSERT_EQ(fuBenTripsCount(), 1);
    EXPECT_EQ(lastFuBenTrips()->text, "要跳过引导吗？");
    // False presses cancel: the question goes away and the countdown step stays.
    ASSERT_TRUE(fuBenTripsPress(false));
    EXPECT_EQ(guideShownSteps().size(), 1u) << "cancel leaves the step";
    // The taps are not counted from zero after a cancel, so this fourth tap asks at once instead
    // of needing three more.
    tapBackground();
    EXPECT_EQ(fuBenTripsCount(), 2) << "the next tap asks again";
    frames(60);  // just over 1 s after the preparation
    EXPECT_EQ(hint(), "2秒后跳过");
    frames(60);
    EXPECT_EQ(hint(), "1秒后跳过");
    // By now 15 + 60 + 60 + 56 = 191 frames have run. The preparation takes 12 and the countdown
    // 180, which ends the step at about frame 192: still shown here, gone four frames later.
    frames(56);
    EXPECT_EQ(guideShownSteps().size(), 1u);
    frames(4);
    EXPECT_TRUE(guideShownSteps().empty()) << "the step ended by itself after 3 s";
    EXPECT_FALSE(Is_NoobsHelp());
    // Running out is a normal end. The skip message belongs to a confirmed skip, and here the
    // question was never answered with yes.
    EXPECT_EQ(socket.count(kSkipCmd), 0);
}

TEST_F(GuideRunnerTest, AnEarlyTapEndsACountedStepThatAllowsIt) {
    // The last argument allows the early tap: one tap ends the step, where the step before needed
    // the countdown or a confirmed skip. The tip EPT hides both panels, but the countdown hint is
    // laid out all the same.
    chapter(3, {talk("EPT", 2, true)});
    show(3, 1);
    EXPECT_FALSE(overlayWidget(kGuidePanelLeft)->isVisible()) << "EPT shows no speaker";
    EXPECT_FALSE(overlayWidget(kGuidePanelRight)->isVisible());
    EXPECT_EQ(laidText(overlayWidget(kGuideHintRight)), "2秒后跳过");
    tapBackground();
    EXPECT_TRUE(guideShownSteps().empty());
}

TEST_F(GuideRunnerTest, AForcedStepPressesTheRegisteredHandlerWithTheCopy) {
    chapter(4, {forced(kHud, 9427, 0, "EPT"), talk("好")});
    engine::Widget* pressedWith = nullptr;
    int phase = -1;
    // The handler records its arguments, so the test can tell that it was given the guide's copy,
    // not the live HUD button, with the touch-ended phase.
    Res_Btns_CallFuns(kHud, 9427, [&](engine::Widget* copy, int p) {
        pressedWith = copy;
        phase = p;
    });
    show(4, 1);
    const auto step = top();
    ASSERT_TRUE(step->copy);
    auto* copy = dynamic_cast<engine::Button*>(step->copy.get());
    ASSERT_TRUE(copy) << "a button row gives a button copy";
    EXPECT_EQ(copy->getTag(), 9427);
    EXPECT_EQ(copy->getName(), "Btn_Daily");
    EXPECT_EQ(copy->getAnchorPoint(), (engine::Vec2{0, 0}));
    // Mode 3 on a 960-wide screen: the layout's own place.
    EXPECT_EQ(copy->getPosition(), (engine::Vec2{900, 420}));
    ASSERT_TRUE(copy->getChildByTag(kGuideHandTag));
    ASSERT_TRUE(copy->getChildByTag(kGuideHand2Tag));
    // The second hand is placed relative to the first, so the offset is checked and not the two
    // positions.
    EXPECT_EQ(copy->getChildByTag(kGuideHand2Tag)->getPosition() -
                  copy->getChildByTag(kGuideHandTag)->getPosition(),
              (engine::Vec2{20, 30}));
    tapNode(copy);
    EXPECT_EQ(pressedWith, copy);
    EXPECT_EQ(phase, engine::kTouchEnded);
    ASSERT_EQ(guideShownSteps().size(), 1u);
    EXPECT_EQ(top()->step, 2);
    // Registering null removes the entry. Handlers outlast the test, and this one captures the
    // test's locals.
    Res_Btns_CallFuns(kHud, 9427, nullptr);
    EXPECT_FALSE(guideButtonHandler(kHud, 9427)) << "a registration without a function clears";
}

TEST_F(GuideRunnerTest, TheHandlerKeyIsClickEventWhileTheCopyComesFromTags) {
    // Tags picks the widget to copy, 62831, and ClickEvent names the handler to run, 11387. With
    // ClickEvent 0, as in the test before, the tag serves for both.
    chapter(4, {forced(kHud, 62831, 11387)});
    int pressed = 0;
    Res_Btns_CallFuns(kHud, 11387, [&](engine::Widget*, int) { ++pressed; });
    // Adds 100 so that a wrong call shows in the sum: 1 means the ClickEvent handler alone ran,
    // 101 would mean both did.
    Res_Btns_CallFuns(kHud, 62831, [&](engine::Widget*, int) { pressed += 100; });
    show(4, 1);
    const auto step = top();
    ASSERT_TRUE(step->copy);
    EXPECT_TRUE(dynamic_cast<engine::ImageView*>(step->copy.get()));
    EXPECT_TRUE(step->copy->isTouchEnabled()) << "an enabled image copy takes touches";
    // A HUD image row stands at the live widget's scene position.
    const std::optional<engine::Vec2> live = ReturnWorldPosition(hud(62831));
    ASSERT_TRUE(live);
    // An image copy is laid over the live widget, unlike the button copy in the test before, which
    // takes the layout's own place.
    EXPECT_EQ(step->copy->getPosition(), *live);
    tapNode(step->copy.get());
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(Is_NoobsHelp());
}

TEST_F(GuideRunnerTest, AStepWithoutARegisteredHandlerEndsTheChapterAtTheFirstPress) {
    chapter(4, {forced(kHud, 30573), talk("不会出现")});
    // Removes the handler the HUD has for this button, so the press finds none. The runner logs it
    // and ends the chapter, and step 2 is not shown.
    Res_Btns_CallFuns(kHud, 30573, nullptr);
    show(4, 1);
    tapNode(top()->copy.get());
    EXPECT_EQ(log.count("error:错误！没有找到已注册过的UI按钮"), 1);
    EXPECT_TRUE(guideShownSteps().empty());
    EXPECT_FALSE(Is_NoobsHelp());
}

TEST_F(GuideRunnerTest, AHandlerThatFailsLeavesTheGuardToCloseTheStep) {
    chapter(4, {forced(kHud, 9427), talk("不会出现")});
    // The throw stops the press before the runner moves on, so the step and the flag are both
    // still there right after the tap.
    Res_Btns_CallFuns(kHud, 9427, [](engine::Widget*, int) { throw engine::ScriptError("boom"); });
    show(4, 1);
    tapNode(top()->copy.get());
    EXPECT_EQ(guideShownSteps().size(), 1u);
    EXPECT_TRUE(Is_NoobsHelp());
    // 185 frames are about 3.08 s, just past the 3 s after which the guard closes the step. It
    // ends the chapter and does not go on to step 2.
    frames(185);
    EXPECT_TRUE(guideShownSteps().empty()) << "closed 3 s after the tap";
    EXPECT_FALSE(Is_NoobsHelp());
    Res_Btns_CallFuns(kHud, 9427, nullptr);
}

TEST_F(GuideRunnerTest, WithoutACopyTheSkipIsTheOnlyWayOutAndSends989) {
    // 4242 is a tag without a row to copy, so the step shows its tip but offers nothing to press.
    chapter(7, {forced(kHud, 4242), talk("不会出现")});
    show(7, 1);
    EXPECT_EQ(log.count("error:没有对应的新手引导章节来指定UI控件！\t7\t1"), 1);
    EXPECT_FALSE(top()->copy);
    EXPECT_TRUE(overlayWidget(kGuidePanelLeft)->isVisible()) << "the tip stays";
    // The third tap brings up the skip question, as on a counted talk step. With no copy there is
    // nothing for a bullseye to point at, so none appears on the way.
    for (int i = 0; i < 3; ++i) tapBackground();
    EXPECT_FALSE(top()->bullseye) << "no bullseye without a copy";
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_TRUE(guideShownSteps().empty());
    EXPECT_FALSE(Is_NoobsHelp());
    // The skip message carries the chapter's number, not the step's.
    EXPECT_EQ(socket.last<netData::stQuerySkipForcedGuide>(kSkipCmd).forcedguideid(), 7);
}

TEST_F(GuideRunnerTest, TheBullseyeGrowsInMovesToTheCopyAndGoes) {
    chapter(4, {forced(kHud, 9427)});
    show(4, 1);
    const auto step = top();
    tapBackground();
    ASSERT_TRUE(step->bullseye);
    // Holding a reference keeps the node alive after the step lets go of it, so its parent can
    // still be read at the end.
    const engine::Ref<engine::Node> eye = step->bullseye;
    EXPECT_EQ(eye->getTag(), kGuideBullseyeTag);
    EXPECT_EQ(eye->getLocalZOrder(), 99999);
    EXPECT_EQ(eye->getScale(), 2);
    EXPECT_EQ(eye->getPosition(), (engine::Vec2{480, 320}));
    tapBackground();
    EXPECT_EQ(step->bullseye.get(), eye) << "one bullseye at a time";
    frames(1);
    // The scale falls from 2 to 1 over 15 frames, so after n frames it is 2 - n/15: 1 + 14/15
    // after one frame and 1 + 1/15 after fourteen.
    EXPECT_FLOAT_EQ(eye->getScale(), 1 + 14.0f / 15);
    frames(13);
    EXPECT_FLOAT_EQ(eye->getScale(), 1 + 1.0f / 15);
    frames(40);
    // The copy's anchor is its lower left corner at (900, 420), so its centre lies half its size
    // further on. The bullseye has reached that point 54 frames after the tap.
    const engine::Size size = step->copy->getContentSize();
    EXPECT_EQ(eye->getPosition(), (engine::Vec2{900 + size.width / 2, 420 + size.height / 2}));
    frames(15);
    EXPECT_FALSE(step->bullseye);
    EXPECT_FALSE(eye->getParent());
}

TEST_F(GuideRunnerTest, TheStrengthenGateJumpsOrStopsForTheStaffOutsideChapterOne) {
    const std::vector<std::string> steps = {forced("新开启功能02", 42563), forced("新开启功能02", 42563),
                                            talk("跳过的一步"), talk("第四步")};
    // The popup's close stands in for the strengthen page's buttons; the gate reads the name.
    auto gateChapter = [&](int number, int firstTag, int secondTag) {
        std::vector<std::string> s = steps;
        s[0] = R"({"PagesName": "装备强化01", "Tags": )" + std::to_string(firstTag) + "}";
        s[1] = R"({"PagesName": "装备强化01", "Tags": )" + std::to_string(secondTag) + "}";
        chapter(number, s);
    };
    loadLayoutText(R"({"装备强化01": {"Mutex": 0, "WithBg": 0, "Sprite": [
        {"Type": 0, "Tag": 1, "SingleID": 1, "Parent": 0, "ImgPathA": "UIEditor/GUI/image.png"},
        {"Type": 2, "Tag": 55103, "SingleID": 2, "Parent": 1, "Enable": "True", "ImgPathA": "a.png", "posX": 100, "posY": 100},
        {"Type": 2, "Tag": 40867, "SingleID": 3, "Parent": 1, "Enable": "True", "ImgPathA": "b.png", "posX": 300, "posY": 100}]}})",
                   "test");
    // Empty handlers are enough, but they have to be there: a press without one ends the chapter
    // by itself, which would look just like the gate stopping it.
    for (int tag : {55103, 40867}) Res_Btns_CallFuns("装备强化01", tag, [](engine::Widget*, int) {});
    auto pressTop = [&] { tapNode(top()->copy.get()); };

    // The bag holds no staff yet, so pressing 40867 has to end the chapter.
    gateChapter(3, 40867, 55103);
    show(3, 1);
    pressTop();
    EXPECT_TRUE(guideShownSteps().empty()) << "40867 stops without the staff";
    EXPECT_FALSE(Is_NoobsHelp());

    // The same steps and the same missing staff, but in chapter 1, where the press goes on to step
    // 2 as usual.
    gateChapter(1, 40867, 55103);
    show(1, 1);
    pressTop();
    ASSERT_EQ(guideShownSteps().size(), 1u) << "chapter 1 never gates";
    EXPECT_EQ(top()->step, 2);
    resetGuideRunner();

    defineClientModules();
    // The item table is loaded before the staff is created. The reference returned points into the
    // store, so the fields set next are what the gate reads.
    ASSERT_TRUE(require("src/config/mydb_item_base_tbl"));
    Item_Data& staff = Item_Create(880001, 942106);
    staff.btLocation = LOC.BAG;
    staff.intenLev = 10;
    // The tags are swapped so that 55103 is pressed first. The jump leads from step 1 to step 3
    // and passes over the 40867 step, which has nothing left to ask for.
    gateChapter(3, 55103, 40867);
    show(3, 1);
    pressTop();
    ASSERT_EQ(guideShownSteps().size(), 1u);
    EXPECT_EQ(top()->step, 3) << "55103 with the staff at level 10 jumps to step + 2";
    EXPECT_TRUE(Is_NoobsHelp());
}

TEST_F(GuideRunnerTest, ChapterNineStopsOnceTodaysSignInIsDone) {
    chapter(9, {talk("签到"), talk("不会出现")});
    show(9, 1);
    tapBackground();
    EXPECT_TRUE(guideShownSteps().empty()) << "the mask has not arrived: counted as signed";
    // False says that today's sign-in is still open, so the same tap now leads to step 2. Until a
    // mask is set, the day counts as signed and the chapter stops.
    setSignTodayMask(false);
    show(9, 1);
    tapBackground();
    ASSERT_EQ(guideShownSteps().size(), 1u);
    EXPECT_EQ(top()->step, 2);
}

TEST_F(GuideRunnerTest, ACloneTipLiftsTheDrawersNodeOverItsLiveSpotOnce) {
    // After _CUT_ the tip names a layout and a cell key, which find the drawer. The words before
    // it are all the panel shows. In the second tip the key x31 is not a number.
    chapter(5, {talk("看这里_CUT_装备强化03_31702", 0, false, 1), talk("键不对_CUT_装备强化03_x31")});
    int drawn = 0;
    engine::Ref<engine::Node> lifted = engine::Node::create();
    Res_Cell_DrawClone("装备强化03", 31702, [&]() -> std::optional<GuideCellClone> {
        // Counting the calls shows when the drawer runs and that it runs once; the node it returns
        // is then looked for on the overlay.
        ++drawn;
        return GuideCellClone{lifted, 300, 250};
    });
    Run_NoobsHelp(5, 1);
    EXPECT_EQ(laidText(overlayWidget(kGuideTextRight)), "看这里");
    // 14 frames are 0.23 s and two more make 0.27 s, on either side of the 0.25 s wait.
    frames(14);
    EXPECT_EQ(drawn, 0) << "0.25 s later";
    frames(2);
    ASSERT_EQ(drawn, 1);
    EXPECT_EQ(lifted->getParent(), guideTopOverlay());
    EXPECT_EQ(lifted->getPosition(), (engine::Vec2{300, 250}));
    tapBackground();
    // 20 frames are 0.33 s, well past that wait, so a call for the bad key would have come by now.
    frames(20);
    EXPECT_EQ(drawn, 1) << "a key that is not a whole number calls no drawer";
    // Cleared because the drawer captures this test's locals and would otherwise stay registered.
    Res_Cell_DrawClone("装备强化03", 31702, nullptr);
}

TEST_F(GuideRunnerTest, TwoChaptersShowTwoOverlaysThatShareTheFlag) {
    chapter(3, {talk("甲")});
    loadNoobsHelpText(R"({"3": {"maxcount": 1, "1": {"Tips": "甲", "ForceBtn": false}},
                          "4": {"maxcount": 1, "1": {"Tips": "乙", "ForceBtn": false}}})", "t");
    show(3, 1);
    show(4, 1);
    ASSERT_EQ(guideShownSteps().size(), 2u);
    // One tap reaches one overlay: the upper chapter ends and the lower one stays on screen,
    // though the flag they share is already down.
    tapBackground();
    EXPECT_EQ(guideShownSteps().size(), 1u) << "the upper overlay took the tap";
    EXPECT_FALSE(Is_NoobsHelp()) << "its end cleared the shared flag";
}

TEST_F(GuideRunnerTest, LayoutPositionsFollowTheAnchorModesOnAWideScreen) {
    ASSERT_GT(loadLayoutText(R"({"位置": {"Mutex": 1, "WithBg": 0, "Sprite": [
        {"Type": 0, "Tag": 1, "SingleID": 1, "Parent": 0, "ImgPathA": "UIEditor/GUI/image.png"},
        {"Type": 1, "Tag": 11, "SingleID": 2, "Parent": 1, "LayoutMode": 1, "ImgPathA": "a.png", "posX": 100, "posY": 50},
        {"Type": 1, "Tag": 13, "SingleID": 3, "Parent": 1, "LayoutMode": 3, "ImgPathA": "a.png", "posX": 100, "posY": 50},
        {"Type": 1, "Tag": 15, "SingleID": 4, "Parent": 1, "LayoutMode": 5, "ImgPathA": "a.png", "posX": 100, "posY": 50},
        {"Type": 1, "Tag": 17, "SingleID": 5, "Parent": 1, "LayoutMode": 7, "ImgPathA": "a.png", "posX": 100, "posY": 50},
        {"Type": 1, "Tag": 19, "SingleID": 6, "Parent": 1, "LayoutMode": 9, "ImgPathA": "a.png", "posX": 100, "posY": 50},
        {"Type": 2, "Tag": 21, "SingleID": 7, "Parent": 6, "LayoutMode": 1, "ImgPathA": "b.png", "posX": 5, "posY": 6},
        {"Type": 2, "Tag": 22, "SingleID": 8, "Parent": 7, "ImgPathA": "b.png", "posX": 1, "posY": 1},
        {"Type": 1, "Tag": 23, "SingleID": 9, "Parent": 8, "ImgPathA": "c.png", "posX": 2, "posY": 3, "Zorder": 4},
        {"Type": 2, "Tag": 31, "SingleID": 10, "Parent": 11, "ImgPathA": "b.png"},
        {"Type": 2, "Tag": 32, "SingleID": 11, "Parent": 10, "ImgPathA": "b.png"},
        {"Type": 2, "Tag": 33, "SingleID": 12, "Parent": 99, "ImgPathA": "b.png"},
        {"Type": 2, "Tag": 41, "SingleID": 13, "Parent": 1, "ImgPathA": "../secret.png"},
        {"Type": 2, "Tag": 42, "SingleID": 14, "Parent": 1, "ImgPathA": "/etc/x.png"},
        {"Type": 2, "Tag": 43, "SingleID": 15, "Parent": 1, "ImgPathA": ""},
        {"Type": 6, "Tag": 44, "SingleID": 16, "Parent": 1, "ImgPathA": "255"}]}})",
                             "positions"),
              0);
    // The screen size is a global, so it is put back once the positions have been checked.
    const engine::Size saved = visibleSize;
    visibleSize = {1136, 700};  // d = 88, (H - 640) / 2 = 30
    struct Case {
        int tag;
        engine::Vec2 at;
    } cases[] = {{11, {12, 50}},  {13, {188, 50}}, {15, {100, 80}},
                 {17, {12, 110}}, {19, {188, 110}}, {22, {194, 117}}};
    for (const Case& c : cases) {
        engine::Ref<engine::Widget> copy = buildGuideCopy("位置", c.tag);
        ASSERT_TRUE(copy) << c.tag;
        EXPECT_EQ(copy->getPosition(), c.at) << c.tag;
    }
    // The copy takes its first child row along if that is an image, at the child's own position
    // inside it.
    engine::Ref<engine::Widget> withChild = buildGuideCopy("位置", 22);
    ASSERT_EQ(withChild->getChildrenCount(), 1u) << "its first child row, an image";
    EXPECT_EQ(withChild->getChildren()[0]->getTag(), 23);
    EXPECT_EQ(withChild->getChildren()[0]->getPosition(), (engine::Vec2{2, 3}));
    EXPECT_EQ(buildGuideCopy("位置", 21)->getChildrenCount(), 0u) << "its first child is a button";
    visibleSize = saved;
    // Each tag fails for its own reason: 31 and 32 are each other's parent, 33 names a parent that
    // does not exist, 41 to 43 have a path that climbs up, is absolute or is empty, 44 is of a
    // type the copy does not build, and 99 has no row.
    for (int tag : {31, 33, 41, 42, 43, 44, 99}) EXPECT_FALSE(buildGuideCopy("位置", tag)) << tag;
    EXPECT_EQ(log.count("its parents loop"), 1);
    EXPECT_EQ(log.count("has no parent 99"), 1);
    EXPECT_EQ(log.count("image path refused"), 3);
    EXPECT_EQ(log.count("error:错误的控件类型"), 1);
    EXPECT_FALSE(buildGuideCopy("没有的界面", 1));
    EXPECT_EQ(log.count("no layout \"没有的界面\""), 1);
}

}  // namespace
