// The bag screens' pictures: the warehouse's frame, side panels and ready dot; the bag
// window's frame, tab buttons, currency row plate with its source button and the two words
// of its sell button; the item tip's stretchable frame and inner panel, its three section
// headers and its button plate; the clear stand-ins the screens' grids, icon holder and
// button column stand on.
#pragma once

#include <filesystem>
#include <string>

#include "Draw.h"

namespace drawkit {

// A plate of the colour with a rim of another, two pixels wide.
inline Image rimPlate(int w, int h, Color4B inside, Color4B rim) {
    Image image(w, h);
    fill(image, 0, 0, w, h, rim);
    fill(image, 2, 2, w - 4, h - 4, inside);
    return image;
}

// A header bar: a coloured band with a light stripe at its left end.
inline Image headerBar(int w, int h, Color4B c) {
    Image image(w, h);
    fill(image, 0, 0, w, h, c);
    fill(image, 0, 0, 6, h, {250, 230, 180, 255});
    return image;
}

// A word picture: a plate with a bar per character.
inline Image wordPlate(int w, int h, Color4B c, int chars) {
    Image image(w, h);
    const int step = w / chars;
    for (int i = 0; i < chars; ++i) fill(image, i * step + 3, 4, step - 6, h - 8, c);
    return image;
}

inline bool drawBagScreenPictures(const std::filesystem::path& res) {
    const std::filesystem::path bag = res / "UIEditor/zerarurezudare/beibao";
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        {bag / "touming.png", Image(4, 4)},
        // Clear stand-ins of the size of the grids, the tip's icon holder and its button column.
        {bag / "ck_list.png", Image(390, 410)},
        {bag / "bb_grid.png", Image(470, 420)},
        {bag / "tip_holder.png", Image(82, 82)},
        {bag / "tip_column.png", Image(140, 360)},
        {bag / "ck_di.png", rimPlate(880, 560, {52, 40, 32, 245}, {150, 120, 80, 255})},
        {bag / "ck_di_2.png", rimPlate(400, 440, {34, 28, 24, 255}, {96, 80, 60, 255})},
        {bag / "ck_ready.png", rimPlate(20, 20, {230, 50, 40, 255}, {250, 220, 200, 255})},
        {bag / "bb_di.png", rimPlate(900, 600, {52, 40, 32, 245}, {150, 120, 80, 255})},
        {bag / "bb_di_2.png", rimPlate(480, 500, {34, 28, 24, 255}, {96, 80, 60, 255})},
        {bag / "bb_tab.png", rimPlate(60, 110, {170, 120, 60, 255}, {230, 190, 120, 255})},
        {bag / "bb_hang.png", rimPlate(365, 88, {70, 56, 42, 255}, {120, 100, 76, 255})},
        {bag / "bb_jia.png", rimPlate(40, 40, {60, 150, 70, 255}, {200, 240, 200, 255})},
        {bag / "word_chushou.png", wordPlate(60, 28, {250, 230, 180, 255}, 2)},
        {bag / "word_chushou_2.png", wordPlate(60, 28, {250, 120, 80, 255}, 2)},
        {bag / "10207_2.png", rimPlate(120, 180, {30, 24, 20, 240}, {190, 150, 90, 255})},
        {bag / "10207.png", rimPlate(120, 140, {48, 40, 34, 240}, {90, 76, 60, 255})},
        {bag / "wpgn.png", headerBar(160, 26, {120, 84, 48, 255})},
        {bag / "hqtj.png", headerBar(160, 26, {60, 100, 70, 255})},
        {bag / "jgxg.png", headerBar(160, 26, {110, 80, 120, 255})},
        {bag / "tip_btn.png", rimPlate(130, 50, {170, 120, 60, 255}, {230, 190, 120, 255})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
