// The shipped effect data: the frame tables hold the rows the client describes exactly and a
// row for every animation the client asks for by name, the "_2" sheets included; the particle
// presets hold the four rows given and one for every name asked for; the weather table holds
// its three rows exactly.
#include <gtest/gtest.h>

#include "client/effects/EffectsFixture.h"
#include "client/effects/Weather.h"

using namespace client;

namespace {

// Loads the shipped files themselves through the client's own loaders, so a broken or incomplete
// data file fails here and not on the screen. Each test gets freshly loaded frame tables and
// presets from SetUp, then looks rows up by the names the client uses. Rows whose content is given
// are compared value for value, while for the others it is enough that they exist. The weather
// table has its own loader and is read inside its test.
class ShippedEffectsData : public effectstest::EffectsFixture {
protected:
    // A failed ASSERT here makes googletest skip the test body, so no test goes on to look up rows
    // in a table that did not load.
    void SetUp() override {
        EffectsFixture::SetUp();
        // Empties the table first, so a row found later can only come from the two files loaded
        // here.
        clearEffectAniTable();
        const std::string res = std::string(CLIENT_SOURCE_DIR) + "/res/";
        ASSERT_TRUE(loadEffectAniTable(res + "NewEffect/Effect_LL_Ani_3.json"));
        // The second file goes into its own table; the first is loaded into the default one.
        ASSERT_TRUE(loadEffectAniTable(res + "NewEffect/Effect_LL_Ani_4.json", FrameTable::Second));
        std::string presets;
        ASSERT_TRUE(engine::files().readFile(res + "Particle/Particle.json", presets));
        ASSERT_GT(loadParticlePresets(presets, "Particle.json"), 0);
        // Loading can succeed and still log an entry it could not read, so the log is checked as
        // well.
        EXPECT_EQ(log.count("does not read"), 0);
    }
};

// In both rows mw and mh are the size of one cell of the sheet and mwc and mhc its columns and
// rows. The fire has 3 x 4 = 12 cells for 10 frames, so the last two stay empty.
TEST_F(ShippedEffectsData, TheTwoDescribedRowsAreShippedAsTheyAreGiven) {
    const Effect_Ani_Data* fire = findAnimation("Effect_Action/huoyan");
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->mw, 127);
    EXPECT_EQ(fire->mh, 126);
    EXPECT_EQ(fire->mwc, 3);
    EXPECT_EQ(fire->mhc, 4);
    ASSERT_EQ(fire->group.size(), 10u);
    for (const Effect_Ani_Frame& f : fire->group) {
        // The outer parentheses keep the commas of the array from being taken as separate macro
        // arguments.
        EXPECT_EQ((std::array<double, 5>{f.t, f.x, f.y, f.w, f.h}),
                  (std::array<double, 5>{6, 196, 198, 127, 126}));
    }
    const Effect_Ani_Data* die = findAnimation("Role_Action/201002/201002_die/A0");
    ASSERT_TRUE(die);
    // A cell has to hold the largest frame: the width 85 comes from the third frame and the height
    // 107 from the first. The two counts are integers and need the cast, as a braced list of
    // doubles takes no narrowing.
    EXPECT_EQ((std::array<double, 4>{die->mw, die->mh, double(die->mwc), double(die->mhc)}),
              (std::array<double, 4>{85, 107, 2, 2}));
    // An ASSERT, because the loop below indexes three frames and would read past a shorter list.
    ASSERT_EQ(die->group.size(), 3u);
    const std::array<std::array<double, 5>, 3> frames = {
        {{15, 235, 220, 45, 107}, {15, 233, 223, 49, 75}, {15, 213, 181, 85, 62}}};
    for (size_t i = 0; i < 3; ++i) {
        const Effect_Ani_Frame& f = die->group[i];
        EXPECT_EQ((std::array<double, 5>{f.t, f.x, f.y, f.w, f.h}), frames[i]) << i;
    }
}

// Uses EXPECT throughout the loops, so one run names every missing row.
TEST_F(ShippedEffectsData, EveryAnimationAskedForByNameHasARow) {
    const char* names[] = {
        "Effect_Action/41006_start",
        "Effect_Action/43279_start",
        "Effect_Action/44009_bomb",
        "Effect_Action/44027_bomb",
        "Effect_Action/44034_2_bomb",
        "Effect_Action/44034_bomb",
        "Effect_Action/44042_start",
        "Effect_Action/44059_bomb",
        "Effect_Action/44067_start",
        "Effect_Action/44078_start",
        "Effect_Action/44105_bomb",
        "Effect_Action/44130",
        "Effect_Action/44131",
        "Effect_Action/44132_start",
        "Effect_Action/44200",
        "Effect_Action/50107",
        "Effect_Action/JN_01",
        "Effect_Action/PickUp_1",
        "Effect_Action/Selected/NPC",
        "Effect_Action/VIP_1",
        "Effect_Action/VIP_2",
        "Effect_Action/VIP_3",
        "Effect_Action/440010/440010_show",
        "Effect_Action/440010/440010_stand",
        "Effect_Action/JJ_button_3",
        "Effect_Action/door",
        "Effect_Action/huoyue_01",
        "Effect_Action/44071",
        "Effect_Action/qx_01",
        "Effect_Action/fuhuo",
        "Effect_Action/hand01_start",
        "Effect_Action/hand02_start",
        "Effect_Action/huoyan",
        "Effect_Action/rain",
        "Effect_Action/round_01",
        "Effect_Action/round_02",
        "Effect_Action/xubao_02",
        "Skill_Action/43031_bomb",
        "Skill_Action/43114_bomb",
        "Emot_Action/01",
        "Emot_Action/40",
    };
    for (const char* name : names) {
        // The name asked for is first turned into the name of its sheet, as a caller's name need
        // not be the row's own.
        EXPECT_TRUE(resolveAnimation(animationSheetName(name), false)) << name;
    }
    // Every effect with an alternative sheet has both rows.
    ASSERT_EQ(alternativeSheetEffects().size(), 17u);
    // The list of effects comes from the client, so an effect added there without its two rows
    // fails here; its size is checked too, so a change to the list has to be made here as well.
    for (std::string_view effect : alternativeSheetEffects()) {
        const std::string name(effect);
        EXPECT_TRUE(findAnimation(name)) << name;
        EXPECT_TRUE(findAnimation(name + "_2")) << name;
    }
    // The sample models in every action and direction: two player bodies, two weapons, a
    // pair of wings, the NPC, the monsters (the bodies the model substitution draws among
    // them), the elite and the boss.
    const int models[] = {201002, 202002, 60003, 61005, 40103, 41103, 300001,
                          400001, 40048,  41006, 41009, 41033, 41054};
    // 7 actions, 13 models and 8 directions make 728 lookups.
    for (const char* action : {"_die", "_fight_gongji", "_fight_qingkan", "_magic_cetui",
                               "_magic_hengtui", "_run", "_stand"}) {
        for (int model : models) {
            for (int d = 0; d <= 7; ++d) {
                const std::string id = std::to_string(model);
                // The model number stands both in the folder and in the action's name: model 60003
                // running in direction 2 is "Role_Action/60003/60003_run/A2".
                const std::string name =
                    "Role_Action/" + id + "/" + id + action + "/A" + std::to_string(d);
                EXPECT_TRUE(resolveAnimation(name, false)) << name;
            }
        }
    }
}

TEST_F(ShippedEffectsData, EveryParticleNameAskedForHasAPresetAndTheFourGivenRowsAreExact) {
    const char* names[] = {"星星闪烁",  "火星四溅",  "反向扩散", "反向扩散1",    "火焰燃烧1",
                           "火焰",      "火焰2",     "火焰3",    "桃花飘飘",     "花火",
                           "大雨",      "大雪纷飞",  "附魔1",    "附魔2",        "附魔3",
                           "附魔4",     "坐骑火焰1", "战骑气球", "火墙1",        "火墙2",
                           "回血特效1", "回血特效2", "Luna",     "发散星1",      "发散星2",
                           "发散星3",   "发散星4",   "发散星5",  "发散星3_低帧", "发散星5_低帧",
                           "瀑布下",    "瀑布下2",   "瀑布下3",  "瀑布下4",      "场景火焰1"};
    for (const char* name : names) EXPECT_TRUE(Get_Particle(name)) << name;
    // The ranges hold a lower and an upper bound for each quantity in turn. Equal bounds give a
    // fixed value, as the rain's life of 200 to 200. The colours are r, g, b followed by r2, g2,
    // b2.
    struct Row {
        const char* name;
        const char* img;
        int initsize;
        double createspeed;
        std::array<int, 14> ranges;  // life, x, y, speed x, speed y, power x, power y
        std::array<double, 6> colours;
        int rendermode;
    };
    // The order of the numbers has to match the arrays built from the preset's fields in the loop
    // below, as nothing but the position ties a number to its field.
    const Row rows[] = {
        {"火焰",
         "res/Particle/file/04.png",
         0,
         1.5,
         {300, 1500, -200, 960, 0, 0, -45, 222, 73, 180, 27, 175, 0, 158},
         {100, 42, 100, 69, 21, 0},
         1},
        {"大雨",
         "res/Particle/LineRain.png",
         1,
         0.5,
         {200, 200, -600, 700, 320, 320, -1280, -1280, -3600, -3600, -32, -32, -90, 0},
         {100, 100, 100, 100, 100, 100},
         0},
        {"火焰2",
         "res/Particle/file/08.png",
         0,
         0.1,
         {900, 4000, -300, 960, 0, 0, -45, 188, 105, 180, 74, 94, 1, 175},
         {100, 100, 100, 0, 0, 0},
         1},
        {"火焰3",
         "res/Particle/file/02.png",
         0,
         1.5,
         {300, 1300, -200, 960, 0, 0, -29, 91, 121, 212, -20, 211, -20, 177},
         {100, 45, 100, 78, 43, 0},
         1},
    };
    for (const Row& r : rows) {
        const Particle_Preset* p = Get_Particle(r.name);
        // Stops the test at a missing preset, since the lines below read through the pointer.
        ASSERT_TRUE(p) << r.name;
        EXPECT_EQ(p->img, r.img);
        EXPECT_EQ(p->initsize, r.initsize) << r.name;
        // Compared without a tolerance: the 0.1 in the file has to be read as the very double that
        // the literal here gives.
        EXPECT_EQ(p->createspeed, r.createspeed) << r.name;
        EXPECT_EQ(p->rendermode, r.rendermode) << r.name;
        EXPECT_EQ(
            (std::array<int, 14>{p->lifemin, p->lifemax, p->initposx, p->initposx2, p->initposy,
                                 p->initposy2, p->initspeedx, p->initspeedx2, p->initspeedy,
                                 p->initspeedy2, p->powerx, p->powerx2, p->powery, p->powery2}),
            r.ranges)
            << r.name;
        EXPECT_EQ((std::array<double, 6>{p->r, p->g, p->b, p->r2, p->g2, p->b2}), r.colours)
            << r.name;
    }
}

// The weather loader takes no path, so the resource root has to be set before it is called.
TEST_F(ShippedEffectsData, TheWeatherTableHoldsItsThreeRowsAndSetsItsFlags) {
    engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
    // Both flags start opposite to what is expected, so the load itself has to change each of
    // them.
    Able_Weather_Eff = false;
    Able_PerLoadMap = true;
    loadWeatherCfgModule();
    EXPECT_TRUE(Able_Weather_Eff);
    EXPECT_FALSE(Able_PerLoadMap);
    const auto& table = Weather_Cfg_Map();
    // The exact size rules out extra rows, which the loop over the expected ones would not notice.
    ASSERT_EQ(table.size(), 3u);
    struct Row {
        int map;
        const char* types;
        int bourden;
        // Empty for a map without a surface, which is not the same as an empty text; only map 2006
        // names one.
        std::optional<std::string> surface;
    };
    const Row rows[] = {{1006, "Snow", 1, std::nullopt},
                        {2005, "Sunny", 3, std::nullopt},
                        {2006, "Rain", 2, "rain"}};
    for (const Row& r : rows) {
        // Checked before at(), which would throw on a missing map.
        ASSERT_TRUE(table.count(r.map)) << r.map;
        const Weather_Cfg& cfg = table.at(r.map);
        EXPECT_EQ(cfg.Types, r.types) << r.map;
        EXPECT_EQ(cfg.Bourden, r.bourden) << r.map;
        EXPECT_EQ(cfg.Surface, r.surface) << r.map;
    }
}

}  // namespace
