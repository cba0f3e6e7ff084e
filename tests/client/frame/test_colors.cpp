// The shared colours: the named values, their rich-text twins, the grade tables with their
// ranges, and the constants kept beside them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "client/frame/Colors.h"
#include "engine/core/Scheduler.h"
#include "support/EngineFixture.h"

using namespace client;

namespace {

// Checks each engine colour and its rich-text string against one expected value, by rebuilding the
// string from the colour: {22, 210, 53} must be written 22-210-53-255. The last part is 255 in
// every rebuilt string. The named colours are compared one by one, while expectTwins walks whole
// pairs of grade tables. The last test leaves the colours and covers a few shared constants and
// the global frame scheduler.
std::string richOf(engine::Color3B c) {
    return std::to_string(c.r) + "-" + std::to_string(c.g) + "-" + std::to_string(c.b) + "-255";
}

TEST(Colors, NamedColoursAndTheirRichTextTwins) {
    struct Case {
        const char* name;
        engine::Color3B colour;
        std::string_view rich;
        engine::Color3B expected;
    };
    // The expected value is written out in each row, and both forms are held against it. Comparing
    // the two only with each other would miss a change made to both.
    const Case cases[] = {
        {"White", g_color.White, g_rich_color.White, {255, 255, 255}},
        {"Green", g_color.Green, g_rich_color.Green, {22, 210, 53}},
        {"Blue", g_color.Blue, g_rich_color.Blue, {68, 138, 202}},
        {"Purple", g_color.Purple, g_rich_color.Purple, {163, 53, 210}},
        {"Orange", g_color.Orange, g_rich_color.Orange, {239, 116, 3}},
        {"Red", g_color.Red, g_rich_color.Red, {252, 0, 0}},
        {"Yellow", g_color.Yellow, g_rich_color.Yellow, {248, 238, 104}},
        {"PaleGold", g_color.PaleGold, g_rich_color.PaleGold, {246, 208, 162}},
        {"ShiningGold", g_color.ShiningGold, g_rich_color.ShiningGold, {220, 169, 64}},
        {"Gray", g_color.Gray, g_rich_color.Gray, {130, 130, 130}},
        {"PaleBrown", g_color.PaleBrown, g_rich_color.PaleBrown, {134, 132, 104}},
        {"Cyan", g_color.Cyan, g_rich_color.Cyan, {12, 217, 148}},
        {"DarkCyan", g_color.DarkCyan, g_rich_color.DarkCyan, {45, 143, 118}},
        {"LightRed", g_color.LightRed, g_rich_color.LightRed, {230, 59, 4}},
        {"BightOrange", g_color.BightOrange, g_rich_color.BightOrange, {255, 173, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.colour, c.expected) << c.name;
        EXPECT_EQ(c.rich, richOf(c.expected)) << c.name;
    }
    // Only the string form is checked here, so it stands outside the table, whose rows need both.
    EXPECT_EQ(g_rich_color.LightBlue, "51-190-240-255");
}

// Each rich-text table holds, grade by grade, the string of its engine twin's colour.
template <class Engine, class Rich>
void expectTwins(const Engine& colours, const Rich& rich, const char* name) {
    // The ranges are compile-time constants, so twins of different range fail to build.
    static_assert(Engine::first == Rich::first && Engine::last == Rich::last);
    // Two grades past each end are tried too: for a table from 0 to 5 the loop runs from -2 to 7,
    // and -2, -1, 6 and 7 must give no value in either table.
    for (int grade = Engine::first - 2; grade <= Engine::last + 2; ++grade) {
        const bool inRange = grade >= Engine::first && grade <= Engine::last;
        // These two stop the function on failure, because the comparison below dereferences both
        // optionals.
        ASSERT_EQ(colours[grade].has_value(), inRange) << name << " " << grade;
        ASSERT_EQ(rich[grade].has_value(), inRange) << name << " " << grade;
        if (inRange) {
            EXPECT_EQ(*rich[grade], richOf(*colours[grade])) << name << " " << grade;
        }
    }
}

TEST(Colors, GradeTablesPickTheirColoursInRangeAndNothingOutside) {
    const engine::Color3B quality[] = {g_color.White,  g_color.Green,  g_color.Blue,
                                       g_color.Purple, g_color.Orange, g_color.Red};
    EXPECT_EQ(g_quality_color.first, 0);
    EXPECT_EQ(g_quality_color.last, 5);
    for (int q = 0; q <= 5; ++q) {
        EXPECT_EQ(g_quality_color[q], quality[q]) << q;
        EXPECT_EQ(g_title_quality_color[q], quality[q]) << q;
    }
    // The title tables reach one grade lower than the quality tables: -1 is Gray here and has no
    // colour in g_quality_color.
    EXPECT_EQ(g_title_quality_color[-1], g_color.Gray);
    EXPECT_EQ(g_title_rich_quality_color[-1], "130-130-130-255");
    EXPECT_EQ(g_rich_quality_color[0], "255-255-255-255");
    EXPECT_FALSE(g_quality_color[-1]);

    const engine::Color3B pets[] = {
        g_color.White,  g_color.Green,    g_color.Blue,   g_color.Cyan,     g_color.Yellow,
        g_color.Purple, g_color.PaleGold, g_color.Orange, g_color.LightRed, g_color.Red};
    for (int grade = 1; grade <= 20; ++grade) {
        // The ten colours repeat: grades 1 and 11 both take index 0, White, and grade 20 takes
        // index 9, Red.
        EXPECT_EQ(g_petName_color[grade], pets[(grade - 1) % 10]) << grade;
    }
    EXPECT_EQ(g_petName_color[11], g_color.White);
    EXPECT_FALSE(g_petName_color[0]);
    EXPECT_FALSE(g_petName_color[21]);

    const engine::Color3B realms[] = {
        g_color.White,  g_color.White,       g_color.Green,  g_color.Blue,        g_color.Cyan,
        g_color.Purple, g_color.ShiningGold, g_color.Orange, g_color.ShiningGold, g_color.LightRed,
        g_color.Red,    g_color.Blue,        g_color.Purple, g_color.Yellow,      g_color.Orange};
    // Realms count from 0, so the realm is itself the index, and nothing repeats in a cycle as
    // with the pets.
    for (int realm = 0; realm <= 14; ++realm) {
        EXPECT_EQ(g_JingJie_color[realm], realms[realm]) << realm;
    }
    EXPECT_FALSE(g_JingJie_color[15]);

    // The lists above fix the engine tables; the twin check carries them over to the strings,
    // which therefore need no lists of their own.
    expectTwins(g_quality_color, g_rich_quality_color, "quality");
    expectTwins(g_title_quality_color, g_title_rich_quality_color, "title");
    expectTwins(g_petName_color, g_petName_color_rich, "pet");
    expectTwins(g_JingJie_color, g_JingJie_color_rich, "realm");
}

using SharedGlobals = testsupport::EngineFixture;

TEST_F(SharedGlobals, ConstantsAndTheFrameScheduler) {
    EXPECT_EQ(g_deploy_rating, (std::array<int, 3>{81, 85, 90}));
    EXPECT_EQ(g_buff_time.buff_stun_time, 0);
    EXPECT_EQ(System_Busy_Level, 0);

    int calls = 0;
    // An interval of 0 means a call at every frame, hence three calls for three frames.
    engine::ScheduleId id = scheduler().schedule([&](float) { ++calls; }, 0);
    frames(3);
    EXPECT_EQ(calls, 3) << "the global is the scheduler that runs the frames";
    // The callback refers to the local counter, so it must be gone before the test returns.
    scheduler().unschedule(id);
}

}  // namespace
