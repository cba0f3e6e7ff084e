// The enchant aura, the mount pictures and the guide sparkles on the virtual clock, with
// presets of their own (fixed lives, places and counts) and picture files that give the
// pictures their sizes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "client/effects/ActorLooks.h"
#include "client/effects/EffectsFixture.h"
#include "support/ImageHeaders.h"

using namespace client;

namespace {

namespace fs = std::filesystem;

// The aura grades: one particle each, 600 ms of life, standing at x = grade with the sign
// alternating. The mount's flames and balloons: one still particle. The stars: about one a
// frame, standing still where they are born, for five seconds.
const char* kPresets = R"([
  {"name": "附魔1", "img": "a.png", "initsize": 1, "lifemin": 600, "lifemax": 600, "initposx": 1, "initposx2": 1},
  {"name": "附魔2", "img": "a.png", "initsize": 1, "lifemin": 600, "lifemax": 600, "initposx": -2, "initposx2": -2},
  {"name": "附魔3", "img": "a.png", "initsize": 1, "lifemin": 600, "lifemax": 600, "initposx": 3, "initposx2": 3},
  {"name": "附魔4", "img": "a.png", "initsize": 1, "lifemin": 600, "lifemax": 600, "initposx": -4, "initposx2": -4},
  {"name": "坐骑火焰1", "img": "a.png", "initsize": 1, "lifemin": 99000, "lifemax": 99000},
  {"name": "战骑气球", "img": "a.png", "initsize": 1, "lifemin": 99000, "lifemax": 99000},
  {"name": "发散星1", "img": "a.png", "createspeed": 1.05, "lifemin": 5000, "lifemax": 5000},
  {"name": "发散星2", "img": "a.png", "createspeed": 1.05, "lifemin": 5000, "lifemax": 5000},
  {"name": "发散星3", "img": "a.png", "createspeed": 1.05, "lifemin": 5000, "lifemax": 5000},
  {"name": "发散星4", "img": "a.png", "createspeed": 1.05, "lifemin": 5000, "lifemax": 5000},
  {"name": "发散星5", "img": "a.png", "createspeed": 1.05, "lifemin": 5000, "lifemax": 5000},
  {"name": "发散星3_低帧", "img": "a.png", "createspeed": 1.05, "lifemin": 5000, "lifemax": 5000},
  {"name": "发散星5_低帧", "img": "a.png", "createspeed": 1.05, "lifemin": 5000, "lifemax": 5000}
])";

// Gives the looks real picture files on disk and a bobbing value under the test's control, on top
// of the effects fixture with its virtual clock.
class ActorLooks : public effectstest::EffectsFixture {
protected:
    void SetUp() override {
        // The base must run first: it points the resource root at an empty folder, which would
        // override the one set below.
        EffectsFixture::SetUp();
        // The process id keeps test processes that run side by side out of each other's folders.
        root = fs::temp_directory_path() / ("actor-looks-" + std::to_string(::getpid()));
        fs::create_directories(root / "res/img/Ani/zhanqi");
        // Swords 40 x 160, floating mounts 240 x 200, their glows a little larger.
        for (int kind = 1; kind <= 7; ++kind) {
            // Kinds 1, 5 and 6 are swords, the rest float. The sizes matter to the glow checks:
            // half of 40 x 160 is (20, 80), and half of 240 x 200 is (120, 100).
            const bool sword = kind == 1 || kind == 5 || kind == 6;
            const fs::path folder = root / "res/img/Ani/zhanqi";
            std::ofstream(folder / (std::to_string(kind) + ".png"), std::ios::binary)
                << testsupport::pngHeader(sword ? 40 : 240, sword ? 160 : 200);
            // The glow's size differs from its picture's, so centring by the wrong one would show:
            // half of 48 x 170 is (24, 85).
            std::ofstream(folder / (std::to_string(kind) + "p.png"), std::ios::binary)
                << testsupport::pngHeader(sword ? 48 : 250, sword ? 170 : 210);
        }
        std::ofstream(root / "res/img/ept.png", std::ios::binary) << testsupport::pngHeader(2, 2);
        engine::files().setResourceRoot(root.string());
        // All thirteen presets have to load, or the test stops here instead of failing later on
        // missing particles.
        ASSERT_EQ(loadParticlePresets(kPresets, "presets"), 13);
        bobs = actorLookHooks();
        // The hook reads the member at each call, so a test moves the mount by assigning bob
        // before the next frame.
        actorLookHooks().mountBob = [this] { return bob; };
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and must be gone before the fixture is. The
        // folder goes last, after the base has let go of the resource root.
        actorLookHooks() = bobs;
        EffectsFixture::TearDown();
        fs::remove_all(root);
    }

    // The emitters (layout nodes at order 99) among a node's children.
    static std::vector<engine::Node*> emitters(engine::Node* node) {
        std::vector<engine::Node*> found;
        for (const auto& c : node->getChildren()) {
            // Order alone is not enough of a mark, so sprites at the same order are left out.
            if (c->getLocalZOrder() == 99 && !dynamic_cast<engine::Sprite*>(c.get())) {
                found.push_back(c.get());
            }
        }
        return found;
    }
    // Null and nodes that are no sprites give an empty name, so a wrong node fails the comparison
    // instead of crashing the test.
    static std::string file(engine::Node* node) {
        auto* s = dynamic_cast<engine::Sprite*>(node);
        return s ? s->getFile() : "";
    }

    fs::path root;
    // The hooks found at SetUp, put back by TearDown.
    ActorLookHooks bobs;
    double bob = 0;
};

TEST_F(ActorLooks, TheAuraTakesTheGradePresetAndItsParticlesTurnLessAndGrowOverTheirLife) {
    // Levels 100 to 400 have an aura. The grade is the level divided by 100 without the rest, so
    // 399 is still grade 3, and 401 is already refused.
    EXPECT_FALSE(Effect_Get_FuMo(99));
    EXPECT_FALSE(Effect_Get_FuMo(401));
    EXPECT_FALSE(Effect_Get_FuMo(0));
    struct Case {
        int level;
        double x;  // where the grade's particle stands
    };
    // Each grade's preset has its own x, so the particle's turn reveals which preset was taken.
    for (const Case c : {Case{100, 1}, Case{150, 1}, Case{250, -2}, Case{399, 3}, Case{400, -4}}) {
        engine::Ref<engine::Node> aura = Effect_Get_FuMo(c.level);
        ASSERT_TRUE(aura) << c.level;
        scene->addChild(aura.get());
        ASSERT_EQ(aura->getChildrenCount(), 1u) << c.level;
        engine::Node* p = aura->getChildren()[0].get();
        // Ages count 16 ms a frame: 584 of 600 ms are left after one, 104 after six.
        frames60(1);
        // The turn is the share of life left times x times 60 degrees. For x = -2 after one frame
        // that is -(584 / 600) * 120 = -116.8.
        EXPECT_NEAR(p->getRotation(), (c.x > 0 ? 1 : -1) * 584.0 / 600 * std::fabs(c.x) * 60, 1e-3)
            << c.level;
        // The scale grows with age towards 3: 0.08 after 16 ms, 2.48 after 496 ms.
        EXPECT_NEAR(p->getScale(), 3 * 16.0 / 600, 1e-5) << c.level;
        // Fading in over half its life.
        EXPECT_EQ(p->getOpacity(), static_cast<int>(255 * (16.0 / 600) / 0.5)) << c.level;
        // With the frame before, 31 frames of 16 ms make 496 ms, which leaves 104.
        frames60(30);
        EXPECT_NEAR(p->getRotation(), (c.x > 0 ? 1 : -1) * 104.0 / 600 * std::fabs(c.x) * 60, 1e-3)
            << c.level;
        EXPECT_NEAR(p->getScale(), 3 * 496.0 / 600, 1e-5) << c.level;
        aura->removeFromParent();
        frames60(1);
    }
}

TEST_F(ActorLooks, MountPicturesFollowTheirKindAndStep) {
    // An id is the kind times 100 plus a step. The glow shows from step 1 and the flames from step
    // 2, as 601 and 502 show; the balloons belong to kind 7 at whatever step.
    struct Case {
        int id;
        bool sword;
        bool glow;
        bool flames;
        bool balloons;
    };
    const Case cases[] = {
        {100, true, false, false, false}, {102, true, true, true, false},
        {601, true, true, false, false},  {502, true, true, true, false},
        {302, false, true, true, false},  {200, false, false, false, false},
        {701, false, true, false, true},  {700, false, false, false, true},
        {705, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string kind = std::to_string(c.id / 100);
        engine::Ref<engine::Node> layer = Effect_Get_ZhanQi(c.id, 1);
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->getChildrenCount(), 1u);
        engine::Node* base = layer->getChildByTag(kMountBaseTag);
        ASSERT_TRUE(base);
        EXPECT_EQ(base->getLocalZOrder(), 1);
        // A sword hangs below an empty holder: the holder carries the half height and the picture
        // the turn of 135 degrees. A floating mount is its own base.
        engine::Node* picture = c.sword ? base->getChildByTag(kMountPictureTag) : base;
        ASSERT_TRUE(picture);
        EXPECT_EQ(file(picture), "res/img/Ani/zhanqi/" + kind + ".png");
        if (c.sword) {
            EXPECT_EQ(file(base), "res/img/ept.png");
            EXPECT_EQ(base->getScaleX(), 1);
            EXPECT_EQ(base->getScaleY(), 0.5f);
            EXPECT_EQ(base->getPosition(), (engine::Vec2{5, -30}));
            EXPECT_EQ(picture->getPosition(), (engine::Vec2{0, 16}));
            EXPECT_EQ(picture->getRotation(), 135);
        } else {
            EXPECT_EQ(base->getPosition(), (engine::Vec2{0, -30}));
            EXPECT_EQ(base->getRotation(), 0);
        }
        auto* glow = dynamic_cast<engine::Sprite*>(
            picture->getChildByTag(c.sword ? kSwordGlowTag : kFloatGlowTag));
        // The glow must exist even at step 0, where it is merely hidden.
        ASSERT_TRUE(glow);
        EXPECT_EQ(glow->getFile(), "res/img/Ani/zhanqi/" + kind + "p.png");
        EXPECT_EQ(glow->getBlendFunc(), engine::BlendFunc::additive());
        EXPECT_EQ(glow->isVisible(), c.glow);
        // Centred on the picture.
        EXPECT_EQ(glow->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(picture->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(glow->getPosition(), c.sword ? (engine::Vec2{20, 80}) : (engine::Vec2{120, 100}));
        // Flames at the holder's origin or at (110, 110); balloons at (123, 165).
        std::vector<engine::Vec2> places;
        for (engine::Node* e : emitters(base)) places.push_back(e->getPosition());
        std::vector<engine::Vec2> wanted;
        // Flames come before balloons, since the comparison also checks the order of the children.
        if (c.flames) wanted.push_back(c.sword ? engine::Vec2{0, 0} : engine::Vec2{110, 110});
        if (c.balloons) wanted.push_back({123, 165});
        EXPECT_EQ(places, wanted);
        // The helper searches for a part of the comment, and the sword's name is the beginning of
        // the floating one. Counting the sword's name therefore includes floating timers, while
        // the longer name is exact.
        EXPECT_EQ(timers(c.sword ? "御剑2D" : "御剑2D-浮空类"), 1);
        // Not added anywhere: let go at the first frame.
        frames60(1);
        EXPECT_EQ(timers("御剑2D"), 0);
        EXPECT_EQ(timers("御剑2D-浮空类"), 0);
        // The one reference left is the test's own, so the timer has dropped its hold on the layer
        // too.
        EXPECT_EQ(layer->referenceCount(), 1);
    }
}

TEST_F(ActorLooks, AMountPictureBobsWithTheSharedMotionAndEndsTheFrameAfterItLeaves) {
    for (int id : {102, 302}) {
        SCOPED_TRACE(id);
        engine::Ref<engine::Node> layer = Effect_Get_ZhanQi(id);
        scene->addChild(layer.get());
        engine::Node* base = layer->getChildByTag(kMountBaseTag);
        engine::Node* picture = id == 102 ? base->getChildByTag(kMountPictureTag) : base;
        engine::Node* glow = picture->getChildByTag(id == 102 ? kSwordGlowTag : kFloatGlowTag);
        struct Step {
            double bob;
            int opacity;
        };
        // The glow follows the bob in a straight line, 175 + 7.5 * bob: 10 gives 250, -10 gives
        // 100 and 4 gives 205.
        for (const Step s : {Step{10, 250}, Step{-10, 100}, Step{0, 175}, Step{4, 205}}) {
            bob = s.bob;
            frames60(1);
            EXPECT_EQ(layer->getPositionY(), static_cast<float>(s.bob));
            EXPECT_EQ(glow->getOpacity(), s.opacity) << s.bob;
        }
        EXPECT_EQ(layer->referenceCount(), 3);  // this test, the scene and the builder
        // The timer notices the removal at its next run, so a frame has to pass before the counts
        // fall.
        layer->removeFromParent();
        frames60(1);
        EXPECT_EQ(timers("御剑2D"), 0);
        EXPECT_EQ(timers("御剑2D-浮空类"), 0);
        EXPECT_EQ(layer->referenceCount(), 1);
    }
}

TEST_F(ActorLooks, AKindOutsideOneToSevenGivesAnEmptyLayerAndALogLine) {
    // Both ends and both signs: 99 and -1 divide to kind 0, 800 to 8, 1234 to 12 and -100 to -1.
    // The caller still gets a layer it can add, and no timer is started for it.
    for (int id : {0, 99, 800, 1234, -100, -1}) {
        engine::Ref<engine::Node> layer = Effect_Get_ZhanQi(id);
        ASSERT_TRUE(layer) << id;
        EXPECT_EQ(layer->getChildrenCount(), 0u) << id;
        EXPECT_EQ(log.count("mount look " + std::to_string(id) + " has no picture kind"), 1) << id;
    }
    EXPECT_EQ(timers("御剑2D"), 0);
    EXPECT_EQ(timers("御剑2D-浮空类"), 0);
}

TEST_F(ActorLooks, AtParticleLevelZeroTheMountShowsWithoutParticles) {
    Particle_SetLevel(0);
    engine::Ref<engine::Node> layer = Effect_Get_ZhanQi(705);
    engine::Node* base = layer->getChildByTag(kMountBaseTag);
    // Both emitters of 705 are built but stay empty. No frame is needed to tell, because the
    // presets' first particle is born with its emitter at other levels. The glow is a sprite and
    // not affected.
    ASSERT_EQ(emitters(base).size(), 2u);
    for (engine::Node* e : emitters(base)) EXPECT_EQ(e->getChildrenCount(), 0u);
    EXPECT_TRUE(base->getChildByTag(kFloatGlowTag)->isVisible());
    EXPECT_EQ(Effect_Get_FuMo(200)->getChildrenCount(), 0u);
}

// The places of the stars that have been drawn (a star shows from the frame after its birth).
std::vector<engine::Vec2> stars(engine::Node* layer) {
    std::vector<engine::Vec2> at;
    for (const auto& emitter : layer->getChildren()) {
        for (const auto& star : emitter->getChildren()) {
            // A newborn star still has opacity 0, so the newest of each emitter is missing from
            // the result.
            if (star->getOpacity() > 0) at.push_back(star->getPosition());
        }
    }
    return at;
}

TEST_F(ActorLooks, TheRectangleSparkleRunsClockwiseFromTheTopLeftCorner) {
    engine::Ref<engine::Node> layer = Get_Particle_NoobsHelp();
    scene->addChild(layer.get());
    ASSERT_EQ(layer->getChildrenCount(), 5u);
    // Four frames bear four stars per emitter, of which the last is not drawn yet. The birthplace
    // moves 7 a frame.
    frames60(4);
    // Born at (0, 130), (7, 130), (14, 130) and drawn: going right along the top.
    for (const auto& emitter : layer->getChildren()) {
        std::vector<float> xs;
        for (const auto& star : emitter->getChildren()) {
            if (star->getOpacity() > 0) {
                EXPECT_EQ(star->getPositionY(), 130);
                xs.push_back(star->getPositionX());
            }
        }
        EXPECT_EQ(xs, (std::vector<float>{0, 7, 14}));
    }
    // One circuit is 138 frames; every star stands on the rectangle 0..350 x -3..130.
    frames60(150);
    // Starts outside any real position, so the comparison below also fails when no star was found.
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (engine::Vec2 p : stars(layer.get())) {
        EXPECT_TRUE(p.x == 0 || p.x == 350 || p.y == 130 || p.y == -3) << p.x << "," << p.y;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Exact equality works because the sides are whole multiples of the step, 50 and 19, so stars
    // are born right on the corners.
    EXPECT_EQ((std::array<float, 4>{minX, maxX, minY, maxY}),
              (std::array<float, 4>{0, 350, -3, 130}));
    // One timer moves the birthplace for all five emitters.
    EXPECT_EQ(timers("时间推进"), 1);
    layer->removeFromParent();
    frames60(1);
    EXPECT_EQ(timers("时间推进"), 0);
    // Leaving the scene also empties the layer, and the last check shows that no particle timer
    // outlives it.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->referenceCount(), 1);
    EXPECT_EQ(timers("粒子："), 0);
}

TEST_F(ActorLooks, TheCircleSparkleRunsClockwiseOnARadiusOf35) {
    engine::Ref<engine::Node> layer = Get_Particle_FunctionCanUse(3);
    scene->addChild(layer.get());
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    frames60(3);
    // Born at (35, 0), then a step of 3 degrees clockwise (y upward).
    std::vector<engine::Vec2> first = stars(layer.get());
    // Two drawn stars from each of the two emitters. They are gathered emitter by emitter, so the
    // first two belong to the same one.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], (engine::Vec2{35, 0}));
    // Pi / 60 is 3 degrees, which puts the second star near (34.95, -1.83); the negative y is what
    // makes it clockwise.
    EXPECT_NEAR(first[1].x, 35 * std::cos(3.1415926 / 60), 1e-4);
    EXPECT_NEAR(first[1].y, -35 * std::sin(3.1415926 / 60), 1e-4);
    // A full circle takes 120 steps of 3 degrees, so 200 frames go round more than once.
    frames60(200);
    for (engine::Vec2 p : stars(layer.get())) EXPECT_NEAR(std::hypot(p.x, p.y), 35, 1e-3);
    layer->removeFromParent();
    frames60(1);
    EXPECT_EQ(timers("时间推进"), 0);
    EXPECT_EQ(layer->referenceCount(), 1);
    // This one only has to return; its result is not looked at.
    Get_Particle_FunctionOpen();
}

}  // namespace
