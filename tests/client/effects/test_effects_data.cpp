// Effect data files: a particle preset whose whole-number field lies past the int range, and
// an animation row whose number lies past the float range, are left out with a log line; with
// read-once data kept, presets read again from the same text are the same and say the same, and
// an animation table taken whole after a reset is the one its text gave, whatever a later load
// changed in the live one.
#include <gtest/gtest.h>

#include <string>

#include "client/effects/Animation.h"
#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/frame/ReadOnce.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

TEST(ParticlePresets, AFieldPastTheIntRangeLeavesItsPresetOut) {
    struct Case {
        const char* lifemin;
        bool taken;
        int life;
    };
    const Case cases[] = {
        {"250", true, 250},
        {"250.9", true, 250},
        {"-2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0},
        {"1e300", false, 0},
        {"\"250\"", false, 0},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        const std::string text =
            std::string(R"([{"name": "p", "img": "a.png", "lifemin": )") + c.lifemin + "}]";
        EXPECT_EQ(loadParticlePresets(text, "presets.json"), c.taken ? 1 : 0) << c.lifemin;
        const Particle_Preset* p = Get_Particle("p");
        EXPECT_EQ(p != nullptr, c.taken) << c.lifemin;
        if (p) {
            EXPECT_EQ(p->lifemin, c.life) << c.lifemin;
        }
        EXPECT_EQ(log.count("a field is not a number; left out"), c.taken ? 0 : 1) << c.lifemin;
    }
    // The shipped presets back for the tests that follow.
    std::string shipped;
    if (!engine::files().readFile("res/Particle/Particle.json", shipped)) shipped = "[]";
    loadParticlePresets(shipped, "res/Particle/Particle.json");
}

TEST(ParticlePresets, ReadAgainWithReadOnceDataKeptTheyAreTheSameAndLogTheSame) {
    const std::string text = R"([{"name": "p", "img": "a.png", "lifemin": 7}, {"name": "q"},
                                 {"name": "r", "img": "b.png", "lifemax": "x"}])";
    keepReadOnceData(true);
    testsupport::LogCapture log;
    ASSERT_EQ(loadParticlePresets(text, "kept.json"), 1);
    const auto firstLines = log.lines();
    EXPECT_EQ(log.count("kept.json preset 2: no name or image"), 1);
    EXPECT_EQ(log.count("kept.json preset \"r\": a field is not a number"), 1);
    log.clear();
    ASSERT_EQ(loadParticlePresets(text, "kept.json"), 1);
    EXPECT_EQ(readOnceCounts().taken, 1u);
    EXPECT_EQ(log.lines(), firstLines);
    ASSERT_NE(Get_Particle("p"), nullptr);
    EXPECT_EQ(Get_Particle("p")->lifemin, 7);
    EXPECT_EQ(Get_Particle("r"), nullptr);
    // Not presets: said each time, and the list stays.
    EXPECT_EQ(loadParticlePresets("{}", "kept.json"), -1);
    EXPECT_EQ(loadParticlePresets("{}", "kept.json"), -1);
    EXPECT_EQ(log.count("kept.json is not a JSON array of particle presets"), 2);
    EXPECT_NE(Get_Particle("p"), nullptr);
    keepReadOnceData(false);

    std::string shipped;
    if (!engine::files().readFile("res/Particle/Particle.json", shipped)) shipped = "[]";
    loadParticlePresets(shipped, "res/Particle/Particle.json");
}

TEST(EffectAnimations, ANumberPastTheFloatRangeLeavesItsRowOut) {
    struct Case {
        const char* name;  // a name of its own: the table keeps what it took
        const char* x;
        bool taken;
    };
    const Case cases[] = {{"fx-fits", "12.5", true},
                          {"fx-float-low", "-3e38", true},
                          {"fx-past-float", "1e39", false},
                          {"fx-far-low", "-1e300", false}};
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        const std::string text = std::string(R"({")") + c.name +
                                 R"(": {"mw": 64, "mh": 64, "mwc": 4, "group": [{"t": 6, "x": )" +
                                 c.x + R"(, "y": 0, "w": 64, "h": 64}]}})";
        EXPECT_EQ(loadEffectAniText(text, "ani.json"), c.taken ? 1 : 0) << c.x;
        EXPECT_EQ(Effect_LL_Ani().count(c.name), c.taken ? 1u : 0u) << c.x;
        EXPECT_EQ(log.count("group[0] does not read"), c.taken ? 0 : 1) << c.x;
    }
}

TEST(EffectAnimations, ATableTakenAgainWithReadOnceDataKeptIsWhatItsTextGave) {
    struct Keeping {
        Keeping() {
            keepReadOnceData(true);
            clearEffectAniTable();
        }
        ~Keeping() {
            keepReadOnceData(false);
            clearEffectAniTable();
        }
    } keeping;
    auto row = [](const char* name, int mw) {
        return std::string("\"") + name + "\": {\"mw\": " + std::to_string(mw) +
               R"(, "mh": 8, "mwc": 1, "group": [{"t": 1, "x": 0, "y": 0, "w": 8, "h": 8}]})";
    };
    const std::string a = "{" + row("fx-a", 8) + ", " + row("fx-b", 16) + "}";
    auto mw = [](const EffectAniTable& t, const char* name) {
        auto it = t.find(name);
        return it == t.end() ? -1.0f : it->second.mw;
    };
    ASSERT_EQ(loadEffectAniText(a, "ani.json"), 2);
    clearEffectAniTable();
    ASSERT_EQ(loadEffectAniText(a, "ani.json"), 2);
    ASSERT_EQ(loadEffectAniText(a, "ani.json", FrameTable::Second), 2);
    EXPECT_EQ(readOnceCounts().taken, 2u);
    EXPECT_EQ(Effect_LL_Ani().size(), 2u);
    EXPECT_EQ(mw(Effect_LL_Ani(), "fx-b"), 16);

    // A later load changes the live table only: the second table and the kept rows stay.
    ASSERT_EQ(loadEffectAniText("{" + row("fx-b", 32) + "}", "more.json"), 1);
    EXPECT_EQ(mw(Effect_LL_Ani(), "fx-b"), 32);
    EXPECT_EQ(mw(Effect_LL_Ani2(), "fx-b"), 16);
    ASSERT_EQ(loadEffectAniText(a, "ani.json"), 2) << "into a table that holds rows: they join";
    EXPECT_EQ(mw(Effect_LL_Ani(), "fx-b"), 16);
    ASSERT_EQ(loadEffectAniText("{" + row("fx-c", 24) + "}", "more.json"), 1);
    EXPECT_EQ(Effect_LL_Ani().size(), 3u);
    clearEffectAniTable();
    ASSERT_EQ(loadEffectAniText(a, "ani.json"), 2);
    EXPECT_EQ(Effect_LL_Ani().size(), 2u);
    EXPECT_EQ(mw(Effect_LL_Ani(), "fx-a"), 8);
    EXPECT_EQ(mw(Effect_LL_Ani(), "fx-b"), 16);
    EXPECT_TRUE(Effect_LL_Ani2().empty());
}

}  // namespace
