// The win and fail layers: their countdown calls back once, at 0 or by the button, and the win
// layer's items go highest quality first.
#include <gtest/gtest.h>

#include "InstanceFixture.h"
#include "client/instances/ResultLayers.h"

namespace {

using namespace client;

// Drives the fail and win layers through simulated frames and checks their countdown, their
// callbacks and the win layer's item slots. Each layer is created, added to the game scene and
// then moved on by running frames, so a test reads the widget texts between steps. The
// instance-fight layout has to be loaded before a layer is built.
class ResultLayersTest : public testsupport::InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/instance_fight.json");
    }
    // Adding 0.5 rounds to the nearest whole frame, at 60 frames a second: 9.05 s becomes 543
    // frames.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(ResultLayersTest, TheCountdownCallsBackOnceAtZeroOrAtTheButton) {
    int called = 0;
    engine::Ref<BattleFailLayer> fail = BattleFailLayer::create();
    EXPECT_FALSE(fail->init(nullptr)) << "the callback is required";
    ASSERT_TRUE(fail->init([&] { ++called; }));
    native::GameDirector::getInstance().get_game_scene()->addChild(fail.get());
    EXPECT_EQ(texts(under(fail.get(), kFailCountdown)), "10秒后自动退出副本");
    // Stopping just past the ninth second leaves the text at 1 with no call made; one more second
    // passes ten and fires it.
    seconds(9.05);
    EXPECT_EQ(texts(under(fail.get(), kFailCountdown)), "1秒后自动退出副本");
    EXPECT_EQ(called, 0);
    seconds(1);
    EXPECT_EQ(called, 1);
    seconds(3);
    EXPECT_EQ(called, 1);

    int continued = 0;
    engine::Ref<CopyWinLayer> win = CopyWinLayer::create(2, [&] { ++continued; });
    native::GameDirector::getInstance().get_game_scene()->addChild(win.get());
    EXPECT_EQ(texts(under(win.get(), kWinPassTime)), "0秒");
    seconds(4);
    tap(under(win.get(), kWinContinue));
    EXPECT_EQ(continued, 1);
    seconds(8);
    EXPECT_EQ(continued, 1) << "the countdown no longer runs";
    // The Ref still holds the layer here, so its parent can be read after it leaves the scene.
    win->close_and_clean();
    EXPECT_EQ(win->getParent(), nullptr);
}

TEST_F(ResultLayersTest, TheWinItemsGoHighestQualityFirstWithTheirOwnCounts) {
    engine::Ref<CopyWinLayer> win = CopyWinLayer::create(1, [] {});
    native::GameDirector::getInstance().get_game_scene()->addChild(win.get());
    // Sorted by quality the order is 10057, 10031, 908001, and each count moves with its id, so
    // the slots read 1, 7, 3.
    win->set_items({908001, 10057, 10031}, {3, 1, 7});  // qualities 0, 4, 3
    frames(1);
    auto cellOf = [&](int slot) { return under(win.get(), kWinSlots[slot])->getChildByTag(1); };
    ASSERT_NE(cellOf(0), nullptr);
    EXPECT_EQ(texts(cellOf(0)), "1");
    EXPECT_EQ(texts(cellOf(1)), "7");
    EXPECT_EQ(texts(cellOf(2)), "3");
    EXPECT_FALSE(under(win.get(), kWinSlots[3])->isVisible());
    EXPECT_FALSE(under(win.get(), kWinSlots[2])->isVisible()) << "its entry starts 0.6 s later";
    seconds(1.2);
    EXPECT_TRUE(under(win.get(), kWinSlots[2])->isVisible());
}

}  // namespace
