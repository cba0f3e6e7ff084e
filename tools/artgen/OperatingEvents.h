// The operating events' pictures: the default tab icon and the sample operating rows' titles
// and tab icons, the special-pack page (its plate, arrows and the pack selectors of State/),
// the continuous-recharge page's three day panels (its day markers are the dreamland's chests),
// the spend-rebate plate, the three upcoming-event pictures, the rankings' panels, tier plate
// and preview frame, the shared fashion flag and the sample titles' pictures. Each is shown at
// one size only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "CombatView.h"
#include "Draw.h"
#include "Plates.h"

namespace drawkit {

inline bool drawOperatingEventPictures(const std::filesystem::path& res) {
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    const std::filesystem::path h = res / "UIEditor/zerarurezudare/huodong";
    const std::filesystem::path st = res / "UIEditor/zerarurezudare/State";
    const Color4B rim{200, 160, 90, 255}, gold{240, 200, 110, 255}, plate{52, 36, 28, 235};
    std::vector<Picture> pictures = {
        {h / "hd_03_6.png", labelBox(120, 40, {130, 130, 130, 255})},
        {h / "th_bg.png", rimPlate(640, 400, plate, rim)},
        {h / "th_prev.png", cellBadge(40, 60, {200, 150, 60, 255})},
        {h / "th_next.png", cellBadge(40, 60, {200, 150, 60, 255})},
        {st / "jjn_04.png", rimPlate(64, 40, {220, 150, 40, 255}, gold)},
        {st / "jjn_05.png", rimPlate(64, 40, {90, 70, 50, 255}, rim)},
        {h / "xxc_04.png", rimPlate(600, 280, {150, 90, 40, 245}, gold)},
        {h / "xxc_04_2.png", rimPlate(600, 280, {80, 70, 60, 245}, rim)},
        {h / "xxc_04_3.png", rimPlate(600, 280, {60, 110, 60, 245}, gold)},
        {h / "xf_bg.png", rimPlate(640, 400, {44, 30, 40, 235}, rim)},
        {h / "ph_panel_cz.png", rimPlate(880, 600, {40, 28, 34, 245}, rim)},
        {h / "ph_panel_xf.png", rimPlate(880, 600, {28, 34, 44, 245}, rim)},
        {h / "ph_tier.png", rimPlate(540, 110, {70, 50, 36, 235}, rim)},
        {h / "ph_preview.png", rimPlate(260, 300, {30, 26, 40, 240}, gold)},
        {res / "img/flag/203033.png", numberBox(200, 240, 203033, {90, 60, 140, 255}, 3)},
        {res / "img/title/902002.png", numberBox(120, 26, 902002, {150, 60, 160, 255}, 2)},
    };
    for (int n = 1; n <= 3; ++n) {
        const Color4B face{static_cast<uint8_t>(70 + 50 * n), 110, static_cast<uint8_t>(200 - 40 * n), 255};
        pictures.push_back({h / ("yg_0" + std::to_string(n) + ".png"), numberBox(560, 300, n, face, 8)});
    }
    // The sample operating rows 2 to 9: their titles and tab icons.
    for (int n = 2; n <= 9; ++n) {
        const Color4B face = hue("yy" + std::to_string(n));
        pictures.push_back({h / ("yy_title_" + std::to_string(n) + ".png"), labelBox(400, 60, face)});
        pictures.push_back({h / ("yy_btn_" + std::to_string(n) + ".png"), labelBox(120, 40, face)});
    }
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
