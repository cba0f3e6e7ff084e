// The lottery's pictures: the talisman lottery's frame, panels, tab images, draw buttons, star,
// halos, free mark and result frames, the melting and exchange rows and
// switches, the blessing screen's plates, halo and cat, and the lucky wheel with its slots,
// pointer, centre, coin, tab backgrounds, medals and the reward popup's glow, and the treasure
// draw's backdrop, wheel, quality frames, ticket icon, bar, chests, buttons and chest panel.
// Each is shown at one size only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"
#include "Realms.h"

namespace drawkit {

// A disc with a bright spoke from its centre to its rim, so that a turn shows.
inline Image spokedDisc(int size, Color4B disc, Color4B spoke) {
    Image image = cellDisc(size, disc);
    // The spoke is a bar 6 pixels wide around the middle column, running from the top edge down to
    // the centre. At size 200 it covers columns 97 to 102 and rows 0 to 99. It has to stop at the
    // centre: a bar across the full height would look the same again after half a turn. The halves
    // are integer divisions, so an odd size would put the bar half a pixel to the left; the sizes
    // used below, 180, 200 and 400, are even.
    fill(image, size / 2 - 3, 0, 6, size / 2, spoke);
    return image;
}

// Draws the complete table in memory first, then writes it out one file at a time in table order.
// True means that each write reported success. On false nothing here removes the pictures already
// written, so the four folders can hold a mix of new and earlier files; another call starts over
// from the first entry.
inline bool drawLotteryPictures(const std::filesystem::path& res) {
    // Local to this function, so the structs of the same name in the other draw functions of this
    // namespace don't clash with it. The table fills it by position, path first and image second,
    // so the members must keep this order.
    struct Picture {
        // The full target path with res in front, handed to the writer as it stands.
        std::filesystem::path path;
        Image image;
    };
    // The parts joined with / must stay relative: with std::filesystem a right-hand part that
    // starts with a slash would replace res instead of extending it, and the pictures would land
    // outside the resource tree.
    const std::filesystem::path ui = res / "UIEditor/zerarurezudare";
    // Besides the fb_ pictures this folder takes the xb_ ones and the cj_ ones at the table's end,
    // so a file's prefix doesn't always tell its folder.
    const std::filesystem::path fb = ui / "fabao";
    const std::filesystem::path qf = ui / "qifu";
    const std::filesystem::path ld = ui / "luckydial";
    const std::filesystem::path sh = ui / "shanhai";
    // Shared by entries from several folders, so a change here recolours many pictures: gold rims
    // plates in all four folders, pale rims the switches and small tabs, and dark fills the
    // melting and exchange backdrops. The fourth number is the alpha; dark's 235 leaves those two
    // backdrops slightly see-through.
    const Color4B gold{230, 190, 90, 255}, dark{40, 30, 50, 235}, pale{246, 208, 162, 255};
    // Some sizes depend on each other and should change together. The bar of 20 by 432 leaves 4
    // pixels on each side inside its 28 by 440 background, the two 370 wide panels take 740 of the
    // lottery backdrop's 760, and a 470 wide row leaves 15 on each side of a 500 wide tab
    // background. The halos and the glow keep a low alpha, 70 to 90, under a stronger spoke of 160
    // to 170, while the spoked wheel is opaque. Paths must be unique, since a later entry would
    // replace an earlier one's file.
    std::vector<Picture> pictures = {
        {fb / "fb_frame.png", rimPlate(800, 580, {50, 35, 60, 230}, gold)},
        {fb / "fb_close.png", cellBadge(60, 60, {200, 60, 50, 255})},
        {fb / "fb_lottery_bg.png", rimPlate(760, 520, {30, 25, 45, 200}, {120, 90, 60, 255})},
        {fb / "fb_bronze_panel.png", rimPlate(370, 520, {90, 60, 40, 220}, {200, 140, 80, 255})},
        {fb / "fb_gold_panel.png", rimPlate(370, 520, {110, 85, 30, 220}, {250, 210, 90, 255})},
        {fb / "fb_btn_one.png", wordPlate(150, 64, {240, 200, 120, 255}, 3)},
        {fb / "fb_btn_ten.png", wordPlate(150, 64, {250, 170, 80, 255}, 3)},
        {fb / "fb_free.png", wordPlate(150, 30, {90, 210, 90, 255}, 4)},
        {fb / "fb_halo.png", spokedDisc(180, {255, 220, 140, 70}, {255, 240, 190, 160})},
        {fb / "xb_06.png", cellDisc(24, {255, 250, 200, 255})},
        {fb / "xb_13.png", spokedDisc(200, {255, 210, 120, 80}, {255, 240, 190, 170})},
        {fb / "fb_tab_lottery.png", rimPlate(80, 100, {150, 60, 40, 255}, gold)},
        {fb / "fb_tab_melting.png", rimPlate(80, 100, {60, 110, 150, 255}, gold)},
        {fb / "fb_tab_exchange.png", rimPlate(80, 100, {90, 140, 60, 255}, gold)},
        {fb / "fb_result_bg.png", rimPlate(960, 640, {20, 15, 30, 200}, {20, 15, 30, 200})},
        {fb / "fb_btn_again.png", wordPlate(170, 64, {240, 200, 120, 255}, 4)},
        {fb / "fb_btn_close.png", wordPlate(170, 64, {200, 200, 200, 255}, 2)},
        {fb / "fb_frame_one.png", frameRim(200, 200, gold)},
        {fb / "fb_frame_ten.png", frameRim(660, 320, gold)},
        {fb / "fb_result_title.png", wordPlate(300, 70, {255, 220, 120, 255}, 4)},
        {fb / "fb_ribbon.png", rimPlate(600, 40, {160, 40, 40, 230}, gold)},
        {fb / "fb_melting_bg.png", rimPlate(760, 520, dark, {120, 90, 60, 255})},
        {fb / "fb_scroll.png", rimPlate(8, 440, {90, 80, 70, 255}, {150, 130, 100, 255})},
        {fb / "fb_preview.png", cellFrame(gold)},
        {fb / "fb_btn_melt.png", wordPlate(140, 60, {240, 150, 70, 255}, 2)},
        {fb / "fb_switch1.png", rimPlate(120, 44, {40, 120, 50, 255}, pale)},
        {fb / "fb_switch2.png", rimPlate(120, 44, {50, 90, 160, 255}, pale)},
        {fb / "fb_switch3.png", rimPlate(120, 44, {120, 50, 160, 255}, pale)},
        {fb / "fb_switch4.png", rimPlate(120, 44, {200, 110, 30, 255}, pale)},
        {fb / "fb_check.png", cellBadge(40, 40, {90, 220, 90, 255})},
        {fb / "fb_row.png", rimPlate(560, 96, {60, 45, 40, 230}, {140, 110, 80, 255})},
        {fb / "fb_exchange_bg.png", rimPlate(760, 520, dark, {120, 90, 60, 255})},
        {fb / "fb_subtab.png", rimPlate(120, 44, {100, 70, 50, 255}, pale)},
        {fb / "fb_btn_tomelting.png", wordPlate(140, 60, {120, 170, 230, 255}, 2)},
        {fb / "fb_offer.png", rimPlate(250, 140, {60, 45, 40, 230}, {140, 110, 80, 255})},
        {fb / "fb_btn_exchange.png", wordPlate(130, 40, {240, 190, 90, 255}, 2)},
        {fb / "fb_btn_compose.png", wordPlate(130, 40, {120, 200, 120, 255}, 2)},
        {qf / "qf_close.png", cellBadge(60, 60, {200, 60, 50, 255})},
        {qf / "qf_btn_incense.png", wordPlate(200, 70, {230, 150, 80, 255}, 2)},
        {qf / "qf_btn_tribute.png", wordPlate(200, 70, {230, 190, 90, 255}, 2)},
        {qf / "qf_panel.png", rimPlate(700, 480, {60, 40, 50, 230}, gold)},
        {qf / "qf_cat.png", cellDisc(200, {250, 240, 220, 255})},
        {qf / "qf_halo.png", spokedDisc(200, {255, 220, 140, 80}, {255, 240, 190, 170})},
        {qf / "qf_btn_ok.png", wordPlate(160, 60, {240, 200, 120, 255}, 2)},
        {qf / "qf_title.png", wordPlate(300, 70, {255, 220, 120, 255}, 4)},
        {qf / "qf_tips.png", rimPlate(500, 400, {60, 40, 50, 230}, gold)},
        {ld / "ld_bg.png", rimPlate(960, 640, {35, 25, 55, 240}, {35, 25, 55, 240})},
        {ld / "ld_info.png", cellBadge(50, 50, {90, 150, 220, 255})},
        {ld / "ld_close.png", cellBadge(50, 50, {200, 60, 50, 255})},
        {ld / "ld_one.png", wordPlate(110, 56, {240, 200, 120, 255}, 2)},
        {ld / "ld_ten.png", wordPlate(110, 56, {250, 170, 80, 255}, 2)},
        {ld / "ld_fifty.png", wordPlate(110, 56, {240, 120, 60, 255}, 2)},
        {ld / "ld_tab1.png", rimPlate(120, 44, {120, 60, 40, 255}, pale)},
        {ld / "ld_tab2.png", rimPlate(120, 44, {60, 90, 140, 255}, pale)},
        {ld / "ld_tab3.png", rimPlate(120, 44, {70, 120, 60, 255}, pale)},
        {ld / "ld_wheel.png", cellDisc(360, {150, 90, 40, 255})},
        {ld / "ld_centre.png", cellDisc(60, {250, 210, 90, 255})},
        {ld / "ld_pointer.png", rimPlate(30, 150, {230, 60, 40, 255}, {255, 220, 150, 255})},
        {ld / "ld_slot.png", cellDisc(70, {90, 55, 30, 255})},
        {ld / "ld_coin.png", cellDisc(32, {250, 200, 60, 255})},
        {ld / "ld_info_panel.png", rimPlate(960, 640, {20, 20, 30, 200}, gold)},
        {ld / "ld_tabbg1.png", rimPlate(500, 470, {60, 40, 35, 220}, {120, 90, 60, 255})},
        {ld / "ld_tabbg2.png", rimPlate(500, 470, {35, 45, 70, 220}, {120, 90, 60, 255})},
        {ld / "ld_tabbg3.png", rimPlate(500, 470, {40, 60, 35, 220}, {120, 90, 60, 255})},
        {ld / "ld_title.png", wordPlate(260, 60, {255, 220, 120, 255}, 4)},
        {ld / "ld_row.png", rimPlate(470, 80, {60, 45, 40, 230}, {140, 110, 80, 255})},
        {ld / "ld_medal1.png", cellDisc(50, {250, 210, 60, 255})},
        {ld / "ld_medal2.png", cellDisc(50, {210, 210, 220, 255})},
        {ld / "ld_medal3.png", cellDisc(50, {200, 130, 70, 255})},
        {ld / "ld_exchange.png", wordPlate(64, 48, {240, 190, 90, 255}, 2)},
        {ld / "ld_glow.png", spokedDisc(200, {255, 230, 150, 90}, {255, 245, 200, 170})},
        {ld / "ld_again.png", wordPlate(170, 60, {240, 200, 120, 255}, 3)},
        {ld / "ld_ok.png", wordPlate(170, 60, {200, 200, 200, 255}, 2)},
        {sh / "sh_bg.png", rimPlate(960, 640, {24, 30, 52, 245}, {90, 110, 150, 255})},
        {sh / "sh_close.png", cellBadge(50, 50, {200, 60, 50, 255})},
        {sh / "sh_rule.png", cellBadge(50, 50, {90, 150, 220, 255})},
        {sh / "sh_record.png", cellBadge(50, 50, {120, 180, 120, 255})},
        {sh / "sh_one.png", wordPlate(140, 56, {240, 200, 120, 255}, 2)},
        {sh / "sh_ten.png", wordPlate(140, 56, {250, 170, 80, 255}, 2)},
        {sh / "sh_wheel.png", spokedDisc(400, {70, 90, 140, 255}, {200, 220, 255, 255})},
        {sh / "sh_bar_bg.png", rimPlate(28, 440, {30, 30, 40, 255}, {120, 110, 90, 255})},
        {sh / "sh_bar.png", rimPlate(20, 432, {240, 180, 60, 255}, {250, 220, 130, 255})},
        {sh / "sh_chest.png", rimPlate(60, 60, {170, 100, 40, 255}, gold)},
        {sh / "sh_chest_open.png", rimPlate(60, 60, {90, 70, 50, 255}, {160, 160, 160, 255})},
        {sh / "sh_chest_panel.png", rimPlate(420, 220, {40, 35, 55, 235}, gold)},
        {sh / "sh_slot.png", cellFrame(gold)},
        {sh / "sh_result_title.png", wordPlate(300, 70, {150, 200, 255, 255}, 4)},
        {sh / "sh_again_ten.png", wordPlate(170, 60, {250, 170, 80, 255}, 4)},
        {fb / "cj_05.png", cellDisc(28, {200, 120, 230, 255})},
        {fb / "cj_10_1.png", cellDisc(76, {235, 235, 235, 255})},
        {fb / "cj_10_2.png", cellDisc(76, {60, 200, 80, 255})},
        {fb / "cj_10_3.png", cellDisc(76, {60, 130, 240, 255})},
        {fb / "cj_10_4.png", cellDisc(76, {180, 70, 230, 255})},
        {fb / "cj_10_5.png", cellDisc(76, {240, 130, 30, 255})},
    };
    // All the drawing is done by now, so an exception while the table is built leaves the files
    // untouched. The loop takes references because a copy of each entry would duplicate its whole
    // image.
    for (const auto& p : pictures) {
        // The first failed write ends the run: the entries after it are not tried, and the caller
        // learns only that something failed, not which path.
        if (!writeAtomically(p.image, p.path)) return false;
    }
    // Reached only after the last entry has been written, so a caller may take true to cover the
    // full set.
    return true;
}

}  // namespace drawkit
