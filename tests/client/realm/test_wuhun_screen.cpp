// The martial-soul screen and its appearance pages: the opening's ring and marks by step, the
// numbers and price, the upgrade throttle, the ball and ring animation of a success, a level's
// completion, the completed state, the appearance button and the pages' strip.
#include <gtest/gtest.h>

#include "WuHunFixture.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/realm/WuHunAppearance.h"
#include "client/realm/WuHunScreen.h"
#include "client/story/GuideButtons.h"
#include "engine/platform/Random.h"
#include "engine/ui/ImageView.h"

using namespace client;
using namespace testsupport;

namespace {

// Plays the martial-soul screen frame by frame and compares its labels, images, ring and marks
// with the player's step. A test sets the step with soulAt, opens the screen, lets the opening run
// out with settle, and then taps or feeds an upgrade answer. Labels and images are found by tag
// under the open screen, while the ring's degrees and the icons' marks come from its process part.
// The appearance pages at the end reuse this set-up but open their own strip.
class WuHunScreenTest : public WuHunFixture {
protected:
    void SetUp() override {
        WuHunFixture::SetUp();
        // A fixed seed makes the screen's random draws repeat from run to run.
        engine::randomSource().seed(58);
    }
    // UI_newWuHun returns null while the screen is up, and then nothing is pushed a second time.
    engine::Node* open() {
        engine::Node* root = UI_newWuHun();
        if (root) PushUI(root);
        return root;
    }
    // The fan-out (1 s) and every tick of the opening, with time for the last segment.
    void settle(int step) { frames(60 + 30 * step + 40); }
    // Null when the tag is missing or is not a widget. The callers use the result unchecked, so
    // the screen has to be open and the tag has to be one of its widgets.
    static engine::Widget* w(int tag) {
        return dynamic_cast<engine::Widget*>(FindWidByTagEx(getNewWuHunNode(), tag));
    }
    static std::string text(int tag) { return textOf(FindWidByTagEx(getNewWuHunNode(), tag)); }
    // Icons count from 1 and the vector from 0, so marks()[2] is icon 3. Seven icons serve eight
    // steps; step 8 has none of its own.
    static std::vector<std::optional<std::string>> marks() {
        std::vector<std::optional<std::string>> out;
        for (int n = 1; n <= 7; ++n) out.push_back(newWuHunProcessPart()->NewWuHunIcon.markOf(n));
        return out;
    }
    // A missing image yields a text that matches no file, so the comparison fails instead of
    // reading through null.
    static std::string imageOf(int tag) {
        auto* image = dynamic_cast<engine::ImageView*>(FindWidByTagEx(getNewWuHunNode(), tag));
        return image ? image->getFile() : "(none)";
    }
};

const std::optional<std::string> kDone = "44159_start", kCurrent = "44157_start", kNone;

TEST_F(WuHunScreenTest, OpensOnAMidStepWithTheRingAtItsAngleAndTheMarksInPlace) {
    soulAt(12, 500);  // level 2, step 4
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(UI_newWuHun(), nullptr) << "nothing while open";
    EXPECT_EQ(newWuHunStatus, 1);
    // The button stays off while the opening plays and is on again once the ring has arrived.
    EXPECT_FALSE(w(kNwhUpgrade)->isTouchEnabled());
    EXPECT_NE(text(kNwhActivating).find("正在激活：武魂二重·四"), std::string::npos);
    EXPECT_EQ(text(kNwhTip), "突破到下一重将获得新的武器光效");
    EXPECT_EQ(imageOf(kNwhLevelImage), "res/UIEditor/zerarurezudare/wuhun/wh_05_02.png");
    settle(4);
    NewWuHunProcessInfoClass& p = *newWuHunProcessPart();
    EXPECT_EQ(p.nFast, 0);
    // Three finished steps aim at 45 x 3 = 135. The ring advances by an even stride, so it passes
    // an odd aim by one and meets an even one exactly: step 3 rests on 90, step 8 on 316 instead
    // of 315.
    EXPECT_EQ(p.uActionAni.nProcessNumber, 136) << "three segments, the odd aim overshot by 1";
    EXPECT_EQ(marks(), (std::vector<std::optional<std::string>>{kDone, kDone, kDone, kCurrent,
                                                                kNone, kNone, kNone}));
    EXPECT_TRUE(w(kNwhUpgrade)->isTouchEnabled());
    // The effect's name follows the level: 44201 on level 1, 44202 here, 44210 when all is
    // complete.
    EXPECT_EQ(FindWidByTagEx(w(kNwhCore), kNwhCoreEffectTag)->getName(), "44202_start");
    // Numbers: before over rows 1 to 11, after over 1 to 12.
    EXPECT_EQ(text(kNwhPower), std::to_string(wuHunPowerOf(11)));
    EXPECT_EQ(text(kNwhPowerUp), std::to_string(wuHunPowerOf(12) - wuHunPowerOf(11)));
    const WuHunSums before = wuHunAttrSums(11);
    EXPECT_EQ(text(kNwhFirstAttr), "攻击:" + logText(before[0]));
    EXPECT_EQ(text(kNwhCost), "500/1300") << "row 12's price";
    EXPECT_FALSE(FindWidByTagEx(getNewWuHunNode(), kNwhDone)->isVisible());
}

TEST_F(WuHunScreenTest, StepOneOpensEmptyAndStepEightFillsSevenSegments) {
    soulAt(1);
    open();
    // Step 1 has no finished segment to play, so the button is on at once.
    EXPECT_TRUE(w(kNwhUpgrade)->isTouchEnabled());
    settle(1);
    EXPECT_EQ(newWuHunProcessPart()->uActionAni.nProcessNumber, 0);
    EXPECT_EQ(marks()[0], kCurrent);
    // The screen has to be closed before it can be opened for another step.
    CloseUI_newWuHun();
    EXPECT_EQ(newWuHunStatus, 0);
    EXPECT_EQ(getNewWuHunNode(), nullptr);
    soulAt(8);
    open();
    settle(8);
    EXPECT_EQ(newWuHunProcessPart()->uActionAni.nProcessNumber, 316);
    EXPECT_EQ(marks(), std::vector<std::optional<std::string>>(7, kDone)) << "no icon is step 8";
    EXPECT_TRUE(w(kNwhUpgrade)->isTouchEnabled());
}

TEST_F(WuHunScreenTest, UpgradeTapsAreThrottledForThreeSecondsAndARefusalRedrawsNothing) {
    soulAt(3, 1000);
    open();
    settle(3);
    tapWidget(getNewWuHunNode(), kNwhUpgrade);
    tapWidget(getNewWuHunNode(), kNwhUpgrade);
    EXPECT_EQ(socket.count(make_cmd(18, 23)), 1);
    // A tap at 2.9 s is dropped, and it does not start the wait again: the next one, at 3.1 s
    // after the first request, goes through.
    clock.advance(2.9);
    tapWidget(getNewWuHunNode(), kNwhUpgrade);
    EXPECT_EQ(socket.count(make_cmd(18, 23)), 1);
    clock.advance(0.2);
    tapWidget(getNewWuHunNode(), kNwhUpgrade);
    EXPECT_EQ(socket.count(make_cmd(18, 23)), 2);
    // The refusal carries step 9, which must not be drawn. The ring stays at 45 x 2 = 90 and icon
    // 3 stays current.
    upgradeAnswer(2, 9);
    frames(120);
    EXPECT_EQ(shown(), std::vector<int>{56002});
    EXPECT_EQ(newWuHunProcessPart()->uActionAni.nProcessNumber, 90);
    EXPECT_EQ(marks()[2], kCurrent);
}

TEST_F(WuHunScreenTest, ASuccessFliesSixBallsThenMovesTheRingAndTheMarks) {
    soulAt(3, 1000);
    engine::Node* root = open();
    settle(3);
    upgradeAnswer(0, 4);
    // Runs the pending redraw without advancing the animation, which shows that the numbers do not
    // wait for the balls.
    runMarkedRedraws();
    EXPECT_EQ(text(kNwhPower), std::to_string(wuHunPowerOf(3))) << "the numbers at once";
    frames(2);
    int balls = 0;
    // The balls are direct children of the root and are told from the rest by their z-order; each
    // match adds 1.
    for (const auto& child : root->getChildren()) balls += child->getLocalZOrder() == kNwhBallZ;
    EXPECT_EQ(balls, 6);
    // 150 frames in all: the last ball lands at 1.8 s, or 108 frames, which leaves 42 for the ring
    // to go from 90 to 136.
    frames(60 * 2 + 30);  // the last ball (0.8 s + 1 s), then the segment
    balls = 0;
    for (const auto& child : root->getChildren()) balls += child->getLocalZOrder() == kNwhBallZ;
    EXPECT_EQ(balls, 0);
    EXPECT_EQ(newWuHunProcessPart()->uActionAni.nProcessNumber, 136);
    EXPECT_EQ(marks()[2], kDone);
    EXPECT_EQ(marks()[3], kCurrent);
    EXPECT_EQ(newWuHunProcessPart()->NewWuHunIcon.nCurrIconId, 4);
    EXPECT_NE(text(kNwhActivating).find("武魂一重·四"), std::string::npos);
}

TEST_F(WuHunScreenTest, TheSuccessesOfOneFramePlayOneAnimationAndShowTheLastStep) {
    soulAt(3, 1000);
    engine::Node* root = open();
    settle(3);
    // The answers arrive before any frame runs, so they share one redraw. The labels take the last
    // step, 6, while the ring moves by the single segment of one animation, from 90 to 136.
    for (int64_t step : {4, 5, 6}) upgradeAnswer(0, step);
    frames(2);
    int balls = 0;
    for (const auto& child : root->getChildren()) balls += child->getLocalZOrder() == kNwhBallZ;
    EXPECT_EQ(balls, 6);
    EXPECT_EQ(text(kNwhPower), std::to_string(wuHunPowerOf(5))) << "the frame's last step";
    frames(60 * 2 + 30);
    EXPECT_EQ(newWuHunProcessPart()->uActionAni.nProcessNumber, 136) << "one segment";
    EXPECT_NE(text(kNwhActivating).find("武魂一重·六"), std::string::npos);
}

TEST_F(WuHunScreenTest, CompletingALevelEmptiesTheRingClearsTheMarksAndBurstsOnTheCore) {
    soulAt(8, 1000);
    open();
    settle(8);
    // Step 9 is step 1 of level 2. The ring therefore goes from 316 back to 0, and icon 1 is the
    // only one marked.
    upgradeAnswer(0, 9);
    frames(60 * 2 + 30);
    EXPECT_EQ(newWuHunProcessPart()->uActionAni.nProcessNumber, 0);
    EXPECT_EQ(marks(), (std::vector<std::optional<std::string>>{kCurrent, kNone, kNone, kNone,
                                                                kNone, kNone, kNone}));
    EXPECT_NE(FindWidByTagEx(w(kNwhCore), kNwhBurstTag), nullptr);
    EXPECT_EQ(imageOf(kNwhLevelImage), "res/UIEditor/zerarurezudare/wuhun/wh_05_02.png");
    EXPECT_EQ(FindWidByTagEx(w(kNwhCore), kNwhCoreEffectTag)->getName(), "44201_start")
        << "the core keeps its opening's effect";
}

TEST_F(WuHunScreenTest, EveryStepCompleteShowsTheFullRingAndNoGains) {
    // 81 is one past the last row. There is no next step to price, hence 300/0 below, and the
    // power covers all 80 rows.
    soulAt(81, 300);
    open();
    EXPECT_NE(text(kNwhActivating).find("武魂已全部突破"), std::string::npos);
    EXPECT_EQ(text(kNwhTip), "已获得所有武器光效");
    EXPECT_EQ(imageOf(kNwhLevelImage), "res/UIEditor/zerarurezudare/wuhun/wh_17.png");
    settle(9);
    // All eight segments are full, 45 x 8 = 360, which is even and so is met exactly.
    EXPECT_EQ(newWuHunProcessPart()->uActionAni.nProcessNumber, 360);
    EXPECT_EQ(marks(), std::vector<std::optional<std::string>>(7, kDone));
    EXPECT_TRUE(FindWidByTagEx(getNewWuHunNode(), kNwhDone)->isVisible());
    EXPECT_EQ(text(kNwhCost), "300/0");
    EXPECT_EQ(text(kNwhPower), std::to_string(wuHunPowerOf(80)));
    EXPECT_FALSE(FindWidByTagEx(getNewWuHunNode(), kNwhPowerUp)->isVisible());
    // The gain labels have consecutive tags, in the order of the six sums.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(FindWidByTagEx(getNewWuHunNode(), kNwhFirstAttrUp + i)->isVisible()) << i;
    }
    EXPECT_EQ(FindWidByTagEx(w(kNwhCore), kNwhCoreEffectTag)->getName(), "44210_start");
}

TEST_F(WuHunScreenTest, GainsOfAttributesNotGrantedYetAreHidden) {
    soulAt(1);
    open();
    // Row 1 grants attack and hit only.
    const bool shownGains[] = {true, false, true, false, false, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(FindWidByTagEx(getNewWuHunNode(), kNwhFirstAttrUp + i)->isVisible(),
                  shownGains[i])
            << i;
    }
}

TEST_F(WuHunScreenTest, TheAppearanceButtonOpensFromLevelThreeAndTheGuideKnowsTheButtons) {
    // Step 16 is the last of level 2 and 17 the first of level 3, so the two sit on either side of
    // the limit.
    soulAt(16);
    open();
    EXPECT_FALSE(w(kNwhAppearance)->isTouchEnabled());
    CloseUI_newWuHun();
    soulAt(17);
    open();
    EXPECT_TRUE(w(kNwhAppearance)->isTouchEnabled());
    tapWidget(getNewWuHunNode(), kNwhAppearance);
    // The result is empty when the pages do not exist, which counts as not visible here.
    EXPECT_TRUE(GetVisibleUI_newWuHun02().value_or(false));
    EXPECT_TRUE(guideButtonHandler(kNewWuHunLayout, kNwhUpgrade));
    EXPECT_TRUE(guideButtonHandler(kNewWuHunLayout, kNwhGetMore));
}

// Opens the appearance pages without the main screen. The strip that openPages returns belongs to
// them, so the reference must not be used after CloseUI_newWuHun02.
class WuHunPagesTest : public WuHunScreenTest {
protected:
    NewWuHunEquipAppearanceWidgetClass& openPages() {
        engine::Node* root = UI_newWuHun02();
        // A fatal assertion needs a function that returns void, so this one can only record the
        // failure and go on.
        EXPECT_NE(root, nullptr);
        PushUI(root);
        return *newWuHun02Strip();
    }
};

TEST_F(WuHunPagesTest, TheStripHoldsThePagesReachedWithTheHighestInView) {
    // Steps 17 and 33 begin levels 3 and 5, and each adds its page. Step 73 begins level 10 but
    // still ends on page 9; page 10 comes only with 81, when every step is complete.
    const struct {
        int64_t step;
        std::vector<int> pages;
        int inView;
        bool previous;
    } cases[] = {{17, {3}, 3, false},
                 {33, {3, 5}, 5, true},
                 {73, {3, 5, 7, 9}, 9, true},
                 {81, {3, 5, 7, 9, 10}, 10, true}};
    for (const auto& c : cases) {
        soulAt(c.step);
        NewWuHunEquipAppearanceWidgetClass& s = openPages();
        EXPECT_EQ(s.pageNumbers, c.pages) << c.step;
        EXPECT_EQ(s.currID, c.inView) << c.step;
        EXPECT_EQ(s.buttonLeft->isVisible(), c.previous) << c.step;
        EXPECT_FALSE(s.buttonRight->isVisible());
        // Half a page's width is the centre of the view, so this page is the one on show.
        EXPECT_EQ(s.array.back()->getPositionX(), kNwh2PageWidth / 2) << "the highest in view";
        CloseUI_newWuHun02();
    }
}

TEST_F(WuHunPagesTest, SlidingMovesEveryPageAndSetsTheArrowsAtTheEnds) {
    soulAt(81);
    NewWuHunEquipAppearanceWidgetClass& s = openPages();
    engine::Node* root = FindWidByTagEx(s.uMainLayer, 0) ? nullptr : s.uMainLayer->getParent();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(s.uLvNumber->isVisible() == false) << "the awakening page shows its own title";
    // Sliding right brings in the page before, so currID goes from 10 to 9. It changes at once,
    // while the arrows stay off until the slide ends.
    s.moveRight();
    EXPECT_FALSE(s.buttonLeft->isTouchEnabled());
    s.moveRight();
    EXPECT_EQ(s.currID, 9) << "no slide starts while one runs";
    frames(70);
    EXPECT_EQ(s.actStatus, 0);
    EXPECT_TRUE(s.buttonLeft->isVisible());
    EXPECT_TRUE(s.buttonRight->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(s.uLvNumber)->getFile(),
              "res/UIEditor/zerarurezudare/wuhun/11598.png");
    // Three finished slides lead from 9 over 7 and 5 to 3. Each needs its 70 frames, since a call
    // during a slide is ignored.
    for (int i = 0; i < 3; ++i) {
        s.moveRight();
        frames(70);
    }
    EXPECT_EQ(s.currID, 3);
    EXPECT_FALSE(s.buttonLeft->isVisible());
    EXPECT_TRUE(s.buttonRight->isVisible());
    EXPECT_EQ(s.array.front()->getPositionX(), kNwh2PageWidth / 2);
    // On the first page the call starts no slide, so actStatus stays 0.
    s.moveRight();
    EXPECT_EQ(s.actStatus, 0) << "nothing before page 3";
    tapWidget(FindWidByTagEx(s.uMainLayer, 0) ? nullptr : s.uMainLayer->getParent()->getParent(),
              kNwh2Close);
    EXPECT_EQ(GetVisibleUI_newWuHun02(), std::nullopt);
}

TEST_F(WuHunPagesTest, EachPageOutlinesItsEffectsInItsRowsColour) {
    // The argument is a page number and not a row id: page 9 is the fourth page and reads row 4.
    EXPECT_EQ(wuHunLookColour(3), 2);
    EXPECT_EQ(wuHunLookColour(9), std::nullopt) << "row 4 has no effectID";
    EXPECT_EQ(wuHunLookColour(10), 5);
    soulAt(81);
    NewWuHunEquipAppearanceWidgetClass& s = openPages();
    engine::Node* page = s.array.back();
    // Stops the test here if the count is wrong, as the next lines index both children.
    ASSERT_EQ(page->getChildren().size(), 2u);
    EXPECT_EQ(page->getChildren()[0]->getPositionX(), 160);
    EXPECT_EQ(page->getChildren()[1]->getPositionX(), 395);
}

}  // namespace
