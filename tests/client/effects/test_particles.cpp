// Particle emitters with a seeded generator: the effect level, the initial burst, the spawn
// budget in whole milliseconds, long ticks, fades, colours, attraction points, the ways an
// emitter closes, the depth variant, Rnd, the client's shared random source left alone, and the
// image each particle wears.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "client/effects/EffectsFixture.h"
#include "client/frame/StringTools.h"
#include "engine/platform/Random.h"
#include "support/ImageHeaders.h"

using namespace client;

namespace {

// These presets feed the emitters under test, which are then stepped frame by frame while their
// children are counted and inspected. A lower bound equal to its upper one leaves the generator no
// choice, so lifetimes and places can be checked exactly. A createspeed of 0 leaves just the
// initial burst, and an initsize of 0 just the steady flow. The second "single" differs from the
// first in image and size, which shows which of them is used.
const char* kPresets = R"([
  {"name": "burst", "img": "res/Particle/file/04.png", "initsize": 3, "createspeed": 0,
   "lifemin": 100, "lifemax": 100},
  {"name": "single", "img": "res/Particle/file/04.png", "initsize": 1, "createspeed": 0,
   "lifemin": 1000, "lifemax": 1000},
  {"name": "flow", "img": "res/Particle/file/04.png", "initsize": 0, "createspeed": 1.5,
   "lifemin": 1000, "lifemax": 1000},
  {"name": "short", "img": "res/Particle/file/04.png", "initsize": 0, "createspeed": 1.5,
   "lifemin": 100, "lifemax": 100},
  {"name": "tinted", "img": "res/Particle/file/04.png", "rendermode": 1, "initsize": 1,
   "createspeed": 0, "lifemin": 1000, "lifemax": 1000,
   "r": 100, "g": 42, "b": 100, "r2": 0, "g2": 21, "b2": 0},
  {"name": "deep", "img": "res/Particle/file/04.png", "initsize": 1, "createspeed": 0,
   "lifemin": 1000, "lifemax": 1000, "initposx": 10, "initposx2": 10, "initposy": 20,
   "initposy2": 20, "initposz": 250, "initposz2": 250},
  {"name": "near", "img": "res/Particle/file/04.png", "initsize": 1, "createspeed": 0,
   "lifemin": 1000, "lifemax": 1000, "initposz": 450, "initposz2": 450},
  {"name": "outside", "img": "/etc/passwd", "initsize": 2, "createspeed": 0,
   "lifemin": 100, "lifemax": 100},
  {"name": "single", "img": "second.png", "initsize": 9}
])";

// Loads the presets and seeds the particle generator before a test, so the random draws repeat
// from run to run.
class Particles : public effectstest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // Nine counts the repeated name as well. A failed assertion in SetUp keeps the test body
        // from running.
        ASSERT_EQ(loadParticlePresets(kPresets, "presets"), 9);
        seedParticleRandom(7);
    }
    // Adds the new emitter to the scene at once, since one without a parent closes at its first
    // tick. An unknown preset can give null, which is passed on without being added.
    engine::Ref<engine::Node> emit(const std::string& name, ParticleCallback onSpawn = nullptr,
                                   ParticleCallback onUpdate = nullptr,
                                   std::optional<double> fade = std::nullopt,
                                   std::optional<int> depth = std::nullopt,
                                   std::optional<double> lifetime = std::nullopt) {
        engine::Ref<engine::Node> node =
            Create_Particle(name, std::move(onSpawn), std::move(onUpdate), fade, depth, lifetime);
        if (node) scene->addChild(node.get());
        return node;
    }
    // The cast relies on an emitter's children being sprites. A missing index throws from at()
    // instead of reading past the end.
    static engine::Sprite* particle(engine::Node* emitter, size_t i = 0) {
        return static_cast<engine::Sprite*>(emitter->getChildren().at(i).get());
    }
};

TEST_F(Particles, LevelZeroGivesAnEmptyNodeAndRunsNothing) {
    Particle_SetLevel(0);
    // At level 0 even an unknown name gives an empty node; at level 2, below, the same name gives
    // null and an error in the log.
    for (const char* name : {"flow", "no such preset"}) {
        engine::Ref<engine::Node> node = emit(name);
        ASSERT_TRUE(node) << name;
        EXPECT_EQ(node->getChildrenCount(), 0u);
    }
    EXPECT_EQ(timers("粒子："), 0);
    frames60(10);
    Particle_SetLevel(2);
    EXPECT_FALSE(Create_Particle("no such preset"));
    EXPECT_EQ(log.count("error:然而名为no such preset的粒子特效并不存在"), 1);
}

TEST_F(Particles, ABurstComesAtOnceAndItsEmitterLeavesWhenTheLastParticleDies) {
    engine::Ref<engine::Node> full = emit("burst");
    EXPECT_EQ(full->getChildrenCount(), 3u);
    EXPECT_EQ(timers("粒子：burst"), 1);
    // Ages count 16 whole milliseconds a tick: 100 ms last seven ticks.
    frames60(6);
    // Six ticks make an age of 96 ms, short of 100. The seventh makes 112, and the particles and
    // their emitter go in that same tick.
    EXPECT_TRUE(full->getParent());
    EXPECT_EQ(full->getChildrenCount(), 3u);
    frames60(1);
    EXPECT_FALSE(full->getParent());
    EXPECT_EQ(full->getChildrenCount(), 0u);
    EXPECT_EQ(timers("粒子："), 0);
    EXPECT_EQ(log.count("[tips:]粒子关闭"), 1);
    // Half the burst at level 1: nothing of one particle, and the emitter closes at once.
    Particle_SetLevel(1);
    engine::Ref<engine::Node> half = emit("single");
    // Half of one particle is 0.5, which rounds down to none. With no createspeed either, nothing
    // can follow, so the first tick closes the emitter.
    EXPECT_EQ(half->getChildrenCount(), 0u);
    frames60(1);
    EXPECT_FALSE(half->getParent());
    // Half of three is 1.5, so one particle comes.
    EXPECT_EQ(emit("burst")->getChildrenCount(), 1u);
}

TEST_F(Particles, TheBudgetCountsWholeMillisecondsAndALongTickSpawnsAtMostTwenty) {
    struct Case {
        int level;
        size_t afterTen;
    };
    // 1.5 x 16 / 16.67 = 1.44 a tick at 60 fps; half of it at level 1.
    for (const Case c : {Case{2, 14}, Case{1, 7}}) {
        Particle_SetLevel(c.level);
        engine::Ref<engine::Node> node = emit("flow");
        frames60(10);
        // Fractions carry over from tick to tick: ten ticks gather 14.4 and 7.2. Rounding each
        // tick down on its own would give 10 and 0. The particles live 1000 ms, so none has died
        // and the count equals the number spawned.
        EXPECT_EQ(node->getChildrenCount(), c.afterTen) << c.level;
        // A tick of two seconds counts half a second.
        frames(1, 2.0f);
        // Half a second would bring about 45 particles at level 2 and 22 at level 1, so the limit
        // of twenty applies to both.
        EXPECT_EQ(node->getChildrenCount(), c.afterTen + 20) << c.level;
        // The emitter's timer ends at the tick after the removal, hence the frame that follows and
        // the zero at the end.
        node->removeFromParent();
        frames60(1);
    }
    EXPECT_EQ(timers("粒子："), 0);
}

TEST_F(Particles, AfterItsSpawningTimeAnEmitterClosesOnceItsLastParticleHasDied) {
    // The last argument is the spawning time in seconds, separate from the 100 ms that a particle
    // lives.
    engine::Ref<engine::Node> node = emit("short", nullptr, nullptr, 0.2, std::nullopt, 2);
    frames60(60);
    // With 1.44 spawned a tick and lives of about seven ticks, some eight to ten are alive at
    // once.
    EXPECT_GT(node->getChildrenCount(), 5u);
    frames60(61);  // past two seconds: nothing more is spawned
    size_t alive = node->getChildrenCount();
    // With spawning over, the count may only fall, and the emitter has to stay while its last
    // particles live.
    for (int i = 0; i < 5; ++i) {
        frames60(1);
        EXPECT_LE(node->getChildrenCount(), alive);
        alive = node->getChildrenCount();
        EXPECT_TRUE(node->getParent());
    }
    // The last ones, spawned at two seconds, live seven ticks.
    frames60(2);
    EXPECT_FALSE(node->getParent());
    // Never added to a parent: closed at the first tick.
    engine::Ref<engine::Node> loose = Create_Particle("flow");
    // One frame is enough, although this preset would otherwise go on spawning.
    frames60(1);
    EXPECT_EQ(timers("粒子："), 0);
    EXPECT_EQ(loose->getChildrenCount(), 0u);
}

TEST_F(Particles, ParticlesFadeInAndOutOverTheFractionOfTheirLife) {
    // Ticks are counted from the spawn, not from the case before, so the loop steps just the
    // difference.
    struct Case {
        int ticks;
        int opacity;  // with fade 0.5
    };
    // With a fade of 0.5 the first half of the life rises and the second falls. Fifteen ticks are
    // 240 ms, and 240 / 500 of 255 is 122; 46 ticks are 736 ms, and the remaining 264 / 500 give
    // about 135.
    const Case cases[] = {{15, 122}, {31, 252}, {46, 135}, {61, 14}};
    engine::Ref<engine::Node> soft = emit("single", nullptr, nullptr, 0.5);
    // A fade of 0 means full opacity from start to end.
    engine::Ref<engine::Node> hard = emit("single", nullptr, nullptr, 0.0);
    EXPECT_EQ(particle(soft)->getOpacity(), 0);
    int done = 0;
    for (const Case& c : cases) {
        frames60(c.ticks - done);
        done = c.ticks;
        EXPECT_NEAR(particle(soft)->getOpacity(), c.opacity, 2) << c.ticks;
        EXPECT_EQ(particle(hard)->getOpacity(), 255) << c.ticks;
    }
}

TEST_F(Particles, ATintedPresetColoursAtSpawnAndOverLife) {
    engine::Ref<engine::Node> node = emit("tinted");
    engine::Sprite* s = particle(node);
    // Preset colours are percentages: 42 percent of 255 is 107.
    EXPECT_EQ(s->getColor(), (engine::Color3B{255, 107, 255}));
    EXPECT_EQ(s->getBlendFunc(), engine::BlendFunc::additive());
    frames60(31);  // 496 ms of 1000
    // Colours move in a straight line to the second set. At 0.496 of the life red has 50.4 percent
    // left, about 128, and green is at 42 - 21 x 0.496 = 31.6 percent, about 80.
    EXPECT_NEAR(s->getColor().r, 128, 2);
    EXPECT_NEAR(s->getColor().g, 80, 2);
    // The preset's own colour is untouched.
    EXPECT_EQ(emit("single")->getChildren()[0]->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(Particles, AttractionPointsPullWithTheirStrengthOverTheDistance) {
    struct Case {
        double x, y;
        double pullX, pullY;
    };
    // The pull is 5000 divided by the distance, directed at the point. At (-60, 80) the distance
    // is 100 and the pull 50, which splits into -30 and 40.
    const Case cases[] = {{100, 0, 50, 0}, {0, -100, 0, -50}, {-60, 80, -30, 40}, {0, 100, 0, 50}};
    for (const Case& c : cases) {
        std::vector<double> speeds;
        engine::Ref<engine::Node> node = emit(
            "single",
            [&](Particle_Unit& u) {
                // The point is added as the particle is spawned, so it already pulls in the first
                // tick.
                u.Gravity.push_back({c.x, c.y, 5000});
            },
            [&](Particle_Unit& u) {
                // Two values are noted per update, so entries 2 and 3 belong to the second tick.
                speeds.push_back(u.speedX);
                speeds.push_back(u.speedY);
            });
        frames60(2);
        ASSERT_EQ(speeds.size(), 4u);
        // The second tick sees the speed that the first one's pull gave.
        EXPECT_NEAR(speeds[2], c.pullX / 60, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(speeds[3], c.pullY / 60, 1e-3) << c.x << "," << c.y;
        // The callbacks refer to speeds, which ends with this pass of the loop, so the emitter
        // leaves the scene before that.
        node->removeFromParent();
    }
}

TEST_F(Particles, TheDepthVariantDrawsInPerspectiveAndHidesWhatIsTooNear) {
    engine::Ref<engine::Node> node = emit("deep", nullptr, nullptr, 0.2, 1);
    EXPECT_EQ(timers("粒子（3D）：deep"), 1);
    frames60(1);
    engine::Sprite* s = particle(node);
    // At depth 250 the perspective doubles things: the size, and the place from (10, 20) to (20,
    // 40). The depth also becomes the drawing order.
    EXPECT_FLOAT_EQ(s->getScale(), 2);
    EXPECT_EQ(s->getPosition(), (engine::Vec2{20, 40}));
    EXPECT_EQ(s->getLocalZOrder(), 250);
    engine::Ref<engine::Node> near = emit("near", nullptr, nullptr, 0.2, 1);
    frames60(1);
    // The particle at depth 450 still exists as a child; it is hidden, not removed.
    EXPECT_FALSE(particle(near)->isVisible());
    // In depth mode 2 the emitter's place in the world is added before the projection.
    engine::Ref<engine::Node> placed = emit("deep", nullptr, nullptr, 0.2, 2);
    placed->setPosition(5, 0);
    frames60(1);
    // The emitter's 5 is added first and then doubled: (10 + 5) x 2 = 30. Added after the
    // projection it would give 25.
    EXPECT_EQ(particle(placed)->getPosition(), (engine::Vec2{30, 40}));
    node->removeFromParent();
    frames60(1);
    EXPECT_EQ(log.count("[tips:]粒子（3D）关闭"), 1);
}

TEST_F(Particles, RndNeverGivesTheLowerBoundUnlessTheBoundsAreEqual) {
    // The starting values lie outside the range on the wrong sides, so the first draw replaces
    // both.
    int64_t low = 2000, high = 0;
    for (int i = 0; i < 3000; ++i) {
        // The bounds may come in either order; here the larger is first, and 300 stays the
        // excluded one.
        const int64_t v = Rnd(1500, 300);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 301);
    EXPECT_LE(high, 1500);
    EXPECT_EQ(Rnd(200, 200), 200);
    // With 5 excluded, 6 is the one value left.
    EXPECT_EQ(Rnd(5, 6), 6);
    seedParticleRandom(3);
    const int64_t a = Rnd(0, 1000000);
    seedParticleRandom(3);
    EXPECT_EQ(Rnd(0, 1000000), a);
}

TEST_F(Particles, EmittersLeaveTheClientsSharedRandomSourceAlone) {
    engine::randomSource().seed(11);
    // The first draw after the seed is the reference. The source is then seeded again, and one
    // draw by an emitter would shift the sequence and change the number read at the end.
    const int64_t expected = engine::randomSource().uniformInt(1, 1000000);
    engine::randomSource().seed(11);
    emit("flow");
    emit("burst");
    frames60(5);
    EXPECT_EQ(engine::randomSource().uniformInt(1, 1000000), expected);
}

TEST_F(Particles, TheLevelTakesWholeNumbersFromZeroToTwo) {
    struct Case {
        double set;
        int read;
    };
    // The level starts at 1, so 3, -1 and NaN show they are refused by leaving that 1 in place.
    // The accepted 0 and 2 come last because they change it.
    const Case cases[] = {{1.7, 1}, {3, 1}, {-1, 1}, {std::nan(""), 1}, {0, 0}, {2, 2}};
    Particle_SetLevel(1);
    for (const Case& c : cases) {
        Particle_SetLevel(c.set);
        EXPECT_EQ(Particle_GetLevel(), c.read) << c.set;
    }
}

TEST_F(Particles, TheFirstPresetOfANameServesAndAnOutsideImageDrawsNothing) {
    EXPECT_EQ(Get_Particle("single")->img, "res/Particle/file/04.png");
    engine::Ref<engine::Node> node = emit("outside");
    // A second emitter of the same preset must not log the refused path again.
    emit("outside");
    // The particles are still made and counted; they just have no texture.
    ASSERT_EQ(node->getChildrenCount(), 2u);
    EXPECT_FALSE(particle(node)->getTexture());
    EXPECT_EQ(log.count("\"/etc/passwd\" is not a path inside the resources"), 1);
}

}  // namespace

namespace {

TEST_F(Particles, AnIntervalGathersTheRateIntoOneSpawningPerInterval) {
    // 1.44 particles a tick at 60 fps, let out every 0.2 s: one spawning every twelve ticks
    // bringing the seventeen or eighteen gathered meanwhile.
    engine::Ref<engine::Node> node = Create_Particle("flow", nullptr, nullptr, std::nullopt, std::nullopt,
                                                     std::nullopt, 0.2);
    ASSERT_TRUE(node);
    scene->addChild(node.get());
    // Lives of 1000 ms outlast these forty ticks, so the count can only grow and a change in it is
    // a spawning.
    std::vector<int> spawnedAt;
    size_t count = 0;
    for (int tick = 1; tick <= 40; ++tick) {
        frames60(1);
        if (node->getChildrenCount() == count) continue;
        // Twelve ticks gather 12 x 1.44 = 17.28. The 0.28 stays for the next interval, so now and
        // then an eighteenth particle comes.
        EXPECT_GE(node->getChildrenCount() - count, 17u) << tick;
        EXPECT_LE(node->getChildrenCount() - count, 18u) << tick;
        count = node->getChildrenCount();
        spawnedAt.push_back(tick);
    }
    ASSERT_EQ(spawnedAt.size(), 3u);
    EXPECT_GE(spawnedAt[0], 12);
    EXPECT_EQ(spawnedAt[1] - spawnedAt[0], 12);
    EXPECT_EQ(spawnedAt[2] - spawnedAt[1], 12);
    node->removeFromParent();
    frames60(1);
}

}  // namespace

namespace {

// An emitter looks its image up once and its particles are copies of that sprite; a missing
// image is asked for again in a later frame, so an image that arrives is drawn from then on.
TEST_F(Particles, ParticlesWearTheImageAsLoadedAndAMissingImageIsAskedForAgainNextFrame) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path folder =
        fs::temp_directory_path() / ("particle-images-" + std::to_string(::getpid()));
    fs::create_directories(folder / "res/Particle/file");
    engine::files().setUpdateFolder(folder.string());
    engine::Ref<engine::Node> before = emit("tinted");
    ASSERT_EQ(before->getChildrenCount(), 1u);
    EXPECT_FALSE(particle(before)->getTexture());
    // The image comes without a word to the file lookup, as a file copied in by hand would.
    std::ofstream(folder / "res/Particle/file/04.png", std::ios::binary)
        << testsupport::pngHeader(24, 12);
    // A missing image is not asked for again within the same frame, so one has to pass before the
    // new file is noticed.
    frames60(1);
    engine::Ref<engine::Node> burst = emit("burst");
    engine::Ref<engine::Node> tinted = emit("tinted");
    engine::Ref<engine::Node> flow = emit("flow");
    // The flow has no initial burst and needs a tick to spawn. The burst lives seven ticks, so its
    // particles are still there to look at.
    frames60(2);
    ASSERT_GT(flow->getChildrenCount(), 0u);
    const engine::Ref<engine::Sprite> loaded = getSprite("res/Particle/file/04.png");
    ASSERT_TRUE(loaded);
    // The first and last of the burst and one from the flow stand for both ways of spawning.
    for (engine::Sprite* s : {particle(burst), particle(burst, 2), particle(flow)}) {
        EXPECT_EQ(s->getTexture(), loaded->getTexture());
        EXPECT_EQ(s->describe(), loaded->describe());
        EXPECT_EQ(s->getContentSize().width, 24);
        EXPECT_EQ(s->getContentSize().height, 12);
    }
    // The additive mode belongs to this emitter's copies; the burst above, made from the same
    // image, is described without it.
    EXPECT_EQ(particle(tinted)->describe(), loaded->describe() + " additive");
    // The emitters go, with a frame to end their timers, before the folder their image came from
    // is deleted.
    for (auto* node : {before.get(), burst.get(), tinted.get(), flow.get()}) node->removeFromParent();
    frames60(1);
    engine::files().setUpdateFolder({});
    fs::remove_all(folder);
}

}  // namespace
