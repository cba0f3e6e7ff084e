// artgen: draws the art that the effects name but that is not ours to ship, into a resource
// folder, at build time. Every animation of the two frame tables gets its sheet
// ("NewEffect/<name>/ALL.png"): each frame a figure with its number in its cell (a model's
// figure filled; an effect's a see-through wash in a solid rim, so what it plays on shows),
// directed animations with an arrow toward their facing and undirected ones with an arrow to the right
// (the way pointed plays turn them), so frame changes, mirroring and turning show in
// pictures; the rain splash is a widening ring. The particle images (soft dots, a sparkle, a
// rain streak, a flake, a petal), the still images the effects use (the weather's overlay and
// clouds among them), the mount pictures, the pictures of the map loading screen, of the map
// screens and of the joystick are drawn too, and the plates' badges, head icons and rings
// (Plates.h).
//
//     artgen RES_FOLDER STAMP_FILE
//
// Files are written to a temporary name and renamed, so two builds may run it at once.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ArenaSiege.h"
#include "BagScreens.h"
#include "BoardWheelsHunt.h"
#include "Biography.h"
#include "BossChallenges.h"
#include "Cells.h"
#include "Consign.h"
#include "Clan.h"
#include "ClanBoss.h"
#include "CombatView.h"
#include "Copies.h"
#include "Dreamland.h"
#include "FestivalEvents.h"
#include "Draw.h"
#include "Duels.h"
#include "EquipGrowth.h"
#include "EquipHub.h"
#include "EquipTips.h"
#include "Events.h"
#include "OperatingEvents.h"
#include "Formations.h"
#include "Friends.h"
#include "Gems.h"
#include "Guide.h"
#include "Instances.h"
#include "Lottery.h"
#include "Mall.h"
#include "Mounts.h"
#include "Plates.h"
#include "Ranks.h"
#include "Realms.h"
#include "Road.h"
#include "SkillButtons.h"
#include "SkillEffects.h"
#include "Shops.h"
#include "SkillGrowth.h"
#include "Treasures.h"
#include "DayActivities.h"
#include "Welfare.h"
#include "WuHun.h"
#include "engine/sdl/Image.h"

namespace {

namespace fs = std::filesystem;
using engine::Color4B;
using engine::sdl::Image;
using namespace drawkit;

// A thick arrow from the centre toward the angle (radians, clockwise from up).
void arrow(Image& image, int cx, int cy, double angle, int length, Color4B c) {
    const double dx = std::sin(angle), dy = -std::cos(angle);
    const int thick = std::max(2, length / 10);
    for (int t = 0; t <= length; ++t) {
        const int x = cx + static_cast<int>(std::lround(dx * t));
        const int y = cy + static_cast<int>(std::lround(dy * t));
        fill(image, x - thick / 2, y - thick / 2, thick, thick, c);
    }
    // The head: two short strokes back from the tip.
    const int tipX = cx + static_cast<int>(std::lround(dx * length));
    const int tipY = cy + static_cast<int>(std::lround(dy * length));
    for (double side : {-1.0, 1.0}) {
        const double back = angle + kPi + side * 0.5;
        for (int t = 0; t <= length / 3; ++t) {
            fill(image, tipX + static_cast<int>(std::lround(std::sin(back) * t)) - thick / 2,
                 tipY + static_cast<int>(std::lround(-std::cos(back) * t)) - thick / 2, thick,
                 thick, c);
        }
    }
}

// The facing of a directed name ("/A" and a digit at its end), or -1.
int facing(const std::string& name) {
    const size_t n = name.size();
    if (n < 3 || name.compare(n - 3, 2, "/A") != 0) return -1;
    const char d = name[n - 1];
    return d >= '0' && d <= '9' ? d - '0' : -1;
}

// A frame's box: filled for a model (the figure is the actor), and for an effect, which is
// played on an actor, a button or a cell, a see-through wash inside a solid rim, so that what
// it is played on shows through it.
void frameBox(Image& image, int x, int y, int w, int h, Color4B body, bool seeThrough) {
    if (!seeThrough) {
        fill(image, x, y, w, h, body);
        return;
    }
    const int rim = std::max(1, std::min(w, h) / 24);
    fill(image, x, y, w, rim, body);
    fill(image, x, y + h - rim, w, rim, body);
    fill(image, x, y + rim, rim, h - 2 * rim, body);
    fill(image, x + w - rim, y + rim, rim, h - 2 * rim, body);
    fill(image, x + rim, y + rim, w - 2 * rim, h - 2 * rim, {body.r, body.g, body.b, 48});
}

Image sheet(const std::string& name, const nlohmann::json& row) {
    const int mw = row.value("mw", 1), mh = row.value("mh", 1),
              mwc = std::max(1, row.value("mwc", 1));
    const auto& group = row.at("group");
    const int frames = static_cast<int>(group.size());
    const int rows = (frames + mwc - 1) / mwc;
    Image image(mw * mwc, mh * rows);
    const Color4B body = hue(name);
    const int d = facing(name);
    // Skill effects without a direction point right, so a pointed play shows its turn.
    const bool undirected = d < 0 && name.rfind("Skill_Action/", 0) == 0;
    const bool seeThrough = name.rfind("Role_Action/", 0) != 0;
    for (int i = 0; i < frames; ++i) {
        const int w = group[static_cast<size_t>(i)].value("w", mw);
        const int h = group[static_cast<size_t>(i)].value("h", mh);
        const int x0 = (i % mwc) * mw, y0 = (i / mwc) * mh;
        const int inset = std::max(1, std::min(w, h) / 12);
        frameBox(image, x0 + inset, y0 + inset, w - 2 * inset, h - 2 * inset, body, seeThrough);
        // A darker band whose height grows with the frame number.
        const int band = (h - 2 * inset) * (i + 1) / (frames + 1);
        fill(image, x0 + inset, y0 + h - inset - band, w - 2 * inset, band,
             {0, 0, 0, static_cast<uint8_t>(seeThrough ? 28 : 70)});
        // An effect's number is small, in its corner, so it covers little of what lies below.
        const int scale = seeThrough ? std::max(1, std::min(w, h) / 40)
                                     : std::max(1, std::min(w / 14, h / 12));
        number(image, x0 + inset + scale, y0 + inset + scale, i + 1, scale, {255, 255, 255, 255});
        if (d >= 0 || undirected) {
            const double angle = undirected ? kPi / 2 : d * kPi / 4;
            arrow(image, x0 + w / 2, y0 + h / 2, angle, std::min(w, h) * 2 / 5,
                  {255, 240, 120, 255});
        }
    }
    return image;
}

// A round dot fading from its centre; `core` keeps the middle solid.
Image softDot(int size, Color4B c, double core) {
    Image image(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            const double a = d >= 1 ? 0 : d <= core ? 1 : 1 - (d - core) / (1 - core);
            image.set(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(255 * a * a))});
        }
    return image;
}

Image sparkle(int size) {
    Image image = softDot(size, {255, 255, 255, 255}, 0.1);
    const int m = size / 2;
    for (int t = 0; t < size; ++t) {
        const double a = 1 - std::fabs(t - m) / static_cast<double>(m);
        const auto alpha = static_cast<uint8_t>(std::lround(255 * a));
        blend(image, t, m, {255, 255, 255, alpha});
        blend(image, m, t, {255, 255, 255, alpha});
    }
    return image;
}

Image rainStreak() {
    Image image(6, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 6; ++x) {
            const double across = 1 - std::fabs(x - 2.5) / 3;
            const double along = y / 47.0;
            image.set(x, y,
                      {210, 225, 255, static_cast<uint8_t>(std::lround(200 * across * along))});
        }
    return image;
}

Image flake() {
    Image image(24, 24);
    for (int k = 0; k < 3; ++k) arrow(image, 12, 12, k * kPi / 3, 10, {255, 255, 255, 230});
    for (int k = 0; k < 3; ++k) arrow(image, 12, 12, kPi + k * kPi / 3, 10, {255, 255, 255, 230});
    return image;
}

Image petal() {
    Image image(24, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            const double ex = (x + 0.5 - 12) / 12, ey = (y + 0.5 - 8) / 7;
            const double d = ex * ex + ey * ey;
            if (d < 1)
                image.set(x, y,
                          {250, 170, 190, static_cast<uint8_t>(std::lround(255 * (1 - d * d)))});
        }
    return image;
}

Image plain(int w, int h, Color4B c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.set(x, y, c);
    return image;
}

// A box with a rim two pixels wide, whose corners stay when it is stretched as nine slices.
Image rimmedBox(int w, int h, Color4B rim, Color4B inside) {
    Image image = plain(w, h, rim);
    fill(image, 2, 2, w - 4, h - 4, inside);
    return image;
}

// A pale box with a dark rim.
Image speechBubble() { return rimmedBox(48, 48, {40, 30, 24, 230}, {250, 244, 228, 235}); }

// One cell of a sheet: the frame's number, the frame count, its top-left corner in the sheet
// and its size.
struct SheetCell {
    int index, frames, x0, y0, w, h;
    // 0 at the first frame, 1 at the last.
    double phase() const { return frames > 1 ? static_cast<double>(index) / (frames - 1) : 0; }
};

// A sheet laid out as the row says (cells of mw x mh, mwc across), each frame drawn by `draw`.
Image frameSheet(const nlohmann::json& row,
                 const std::function<void(Image&, const SheetCell&)>& draw) {
    const int mw = row.value("mw", 1), mh = row.value("mh", 1),
              mwc = std::max(1, row.value("mwc", 1));
    const auto& group = row.at("group");
    const int frames = static_cast<int>(group.size());
    const int rows = (frames + mwc - 1) / mwc;
    Image image(mw * mwc, mh * rows);
    for (int i = 0; i < frames; ++i) {
        draw(image, {i, frames, (i % mwc) * mw, (i / mwc) * mh,
                     group[static_cast<size_t>(i)].value("w", mw),
                     group[static_cast<size_t>(i)].value("h", mh)});
    }
    return image;
}

// The glow that loops around a button that wants a tap: a golden ring whose brightness
// pulses over the frames, hollow so the button and its caption show through.
Image glowRingSheet(const nlohmann::json& row) {
    return frameSheet(row, [](Image& image, const SheetCell& c) {
        const auto alpha = static_cast<uint8_t>(120 + std::lround(120 * std::sin(c.phase() * kPi)));
        const double cx = c.w / 2.0, cy = c.h / 2.0, rx = c.w / 2.0 - 1, ry = c.h / 2.0 - 1;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const double d = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
                if (d > 1 || d < 0.82) continue;
                blend(image, c.x0 + x, c.y0 + y, {255, 215, 90, alpha});
            }
    });
}

// The item-quality overlays of qualities 3 to 5: a rim round the cell in the quality's colour
// that brightens and fades over the frames, as the still rims of qualities 1 and 2 lie on it,
// so the item's icon inside stays in view.
Image qualityRimSheet(const nlohmann::json& row, Color4B colour) {
    return frameSheet(row, [colour](Image& image, const SheetCell& c) {
        const Color4B rim{colour.r, colour.g, colour.b,
                          static_cast<uint8_t>(130 + std::lround(110 * std::sin(c.phase() * kPi)))};
        const int edge = std::max(1, std::min(c.w, c.h) / 14), in = edge / 2 + 1;
        const int x = c.x0 + in, y = c.y0 + in, w = c.w - 2 * in, h = c.h - 2 * in;
        fill(image, x, y, w, edge, rim);
        fill(image, x, y + h - edge, w, edge, rim);
        fill(image, x, y + edge, edge, h - 2 * edge, rim);
        fill(image, x + w - edge, y + edge, edge, h - 2 * edge, rim);
    });
}

// The colour of an item-quality overlay, or nothing for any other animation.
std::optional<Color4B> qualityRimColour(const std::string& name) {
    if (name == "Effect_Action/44130") return Color4B{190, 90, 245, 255};
    if (name == "Effect_Action/44131") return Color4B{250, 165, 40, 255};
    if (name == "Effect_Action/44132_start") return Color4B{245, 60, 50, 255};
    return std::nullopt;
}

// A rain splash on the ground: a flat ring that widens and fades, with two drops thrown up
// in the first frames, in a cell of w x h per frame.
Image splashSheet(const nlohmann::json& row) {
    const int mw = row.value("mw", 1), mh = row.value("mh", 1),
              mwc = std::max(1, row.value("mwc", 1));
    const int frames = static_cast<int>(row.at("group").size());
    const int rows = (frames + mwc - 1) / mwc;
    Image image(mw * mwc, mh * rows);
    for (int i = 0; i < frames; ++i) {
        const int x0 = (i % mwc) * mw, y0 = (i / mwc) * mh;
        const double t = (i + 1) / static_cast<double>(frames);
        const double rx = (mw / 2.0 - 2) * (0.3 + 0.7 * t), ry = (mh / 2.0 - 2) * (0.3 + 0.7 * t);
        const auto alpha = static_cast<uint8_t>(std::lround(230 * (1.15 - t)));
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x) {
                const double ex = (x + 0.5 - mw / 2.0) / rx, ey = (y + 0.5 - mh / 2.0) / ry;
                const double d = std::sqrt(ex * ex + ey * ey);
                if (std::fabs(d - 1) < 0.18) blend(image, x0 + x, y0 + y, {215, 230, 255, alpha});
            }
        if (i < frames / 2) {
            const int lift = static_cast<int>((mh / 2.0 - 3) * t * 2);
            fill(image, x0 + mw / 2 - 6, y0 + mh / 2 - lift, 2, 3, {225, 235, 255, alpha});
            fill(image, x0 + mw / 2 + 5, y0 + mh / 2 - lift + 1, 2, 3, {225, 235, 255, alpha});
        }
    }
    return image;
}

// The shadow under every actor: a flat dark ellipse that fades out at its rim.
Image shadow() {
    Image image(96, 40);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double ex = (x + 0.5 - 48) / 48, ey = (y + 0.5 - 20) / 20;
            const double d = std::sqrt(ex * ex + ey * ey);
            if (d < 1) image.set(x, y, {0, 0, 0, static_cast<uint8_t>(std::lround(150 * (1 - d * d)))});
        }
    return image;
}

// The icons of the two sample magic weapons: a round mirror on a stand and a bell, each on a
// square of its own colour with its number, so the orbiting pair can be told apart.
Image faBaoIcon(int model) {
    const bool mirror = model % 2 == 1;
    Image image = plain(64, 64, mirror ? Color4B{40, 90, 150, 255} : Color4B{130, 50, 120, 255});
    if (mirror) {
        const Image disc = softDot(40, {210, 235, 255, 255}, 0.8);
        for (int y = 0; y < disc.height; ++y)
            for (int x = 0; x < disc.width; ++x) blend(image, 12 + x, 4 + y, disc.at(x, y));
        fill(image, 29, 44, 6, 10, {200, 170, 90, 255});
        fill(image, 18, 54, 28, 5, {200, 170, 90, 255});
    } else {
        for (int y = 10; y < 50; ++y) {
            const int half = 6 + (y - 10) * 14 / 40;
            fill(image, 32 - half, y, 2 * half, 1, {240, 200, 70, 255});
        }
        fill(image, 28, 5, 8, 6, {240, 200, 70, 255});
        fill(image, 29, 50, 6, 6, {180, 120, 40, 255});
    }
    number(image, 3, 3, model % 100, 2, {255, 255, 255, 255});
    return image;
}

// A small red badge with a white centre, the mark beside a head icon's ring.
Image badge() {
    Image image = softDot(20, {230, 40, 40, 255}, 0.8);
    fill(image, 8, 5, 4, 7, {255, 255, 255, 255});
    fill(image, 8, 13, 4, 3, {255, 255, 255, 255});
    return image;
}

// The map loading screen's pictures: two hilly ink landscapes (the edition's own background
// with a red seal, and the plain one), the water strip, a cloud, two blossoming branches that
// hang from the top corners, the turning ring, the ink dot, and the clear images of the touch
// block, of the tip's box and of the ring's holder.
struct Landscape {
    Color4B skyTop, skyBottom;
    std::array<Color4B, 3> ridges;  // far to near
    bool seal;
};

// The height above the bottom of ridge k (0 far, 2 near) at column x.
double ridge(int k, int x, int height) {
    const double base = height * (0.62 - 0.17 * k);
    return base + height * (0.07 + 0.02 * k) * std::sin(x * (0.006 + 0.003 * k) + k * 1.7) +
           height * 0.03 * std::sin(x * (0.021 + 0.004 * k) + k * 0.6);
}

Image landscape(int w, int h, const Landscape& look) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        const double t = y / static_cast<double>(h - 1);
        auto mix = [t](uint8_t a, uint8_t b) {
            return static_cast<uint8_t>(std::lround(a + (b - a) * t));
        };
        const Color4B sky{mix(look.skyTop.r, look.skyBottom.r), mix(look.skyTop.g, look.skyBottom.g),
                          mix(look.skyTop.b, look.skyBottom.b), 255};
        for (int x = 0; x < w; ++x) image.set(x, y, sky);
    }
    // A pale moon behind the far ridge.
    const Image moon = softDot(150, {255, 250, 235, 200}, 0.55);
    for (int y = 0; y < moon.height; ++y)
        for (int x = 0; x < moon.width; ++x) blend(image, w * 3 / 4 + x, h / 8 + y, moon.at(x, y));
    for (int k = 0; k < 3; ++k) {
        for (int x = 0; x < w; ++x) {
            const int top = h - static_cast<int>(std::lround(ridge(k, x, h)));
            for (int y = std::max(0, top); y < h; ++y) {
                // Mist: each ridge fades towards its foot.
                const double below = (y - top) / static_cast<double>(h * 0.3);
                Color4B c = look.ridges[static_cast<size_t>(k)];
                c.a = static_cast<uint8_t>(std::lround(255 * std::max(0.35, 1 - 0.65 * below)));
                blend(image, x, y, c);
            }
        }
    }
    if (look.seal) {
        // A red seal with a lighter inner frame and three strokes.
        fill(image, 90, 70, 64, 64, {190, 40, 35, 235});
        fill(image, 96, 76, 52, 4, {245, 200, 190, 220});
        fill(image, 96, 124, 52, 4, {245, 200, 190, 220});
        fill(image, 96, 76, 4, 52, {245, 200, 190, 220});
        fill(image, 144, 76, 4, 52, {245, 200, 190, 220});
        for (int s = 0; s < 3; ++s) fill(image, 108, 88 + s * 12, 28, 4, {245, 200, 190, 220});
    }
    return image;
}

Image waterStrip(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double depth = y / static_cast<double>(h - 1);
            const double wave = 0.5 + 0.5 * std::sin(x * 0.03 + y * 0.35 + std::sin(x * 0.011) * 3);
            const auto a = static_cast<uint8_t>(std::lround(40 + 130 * depth + 30 * wave * depth));
            image.set(x, y, {90, 130, 150, a});
        }
    return image;
}

// Puffs of white with a grey underside, so the cloud shows over a pale sky too.
Image cloud(int w, int h) {
    Image image(w, h);
    const struct {
        double x, y, r;
    } puffs[] = {{0.18, 0.62, 0.26}, {0.36, 0.45, 0.36}, {0.58, 0.5, 0.4},
                 {0.78, 0.6, 0.3},   {0.5, 0.7, 0.32}};
    auto stamp = [&image, h](const auto& p, int dy, Color4B c, double core) {
        const int size = static_cast<int>(p.r * h * 2);
        const Image puff = softDot(size, c, core);
        const int x0 = static_cast<int>(p.x * image.width) - size / 2;
        const int y0 = static_cast<int>(p.y * h) - size / 2 + dy;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) blend(image, x0 + x, y0 + y, puff.at(x, y));
    };
    for (const auto& p : puffs) stamp(p, 8, {120, 125, 140, 170}, 0.55);
    for (const auto& p : puffs) stamp(p, 0, {252, 252, 255, 235}, 0.6);
    return image;
}

// A cloud of soft puffs that stay inside a square image, so that it can be scaled up many
// times without a cut edge showing.
Image roundCloud(int size) {
    Image image(size, size);
    const struct {
        double x, y, r;
    } puffs[] = {{0.3, 0.55, 0.2}, {0.45, 0.42, 0.25}, {0.62, 0.47, 0.24},
                 {0.72, 0.58, 0.18}, {0.5, 0.62, 0.22}};
    auto stamp = [&image, size](const auto& p, double dy, Color4B c) {
        const int d = static_cast<int>(p.r * size * 2);
        const Image puff = softDot(d, c, 0.45);
        const int x0 = static_cast<int>((p.x - p.r) * size);
        const int y0 = static_cast<int>((p.y + dy - p.r) * size);
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x) blend(image, x0 + x, y0 + y, puff.at(x, y));
    };
    for (const auto& p : puffs) stamp(p, 0.04, {125, 130, 145, 150});
    for (const auto& p : puffs) stamp(p, 0, {252, 252, 255, 220});
    return image;
}

// A branch from the top-left corner (or the top-right one, mirrored) with blossoms on it.
Image branch(int w, int h, bool mirrored) {
    Image image(w, h);
    auto put = [&](int x, int y, Color4B c) { blend(image, mirrored ? w - 1 - x : x, y, c); };
    const Image blossom = softDot(18, {245, 165, 185, 240}, 0.5);
    const Image heart = softDot(6, {200, 60, 90, 255}, 0.4);
    auto bloom = [&](int cx, int cy) {
        for (int y = 0; y < blossom.height; ++y)
            for (int x = 0; x < blossom.width; ++x) put(cx - 9 + x, cy - 9 + y, blossom.at(x, y));
        for (int y = 0; y < heart.height; ++y)
            for (int x = 0; x < heart.width; ++x) put(cx - 3 + x, cy - 3 + y, heart.at(x, y));
    };
    const Color4B bark{70, 48, 40, 255};
    // The bough: a curve drooping from the corner, thinning as it goes.
    for (int i = 0; i <= 400; ++i) {
        const double t = i / 400.0;
        const int x = static_cast<int>(t * (w - 20));
        const int y = static_cast<int>(8 + (h * 0.55) * t * t);
        const int thick = static_cast<int>(9 - 6 * t);
        for (int dy = 0; dy < thick; ++dy)
            for (int dx = 0; dx < thick; ++dx) put(x + dx, y + dy, bark);
    }
    // Two twigs hanging from it.
    for (int i = 0; i <= 60; ++i) {
        put(90 + i / 3, 20 + i, bark);
        put(91 + i / 3, 20 + i, bark);
        put(170 - i / 4, 60 + i, bark);
        put(171 - i / 4, 60 + i, bark);
    }
    const int blooms[][2] = {{40, 22}, {70, 30}, {110, 82}, {120, 45}, {155, 120},
                             {175, 75}, {205, 95}, {230, 118}, {60, 50}};
    for (const auto& b : blooms) bloom(b[0], b[1]);
    return image;
}

// A ring with a bright head and a tail that fades round to it, so its turning shows.
Image ring(int size) {
    Image image(size, size);
    const double c = size / 2.0, outer = c - 3, inner = c - 11;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c, d = std::hypot(dx, dy);
            if (d < inner || d > outer) continue;
            const double turn = (std::atan2(dx, -dy) + kPi) / (2 * kPi);  // 0 .. 1 round the ring
            image.set(x, y, {245, 215, 150, static_cast<uint8_t>(std::lround(40 + 215 * turn))});
        }
    return image;
}

// The backdrops of the first screens: the partner logo (a seal on a dark ground), the update
// screen and its two splashes, the login screen, the server-select screen and role creation,
// each an ink landscape of its own light.
Image logoScreen(int w, int h) {
    Image image = wash(w, h, {30, 28, 34, 255}, {12, 10, 14, 255});
    ellipse(image, w / 2.0, h / 2.0, 130, 130, {150, 36, 30, 255});
    ringAt(image, w / 2.0, h / 2.0, 120, 6, {240, 200, 120, 255});
    glyph(image, Glyph::Mountain, w / 2.0 - 80, h / 2.0 - 84, 160, {245, 225, 190, 255});
    return image;
}

bool drawFirstScreenBackdrops(const fs::path& res) {
    const Landscape dawn{{214, 200, 180, 255},
                         {236, 222, 200, 255},
                         {{{160, 150, 140, 255}, {110, 100, 96, 255}, {60, 54, 52, 255}}},
                         false};
    const Landscape dusk{{120, 110, 140, 255},
                         {220, 170, 140, 255},
                         {{{120, 100, 120, 255}, {80, 64, 84, 255}, {40, 32, 44, 255}}},
                         true};
    const Landscape jade{{180, 210, 200, 255},
                         {230, 236, 224, 255},
                         {{{130, 160, 150, 255}, {80, 115, 105, 255}, {36, 60, 56, 255}}},
                         false};
    const Landscape night{{40, 50, 80, 255},
                          {110, 110, 140, 255},
                          {{{70, 76, 100, 255}, {46, 50, 70, 255}, {24, 26, 38, 255}}},
                          false};
    const fs::path ui = res / "UIEditor";
    const struct {
        fs::path path;
        Image image;
    } pictures[] = {
        {ui / "zerarurezudare/dengru/logo.png", logoScreen(1136, 640)},
        {ui / "gengxin/gengxin_bg.jpg", landscape(1136, 640, jade)},
        {ui / "gengxin/shanping_01.jpg", landscape(1136, 640, dusk)},
        {ui / "gengxin/shanping_02.jpg", landscape(1136, 640, dawn)},
        {ui / "denglu/denglu_bg.jpg", landscape(1136, 640, dusk)},
        {ui / "zerarurezudare/dengru/xuanfu_bg.jpg", landscape(1136, 640, night)},
        {ui / "zerarurezudare/dengru/yun.png", cloud(485, 120)},
        {ui / "zerarurezudare/juese/juese_bg.jpg", landscape(1136, 640, jade)},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return drawRoadPictures(res);
}

bool drawLoadingScreen(const fs::path& res) {
    const fs::path folder = res / "UIEditor/zerarurezudare/dengru/londing_2";
    const Landscape edition{{236, 226, 206, 255},
                            {214, 206, 190, 255},
                            {{{150, 152, 150, 255}, {95, 100, 102, 255}, {45, 50, 55, 255}}},
                            true};
    const Landscape plain{{200, 222, 232, 255},
                          {226, 236, 236, 255},
                          {{{150, 175, 180, 255}, {90, 125, 130, 255}, {40, 70, 78, 255}}},
                          false};
    const struct {
        fs::path path;
        Image image;
    } pictures[] = {
        {res / "ios/05_2.png", landscape(1136, 640, edition)},
        {folder / "bg.png", landscape(1136, 640, plain)},
        {folder / "shui.png", waterStrip(1136, 200)},
        {folder / "yun.png", cloud(485, 160)},
        {folder / "zhi1.png", branch(260, 200, false)},
        {folder / "zhi2.png", branch(260, 200, true)},
        {folder / "quan.png", ring(90)},
        {folder / "01.png", softDot(64, {35, 35, 45, 230}, 0.35)},
        {folder / "zhezhao.png", Image(1136, 640)},
        {folder / "tishi.png", Image(1136, 40)},
        {folder / "kong.png", Image(2, 2)},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

// A warning area on the ground: a filled ellipse, deeper inside its rim.
Image warningArea(int w, int h, Color4B c) {
    Image image(w, h);
    ellipse(image, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2, c);
    ellipse(image, w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8,
            {c.r, c.g, c.b, static_cast<uint8_t>(c.a / 2)});
    return image;
}

int drawTable(const fs::path& out, const fs::path& table) {
    std::ifstream in(table);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        std::fprintf(stderr, "artgen: %s is not a JSON object of animations\n", table.c_str());
        return -1;
    }
    int drawn = 0;
    for (const auto& [name, row] : doc.items()) {
        if (name.find("..") != std::string::npos || name.empty() || name[0] == '/') continue;
        if (!row.is_object() || !row.contains("group") || !row["group"].is_array() ||
            row["group"].empty()) {
            continue;
        }
        // The VIP screen's glows (the token, the bar, the featured gift cell), the daily list's
        // claimable chests, the demon turmoil's join button and the fight values' shine ring
        // what they lie over instead of covering it.
        const bool vipGlow = name.rfind("Effect_Action/VIP_", 0) == 0 || name == "Effect_Action/huoyue_01" ||
                             name == "Effect_Action/44071" || name == "Effect_Action/44078_start";
        const std::optional<Color4B> qualityRim = qualityRimColour(name);
        const Image image = name == "Effect_Action/rain"                      ? splashSheet(row)
                            : qualityRim                                      ? qualityRimSheet(row, *qualityRim)
                            : name == "Effect_Action/44067_start" || vipGlow ? glowRingSheet(row)
                            : isRuneEffect(name)                              ? runeEffectSheet(name, row)
                                                                              : sheet(name, row);
        if (!writeAtomically(image, out / "NewEffect" / name / "ALL.png")) return -1;
        ++drawn;
    }
    return drawn;
}

// The world map page: its parchment, a picture and a name plate for each of the eleven worlds
// (numbered), the need plate, the close button and the two head icons.
bool drawWorldMapPictures(const fs::path& res) {
    const fs::path folder = res / "UIEditor/zerarurezudare/map";
    if (!writeAtomically(plain(960, 640, {214, 196, 160, 255}), folder / "zs_15_00.png")) return false;
    if (!writeAtomically(plain(120, 28, {30, 24, 20, 170}), folder / "zs_16_di.png")) return false;
    // The world buttons lie over the pictures and show nothing themselves.
    if (!writeAtomically(Image(2, 2), folder / "touming.png")) return false;
    if (!writeAtomically(softDot(40, {90, 150, 240, 255}, 0.6), folder / "dt_09.png")) return false;
    if (!writeAtomically(softDot(40, {240, 120, 170, 255}, 0.6), folder / "dt_09_02.png")) return false;
    Image close = plain(60, 60, {170, 40, 30, 255});
    fill(close, 14, 27, 32, 6, {255, 255, 255, 255});
    if (!writeAtomically(close, res / "UIEditor/zerarurezudare/tongyong/guanbi.png")) return false;
    for (int world = 1; world <= 11; ++world) {
        char name[32];
        std::snprintf(name, sizeof name, "%02d", world);
        Image picture = plain(180, 130, hue("world" + std::to_string(world)));
        number(picture, 70, 50, world, 6, {255, 255, 255, 200});
        if (!writeAtomically(picture, folder / ("zs_16_" + std::string(name) + ".png"))) return false;
        Image plate = plain(100, 30, {60, 40, 30, 230});
        number(plate, 40, 7, world, 3, {250, 230, 170, 255});
        if (!writeAtomically(plate, folder / ("zs_16_name_" + std::string(name) + ".png"))) {
            return false;
        }
    }
    return true;
}

// The area teleport dialog: the small maps of two sample maps, the four markers, the lock and
// the kind buttons' open and shown signs.
bool drawAreaTeleportPictures(const fs::path& res) {
    const fs::path map = res / "img/map";
    const struct {
        fs::path path;
        Image image;
    } pictures[] = {
        {map / "1001.png", plain(256, 192, {120, 150, 110, 255})},
        {map / "1004.png", plain(256, 256, {110, 140, 100, 255})},
        {map / "NPC.png", softDot(12, {250, 220, 60, 255}, 0.6)},
        {map / "guaiwu.png", softDot(12, {230, 60, 50, 255}, 0.6)},
        {map / "chuansong.png", softDot(12, {80, 160, 250, 255}, 0.6)},
        {map / "wanjia.png", softDot(14, {90, 240, 90, 255}, 0.6)},
        {res / "UIEditor/varkanshouyou/guankajiemian/suo.png", plain(24, 28, {90, 80, 70, 255})},
        {res / "UIEditor/varkanshouyou/chuansong/di.png", plain(860, 560, {60, 48, 38, 255})},
        {res / "UIEditor/varkanshouyou/chuansong/quyu.png", plain(520, 440, {96, 120, 90, 255})},
        {res / "UIEditor/varkanshouyou/chuansong/liebiao.png", plain(260, 270, {40, 32, 26, 255})},
        {res / "UIEditor/varkanshouyou/chuansong/shang.png", plain(40, 30, {150, 130, 90, 255})},
        {res / "UIEditor/varkanshouyou/chuansong/xia.png", plain(40, 30, {150, 130, 90, 255})},
        {res / "UIEditor/varkanshouyou/chuansong/fenlei.png", plain(260, 40, {120, 90, 60, 255})},
        {res / "UIEditor/varkanshouyou/chuansong/shijie.png", plain(120, 44, {140, 100, 50, 255})},
        {res / "UIEditor/varkanshouyou/chuansong/quyu_tab.png", plain(120, 44, {110, 80, 40, 255})},
        {res / "UIEditor/varkanshouyou/chuansong/quyu_anniu.png", plain(140, 70, {170, 140, 80, 255})},
        {res / "UIEditor/varkanshouyou/zhujiemian/+.png", plain(16, 16, {240, 240, 240, 255})},
        {res / "UIEditor/varkanshouyou/zhujiemian/- .png", plain(16, 4, {240, 240, 240, 255})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

// A plate with a lighter rim, as the map screen's frames and buttons are drawn.
Image framed(int w, int h, Color4B c) {
    Image image = plain(w, h, {static_cast<uint8_t>(std::min(255, c.r + 50)),
                               static_cast<uint8_t>(std::min(255, c.g + 45)),
                               static_cast<uint8_t>(std::min(255, c.b + 35)), c.a});
    fill(image, 3, 3, w - 6, h - 6, c);
    return image;
}

// The player's arrow on the small map: a triangle pointing up with a dark edge.
Image arrowUp(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        const double half = (w / 2.0) * y / (h - 1);
        for (int x = 0; x < w; ++x) {
            const double d = std::abs(x + 0.5 - w / 2.0);
            if (d > half) continue;
            const bool edge = d > half - 2 || y > h - 3;
            image.set(x, y, edge ? Color4B{40, 30, 10, 255} : Color4B{80, 250, 110, 255});
        }
    }
    return image;
}

// The map screen: its frames, tabs and buttons, the small map's markers, arrow and path dot,
// the list's highlight and scroll thumb, the eleven world pages with their area buttons, the
// reincarnation badge and the two VIP pictures.
bool drawMapScreenPictures(const fs::path& res) {
    const fs::path ui = res / "UIEditor/zerarurezudare";
    const fs::path map = ui / "map";
    const struct {
        fs::path path;
        Image image;
    } pictures[] = {
        {map / "dt_01.png", framed(900, 600, {58, 44, 34, 245})},
        {map / "dt_02.png", framed(556, 500, {30, 26, 22, 255})},
        {map / "dt_03.png", framed(304, 500, {44, 36, 28, 255})},
        {map / "dt_03_2.png", plain(304, 56, {90, 66, 44, 255})},
        {map / "ndt_01.png", framed(92, 40, {190, 140, 60, 255})},
        {map / "ndt_02.png", framed(92, 40, {90, 74, 58, 255})},
        {ui / "friends/fe_05.png", framed(140, 48, {200, 150, 70, 255})},
        {ui / "friends/fe_05_2.png", framed(140, 48, {96, 80, 62, 255})},
        {map / "dt_10.png", framed(90, 48, {60, 110, 160, 255})},
        {map / "dt_07.png", softDot(40, {250, 210, 120, 255}, 0.5)},
        {map / "dt_07_2.png", plain(100, 40, {200, 190, 170, 255})},
        {map / "dt_08.png", arrowUp(22, 28)},
        {map / "dt_06_6.png", softDot(10, {255, 255, 255, 255}, 0.6)},
        {map / "dt_06_4.png", softDot(16, {250, 220, 60, 255}, 0.7)},
        {map / "dt_06_5.png", softDot(20, {200, 40, 200, 255}, 0.7)},
        {map / "dt_06.png", softDot(16, {250, 150, 40, 255}, 0.7)},
        {map / "dt_06_3.png", softDot(12, {230, 50, 40, 255}, 0.7)},
        {map / "dt_05.png", framed(18, 18, {120, 30, 150, 255})},
        {map / "dt_05_2.png", framed(16, 16, {60, 140, 240, 255})},
        {map / "dt_04.png", plain(210, 40, {250, 210, 120, 90})},
        {map / "dt_03_00_04.png", plain(8, 167, {220, 180, 110, 255})},
        {map / "dt_03_00_03.png", plain(14, 347, {30, 24, 18, 255})},
        {map / "dt_03_00_02_02_3.png", framed(120, 60, {110, 110, 110, 255})},
        {map / "dt_03_00_02_02_4.png", framed(120, 60, {230, 180, 40, 255})},
        {map / "dt_11.png", framed(120, 50, {120, 84, 48, 240})},
        {map / "dt_12.png", plain(230, 44, {70, 56, 42, 255})},
        {ui / "zhuanshen/zs_15_00.png", framed(100, 40, {40, 30, 24, 230})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    // The world pages' backgrounds: world 9's and the ten others', each of its own colour
    // with its number.
    const struct {
        const char* file;
        int world;
    } pages[] = {{"map/dt_02_3.png", 9},          {"zhuanshen/zs_16_1.png", 1}, {"zhuanshen/zs_16_2.png", 2},
                 {"zhuanshen/zs_16_3.png", 3},    {"zhuanshen/zs_16_4.png", 4}, {"zhuanshen/zs_16_5.png", 5},
                 {"zhuanshen/zs_16_6.png", 6},    {"zhuanshen/zs_16_7.png", 7}, {"zhuanshen/zs_16_8.png", 8},
                 {"zhuanshen/zs_16_0.png", 10},   {"zhuanshen/zs_16_0_0.png", 11}};
    for (const auto& page : pages) {
        Image image = plain(860, 480, hue("page" + std::to_string(page.world)));
        number(image, 20, 20, page.world, 10, {255, 255, 255, 120});
        if (!writeAtomically(image, ui / page.file)) return false;
    }
    return true;
}

// The battle display: the HP bar holder and its two bars, the kind-27 plate with its bar and
// frame, the buff strip icons of the sample statuses and the rising labels and name banners of
// the sample skills, each with its number.
bool drawCombatPictures(const fs::path& res) {
    const fs::path battle = res / "BattleImg";
    const fs::path main = res / "UIEditor/zerarurezudare/mainUI";
    const struct {
        fs::path path;
        Image image;
    } pictures[] = {
        {battle / "ept.png", plain(59, 8, {30, 24, 20, 220})},
        {battle / "Self.png", plain(59, 8, {70, 210, 70, 255})},
        {battle / "monster.png", plain(59, 8, {220, 50, 40, 255})},
        {main / "_0027_guaiwu.png", plain(230, 80, {60, 40, 30, 230})},
        {main / "_0027_HP.png", plain(170, 17, {220, 40, 30, 255})},
        {main / "0007_1.png", plain(176, 4, {230, 190, 90, 255})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    for (int id : {10200, 10501, 10502, 10503, 10504, 10506, 10507}) {
        Image icon = plain(32, 32, hue(std::to_string(id)));
        number(icon, 2, 12, id % 1000, 1, {255, 255, 255, 255});
        if (!writeAtomically(icon, res / "img/buff" / (std::to_string(id) + ".png"))) return false;
    }
    for (int id : {10501, 43051, 60003, 60004, 60007}) {
        Image label = plain(120, 36, hue("skill" + std::to_string(id)));
        number(label, 8, 10, id, 2, {255, 255, 255, 255});
        const fs::path path = res / "img/skill_icon" / (std::to_string(id) + ".png");
        if (!writeAtomically(label, path)) return false;
    }
    return true;
}

// A disc of `size` pixels with a rim `rimWidth` pixels wide, clear outside it.
Image disc(int size, double rimWidth, Color4B rim, Color4B inside) {
    Image image(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            if (d <= r) image.set(x, y, d > r - rimWidth ? rim : inside);
        }
    return image;
}

// The joystick's pad: a dark, half-clear disc with a light rim and a notch toward each of the
// four main directions.
Image joystickPad(int size) {
    Image image = disc(size, 5, {210, 200, 180, 230}, {30, 26, 24, 150});
    const int m = size / 2, notch = size / 14;
    for (int t = 0; t < notch; ++t) {
        const int half = notch - t;
        fill(image, m - half, 10 + t, 2 * half, 1, {230, 220, 200, 220});
        fill(image, m - half, size - 11 - t, 2 * half, 1, {230, 220, 200, 220});
        fill(image, 10 + t, m - half, 1, 2 * half, {230, 220, 200, 220});
        fill(image, size - 11 - t, m - half, 1, 2 * half, {230, 220, 200, 220});
    }
    return image;
}

// The joystick's knob: a solid disc with a darker edge and a light spot up and to the left.
Image joystickKnob(int size) {
    Image image = disc(size, 4, {120, 90, 50, 255}, {225, 185, 110, 255});
    const Image spot = softDot(size / 3, {255, 250, 230, 200}, 0.3);
    for (int y = 0; y < spot.height; ++y)
        for (int x = 0; x < spot.width; ++x) {
            blend(image, size / 4 + x, size / 5 + y, spot.at(x, y));
        }
    return image;
}

// A skill button: a round icon with a gold rim, the weapon's hue inside and a mark of the
// weapon across it (a blade for the sword, a rod with an orb for the staff), its slot number
// in the lower right (none for slot 0).
Image skillButton(int size, bool sword, int slot) {
    Image image = disc(size, std::max(3, size / 18), {226, 190, 110, 255},
                       sword ? Color4B{70, 96, 150, 235} : Color4B{120, 64, 140, 235});
    const double c = size / 2.0;
    for (int t = -size / 3; t <= size / 3; ++t) {
        if (sword) {
            // The blade from lower left to upper right, with a cross guard.
            const int x = static_cast<int>(c + t), y = static_cast<int>(c - t);
            fill(image, x - 2, y - 2, 4, 4, {235, 240, 250, 255});
        } else {
            fill(image, static_cast<int>(c) - 2, static_cast<int>(c + t), 4, 2, {210, 170, 110, 255});
        }
    }
    if (sword) {
        fill(image, static_cast<int>(c - size / 6.0), static_cast<int>(c + size / 8.0), size / 4, 4,
             {226, 190, 110, 255});
    } else {
        const Image orb = softDot(size / 4, {120, 220, 255, 255}, 0.5);
        for (int y = 0; y < orb.height; ++y)
            for (int x = 0; x < orb.width; ++x)
                blend(image, static_cast<int>(c) - orb.width / 2 + x,
                      static_cast<int>(c - size / 3.0) - orb.height / 2 + y, orb.at(x, y));
    }
    if (slot == 0) return image;
    const int scale = std::max(2, size / 26);
    number(image, size - 5 * scale - size / 8, size - 6 * scale - size / 8, slot, scale, {255, 255, 255, 230});
    return image;
}

// A slot that is not open yet: a grey disc with a dark inside.
Image emptySlot(int size) { return disc(size, 3, {150, 146, 140, 255}, {52, 50, 48, 220}); }

// The lock over a locked slot: a gold shackle over a dark body.
Image lockMark(int size) {
    Image image(size, size);
    const int body = size * 3 / 5;
    for (int y = 0; y < size / 2; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
            const double d = std::hypot(dx, dy);
            if (d < size / 3.0 && d > size / 3.0 - 3) image.set(x, y, {230, 200, 110, 255});
        }
    fill(image, (size - body) / 2 - 2, size / 2 - 2, body + 4, size / 2, {60, 44, 28, 255});
    fill(image, (size - body) / 2, size / 2, body, size / 2 - 4, {230, 200, 110, 255});
    fill(image, size / 2 - 1, size / 2 + 3, 3, size / 5, {60, 44, 28, 255});
    return image;
}

// The skill bar and the weapon-change widget: the skill buttons of both weapons, the slot
// placeholders and lock, the two weapon-switch pictures, the panel behind the buttons, the
// other round buttons the bar shows at rest, and the clear swipe area.
bool drawSkillBarPictures(const fs::path& res) {
    const fs::path main = res / "UIEditor/zerarurezudare/mainUI";
    const fs::path icons = res / "img/skill_icon";
    for (int slot = 1; slot <= 4; ++slot) {
        const int size = slot == 1 ? 110 : 78;
        if (!writeAtomically(skillButton(size, true, slot), main / ("_0022_" + std::to_string(slot) + ".png")))
            return false;
        if (!writeAtomically(skillButton(size, false, slot), main / ("_0023_" + std::to_string(slot) + ".png")))
            return false;
    }
    for (int id : {19310, 19311, 19312}) {
        if (!writeAtomically(emptySlot(78), icons / (std::to_string(id) + ".png"))) return false;
    }
    Image panel(330, 250);
    for (int y = 0; y < panel.height; ++y)
        for (int x = 0; x < panel.width; ++x) {
            const double d = std::hypot(panel.width - x, panel.height - y) / 330.0;
            if (d < 1) panel.set(x, y, {20, 16, 14, static_cast<uint8_t>(std::lround(110 * (1 - d)))});
        }
    const struct {
        fs::path path;
        Image image;
    } pictures[] = {
        {icons / "lock.png", lockMark(28)},
        {icons / "blank.png", emptySlot(70)},
        {icons / "13904.png", skillButton(60, true, 0)},
        {icons / "13902.png", skillButton(60, false, 0)},
        {main / "_0021_di.png", panel},
        {main / "_0021_huadong.png", Image(250, 150)},
        {main / "_0024_jiban.png", disc(70, 4, {226, 190, 110, 255}, {60, 120, 90, 235})},
        {main / "_0024_guaji.png", disc(60, 3, {226, 190, 110, 255}, {150, 90, 40, 235})},
        {main / "_0024_kaifa.png", disc(60, 3, {226, 190, 110, 255}, {90, 90, 110, 235})},
        {main / "_0025_qiehuan.png", disc(56, 3, {226, 190, 110, 255}, {40, 60, 90, 235})},
        {res / "UIEditor/zerarurezudare/logo/shuimo/lianxu.png", arrowUp(40, 24)},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

// The PK mode pictures: the HUD button of each mode at the button's layout size (a raised
// plate of the mode's colour with its number), the chooser's row plate and its selection
// frame, and the row icons.
bool drawPKPictures(const fs::path& res) {
    const fs::path main = res / "UIEditor/zerarurezudare/mainUI";
    const char* buttons[] = {"0002_cz.png", "0002_cz_5.png", "0002_cz_4.png", "0002_cz_3.png",
                             "0002_cz_2.png"};
    for (int mode = 0; mode < 5; ++mode) {
        Image button = raisedButton(60, 22, hue("pkmode" + std::to_string(mode)));
        number(button, 27, 6, mode, 2, {255, 255, 255, 255});
        if (!writeAtomically(button, main / buttons[mode])) return false;
    }
    Image mark(380, 58);
    fill(mark, 0, 0, 380, 4, {250, 220, 120, 255});
    fill(mark, 0, 54, 380, 4, {250, 220, 120, 255});
    fill(mark, 0, 0, 4, 58, {250, 220, 120, 255});
    fill(mark, 376, 0, 4, 58, {250, 220, 120, 255});
    if (!writeAtomically(framed(380, 58, {40, 30, 24, 220}), main / "PKmoshi.png")) return false;
    if (!writeAtomically(mark, main / "PKmoshi_02.png")) return false;
    for (int icon = 1; icon <= 5; ++icon) {
        Image image = disc(44, 3, {240, 230, 200, 255}, hue("pkicon" + std::to_string(icon)));
        const std::string file = "mu_01_0" + std::to_string(icon) + ".png";
        if (!writeAtomically(image, main / file)) return false;
    }
    return true;
}

}  // namespace

// The quest arrow on the main role: a gold point upward, its tip at the top.
Image questArrow() {
    const int w = 40, h = 56;
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        const int half = y < 30 ? y * w / 60 : 6;
        for (int x = w / 2 - half; x < w / 2 + half; ++x) image.set(x, y, {250, 200, 60, 240});
    }
    return image;
}

// A frame of the given thickness around a clear middle.
Image openFrame(int w, int h, int t, Color4B c) {
    Image image(w, h);
    fill(image, 0, 0, w, t, c);
    fill(image, 0, h - t, w, t, c);
    fill(image, 0, t, t, h - 2 * t, c);
    fill(image, w - t, t, t, h - 2 * t, c);
    return image;
}

// The weapon-switch banner's ink stroke: dark, thinning towards both ends.
Image inkStroke(int w, int h) {
    Image image(w, h);
    for (int x = 0; x < w; ++x) {
        const double t = static_cast<double>(x) / w;
        const int half = static_cast<int>(h / 2 * (0.35 + 0.65 * std::sin(3.14159 * t)));
        for (int y = h / 2 - half; y < h / 2 + half; ++y) image.set(x, y, {20, 18, 16, 225});
    }
    return image;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: artgen RES_FOLDER OUT_FOLDER STAMP_FILE\n");
        return 2;
    }
    // The tables are read from the resource folder; the pictures go to the output folder, which
    // the client searches after it.
    const fs::path res = argv[1];
    const fs::path out = argv[2];
    int sheets = 0;
    for (const char* table : {"NewEffect/Effect_LL_Ani_3.json", "NewEffect/Effect_LL_Ani_4.json"}) {
        const int n = drawTable(out, res / table);
        if (n < 0) return 1;
        sheets += n;
    }
    const struct {
        const char* path;
        Image image;
    } stills[] = {
        {"Particle/file/01.png", softDot(32, {255, 255, 255, 255}, 0.2)},
        {"Particle/file/02.png", softDot(16, {255, 255, 255, 255}, 0.3)},
        {"Particle/file/04.png", softDot(48, {255, 255, 255, 255}, 0.0)},
        {"Particle/file/08.png", sparkle(32)},
        {"Particle/file/xue.png", flake()},
        {"Particle/file/taohua.png", petal()},
        {"Particle/LineRain.png", rainStreak()},
        // The frame sprite's stand-in until its sheet has arrived: nothing to see.
        {"img/ept.png", Image(2, 2)},
        {"img/FB_02.png", badge()},
        // The weather's overlay, added onto the screen: white, faint, so that it lightens.
        {"img/W_Blank.png", plain(96, 64, {255, 255, 255, 40})},
        // The cloud layer: one large cloud, and a thin mist for the many others.
        {"UIEditor/zerarurezudare/dengru/Ecloud.png", roundCloud(128)},
        {"noobs/jq_02.png", softDot(128, {250, 250, 255, 130}, 0.25)},
        // The NPCs' speech bubble, stretched as nine slices: a pale box with a dark rim.
        {"UIEditor/zerarurezudare/mainUI/duihua.png", speechBubble()},
        // The ground effects: the fire wall's flare and the two warning areas.
        {"Particle/flare0012.jpg", softDot(64, {255, 170, 70, 255}, 0.3)},
        {"BattleImg/SkillArea.png", warningArea(120, 80, {230, 50, 40, 255})},
        {"BattleImg/SkillArea_2.png", warningArea(160, 160, {250, 120, 30, 255})},
        // Every actor's shadow, and the icons of the sample magic weapons (items 901001, 901002).
        {"img/shadow.png", shadow()},
        {"img/icon/90101.png", faBaoIcon(90101)},
        {"img/icon/90102.png", faBaoIcon(90102)},
        // The joystick's pad and knob, and its direction hint's strip: dark, half clear, with a
        // light rim.
        {"UIEditor/varkanshouyou/caozongdi.png", joystickPad(180)},
        {"UIEditor/varkanshouyou/caozong.png", joystickKnob(84)},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_05.png",
         rimmedBox(48, 33, {220, 205, 170, 220}, {20, 18, 16, 190})},
        // The dialogs' shared panel and button (up and pressed), the teleport question's among
        // them.
        {"UIEditor/zerarurezudare/tongyong/tishi_di.png", framed(420, 260, {58, 44, 34, 240})},
        {"UIEditor/zerarurezudare/tongyong/anniu_01.png", framed(140, 52, {170, 120, 60, 255})},
        {"UIEditor/zerarurezudare/tongyong/anniu_02.png", framed(140, 52, {120, 84, 42, 255})},
        // The HUD's quest arrow, toast caption back, weapon-switch banner and strip buttons (the
        // banner's mask is the dialogs' dimming picture, which stays a stand-in).
        {"img/Ani/direction.png", questArrow()},
        {"UIEditor/zerarurezudare/mainUI/10069.png", rimmedBox(360, 44, {120, 90, 40, 220}, {30, 24, 20, 200})},
        {"UIEditor/zerarurezudare/skill/jn_28.png", inkStroke(600, 160)},
        {"UIEditor/zerarurezudare/skill/jn_28_1.png", rimmedBox(96, 96, {240, 200, 120, 255}, {160, 40, 30, 255})},
        {"UIEditor/zerarurezudare/skill/jn_28_2.png", rimmedBox(96, 96, {240, 200, 120, 255}, {40, 60, 160, 255})},
        {"UIEditor/zerarurezudare/mainUI/hud_strip_button.png", framed(64, 64, {90, 70, 40, 235})},
        {"UIEditor/zerarurezudare/mainUI/hud_strip_frame.png", openFrame(70, 70, 3, {230, 190, 110, 220})},
        {"UIEditor/zerarurezudare/mainUI/hud_strip_blank.png", plain(4, 4, {0, 0, 0, 0})},
        // The quest tracker: its row and frames, the get-stronger pointer, the branch row's
        // bouncing arrow and the unread-mail mark.
        {"UIEditor/zerarurezudare/mission/renwu_di.png", rimmedBox(240, 90, {150, 120, 70, 200}, {24, 20, 18, 150})},
        {"UIEditor/zerarurezudare/mission/kuang_2.png", openFrame(240, 180, 2, {150, 120, 70, 160})},
        {"UIEditor/zerarurezudare/mission/kuang_3.png", openFrame(240, 270, 2, {200, 160, 80, 200})},
        {"UIEditor/zerarurezudare/mission/tishi_di.png", framed(220, 90, {58, 44, 34, 230})},
        {"UIEditor/zerarurezudare/mission/FB_02.png", badge()},
        // The level-locked halves lie over the row's count and show nothing themselves.
        {"UIEditor/zerarurezudare/mission/btn_richang.png", Image(120, 44)},
        {"UIEditor/zerarurezudare/mission/btn_guaji.png", Image(120, 44)},
        {"UIEditor/zerarurezudare/beibao/Img_zhanlishuzi_03_02.png", questArrow()},
        {"img/10575.png", questArrow()},
        // The skill star-up screen: its panel, tabs, slots, lock mark, stars unlit and lit,
        // experience bar, selection frame, buttons and the plain and critical gain captions;
        // the popups' shared nine-slice frame.
        {"UIEditor/zerarurezudare/skill/jn_bg.png", framed(780, 560, {52, 40, 30, 240})},
        {"UIEditor/zerarurezudare/friends/fe_05.png", framed(110, 44, {190, 140, 70, 255})},
        {"UIEditor/zerarurezudare/friends/fe_05_2.png", framed(110, 44, {90, 70, 50, 255})},
        {"UIEditor/zerarurezudare/skill/jn_slot.png", rimmedBox(90, 90, {220, 190, 120, 255}, {40, 34, 28, 255})},
        {"UIEditor/zerarurezudare/skill/jn_lock.png", rimmedBox(30, 30, {40, 40, 40, 255}, {150, 150, 150, 255})},
        {"UIEditor/zerarurezudare/skill/jn_11.png", softDot(40, {110, 100, 90, 255}, 0.5)},
        {"UIEditor/zerarurezudare/skill/jn_11_2.png", softDot(40, {255, 210, 60, 255}, 0.5)},
        {"UIEditor/zerarurezudare/skill/jn_bar.png", plain(470, 16, {90, 200, 90, 255})},
        {"UIEditor/zerarurezudare/skill/JB_20.png", openFrame(118, 118, 4, {255, 220, 90, 255})},
        {"UIEditor/zerarurezudare/skill/jn_btn_sx.png", framed(140, 56, {170, 120, 60, 255})},
        {"UIEditor/zerarurezudare/skill/jn_btn_yj.png", framed(140, 56, {150, 110, 60, 255})},
        {"UIEditor/zerarurezudare/skill/jn_btn_sj.png", framed(140, 56, {170, 120, 60, 255})},
        {"UIEditor/zerarurezudare/skill/jn_btn_qw.png", framed(140, 56, {170, 120, 60, 255})},
        {"UIEditor/zerarurezudare/skill/17201.png", rimmedBox(200, 40, {255, 255, 255, 255}, {60, 140, 60, 230})},
        {"UIEditor/zerarurezudare/skill/17202.png", rimmedBox(340, 40, {255, 255, 255, 255}, {200, 80, 40, 230})},
        {"UIEditor/zerarurezudare/beibao/10950.png", framed(120, 120, {40, 32, 26, 240})},
        // The quest log: its parchment, tabs (other and current) with their marks, rows, scroll
        // bar and the action button's labels; the daily bounty's backs, tier pictures, marks and
        // buttons; the older tracker's body and buttons; the reward slot frame.
        {"UIEditor/zerarurezudare/task/rw_bg.png", framed(960, 640, {62, 48, 36, 245})},
        {"UIEditor/zerarurezudare/task/TS_07.png", framed(150, 56, {96, 78, 58, 255})},
        {"UIEditor/zerarurezudare/task/TS_09.png", framed(150, 56, {200, 150, 70, 255})},
        {"UIEditor/zerarurezudare/task/TS_08.png", softDot(24, {150, 140, 120, 255}, 0.5)},
        {"UIEditor/zerarurezudare/task/TS_10.png", softDot(24, {255, 220, 90, 255}, 0.5)},
        {"UIEditor/zerarurezudare/task/rw_row.png", rimmedBox(270, 52, {250, 210, 120, 255}, {120, 90, 50, 200})},
        {"UIEditor/zerarurezudare/task/rw_scroll.png", plain(6, 450, {200, 170, 110, 200})},
        {"UIEditor/zerarurezudare/task/rw_main.png", softDot(20, {240, 120, 40, 255}, 0.6)},
        {"UIEditor/zerarurezudare/task/rw_branch.png", softDot(20, {80, 170, 240, 255}, 0.6)},
        {"UIEditor/zerarurezudare/task/TS_02.png", rimmedBox(110, 36, {255, 230, 150, 255}, {60, 140, 60, 255})},
        {"UIEditor/zerarurezudare/task/TS_06.png", rimmedBox(110, 36, {255, 230, 150, 255}, {60, 100, 170, 255})},
        {"UIEditor/zerarurezudare/task/TS_03.png", rimmedBox(110, 36, {255, 230, 150, 255}, {190, 70, 40, 255})},
        {"UIEditor/zerarurezudare/task/rw_old_body.png", framed(260, 200, {50, 40, 30, 220})},
        {"UIEditor/zerarurezudare/task/rw_old_fold.png", framed(40, 40, {150, 110, 60, 255})},
        {"UIEditor/zerarurezudare/task/rw_old_open.png", framed(40, 40, {110, 150, 60, 255})},
        {"UIEditor/zerarurezudare/beibao/gezi_4.png", rimmedBox(66, 66, {200, 170, 110, 255}, {40, 32, 26, 230})},
        {"UIEditor/zerarurezudare/xuanshang/xs_bg.png", framed(960, 640, {56, 42, 32, 245})},
        {"UIEditor/zerarurezudare/xuanshang/xs_panel.png", framed(720, 500, {66, 50, 38, 250})},
        {"UIEditor/zerarurezudare/xuanshang/xs_scroll.png", plain(840, 6, {200, 170, 110, 200})},
        {"UIEditor/zerarurezudare/xuanshang/tier_1.png", framed(190, 330, {90, 130, 80, 255})},
        {"UIEditor/zerarurezudare/xuanshang/tier_2.png", framed(190, 330, {80, 110, 160, 255})},
        {"UIEditor/zerarurezudare/xuanshang/tier_3.png", framed(190, 330, {150, 80, 160, 255})},
        {"UIEditor/zerarurezudare/xuanshang/xs_ylq.png", rimmedBox(120, 60, {230, 60, 40, 255}, {120, 30, 20, 200})},
        {"UIEditor/zerarurezudare/xuanshang/xs_wc.png", rimmedBox(120, 60, {255, 220, 90, 255}, {60, 140, 60, 220})},
        {"UIEditor/zerarurezudare/xuanshang/xs_help.png", softDot(44, {230, 200, 120, 255}, 0.7)},
        {"UIEditor/zerarurezudare/xuanshang/xs_lq.png", rimmedBox(110, 36, {255, 230, 150, 255}, {190, 120, 40, 255})},
        {"UIEditor/zerarurezudare/xuanshang/xs_glow.png", openFrame(170, 76, 4, {255, 220, 90, 255})},
        {"UIEditor/zerarurezudare/xuanshang/xs_row.png", rimmedBox(640, 80, {180, 150, 100, 255}, {48, 38, 30, 220})},
        {"UIEditor/zerarurezudare/xuanshang/xs_card.png", framed(210, 400, {70, 54, 40, 240})},
        {"UIEditor/varkanshouyou/renwujiequ/img_exp.png", softDot(56, {120, 200, 255, 255}, 0.6)},
        {"UIEditor/varkanshouyou/renwujiequ/img_jingbi.png", softDot(56, {255, 210, 60, 255}, 0.6)},
        // Clear areas of their layout size: the detail's quest list place, the quest icon's
        // holder, the older tracker's row buttons and the log's idle buttons.
        {"UIEditor/zerarurezudare/xuanshang/xs_place.png", Image(660, 250)},
        {"UIEditor/zerarurezudare/xuanshang/xs_icon_place.png", Image(70, 70)},
        {"UIEditor/zerarurezudare/task/rw_old_row.png", Image(250, 60)},
        {"UIEditor/zerarurezudare/task/rw_idle.png", Image(10, 10)},
        // The scripted NPC menu's backdrop and its input box.
        {"img/123.png", framed(1136, 560, {44, 34, 28, 240})},
        {"UIEditor/GUI/listview.png", rimmedBox(200, 80, {236, 226, 204, 255}, {90, 70, 50, 255})},
        // The story instances: the HUD's panel, the talk windows' strip and blinking hint, the
        // skip button, and the pass screen's turning glow.
        {"UIEditor/zerarurezudare/juqing/juqing_di.png", rimmedBox(240, 150, {150, 120, 70, 200}, {30, 24, 20, 190})},
        {"UIEditor/zerarurezudare/juqing/jq_talk_di.png", rimmedBox(960, 200, {200, 170, 110, 230}, {26, 22, 18, 215})},
        {"UIEditor/zerarurezudare/juqing/jq_hint.png", softDot(40, {255, 220, 120, 255}, 0.5)},
        {"UIEditor/zerarurezudare/juqing/jq_guang.png", bioGlow(300)},
        {"UIEditor/zerarurezudare/mainUI/tiaoguo.png", framed(120, 50, {150, 110, 60, 255})},
        // The prologue: the clouds of the opening pan, the starry backdrop (white, so that its
        // colour drift shows), the way-point marker, the ink pictures of the story screens,
        // banners, names, hints and closing title, the bond-skill icon, the speakers' portraits
        // and the reward screen's cells, glow and buttons. The dimming picture is shared with
        // every dialog and stays a stand-in.
        {"UIEditor/zerarurezudare/wing/cloud_L.png", roundCloud(160)},
        {"UIEditor/zerarurezudare/wing/cloud_R.png", roundCloud(120)},
        {"UIEditor/zerarurezudare/mission/hj_01_7_7_1.png", plain(96, 64, {255, 255, 255, 255})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_03.png", softDot(60, {250, 210, 90, 255}, 0.4)},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_04.png", arrowUp(24, 30)},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_01.png", rimmedBox(960, 200, {200, 170, 110, 230}, {40, 32, 26, 225})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_02.png", softDot(40, {255, 220, 120, 255}, 0.5)},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_06_1.png", rimmedBox(200, 120, {40, 34, 28, 255}, {200, 120, 90, 230})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_06_2.png", rimmedBox(200, 120, {40, 34, 28, 255}, {110, 150, 110, 230})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_06_3.png", rimmedBox(200, 120, {40, 34, 28, 255}, {110, 130, 190, 230})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_06_4.png", rimmedBox(200, 120, {40, 34, 28, 255}, {190, 160, 90, 230})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_06_5.png", rimmedBox(320, 120, {40, 34, 28, 255}, {170, 60, 50, 230})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_07.png", rimmedBox(960, 640, {60, 48, 36, 255}, {232, 222, 200, 240})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_07_1.png", rimmedBox(160, 160, {60, 48, 36, 255}, {200, 110, 80, 235})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_07_2.png", rimmedBox(160, 160, {60, 48, 36, 255}, {90, 150, 120, 235})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_07_3.png", rimmedBox(160, 160, {60, 48, 36, 255}, {100, 120, 190, 235})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_07_4.png", rimmedBox(160, 160, {60, 48, 36, 255}, {190, 150, 80, 235})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_07_t1.png", rimmedBox(180, 60, {60, 48, 36, 255}, {240, 220, 160, 235})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_07_t2.png", rimmedBox(80, 80, {60, 48, 36, 255}, {220, 200, 150, 235})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_07_t3.png", rimmedBox(180, 60, {60, 48, 36, 255}, {200, 180, 140, 235})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_08_4.png", inkStroke(560, 150)},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_08.png", rimmedBox(170, 56, {30, 24, 20, 255}, {200, 60, 50, 240})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_08_1.png", rimmedBox(170, 56, {30, 24, 20, 255}, {60, 130, 190, 240})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_08_2.png", rimmedBox(170, 56, {30, 24, 20, 255}, {180, 150, 60, 240})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_08_3.png", rimmedBox(170, 56, {30, 24, 20, 255}, {140, 80, 170, 240})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_09.png", rimmedBox(320, 64, {30, 24, 20, 255}, {220, 90, 50, 240})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_10_06.png", rimmedBox(420, 130, {30, 24, 20, 255}, {230, 220, 196, 250})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_12_1.png", rimmedBox(240, 64, {30, 24, 20, 255}, {150, 40, 40, 240})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_12_2.png", rimmedBox(240, 64, {30, 24, 20, 255}, {120, 50, 130, 240})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_12_3.png", rimmedBox(240, 64, {30, 24, 20, 255}, {50, 70, 130, 240})},
        {"UIEditor/zerarurezudare/logo/shuimo/xs_12_4.png", rimmedBox(240, 64, {30, 24, 20, 255}, {40, 110, 70, 240})},
        {"img/skill_icon/19314.png", disc(70, 4, {226, 190, 110, 255}, {170, 60, 130, 235})},
        // The speakers' portraits: the hero by sex, the companion and the guide.
        {"img/Face/10853.png", rimmedBox(300, 360, {200, 170, 110, 255}, {90, 110, 150, 235})},
        {"img/Face/10852.png", rimmedBox(300, 360, {200, 170, 110, 255}, {150, 90, 120, 235})},
        {"img/Face/10860.png", rimmedBox(300, 360, {200, 170, 110, 255}, {170, 80, 140, 235})},
        {"img/Face/52049.png", rimmedBox(300, 360, {200, 170, 110, 255}, {150, 140, 90, 235})},
        {"UIEditor/zerarurezudare/tongyong/wupin_di.png", rimmedBox(80, 80, {200, 170, 110, 255}, {40, 32, 26, 230})},
        {"UIEditor/zerarurezudare/tongyong/guang.png", softDot(160, {255, 230, 140, 200}, 0.2)},
        {"UIEditor/zerarurezudare/tongyong/anniu_1.png", framed(140, 52, {170, 120, 60, 255})},
        {"UIEditor/zerarurezudare/tongyong/anniu_2.png", framed(140, 52, {120, 84, 42, 255})},
    };
    for (const auto& s : stills) {
        if (!writeAtomically(s.image, out / s.path)) return 1;
    }
    if (!drawLoadingScreen(out)) return 1;
    if (!drawFirstScreenBackdrops(out)) return 1;
    if (!drawMountPictures(out)) return 1;
    if (!drawWorldMapPictures(out)) return 1;
    if (!drawAreaTeleportPictures(out)) return 1;
    if (!drawPlatePictures(out)) return 1;
    if (!drawCombatPictures(out)) return 1;
    if (!drawCombatViewPictures(out)) return 1;
    if (!drawMapScreenPictures(out)) return 1;
    if (!drawCellPictures(out)) return 1;
    if (!drawPKPictures(out)) return 1;
    if (!drawSkillButtonPictures(out)) return 1;
    if (!drawSkillEffectPictures(out)) return 1;
    if (!drawSkillBarPictures(out)) return 1;
    if (!drawBagScreenPictures(out)) return 1;
    if (!drawConsignPictures(out)) return 1;
    if (!drawEquipTipPictures(out)) return 1;
    if (!drawEquipHubPictures(out)) return 1;
    if (!drawEquipGrowthPictures(out)) return 1;
    if (!drawSkillGrowthPictures(out)) return 1;
    if (!drawBiographyPictures(out, res)) return 1;
    if (!drawTreasurePictures(out)) return 1;
    if (!drawDreamlandPictures(out)) return 1;
    if (!drawFestivalEventPictures(out)) return 1;
    if (!drawFormationPictures(out)) return 1;
    if (!drawWuHunPictures(out)) return 1;
    if (!drawGuidePictures(out)) return 1;
    if (!drawRealmPictures(out)) return 1;
    if (!drawInstancePictures(out)) return 1;
    if (!drawCopiesPictures(out)) return 1;
    if (!drawClanPictures(out)) return 1;
    if (!drawClanBossPictures(out)) return 1;
    if (!drawDuelPictures(out)) return 1;
    if (!drawFriendsPictures(out)) return 1;
    if (!drawArenaSiegePictures(out)) return 1;
    if (!drawShopPictures(out)) return 1;
    if (!drawLotteryPictures(out)) return 1;
    if (!drawBoardWheelsHuntPictures(out)) return 1;
    if (!drawDayActivityPictures(out)) return 1;
    if (!drawWelfarePictures(out)) return 1;
    if (!drawRankPictures(out)) return 1;
    if (!drawEventPictures(out)) return 1;
    if (!drawOperatingEventPictures(out)) return 1;
    if (!drawBossChallengePictures(out)) return 1;
    if (!drawMallPictures(out)) return 1;
    if (!drawGemPictures(out)) return 1;
    if (!drawSoloPictures(out)) return 1;
    std::ofstream(argv[3]) << sheets << " sheets\n";
    return 0;
}
