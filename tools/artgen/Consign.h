// The consignment market's pictures: the market's and the stall's frame, the price dialog's
// frame, the listing row, the stall's half-row frame, the category cell with its selection,
// the earnings plate, the selection mark of the stall, and the clear stand-ins of the stall's
// row and of its halves' touch areas.
#pragma once

#include <filesystem>

#include "BagScreens.h"
#include "Draw.h"

namespace drawkit {

// A frame of the colour, three pixels wide, clear inside.
inline Image selectionFrame(int w, int h, Color4B c) {
    Image image(w, h);
    fill(image, 0, 0, w, 3, c);
    fill(image, 0, h - 3, w, 3, c);
    fill(image, 0, 0, 3, h, c);
    fill(image, w - 3, 0, 3, h, c);
    return image;
}

inline bool drawConsignPictures(const std::filesystem::path& res) {
    const std::filesystem::path shop = res / "UIEditor/zerarurezudare/shop";
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        {shop / "js_di.png", rimPlate(880, 600, {46, 36, 30, 245}, {160, 126, 80, 255})},
        {shop / "js_tanchuang.png", rimPlate(500, 420, {40, 32, 28, 250}, {190, 150, 90, 255})},
        {shop / "js_tiao.png", rimPlate(600, 88, {70, 56, 42, 255}, {120, 100, 76, 255})},
        {shop / "js_tiao2.png", rimPlate(400, 100, {70, 56, 42, 255}, {120, 100, 76, 255})},
        {shop / "js_fenlei.png", rimPlate(140, 60, {84, 66, 48, 255}, {140, 112, 80, 255})},
        {shop / "js_fenlei_xuan.png", rimPlate(140, 60, {170, 120, 60, 255}, {240, 200, 130, 255})},
        {shop / "js_shouyi.png", rimPlate(440, 60, {60, 90, 60, 255}, {150, 200, 140, 255})},
        {shop / "js_12.png", selectionFrame(400, 100, {250, 210, 80, 255})},
        {shop / "js_hang.png", Image(820, 100)},
        {shop / "js_chumo.png", Image(400, 100)},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
