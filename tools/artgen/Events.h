// The event screens' pictures (huodong/): the open-service panel and its close button, the
// row titles and tab icons of the sample rows, the ranking type buttons (plain and chosen) and
// the five ranking titles, the line plates and item slots, the buttons with their label
// pictures, the marks (ready, claimed, sold out, used up, done, bought), the progress bar,
// the exchange's plus and equals signs, the tip panel and its control, and the goal-kind and
// goal-number pictures of the sample lines. Each is shown at one size only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "CombatView.h"
#include "Draw.h"

namespace drawkit {

inline bool drawEventPictures(const std::filesystem::path& res) {
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    const std::filesystem::path h = res / "UIEditor/zerarurezudare/huodong";
    const Color4B panel{40, 28, 22, 245}, rim{200, 160, 90, 255}, gold{240, 200, 110, 255};
    const Color4B button{140, 60, 30, 255}, pale{250, 220, 160, 255};
    auto plate = [&](int w, int hgt, Color4B inside) { return rimPlate(w, hgt, inside, rim); };
    std::vector<Picture> pictures = {
        {h / "hd_panel.png", rimPlate(880, 600, panel, rim)},
        {h / "hd_close.png", cellBadge(60, 60, {190, 50, 40, 255})},
        {h / "hd_line.png", plate(640, 110, {70, 50, 36, 235})},
        {h / "hd_half.png", plate(316, 130, {70, 50, 36, 235})},
        {h / "hd_slot.png", cellFrame({150, 120, 80, 255})},
        {h / "hd_btn.png", rimPlate(110, 50, button, pale)},
        {h / "hd_recharge.png", rimPlate(110, 50, {180, 120, 30, 255}, pale)},
        {h / "hd_lq.png", labelBox(80, 30, {230, 190, 90, 255})},
        {h / "hd_dh.png", labelBox(80, 30, {120, 190, 230, 255})},
        {h / "hd_gm.png", labelBox(60, 28, {230, 150, 60, 255})},
        {h / "hd_qw.png", labelBox(80, 30, {120, 220, 120, 255})},
        {h / "hd_ready.png", cellDisc(24, {240, 40, 30, 255})},
        {h / "hd_claimed.png", rimPlate(120, 50, {60, 110, 60, 255}, pale)},
        {h / "hd_soldout.png", rimPlate(120, 50, {110, 110, 110, 255}, pale)},
        {h / "hd_usedup.png", rimPlate(120, 50, {80, 70, 90, 255}, pale)},
        {h / "hd_done.png", cellBadge(60, 40, {60, 170, 80, 255})},
        {h / "hd_bought.png", rimPlate(100, 40, {60, 110, 60, 255}, pale)},
        {h / "hd_bar_back.png", rimPlate(260, 16, {30, 24, 20, 255}, rim)},
        {h / "hd_bar.png", rimPlate(260, 16, {240, 180, 60, 255}, gold)},
        {h / "hd_plus.png", cellBadge(14, 30, {230, 200, 140, 255})},
        {h / "hd_equal.png", cellBadge(20, 30, {230, 200, 140, 255})},
        {h / "hd_tip.png", rimPlate(360, 160, {30, 26, 40, 240}, gold)},
        {h / "hd_tipbtn.png", cellDisc(36, {90, 150, 220, 255})},
        {h / "hd_goal.png", labelBox(160, 36, {110, 90, 60, 255})},
        {h / "hd_num.png", labelBox(80, 36, {150, 110, 60, 255})},
        {h / "101.png", labelBox(160, 36, {170, 110, 200, 255})},
        {h / "201.png", labelBox(80, 36, {220, 130, 90, 255})},
        {h / "hd_18_1.png", rimPlate(80, 44, {90, 70, 50, 255}, rim)},
        {h / "hd_18_2.png", rimPlate(80, 44, {190, 130, 50, 255}, gold)},
        {h / "kf_title_rank.png", labelBox(400, 60, {200, 80, 60, 255})},
        {h / "kf_btn_rank.png", labelBox(120, 40, {200, 80, 60, 255})},
    };
    // The five ranking titles, each its own colour.
    const Color4B ranks[] = {{220, 90, 60, 255}, {90, 160, 220, 255}, {120, 200, 110, 255}, {210, 170, 60, 255},
                             {170, 110, 210, 255}};
    const char* rankNames[] = {"hd_17_7.png", "hd_17_6.png", "hd_17_4.png", "hd_17_5.png", "hd_17_3.png"};
    for (int n = 0; n < 5; ++n) pictures.push_back({h / rankNames[n], labelBox(200, 60, ranks[n])});
    // The sample rows' titles and tab icons: open-service 1 to 7, and the other families' rows.
    for (int n = 1; n <= 7; ++n) {
        const Color4B face{static_cast<uint8_t>(90 + 20 * n), static_cast<uint8_t>(160 - 10 * n), 80, 255};
        pictures.push_back({h / ("kf_title_" + std::to_string(n) + ".png"), labelBox(400, 60, face)});
        pictures.push_back({h / ("kf_btn_" + std::to_string(n) + ".png"), labelBox(120, 40, face)});
    }
    for (const char* family : {"yy", "hf", "cz", "xf"}) {
        const Color4B face = hue(family);
        pictures.push_back({h / (std::string(family) + "_title_1.png"), labelBox(400, 60, face)});
        pictures.push_back({h / (std::string(family) + "_btn_1.png"), labelBox(120, 40, face)});
    }
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
