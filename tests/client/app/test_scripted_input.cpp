// The scripted input of a run: a tap that waits for its widget to show taps once it has shown
// for its frames, however late that is; the waiting taps keep their order, and a fixed tap
// still comes at its frame.
#include <gtest/gtest.h>

#include <vector>

#include "client/app/Options.h"
#include "client/app/ScriptedInput.h"
#include "engine/core/Director.h"
#include "engine/ui/Layout.h"
#include "support/EngineFixture.h"

using namespace client;

namespace {

class ScriptedInputTest : public testsupport::EngineFixture {
protected:
    // A touchable widget of that tag on the running scene, hidden, that records its taps.
    engine::Layout* button(int tag) {
        engine::Ref<engine::Layout> w = engine::Layout::create(engine::Size{100, 50});
        w->setAnchorPoint({0, 0});
        w->setPosition({100.0f * static_cast<float>(buttons_.size()), 0});
        w->setTag(tag);
        w->setVisible(false);
        w->setTouchEnabled(true);
        w->addTouchEventListener([this, tag](engine::Widget*, int phase) {
            if (phase == 2) tapped.push_back({tag, frame_});
        });
        engine::Director::instance().runningScene()->addChild(w.get());
        buttons_.push_back(w);
        return w.get();
    }
    void step(ScriptedInput& script) {
        frames(1);
        script.afterFrame(++frame_);
    }
    std::vector<std::pair<int, uint64_t>> tapped;  // tag, frame

private:
    std::vector<engine::Ref<engine::Layout>> buttons_;
    uint64_t frame_ = 0;
};

TEST_F(ScriptedInputTest, WaitingTapsRunInOrderOnceTheirWidgetHasShownForItsFrames) {
    Options o;
    ASSERT_FALSE(parseOptions({"--tap", "@11+3", "--tap", "@22", "--tap", "4:150,25"}, o));
    ASSERT_EQ(o.taps.size(), 3u);
    EXPECT_EQ(o.taps[0].widgetTag, 11);
    EXPECT_EQ(o.taps[0].frame, 3u);
    EXPECT_TRUE(o.taps[0].atWidget);
    engine::Layout* first = button(11);
    engine::Layout* second = button(22);
    second->setVisible(true);  // shown from the start, but its tap waits for the first's
    ScriptedInput script(o.taps, o.typing);
    for (int i = 0; i < 50; ++i) step(script);
    EXPECT_EQ(tapped, (std::vector<std::pair<int, uint64_t>>{{22, 4}})) << "the fixed tap at frame 4";
    EXPECT_FALSE(script.waitingDone());

    // The first widget shows late, as on a slow machine; inside a hidden parent it does not.
    engine::Ref<engine::Node> hidden = engine::Node::create();
    hidden->setVisible(false);
    first->retain();
    first->removeFromParent();
    hidden->addChild(first);
    first->release();
    first->setVisible(true);
    engine::Director::instance().runningScene()->addChild(hidden.get());
    for (int i = 0; i < 10; ++i) step(script);
    EXPECT_EQ(tapped.size(), 1u) << "a parent hides it";
    hidden->setVisible(true);
    for (int i = 0; i < 3; ++i) step(script);
    EXPECT_EQ(tapped.size(), 1u) << "three frames after it showed";
    step(script);
    ASSERT_EQ(tapped.size(), 2u);
    EXPECT_EQ(tapped[1], (std::pair<int, uint64_t>{11, 64}));
    step(script);
    ASSERT_EQ(tapped.size(), 3u);
    EXPECT_EQ(tapped[2], (std::pair<int, uint64_t>{22, 65})) << "the next waiting tap, in the frame after";
    EXPECT_TRUE(script.waitingDone());
}

TEST_F(ScriptedInputTest, TypingAfterAWaitingTapFollowsItAndBadFormsAreRefused) {
    Options o;
    ASSERT_FALSE(parseOptions({"--tap", "@40207+10:520,274", "--type", "demo01"}, o));
    ASSERT_EQ(o.typing.size(), 1u);
    EXPECT_EQ(o.typing[0].afterTap, 0u);
    EXPECT_FALSE(o.taps[0].atWidget);
    EXPECT_FLOAT_EQ(o.taps[0].x, 520);
    for (const char* bad : {"@", "@x", "@5+", "@5+-1", "@5:1", "@5+2:1,nan", "@5:1,2,3"}) {
        Options refused;
        EXPECT_TRUE(parseOptions({"--tap", bad}, refused).has_value()) << bad;
    }
}

}  // namespace
