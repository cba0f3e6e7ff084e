// The announcement strip: its place on the top layer, texts scrolling one after another with
// their waits and speed, the strip closing after the last, and announcements checked as
// outside text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/support/FrameFixture.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/kit/Marquee.h"
#include "engine/ui/Button.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// Path of the shipped top layer layout, built from the source directory macro, so the strip is
// tested on the layout file in the source tree.
const std::string kTopLayer = std::string(CLIENT_SOURCE_DIR) + "/res/layout/startup/top_layer.json";

// The strip and its queues live in the one board that systemBoard() returns, so state would pass
// from test to test if TearDown did not reset it.
class MarqueeTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // A failed load here skips the test body, but TearDown still runs.
        ASSERT_EQ(loadLayoutFile(kTopLayer), 1);
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        resetClientState();
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }

    // Turns seconds into frames at 60 a second; adding 0.5 rounds to the nearest frame, so
    // run(0.45) steps 27 frames and run(0.1) steps 6.
    void run(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

    static SystemBoard& board() { return systemBoard(); }
    // How long a text takes from entering the strip until it has left it.
    static double passage(const SystemBoard::Record& r) {
        // The 0.5 s wait, then the way from the right edge until the text's end has crossed all
        // 400 pixels, at 100 a second. A text 100 wide takes 0.5 + 500 / 100 = 5.5 s.
        return 0.5 + (r.obj->textWidth + 400) / 100.0;
    }
    static bool inStrip(const SystemBoard::Record& r) {
        // The check for a strip comes first because mainLayer is null once it has closed: a widget
        // without a parent would then compare equal to it and count as shown.
        return board().mainLayer && r.widget->getParent() == board().mainLayer.get();
    }
    static int buttonsUnder(const engine::Node* node) {
        int n = dynamic_cast<const engine::Button*>(node) != nullptr;
        for (const auto& child : node->getChildren()) n += buttonsUnder(child.get());
        return n;
    }
};

TEST_F(MarqueeTest, StripSitsOnTheTopLayer) {
    UI_transverse("</F0,20,255-255-0-255,noneF/>欢迎来到岚渊", 20);
    engine::Layout* strip = board().mainLayer.get();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getParent(), topLayer());
    EXPECT_EQ(strip->getTag(), SystemBoard::kTag);
    EXPECT_EQ(strip->getContentSize(), (engine::Size{400, 35}));
    EXPECT_EQ(strip->getPosition(), (engine::Vec2{480, 525}));
    EXPECT_TRUE(strip->isClippingEnabled());
    EXPECT_FALSE(strip->isTouchEnabled());
    engine::Node* background = strip->getChildByTag(SystemBoard::kBackgroundTag);
    ASSERT_NE(background, nullptr);
    // The middle of the 400 x 35 strip.
    EXPECT_EQ(background->getPosition(), (engine::Vec2{200, 17.5f}));

    ASSERT_EQ(board().showQueue.size(), 1u);
    const engine::Layout* moving = board().showQueue.front().widget.get();
    EXPECT_EQ(moving->getTag(), SystemBoardMsg::kTag);
    // x equals the strip's width, so the text starts at the right edge, and clipping hides
    // whatever lies beyond it.
    EXPECT_EQ(moving->getPosition(), (engine::Vec2{400, 33}));
    EXPECT_GT(board().showQueue.front().obj->textWidth, 0);
}

TEST_F(MarqueeTest, TextsScrollOneAfterAnotherAndTheStripCloses) {
    UI_transverse("第一条公告", 10);
    UI_transverse("第二条公告，稍长一些", 10);
    UI_transverse("第三条", 10);
    ASSERT_EQ(board().showQueue.size(), 1u);
    ASSERT_EQ(board().waitingQueue.size(), 2u);
    // Copies, not references: the queues change as texts pass, and the records are still read
    // after they have left them.
    const SystemBoard::Record first = board().showQueue.front();
    const SystemBoard::Record second = board().waitingQueue[0];
    const SystemBoard::Record third = board().waitingQueue[1];

    run(0.45);
    EXPECT_FLOAT_EQ(first.widget->getPositionX(), 400) << "still in its 0.5 s wait";
    EXPECT_FLOAT_EQ(second.widget->getPositionX(), 400);
    run(0.1);
    EXPECT_LT(first.widget->getPositionX(), 400);
    // 100 pixels a second.
    run(1);
    // 1.55 s have run, 0.5 of them waiting, so the text has moved for 1.05 s and stands near 295.
    // The tolerance of 2 covers about one frame's step of 1.67 pixels.
    EXPECT_NEAR(first.widget->getPositionX(), 400 - 100 * 1.05, 2);

    // Stops 0.1 s before the first text is through; the next run of 0.2 s ends 0.1 s after it.
    run(passage(first) - 1.55 - 0.1);
    EXPECT_FALSE(inStrip(second)) << "waits until the first has left";
    EXPECT_FALSE(first.obj->showAllWord.has_value());
    run(0.2);
    EXPECT_EQ(first.obj->showAllWord, 1);
    EXPECT_TRUE(inStrip(second));
    EXPECT_FALSE(inStrip(first));
    run(0.3);
    EXPECT_FLOAT_EQ(second.widget->getPositionX(), 400) << "the second has its own wait";

    // The second text is 0.4 s into its passage here (0.1 + 0.3). The sum runs out the rest of it
    // and all but the last 0.1 s of the third.
    run(passage(second) - 0.4 + passage(third) - 0.1);
    EXPECT_NE(board().mainLayer, nullptr);
    run(0.2);
    EXPECT_EQ(board().mainLayer, nullptr) << "closed after the last text has left";
    EXPECT_TRUE(board().showQueue.empty());
    EXPECT_EQ(topLayer()->getChildByTag(SystemBoard::kTag), nullptr);

    UI_transverse("新的公告", 10);
    EXPECT_NE(board().mainLayer, nullptr) << "the next text makes a new strip";
}

TEST_F(MarqueeTest, AnnouncementsAreCheckedAsOutsideText) {
    UI_transverse("</S招魂幡-立即加入-3|队长S/>", 10);
    UI_transverse("</S未知函数-立即加入-3|队长S/>", 10);
    // A waiting text already has its widget, so both can be searched for buttons without running a
    // frame.
    ASSERT_EQ(board().waitingQueue.size(), 1u);
    EXPECT_EQ(buttonsUnder(board().showQueue.front().widget.get()), 1) << "a known link";
    EXPECT_EQ(buttonsUnder(board().waitingQueue.front().widget.get()), 0) << "shown as text";
}

}  // namespace
