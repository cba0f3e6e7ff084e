// The main HUD end to end against the peer's HUD scenario: entering the world builds the HUD
// after the panels it pushes and asks for the clan members; experience gains within a second
// animate the bar once, a level-up runs it through the end; the head panel follows the health
// and VIP messages; HUD buttons pressed through their widgets send their requests.
#include "client/frame/DevScreens.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/ExpBar.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"
#include "engine/ui/TextAtlas.h"

using namespace client;
using namespace client::hudtag;
using e2e::cmd;

namespace {

class HudE2eTest : public e2e::ClientPeerTest {
protected:
    void enter() { ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("hud.json")); }
    static engine::Node* hud(int tag) { return FindWidByTag(getPlayerHeadNode(), tag); }
    static double fill() { return expFillWidth().value_or(-1); }
    // Where a screen stands among the pushed screens.
    static long indexOf(const engine::Node* screen) {
        const engine::Node* parent = screen->getParent();
        const auto& children = parent->getChildren();
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].get() == screen) return static_cast<long>(i);
        }
        return -1;
    }
};

TEST_F(HudE2eTest, TheWorldBuildsTheHudOverItsPanelsAndTheValuesFollowPlay) {
    enter();
    engine::Node* root = getPlayerHeadNode();
    ASSERT_TRUE(getExpNode() && getExpTestNode());
    ASSERT_EQ(getExpNode()->getParent(), root->getParent());
    EXPECT_LT(indexOf(getExpNode()), indexOf(getExpTestNode()));
    EXPECT_LT(indexOf(getExpTestNode()), indexOf(root));
    EXPECT_TRUE(peerGot(cmd(6, 26))) << "the build asks for the clan members";
    // Three gains within half a second: one animation to half of level 30's need.
    const double w = visibleSize.width;
    EXPECT_TRUE(until([w] { return fill() == static_cast<float>(0.5 * w); }, 5));
    // Health halved and VIP 5: the head panel eases and writes the digits.
    EXPECT_TRUE(until([] { return std::abs(hud(kHpBar)->getScaleX() - 0.5f) < 0.01f; }, 5));
    EXPECT_TRUE(until([] {
        auto* vip = dynamic_cast<engine::TextAtlas*>(hud(kVipDigits));
        return vip && vip->getString() == "5";
    }));
    // The level-up and a tenth of level 31: through the end and on from the start.
    bool wrapped = false;
    EXPECT_TRUE(until(
        [&] {
            wrapped = wrapped || fill() < 0.3 * w;
            return wrapped && fill() == static_cast<float>(0.1 * w);
        },
        6));
}

TEST_F(HudE2eTest, HudButtonsSendTheirRequestsThroughTheirWidgets) {
    enter();
    run(0.5);  // the top row folded
    tap(hud(kRowToggle));
    run(0.5);
    tap(hud(kLuckyStar));
    tap(hud(kShanHai));
    EXPECT_TRUE(peerGot(cmd(28, 212)));
    EXPECT_TRUE(peerGot(cmd(28, 183)));
    tap(hud(kClan));  // hidden in the closed menu: nothing
    run(0.2);
    EXPECT_TRUE(peer_->messages(cmd(6, 28)).empty());
}

}  // namespace
