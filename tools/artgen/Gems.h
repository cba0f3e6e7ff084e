// The fashion and rune screens' pictures. The fashion screens': the backdrops of the fashion and
// growth screens, the condition frame, the row with its worn mark and its selection frame (clear
// inside, so the row shows through), the aura slot row and its empty-slot word, the attribute
// level dialog with its help button and panel, and the decomposition panel. The rune screens':
// the rune page's backdrop, hole frame, sockets, closed-hole mark,
// switches, state words, title and list plates with the viewed-entry frame, the attribute
// panel's section bar, section titles and its nothing-yet word, the hole's plus sign and its
// two words; the info and compose panels' backs; the rune shop's backdrop, goods plates,
// purchase dialog and its count buttons; the icons of the ten sample runes (icon ids 21801 to
// 21810); and the sheets of the three rune effects: the inlaid hole's turning sparks
// (Effect_Action/50111), the inlay's widening ring (50109) and the activation's burst (50110),
// all hollow so that the rune under them shows.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"
#include "Treasures.h"

namespace drawkit {

// A rune stone: a hexagon of its colour with a lighter rim and its number.
inline Image runeIcon(int n) {
    Image image(64, 64);
    const Color4B body = hue("rune" + std::to_string(n));
    const Color4B rim{static_cast<uint8_t>(std::min(255, body.r + 70)),
                      static_cast<uint8_t>(std::min(255, body.g + 70)),
                      static_cast<uint8_t>(std::min(255, body.b + 70)), 255};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A pointy-top hexagon of radius 30 around the centre.
            const double dx = std::fabs(x + 0.5 - 32), dy = std::fabs(y + 0.5 - 32);
            const double d = std::max(dx / 0.866, dy + dx * 0.577);
            if (d <= 30) image.set(x, y, d >= 26 ? rim : body);
        }
    number(image, n < 10 ? 26 : 20, 22, n, 4, {255, 255, 255, 255});
    return image;
}

// A left or right pointing triangle on a plate: the page's switches.
inline Image sideArrow(int w, int h, bool right, Color4B plate, Color4B c) {
    Image image = rimPlate(w, h, plate, c);
    for (int y = 0; y < h; ++y) {
        const double t = 1 - std::fabs(y + 0.5 - h / 2.0) / (h * 0.3);
        if (t <= 0) continue;
        const int len = static_cast<int>(std::lround(t * (w - 16)));
        for (int i = 0; i < len; ++i) {
            const int x = right ? 8 + i : w - 9 - i;
            blend(image, x, y, c);
        }
    }
    return image;
}

// A rim of three pixels, clear inside: the frame around the viewed rune word.
inline Image hollowFrame(int w, int h, Color4B c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) image.set(x, y, c);
    return image;
}

// A closed hole: a dark disc crossed by a grey bar.
inline Image closedHole(int size) {
    Image image = cellDisc(size, {24, 22, 30, 235});
    for (int t = 8; t < size - 8; ++t) fill(image, t - 3, t - 3, 6, 6, {130, 120, 140, 255});
    return image;
}

// The turning sparks around an inlaid rune, the widening ring of an inlay and the burst of an
// activation, one frame per cell of the row's sheet.
inline Image runeEffectSheet(const std::string& name, const nlohmann::json& row) {
    const int mw = row.value("mw", 1), mh = row.value("mh", 1), mwc = std::max(1, row.value("mwc", 1));
    const auto& group = row.at("group");
    const int frames = static_cast<int>(group.size());
    const int rows = (frames + mwc - 1) / mwc;
    Image image(mw * mwc, mh * rows);
    const bool sparks = name == "Effect_Action/50111", burst = name == "Effect_Action/50110";
    for (int i = 0; i < frames; ++i) {
        const int x0 = (i % mwc) * mw, y0 = (i / mwc) * mh;
        const double cx = x0 + mw / 2.0, cy = y0 + mh / 2.0;
        const double t = frames > 1 ? static_cast<double>(i) / (frames - 1) : 1;
        if (sparks) {
            // Four sparks on a faint ring just outside the icon, a quarter turn over the frames.
            const double r = std::min(mw, mh) * 0.33;
            const Image ringImage = ring(static_cast<int>(2 * r + 4), static_cast<int>(r + 1), 2, {120, 220, 255, 110});
            for (int y = 0; y < ringImage.height; ++y)
                for (int x = 0; x < ringImage.width; ++x)
                    blend(image, static_cast<int>(cx - r - 2) + x, static_cast<int>(cy - r - 2) + y, ringImage.at(x, y));
            for (int k = 0; k < 4; ++k) {
                const double a = k * kPi / 2 + t * kPi / 2;
                const int sx = static_cast<int>(std::lround(cx + r * std::cos(a))) - 5;
                const int sy = static_cast<int>(std::lround(cy + r * std::sin(a))) - 5;
                const Image dot = cellDisc(10, {200, 245, 255, 230});
                for (int y = 0; y < 10; ++y)
                    for (int x = 0; x < 10; ++x) blend(image, sx + x, sy + y, dot.at(x, y));
            }
            continue;
        }
        // A ring that widens and fades; the burst's is golden and has rays.
        const double r = std::min(mw, mh) * (burst ? 0.2 + 0.28 * t : 0.25 + 0.22 * t);
        const auto alpha = static_cast<uint8_t>(std::lround(230 * (1.1 - 0.8 * t)));
        const Color4B c = burst ? Color4B{255, 210, 80, alpha} : Color4B{130, 230, 255, alpha};
        const int width = burst ? 6 : 4;
        const Image ringImage = ring(static_cast<int>(2 * r + 4), static_cast<int>(r + 1), width, c);
        for (int y = 0; y < ringImage.height; ++y)
            for (int x = 0; x < ringImage.width; ++x)
                blend(image, static_cast<int>(cx - r - 2) + x, static_cast<int>(cy - r - 2) + y, ringImage.at(x, y));
        if (!burst) continue;
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4;
            for (double d = r + 4; d < r + 4 + 10 * (1 - t) + 4; d += 1) {
                fill(image, static_cast<int>(std::lround(cx + d * std::cos(a))) - 1,
                     static_cast<int>(std::lround(cy + d * std::sin(a))) - 1, 3, 3, c);
            }
        }
    }
    return image;
}

inline bool isRuneEffect(const std::string& name) {
    return name == "Effect_Action/50109" || name == "Effect_Action/50110" || name == "Effect_Action/50111";
}

inline bool drawGemPictures(const std::filesystem::path& res) {
    const std::filesystem::path fw = res / "UIEditor/varkanshouyou/fuwenzhiyu";
    const std::filesystem::path sz = res / "UIEditor/zerarurezudare/shizhuang";
    const Color4B deep{26, 24, 44, 250}, panel{40, 36, 62, 245}, rim{140, 120, 200, 255},
        gold{230, 190, 90, 255}, pale{240, 230, 200, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    // Each at the one size its layout or screen shows it at.
    std::vector<Picture> pictures = {
        {sz / "sz_bg.png", rimPlate(960, 640, {34, 30, 40, 250}, {170, 140, 90, 255})},
        {sz / "sz_grow_bg.png", rimPlate(960, 640, {34, 30, 40, 250}, {170, 140, 90, 255})},
        {sz / "sz_cond.png", rimPlate(320, 50, {50, 40, 36, 230}, {150, 120, 80, 255})},
        {sz / "sz_row.png", rimPlate(380, 100, {52, 44, 40, 240}, {120, 100, 76, 255})},
        {sz / "sz_worn.png", wordPlate(40, 40, {250, 200, 80, 255}, 1)},
        {sz / "sz_select.png", hollowFrame(380, 100, {255, 220, 100, 255})},
        {sz / "sz_slot.png", rimPlate(420, 140, {46, 40, 38, 240}, {120, 100, 76, 255})},
        {sz / "sz_empty.png", wordPlate(200, 40, {150, 140, 130, 255}, 4)},
        {sz / "sz_level_bg.png", rimPlate(420, 340, {40, 34, 30, 250}, gold)},
        {sz / "sz_help.png", cellDisc(40, {90, 140, 220, 255})},
        {sz / "sz_level_help.png", rimPlate(300, 200, {30, 28, 36, 250}, pale)},
        {sz / "sz_resolve_bg.png", rimPlate(760, 520, {40, 34, 30, 250}, {170, 140, 90, 255})},
        {fw / "img_fuwenbeijing.png", rimPlate(960, 640, deep, rim)},
        {fw / "img_fuwenkuang.png", rimPlate(340, 300, panel, rim)},
        {fw / "img_fuwenkong.png", rimPlate(70, 70, {20, 18, 30, 255}, {110, 100, 150, 255})},
        {fw / "FW_NO.png", closedHole(56)},
        {fw / "btn_zuo.png", sideArrow(50, 80, false, panel, gold)},
        {fw / "btn_you.png", sideArrow(50, 80, true, panel, gold)},
        {fw / "word_yijihuo.png", wordPlate(90, 40, {90, 220, 110, 255}, 3)},
        {fw / "word_weijihuo.png", wordPlate(90, 40, gold, 3)},
        {fw / "word_weijiesuo.png", wordPlate(90, 40, {150, 150, 160, 255}, 3)},
        {fw / "img_BJfuwentaozhuangming02.png", rimPlate(211, 47, {110, 80, 40, 250}, gold)},
        {fw / "img_BJfuwentaozhuangming.3.png", rimPlate(211, 47, {50, 44, 70, 250}, rim)},
        {fw / "img_BJfuwentaozhuangmingkuang.png", hollowFrame(211, 47, {255, 240, 150, 255})},
        {fw / "word_kexiangqian.png", wordPlate(62, 18, {110, 240, 120, 255}, 3)},
        {fw / "word_weixianqgian.png", wordPlate(62, 18, {200, 200, 200, 255}, 3)},
        {res / "UIEditor/varkanshouyou/zhujiemian/tianjia.png", plusIcon(36)},
        {fw / "img_bttaozhuangshuxing.png", headerBar(210, 30, {80, 60, 110, 255})},
        {fw / "word_fuwenzhiyushuxing.png", wordPlate(120, 22, pale, 6)},
        {fw / "word_xiangqianxiaoguo.png", wordPlate(80, 22, pale, 4)},
        {fw / "word_fuwenzhiyuzongshuxing.png", wordPlate(140, 22, pale, 7)},
        {fw / "word_weihuodeshuxing.png", wordPlate(100, 24, {160, 160, 170, 255}, 5)},
        {fw / "img_fuwenshuxingdi.png", rimPlate(320, 240, panel, rim)},
        {fw / "img_fuwenhechengdi.png", rimPlate(460, 300, panel, rim)},
        {fw / "img_fuwenshangdian.png", rimPlate(960, 640, deep, rim)},
        {fw / "img_shangpindi.png", rimPlate(160, 200, panel, {110, 100, 150, 255})},
        {fw / "img_goumaidi.png", rimPlate(400, 260, {36, 32, 54, 250}, gold)},
        {fw / "btn_jia.png", plusIcon(46)},
        {fw / "btn_jian.png", rimPlate(46, 46, {30, 24, 20, 220}, gold)},
    };
    // The minus: a bar across its plate.
    fill(pictures.back().image, 10, 20, 26, 6, pale);
    for (int n = 1; n <= 10; ++n) {
        pictures.push_back({res / "img/icon" / (std::to_string(21800 + n) + ".png"), runeIcon(n)});
    }
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
