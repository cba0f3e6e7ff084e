// The ranking duel's pictures: the replay countdown's "start" plate, the rank rewards' selection
// frame, and the opponent row's portrait of sex 0 that the duel puts in place of the layout's
// own; its main screen's portrait is the HUD's (drawn with the road's art). The countdown's
// digits, the rising numbers' digit strip and minus sign are drawn with the realm and combat art.
#pragma once

#include <filesystem>
#include <vector>

#include "Draw.h"
#include "Realms.h"

namespace drawkit {

inline bool drawDuelPictures(const std::filesystem::path& res) {
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    const Color4B gold{230, 190, 90, 255};
    const std::filesystem::path ui = res / "UIEditor/zerarurezudare";
    const std::vector<Picture> pictures = {
        {ui / "daohu/kaishi.png", rimPlate(220, 120, {150, 40, 30, 220}, gold)},
        {ui / "daohu/hu_34.png", frameRim(520, 76, {250, 210, 90, 255})},
        {ui / "faction/bp_22_1.png", rimPlate(60, 60, {70, 100, 160, 255}, gold)},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
