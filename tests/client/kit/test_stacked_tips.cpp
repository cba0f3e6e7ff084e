// Stacked fading tips: the per-position line managers of kinds 8 and 9, their feeder, the
// replacement at the base, making room, overflow and the life of an item.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/kit/RichText.h"
#include "client/kit/StackedTips.h"
#include "client/kit/SysMsg.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// Drives the stacked tips through pushMsg and a stepped frame clock, then reads the state of the
// line managers directly. A pushed message first waits in its position's manager; a feeder moves
// it into showQueue, where it sits at the base while older lines move up, and it leaves when its
// time ends. The timed tests therefore place their checks between these events, and a change to
// the feeder's interval, the move time or the stay shifts them all. Two tests build items by
// calling create directly, without manager or feeder.
const std::string kRes = std::string(CLIENT_SOURCE_DIR) + "/res/";
const std::string kStrips = "res/UIEditor/zerarurezudare/mainUI/";
// The strips are not shipped: each is a placeholder of 64 x 64.
constexpr float kStrip = 64;

// Rows 2001 and 2002 share kind and position but differ in id, so one can replace the other. Row
// 2004 has the lower limit of 2 for the overflow tests, and row 2005 is the one at another
// position.
const char* const kRows = R"({
  "2001": {"CONTENT": "stop", "ENUM_TIPS_TYPE": 8, "ENUM_TIPS_POS": 1, "MAX_MSG": 3,
           "BACK_GROUND_TYPE": 1},
  "2002": {"CONTENT": "other stop", "ENUM_TIPS_TYPE": 8, "ENUM_TIPS_POS": 1, "MAX_MSG": 3},
  "2003": {"CONTENT": "line", "ENUM_TIPS_TYPE": 9, "ENUM_TIPS_POS": 1, "MAX_MSG": 3,
           "BACK_GROUND_TYPE": 1},
  "2004": {"CONTENT": "few", "ENUM_TIPS_TYPE": 9, "ENUM_TIPS_POS": 1, "MAX_MSG": 2},
  "2005": {"CONTENT": "elsewhere", "ENUM_TIPS_TYPE": 9, "ENUM_TIPS_POS": 5, "MAX_MSG": 3}
})";

class StackedTipsTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_EQ(loadLayoutFile(kRes + "layout/startup/top_layer.json"), 1);
        // Fatal assertions in SetUp keep the test body from running, so no test works with a
        // missing layer or an empty table.
        ASSERT_GT(loadSysMsgText(kRows, "rows.json"), 0);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: client state first, then the director, then the
        // fixture.
        resetClientState();
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }

    // Runs the frames of the given seconds in steps of 0.01 s.
    void wait(float seconds) { frames(static_cast<int>(std::lround(seconds / 0.01f)), 0.01f); }

    // Valid only after a message for the top position has been pushed: until then there is no
    // manager and the lookup gives null.
    static MsgBoxManager& top() { return *sysMsgLineManager(ENUM_TIPS_POS.TOP); }

    // The heights of the shown items' containers, oldest first, to a hundredth of a pixel
    // (the moves add up step by step).
    static std::vector<float> heights() {
        std::vector<float> out;
        for (const auto& shown : top().showQueue) {
            // Rounding lets the tests compare whole vectors for equality in spite of the float
            // error from the stepped moves.
            out.push_back(std::round(containerY(shown) * 100) / 100);
        }
        return out;
    }
    static float containerY(const MsgBoxManager::Shown& shown) {
        // A container that is gone reads as -1, which can't be mistaken for the base height 0.
        return shown.obj->uMainLayer ? shown.obj->uMainLayer->getPositionY() : -1;
    }
};

// The text laid on a strip.
std::string stripText(engine::Node* strip) {
    // The text sits two levels below the strip: a holder, then the container found by its tag,
    // then the pieces. Children without such a container and pieces that aren't text are skipped,
    // so a strip without text gives an empty string.
    std::string out;
    for (const auto& holder : strip->getChildren()) {
        engine::Node* container = holder->getChildByTag(kRichTextContainerTag);
        if (!container) continue;
        for (const auto& piece : container->getChildren()) {
            if (auto* text = dynamic_cast<engine::Text*>(piece.get())) out += text->getString();
        }
    }
    return out;
}

TEST_F(StackedTipsTest, TheManagerOfAPositionIsMadeOnceOnTheTopLayer) {
    pushMsg(2003);
    pushMsg(2005);
    MsgBoxManager* manager = sysMsgLineManager(1);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(sysMsgLineManager(5), nullptr);
    // Nothing was pushed for position 2, and asking for a manager doesn't make one.
    EXPECT_EQ(sysMsgLineManager(2), nullptr);
    EXPECT_EQ(manager->uMainLayer->getParent(), topLayer());
    EXPECT_EQ(manager->uMainLayer->getPosition(), *tipsPosPoint(1));
    EXPECT_EQ(manager->uMainLayer->getLocalZOrder(), MsgBoxManager::kZOrder);
    EXPECT_EQ(sysMsgLineManager(5)->uMainLayer->getPosition(), *tipsPosPoint(5));
    pushMsg(2003);
    EXPECT_EQ(sysMsgLineManager(1), manager);
    manager->create(1);  // made already: nothing
    // One container per used position: the third push and the second create added none.
    EXPECT_EQ(topLayer()->getChildrenCount(), 2u);
}

TEST_F(StackedTipsTest, TheFeederShowsOneMessageEveryTenthOfASecondAndThenStops) {
    for (int i = 0; i < 3; ++i) pushMsg(2003, "line " + std::to_string(i));
    EXPECT_EQ(top().waitingQueueContent.size(), 3u);
    EXPECT_TRUE(top().showQueue.empty());
    // Fed at 0.1, 0.2 and 0.3 s; the later two wait 0.05 s for the older lines to move.
    wait(0.18f);
    EXPECT_EQ(top().showQueue.size(), 1u);
    wait(0.1f);
    EXPECT_EQ(top().showQueue.size(), 2u);
    wait(0.1f);
    EXPECT_EQ(top().showQueue.size(), 3u);
    // Zero here means that the feeder has no scheduled entry left once the queue is drained.
    EXPECT_EQ(top().effectEntry, 0u);
    EXPECT_EQ(top().showQueue.back().obj->sMsgContent, "line 2");
}

TEST_F(StackedTipsTest, ADifferentStopLineReplacesTheOneAtTheBase) {
    pushMsg(2001, "first");
    wait(0.15f);
    // A handle can still be asked about its node after the node is destroyed, which a plain
    // pointer could not.
    engine::NodeHandle first(top().showQueue.at(0).uWidget);
    pushMsg(2002, "second");
    // The feeder had stopped, so the second line comes in 0.1 s after its push, at 0.25 s, and is
    // due to leave at 2.25 s. The checks below fall at 2.2 s and 2.35 s, while the first line
    // would have ended at 2.1 s.
    wait(0.15f);
    ASSERT_EQ(top().showQueue.size(), 1u);
    EXPECT_EQ(top().showQueue[0].obj->nMsgId, 2002);
    EXPECT_FALSE(first.alive());
    EXPECT_EQ(top().uMainLayer->getChildrenCount(), 1u);
    // The replaced line's time never comes: the second stays its own 2 s.
    wait(1.9f);
    EXPECT_EQ(top().showQueue.size(), 1u);
    wait(0.15f);
    EXPECT_TRUE(top().showQueue.empty());
    EXPECT_EQ(top().uMainLayer->getChildrenCount(), 0u);
}

// Replacement needs a different message: an equal one is added beside the first, without pushing
// it up. They enter at 0.1 and 0.2 s and end at 2.1 and 2.2 s, so the checks at 2.15 and 2.25 s
// see one line, then none.
TEST_F(StackedTipsTest, TheSameStopLineTwiceSitsTwiceAtTheBase) {
    pushMsg(2001, "same");
    pushMsg(2001, "same");
    wait(0.25f);
    ASSERT_EQ(top().showQueue.size(), 2u);
    EXPECT_EQ(heights(), (std::vector<float>{0, 0}));
    wait(1.9f);  // the first one's time is up
    EXPECT_EQ(top().showQueue.size(), 1u);
    wait(0.1f);
    EXPECT_TRUE(top().showQueue.empty());
}

TEST_F(StackedTipsTest, EachNewLinePushesTheOlderOnesUpByAStripAndAGap) {
    for (int i = 0; i < 3; ++i) pushMsg(2003, std::to_string(i));
    // The third line is fed at 0.3 s and enters at 0.35 s, so by 0.45 s all moves are over and no
    // line has begun to fade.
    wait(0.45f);
    ASSERT_EQ(top().showQueue.size(), 3u);
    const float step = kStrip + MsgBoxManager::kGap;
    EXPECT_EQ(heights(), (std::vector<float>{2 * step, step, 0}));
    // A stop line makes room above a line at the base too, and comes in at once.
    pushMsg(2001, "stop");
    wait(0.2f);
    EXPECT_EQ(heights(), (std::vector<float>{3 * step, 2 * step, step, 0}));
}

TEST_F(StackedTipsTest, ALineThatNeedsRoomWaitsForTheOldestItemsMove) {
    pushMsg(2001, "stop");
    wait(0.15f);
    pushMsg(2003, "line");
    // Fed 0.1 s after its push, the line has the 0.05 s move ahead of it; this check falls about
    // 0.03 s into that move.
    wait(0.13f);  // the feeder has run: the stop line moves, the new line waits
    EXPECT_EQ(top().showQueue.size(), 1u);
    EXPECT_GT(heights().at(0), 0);
    wait(0.07f);
    ASSERT_EQ(top().showQueue.size(), 2u);
    EXPECT_EQ(heights(), (std::vector<float>{kStrip + MsgBoxManager::kGap, 0}));
}

TEST_F(StackedTipsTest, LinesAreCutAtLineBreaksAndBuiltFromTheBottomUp) {
    auto item = std::make_shared<MsgBoxType9>();
    // The arguments after the id are the text and the background type. Type 3 has a strip image of
    // its own for a single line, but a text of several lines doesn't use it.
    engine::Ref<engine::Layout> container(item->create(2003, "A\nB", 3, nullptr));
    EXPECT_EQ(item->nRowNumber, 2);
    EXPECT_FLOAT_EQ(item->nTotalRowHeight, 2 * kStrip);
    std::vector<engine::ImageView*> strips;
    // The list also holds the text widgets, so the strips are picked out by type; their order,
    // bottom line first, is kept.
    for (const engine::NodeHandle& piece : item->uAllWidget) {
        if (auto* strip = dynamic_cast<engine::ImageView*>(piece.get())) strips.push_back(strip);
    }
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(stripText(strips[0]), "B");
    EXPECT_EQ(stripText(strips[1]), "A");
    EXPECT_FLOAT_EQ(strips[0]->getPositionY(), kStrip / 2);
    EXPECT_FLOAT_EQ(strips[1]->getPositionY(), kStrip * 1.5f);
    for (engine::ImageView* strip : strips) {
        EXPECT_EQ(strip->getFile(), kStrips + "xiaoxilan_01_2.png");  // whatever the type
        EXPECT_FALSE(strip->isTouchEnabled());
        // The text holder: 20 px per byte of the whole text, 2 px below the strip's top.
        engine::Node* holder = strip->getChildren().at(0).get();
        EXPECT_FLOAT_EQ(holder->getContentSize().width, 20 * 3);
        EXPECT_EQ(holder->getPosition(), engine::Vec2(kStrip / 2, kStrip - 2));
    }
    // A trailing line break makes an empty last line.
    auto trailing = std::make_shared<MsgBoxType9>();
    engine::Ref<engine::Layout> other(trailing->create(2003, "A\n", 1, nullptr));
    EXPECT_EQ(trailing->nRowNumber, 2);
}

TEST_F(StackedTipsTest, AOneLineItemTakesTheStripOfItsBackgroundType) {
    struct Case {
        std::optional<int> type;
        std::string file;
        int opacity;
    };
    const Case cases[] = {
        {std::nullopt, kStrips + "xiaoxilan_01_2.png", 0},
        {0, kStrips + "xiaoxilan_01_2.png", 0},
        {1, kStrips + "xiaoxilan_01_2.png", 255},
        {2, kStrips + "xiaoxilan_02.png", 255},
        {3, kStrips + "xiaoxilan_03.png", 255},
        {4, "", 255},
    };
    for (const Case& c : cases) {
        // The trace shows -1 for an absent type, to tell it from type 0.
        SCOPED_TRACE(c.type.value_or(-1));
        auto item = std::make_shared<MsgBoxType8>();
        engine::Ref<engine::Layout> container(item->create(2001, "text", c.type, nullptr));
        auto* strip = dynamic_cast<engine::ImageView*>(item->uAllWidget.at(0).get());
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getFile(), c.file);
        // A clear strip hides only the background: types absent and 0 still carry the text checked
        // next.
        EXPECT_EQ(strip->getOpacity(), c.opacity);
        EXPECT_EQ(stripText(strip), "text");
    }
}

TEST_F(StackedTipsTest, PastTheRowsLimitTheOldestLinesFadeAtOnce) {
    // Row 2004 keeps two lines: with two shown none fades, with three the oldest two do.
    auto opacities = [] {
        std::vector<int> out;
        for (const auto& shown : top().showQueue) {
            out.push_back(shown.obj->uAllWidget.at(0).get()->getOpacity());
        }
        return out;
    };
    for (int i = 0; i < 3; ++i) pushMsg(2004, std::to_string(i));
    wait(0.4f);
    ASSERT_EQ(top().showQueue.size(), 3u);
    EXPECT_EQ(opacities(), (std::vector<int>{0, 0, 0}));  // background type absent: clear
    // These strips are clear from the start, so their opacity can't show a fade. The second widget
    // of each item, its text, does.
    auto textOpacities = [] {
        std::vector<int> out;
        for (const auto& shown : top().showQueue) {
            out.push_back(shown.obj->uAllWidget.at(1).get()->getOpacity());
        }
        return out;
    };
    // The limit is compared with the lines shown before the new one enters: three are more than 2,
    // so the oldest two fade and the newest old line stays beside the new one.
    pushMsg(2004, "3");
    wait(0.2f);
    ASSERT_EQ(top().showQueue.size(), 4u);
    EXPECT_EQ(textOpacities(), (std::vector<int>{0, 0, 255, 255}));
}

// The boundary case: two lines shown equal the limit of 2, so the third enters without a fade,
// although three are then on screen.
TEST_F(StackedTipsTest, WithExactlyTheLimitShownNoLineFades) {
    for (int i = 0; i < 2; ++i) pushMsg(2004, std::to_string(i));
    wait(0.3f);
    ASSERT_EQ(top().showQueue.size(), 2u);
    pushMsg(2004, "2");
    wait(0.2f);
    ASSERT_EQ(top().showQueue.size(), 3u);
    for (const auto& shown : top().showQueue) {
        EXPECT_EQ(shown.obj->uAllWidget.at(1).get()->getOpacity(), 255);
    }
}

TEST_F(StackedTipsTest, ALineFadesAndDriftsUpAfterTwoSecondsThenTheOldestGoes) {
    pushMsg(2003, "line");
    wait(0.15f);  // added at 0.1 s
    ASSERT_EQ(top().showQueue.size(), 1u);
    // The reference and the strip pointer below are used only while the line is still in
    // showQueue.
    MsgBoxItem& item = *top().showQueue[0].obj;
    engine::Node* strip = item.uAllWidget.at(0).get();
    // Now at 2.05 s, just before the stay ends at 2.1 s. The fade lasts 1 s, so the next check at
    // 2.6 s finds it half done and the last at 3.2 s finds the line gone.
    wait(1.9f);
    EXPECT_EQ(containerY(top().showQueue[0]), 0);
    EXPECT_EQ(strip->getOpacity(), 255);
    wait(0.55f);  // half way through the fade
    // The tolerances allow for a few frames of difference in when the fade began.
    EXPECT_NEAR(containerY(top().showQueue[0]), MsgBoxType9::kDrift / 2, 6);
    EXPECT_NEAR(strip->getOpacity(), 128, 16);
    EXPECT_NEAR(item.uMainLayer->getOpacity(), 128, 16);
    wait(0.6f);
    EXPECT_TRUE(top().showQueue.empty());
    EXPECT_EQ(top().uMainLayer->getChildrenCount(), 0u);
}

TEST_F(StackedTipsTest, ClosingTheManagerRemovesItsLinesAndStopsTheFeeder) {
    for (int i = 0; i < 3; ++i) pushMsg(2003, std::to_string(i));
    // At most the first line has been fed by now, so close() meets messages that are still
    // waiting.
    wait(0.1f);
    engine::NodeHandle container(top().uMainLayer.get());
    top().close();
    EXPECT_FALSE(container.alive());
    EXPECT_TRUE(top().showQueue.empty());
    EXPECT_TRUE(top().waitingQueueContent.empty());
    // Long enough for all three lines to have been fed, had the feeder gone on.
    wait(0.5f);
    EXPECT_TRUE(top().showQueue.empty());
}

}  // namespace
