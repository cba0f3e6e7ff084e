// The rankings' pictures: the leaderboard's frame, title, tabs, buttons, go-to plates of the nine
// rankings, header, portraits, medals and rows; the older leaderboard's medals, which the war-god
// tower's rank rewards show too, and its row looks; the achievement window's frame, group images,
// tab looks, rows, claim, taken and not-finished looks, reached mark and popup; the title window's tabs,
// buttons, detail panel, picture frame, power bar and the title popup with its glow. Each is shown at one size
// only.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"

namespace drawkit {

inline bool drawRankPictures(const std::filesystem::path& res) {
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    const std::filesystem::path ui = res / "UIEditor/zerarurezudare";
    const std::filesystem::path ph = ui / "paihang";
    const Color4B gold{230, 190, 90, 255}, pale{246, 208, 162, 255};
    std::vector<Picture> pictures = {
        {ph / "nph_bg.png", rimPlate(960, 640, {30, 24, 40, 240}, gold)},
        {ph / "nph_title.png", wordPlate(260, 56, {255, 220, 120, 255}, 3)},
        {ph / "nph_close.png", cellBadge(56, 56, {200, 60, 50, 255})},
        {ph / "nph_refresh.png", wordPlate(130, 52, {120, 190, 230, 255}, 2)},
        {ph / "nph_header.png", rimPlate(760, 110, {55, 40, 45, 230}, {140, 110, 80, 255})},
        {ph / "nph_row.png", rimPlate(620, 90, {60, 45, 40, 230}, {140, 110, 80, 255})},
        {ph / "nph_04_05.png", cellDisc(90, {110, 150, 210, 255})},
        {ph / "nph_04_06.png", cellDisc(90, {230, 140, 170, 255})},
        {ph / "nph_01_1.png", cellDisc(60, {250, 210, 60, 255})},
        {ph / "nph_01_2.png", cellDisc(60, {210, 210, 220, 255})},
        {ph / "nph_01_3.png", cellDisc(60, {200, 130, 70, 255})},
        {ui / "daohu/hu_28.png", rimPlate(130, 52, {170, 90, 40, 255}, gold)},
        // The medals of the war-god tower's rank rewards and the older leaderboard's rows, the
        // older leaderboard's own-row background and selected-row marker.
        {ui / "daohu/hu_27.png", cellDisc(80, {250, 210, 60, 255})},
        {ui / "daohu/hu_27_2.png", cellDisc(80, {210, 210, 220, 255})},
        {ui / "daohu/hu_27_3.png", cellDisc(80, {200, 130, 70, 255})},
        {ph / "ph_06_2.png", rimPlate(760, 90, {110, 70, 40, 230}, gold)},
        {ph / "ph_07.png", rimPlate(760, 90, {0, 0, 0, 0}, {120, 220, 255, 255})},
    };
    const std::filesystem::path ch = ui / "chenghao";
    pictures.insert(pictures.end(), {
        {ch / "ch_bg.png", rimPlate(960, 640, {35, 28, 40, 240}, gold)},
        {ch / "ch_title.png", wordPlate(260, 56, {255, 220, 120, 255}, 2)},
        {ch / "ch_close.png", cellBadge(56, 56, {200, 60, 50, 255})},
        {ch / "ch_tab_base.png", rimPlate(180, 82, {60, 45, 40, 230}, {140, 110, 80, 255})},
        {ch / "ch_tab_selected.png", rimPlate(180, 82, {170, 100, 40, 120}, gold)},
        {ch / "ch_tab_idle.png", rimPlate(180, 82, {40, 30, 30, 60}, {100, 80, 60, 255})},
        {ch / "ch_row.png", rimPlate(680, 110, {60, 45, 40, 230}, {140, 110, 80, 255})},
        {ch / "ch_reached.png", wordPlate(90, 40, {90, 210, 90, 255}, 2)},
        {ch / "ch_claim.png", wordPlate(120, 50, {240, 190, 90, 255}, 2)},
        {ch / "ch_taken.png", wordPlate(120, 50, {170, 170, 170, 255}, 3)},
        {ch / "ch_unfinished.png", wordPlate(120, 50, {120, 110, 100, 255}, 3)},
        {ch / "ch_popup.png", rimPlate(520, 220, {45, 35, 50, 240}, gold)},
        {ch / "ch_popup_banner.png", wordPlate(300, 40, {255, 220, 120, 255}, 4)},
        {ch / "ch_05_tab.png", rimPlate(120, 52, {80, 60, 50, 255}, pale)},
        {ch / "ch_05_tab_on.png", rimPlate(120, 52, {170, 90, 40, 255}, gold)},
        {ch / "ch_wear.png", wordPlate(140, 52, {120, 200, 120, 255}, 2)},
        {ch / "ch_takeoff.png", wordPlate(140, 52, {200, 140, 90, 255}, 2)},
        {ch / "ch_activate.png", wordPlate(140, 52, {240, 190, 90, 255}, 2)},
        {ch / "ch_detail.png", rimPlate(470, 520, {50, 38, 45, 230}, {140, 110, 80, 255})},
        {ch / "ch_frame.png", rimPlate(300, 120, {80, 60, 70, 200}, gold)},
        {ch / "ch_power_bar.png", rimPlate(431, 40, {90, 50, 30, 230}, gold)},
        {ch / "ch_success.png", rimPlate(420, 360, {45, 35, 50, 240}, gold)},
        {ch / "ch_glow.png", cellDisc(260, {255, 230, 150, 90})},
        {ch / "ch_goto.png", wordPlate(160, 52, {240, 200, 120, 255}, 4)},
    });
    // The seven groups' images, one colour each.
    const std::pair<const char*, Color4B> groups[7] = {
        {"ch_03.png", {120, 200, 120, 255}},  {"ch_03_2.png", {230, 120, 80, 255}}, {"ch_03_3.png", {120, 170, 230, 255}},
        {"ch_03_8.png", {240, 200, 90, 255}}, {"ch_03_5.png", {220, 90, 90, 255}},  {"ch_03_6.png", {180, 120, 230, 255}},
        {"ch_03_4.png", {90, 200, 200, 255}}};
    for (const auto& [name, colour] : groups) pictures.push_back({ch / name, wordPlate(150, 60, colour, 2)});
    // The go-to plates of the nine rankings, one colour each.
    const Color4B goTo[9] = {{120, 200, 120, 255}, {120, 170, 230, 255}, {230, 150, 80, 255},
                             {240, 200, 120, 255}, {200, 120, 220, 255}, {90, 200, 200, 255},
                             {220, 110, 110, 255}, {160, 160, 240, 255}, {240, 170, 60, 255}};
    for (int k = 1; k <= 9; ++k)
        pictures.push_back({ph / ("nph_03_0" + std::to_string(k) + ".png"), wordPlate(150, 52, goTo[k - 1], 2)});
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
