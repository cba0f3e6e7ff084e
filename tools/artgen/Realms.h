// The realm screens' pictures: the main screen's background, frames, value and power plates,
// talent button, page titles, realm titles and badges (numbered by realm), step kinds; the
// browser's panel, realm images and pictures, arrows, lock, markers; the stage pages' grounds,
// nodes and the done image; the star strip; the node tip; the trial HUD's panel and leave
// button (its welcome box is the quest toast's plate, drawn with the HUD strip's art); the
// start countdown's digits; the break-through popup's panel, ring and arrow; the talent screen;
// the reincarnation page and cost screen.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Draw.h"
#include "Treasures.h"

namespace drawkit {

// A plate carrying a number in its middle.
inline Image numberPlate(int w, int h, int value, Color4B inside, Color4B rim) {
    Image image = rimPlate(w, h, inside, rim);
    const int scale = std::max(2, h / 10);
    const int digits = static_cast<int>(std::to_string(value).size());
    number(image, w / 2 - digits * 2 * scale, h / 2 - 5 * scale / 2, value, scale, {255, 250, 230, 255});
    return image;
}

// Stars: light dots scattered over a clear strip.
inline Image starStrip(int w, int h) {
    Image image(w, h);
    for (int i = 0; i < 160; ++i) {
        const int x = (i * 97 + 13) % w, y = (i * 61 + 29) % h;
        fill(image, x, y, 2 + i % 3, 2 + i % 3, {200, 210, 255, 200});
    }
    return image;
}

// A clear picture with a rim of the colour, four pixels wide: a frame laid over a screen.
inline Image frameRim(int w, int h, Color4B rim) {
    Image image(w, h);
    fill(image, 0, 0, w, 4, rim);
    fill(image, 0, h - 4, w, 4, rim);
    fill(image, 0, 0, 4, h, rim);
    fill(image, w - 4, 0, 4, h, rim);
    return image;
}

inline bool drawRealmPictures(const std::filesystem::path& res) {
    const std::filesystem::path st = res / "UIEditor/zerarurezudare/State";
    const std::filesystem::path zs = res / "UIEditor/zerarurezudare/zhuansheng";
    const Color4B dark{30, 26, 40, 245}, rim{170, 140, 220, 255}, gold{230, 190, 110, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        {st / "JJ_bg.png", rimPlate(960, 640, {18, 16, 30, 255}, {60, 50, 90, 255})},
        {st / "JJ_01.png", frameRim(900, 560, rim)},
        {st / "JJ_07.png", frameRim(900, 560, gold)},
        // Clear stand-ins of the size of the browser and page areas, the effect area, the
        // popup's effect holders and rows and the cost screen's item holder.
        {st / "jj_area.png", Image(560, 480)},
        {st / "jj_effect.png", Image(960, 640)},
        {st / "tp_holder.png", Image(220, 220)},
        {st / "tp_row.png", Image(129, 25)},
        {zs / "zs_item.png", Image(82, 82)},
        {st / "jj_oldlock.png", rimPlate(80, 80, {20, 20, 20, 150}, {90, 90, 90, 220})},
        {st / "JJ_values.png", rimPlate(260, 260, dark, rim)},
        {st / "JJ_power.png", rimPlate(260, 50, {60, 40, 20, 245}, gold)},
        {st / "JJ_talent.png", ring(100, 48, 48, {120, 80, 200, 255})},
        {st / "JJ_37.png", rimPlate(120, 32, {40, 90, 60, 255}, {120, 220, 140, 255})},
        {st / "JJ_39.png", rimPlate(120, 32, {110, 60, 30, 255}, {250, 180, 80, 255})},
        {st / "JJ_35.png", ring(56, 27, 8, {150, 150, 170, 255})},
        {st / "JJ_36.png", ring(56, 27, 27, {240, 200, 90, 255})},
        {st / "xy.png", starStrip(960, 556)},
        {st / "jjn_01.png", rimPlate(560, 480, {24, 22, 36, 240}, rim)},
        {st / "jjn_left.png", rimPlate(50, 80, {60, 50, 90, 255}, gold)},
        {st / "jjn_right.png", rimPlate(50, 80, {60, 50, 90, 255}, gold)},
        {st / "jjn_lockcover.png", rimPlate(300, 260, {20, 20, 20, 120}, {90, 90, 90, 200})},
        {st / "jjn_lock.png", rimPlate(60, 70, {120, 120, 130, 255}, {200, 200, 210, 255})},
        {st / "jjn_mark.png", ring(24, 11, 11, {220, 220, 240, 255})},
        {st / "jj_tip.png", rimPlate(364, 300, {20, 18, 28, 240}, gold)},
        {st / "jj_path.png", rimPlate(560, 480, {24, 22, 36, 240}, rim)},
        {st / "tp_panel.png", rimPlate(600, 460, {26, 20, 36, 245}, gold)},
        {st / "tp_ring.png", ring(220, 108, 10, {250, 210, 120, 220})},
        {st / "tp_arrow.png", rimPlate(16, 16, {60, 200, 80, 255}, {160, 250, 170, 255})},
        {st / "tf_panel.png", rimPlate(640, 440, dark, rim)},
        {st / "tf_add.png", plusIcon(50)},
        {res / "UIEditor/zerarurezudare/mainUI/jj_fb.png", rimPlate(300, 170, {20, 18, 28, 200}, rim)},
        {res / "UIEditor/zerarurezudare/mainUI/likai.png", ring(80, 38, 38, {180, 60, 50, 255})},
        {zs / "zs_bg.png", rimPlate(700, 460, dark, gold)},
        {zs / "zs_panel.png", rimPlate(260, 240, {40, 34, 50, 245}, rim)},
        {zs / "zs_cost.png", rimPlate(500, 400, dark, gold)},
        {zs / "zs_barbg.png", rimPlate(380, 20, {30, 30, 30, 255}, {90, 90, 90, 255})},
        {zs / "zs_bar.png", rimPlate(380, 20, {230, 160, 50, 255}, {250, 210, 120, 255})},
    };
    for (int r = 1; r <= 14; ++r) {
        const int k = r - 1;
        const Color4B tint = hue("realm" + std::to_string(r));
        pictures.push_back({st / ("jjn_06_" + std::to_string(k) + ".png"), numberPlate(200, 48, r, {60, 40, 20, 255}, gold)});
        pictures.push_back({st / ("JJ_19_0" + std::to_string(k) + ".png"), numberPlate(180, 44, r, {40, 30, 60, 255}, rim)});
        pictures.push_back({st / ("JJ_07_" + std::to_string(r) + ".png"), numberPlate(80, 80, r, tint, gold)});
        pictures.push_back({st / ("jjn_03_" + std::to_string(k) + ".png"), numberPlate(200, 60, r, {50, 40, 70, 255}, tint)});
        pictures.push_back({st / ("jjn_05_" + std::to_string(k) + ".png"), numberPlate(300, 260, r, tint, gold)});
        pictures.push_back({st / ("jj_stage_" + std::to_string(k) + ".png"), rimPlate(560, 480, {22, 20, 32, 240}, tint)});
    }
    const std::filesystem::path mission = res / "UIEditor/zerarurezudare/mission";
    for (int n = 1; n <= 5; ++n) {
        const std::string name = n == 1 ? "FB02_07.png" : "FB02_07_" + std::to_string(n) + ".png";
        pictures.push_back({mission / name, numberPlate(120, 150, n, {60, 20, 20, 200}, gold)});
    }
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
