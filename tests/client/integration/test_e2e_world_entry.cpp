// The first entry into the world end to end, frame by frame: the map loading screen opens
// opaque over the world when the main role appears, holds, fades out and closes on its own
// frame count, and the client tells the server it is in the world (2-9) only when the base
// values (2-64) arrive, which the peer sends well after the screen has closed.
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class LoadingScreenEntryTest : public e2e::ClientPeerTest {
protected:
    void frame() {
        frames(1);
        time_->set(clock.now());
    }
    static int opacity(int tag) {
        engine::Node* w = loadingRoot() ? FindWidByTagEx(loadingRoot(), tag) : nullptr;
        return w ? w->getOpacity() : -1;
    }
};

TEST_F(LoadingScreenEntryTest, TheLoadingScreenOpensOpaqueHoldsAndClosesOnItsOwnCountBeforeTheEntry) {
    startPeer("world-entry.json");
    startClient();
    ASSERT_TRUE(until(noticeArrived)) << "the notice text did not arrive";
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return Is_Loading_2(); })) << "the main role did not appear";

    // The frame that delivered 2-40 opened the screen and ran its first step: with the opaque
    // option it is fully shown at once.
    const double openedAt = clock.now();
    EXPECT_EQ(opacity(kLoadingBackgroundTag), 255);
    EXPECT_EQ(opacity(kLoadingRingTag), 255);
    EXPECT_EQ(opacity(kLoadingWaterTag), 255);
    EXPECT_GT(loadingRoot()->getLocalZOrder(), 99999998);

    // Held opaque for 83 frames, then 22 frames of fading out: closed on the 106th frame.
    int frameOfScreen = 1;
    std::vector<int> fading;
    while (Is_Loading_2() && frameOfScreen < 400) {
        frame();
        ++frameOfScreen;
        if (!Is_Loading_2()) break;
        if (frameOfScreen <= 84) {
            ASSERT_EQ(opacity(kLoadingBackgroundTag), 255) << "frame " << frameOfScreen;
        } else {
            fading.push_back(opacity(kLoadingBackgroundTag));
        }
    }
    EXPECT_EQ(frameOfScreen, 106);
    ASSERT_EQ(fading.size(), 21u);
    EXPECT_EQ(fading.front(), 1255 - 84 * 12);
    EXPECT_EQ(fading.back(), 1255 - 104 * 12);
    EXPECT_FALSE(loadingRoot());

    // No 2-9 while the base values have not come; 2-64 comes three seconds after the entry's
    // requests and 2-9 answers it. The peer reads on a thread of its own: the entry's request
    // may still be on its way.
    EXPECT_TRUE(peerGot(cmd(28, 133)));
    EXPECT_EQ(peer_->messages(cmd(28, 133)).size(), 1u);
    EXPECT_TRUE(peer_->messages(cmd(2, 9)).empty());
    EXPECT_FALSE(GameScene_IsMapLoaded());
    ASSERT_TRUE(peerGot(cmd(2, 9)));
    EXPECT_GE(clock.now() - openedAt, 3.0 - 0.1) << "2-9 went before 2-64 was due";
    EXPECT_EQ(peer_->messages(cmd(2, 9)).size(), 1u);
    EXPECT_TRUE(GameScene_IsMapLoaded());
    EXPECT_EQ(log.count("the role entered map 1001 at (52, 38)"), 1);
    EXPECT_FALSE(Is_Loading_2());
}

}  // namespace
