// The treasure screens' pictures: the main screen's frame, tabs, info button and panel; the
// slots tab's five element holders, worn marker, attribute panel, skill icon frame and the
// bagua base and lit images (the lit one white, so that the screen's tint shows the set's
// quality); the add icon of an empty slot; the quick bag's, preview's and chooser's frames,
// the chooser's row and tick; and the attach skills' buff icons.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>

#include "BagScreens.h"
#include "Draw.h"

namespace drawkit {

// A ring (outer radius r, width w) or, with w = r, a disc, centred in a square picture.
inline Image ring(int size, int r, int w, Color4B c) {
    Image image(size, size);
    const float mid = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - mid, y - mid);
            if (d <= r && d >= r - w) blend(image, x, y, c);
        }
    }
    return image;
}

// A plus sign on a dark disc: the add icon.
inline Image plusIcon(int size) {
    Image image = ring(size, size / 2 - 1, size / 2 - 1, {30, 24, 20, 200});
    const int bar = size / 8;
    fill(image, size / 2 - bar / 2, size / 5, bar, size * 3 / 5, {250, 230, 180, 255});
    fill(image, size / 5, size / 2 - bar / 2, size * 3 / 5, bar, {250, 230, 180, 255});
    return image;
}

inline bool drawTreasurePictures(const std::filesystem::path& res) {
    const std::filesystem::path wx = res / "UIEditor/zerarurezudare/wuxing";
    const Color4B gold{220, 190, 80, 255}, wood{80, 170, 80, 255}, water{70, 130, 220, 255},
        fire{220, 80, 50, 255}, earth{160, 110, 60, 255};
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        // Clear stand-ins of the size of the content area, the info panel's close area, the
        // quick bag's grid, an attribute line and a chooser row's touch area.
        {wx / "wx_content.png", Image(960, 560)},
        {wx / "wx_close_area.png", Image(960, 640)},
        {wx / "wx_grid.png", Image(400, 290)},
        {wx / "wx_line.png", Image(180, 20)},
        {wx / "wx_touch.png", Image(480, 100)},
        {wx / "wx_bg.png", rimPlate(960, 640, {40, 32, 28, 250}, {150, 120, 80, 255})},
        {wx / "wx_tab.png", rimPlate(100, 50, {170, 120, 60, 255}, {230, 190, 120, 255})},
        {wx / "wx_info.png", ring(50, 24, 5, {230, 190, 120, 255})},
        {wx / "wx_info_panel.png", rimPlate(500, 360, {30, 24, 20, 245}, {190, 150, 90, 255})},
        {wx / "wx_slot_1.png", ring(90, 44, 6, gold)},
        {wx / "wx_slot_2.png", ring(90, 44, 6, wood)},
        {wx / "wx_slot_3.png", ring(90, 44, 6, water)},
        {wx / "wx_slot_4.png", ring(90, 44, 6, fire)},
        {wx / "wx_slot_5.png", ring(90, 44, 6, earth)},
        {wx / "wx_worn.png", ring(30, 14, 14, {230, 50, 40, 255})},
        {wx / "wx_attr_panel.png", rimPlate(260, 250, {34, 28, 24, 255}, {96, 80, 60, 255})},
        {wx / "wx_skill.png", rimPlate(40, 40, {60, 50, 90, 255}, {160, 140, 220, 255})},
        {wx / "bagua_base.png", ring(200, 98, 20, {90, 80, 70, 255})},
        {wx / "bagua_lit.png", ring(200, 90, 8, {255, 255, 255, 255})},
        {wx / "wx_bag.png", rimPlate(440, 400, {34, 28, 24, 250}, {190, 150, 90, 255})},
        {wx / "wx_preview.png", rimPlate(640, 440, {34, 28, 24, 250}, {190, 150, 90, 255})},
        {wx / "wx_attach.png", rimPlate(520, 440, {34, 28, 24, 250}, {190, 150, 90, 255})},
        {wx / "wx_attach_row.png", rimPlate(480, 100, {70, 56, 42, 255}, {120, 100, 76, 255})},
        {wx / "wx_tick.png", ring(40, 18, 18, {60, 200, 80, 255})},
        {res / "UIEditor/zerarurezudare/mainUI/10128.png", plusIcon(60)},
        {res / "img/buff/31101.png", rimPlate(40, 40, gold, {250, 240, 200, 255})},
        {res / "img/buff/31102.png", rimPlate(40, 40, wood, {250, 240, 200, 255})},
        {res / "img/buff/31103.png", rimPlate(40, 40, water, {250, 240, 200, 255})},
        {res / "img/buff/31105.png", rimPlate(40, 40, earth, {250, 240, 200, 255})},
        {res / "img/buff/31106.png", rimPlate(40, 40, fire, {250, 240, 200, 255})},
        {res / "img/buff/31107.png", rimPlate(40, 40, wood, {250, 240, 200, 255})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
