// The switched-off typed-tip service and the touch-blocking layer with its wrap helpers.
#include <gtest/gtest.h>

#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/NoTouchableLayer.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Ticker.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

class TickerTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        native::GameDirector::getInstance().run_game_scene();
        gameScene = native::GameDirector::getInstance().get_game_scene();
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }

    // A button of the given place that records the phases it reports.
    static engine::Ref<engine::Button> recordingButton(engine::Rect place,
                                                       std::vector<int>& phases) {
        engine::Ref<engine::Button> button = engine::Button::create();
        button->setContentSize(place.size);
        button->setPosition(place.origin);
        button->addTouchEventListener(
            [&phases](engine::Widget*, int phase) { phases.push_back(phase); });
        return button;
    }

    native::GameScene* gameScene = nullptr;
};

TEST_F(TickerTest, TheTypedTipServiceTakesItsArgumentsAndDoesNothing) {
    g_push_msg(3, "</F0,20,255-0-0-255,noneF/>text");
    g_push_msg_by_id(424242, 1, "two", 3.5);
    g_push_msg_by_id(424242);
    MsgBox(424242);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(topLayer(), nullptr);
    EXPECT_TRUE(sysMsgRecentList().empty());
}

TEST_F(TickerTest, TheLayerSwallowsEveryTouchButLetsItsOwnNodesTakeTheirs) {
    std::vector<int> below, own;
    gameScene->addChild(recordingButton({0, 0, 960, 640}, below).get());

    engine::Ref<engine::Node> panel = engine::Node::create();
    panel->addChild(recordingButton({100, 100, 50, 50}, own).get());
    int clicks = 0;
    engine::Ref<NoTouchableLayer> layer =
        create_with_notouch_background(panel.get(), [&] { ++clicks; });
    EXPECT_EQ(panel->getParent(), layer.get());
    EXPECT_EQ(layer->getContentSize(), engine::visibleSize());
    ASSERT_TRUE(layer->_touchListener);
    EXPECT_TRUE(layer->_touchListener->swallow);
    gameScene->addChild(layer.get(), 1);

    // The wrapped node's own control takes its touch first.
    engine::input().tap({125, 125});
    EXPECT_EQ(own, (std::vector<int>{0, 2}));
    EXPECT_EQ(clicks, 0);
    // Anywhere else the layer takes it, whatever the place, and clicks once when it ends.
    int ended = 0;
    for (engine::Vec2 at : {engine::Vec2{500, 300}, engine::Vec2{2000, -50}}) {
        engine::input().touchBegan(1, at);
        engine::input().touchMoved(1, at + engine::Vec2{30, 0});
        EXPECT_EQ(clicks, ended);
        engine::input().touchEnded(1, at + engine::Vec2{30, 0});
        EXPECT_EQ(clicks, ++ended);
    }
    // A cancelled touch clicks nothing.
    engine::input().touchBegan(1, {500, 300});
    engine::input().touchCancelled(1, {500, 300});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(below.empty());

    // Unwrapping takes the layer, and the node with it, off the screen.
    delete_with_notouch_background(panel.get());
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(panel->getParent(), layer.get());
    engine::input().tap({500, 300});
    EXPECT_EQ(below, (std::vector<int>{0, 2}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(TickerTest, ALayerWithoutACallbackStillBlocksAndACallbackMayUnwrapItsNode) {
    std::vector<int> below;
    gameScene->addChild(recordingButton({0, 0, 960, 640}, below).get());
    engine::Ref<NoTouchableLayer> bare = NoTouchableLayer::create();
    EXPECT_FALSE(bare->click_callback);
    gameScene->addChild(bare.get(), 1);
    engine::input().tap({10, 10});
    EXPECT_TRUE(below.empty());

    // The usual close button of a wrapped panel: a click anywhere unwraps it.
    engine::Ref<engine::Node> panel = engine::Node::create();
    engine::NodeHandle layer;
    {
        engine::Ref<NoTouchableLayer> made = create_with_notouch_background(
            panel.get(), [&] { delete_with_notouch_background(panel.get()); });
        layer = engine::NodeHandle(made.get());
        gameScene->addChild(made.get(), 2);
    }
    engine::input().tap({10, 10});
    EXPECT_FALSE(layer.alive());
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_TRUE(below.empty());  // the bare layer is still there
    delete_with_notouch_background(nullptr);
    delete_with_notouch_background(panel.get());  // no parent: nothing
}

}  // namespace
