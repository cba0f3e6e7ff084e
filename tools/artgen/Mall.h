// The mall's pictures: its panel, the tab plates, the goods cell with its icon frame, the
// strike line over a list price, the plate of the stock and time lines, the VIP tag and the
// discount badges of one to nine tenths.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Draw.h"
#include "Plates.h"

namespace drawkit {

inline bool drawMallPictures(const std::filesystem::path& res) {
    const std::filesystem::path shop = res / "UIEditor/zerarurezudare/shop";
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        {shop / "sc_di.png", rimPlate(940, 620, {44, 36, 34, 245}, {170, 130, 70, 255})},
        {shop / "sc_tab.png", rimPlate(120, 50, {150, 100, 50, 255}, {240, 200, 130, 255})},
        {shop / "sc_cell.png", rimPlate(430, 140, {60, 50, 44, 240}, {130, 104, 70, 255})},
        {shop / "sc_icon.png", rimPlate(90, 90, {30, 26, 24, 255}, {190, 150, 90, 255})},
        {shop / "sc_line.png", rimPlate(110, 4, {230, 60, 40, 255}, {230, 60, 40, 255})},
        {shop / "sc_info.png", rimPlate(210, 24, {36, 30, 28, 200}, {90, 74, 56, 255})},
        {shop / "sc_vip.png", rimPlate(40, 20, {200, 150, 30, 255}, {250, 220, 120, 255})},
    };
    // The discount badges: d tenths of the list price, in the files the mall names them by.
    const char* badges[] = {"ssh_05_8.png", "ssh_05_7.png", "ssh_05_6.png", "ssh_05_5.png", "ssh_05_3.png",
                            "ssh_05_4.png", "ssh_05_2.png", "ssh_05_1.png", "7.png"};
    for (int d = 1; d <= 9; ++d)
        pictures.push_back({shop / badges[d - 1], numberBadge(50, d, {200, 40, 40, 255})});
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
