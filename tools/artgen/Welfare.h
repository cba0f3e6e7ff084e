// The welfare hall's, the total activeness' and the treasure maps' pictures: the hall's frame,
// tab column, tab images and the page plates of sign-in, gifts, continuous charge, funds and the
// login lottery's wheel and pointer; the activeness screen's plates, bar, arrows, stamps, light
// and the level plates of the carousel; the treasure-map and dig screens with the found look,
// the bar, the status images and the dig's ending panel. Each is shown at the size its layout
// gives it; the pictures that other screens share (the dim layer, the fashion flags) are left
// to them.
#pragma once

#include <filesystem>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"
#include "Lottery.h"

namespace drawkit {

// Draws the plates, discs and badges of the welfare, activeness and treasure-map screens in
// memory, then writes them out as files. One local table pairs each destination path with its
// finished image, and a single loop hands the pairs to writeAtomically. main passes its output
// folder here, not the resource folder it reads the animation tables from, so the parameter's name
// can mislead. No state is kept between calls, and the same folder gives the same paths and
// drawing arguments again. The first failed write ends the run with false.
inline bool drawWelfarePictures(const std::filesystem::path& res) {
    // The joined names must stay relative: with std::filesystem, an absolute right-hand side of /
    // replaces everything on its left, so a leading slash here would drop the output folder. An
    // empty res gives paths relative to the working directory.
    const std::filesystem::path ui = res / "UIEditor/zerarurezudare";
    // Two of these folders are shared with other drawing code: main.cpp also writes to mainUI and
    // tongyong. Entries under hy all begin with hyd_, which keeps them apart from names such as
    // duihua.png and tiaoguo.png there. Give a new entry a name no other drawer uses, because a
    // later write to the same path replaces the earlier picture without an error.
    const std::filesystem::path qd = ui / "qiandao", hd = ui / "huodong", hy = ui / "mainUI", xb = ui / "xubao",
                                hp = ui / "haoping", ty = ui / "tongyong";
    // The table's length comes from its list, so a new picture needs one new line and no count to
    // update. The array builds its entries in place, while a std::vector filled from a braced
    // list, as in WuHun.h, copies each one. That vector is needed there because entries are added
    // in a loop; here the list is fixed.
    const struct {
        // The full destination, folder and file name, used by the loop as it stands. It must stay
        // the first member, since the entries are filled by position.
        std::filesystem::path path;
        // Drawn while the table is being built, so every picture is in memory before the first
        // file is written. Sizes that belong together must change together: the bar xb_bar is 344
        // x 19 and its back xb_11 is 350 x 25, which leaves (350 - 344) / 2 = 3 pixels at each end
        // and (25 - 19) / 2 = 3 above and below when centred. hyd_bar and hyd_bar_bg are both 380
        // x 20 and leave no margin. The last number given to wordPlate is its count of bars, used
        // in WuHun.h to show a level.
        Image image;
    } pictures[] = {
        {hp / "hp_bg.png", rimPlate(500, 360, {45, 32, 40, 235}, {170, 80, 110, 255})},
        {hd / "cz_08.png", wordPlate(96, 40, {240, 200, 120, 255}, 3)},
        {hd / "dr_06.png", wordPlate(96, 40, {240, 200, 120, 255}, 3)},
        {hd / "dr_draw.png", wordPlate(100, 100, {240, 200, 120, 255}, 3)},
        {hd / "dr_pointer.png", rimPlate(20, 100, {230, 60, 40, 255}, {255, 220, 150, 255})},
        {hd / "dr_wheel.png", spokedDisc(300, {150, 90, 40, 255}, {250, 210, 90, 255})},
        {hd / "xxc_04.png", rimPlate(600, 280, {45, 32, 40, 235}, {110, 60, 140, 255})},
        {hd / "xxc_04_2.png", rimPlate(600, 280, {70, 50, 90, 235}, {250, 210, 90, 255})},
        {hd / "xxc_04_3.png", rimPlate(600, 280, {60, 60, 60, 235}, {120, 120, 120, 255})},
        {hd / "xxc_bar.png", rimPlate(500, 10, {90, 200, 90, 255}, {246, 208, 162, 255})},
        {hd / "xxc_day.png", wordPlate(90, 60, {240, 200, 120, 255}, 2)},
        {hy / "hyd_attr.png", wordPlate(80, 80, {240, 200, 120, 255}, 2)},
        {hy / "hyd_attr_bg.png", rimPlate(300, 360, {45, 32, 40, 235}, {60, 100, 160, 255})},
        {hy / "hyd_bar.png", rimPlate(380, 20, {90, 200, 90, 255}, {246, 208, 162, 255})},
        {hy / "hyd_bar_bg.png", rimPlate(380, 20, {40, 30, 30, 230}, {120, 90, 60, 255})},
        {hy / "hyd_bg.png", rimPlate(880, 580, {45, 32, 40, 235}, {60, 100, 160, 255})},
        {hy / "hyd_btn1.png", wordPlate(80, 40, {240, 200, 120, 255}, 2)},
        {hy / "hyd_btn2.png", wordPlate(80, 40, {240, 200, 120, 255}, 2)},
        {hy / "hyd_can.png", wordPlate(40, 40, {220, 60, 50, 255}, 1)},
        {hy / "hyd_carousel.png", rimPlate(389, 230, {45, 32, 40, 235}, {60, 100, 160, 255})},
        {hy / "hyd_daily.png", wordPlate(80, 40, {240, 200, 120, 255}, 2)},
        {hy / "hyd_deco.png", cellDisc(60, {60, 100, 160, 255})},
        {hy / "hyd_done.png", wordPlate(80, 56, {220, 60, 50, 255}, 2)},
        {hy / "hyd_item.png", rimPlate(389, 230, {45, 32, 40, 235}, {60, 100, 160, 255})},
        {hy / "hyd_left.png", wordPlate(40, 60, {240, 200, 120, 255}, 1)},
        {hy / "hyd_light.png", spokedDisc(200, {255, 220, 140, 90}, {255, 240, 190, 170})},
        {hy / "hyd_list.png", rimPlate(360, 470, {45, 32, 40, 235}, {60, 100, 160, 255})},
        {hy / "hyd_lv00.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv01.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv02.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv03.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv04.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv05.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv06.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv07.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv08.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv09.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv10.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv11.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_lv12.png", wordPlate(190, 36, {240, 200, 120, 255}, 4)},
        {hy / "hyd_reached.png", wordPlate(90, 60, {220, 60, 50, 255}, 3)},
        {hy / "hyd_reward_bg.png", rimPlate(400, 320, {45, 32, 40, 235}, {60, 100, 160, 255})},
        {hy / "hyd_right.png", wordPlate(40, 60, {240, 200, 120, 255}, 1)},
        {hy / "hyd_row.png", rimPlate(360, 96, {60, 100, 160, 255}, {246, 208, 162, 255})},
        {hy / "hyd_row_light.png", rimPlate(360, 96, {60, 100, 160, 255}, {246, 208, 162, 255})},
        {hy / "hyd_up.png", rimPlate(20, 24, {40, 30, 30, 230}, {120, 90, 60, 255})},
        {qd / "qd_01.png", rimPlate(800, 560, {45, 32, 40, 235}, {150, 70, 50, 255})},
        {qd / "qd_02_1.png", wordPlate(96, 40, {240, 200, 120, 255}, 3)},
        {qd / "qd_02_2.png", wordPlate(96, 40, {240, 200, 120, 255}, 3)},
        {qd / "qd_02_3.png", wordPlate(96, 40, {240, 200, 120, 255}, 3)},
        {qd / "qd_02_4.png", wordPlate(96, 40, {240, 200, 120, 255}, 3)},
        {qd / "qd_02_6.png", wordPlate(96, 40, {240, 200, 120, 255}, 3)},
        {qd / "qd_02_8.png", wordPlate(96, 40, {240, 200, 120, 255}, 3)},
        {qd / "qd_03.png", wordPlate(300, 40, {246, 208, 162, 255}, 4)},
        {qd / "qd_03_01.png", wordPlate(300, 40, {246, 208, 162, 255}, 3)},
        {qd / "qd_03_02.png", wordPlate(300, 40, {246, 208, 162, 255}, 5)},
        {qd / "qd_03_03.png", wordPlate(300, 40, {246, 208, 162, 255}, 2)},
        {qd / "qd_04_2.png", rimPlate(56, 56, {150, 70, 50, 255}, {246, 208, 162, 255})},
        {qd / "qd_04_3.png", rimPlate(56, 56, {150, 70, 50, 255}, {246, 208, 162, 255})},
        {qd / "qd_12.png", rimPlate(290, 420, {45, 32, 40, 235}, {150, 70, 50, 255})},
        {qd / "qd_12_05.png", wordPlate(300, 40, {246, 208, 162, 255}, 5)},
        {qd / "qd_12_06.png", wordPlate(300, 40, {239, 116, 3, 255}, 5)},
        {qd / "qd_12_bg.png", rimPlate(600, 480, {45, 32, 40, 235}, {150, 70, 50, 255})},
        {qd / "qd_12_done.png", wordPlate(170, 60, {220, 60, 50, 255}, 3)},
        {qd / "qd_12_mark.png", wordPlate(170, 60, {220, 60, 50, 255}, 3)},
        {qd / "qd_13.png", rimPlate(400, 340, {45, 32, 40, 235}, {150, 70, 50, 255})},
        {qd / "qd_13_2.png", rimPlate(400, 340, {60, 45, 30, 235}, {250, 210, 90, 255})},
        {qd / "qd_bq.png", wordPlate(130, 44, {240, 200, 120, 255}, 4)},
        {qd / "qd_bq_bg.png", rimPlate(440, 300, {45, 32, 40, 235}, {150, 70, 50, 255})},
        {qd / "qd_cell.png", rimPlate(600, 110, {150, 70, 50, 255}, {246, 208, 162, 255})},
        {qd / "qd_content.png", rimPlate(620, 460, {45, 32, 40, 235}, {150, 70, 50, 255})},
        {qd / "qd_light.png", rimPlate(600, 110, {150, 70, 50, 255}, {246, 208, 162, 255})},
        {qd / "qd_list.png", rimPlate(600, 390, {45, 32, 40, 235}, {150, 70, 50, 255})},
        {qd / "qd_list_btn.png", wordPlate(90, 90, {240, 200, 120, 255}, 2)},
        {qd / "qd_qd.png", wordPlate(64, 44, {240, 200, 120, 255}, 2)},
        {qd / "qd_rules.png", wordPlate(56, 56, {240, 200, 120, 255}, 1)},
        {qd / "qd_sign.png", rimPlate(620, 460, {45, 32, 40, 235}, {150, 70, 50, 255})},
        {qd / "qd_tabs.png", rimPlate(120, 440, {150, 70, 50, 255}, {246, 208, 162, 255})},
        {qd / "qd_vip.png", wordPlate(70, 28, {220, 60, 50, 255}, 2)},
        {qd / "qd_ygm.png", wordPlate(110, 48, {220, 60, 50, 255}, 3)},
        {qd / "qd_ylq.png", wordPlate(90, 60, {220, 60, 50, 255}, 3)},
        {ty / "cell_bg.png", rimPlate(84, 84, {110, 110, 110, 255}, {246, 208, 162, 255})},
        {ty / "close.png", cellBadge(56, 56, {200, 60, 50, 255})},
        {xb / "xb_01.png", rimPlate(600, 400, {45, 32, 40, 235}, {120, 100, 50, 255})},
        {xb / "xb_02.png", rimPlate(240, 300, {45, 32, 40, 235}, {120, 100, 50, 255})},
        {xb / "xb_05.png", cellBadge(80, 80, {90, 80, 60, 255})},
        {xb / "xb_05_2.png", cellBadge(80, 80, {250, 210, 90, 255})},
        {xb / "xb_10.png", rimPlate(360, 120, {120, 100, 50, 255}, {246, 208, 162, 255})},
        {xb / "xb_11.png", rimPlate(350, 25, {40, 30, 30, 230}, {120, 90, 60, 255})},
        {xb / "xb_12.png", wordPlate(200, 40, {220, 80, 60, 255}, 4)},
        {xb / "xb_12_1.png", wordPlate(200, 40, {240, 200, 120, 255}, 4)},
        {xb / "xb_12_2.png", wordPlate(200, 40, {90, 200, 90, 255}, 4)},
        {xb / "xb_13.png", rimPlate(360, 120, {150, 70, 50, 255}, {246, 208, 162, 255})},
        {xb / "xb_20.png", rimPlate(600, 300, {45, 32, 40, 235}, {120, 100, 50, 255})},
        {xb / "xb_bar.png", rimPlate(344, 19, {90, 200, 90, 255}, {246, 208, 162, 255})},
        {xb / "xb_fly.png", wordPlate(60, 60, {240, 200, 120, 255}, 1)},
    };
    // Entries are written in table order, and the reference avoids copying a whole image, such as
    // the 880 x 580 hyd_bg, on each turn.
    for (const auto& p : pictures) {
        // The arguments run image first, then path, the reverse of the table's members. On a
        // failure the files written so far stay in the folder and the rest are not tried. main
        // then returns 1 before it reaches the stamp file, so a failed run neither creates nor
        // updates the stamp.
        if (!writeAtomically(p.image, p.path)) return false;
    }
    // Reached only when every entry has been written. main relies on this to go on to the next
    // drawer, and writes the stamp after the last one has succeeded.
    return true;
}

}  // namespace drawkit
