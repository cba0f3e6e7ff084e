// The stored picture of the mount pictures: swords and floating mounts, with and without
// glow, flames and balloons.
#include <gtest/gtest.h>

#include <iterator>

#include "client/effects/ActorLooks.h"
#include "client/effects/Particles.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

class ActorLooksClient {
public:
    ActorLooksClient() : hooks_(client::actorLookHooks()) {
        client::resetClientState();
        client::loadTimerFacility();
    }
    ~ActorLooksClient() {
        client::actorLookHooks() = hooks_;
        client::resetClientState();
    }

private:
    client::ActorLookHooks hooks_;
};

}  // namespace

// Two rows of four, half size, at the top of their bob (full glow), the particles half a second
// into their run with a fixed seed: swords 100 (plain), 102 (glow and flames), 502 and 601
// (glow, no flames); floating mounts 202, 302, 402 (glow and flames) and 705 (glow, flames and
// balloons).
TEST_F(render_pictures, ActorMountPictures) {
    ActorLooksClient looks;
    client::seedParticleRandom(11);
    client::actorLookHooks().mountBob = [] { return 10.0; };
    const int ids[] = {100, 102, 502, 601, 202, 302, 402, 705};
    for (size_t i = 0; i < std::size(ids); ++i) {
        Ref<Node> layer = client::Effect_Get_ZhanQi(ids[i]);
        ASSERT_EQ(layer->getChildrenCount(), 1u) << ids[i];
        // A holder placed and scaled as a screen would.
        Ref<Node> holder = Node::create();
        holder->setPosition(80 + 160 * static_cast<float>(i % 4),
                            230 - 150 * static_cast<float>(i / 4));
        holder->setScale(0.5f);
        holder->addChild(layer.get());
        scene->addChild(holder.get());
    }
    frames(30);
    rendertest::expectPicture("actor_mount_pictures", render(640, 300));
}
