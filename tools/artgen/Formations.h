// The formation screens' pictures: the panels, plates, buttons and arrows of the main, setup,
// upgrade and preview screens; the formations' name images (by ZFName and by list position),
// flags and pictures; the member card with its slot frames, two rings and top-level mark; the
// lock and the not-active mark; the level badges 9 and 10 (1 to 8 are the grade frames); and
// the formation skills' icons.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"
#include "Treasures.h"

namespace drawkit {

inline bool drawFormationPictures(const std::filesystem::path& res) {
    const std::filesystem::path zf = res / "UIEditor/zerarurezudare/zhenfa";
    const Color4B gold{230, 190, 110, 255}, dark{34, 28, 24, 250}, rim{190, 150, 90, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        {zf / "zf_title.png", wordPlate(360, 60, gold, 4)},
        {zf / "zf_slot.png", rimPlate(80, 80, {60, 50, 90, 255}, {160, 140, 220, 255})},
        {zf / "zf_bar.png", rimPlate(8, 120, {200, 170, 110, 255}, {200, 170, 110, 255})},
        {zf / "zf_row.png", rimPlate(740, 110, {70, 56, 42, 255}, {120, 100, 76, 255})},
        {zf / "zf_inactive.png", wordPlate(120, 40, {150, 150, 150, 255}, 3)},
        {zf / "zf_card.png", rimPlate(552, 559, {28, 24, 36, 250}, {110, 90, 150, 255})},
        {zf / "zf_ring_1.png", ring(330, 164, 6, {220, 200, 120, 220})},
        {zf / "zf_ring_2.png", ring(280, 139, 4, {140, 200, 240, 220})},
        {zf / "zf_top.png", wordPlate(110, 40, {240, 90, 60, 255}, 2)},
        {zf / "zf_frame.png", ring(90, 44, 5, gold)},
        {zf / "suo.png", cellBadge(40, 48, {150, 140, 120, 255})},
        {res / "UIEditor/zerarurezudare/beibao/qh_02_9.png", wordPlate(100, 36, {230, 180, 60, 255}, 9)},
        {res / "UIEditor/zerarurezudare/beibao/qh_02_10.png", wordPlate(100, 36, {230, 180, 60, 255}, 10)},
    };
    // The panels, inner panels and buttons, one picture per size the layouts give them.
    const struct {
        const char* kind;
        int w, h;
    } plates[] = {{"zf_bg", 940, 620},    {"zf_bg", 800, 580},     {"zf_bg", 600, 560},
                  {"zf_panel", 330, 300}, {"zf_panel", 330, 190},  {"zf_panel", 330, 150},
                  {"zf_panel", 420, 140}, {"zf_button", 130, 54},  {"zf_button", 120, 40},
                  {"zf_button", 110, 50}};
    for (const auto& p : plates) {
        const std::string kind = p.kind;
        const Image plate = kind == "zf_bg"      ? rimPlate(p.w, p.h, {40, 32, 28, 250}, rim)
                            : kind == "zf_panel" ? rimPlate(p.w, p.h, dark, {120, 100, 76, 255})
                                                 : rimPlate(p.w, p.h, {170, 120, 60, 255}, {240, 200, 130, 255});
        pictures.push_back({zf / (kind + "_" + std::to_string(p.w) + "x" + std::to_string(p.h) + ".png"), plate});
    }
    // Clear stand-ins of the holders' sizes: the strip and its cells, the power label's
    // holder, the slot cells and the attribute lines.
    for (const auto& [w, h] : {std::pair{440, 420}, std::pair{330, 60}, std::pair{100, 130}, std::pair{260, 30}}) {
        pictures.push_back({zf / ("zf_clear_" + std::to_string(w) + "x" + std::to_string(h) + ".png"), Image(w, h)});
    }
    // Arrows: a triangle pointing out of the strip.
    for (int side = 0; side < 2; ++side) {
        Image arrow(50, 80);
        for (int y = 0; y < 80; ++y) {
            const int half = y < 40 ? y : 79 - y;
            for (int x = 0; x < half + 5 && x < 50; ++x) {
                blend(arrow, side == 0 ? 49 - x : x, y, gold);
            }
        }
        pictures.push_back({zf / (side == 0 ? "zf_arrow_l.png" : "zf_arrow_r.png"), arrow});
    }
    // Each formation: its name images (by ZFName and by position), flag and picture, numbered.
    for (int n = 1; n <= 10; ++n) {
        const Color4B c = hue("formation" + std::to_string(n));
        Image name = rimPlate(200, 60, {50, 36, 30, 255}, c);
        number(name, 80, 15, n, 6, c);
        pictures.push_back({zf / ("zf_name_" + std::to_string(n) + ".png"), name});
        Image flag = ring(240, 118, 118, {c.r, c.g, c.b, 230});
        number(flag, 96, 90, n, 12, {255, 255, 255, 255});
        pictures.push_back({res / ("img/flag/zf_flag_" + std::to_string(n) + ".png"), flag});
        if (n > 9) continue;
        Image byPosition = rimPlate(200, 60, {50, 36, 30, 255}, gold);
        number(byPosition, 80, 15, n, 6, gold);
        pictures.push_back({zf / ("zf_05_0" + std::to_string(n) + ".png"), byPosition});
        Image picture = ring(220, 108, 108, {c.r, c.g, c.b, 200});
        number(picture, 90, 80, n, 10, {255, 255, 255, 255});
        pictures.push_back({zf / (n == 1 ? std::string("zf_11.png") : "zf_11_0" + std::to_string(n) + ".png"),
                            picture});
    }
    for (int icon = 904133; icon <= 904140; ++icon) {
        Image image = rimPlate(80, 80, {240, 220, 170, 255}, hue(std::to_string(icon)));
        number(image, 28, 30, icon % 100, 4, {60, 40, 30, 255});
        pictures.push_back({res / ("img/skill_icon/" + std::to_string(icon) + ".png"), image});
    }
    for (const Picture& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
