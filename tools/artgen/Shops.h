// The payment and shop screens' pictures: the six recharge tiers (their yuanbao count large,
// the price in yuan below it) with the first-charge and double badges, the VIP screen's bar
// fill and spark, level marker and selection highlight, the blessing page's two block headers,
// the cost icons of the buy dialogs and the portable shop, the mystery shop's gold icon and its
// three goods badges. Each is shown at one size only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"
#include "Realms.h"

namespace drawkit {

// A recharge tier: a plate with the yuanbao count in its middle and the price under it.
inline Image payTier(int yuanbao, int price) {
    Image image = rimPlate(240, 210, {70, 50, 90, 255}, {230, 190, 90, 255});
    const int big = 8, small = 4;
    const int bigWidth = static_cast<int>(std::to_string(yuanbao).size()) * 4 * big - big;
    number(image, 120 - bigWidth / 2, 60, yuanbao, big, {255, 230, 120, 255});
    const int smallWidth = static_cast<int>(std::to_string(price).size()) * 4 * small - small;
    number(image, 120 - smallWidth / 2, 140, price, small, {250, 250, 240, 255});
    return image;
}

// A small plate with one digit: the first-charge badge shows 1, the double badge 2.
inline Image digitBadge(int w, int h, int digit, Color4B inside) {
    Image image = rimPlate(w, h, inside, {255, 240, 200, 255});
    const int scale = h / 8;
    number(image, w / 2 - 3 * scale / 2, h / 2 - 5 * scale / 2, digit, scale, {255, 255, 255, 255});
    return image;
}

inline bool drawShopPictures(const std::filesystem::path& res) {
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    const std::filesystem::path ui = res / "UIEditor/zerarurezudare";
    const std::filesystem::path shop = ui / "shop";
    const std::filesystem::path vip = ui / "vip";
    const std::filesystem::path pay = ui / "pay";
    std::vector<Picture> pictures = {
        {pay / "pay_badge_first.png", digitBadge(80, 40, 1, {200, 50, 40, 255})},
        {pay / "pay_badge_double.png", digitBadge(80, 40, 2, {220, 150, 30, 255})},
        {vip / "vip_bar_fill.png", rimPlate(524, 34, {240, 190, 70, 255}, {255, 230, 150, 255})},
        {vip / "vip_spark.png", cellDisc(20, {255, 250, 220, 255})},
        {vip / "vip_marker.png", cellDisc(24, {230, 40, 40, 255})},
        {vip / "vip_highlight.png", frameRim(140, 60, {255, 215, 90, 255})},
        {vip / "vip_bless_attr.png", rimPlate(200, 26, {120, 80, 40, 230}, {230, 190, 90, 255})},
        {vip / "vip_bless_bonus.png", rimPlate(200, 26, {60, 90, 130, 230}, {230, 190, 90, 255})},
        // The cost icons: yuanbao gold, bound yuanbao pale, gold coins orange.
        {shop / "ssh_07_2.png", cellDisc(30, {250, 200, 60, 255})},
        {shop / "ssh_07.png", cellDisc(30, {240, 230, 190, 255})},
        {shop / "ssh_07_3.png", cellDisc(30, {230, 140, 40, 255})},
        {ui / "mission/JB.png", cellDisc(30, {230, 140, 40, 255})},
        {shop / "sm_hot.png", cellBadge(40, 40, {220, 60, 40, 255})},
        {shop / "sm_new.png", cellBadge(40, 40, {60, 170, 80, 255})},
        {shop / "sm_sale.png", cellBadge(40, 40, {200, 140, 30, 255})},
    };
    const int yuanbao[] = {60, 300, 980, 1980, 3280, 6480};
    const int price[] = {6, 30, 98, 198, 328, 648};
    for (int n = 0; n < 6; ++n)
        pictures.push_back({pay / ("pay_tier" + std::to_string(n + 1) + ".png"), payTier(yuanbao[n], price[n])});
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
