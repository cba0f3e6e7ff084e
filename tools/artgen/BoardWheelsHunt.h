// The board game's, the wheels' and stars' and the beast hunt's pictures: the three board
// backgrounds, the grids (a number grid each, one picture per other kind), the die's six faces,
// the board's holders, buttons and popup panels (its markers are the world map's head marks);
// the prize-pool wheel with its seven sectors where the stop table puts them (each with its
// share written in it) and its pointer; the lucky stars' panels, buttons and claimed mark; the
// hunt's panels and the two beasts' portraits (the kill marker is the quest arrow).
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"
#include "Realms.h"

namespace drawkit {

// A die's face: a pale square with as many dots as the face.
inline Image dieFace(int face) {
    Image image = rimPlate(100, 100, {250, 245, 235, 255}, {120, 90, 60, 255});
    static const int spots[7][6][2] = {
        {},
        {{50, 50}},
        {{28, 28}, {72, 72}},
        {{26, 26}, {50, 50}, {74, 74}},
        {{28, 28}, {72, 28}, {28, 72}, {72, 72}},
        {{26, 26}, {74, 26}, {50, 50}, {26, 74}, {74, 74}},
        {{28, 24}, {72, 24}, {28, 50}, {72, 50}, {28, 76}, {72, 76}},
    };
    for (int i = 0; i < face; ++i) {
        const int cx = spots[face][i][0], cy = spots[face][i][1];
        for (int y = -7; y <= 7; ++y)
            for (int x = -7; x <= 7; ++x)
                if (x * x + y * y <= 49) blend(image, cx + x, cy + y, face == 1 ? Color4B{200, 30, 30, 255} : Color4B{30, 30, 30, 255});
    }
    return image;
}

// A grid with its number.
inline Image numberGrid(int n) {
    Image image = rimPlate(80, 80, {90, 130, 80, 255}, {220, 200, 140, 255});
    const int scale = 6;
    const int width = static_cast<int>(std::to_string(n).size()) * 4 * scale - scale;
    number(image, 40 - width / 2, 40 - 5 * scale / 2, n, scale, {255, 250, 230, 255});
    return image;
}

// The prize-pool wheel: sector k centred k × 360/7 degrees clockwise from the top, where the
// pointer stops for the stop-table entry of that angle, with that entry's share in it.
inline Image prizeWheel() {
    const int size = 400, r = 196;
    Image image(size, size);
    const int shares[7] = {80, 200, 40, 10, 20, 100, 60};
    const Color4B colours[7] = {{210, 80, 60, 255},  {240, 190, 60, 255}, {90, 160, 90, 255},  {70, 120, 190, 255},
                                {150, 90, 180, 255}, {220, 130, 50, 255}, {60, 170, 170, 255}};
    const double sector = 2 * kPi / 7;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x - size / 2.0, dy = size / 2.0 - y;
            if (dx * dx + dy * dy > r * r) continue;
            double a = std::atan2(dx, dy);  // clockwise from the top
            if (a < 0) a += 2 * kPi;
            const int k = static_cast<int>(std::floor((a + sector / 2) / sector)) % 7;
            blend(image, x, y, colours[k]);
        }
    }
    for (int k = 0; k < 7; ++k) {
        const double a = k * sector;
        const int cx = static_cast<int>(size / 2.0 + 130 * std::sin(a));
        const int cy = static_cast<int>(size / 2.0 - 130 * std::cos(a));
        const int scale = 5;
        const int width = static_cast<int>(std::to_string(shares[k]).size()) * 4 * scale - scale;
        number(image, cx - width / 2, cy - 5 * scale / 2, shares[k], scale, {255, 255, 255, 255});
    }
    return image;
}

// The pointer: a long triangle pointing up from its bottom centre.
inline Image pointer() {
    Image image(40, 150);
    for (int y = 0; y < 150; ++y) {
        const int half = std::max(2, (y * 18) / 150);
        fill(image, 20 - half, y, 2 * half, 1, {250, 240, 200, 255});
    }
    fill(image, 12, 138, 16, 12, {160, 40, 40, 255});
    return image;
}

// A portrait: a head and shoulders on a coloured ground.
inline Image portrait(Color4B ground, Color4B body) {
    Image image = rimPlate(160, 200, ground, {230, 200, 140, 255});
    for (int y = 30; y < 110; ++y)
        for (int x = 40; x < 120; ++x)
            if ((x - 80) * (x - 80) + (y - 70) * (y - 70) <= 1600) blend(image, x, y, body);
    fill(image, 30, 120, 100, 76, body);
    return image;
}

inline bool drawBoardWheelsHuntPictures(const std::filesystem::path& res) {
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    const std::filesystem::path ui = res / "UIEditor/zerarurezudare";
    const std::filesystem::path xb = ui / "xubao", zp = ui / "zhuanpan", xy = ui / "xingyun", qs = ui / "qishou";
    const Color4B panel{50, 40, 60, 240}, rim{220, 190, 120, 255}, button{170, 90, 40, 255}, light{250, 230, 180, 255};
    std::vector<Picture> pictures = {
        {xb / "dfw_00.png", rimPlate(900, 580, {60, 110, 70, 255}, rim)},
        {xb / "dfw_00_001.png", rimPlate(900, 580, {70, 90, 130, 255}, rim)},
        {xb / "dfw_00_002.png", rimPlate(900, 580, {120, 70, 70, 255}, rim)},
        {xb / "dfw_04_11.png", cellBadge(80, 80, {200, 150, 40, 255})},
        {xb / "dfw_04_12.png", cellBadge(80, 80, {150, 80, 190, 255})},
        {xb / "dfw_04_13.png", cellBadge(80, 80, {60, 150, 210, 255})},
        {xb / "dfw_04_14.png", cellBadge(80, 80, {210, 70, 70, 255})},
        {xb / "dfw_start.png", rimPlate(80, 80, {230, 220, 190, 255}, rim)},
        {xb / "dfw_end.png", rimPlate(100, 100, {240, 200, 80, 255}, rim)},
        {xb / "dfw_close.png", cellDisc(60, {190, 60, 50, 255})},
        {xb / "dfw_throw.png", rimPlate(140, 60, button, light)},
        {xb / "dfw_buy.png", rimPlate(140, 52, {90, 130, 60, 255}, light)},
        {xb / "dfw_prev.png", rimPlate(50, 80, button, light)},
        {xb / "dfw_next.png", rimPlate(50, 80, button, light)},
        {xb / "dfw_dim.png", rimPlate(960, 640, {0, 0, 0, 140}, {0, 0, 0, 140})},
        {xb / "dfw_well.png", rimPlate(600, 440, panel, rim)},
        {xb / "dfw_buywish.png", rimPlate(140, 52, {90, 130, 60, 255}, light)},
        {xb / "dfw_wish.png", rimPlate(140, 52, button, light)},
        {xb / "dfw_count.png", rimPlate(120, 40, {70, 90, 130, 255}, light)},
        {xb / "dfw_pos.png", frameRim(80, 80, rim)},
        {xb / "dfw_slot.png", frameRim(90, 90, rim)},
        {xb / "dfw_reward.png", rimPlate(520, 340, panel, rim)},
        {xb / "dfw_wishreward.png", rimPlate(360, 260, panel, rim)},
        {xb / "dfw_shop.png", rimPlate(880, 580, panel, rim)},
        {xb / "dfw_recharge.png", rimPlate(130, 52, {200, 150, 40, 255}, light)},
        {xb / "dfw_row.png", rimPlate(600, 150, {40, 32, 48, 200}, {40, 32, 48, 200})},
        {xb / "dfw_cell.png", rimPlate(290, 145, {70, 56, 80, 240}, rim)},
        {xb / "dfw_shopbuy.png", rimPlate(100, 40, button, light)},
        {zp / "zp_panel.png", rimPlate(880, 560, panel, rim)},
        {zp / "zp_disc.png", prizeWheel()},
        {zp / "zp_pointer.png", pointer()},
        {zp / "zp_draw.png", rimPlate(160, 60, button, light)},
        {zp / "zp_recharge.png", rimPlate(160, 60, {200, 150, 40, 255}, light)},
        {xy / "xy_panel.png", rimPlate(700, 440, panel, rim)},
        {xy / "xy_recharge.png", rimPlate(160, 60, {200, 150, 40, 255}, light)},
        {xy / "xy_claim.png", rimPlate(160, 60, {90, 160, 70, 255}, light)},
        {xy / "xy_claimed.png", rimPlate(120, 60, {120, 120, 120, 255}, {200, 60, 60, 255})},
        {xy / "xy_slot.png", frameRim(90, 90, rim)},
        {qs / "qs_panel.png", rimPlate(760, 520, panel, rim)},
        {qs / "qs_walk.png", rimPlate(140, 52, {90, 130, 60, 255}, light)},
        {qs / "qs_fly.png", rimPlate(140, 52, button, light)},
        {qs / "qs_vip.png", rimPlate(200, 40, {80, 40, 30, 230}, rim)},
        {qs / "qs_reward.png", rimPlate(640, 360, panel, rim)},
        {qs / "qs_cell.png", frameRim(90, 90, rim)},
        {qs / "qs_fight.png", rimPlate(220, 90, panel, rim)},
        {qs / "qs_leave.png", rimPlate(120, 44, button, light)},
        {qs / "qs_dim.png", rimPlate(960, 640, {0, 0, 0, 140}, {0, 0, 0, 140})},
        {qs / "qs_dialog.png", rimPlate(700, 260, panel, rim)},
        {qs / "qs_face.png", frameRim(160, 200, rim)},
        {qs / "qs_challenge.png", rimPlate(140, 52, {190, 60, 50, 255}, light)},
        {res / "img/Face/60101.png", portrait({70, 90, 130, 255}, {235, 235, 240, 255})},
        {res / "img/Face/310203.png", portrait({120, 70, 70, 255}, {60, 50, 50, 255})},
    };
    for (int n = 1; n <= 25; ++n) pictures.push_back({xb / ("dfw_03_" + std::to_string(n) + ".png"), numberGrid(n)});
    for (int f = 1; f <= 6; ++f) pictures.push_back({xb / ("dfw_06_" + std::to_string(f) + ".png"), dieFace(f)});
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
