// Weather on a stand-in world layer: the table's rows and the ones that do not read, the
// layers each kind and overlay mode leave, the ground splashes around the role, the seed and
// the clouds built from it, the cloud layer's projection, laziness, wrap, busy skip and the
// refused depth, the cloud changes, and the old sprite emitter.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "client/effects/EffectsFixture.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/Weather.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "engine/platform/Random.h"
#include "engine/ui/Layout.h"

using namespace client;

namespace {

const char* kPresets = R"([
  {"name": "大雨", "img": "res/Particle/LineRain.png", "initsize": 1, "createspeed": 0.5,
   "lifemin": 200, "lifemax": 200},
  {"name": "大雪纷飞", "img": "res/Particle/file/xue.png", "initsize": 10, "createspeed": 0.4,
   "lifemin": 3000, "lifemax": 6000}
])";

// The row's key ends in "rain", the surface name the splash tests pass, so their splashes have an
// animation to show.
const char* kSplashRow = R"({"Effect_Action/rain": {"mw": 64, "mh": 32, "mwc": 3, "group": [
    {"t": 6, "x": 224, "y": 240, "w": 64, "h": 32}, {"t": 6, "x": 224, "y": 240, "w": 64, "h": 32}]}})";

// With the map offset the role stands at (1000 - 520, 800 - 480) = (480, 320), the centre of a 960
// x 640 screen. In cells of 64 pixels it is in cell (15, 12), which the old emitter's test relies
// on.
constexpr float kRoleX = 1000, kRoleY = 800;
const engine::Vec2 kOffset{-520, -480};

class Weather : public effectstest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // Both sets of hooks are kept before the first ASSERT. If one fails, SetUp returns early
        // but TearDown still runs, and it would otherwise install empty hooks.
        keptWorld = weatherWorld();
        keptHooks = sceneEffectHooks();
        layer = engine::Layout::create();
        scene->addChild(layer.get());
        ASSERT_EQ(loadParticlePresets(kPresets, "presets"), 2);
        ASSERT_EQ(loadEffectAniText(kSplashRow, "splash"), 1);
        weatherWorld() = {
            .mainRolePoint = [this] { return rolePoint; },
            .mapWidthCells = [this] { return mapWidth; },
        };
        // The weather's layer and map offset, and its splashes' too.
        sceneEffectHooks() = {
            .layer = [this] { return layer.get(); },
            .renderMap = [] { return kOffset; },
            .actorPointPos = {},
        };
        // Two separate generators feed these tests, so both get a fixed seed; otherwise the counts
        // of splashes and the flakes' scales would differ between runs.
        engine::randomSource().seed(11);
        seedParticleRandom(3);
    }
    void TearDown() override {
        // The program's own hooks again, for the cases after this one.
        weatherWorld() = keptWorld;
        // The lambdas hold this fixture's address, so they must not outlive it. The screen size
        // and busy level below are globals too, changed by some tests.
        sceneEffectHooks() = keptHooks;
        visibleSize = {960, 640};
        System_Busy_Level = 0;
        EffectsFixture::TearDown();
    }

    // The world layer's children at the weather's order, in drawing order.
    std::vector<engine::Node*> weatherNodes() const {
        std::vector<engine::Node*> out;
        for (const auto& c : layer->getChildren())
            if (c->getLocalZOrder() == kWeatherZOrder) out.push_back(c.get());
        return out;
    }
    // The splash containers: every child below the weather's order.
    std::vector<engine::Node*> splashes() const {
        std::vector<engine::Node*> out;
        for (const auto& c : layer->getChildren())
            if (c->getLocalZOrder() < kWeatherZOrder) out.push_back(c.get());
        return out;
    }
    // A cloud layer of the given clouds only, the projection of a 960 x 640 screen.
    void onlyClouds(std::vector<Cloud_Data> clouds) {
        // Loading comes first because it fills the list with the module's own clouds and sets the
        // projection; the given clouds then replace that list. It also leaves the clouds switched
        // off, so set_CloudEff(true) has to follow this call.
        loadWeatherEffectModule();
        cloudList() = std::move(clouds);
    }
    // A picture width of 128 and sizeX 2 make the cloud 256 wide, so it reaches 128 to either side
    // of x; the in-view test below counts on that.
    static Cloud_Data cloud(double x, double y, double z, double speedx = 0) {
        Cloud_Data c;
        c.path = "res/noobs/jq_02.png";
        c.sizeX = 2;
        c.sizeY = 1;
        c.x = x;
        c.y = y;
        c.z = z;
        c.speedx = speedx;
        return c;
    }

    engine::Ref<engine::Layout> layer;
    std::optional<engine::Vec2> rolePoint = engine::Vec2{kRoleX, kRoleY};
    // In cells, not pixels: 100 cells of 64 put the right edge at 6400, beyond where most tests'
    // clouds drift. With nullopt there is no edge.
    std::optional<int64_t> mapWidth = 100;
    WeatherWorld keptWorld;
    SceneEffectHooks keptHooks;
};

// ---- The table ----

TEST_F(Weather, RowsThatDoNotReadAreLoggedAndLeftOut) {
    // Each of the five bad rows breaks one rule: a Types that is a number, a Bourden that is a
    // fraction, a Surface that is a number, a key that is no id, and a row that is no object. The
    // extra "beizhu" key does not cost row 2006 its place.
    const int taken = loadWeatherCfgText(R"({
        "1006": {"Types": "Snow", "Bourden": 1},
        "2006": {"Types": "Rain", "Bourden": 2, "Surface": "rain", "beizhu": "雨夜"},
        "3001": {"Types": 5, "Bourden": 1},
        "3002": {"Types": "Rain", "Bourden": 1.5},
        "3003": {"Types": "Rain", "Surface": 7},
        "abc": {"Types": "Rain"},
        "3004": "Rain"})",
                                         "weather.json");
    EXPECT_EQ(taken, 2);
    ASSERT_EQ(Weather_Cfg_Map().size(), 2u);
    EXPECT_EQ(Weather_Cfg_Map().at(2006).Surface, "rain");
    EXPECT_FALSE(Weather_Cfg_Map().at(1006).Surface);
    for (const char* bad : {"\"3001\": Types", "\"3002\": Bourden", "\"3003\": Surface",
                            "\"abc\": id", "\"3004\": the row"}) {
        EXPECT_EQ(log.count(std::string("weather.json: row ") + bad), 1) << bad;
    }
    EXPECT_EQ(loadWeatherCfgText("[1, 2]", "weather.json"), -1);
    EXPECT_EQ(Weather_Cfg_Map().size(), 2u) << "a text that is no table keeps the rows";
}

// ---- Weather layers ----

TEST_F(Weather, EachKindAndModeLeavesItsLayers) {
    struct Case {
        const char* types;
        int burden;
        bool rain, snow;
        int overlayOpacity;  // 0: no overlay
        bool grey;
    };
    // The kind has to match as a whole: Rain_Lightning makes no rain and Snow_Rain makes neither
    // layer. Burden 3 greys the overlay for Sunny but not for Snow, whose overlay stays white at
    // 200 even at burden 0.
    const Case cases[] = {
        {"Rain", 2, true, false, 204, true},     {"Rain", 0, true, false, 0, false},
        {"Snow", 0, false, true, 200, false},    {"Snow", 3, false, true, 200, false},
        {"Sunny", 3, false, false, 204, true},   {"Sunny", 1, false, false, 200, false},
        {"Rain_Lightning", 1, false, false, 200, false},
        {"Snow_Rain", 0, false, false, 0, false}, {"none", 0, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.types) + " " + std::to_string(c.burden));
        // Nothing is cleared between cases, so each call also has to take away what the previous
        // one left.
        Weather_Setting(c.types, c.burden);
        const WeatherLayers w = weatherLayers();
        EXPECT_EQ(w.rain != nullptr, c.rain);
        EXPECT_EQ(w.snow != nullptr, c.snow);
        ASSERT_EQ(w.overlay != nullptr, c.overlayOpacity != 0);
        const std::vector<engine::Node*> nodes = weatherNodes();
        EXPECT_EQ(nodes.size(), size_t(c.rain) + size_t(c.snow) + size_t(c.overlayOpacity != 0))
            << "one set of layers, whatever came before";
        if (!w.overlay) continue;
        EXPECT_EQ(nodes.back(), w.overlay) << "the overlay draws over the particles";
        EXPECT_EQ(w.overlay->getOpacity(), c.overlayOpacity);
        const engine::Color3B grey{128, 128, 128}, white{255, 255, 255};
        EXPECT_EQ(w.overlay->getColor(), c.grey ? grey : white);
    }
    // Starts from a state with both a rain layer and an overlay, so that the empty result comes
    // from clearing and not from having had nothing.
    Weather_Setting("Rain", 2);
    Weather_Setting("none", 0);
    EXPECT_TRUE(weatherNodes().empty());
}

TEST_F(Weather, LayersAreFittedToTheVisibleSize) {
    visibleSize = {1136, 640};
    Weather_Setting("Rain", 2);
    const WeatherLayers w = weatherLayers();
    ASSERT_TRUE(w.rain && w.overlay);
    EXPECT_EQ(w.rain->getPosition(), (engine::Vec2{500, 360}));
    // The rain stretches by each axis on its own: 1136 / 960 is about 1.18 across, while the
    // height of 640 leaves 1 upward.
    EXPECT_FLOAT_EQ(w.rain->getScaleX(), 1136.0f / 960);
    EXPECT_FLOAT_EQ(w.rain->getScaleY(), 1.0f);
    auto* overlay = dynamic_cast<engine::Sprite*>(w.overlay);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->getBlendFunc(), engine::BlendFunc::additive());
    EXPECT_EQ(overlay->getPosition(), (engine::Vec2{568, 320}));
    EXPECT_EQ(overlay->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    // Both scales from the width.
    EXPECT_FLOAT_EQ(overlay->getScaleX(), 1136.0f / 96);
    EXPECT_FLOAT_EQ(overlay->getScaleY(), 1136.0f / 64);

    Weather_Setting("Snow", 1);
    ASSERT_TRUE(weatherLayers().snow);
    EXPECT_EQ(weatherLayers().snow->getPosition(), (engine::Vec2{0, 0}));
    // Flakes appear over time, so the layer needs some frames before it has children to measure.
    frames60(30);
    std::set<int> scales;
    for (const auto& p : weatherLayers().snow->getChildren()) {
        // In hundredths the scale must be a whole number from 1 to 100; the tolerance only absorbs
        // float rounding.
        const float s = p->getScale() * 100;
        EXPECT_NEAR(s, std::round(s), 1e-3);
        EXPECT_GE(s, 1);
        EXPECT_LE(s, 100);
        scales.insert(static_cast<int>(std::round(s)));
    }
    EXPECT_GT(scales.size(), 3u) << "each flake its own random scale";
}

TEST_F(Weather, NothingWithoutAWorldLayer) {
    sceneEffectHooks().layer = [] { return static_cast<engine::Node*>(nullptr); };
    Weather_Setting("Rain", 2);
    EXPECT_FALSE(weatherLayers().rain || weatherLayers().overlay);
    EXPECT_TRUE(layer->getChildren().empty());
}

// ---- Splashes ----

TEST_F(Weather, SplashesFallOnAboutOneFrameInTwentyAroundTheRole) {
    Map_Particle_Setting("rain");
    EXPECT_EQ(timers("场景粒子"), 1);
    // The first splash holds its animation, played once.
    for (int i = 0; i < 200 && splashes().empty(); ++i) frames60(1);
    // At 5 % a frame, 200 frames without a splash have a chance of 0.95^200, under 1 in 20,000, so
    // the loop normally ends at the first one.
    ASSERT_EQ(splashes().size(), 1u);
    EXPECT_EQ(splashes().front()->getChildren().size(), 1u);
    // Ten seconds is well past the 2 s life of a splash, so births and deaths are in balance when
    // they are counted. About 6 are expected; the bounds are wide because the number is random.
    frames60(600);
    const std::vector<engine::Node*> placed = splashes();
    // 2 s of frames alive at a time: about 120 x 5 %.
    EXPECT_GT(placed.size(), 1u);
    EXPECT_LT(placed.size(), 16u);
    for (engine::Node* s : placed) {
        // Back from the screen to map pixels.
        const float mx = s->getPosition().x - kOffset.x;
        // Undoes the upward flip of y as well as the offset. For the role's own 800 the screen y
        // is 640 - (800 - 480) = 320, and back again 640 - 320 + 480 = 800.
        const float my = 640 - s->getPosition().y - kOffset.y;
        // The area is one screen around the role, open at the low end and closed at the high end:
        // x from just above 520 to 1480, y from just above 480 to 1120.
        EXPECT_GT(mx, kRoleX - 480);
        EXPECT_LE(mx, kRoleX + 480);
        EXPECT_GT(my, kRoleY - 320);
        EXPECT_LE(my, kRoleY + 320);
        // The order grows with the map's y, so a splash further down draws in front; at y 800 it
        // is 899.
        EXPECT_EQ(s->getLocalZOrder(), 100 + static_cast<int>(my) - 1);
        EXPECT_LE(s->getOpacity(), 128);
    }

    Map_Particle_Setting(std::nullopt);
    EXPECT_EQ(timers("场景粒子"), 0);
    EXPECT_FALSE(splashes().empty()) << "placed splashes live out their time";
    // 150 frames are 2.5 s, longer than the 2 s life, so even a splash placed in the last frame
    // before the stop is gone.
    frames60(150);
    EXPECT_TRUE(splashes().empty());
}

TEST_F(Weather, ASurfaceOutsideTheResourcesGivesEmptySplashes) {
    Map_Particle_Setting("../../rain");
    Map_Particle_Setting("../../rain");
    EXPECT_EQ(timers("场景粒子"), 1) << "the second call replaces the first";
    frames60(300);
    ASSERT_FALSE(splashes().empty());
    for (engine::Node* s : splashes()) EXPECT_TRUE(s->getChildren().empty());
    // One message in all, although the surface was set twice and many splashes were tried with it.
    EXPECT_EQ(log.count("../../rain"), 1);
}

TEST_F(Weather, TheMapSwitchAppliesTheMapsEntryWhenWeatherIsOn) {
    loadWeatherCfgText(R"({"2006": {"Types": "Rain", "Bourden": 2, "Surface": "rain"}})", "w");
    Able_Weather_Eff = true;
    Weather_ApplyMap(2006);
    EXPECT_TRUE(weatherLayers().rain && weatherLayers().overlay);
    EXPECT_EQ(timers("场景粒子"), 1);
    // Map 1004 has no row. That must clear the rain, the overlay and the splash timer of the map
    // before, not leave them running.
    Weather_ApplyMap(1004);
    EXPECT_TRUE(weatherNodes().empty());
    EXPECT_EQ(timers("场景粒子"), 0);
    Able_Weather_Eff = false;
    Weather_ApplyMap(2006);
    EXPECT_TRUE(weatherNodes().empty());
}

// ---- Seed and clouds ----

TEST_F(Weather, TheSeedIsTheTimesLastSixDigitsReversed) {
    // 1767225600 ends in 225600, which reversed is 006522; the leading zeros fall away and leave
    // 6522. A time shorter than six digits is reversed as it is, so 123 gives 321.
    const std::pair<int64_t, uint64_t> cases[] = {
        {1767225600, 6522}, {1234567890, 98765}, {123, 321}, {0, 0}, {987654, 456789}};
    for (auto [time, seed] : cases) EXPECT_EQ(weatherSeed(time), seed) << time;

    // The fraction of a second must not count: the seed comes from 1234567890 alone. Loading
    // replaces the seed from SetUp, and one draw over a wide range then tells whether both
    // generators stand at the same point.
    clock.set(1234567890.4);
    engine::Random expected(98765);
    loadOldWeatherModule();
    EXPECT_EQ(engine::randomSource().uniformInt(1, 1000000000), expected.uniformInt(1, 1000000000));
}

TEST_F(Weather, TheModuleBuildsTheCloudsFromItsSeed) {
    clock.set(1767225600);
    loadWeatherEffectModule();
    const std::vector<Cloud_Data> first = cloudList();
    ASSERT_EQ(first.size(), 99u);
    // The first cloud has fixed values, so they are compared exactly; the others are drawn at
    // random and can only be held to their ranges, which is why the loop starts at 1.
    const Cloud_Data& c1 = first[0];
    EXPECT_EQ(c1.path, "res/UIEditor/zerarurezudare/dengru/Ecloud.png");
    EXPECT_EQ(std::vector<double>({c1.sizeX, c1.sizeY, c1.x, c1.y, c1.z, c1.speedx}),
              std::vector<double>({10, 10, 2176, 576, 250, 0.5}));
    for (size_t i = 1; i < first.size(); ++i) {
        const Cloud_Data& c = first[i];
        EXPECT_EQ(c.path, "res/noobs/jq_02.png");
        EXPECT_TRUE(c.x >= 1 && c.x <= 5000 && c.y >= 1 && c.y <= 5000);
        // Depths end at 450, short of the focal length of about 553.35, so none of the module's
        // clouds falls under the rule that leaves a cloud undrawn.
        EXPECT_TRUE(c.z >= 51 && c.z <= 450 && c.sizeX >= 6 && c.sizeX <= 10);
        EXPECT_TRUE(c.sizeY >= 3 && c.sizeY <= 7 && c.speedx >= 0.1 && c.speedx <= 1.0);
        EXPECT_EQ(c.speedy, 0);
        EXPECT_EQ(c.types, 1);
        EXPECT_EQ(c.width, 128);
    }
    EXPECT_NEAR(cloudProjection().f, 640 / 1.1566, 1e-9);
    EXPECT_FALSE(get_CloudEff());
    // The clock has not moved, so the second load has the same seed and must build the same
    // positions.
    loadWeatherEffectModule();
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(cloudList()[i].x, first[i].x);
}

TEST_F(Weather, NearerCloudsArePushedOutFromTheCentre) {
    // Depth 250 against f of about 553.35: 1.824 times as far from the centre as at depth 0.
    onlyClouds({cloud(100, 100, 0), cloud(100, 100, 250), cloud(100, 100, -100)});
    set_CloudEff(true);
    // The argument is the map offset: (100, 100) becomes (120, 140) counted from the top left,
    // which is 360 and 180 from the screen's centre. Those distances are what the depth
    // multiplies.
    BaseScene_Render({20, 40});
    const double f = 640 / 1.1566;
    const std::vector<Cloud_Data>& c = cloudList();
    for (const Cloud_Data& cl : c) ASSERT_TRUE(cl.Sender.alive());
    const engine::Vec2 flat = c[0].Sender.get()->getPosition();
    const engine::Vec2 near = c[1].Sender.get()->getPosition();
    EXPECT_FLOAT_EQ(flat.x, 120);
    EXPECT_FLOAT_EQ(flat.y, 640 - 140);
    EXPECT_NEAR((480 - near.x) / (480 - flat.x), 1.824, 1e-3);
    // The factor is f / (f - z) = 553.35 / 303.35, about 1.824, so the cloud moves from 120 to 480
    // - 656.7, beyond the left edge.
    EXPECT_NEAR(near.x, 480 - 360 * f / (f - 250), 1e-3);
    EXPECT_NEAR(near.y, 640 - (320 - 180 * f / (f - 250)), 1e-3);
    EXPECT_EQ(c[0].Sender.get()->getLocalZOrder(), 999999);
    EXPECT_EQ(c[1].Sender.get()->getLocalZOrder(), 999999 + 250);
    // A negative depth is not added to 999999, which would give 999899; the cloud goes to order 99
    // instead.
    EXPECT_EQ(c[2].Sender.get()->getLocalZOrder(), 99);
    EXPECT_FLOAT_EQ(c[1].Sender.get()->getScaleX(), 2) << "the scale does not change with depth";
}

TEST_F(Weather, CloudsAreMadeLazilyAndDropOutWhenSwitchedOff) {
    // In view, far to the right, and one that drifts into view on the third frame.
    onlyClouds({cloud(100, 100, 0, 1), cloud(3000, 100, 0), cloud(1100, 100, 0, 0.5)});
    BaseScene_Render({});
    EXPECT_EQ(cloudList()[0].x, 100) << "off at start: nothing moves";
    set_CloudEff(true);
    BaseScene_Render({});
    EXPECT_TRUE(cloudList()[0].Sender.alive());
    EXPECT_FALSE(cloudList()[1].Sender.alive());
    EXPECT_FALSE(cloudList()[2].Sender.alive());
    // In view once x - 256 / 2 < 960.
    cloudList()[2].x = 1087;
    // 1087 - 128 = 959 is just inside the 960 wide screen, and the drift of 0.5 in this frame does
    // not take it out again.
    BaseScene_Render({});
    EXPECT_TRUE(cloudList()[2].Sender.alive());
    const engine::Node* made = cloudList()[0].Sender.get();
    BaseScene_Render({});
    EXPECT_EQ(cloudList()[0].Sender.get(), made) << "made once, then only moved";
    EXPECT_EQ(layer->getChildren().size(), 2u);

    // Switching off removes the nodes but keeps the list, so positions survive and new nodes can
    // be made from them.
    set_CloudEff(false);
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_FALSE(cloudList()[0].Sender.alive());
    set_CloudEff(true);
    BaseScene_Render({});
    ASSERT_TRUE(cloudList()[0].Sender.alive());
    // Four renders ran while the clouds were on, at 1 pixel each: 100 + 4 = 104. The very first
    // call, made while they were off, adds nothing.
    EXPECT_FLOAT_EQ(cloudList()[0].Sender.get()->getPosition().x, 104) << "where it drifted to";
}

TEST_F(Weather, ACloudPastTheMapsRightEdgeReentersFromTheLeft) {
    mapWidth = 10;
    Cloud_Data big = cloud(640, 100, 0, 0.5);
    big.sizeX = 10;
    // The edge is at 10 x 64 = 640. The big cloud is there and returns to minus its full width, 10
    // x 128 = 1280, with no drift added in that frame; the other moves to 639.5 and stays short of
    // the edge.
    onlyClouds({big, cloud(639, 100, 0, 0.5)});
    set_CloudEff(true);
    BaseScene_Render({});
    EXPECT_EQ(cloudList()[0].x, -1280);
    EXPECT_EQ(cloudList()[1].x, 639.5);
    mapWidth = std::nullopt;
    cloudList()[1].x = 5000;
    BaseScene_Render({});
    EXPECT_EQ(cloudList()[1].x, 5000.5) << "no grid, no edge";
}

TEST_F(Weather, ABusyClientSkipsAboutHalfTheFrames) {
    onlyClouds({cloud(100, 100, 0, 1)});
    set_CloudEff(true);
    for (int level : {0, 1, 2, 3}) {
        System_Busy_Level = level;
        const double before = cloudList()[0].x;
        // At most the cloud gets from 100 to 900 over all four levels, far from the map's edge at
        // 6400, so no wrap disturbs the difference.
        for (int i = 0; i < 200; ++i) BaseScene_Render({});
        const double moved = cloudList()[0].x - before;
        if (level < 2) {
            EXPECT_EQ(moved, 200) << level;
        } else {
            // An even chance moves about 100 of 200 frames with a standard deviation near 7, so a
            // margin of 30 is more than four deviations.
            EXPECT_GT(moved, 70) << level;
            EXPECT_LT(moved, 130) << level;
        }
    }
}

TEST_F(Weather, ACloudAtTheFocalLengthIsNotDrawn) {
    const double f = 640 / 1.1566;
    // At depth f the factor f / (f - z) would divide by zero, and beyond it the sign would turn
    // and mirror the cloud through the centre. One pixel short of f the factor is large but
    // finite, so that cloud is still made.
    onlyClouds({cloud(100, 100, f), cloud(100, 100, f + 50), cloud(100, 100, f - 1)});
    set_CloudEff(true);
    for (int i = 0; i < 5; ++i) BaseScene_Render({});
    EXPECT_FALSE(cloudList()[0].Sender.alive());
    EXPECT_FALSE(cloudList()[1].Sender.alive());
    EXPECT_TRUE(cloudList()[2].Sender.alive());
    // Two clouds are refused in each of five frames, yet the log must hold a single message.
    EXPECT_EQ(log.count("reaches the focal length"), 1);
}

TEST_F(Weather, CloudChangesTouchOnlyWhatTheyName) {
    loadWeatherEffectModule();
    const std::vector<Cloud_Data> before = cloudList();
    // A nullopt argument leaves its field alone, here the path. The speed and both coordinates are
    // drawn anew for each cloud up to the given limits, while depth and size have no argument and
    // must stay.
    set_CloudEff_Detel(std::nullopt, 10, 3600, 1800);
    for (size_t i = 0; i < before.size(); ++i) {
        const Cloud_Data& c = cloudList()[i];
        EXPECT_EQ(c.path, before[i].path);
        EXPECT_TRUE(c.speedx > 0 && c.speedx <= 10);
        EXPECT_TRUE(c.x >= 1 && c.x <= 3600 && c.y >= 1 && c.y <= 1800);
        EXPECT_EQ(c.z, before[i].z);
        EXPECT_EQ(c.sizeX, before[i].sizeX);
    }
    set_CloudEff_Detel("res/other.png", std::nullopt, std::nullopt, std::nullopt);
    for (const Cloud_Data& c : cloudList()) EXPECT_EQ(c.path, "res/other.png");
}

// ---- The old emitter ----

TEST_F(Weather, TheOldEmitterSpawnsOneAFrameAtTheRolesCell) {
    particle_Scene(true, {}, "res/Particle/file/04.png", {5, 6}, {}, {0, 7}, {10, 0}, nullptr, 2,
                   0.5, 3);
    ASSERT_EQ(layer->getChildren().size(), 1u);
    engine::Node* box = layer->getChildren().front().get();
    EXPECT_EQ(box->getLocalZOrder(), kOldEmitterZOrder);
    // Five frames against a count of 3: one particle comes per frame, and the last two frames must
    // add none.
    frames30(5);
    EXPECT_EQ(oldEmitterParticleCount(), 3u) << "stops at its count";
    ASSERT_EQ(box->getChildren().size(), 3u);
    engine::Node* sprite = box->getChildren().front().get();
    // Cell (15, 12) of the role, the offset (0, 7), the map offset; y not turned upward.
    EXPECT_EQ(sprite->getPosition(), (engine::Vec2{-520 + 960, -480 + 768 + 7}));
    EXPECT_EQ(sprite->getScale(), 2);

    // Called directly with a map offset of (0, 0), so positions no longer contain kOffset: x is
    // 960 + 5 + 10 x 0.1 = 966. The y displacement and drift are subtracted, giving 759 to 769.
    Particle_Render({0, 0}, 64, 0.1);
    // Displacement (5, 6) + 0.1 x drift (10, 0 to 100).
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 960 + 5 + 1);
    EXPECT_LE(sprite->getPosition().y, 768 + 7 - 6);
    EXPECT_GE(sprite->getPosition().y, 768 + 7 - 6 - 10);
    rolePoint = engine::Vec2{100, 100};
    Particle_Render({0, 0}, 64, 0.5);  // life runs out: back to the role's new cell, unmoved
    Particle_Render({0, 0}, 64, 0.1);
    // The role's new cell is (1, 1), so the base is 64. Only one drift step is added: the
    // displacement of 5 from the first flight is not applied again.
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 64 + 1);
    EXPECT_LE(sprite->getPosition().y, 64 + 7);
    EXPECT_GT(sprite->getPosition().y, 64 + 7 - 10);

    Particle_CleanAll();
    EXPECT_TRUE(box->getChildren().empty());
    EXPECT_EQ(oldEmitterParticleCount(), 0u);
}

TEST_F(Weather, TheOldEmitterStopsWhenItsLayerIsGone) {
    particle_Scene(true, {}, "res/Particle/file/04.png", {}, {}, {3, 0}, {}, nullptr, 1, 5, 50);
    frames30(4);
    EXPECT_EQ(oldEmitterParticleCount(), 4u);
    // This takes the emitter's container away without telling the emitter, which has to notice on
    // a later frame and drop its 4 records instead of going on towards 50.
    layer->removeAllChildren();
    frames30(4);
    EXPECT_EQ(oldEmitterParticleCount(), 0u);
}

}  // namespace
