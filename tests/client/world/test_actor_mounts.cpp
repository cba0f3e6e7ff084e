// The ornaments of the redraw: mounts by kind with their glow, flames and balloons on the map
// node, the sword that turns with the facing, the rider lifted and bobbing, dismounting; the
// two magic weapons on opposite sides of the shared orbit with their outlines; the enchant
// glow by level.
#include <gtest/gtest.h>

#include <cmath>

#include "client/effects/ActorLooks.h"
#include "client/world/ActorDrawingFixture.h"
#include "client/world/ActorMounts.h"
#include "client/world/GameScene.h"

using namespace client;

namespace {

// Writes ids and facings into a rider's record, redraws with Player_Update and then inspects the
// nodes that come out. Mount, glow and magic weapons are tagged children of the actor's own node,
// while flames and balloons are named nodes on the map, so both places are searched. The redraw
// decides what exists; frames() then drives the bob and the orbit, whose current values are read
// back and compared with the node positions.
const ActorKey kRole = playerActorKey(70001);
const ActorKey kRider("Player-7");

class ActorMounts : public worldtest::ActorDrawingFixture {
protected:
    void SetUp() override {
        ActorDrawingFixture::SetUp();
        // The world comes before the rider: particles() uses the map node without a null check.
        enterWorld(kRole);
        Player_Create(kRider, 1);
    }
    // Redraws at once and runs no frame, so checks right after it see the result of the pass
    // alone. An id of 0 dismounts. The actor must already exist.
    void ride(int64_t flyId, const ActorKey& key = kRider) {
        actor(key).FLY_ID = flyId;
        Player_Update(key);
    }
    // Gives null when the actor has no such node. The name carries the actor key, as in
    // "Particle-Player-7", which keeps the particles of several actors apart on the one map node.
    static engine::Node* particles(const char* prefix, const ActorKey& key = kRider) {
        return game_Map_Return()->getChildByName(prefix + key.text());
    }
};

TEST_F(ActorMounts, EachKindDrawsItsPictureGlowFlamesAndBalloons) {
    struct Case {
        int64_t flyId;
        bool sword, glow, flames, balloons;
    };
    // The kinds follow each other without dismounting, so leftovers show up too: going from 302 to
    // 700 must drop the flames, and going on to 102 must drop the balloons.
    const Case cases[] = {{601, true, true, false, false},
                          {302, false, true, true, false},
                          {700, false, false, false, true},
                          {102, true, true, true, false},
                          {705, false, true, true, true}};
    for (const Case& c : cases) {
        ride(c.flyId);
        engine::Node* mount = child(kRider, kActorMountTag);
        ASSERT_TRUE(mount) << c.flyId;
        EXPECT_EQ(mount->getLocalZOrder(), 1);
        engine::Node* picture = mount->getChildByTag(kMountSwordPictureTag);
        EXPECT_EQ(picture != nullptr, c.sword) << c.flyId;
        if (c.sword) {
            // The squash sits on the mount and the turn on the picture inside it, so a turned
            // sword is still flattened along the vertical.
            EXPECT_EQ(mount->getScaleY(), 0.5f);
            EXPECT_EQ(mount->getPositionX(), 5);
            EXPECT_EQ(picture->getPositionY(), 16);
        }
        // A sword's glow hangs under its picture with tag 1, other mounts' directly under the
        // mount with tag 2. It exists for each kind here and is merely invisible for 700.
        engine::Node* glow = (c.sword ? picture : mount)->getChildByTag(c.sword ? 1 : 2);
        ASSERT_TRUE(glow) << c.flyId;
        EXPECT_EQ(glow->isVisible(), c.glow) << c.flyId;
        EXPECT_EQ(particles("Particle-") != nullptr, c.flames) << c.flyId;
        EXPECT_EQ(particles("SpeParticle-") != nullptr, c.balloons) << c.flyId;
        if (c.flames) {
            EXPECT_EQ(particles("Particle-")->getLocalZOrder(), 99);
        }
    }
    // Dismounting takes the mount and its particles in the same pass.
    ride(0);
    EXPECT_FALSE(child(kRider, kActorMountTag));
    EXPECT_FALSE(particles("Particle-"));
    EXPECT_FALSE(particles("SpeParticle-"));
    // Another kind draws nothing at all, with a log line.
    const size_t timers = Timer_GetAllInfo().size();
    ride(801);
    EXPECT_FALSE(child(kRider, kActorMountTag));
    EXPECT_EQ(Timer_GetAllInfo().size(), timers);
    EXPECT_EQ(log.count("names no mount kind"), 1);
}

TEST_F(ActorMounts, TheSwordTurnsWithTheFacingAndTheRiderBobsOnIt) {
    ride(101);
    actor(kRider).FaceTo = 3;
    Player_Update(kRider);
    engine::Node* sword = child(kRider, kActorMountTag)->getChildByTag(kMountSwordPictureTag);
    // Facing 3 gives 3 * 45 = 135 degrees.
    EXPECT_EQ(sword->getRotation(), 135);
    ride(302);
    actor(kRider).FaceTo = 5;
    Player_Update(kRider);
    EXPECT_EQ(child(kRider, kActorMountTag)->getRotation(), 0) << "a floating mount does not turn";

    // A level that glows, so that the enchant layer can be checked against the bob as well.
    actor(kRider).FM_ID = 250;
    Player_Update(kRider);
    for (int i = 0; i < 50; ++i) {
        frames(1);
        // Read after the frame has run, so it is the value the layers were just placed with.
        const double bob = ZQ_ANI_POS_Get();
        ASSERT_LE(std::fabs(bob), 10);
        // Each layer keeps its own base and adds the same bob. With a bob of 4 the mount is at
        // -26, body and weapon at 24 and the glow at 54.
        EXPECT_FLOAT_EQ(child(kRider, kActorMountTag)->getPositionY(),
                        static_cast<float>(-30 + bob));
        EXPECT_FLOAT_EQ(child(kRider, kActorBodyTag)->getPositionY(), static_cast<float>(20 + bob));
        EXPECT_FLOAT_EQ(child(kRider, kActorWeaponTag)->getPositionY(),
                        static_cast<float>(20 + bob));
        EXPECT_FLOAT_EQ(child(kRider, kActorEnchantTag)->getPositionY(),
                        static_cast<float>(50 + bob));
    }
    // The effects' mount pictures bob with the same motion.
    EXPECT_DOUBLE_EQ(actorLookHooks().mountBob(), ZQ_ANI_POS_Get());
    // No frame runs after this, so the pass itself must take away both the lift of 20 and the bob.
    ride(0);
    EXPECT_EQ(child(kRider, kActorBodyTag)->getPositionY(), 0);
    EXPECT_EQ(child(kRider, kActorEnchantTag)->getPositionY(), 30);
}

TEST_F(ActorMounts, TheEnchantGlowFollowsTheLevel) {
    struct Case {
        int64_t level;
        bool glow;
    };
    // Both ends, 100 and 400, still glow. The order switches between glowing and not, so a glow
    // already drawn must also go when the level leaves the range, as from 250 to 99.
    for (const Case& c : {Case{250, true}, Case{99, false}, Case{401, false}, Case{100, true},
                          Case{400, true}, Case{int64_t{1} << 40, false}, Case{0, false}}) {
        actor(kRider).FM_ID = c.level;
        Player_Update(kRider);
        engine::Node* glow = child(kRider, kActorEnchantTag);
        EXPECT_EQ(glow != nullptr, c.glow) << c.level;
        if (!glow) continue;
        EXPECT_EQ(glow->getLocalZOrder(), 99);
        EXPECT_EQ(glow->getPositionY(), 30);
    }
}

TEST_F(ActorMounts, MagicWeaponsCircleOnOppositeSidesWithTheirOutlines) {
    EXPECT_EQ(faBaoOutline(0), 0);
    // Quality 4 gives mode 5, worn as gold below, and quality 5 gives mode 1, worn as red. Values
    // outside 1 to 5 give 0.
    EXPECT_EQ(faBaoOutline(1), 2);
    EXPECT_EQ(faBaoOutline(4), 5);
    EXPECT_EQ(faBaoOutline(5), 1);
    EXPECT_EQ(faBaoOutline(6), 0);
    EXPECT_EQ(faBaoOutline(-1), 0);

    actor(kRider).F_FB_ID = 901001;  // quality 4: gold
    actor(kRider).S_FB_ID = 901002;  // quality 5: red
    Player_Update(kRider);
    // Both pointers are held through the whole loop, which only moves the nodes. After another
    // redraw they have to be fetched again.
    engine::Node* first = child(kRider, kActorFirstFaBaoTag);
    engine::Node* second = child(kRider, kActorSecondFaBaoTag);
    ASSERT_TRUE(first && second) << "the icons are drawn by the build";
    EXPECT_TRUE(wears(first, ShaderKey::MB_Gold));
    EXPECT_TRUE(wears(second, ShaderKey::MB_Red));
    bool sawBehind = false, sawFront = false;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        const FaBaoOrbit a = FB_ANI_POS_Get(0), b = FB_ANI_POS_Get(1);
        // Half a turn apart; the orbit's degree factor 0.017 is a little short of pi / 180.
        ASSERT_NEAR(a.x, -b.x, 3.5);
        // Half a turn comes to 180 * 0.017 = 3.06 radians instead of about 3.14, so the two sides
        // miss exact opposition by up to about 0.08 of the radius. Hence a tolerance and not
        // equality.
        ASSERT_NEAR(a.y, -b.y, 0.7);
        ASSERT_NE(a.depth, b.depth);
        EXPECT_EQ(first->getLocalZOrder(), a.depth);
        EXPECT_FLOAT_EQ(first->getPositionX(), static_cast<float>(a.x));
        EXPECT_FLOAT_EQ(first->getPositionY(), static_cast<float>(a.y + 45));
        // The lower on the orbit, the larger the icon: 0.5 at y = -8, 0.484 at y = 0 and 0.468 at
        // y = 8.
        EXPECT_NEAR(first->getScale(), 0.5 + (-a.y - 8) / 40 * 0.08, 1e-6);
        // Behind the body means the far side of the orbit.
        if (a.depth == 1) {
            EXPECT_GE(a.y, 0);
        }
        sawBehind = sawBehind || a.depth == 1;
        sawFront = sawFront || a.depth == 999;
    }
    // Without this the depth checks could pass on a weapon that never changes sides.
    EXPECT_TRUE(sawBehind && sawFront);

    // Taken off, and an item without a row.
    actor(kRider).F_FB_ID = 0;
    actor(kRider).S_FB_ID = 4040404;
    Player_Update(kRider);
    EXPECT_FALSE(child(kRider, kActorFirstFaBaoTag));
    // This slot held an icon until now, so an id without a row must also clear the old picture.
    EXPECT_FALSE(child(kRider, kActorSecondFaBaoTag));
    EXPECT_EQ(log.count("magic weapon 4040404 has no row"), 1);
}

}  // namespace
