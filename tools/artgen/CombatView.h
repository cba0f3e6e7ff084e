// The pictures of the floating numbers, the target frame and the buff views: the nine digit
// strips, the images before and after the digits (minus, plus, the label boxes, the percent
// signs), the target frame's panel, bar, marker, portraits and low-HP warning, the buff
// strip's slot, the tip's and the list window's panels and the icons of the sample statuses
// 93401 to 93404.
#pragma once

#include <filesystem>
#include <string>

#include "Draw.h"
#include "Plates.h"

namespace drawkit {

// A box of one colour with a rim of another.
inline Image rimBox(int w, int h, Color4B rim, Color4B face, int rimWidth = 2) {
    Image image(w, h);
    // The rim colour goes over the whole picture first, and the face is then laid over all but its
    // border, so this order matters.
    fill(image, 0, 0, w, h, rim);
    // fill blends, so a translucent face lets the rim colour through and the middle stays opaque
    // over an opaque rim: for target_frame.png the red is 40 * 220/255 + 200 * 35/255, about 62. A
    // width of 0 lays the face over the whole rim. line.png needs that, because at 2 pixels high
    // the default width would give the face a height of -2 and fill would draw nothing; its two
    // coats of alpha 200 add up to about 243.
    fill(image, rimWidth, rimWidth, w - 2 * rimWidth, h - 2 * rimWidth, face);
    return image;
}

// A minus or a plus sign in a w x h cell.
inline Image sign(int w, int h, bool plus, Color4B c) {
    Image image(w, h);
    // The stroke is a fifth of the height but at least 2 pixels, so small cells still show a line:
    // 34 gives 6, 40 gives 8.
    const int t = std::max(2, h / 5);
    fill(image, 1, h / 2 - t / 2, w - 2, t, c);
    // The upright has the same thickness as the bar and stops one pixel short of the top and
    // bottom. In a 22 x 34 cell it covers columns 8 to 13 and rows 1 to 32. The two strokes cross
    // in the middle, where a translucent colour would be blended twice and come out denser.
    if (plus) fill(image, w / 2 - t / 2, 1, t, h - 2, c);
    return image;
}

// A percent sign: two dots and a slash.
inline Image percent(int w, int h, Color4B c) {
    Image image(w, h);
    const int d = std::max(3, w / 4);
    fill(image, 1, h - d - 2, d, d, c);
    fill(image, w - d - 1, 2, d, d, c);
    for (int y = 0; y < h; ++y) {
        // The column falls from w - 1 in the top row to 0 in the bottom one. The divisor is held
        // at 1 or more, so a picture one row high does not divide by zero.
        const int x = (h - 1 - y) * (w - 1) / std::max(1, h - 1);
        // At both ends the three-pixel stroke reaches one column outside the picture; blend drops
        // those pixels, so no clipping is needed here.
        fill(image, x - 1, y, 3, 1, c);
    }
    return image;
}

// A label box: a bright rimmed plate with a short stripe pattern standing for its word.
inline Image labelBox(int w, int h, Color4B face) {
    Image image = rimBox(w, h, {60, 30, 10, 255}, face, 3);
    // The loop condition keeps the last stripe clear of the right rim, and the number of stripes
    // follows the width: 60 gives four, starting at 8, 20, 32 and 44, and 70 gives a fifth at 56.
    for (int x = 8; x + 6 < w - 6; x += 12) fill(image, x, h / 2 - 3, 7, 6, {255, 255, 255, 230});
    return image;
}

// A portrait: a framed face of a colour with the head's outline.
inline Image portrait(int size, Color4B face) {
    Image image = rimBox(size, size, {220, 190, 120, 255}, face, 3);
    // All measures scale with the size: at 64 the head has a radius of 12.8 around (32, 24.32).
    const double r = size / 5.0, cx = size / 2.0, cy = size * 0.38;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances are taken from pixel centres, hence the 0.5, which keeps the head
            // symmetrical about the middle.
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) < r) blend(image, x, y, {250, 225, 190, 255});
            // The shoulders are a plain block, at size 64 rows 40 to 59 and columns 13 to 50. It
            // starts below the head, leaving a strip of face colour as the neck line, and ends
            // above the three-pixel rim.
            if (y > size * 0.62 && std::abs(x + 0.5 - cx) < size * 0.3 && y < size - 4)
                blend(image, x, y, {250, 225, 190, 220});
        }
    return image;
}

// Returns false at the first picture that can't be written. Those written before it stay in place,
// and a repeated run replaces them.
inline bool drawCombatViewPictures(const std::filesystem::path& res) {
    const std::filesystem::path battle = res / "BattleImg";
    const std::filesystem::path piaozi = battle / "piaozi_new";
    const std::filesystem::path main = res / "UIEditor/zerarurezudare/mainUI";
    const std::filesystem::path buffui = res / "UIEditor/zerarurezudare/buffui";
    const Color4B white{255, 255, 255, 255}, red{240, 50, 40, 255}, gold{250, 200, 60, 255},
        green{60, 220, 80, 255}, orange{250, 140, 30, 255}, blue{80, 170, 250, 255},
        purple{190, 90, 240, 255};
    // Every picture in the table is drawn before the first is written, so all are in memory
    // together. The signs and percent marks take the heights 34 and 40, the same values the digit
    // strips are given, so keep them in step when changing a size.
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        {battle / "Monster_BaoJi_Num.png", digitAtlas(29, 40, red)},
        {battle / "Player_Noram_Num.png", digitAtlas(23, 34, {250, 90, 70, 255})},
        {battle / "Player_BaoJi_Num.png", digitAtlas(29, 40, gold)},
        {battle / "BattetShow/Monster_Nomal_Num.png", digitAtlas(23, 34, orange)},
        {battle / "BattetShow/07.png", digitAtlas(23, 34, blue)},
        {battle / "BattetShow/03.png", digitAtlas(23, 34, green)},
        {battle / "BattetShow/Player_BaoJi_Num.png", digitAtlas(29, 40, purple)},
        {battle / "03.png", digitAtlas(23, 34, green)},
        {battle / "Monster_Nomal_Num.png", digitAtlas(29, 40, white)},
        {battle / "Player_Normal_Sub.png", sign(20, 34, false, {250, 90, 70, 255})},
        {battle / "Player_BaoJi_Sub.png", sign(24, 40, false, gold)},
        {battle / "Monster_BaoJi.png", labelBox(70, 40, red)},
        {battle / "03_+.png", sign(22, 34, true, green)},
        {battle / "Level/ShanBi.png", labelBox(64, 34, {120, 200, 250, 255})},
        {battle / "dikang.png", labelBox(64, 34, {200, 160, 90, 255})},
        {battle / "mianyi.png", labelBox(64, 34, {220, 220, 220, 255})},
        {battle / "wudi.png", labelBox(64, 34, gold)},
        {piaozi / "pzn_01.png", labelBox(60, 30, green)},
        {piaozi / "pzn_01_2.png", labelBox(60, 30, {120, 120, 120, 255})},
        {piaozi / "pzn_02.png", labelBox(60, 30, blue)},
        {piaozi / "pzn_02_2.png", labelBox(60, 30, {70, 90, 120, 255})},
        {piaozi / "pzn_03.png", labelBox(60, 30, purple)},
        {piaozi / "pzn_03_2.png", labelBox(60, 30, {100, 70, 120, 255})},
        {piaozi / "pzn_04.png", labelBox(60, 30, {60, 200, 220, 255})},
        {piaozi / "pzn_04_2.png", labelBox(60, 30, {60, 110, 120, 255})},
        {piaozi / "pzn_05.png", labelBox(60, 30, {230, 120, 200, 255})},
        {piaozi / "pzn_05_2.png", labelBox(60, 30, {120, 80, 110, 255})},
        {piaozi / "pzn_06.png", labelBox(60, 30, {240, 100, 240, 255})},
        {piaozi / "pzn_07.png", labelBox(60, 30, {200, 30, 30, 255})},
        {piaozi / "pzn_08.png", labelBox(60, 30, orange)},
        {piaozi / "pzn_09.png", labelBox(60, 30, {150, 230, 120, 255})},
        {piaozi / "pzn_10.png", labelBox(60, 30, {100, 230, 170, 255})},
        {piaozi / "pzn_12.png", labelBox(60, 30, {250, 240, 120, 255})},
        {battle / "BattetShow/03_%.png", percent(20, 34, green)},
        {battle / "BattetShow/07_%.png", percent(20, 34, blue)},
        {battle / "BattetShow/02_%.png", percent(24, 40, purple)},
        {main / "target_frame.png", rimBox(280, 86, {200, 160, 90, 255}, {40, 30, 26, 220})},
        {main / "target_tap.png", Image(64, 64)},
        {main / "target_buff_anchor.png", Image(4, 4)},
        {main / "target_hp_bg.png", rimBox(215, 18, {20, 14, 10, 255}, {60, 40, 34, 255})},
        {main / "target_hp.png", rimBox(170, 14, {150, 20, 20, 255}, {230, 40, 30, 255}, 1)},
        {main / "target_hp_edge.png", rimBox(6, 18, {255, 250, 200, 255}, {255, 230, 120, 255}, 1)},
        {main / "low_hp_warning.png", redEdges(96, 64)},
        {main / "0008_1.png", portrait(64, {150, 60, 50, 255})},
        {main / "mu_01_06.png", portrait(64, {190, 90, 150, 255})},
        {main / "mu_01_00.png", portrait(64, {60, 100, 170, 255})},
        {main / "50162.png", portrait(64, {60, 140, 80, 255})},
        {buffui / "slot.png", rimBox(32, 32, {90, 80, 60, 255}, {30, 26, 22, 200})},
        {buffui / "tip_bg.png", rimBox(122, 122, {200, 160, 90, 255}, {28, 22, 18, 235}, 4)},
        {buffui / "list_bg.png", rimBox(520, 420, {200, 160, 90, 255}, {36, 28, 22, 240}, 4)},
        {buffui / "list_area.png", Image(490, 360)},
        {buffui / "row_bg.png", rimBox(480, 90, {110, 90, 60, 255}, {50, 40, 32, 230})},
        {buffui / "detail_place.png", Image(350, 50)},
        {res / "img/buff/line.png", rimBox(235, 2, {200, 160, 90, 200}, {200, 160, 90, 200}, 0)},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    // The status icons are drawn and written one at a time, after the table. The number shown is
    // the id's last two digits, 93401 giving 1, while the colour comes from a hash of the full id,
    // so it stays the same between runs only as long as std::hash gives the same values.
    for (int id : {93401, 93402, 93403, 93404}) {
        if (!writeAtomically(numberBox(32, 32, id % 100, hue("status" + std::to_string(id)), 2),
                             res / "img/buff" / (std::to_string(id) + ".png"))) {
            return false;
        }
    }
    return true;
}

}  // namespace drawkit
