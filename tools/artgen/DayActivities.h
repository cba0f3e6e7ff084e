// The daily activity list's and the world events' pictures: the list's frame, tabs, row plates,
// chest frames, bar with its marker and the total-activeness button; the world-event screens'
// frame and event images, the battle panel's frames, ranking plate, toggle and exit and the VIP
// badge. Each is shown at the size its layout gives it; the animations ("Effect_Action/huoyue_01",
// "44071", "qx_01", "door") come from the animation tables, and the pictures other screens share
// (the small buttons, the red dot, the item icons) are left to them; the entry icons past the
// growth guide's are drawn here.
#pragma once

#include <filesystem>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"

namespace drawkit {

inline bool drawDayActivityPictures(const std::filesystem::path& res) {
    const std::filesystem::path ui = res / "UIEditor/zerarurezudare";
    const std::filesystem::path hy = ui / "huoyue", ym = ui / "mission";
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        {hy / "hy_biaoji.png", rimPlate(20, 36, {250, 210, 90, 255}, {120, 70, 30, 255})},
        {hy / "hy_di.png", rimPlate(900, 600, {45, 32, 40, 235}, {150, 100, 50, 255})},
        {hy / "hy_gundong.png", rimPlate(8, 330, {120, 90, 60, 255}, {246, 208, 162, 255})},
        {hy / "hy_shuoming.png", wordPlate(50, 50, {240, 200, 120, 255}, 1)},
        {hy / "hy_tiao.png", rimPlate(680, 24, {90, 200, 90, 255}, {246, 208, 162, 255})},
        {hy / "hy_tiao_di.png", rimPlate(680, 24, {40, 30, 30, 230}, {120, 90, 60, 255})},
        {hy / "hy_tiao_ge.png", rimPlate(425, 160, {70, 52, 44, 240}, {180, 130, 70, 255})},
        {hy / "hy_xiangzi_di.png", cellBadge(100, 100, {120, 84, 42, 255})},
        {hy / "hy_yeqian.png", wordPlate(150, 50, {150, 110, 70, 255}, 4)},
        {hy / "hy_yeqian_2.png", wordPlate(150, 50, {240, 200, 120, 255}, 4)},
        {hy / "hy_zong.png", cellDisc(120, {200, 140, 60, 255})},
        {hy / "hy_zong_zi.png", wordPlate(100, 30, {246, 208, 162, 255}, 3)},
        {ym / "ym_01_1.png", rimPlate(340, 200, {90, 40, 60, 255}, {220, 90, 80, 255})},
        {ym / "ym_03_1.png", wordPlate(340, 60, {240, 200, 120, 255}, 4)},
        {ym / "ym_09_1.png", rimPlate(260, 110, {60, 40, 70, 220}, {160, 110, 200, 255})},
        {ym / "ym_09_2.png", rimPlate(260, 110, {40, 60, 80, 220}, {110, 170, 220, 255})},
        {ym / "ym_bo_di.png", rimPlate(320, 80, {45, 32, 40, 220}, {150, 100, 50, 255})},
        {ym / "ym_boss_di.png", rimPlate(440, 50, {80, 20, 20, 200}, {220, 80, 60, 255})},
        {ym / "ym_di.png", rimPlate(760, 500, {45, 32, 40, 235}, {150, 70, 50, 255})},
        {ym / "ym_kuang.png", rimPlate(260, 130, {40, 30, 30, 200}, {180, 130, 70, 255})},
        {ym / "ym_paihang_di.png", rimPlate(340, 300, {40, 30, 30, 210}, {180, 130, 70, 255})},
        {ym / "ym_tuichu.png", wordPlate(80, 80, {220, 80, 60, 255}, 2)},
        {ym / "ym_vip.png", wordPlate(90, 30, {220, 60, 50, 255}, 3)},
        {ym / "ym_zhankai.png", wordPlate(50, 50, {240, 200, 120, 255}, 1)},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    // The entry icons past those the growth guide's categories draw (12001 to 12011), numbered
    // as the guide's are.
    for (int id = 12012; id <= 12027; ++id) {
        Image icon = cellDisc(64, hue("icon" + std::to_string(id)));
        number(icon, 14, 24, id % 100, 4, {255, 255, 255, 255});
        if (!writeAtomically(icon, res / "img/icon" / (std::to_string(id) + ".png"))) return false;
    }
    return true;
}

}  // namespace drawkit
