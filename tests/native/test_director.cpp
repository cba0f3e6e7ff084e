// The game director: the game scene with its world layer, main screen and pushed screens,
// and the delivery of received messages through the error boundary.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/MainQueue.h"
#include "native/GameDirector.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using native::GameDirector;
using native::GameScene;
using native::SMessage;

namespace {

// Runs each test on the engine fixture and resets the director afterwards, since getInstance()
// gives every test the same object and a scene or handler left in it would reach the next test.
class Director : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // The director is reset first, while the engine set up by the base fixture is still there.
        GameDirector::getInstance().reset();
        EngineFixture::TearDown();
    }
    static GameDirector& director() { return GameDirector::getInstance(); }
};

std::vector<engine::Node*> drawOrder(engine::Node* n) { return n->childrenInDrawOrder(); }

TEST_F(Director, ScreensAreDirectChildrenOfTheGameScene) {
    director().create_game_scene();
    director().run_game_scene();
    GameScene* scene = director().get_game_scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(engine::Director::instance().runningScene(), scene);

    auto world = engine::Node::create(), login = engine::Node::create();
    auto tip = engine::Node::create(), dialog = engine::Node::create();
    // The screens go in out of drawing order, so the expected order can only come from their
    // z-orders: tip at 5 is added first but drawn last, above login at 1.
    scene->pushMessage(tip, 5);
    scene->setMainUI(login, 1);
    scene->setBackGroup(world);
    scene->pushMessage(dialog);
    EXPECT_EQ(drawOrder(scene),
              (std::vector<engine::Node*>{world.get(), dialog.get(), login.get(), tip.get()}));
    EXPECT_EQ(scene->getMainUI(), login.get());
    EXPECT_TRUE(login->isRunning());

    // A new main screen and a new world layer replace the old ones; pushed screens stay.
    auto holder = engine::Node::create(), serverList = engine::Node::create();
    // serverList starts under another parent, so setMainUI has to take it out of holder before the
    // scene can own it.
    holder->addChild(serverList);
    scene->setMainUI(serverList, 2);
    EXPECT_EQ(login->getParent(), nullptr);
    EXPECT_EQ(serverList->getParent(), scene);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    auto world2 = engine::Node::create();
    scene->setBackGroup(world2);
    EXPECT_EQ(world->getParent(), nullptr);
    EXPECT_EQ(scene->getBackGroup(), world2.get());
    EXPECT_EQ(drawOrder(scene), (std::vector<engine::Node*>{world2.get(), dialog.get(),
                                                            serverList.get(), tip.get()}));

    // Setting the same main screen again only moves it.
    scene->setMainUI(serverList, 9);
    // Still four children: world2, dialog, serverList and tip.
    EXPECT_EQ(scene->getChildrenCount(), 4u);
    EXPECT_EQ(serverList->getLocalZOrder(), 9);
    // The node leaves by itself, not through the scene, and getMainUI must answer null rather than
    // the removed screen.
    serverList->removeFromParent();
    EXPECT_EQ(scene->getMainUI(), nullptr);
}

TEST_F(Director, DeliversEachMessageInOrderInsideTheErrorBoundary) {
    std::vector<uint16_t> seen, seenByNext;
    std::vector<std::string> errors;
    engine::setErrorHandler(
        [&](const std::string& message, const std::string&) { errors.push_back(message); });
    director().register_lua_msg_handler([&](const SMessage& m) {
        seen.push_back(m.get_msg_id());
        // The throw must cost only message 2: 3 and 4 are still delivered, and the error handler
        // hears of it once.
        if (m.get_msg_id() == 2) throw std::runtime_error("handler failed");
        if (m.get_msg_id() == 3) {
            // A handler may hand delivery to another handler while it runs.
            director().register_lua_msg_handler(
                [&](const SMessage& next) { seenByNext.push_back(next.get_msg_id()); });
        }
    });
    for (uint16_t cmd : {1, 2, 3, 4}) {
        // cmd is captured by value because the loop variable is gone by the time the queue runs
        // the task.
        engine::mainQueue().post([cmd] { director().deliver(SMessage(cmd, "")); });
    }
    EXPECT_TRUE(seen.empty());
    frames(1);
    // Message 3 is recorded before its handler registers the next one, so it counts here and only
    // 4 goes to the new handler.
    EXPECT_EQ(seen, (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(seenByNext, (std::vector<uint16_t>{4}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("handler failed"), std::string::npos);

    director().reset();
    testsupport::LogCapture log;
    director().deliver(SMessage(1537, "x"));
    // 1537 is 0x0601, which the log writes low byte first: 1, then 6.
    EXPECT_EQ(log.count("1-6 dropped"), 1);
}

}  // namespace
