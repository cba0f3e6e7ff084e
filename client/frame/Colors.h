// The colours every screen shares, in two forms: engine colour values for labels and widgets
// (g_color) and the red-green-blue-alpha strings of the rich-text markup (g_rich_color), with
// the tables that pick a colour by item quality, title quality, pet grade and realm; and the
// few game constants and globals kept beside them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/math/Geometry.h"

namespace engine {
class Scheduler;
}

namespace client {

struct NamedColors {
    engine::Color3B White, Green, Blue, Purple, Orange, Red, Yellow, PaleGold, ShiningGold, Gray,
        PaleBrown, Cyan, DarkCyan, LightRed, BightOrange;
};

inline constexpr NamedColors g_color{
    .White = {255, 255, 255},
    .Green = {22, 210, 53},
    .Blue = {68, 138, 202},
    .Purple = {163, 53, 210},
    .Orange = {239, 116, 3},
    .Red = {252, 0, 0},
    .Yellow = {248, 238, 104},
    .PaleGold = {246, 208, 162},
    .ShiningGold = {220, 169, 64},
    .Gray = {130, 130, 130},
    .PaleBrown = {134, 132, 104},
    .Cyan = {12, 217, 148},
    .DarkCyan = {45, 143, 118},
    .LightRed = {230, 59, 4},
    .BightOrange = {255, 173, 0},
};

// The same names as rich-text colours "R-G-B-A" (alpha 255), plus LightBlue, which only the
// markup uses.
struct NamedRichColors {
    std::string_view White, Green, Blue, Purple, Orange, Red, Yellow, PaleGold, ShiningGold, Gray,
        PaleBrown, Cyan, DarkCyan, LightRed, BightOrange, LightBlue;
};

inline constexpr NamedRichColors g_rich_color{
    .White = "255-255-255-255",
    .Green = "22-210-53-255",
    .Blue = "68-138-202-255",
    .Purple = "163-53-210-255",
    .Orange = "239-116-3-255",
    .Red = "252-0-0-255",
    .Yellow = "248-238-104-255",
    .PaleGold = "246-208-162-255",
    .ShiningGold = "220-169-64-255",
    .Gray = "130-130-130-255",
    .PaleBrown = "134-132-104-255",
    .Cyan = "12-217-148-255",
    .DarkCyan = "45-143-118-255",
    .LightRed = "230-59-4-255",
    .BightOrange = "255-173-0-255",
    .LightBlue = "51-190-240-255",
};

// Colours by grade, for the grades First to First + N - 1; any other grade has no colour.
template <class Colour, int First, std::size_t N>
struct GradeColors {
    static constexpr int first = First;
    static constexpr int last = First + static_cast<int>(N) - 1;

    std::array<Colour, N> entries;

    constexpr std::optional<Colour> operator[](int grade) const {
        if (grade < first || grade > last) return std::nullopt;
        return entries[static_cast<std::size_t>(grade - first)];
    }
};

// Item quality 0 (white) to 5 (red).
inline constexpr GradeColors<engine::Color3B, 0, 6> g_quality_color{
    {g_color.White, g_color.Green, g_color.Blue, g_color.Purple, g_color.Orange, g_color.Red}};
inline constexpr GradeColors<std::string_view, 0, 6> g_rich_quality_color{
    {g_rich_color.White, g_rich_color.Green, g_rich_color.Blue, g_rich_color.Purple,
     g_rich_color.Orange, g_rich_color.Red}};

// Title quality -1 (grey), then as the item qualities.
inline constexpr GradeColors<engine::Color3B, -1, 7> g_title_quality_color{
    {g_color.Gray, g_color.White, g_color.Green, g_color.Blue, g_color.Purple, g_color.Orange,
     g_color.Red}};
inline constexpr GradeColors<std::string_view, -1, 7> g_title_rich_quality_color{
    {g_rich_color.Gray, g_rich_color.White, g_rich_color.Green, g_rich_color.Blue,
     g_rich_color.Purple, g_rich_color.Orange, g_rich_color.Red}};

// Pet grade 1 to 20: ten colours, twice.
inline constexpr GradeColors<engine::Color3B, 1, 20> g_petName_color{
    {g_color.White,  g_color.Green,    g_color.Blue,   g_color.Cyan,     g_color.Yellow,
     g_color.Purple, g_color.PaleGold, g_color.Orange, g_color.LightRed, g_color.Red,
     g_color.White,  g_color.Green,    g_color.Blue,   g_color.Cyan,     g_color.Yellow,
     g_color.Purple, g_color.PaleGold, g_color.Orange, g_color.LightRed, g_color.Red}};
inline constexpr GradeColors<std::string_view, 1, 20> g_petName_color_rich{
    {g_rich_color.White,    g_rich_color.Green,  g_rich_color.Blue,     g_rich_color.Cyan,
     g_rich_color.Yellow,   g_rich_color.Purple, g_rich_color.PaleGold, g_rich_color.Orange,
     g_rich_color.LightRed, g_rich_color.Red,    g_rich_color.White,    g_rich_color.Green,
     g_rich_color.Blue,     g_rich_color.Cyan,   g_rich_color.Yellow,   g_rich_color.Purple,
     g_rich_color.PaleGold, g_rich_color.Orange, g_rich_color.LightRed, g_rich_color.Red}};

// Realm 0 to 14.
inline constexpr GradeColors<engine::Color3B, 0, 15> g_JingJie_color{
    {g_color.White, g_color.White, g_color.Green, g_color.Blue, g_color.Cyan, g_color.Purple,
     g_color.ShiningGold, g_color.Orange, g_color.ShiningGold, g_color.LightRed, g_color.Red,
     g_color.Blue, g_color.Purple, g_color.Yellow, g_color.Orange}};
inline constexpr GradeColors<std::string_view, 0, 15> g_JingJie_color_rich{
    {g_rich_color.White, g_rich_color.White, g_rich_color.Green, g_rich_color.Blue,
     g_rich_color.Cyan, g_rich_color.Purple, g_rich_color.ShiningGold, g_rich_color.Orange,
     g_rich_color.ShiningGold, g_rich_color.LightRed, g_rich_color.Red, g_rich_color.Blue,
     g_rich_color.Purple, g_rich_color.Yellow, g_rich_color.Orange}};

// The player levels at which the first, second and third formation battle-skill slots open
// (index 0 is the first slot).
inline constexpr std::array<int, 3> g_deploy_rating{81, 85, 90};

struct BuffTime {
    double buff_stun_time = 0;
};
inline constexpr BuffTime g_buff_time{};

// The client's load level, 0 when the timers load; nothing raises it. The map's cloud layer
// and ambient effects thin themselves out at 2 and above.
extern int System_Busy_Level;

// The engine's frame scheduler, for the modules that schedule per-frame functions.
engine::Scheduler& scheduler();

}  // namespace client
