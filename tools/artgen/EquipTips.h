// The equipment tips' and the fight-score popup's pictures: the rolling digit strips (one
// digit per cell height, "0" at the top), the popup's title and arrows, the fight-value digit
// atlases, the tips' frames, block headings, scroll hints, bullet and divider, the doll's slot
// frame and the better-equipment prompt's arrow.
#pragma once

#include <filesystem>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"
#include "Plates.h"

namespace drawkit {

// Ten digits stacked, each in a cell of w x h.
inline Image digitStrip(int w, int h, Color4B c) {
    Image image(w, h * 10);
    const int scale = std::max(1, std::min(w / 4, h / 6));
    for (int d = 0; d < 10; ++d) number(image, (w - 3 * scale) / 2, d * h + (h - 5 * scale) / 2, d, scale, c);
    return image;
}

inline bool drawEquipTipPictures(const std::filesystem::path& res) {
    const std::filesystem::path bag = res / "UIEditor/zerarurezudare/beibao";
    const std::filesystem::path main = res / "UIEditor/zerarurezudare/mainUI";
    const Color4B gold{250, 210, 90, 255}, pale{246, 208, 162, 255};
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        {main / "17208.png", headerBar(120, 40, {150, 60, 30, 255})},
        {main / "17208_2.png", digitAtlas(26, 33, gold)},
        {main / "17208_3.png", digitStrip(18, 27, gold)},
        {main / "17208_4.png", digitStrip(31, 33, gold)},
        {main / "17208_5.png", cellArrow(true, {60, 230, 60, 255})},
        {main / "17208_7.png", cellArrow(false, {230, 60, 50, 255})},
        {main / "word_zhuangbei_04.png", cellArrow(true, {250, 200, 60, 255})},
        {bag / "Img_zhanlishuzi.png", digitAtlas(22, 22, gold)},
        {bag / "img_zhanli02_02.png", headerBar(90, 30, {150, 60, 30, 255})},
        {bag / "zbjc.png", headerBar(160, 20, {120, 84, 48, 255})},
        {bag / "ly.png", headerBar(160, 20, {60, 90, 140, 255})},
        {bag / "zbjn.png", headerBar(160, 20, {110, 80, 120, 255})},
        {bag / "zbxl.png", headerBar(160, 20, {60, 100, 70, 255})},
        {bag / "zbzl.png", headerBar(160, 20, {150, 60, 30, 255})},
        {bag / "13176_7.png", cellArrow(false, pale)},
        {bag / "13176_8.png", cellArrow(true, pale)},
        {bag / "tip_bg.png", rimPlate(373, 235, {40, 32, 26, 240}, {190, 150, 90, 255})},
        {bag / "tip_frame.png", rimPlate(338, 100, {28, 22, 18, 230}, {110, 90, 60, 255})},
        {bag / "tip_close.png", rimPlate(40, 40, {170, 60, 40, 255}, {240, 200, 160, 255})},
        {bag / "10207_06.png", rimPlate(12, 12, pale, {120, 90, 50, 255})},
        {bag / "10207_07.png", rimPlate(320, 4, {190, 150, 90, 255}, {190, 150, 90, 255})},
        {bag / "gezi_2.png", rimPlate(82, 82, {30, 24, 20, 200}, {150, 120, 80, 255})},
        {res / "img/plus.png", rimPlate(16, 16, {60, 200, 60, 255}, {200, 250, 200, 255})},
        {res / "img/fvChangeBg.png", rimPlate(200, 60, {20, 20, 20, 120}, {20, 20, 20, 120})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
