// The skill growth screens' pictures: the breakthrough overview's and the tabs' panels, the
// tab plates, the weapon and level pictures of the specialization levels, the breakthrough
// dialog's panel, the list rows and the sample skills' icons.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Draw.h"
#include "SkillButtons.h"

namespace drawkit {

// Builds every picture in memory first and only then writes them under `res`, so drawing and disk
// output stay separate. Fixed panels start the list, and loops append the tab plates, three
// pictures for each of ten levels, and one icon per skill id. Almost all of them are plain
// `rimmed` boxes that differ in size and colour. The result is false as soon as one write fails.
inline bool drawSkillGrowthPictures(const std::filesystem::path& res) {
    const std::filesystem::path skill = res / "UIEditor/zerarurezudare/skill";
    const std::filesystem::path common = res / "UIEditor/zerarurezudare/tongyong";
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    // A vector rather than a fixed array, because the loops below append to it. The rim takes two
    // pixels on each side, so the 8 x 460 bar keeps a 4 x 456 inside and the 4 x 4 picture has no
    // inside left.
    std::vector<Picture> pictures = {
        {skill / "jn_di_09.png", rimmed(940, 620, {150, 110, 60, 255}, {46, 36, 30, 245})},
        {skill / "jn_di_01.png", rimmed(940, 620, {150, 110, 60, 255}, {40, 34, 32, 245})},
        {skill / "jn_side_di.png", rimmed(370, 520, {110, 80, 50, 255}, {62, 48, 38, 240})},
        {skill / "jn_tupo_di.png", rimmed(720, 520, {160, 120, 60, 255}, {50, 38, 30, 250})},
        {skill / "jn_tupo_side.png", rimmed(310, 330, {110, 80, 50, 255}, {62, 48, 38, 240})},
        {skill / "jn_row_di.png", rimmed(800, 149, {90, 70, 48, 255}, {56, 44, 36, 235})},
        {skill / "jn_tab_di.png", rimmed(110, 96, {120, 90, 50, 255}, {70, 52, 36, 240})},
        {skill / "jn_lock.png", rimmed(150, 56, {110, 110, 110, 255}, {60, 60, 60, 240})},
        {skill / "jn_gundong.png", rimmed(8, 460, {200, 170, 110, 255}, {150, 120, 70, 255})},
        {skill / "touming.png", rimmed(4, 4, {0, 0, 0, 0}, {0, 0, 0, 0})},
        {common / "anniu_03.png", rimmed(110, 46, {200, 160, 90, 255}, {110, 80, 40, 255})},
    };
    const Color4B tabs[] = {{200, 80, 60, 255}, {90, 160, 220, 255}, {110, 190, 90, 255},
                            {200, 170, 70, 255}};
    // The bound must match the length of `tabs`; file names count from 1, so `tabs[0]` colours
    // jn_tab_1.png.
    for (int i = 0; i < 4; ++i)
        pictures.push_back({skill / ("jn_tab_" + std::to_string(i + 1) + ".png"),
                            rimmed(110, 96, {240, 220, 170, 255}, tabs[i])});
    for (int level = 1; level <= 10; ++level) {
        Image plate = rimmed(80, 40, {240, 210, 140, 255}, {90, 50, 30, 255});
        // Only the last digit is drawn, so level 10 shows 0.
        number(plate, 34, 12, level % 10, 3, {255, 240, 200, 255});
        pictures.push_back({skill / ("jn_22_" + std::to_string(level) + ".png"), plate});
        // Runs from 132 at level 1 to 240 at level 10. A level 12 would give 264, which no longer
        // fits the colour byte it is cast to.
        const int shade = 120 + level * 12;
        pictures.push_back({skill / ("jian_" + std::to_string(level) + ".png"),
                            rimmed(140, 140, {230, 230, 240, 255}, {60, 70, static_cast<unsigned char>(shade), 255})});
        pictures.push_back({skill / ("zhang_" + std::to_string(level) + ".png"),
                            rimmed(140, 140, {240, 220, 160, 255}, {static_cast<unsigned char>(shade), 60, 50, 255})});
    }
    const int icons[] = {904121, 904122, 904123, 904131, 904132, 19307, 10154, 19314, 19308, 10160};
    for (int icon : icons)
        pictures.push_back({res / ("img/skill_icon/" + std::to_string(icon) + ".png"),
                            rimmed(80, 80, {240, 220, 170, 255}, hue(std::to_string(icon)))});
    // Stops at the first failure; pictures already written stay on disk.
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
