// The pictures of the three equipment growth screens: the refine page (its backdrop, slot
// plates and marks, the open and closed slot dots, the top-level badge, the help and roll
// words), the enchant tab and its halo preview (backdrop, row plate, tier icons in their four
// colours, stars in their four colours, the halo plates, the source buttons and the frames),
// and the growth guide (backdrop, panels, category and caption words of every category row,
// the rating words and the bars of every band, the category buttons and their icons). A picture
// sets its widget's size, so pictures that layouts show at several sizes (the clear stand-in,
// the check box, the guide's backdrop and row plate) are not drawn here: missing, each widget
// keeps the size its layout gives it.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"
#include "Plates.h"

namespace drawkit {

// A five-pointed star of the colour with a dark edge, filling the picture.
inline Image starPicture(int size, Color4B c) {
    Image image(size, size);
    const double cx = size / 2.0, cy = size / 2.0 + size * 0.04;
    const double outer = size * 0.48, inner = outer * 0.45;
    const double pi = std::acos(-1.0);
    // The star's ten corners, from the top point clockwise.
    double px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -pi / 2 + i * pi / 5;
        px[i] = cx + r * std::cos(a);
        py[i] = cy + r * std::sin(a);
    }
    const auto inside = [&](double x, double y) {
        bool in = false;
        for (int i = 0, j = 9; i < 10; j = i++) {
            if ((py[i] > y) != (py[j] > y) &&
                x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
                in = !in;
        }
        return in;
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!inside(x + 0.5, y + 0.5)) continue;
            const bool edge = !inside(x - 0.5, y + 0.5) || !inside(x + 1.5, y + 0.5) ||
                              !inside(x + 0.5, y - 0.5) || !inside(x + 0.5, y + 1.5);
            image.set(x, y, edge ? Color4B{30, 22, 14, 255} : c);
        }
    }
    return image;
}

inline bool drawEquipGrowthPictures(const std::filesystem::path& res) {
    const std::filesystem::path bag = res / "UIEditor/zerarurezudare/beibao";
    const std::filesystem::path strong = res / "UIEditor/zerarurezudare/strong";
    const std::filesystem::path vip = res / "UIEditor/zerarurezudare/vip";
    const Color4B dark{34, 28, 24, 235}, panel{52, 40, 32, 240}, rim{170, 130, 80, 255};
    const Color4B pale{246, 208, 162, 255}, gold{230, 180, 60, 255}, grey{120, 110, 100, 255};
    // The four quality colours the tiers and stars run through: green, blue, purple, orange.
    const Color4B tiers[] = {{60, 190, 80, 255}, {60, 120, 230, 255}, {170, 80, 220, 255},
                             {240, 140, 40, 255}};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        // The refine page and its dialogs.
        {bag / "xl_di.png", rimPlate(860, 500, panel, rim)},
        {bag / "xl_01.png", rimPlate(340, 96, dark, rim)},
        {bag / "xl_03.png", headerBar(300, 4, rim)},
        {bag / "xl_04.png", rimPlate(340, 96, {0, 0, 0, 0}, gold)},
        {bag / "xl_06.png", rimPlate(330, 300, dark, rim)},
        {bag / "xl_09.png", rimPlate(50, 50, {60, 110, 170, 255}, pale)},
        {bag / "xl_10.png", wordPlate(200, 30, pale, 6)},
        {bag / "xl_14.png", wordPlate(360, 90, pale, 8)},
        {bag / "xl_15.png", wordPlate(360, 90, {250, 150, 110, 255}, 8)},
        {bag / "xl_14_1.png", wordPlate(360, 90, {160, 230, 160, 255}, 8)},
        {bag / "xl_08.png", wordPlate(300, 60, pale, 10)},
        {bag / "xl_02_5.png", cellBadge(60, 30, gold)},
        {bag / "xl_05.png", cellDisc(40, grey)},
        {bag / "button_yeqian.png", cellDisc(40, {80, 210, 90, 255})},
        {bag / "wenhao.png", rimPlate(50, 50, {70, 100, 150, 255}, pale)},
        // The enchant tab, its dialog and the halo preview.
        {bag / "fm_di.png", rimPlate(860, 500, panel, rim)},
        {bag / "fm_04.png", rimPlate(560, 70, dark, rim)},
        {bag / "fm_05.png", rimPlate(50, 30, {90, 70, 50, 255}, pale)},
        {bag / "fm_06.png", rimPlate(200, 360, {40, 36, 48, 220}, {140, 140, 180, 255})},
        {bag / "suo_32_2.png", cellBadge(28, 28, grey)},
        // The growth guide.
        {strong / "bq_04_1.png", rimPlate(500, 24, dark, rim)},
        {strong / "bq_04_2.png", cellBadge(12, 30, pale)},
        {strong / "bq_05.png", rimPlate(650, 90, dark, rim)},
        {strong / "bq_06.png", rimPlate(650, 200, dark, {200, 80, 60, 255})},
        {vip / "V_06.png", rimPlate(180, 66, {90, 70, 50, 255}, rim)},
        {vip / "V_07.png", rimPlate(180, 66, {170, 120, 60, 255}, gold)},
    };
    for (int i = 0; i < 4; ++i) {
        const std::string n = "0" + std::to_string(i + 1);
        // The tier icons, the stars and the halo plates, each in its tier's colour.
        pictures.push_back({bag / ("fm_02_" + n + ".png"), numberBox(60, 60, i + 1, tiers[i], 4)});
        pictures.push_back({bag / ("fm_03_" + n + ".png"), starPicture(28, tiers[i])});
        pictures.push_back({bag / ("fm_01_" + n + ".png"), plateRing(120, 10, tiers[i])});
    }
    // The guide's bands, from the best rating to the worst: the rating words and the bar fills.
    const Color4B bands[] = {{240, 140, 40, 255}, {240, 140, 40, 255}, {170, 80, 220, 255},
                             {60, 120, 230, 255}, {60, 190, 80, 255},  {220, 60, 50, 255}};
    for (int i = 0; i < 6; ++i)
        pictures.push_back({strong / ("bq_02_0" + std::to_string(i + 1) + ".png"),
                            wordPlate(100, 60, bands[i], 2)});
    const struct {
        const char* name;
        Color4B colour;
    } bars[] = {{"bq_04_6", {240, 140, 40, 255}}, {"bq_04_7", {220, 60, 50, 255}},
                {"bq_04_8", {60, 190, 80, 255}},  {"bq_04_9", {60, 120, 230, 255}},
                {"bq_04_10", {170, 80, 220, 255}}};
    for (const auto& bar : bars)
        pictures.push_back({strong / (std::string(bar.name) + ".png"), headerBar(500, 24, bar.colour)});
    // Every category row's label, its two captions and its icon (categories 1 to 11).
    for (int id = 1; id <= 11; ++id) {
        const std::string two = (id < 10 ? "0" : "") + std::to_string(id);
        // The current-value captions: the first category's is 01, the others' follow from 03
        // (02 is every category's recommended-value caption).
        const int captionId = id == 1 ? 1 : id + 1;
        const std::string caption = (captionId < 10 ? "0" : "") + std::to_string(captionId);
        pictures.push_back({strong / ("bq_01_" + two + ".png"), wordPlate(120, 40, pale, 4)});
        pictures.push_back({strong / ("bq_03_" + caption + ".png"), wordPlate(120, 30, pale, 4)});
        Image icon = cellDisc(64, hue("icon" + std::to_string(12000 + id)));
        number(icon, 14, 24, id, 4, {255, 255, 255, 255});
        pictures.push_back({res / "img/icon" / (std::to_string(12000 + id) + ".png"), std::move(icon)});
    }
    pictures.push_back({strong / "bq_03_02.png", wordPlate(120, 30, {160, 230, 160, 255}, 4)});
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
