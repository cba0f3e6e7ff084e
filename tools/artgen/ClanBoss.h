// The clan boss screens' pictures: the boss tab's backdrop, its summon and enter buttons, feed,
// inspiration, arrows, drops and the flowing experience strip (twice the bar's length, so that
// its texture window can move across it); the summon confirmation, the invitation, the
// inspiration screen with its button, the rank-prize strip, the drop preview, the selection with
// its cards and information button, the attribute panel with its dim background, and the
// instance HUD's counter strip, leave and fold buttons, ranking panel and prize popup, with the
// clear holders the screens put animations, cells and panels into. Each is drawn at the size
// its one layout gives it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Draw.h"
#include "Plates.h"

namespace drawkit {

inline bool drawClanBossPictures(const std::filesystem::path& res) {
    const std::filesystem::path faction = res / "UIEditor/zerarurezudare/faction";
    const Color4B gold{230, 190, 110, 255}, dark{40, 30, 26, 240}, red{190, 50, 40, 255}, green{60, 160, 80, 255};
    struct Picture {
        std::string name;
        Image image;
    };
    auto panel = [&](int w, int h) { return rimPlate(w, h, dark, gold); };
    auto button = [&](int w, int h, Color4B face, int chars) {
        Image image = rimPlate(w, h, face, gold);
        Image word = wordPlate(w - 16, h - 16, {250, 235, 200, 255}, chars);
        for (int y = 0; y < word.height; ++y)
            for (int x = 0; x < word.width; ++x) blend(image, x + 8, y + 8, word.at(x, y));
        return image;
    };
    auto arrow = [&](bool left) {
        Image image(40, 60);
        for (int y = 0; y < 60; ++y) {
            const int half = 30 - (y < 30 ? 30 - y : y - 29);
            const int reach = half * 38 / 30;
            for (int x = 0; x < reach; ++x) blend(image, left ? 39 - x : x, y, gold);
        }
        return image;
    };
    Image strip(610, 18);
    for (int x = 0; x < 610; ++x) {
        const int wave = (x % 61) < 30 ? 255 : 200;
        fill(strip, x, 0, 1, 18, {static_cast<uint8_t>(wave), 120, 40, 255});
    }
    auto clear = [](int w, int h) {
        Image image(w, h);
        fill(image, 0, 0, w, h, {0, 0, 0, 0});
        return image;
    };
    Image ground = clear(300, 280);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x) {
            const double dx = (x - 150) / 130.0, dy = (y - 20) / 18.0;
            if (dx * dx + dy * dy <= 1) blend(ground, x, 279 - y, {90, 60, 40, 160});
        }
    Image dim(960, 640);
    fill(dim, 0, 0, 960, 640, {0, 0, 0, 150});
    const std::vector<Picture> pictures = {
        {"boss_01_bg.png", panel(740, 560)},
        {"bs_21.png", button(140, 56, red, 2)},
        {"bs_02.png", button(140, 56, green, 2)},
        {"bs_feed.png", button(140, 56, {150, 110, 50, 255}, 2)},
        {"bs_inspire.png", numberBox(40, 40, 1, {200, 80, 60, 255}, 3)},
        {"bs_inspire_area.png", rimPlate(160, 60, {80, 40, 30, 200}, gold)},
        {"bs_left.png", arrow(true)},
        {"bs_right.png", arrow(false)},
        {"bs_drop.png", button(100, 40, {90, 70, 120, 255}, 4)},
        {"boss_exp_bar.png", strip},
        {"boss_02_bg.png", panel(460, 300)},
        {"boss_03_bg.png", panel(460, 300)},
        {"boss_ok.png", button(120, 50, green, 2)},
        {"boss_cancel.png", button(120, 50, red, 2)},
        {"boss_04_bg.png", panel(520, 380)},
        {"boss_inspire_btn.png", rimPlate(140, 50, red, gold)},
        {"boss_inspire_word.png", wordPlate(100, 30, {250, 235, 200, 255}, 2)},
        {"boss_07_bg.png", rimPlate(300, 100, {60, 40, 30, 200}, gold)},
        {"boss_08_bg.png", panel(560, 420)},
        {"boss_10_bg.png", panel(700, 460)},
        {"boss_card.png", rimPlate(300, 420, {70, 45, 35, 245}, {200, 150, 90, 255})},
        {"boss_info.png", numberBox(40, 40, 0, {70, 110, 180, 255}, 3)},
        {"boss_dim.png", dim},
        {"boss_12_bg.png", panel(340, 400)},
        {"boss_14_top.png", rimPlate(300, 70, {30, 24, 20, 200}, gold)},
        {"boss_leave.png", button(80, 80, red, 2)},
        {"boss_fold.png", numberBox(50, 50, 1, {120, 90, 60, 255}, 4)},
        {"boss_14_rank.png", rimPlate(320, 330, {20, 16, 14, 190}, gold)},
        {"boss_15_bg.png", panel(400, 300)},
        {"boss_fire_base.png", clear(300, 60)},
        {"boss_stage.png", ground},
        {"boss_prize_slot.png", rimPlate(82, 82, {30, 24, 20, 220}, {160, 130, 90, 255})},
        {"boss_card_holder.png", clear(300, 420)},
        {"boss_card_model.png", rimPlate(260, 220, {50, 34, 28, 200}, {150, 110, 70, 255})},
        {"boss_hud_dim.png", clear(960, 640)},
        {"boss_prize_holder.png", clear(300, 100)},
        {"boss_layer.png", clear(960, 640)},
        {"boss_drop_slot.png", rimPlate(160, 130, {50, 36, 30, 220}, {150, 110, 70, 255})},
        {"boss_drop_icon.png", rimPlate(82, 82, {30, 24, 20, 220}, {160, 130, 90, 255})},
    };
    for (const Picture& p : pictures) {
        if (!writeAtomically(p.image, faction / p.name)) return false;
    }
    return true;
}

}  // namespace drawkit
