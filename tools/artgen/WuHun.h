// The martial-soul screens' pictures: the screen's frame, core, step icons, info panel, done
// mark, upgrade label and appearance button; the level images 1 to 10 (a bar per level) and
// the completed level's; the ball; the appearance pages' frame, arrows, titles and level
// images of the pages 3, 5, 7 and 9; the older pages' frames, order arrows and hint; the
// bouncing gain arrow; and the progress ring, a full ring that the sector look cuts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"
#include "Treasures.h"

namespace drawkit {

inline bool drawWuHunPictures(const std::filesystem::path& res) {
    const std::filesystem::path wh = res / "UIEditor/zerarurezudare/wuhun";
    const Color4B frame{36, 30, 40, 250}, rim{170, 130, 200, 255}, gold{220, 169, 64, 255},
        violet{150, 110, 220, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        {wh / "wh_00_bg.png", rimPlate(960, 640, {20, 16, 26, 250}, rim)},
        {wh / "wh_02.png", ring(120, 58, 58, {70, 50, 110, 255})},
        {wh / "wh_03.png", ring(60, 28, 8, violet)},
        {wh / "wh_04.png", rimPlate(426, 540, frame, rim)},
        {wh / "wh_06_02.png", ring(24, 11, 11, {250, 220, 120, 255})},
        {wh / "wh_08.png", wordPlate(120, 50, gold, 4)},
        {wh / "wh_09.png", wordPlate(100, 30, {250, 240, 220, 255}, 2)},
        {wh / "wh_10.png", ring(80, 38, 6, gold)},
        {wh / "wh_11.png", ring(60, 26, 26, {120, 90, 40, 255})},
        {wh / "wh_17.png", wordPlate(156, 58, gold, 4)},
        {wh / "wh_12_bg.png", rimPlate(600, 500, frame, rim)},
        {wh / "wh_12_title.png", wordPlate(200, 36, gold, 3)},
        {wh / "wh_12_awake.png", wordPlate(200, 36, {240, 90, 60, 255}, 4)},
        {wh / "wh_12_05.png", wordPlate(40, 36, gold, 1)},
        {wh / "wh_12_07.png", wordPlate(40, 36, gold, 1)},
        {wh / "11596.png", wordPlate(40, 36, gold, 1)},
        {wh / "11598.png", wordPlate(40, 36, gold, 1)},
        {wh / "wh_13_left.png", cellArrow(true, gold)},
        {wh / "wh_13_right.png", cellArrow(false, gold)},
        {wh / "wh_20_bg.png", rimPlate(400, 500, frame, rim)},
        {wh / "wh_21_down.png", cellArrow(false, violet)},
        {wh / "wh_21_up.png", cellArrow(true, violet)},
        {wh / "wh_30_bg.png", rimPlate(400, 500, frame, rim)},
        {wh / "wh_31_hint.png", wordPlate(200, 30, {120, 200, 240, 255}, 6)},
        {wh / "wh_40_bg.png", rimPlate(360, 500, frame, rim)},
        {res / "UIEditor/zerarurezudare/beibao/Img_zhanlishuzi_02_01.png", cellArrow(true, {60, 210, 80, 255})},
        {res / "img/wuhuncir.png", ring(260, 128, 14, {200, 150, 255, 255})},
    };
    // The level images: a bar for each level, 1 to 10.
    for (int level = 1; level <= 10; ++level) {
        const std::string name = level < 10 ? "wh_05_0" + std::to_string(level) : "wh_05_10";
        pictures.push_back({wh / (name + ".png"), wordPlate(12 * level + 12, 50, gold, level)});
    }
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
