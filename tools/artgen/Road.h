// The pictures of the first screens and of the world's HUD, each at the size its layout shows
// it: the logo, the update screen's backdrops, bars, rings and start button, the login screen
// (title, curtains, account panel, edit box, buttons, version plate and digits), the notice
// board, the server list and its pages, role creation, the HUD's head panel with its portrait,
// bars and buttons, the event and function buttons with a glyph that says what each opens, the
// quest tracker's buttons, the skill pads and function strip, the experience bar, the chat
// strip's holder, the NPC quest dialog's panel and portrait, the debug overlay's toggle and the
// shared list and dimming backgrounds. Buttons have a raised look; their captions are the
// layouts' labels, drawn by the client. Frames that the client stretches (list backgrounds,
// edit boxes) are nine-slices whose corners stay.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Draw.h"
#include "Mounts.h"
#include "SkillButtons.h"

namespace drawkit {

// What a glyph shows.
enum class Glyph {
    // glyph() has a case for each of these values and no default, so a value added here without a
    // case there draws nothing.
    None, Bag, Mail, Map, Gear, Chat, Grid, Coin, Ingot, Gift, Star, Wheel, Trophy, Flag, Dice,
    Calendar, Person, People, Dig, Scales, Eye, Download, Question, Hourglass, Potion, Sword,
    Shield, Paw, Wings, Horse, FiveDots, Trident, Formation, Mountain, Banner, Swirl, Talk,
    Moon, Door, Bars, Scroll, Bulb, Check, Cross, ArrowLeft, ArrowRight, ArrowUp, ArrowDown,
    Crown, Flame, Buffs, Plus,
};

// The difference b - a is taken as int, so it may be negative, and the sum is rounded rather than
// cut: 200 towards 100 at t = 0.25 gives 175. The clamp holds t in 0 to 1, so the result lies
// between a and b and fits a byte.
inline uint8_t channelMix(uint8_t a, uint8_t b, double t) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
}

// Mixes alpha along with the three colour channels; t = 0 gives a and t = 1 gives b.
inline Color4B mixColour(Color4B a, Color4B b, double t) {
    return {channelMix(a.r, b.r, t), channelMix(a.g, b.g, t), channelMix(a.b, b.b, t),
            channelMix(a.a, b.a, t)};
}

// A negative step darkens, and alpha is kept. The sum is made as int and clamped before it goes
// back to a byte, so it can't wrap. A channel that meets a limit stops there while the others go
// on, which shifts the hue: {240, 110, 40} by 40 becomes {255, 150, 80}.
inline Color4B lighter(Color4B c, int by) {
    auto up = [by](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + by, 0, 255)); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}

// Whether (x, y) lies inside a w x h rectangle with corners rounded by r.
inline bool insideRounded(int x, int y, int w, int h, int r) {
    // The test is made at the pixel's centre, which keeps the shape symmetric: pixel 0 and pixel w
    // - 1 are equally far from their edges.
    const double px = x + 0.5, py = y + 0.5;
    // Clamping gives the nearest point of the rectangle shrunk by r on each side. Along the
    // straight sides that point is at most r away; in a corner it is the centre of the corner's
    // arc. With w = h = 40 and r = 8, pixel (0, 20) is 7.5 away and inside, while pixel (0, 0) is
    // about 10.6 away and outside. std::clamp needs its lower bound no greater than its upper, so
    // r may be at most half of w and half of h.
    const double cx = std::clamp(px, static_cast<double>(r), static_cast<double>(w - r));
    const double cy = std::clamp(py, static_cast<double>(r), static_cast<double>(h - r));
    return std::hypot(px - cx, py - cy) <= r;
}

// A thick line from (x0, y0) to (x1, y1).
inline void stroke(Image& image, double x0, double y0, double x1, double y1, double thick,
                   Color4B c) {
    // The floor of one keeps steps at 2 or more, so the division by steps below is defined even
    // when both ends are the same point; such a line is three discs on one spot.
    const double length = std::max(1.0, std::hypot(x1 - x0, y1 - y0));
    // Two steps a pixel: a line of 30 pixels gets 61 discs half a pixel apart, close enough to
    // merge into one band.
    const int steps = static_cast<int>(length * 2);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        // The discs sit on the end points too, so the ends are round and reach half the thickness
        // past them. Glyph coordinates have to leave that room.
        ellipse(image, x, y, thick / 2, thick / 2, c, 0.8);
    }
}

// A ring of radius r and the given width.
inline void ringAt(Image& image, double cx, double cy, double r, double width, Color4B c) {
    // The radius r is the ring's outer edge, and the band lies inside it. The box reaches 2 pixels
    // further than r to take in the soft edge.
    for (int y = static_cast<int>(cy - r - 2); y <= cy + r + 2; ++y)
        for (int x = static_cast<int>(cx - r - 2); x <= cx + r + 2; ++x) {
            // The distance to the middle line of the band, which runs at r - width / 2. For r = 44
            // and width = 3 that line is at 42.5.
            const double d = std::fabs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - (r - width / 2));
            // Coverage is full up to width / 2 - 0.3 from the middle line and falls to nothing
            // over the next pixel. With r = 44 and width = 3 the ring is solid from 41.3 to 43.7
            // and gone at 40.3 and 44.7.
            const double a = std::clamp(width / 2 + 0.7 - d, 0.0, 1.0);
            // Coverage scales the colour's own alpha, so a half-clear colour stays half-clear
            // along the solid part of the ring.
            if (a > 0) blend(image, x, y, {c.r, c.g, c.b, static_cast<uint8_t>(c.a * a)});
        }
}

// A filled polygon (even-odd), its corners in order.
inline void polygon(Image& image, const std::vector<std::pair<double, double>>& p, Color4B c) {
    // These start values also settle the empty list: top stays above bottom, the row loop doesn't
    // run and nothing is drawn.
    double top = 1e9, bottom = -1e9;
    for (const auto& v : p) top = std::min(top, v.second), bottom = std::max(bottom, v.second);
    for (int y = static_cast<int>(top); y <= bottom; ++y) {
        // Each row is cut at its pixel centres, and the crossings of that one line with the edges
        // decide which pixels are filled.
        const double py = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& a = p[i];
            // The remainder joins the last corner back to the first, so callers don't repeat the
            // starting point.
            const auto& b = p[(i + 1) % p.size()];
            // An edge counts when just one of its ends is at or above the line. A corner lying
            // exactly on the line is therefore not counted twice where the outline passes through
            // it, the number of crossings is even, and a level edge is skipped, which keeps the
            // division below away from zero.
            if ((a.second <= py) != (b.second <= py)) {
                xs.push_back(a.first + (py - a.second) * (b.first - a.first) / (b.second - a.second));
            }
        }
        // Edges come in outline order, not from left to right, and the pairing below needs them
        // sorted.
        std::sort(xs.begin(), xs.end());
        // Crossings are filled in pairs, first to second, third to fourth, so concave outlines
        // such as the crown's keep their gaps. A span from 3.4 to 6.6 rounds to 3 and 7 and fills
        // pixels 3 to 6. The edges are hard, without the fading that ringAt gives. Writing i + 1 <
        // size avoids the unsigned wrap that size - 1 would have on a row without crossings.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::lround(xs[i])); x < std::lround(xs[i + 1]); ++x)
                blend(image, x, y, c);
    }
}

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it, which gives
// five points. Taking off a quarter turn puts the first corner at (cx, cy - r), so one point faces
// up.
inline void star(Image& image, double cx, double cy, double r, Color4B c) {
    std::vector<std::pair<double, double>> p;
    for (int k = 0; k < 10; ++k) {
        // The inner factor sets how thin the points are: for r = 20 the notches lie 9 pixels from
        // the centre.
        const double a = k * kPi / 5 - kPi / 2, rr = k % 2 == 0 ? r : r * 0.45;
        p.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    polygon(image, p, c);
}

// The glyph in the square (x, y, s), in the colour.
inline void glyph(Image& im, Glyph g, double x, double y, double s, Color4B c) {
    // Measures are fractions of s, so one drawing serves each button size. The line thickness t is
    // a tenth of s but not below 2, which keeps small marks readable: s = 32 gives 3.2, while s =
    // 16 gives 2 instead of 1.6.
    const double m = x + s / 2, n = y + s / 2, t = std::max(2.0, s / 10);
    // For details laid over the main colour. It must be drawn after the shape it marks, since
    // later shapes cover earlier ones throughout the switch.
    const Color4B dark{40, 30, 24, 220};
    // Turns a position in the unit square into image coordinates: at(0, 0) is the square's top
    // left corner and at(1, 1) its bottom right one.
    auto at = [&](double fx, double fy) { return std::pair<double, double>{x + fx * s, y + fy * s}; };
    switch (g) {
        case Glyph::None: break;
        case Glyph::Bag:
            ellipse(im, m, y + s * 0.62, s * 0.34, s * 0.3, c);
            // fill takes whole pixels, so the casts cut off fractions: at s = 32 a width of 0.24 s
            // is 7.68 and becomes 7. Boxes can therefore sit a fraction of a pixel off the strokes
            // and ellipses beside them, which keep their exact positions.
            fill(im, static_cast<int>(m - s * 0.12), static_cast<int>(y + s * 0.18),
                 static_cast<int>(s * 0.24), static_cast<int>(s * 0.2), c);
            stroke(im, m - s * 0.2, y + s * 0.36, m + s * 0.2, y + s * 0.36, t, dark);
            break;
        case Glyph::Mail:
            fill(im, static_cast<int>(x + s * 0.12), static_cast<int>(y + s * 0.25),
                 static_cast<int>(s * 0.76), static_cast<int>(s * 0.5), c);
            // The two strokes run from the upper corners to one shared point at the middle, which
            // makes the flap; they need the filled envelope under them.
            stroke(im, x + s * 0.14, y + s * 0.28, m, y + s * 0.55, t, dark);
            stroke(im, x + s * 0.86, y + s * 0.28, m, y + s * 0.55, t, dark);
            break;
        case Glyph::Map:
            polygon(im, {at(0.12, 0.25), at(0.38, 0.18), at(0.38, 0.75), at(0.12, 0.82)}, c);
            // The middle fold slopes the other way and is 50 darker, and gaps of 0.02 s separate
            // it from its neighbours; this is what makes one sheet read as three folds.
            polygon(im, {at(0.4, 0.18), at(0.62, 0.25), at(0.62, 0.82), at(0.4, 0.75)}, lighter(c, -50));
            polygon(im, {at(0.64, 0.25), at(0.88, 0.18), at(0.88, 0.75), at(0.64, 0.82)}, c);
            break;
        case Glyph::Gear:
            // Eight spokes, 45 degrees apart, start at the centre. The hub disc then swallows them
            // out to 0.3 s, so just their ends stand out as teeth. The dark hole comes last, or
            // the hub would cover it.
            for (int k = 0; k < 8; ++k) {
                const double a = k * kPi / 4;
                stroke(im, m, n, m + std::cos(a) * s * 0.4, n + std::sin(a) * s * 0.4, s * 0.14, c);
            }
            ellipse(im, m, n, s * 0.3, s * 0.3, c);
            ellipse(im, m, n, s * 0.12, s * 0.12, dark);
            break;
        case Glyph::Chat:
            ellipse(im, m, y + s * 0.45, s * 0.38, s * 0.28, c);
            // The bubble's tail overlaps the ellipse at its upper corners, so the two join without
            // a seam.
            polygon(im, {at(0.25, 0.6), at(0.45, 0.66), at(0.18, 0.86)}, c);
            for (int k = -1; k <= 1; ++k) ellipse(im, m + k * s * 0.16, y + s * 0.45, t * 0.7, t * 0.7, dark);
            break;
        case Glyph::Grid:
            // Cells of 0.18 s at a pitch of 0.25 s span 0.16 to 0.84, which leaves equal margins
            // on both sides.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    fill(im, static_cast<int>(x + s * (0.16 + 0.25 * i)),
                         static_cast<int>(y + s * (0.16 + 0.25 * j)), static_cast<int>(s * 0.18),
                         static_cast<int>(s * 0.18), c);
            break;
        case Glyph::Coin:
            ellipse(im, m, n, s * 0.36, s * 0.36, c);
            ringAt(im, m, n, s * 0.3, t * 0.6, dark);
            fill(im, static_cast<int>(m - s * 0.08), static_cast<int>(n - s * 0.08),
                 static_cast<int>(s * 0.16), static_cast<int>(s * 0.16), dark);
            break;
        case Glyph::Ingot:
            // The block is wider at the top than at the foot, and a lighter ellipse across its
            // upper edge rounds it off.
            polygon(im, {at(0.12, 0.5), at(0.88, 0.5), at(0.72, 0.78), at(0.28, 0.78)}, c);
            ellipse(im, m, y + s * 0.46, s * 0.22, s * 0.14, lighter(c, 40));
            break;
        case Glyph::Gift:
            fill(im, static_cast<int>(x + s * 0.18), static_cast<int>(y + s * 0.4),
                 static_cast<int>(s * 0.64), static_cast<int>(s * 0.44), c);
            // The lid is wider than the box by 0.06 s on each side and lighter, so the two stay
            // distinct; the ribbon has to follow both to cross them.
            fill(im, static_cast<int>(x + s * 0.12), static_cast<int>(y + s * 0.3),
                 static_cast<int>(s * 0.76), static_cast<int>(s * 0.14), lighter(c, 30));
            fill(im, static_cast<int>(m - t / 2), static_cast<int>(y + s * 0.3), static_cast<int>(t),
                 static_cast<int>(s * 0.54), {200, 40, 40, 255});
            ellipse(im, m - s * 0.12, y + s * 0.24, s * 0.1, s * 0.07, {200, 40, 40, 255});
            ellipse(im, m + s * 0.12, y + s * 0.24, s * 0.1, s * 0.07, {200, 40, 40, 255});
            break;
        // The centre is lowered a little because a five-pointed star reaches further up than down:
        // its lower points end about 0.81 r below the centre, its top one a full r above it.
        case Glyph::Star: star(im, m, n + s * 0.03, s * 0.4, c); break;
        case Glyph::Wheel:
            ringAt(im, m, n, s * 0.38, t, c);
            // Spokes end at 0.34 s, inside the ring's band at 0.38 s, so they join it without
            // poking out.
            for (int k = 0; k < 6; ++k) {
                const double a = k * kPi / 3;
                stroke(im, m, n, m + std::cos(a) * s * 0.34, n + std::sin(a) * s * 0.34, t * 0.8, c);
            }
            // The pointer has its own red and is drawn last. Its tip at 0.2 passes the ring's top
            // edge at 0.12, so it overlaps the rim.
            polygon(im, {at(0.44, 0.04), at(0.56, 0.04), at(0.5, 0.2)}, {220, 50, 40, 255});
            break;
        case Glyph::Trophy:
            polygon(im, {at(0.25, 0.18), at(0.75, 0.18), at(0.66, 0.52), at(0.34, 0.52)}, c);
            // The handles are rings centred near the cup's upper corners. Their inner halves fall
            // on the cup, which has the same colour, so the outer halves are what shows.
            ringAt(im, x + s * 0.26, y + s * 0.32, s * 0.12, t * 0.7, c);
            ringAt(im, x + s * 0.74, y + s * 0.32, s * 0.12, t * 0.7, c);
            fill(im, static_cast<int>(m - s * 0.05), static_cast<int>(y + s * 0.5),
                 static_cast<int>(s * 0.1), static_cast<int>(s * 0.2), c);
            fill(im, static_cast<int>(x + s * 0.3), static_cast<int>(y + s * 0.7),
                 static_cast<int>(s * 0.4), static_cast<int>(s * 0.1), c);
            break;
        case Glyph::Flag:
            stroke(im, x + s * 0.25, y + s * 0.14, x + s * 0.25, y + s * 0.88, t, c);
            polygon(im, {at(0.28, 0.16), at(0.82, 0.26), at(0.28, 0.52)}, {220, 60, 50, 255});
            break;
        case Glyph::Dice:
            fill(im, static_cast<int>(x + s * 0.18), static_cast<int>(y + s * 0.18),
                 static_cast<int>(s * 0.64), static_cast<int>(s * 0.64), c);
            // The first entry names std::pair and fixes the list's element type; the plain braces
            // after it rely on that. The five positions are the centre and four corners 0.18 s
            // from it on each axis.
            for (auto [fx, fy] : {std::pair{0.32, 0.32}, {0.5, 0.5}, {0.68, 0.68}, {0.68, 0.32}, {0.32, 0.68}})
                ellipse(im, x + fx * s, y + fy * s, s * 0.06, s * 0.06, dark);
            break;
        case Glyph::Calendar:
            fill(im, static_cast<int>(x + s * 0.16), static_cast<int>(y + s * 0.2),
                 static_cast<int>(s * 0.68), static_cast<int>(s * 0.64), c);
            fill(im, static_cast<int>(x + s * 0.16), static_cast<int>(y + s * 0.2),
                 static_cast<int>(s * 0.68), static_cast<int>(s * 0.14), {200, 50, 40, 255});
            // Three columns and two rows of day marks, starting at 0.44, below the red head strip
            // that ends at 0.34.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 2; ++j)
                    fill(im, static_cast<int>(x + s * (0.24 + 0.19 * i)),
                         static_cast<int>(y + s * (0.44 + 0.18 * j)), static_cast<int>(s * 0.12),
                         static_cast<int>(s * 0.1), dark);
            break;
        case Glyph::Person:
            ellipse(im, m, y + s * 0.34, s * 0.15, s * 0.15, c);
            ellipse(im, m, y + s * 0.8, s * 0.3, s * 0.24, c);
            break;
        case Glyph::People:
            ellipse(im, x + s * 0.36, y + s * 0.36, s * 0.12, s * 0.12, c);
            ellipse(im, x + s * 0.36, y + s * 0.78, s * 0.22, s * 0.2, c);
            // The second figure is higher, 40 darker and drawn after the first, so it stays
            // distinct where the two bodies overlap.
            ellipse(im, x + s * 0.66, y + s * 0.3, s * 0.12, s * 0.12, lighter(c, -40));
            ellipse(im, x + s * 0.66, y + s * 0.72, s * 0.22, s * 0.2, lighter(c, -40));
            break;
        case Glyph::Dig:
            // Drawn in its own colours, sheet and cross alike, so the caller's colour has no
            // effect on this glyph.
            polygon(im, {at(0.12, 0.2), at(0.88, 0.2), at(0.88, 0.8), at(0.12, 0.8)}, {225, 200, 150, 255});
            stroke(im, x + s * 0.4, y + s * 0.35, x + s * 0.64, y + s * 0.62, t, {200, 40, 40, 255});
            stroke(im, x + s * 0.64, y + s * 0.35, x + s * 0.4, y + s * 0.62, t, {200, 40, 40, 255});
            break;
        case Glyph::Scales:
            stroke(im, m, y + s * 0.18, m, y + s * 0.8, t, c);
            stroke(im, x + s * 0.18, y + s * 0.3, x + s * 0.82, y + s * 0.3, t, c);
            ellipse(im, x + s * 0.22, y + s * 0.56, s * 0.14, s * 0.07, c);
            ellipse(im, x + s * 0.78, y + s * 0.56, s * 0.14, s * 0.07, c);
            fill(im, static_cast<int>(x + s * 0.32), static_cast<int>(y + s * 0.78),
                 static_cast<int>(s * 0.36), static_cast<int>(t), c);
            break;
        case Glyph::Eye:
            ellipse(im, m, n, s * 0.4, s * 0.22, c);
            ellipse(im, m, n, s * 0.14, s * 0.14, dark);
            break;
        case Glyph::Download:
            // The shaft runs down to 0.6, past the arrowhead's base at 0.5, so no gap opens
            // between them; the head's tip stops at 0.74, clear of the tray line at 0.8.
            stroke(im, m, y + s * 0.16, m, y + s * 0.6, t * 1.4, c);
            polygon(im, {at(0.28, 0.5), at(0.72, 0.5), at(0.5, 0.74)}, c);
            fill(im, static_cast<int>(x + s * 0.2), static_cast<int>(y + s * 0.8),
                 static_cast<int>(s * 0.6), static_cast<int>(t), c);
            break;
        case Glyph::Question:
            ringAt(im, m, y + s * 0.34, s * 0.18, t * 1.2, c);
            fill(im, static_cast<int>(x + s * 0.26), static_cast<int>(y + s * 0.34),
                 static_cast<int>(s * 0.24), static_cast<int>(s * 0.2), {0, 0, 0, 0});
            stroke(im, m, y + s * 0.52, m, y + s * 0.64, t * 1.2, c);
            ellipse(im, m, y + s * 0.78, t * 0.8, t * 0.8, c);
            break;
        case Glyph::Hourglass:
            // The two triangles share the point (0.5, 0.5), which forms the neck.
            polygon(im, {at(0.25, 0.16), at(0.75, 0.16), at(0.5, 0.5)}, c);
            polygon(im, {at(0.5, 0.5), at(0.75, 0.84), at(0.25, 0.84)}, c);
            break;
        case Glyph::Potion:
            // The flask is red whatever the caller passes; that colour goes to the neck, and the
            // stopper has a brown of its own.
            ellipse(im, m, y + s * 0.64, s * 0.26, s * 0.24, {220, 60, 60, 255});
            fill(im, static_cast<int>(m - s * 0.08), static_cast<int>(y + s * 0.2),
                 static_cast<int>(s * 0.16), static_cast<int>(s * 0.24), c);
            fill(im, static_cast<int>(m - s * 0.1), static_cast<int>(y + s * 0.14),
                 static_cast<int>(s * 0.2), static_cast<int>(s * 0.08), {150, 100, 60, 255});
            break;
        case Glyph::Sword:
            // The blade rises to the right, and the shorter guard crosses it at a right angle near
            // its lower end.
            stroke(im, x + s * 0.26, y + s * 0.74, x + s * 0.8, y + s * 0.2, t * 1.2, c);
            stroke(im, x + s * 0.16, y + s * 0.6, x + s * 0.4, y + s * 0.84, t, {220, 180, 90, 255});
            break;
        case Glyph::Shield:
            polygon(im, {at(0.2, 0.18), at(0.8, 0.18), at(0.8, 0.5), at(0.5, 0.86), at(0.2, 0.5)}, c);
            stroke(im, m, y + s * 0.24, m, y + s * 0.74, t, dark);
            break;
        case Glyph::Paw:
            ellipse(im, m, y + s * 0.64, s * 0.2, s * 0.16, c);
            // Four toes in an arc, the inner two higher than the outer two, above the pad.
            for (auto [fx, fy] : {std::pair{0.26, 0.42}, {0.42, 0.28}, {0.58, 0.28}, {0.74, 0.42}})
                ellipse(im, x + fx * s, y + fy * s, s * 0.08, s * 0.1, c);
            break;
        case Glyph::Wings:
            // The second wing mirrors the first: each x of one is 1 minus the x of the other (0.48
            // and 0.52, 0.1 and 0.9). A change to one side needs the same change on the other.
            polygon(im, {at(0.48, 0.5), at(0.1, 0.2), at(0.14, 0.56), at(0.3, 0.74)}, c);
            polygon(im, {at(0.52, 0.5), at(0.9, 0.2), at(0.86, 0.56), at(0.7, 0.74)}, c);
            break;
        case Glyph::Horse:
            // One concave outline of seven corners for neck and head; it depends on polygon's
            // pairing of crossings to keep the notch under the jaw open.
            polygon(im, {at(0.3, 0.84), at(0.36, 0.44), at(0.56, 0.16), at(0.78, 0.3), at(0.72, 0.4),
                         at(0.58, 0.36), at(0.6, 0.84)}, c);
            break;
        case Glyph::FiveDots: {
            // One colour for each of the five dots, so the caller's colour isn't used. The loop
            // below indexes this array, and its count has to match the number of entries.
            const Color4B colours[] = {{230, 210, 90, 255}, {120, 200, 110, 255}, {90, 150, 240, 255},
                                       {230, 80, 60, 255},  {170, 130, 90, 255}};
            for (int k = 0; k < 5; ++k) {
                // Steps of 72 degrees from the top; as y grows downwards, the dots follow each
                // other clockwise in the array's order.
                const double a = k * 2 * kPi / 5 - kPi / 2;
                ellipse(im, m + std::cos(a) * s * 0.28, n + std::sin(a) * s * 0.28, s * 0.11,
                        s * 0.11, colours[k]);
            }
            break;
        }
        case Glyph::Trident:
            stroke(im, m, y + s * 0.3, m, y + s * 0.88, t, c);
            stroke(im, x + s * 0.28, y + s * 0.16, x + s * 0.28, y + s * 0.36, t, c);
            stroke(im, x + s * 0.72, y + s * 0.16, x + s * 0.72, y + s * 0.36, t, c);
            stroke(im, x + s * 0.28, y + s * 0.36, x + s * 0.72, y + s * 0.36, t, c);
            stroke(im, m, y + s * 0.1, m, y + s * 0.36, t, c);
            break;
        case Glyph::Formation:
            // Thin lines join three corners, and the discs then cover the line ends. The fourth
            // disc sits at the triangle's centre: (0.2 + 0.76 + 0.76) / 3 is about 0.57.
            stroke(im, m, y + s * 0.2, x + s * 0.2, y + s * 0.76, t * 0.6, c);
            stroke(im, x + s * 0.2, y + s * 0.76, x + s * 0.8, y + s * 0.76, t * 0.6, c);
            stroke(im, x + s * 0.8, y + s * 0.76, m, y + s * 0.2, t * 0.6, c);
            for (auto [fx, fy] : {std::pair{0.5, 0.2}, {0.2, 0.76}, {0.8, 0.76}, {0.5, 0.57}})
                ellipse(im, x + fx * s, y + fy * s, s * 0.09, s * 0.09, c);
            break;
        case Glyph::Mountain:
            polygon(im, {at(0.08, 0.82), at(0.4, 0.24), at(0.6, 0.56), at(0.7, 0.42), at(0.92, 0.82)}, c);
            // The snow cap reuses the main peak's corner (0.4, 0.24), and its lower corners lie
            // close to the two slopes at height 0.37, so it follows the outline. Moving the peak
            // means moving the cap.
            polygon(im, {at(0.33, 0.37), at(0.4, 0.24), at(0.47, 0.37)}, {250, 250, 255, 255});
            break;
        case Glyph::Banner:
            stroke(im, x + s * 0.22, y + s * 0.12, x + s * 0.22, y + s * 0.9, t, c);
            // The corner at (0.52, 0.52) is above the two lower ends at 0.62 and cuts the notch in
            // the cloth's hem.
            polygon(im, {at(0.26, 0.16), at(0.78, 0.16), at(0.78, 0.62), at(0.52, 0.52), at(0.26, 0.62)},
                    {90, 140, 220, 255});
            break;
        case Glyph::Swirl:
            // Sixty dots, 0.2 radians apart, wind 11.8 radians, not quite two turns, while the
            // radius grows from 0.05 s to about 0.4 s. Fewer dots with the same step would shorten
            // the spiral rather than thin it.
            for (int i = 0; i < 60; ++i) {
                const double a = i * 0.2, r = s * 0.05 + i * s * 0.006;
                ellipse(im, m + std::cos(a) * r, n + std::sin(a) * r, t * 0.5, t * 0.5, c, 0.8);
            }
            break;
        case Glyph::Talk:
            ellipse(im, m, y + s * 0.42, s * 0.38, s * 0.26, c);
            polygon(im, {at(0.6, 0.6), at(0.78, 0.58), at(0.8, 0.84)}, c);
            // A bar with a dot under it, centred in the bubble, is what tells this glyph from
            // Chat, which has three dots in a row.
            fill(im, static_cast<int>(m - s * 0.04), static_cast<int>(y + s * 0.28),
                 static_cast<int>(s * 0.08), static_cast<int>(s * 0.16), dark);
            ellipse(im, m, y + s * 0.53, t * 0.6, t * 0.6, dark);
            break;
        case Glyph::Moon:
            ellipse(im, m, n, s * 0.34, s * 0.34, c);
            ellipse(im, m + s * 0.16, n - s * 0.1, s * 0.3, s * 0.3, {0, 0, 0, 255});
            break;
        case Glyph::Door:
            fill(im, static_cast<int>(x + s * 0.22), static_cast<int>(y + s * 0.14),
                 static_cast<int>(s * 0.4), static_cast<int>(s * 0.72), c);
            ellipse(im, x + s * 0.54, n, t * 0.6, t * 0.6, dark);
            stroke(im, x + s * 0.66, n, x + s * 0.9, n, t, c);
            polygon(im, {at(0.84, 0.4), at(0.96, 0.5), at(0.84, 0.6)}, c);
            break;
        case Glyph::Bars:
            for (int k = 0; k < 3; ++k)
                fill(im, static_cast<int>(x + s * 0.18), static_cast<int>(y + s * (0.24 + 0.22 * k)),
                     static_cast<int>(s * 0.64), static_cast<int>(t * 1.2), c);
            break;
        case Glyph::Scroll:
            fill(im, static_cast<int>(x + s * 0.24), static_cast<int>(y + s * 0.18),
                 static_cast<int>(s * 0.52), static_cast<int>(s * 0.64), c);
            ellipse(im, m, y + s * 0.18, s * 0.3, s * 0.06, lighter(c, -50));
            ellipse(im, m, y + s * 0.82, s * 0.3, s * 0.06, lighter(c, -50));
            for (int k = 0; k < 3; ++k)
                fill(im, static_cast<int>(x + s * 0.32), static_cast<int>(y + s * (0.32 + 0.14 * k)),
                     static_cast<int>(s * 0.36), static_cast<int>(std::max(1.0, t * 0.5)), dark);
            break;
        case Glyph::Bulb:
            // The bulb keeps its yellow whatever colour is passed; that colour goes to the socket
            // below.
            ellipse(im, m, y + s * 0.4, s * 0.24, s * 0.24, {255, 230, 110, 255});
            fill(im, static_cast<int>(m - s * 0.1), static_cast<int>(y + s * 0.6),
                 static_cast<int>(s * 0.2), static_cast<int>(s * 0.18), c);
            break;
        case Glyph::Check:
            // Both strokes meet at (0.42, 0.74), where their round ends form a smooth corner.
            stroke(im, x + s * 0.2, y + s * 0.52, x + s * 0.42, y + s * 0.74, t * 1.4, c);
            stroke(im, x + s * 0.42, y + s * 0.74, x + s * 0.82, y + s * 0.26, t * 1.4, c);
            break;
        case Glyph::Cross:
            stroke(im, x + s * 0.26, y + s * 0.26, x + s * 0.74, y + s * 0.74, t * 1.4, c);
            stroke(im, x + s * 0.74, y + s * 0.26, x + s * 0.26, y + s * 0.74, t * 1.4, c);
            break;
        // The four arrows are plain triangles without a shaft, each reaching from about 0.24 to
        // 0.7 or 0.76 along its direction.
        case Glyph::ArrowLeft: polygon(im, {at(0.7, 0.16), at(0.7, 0.84), at(0.24, 0.5)}, c); break;
        case Glyph::ArrowRight: polygon(im, {at(0.3, 0.16), at(0.76, 0.5), at(0.3, 0.84)}, c); break;
        case Glyph::ArrowUp: polygon(im, {at(0.16, 0.7), at(0.5, 0.24), at(0.84, 0.7)}, c); break;
        case Glyph::ArrowDown: polygon(im, {at(0.16, 0.3), at(0.84, 0.3), at(0.5, 0.76)}, c); break;
        case Glyph::Crown:
            // Three tips with two notches between them: a row cut at height 0.4 gives six
            // crossings, and so three separate spans.
            polygon(im, {at(0.12, 0.78), at(0.12, 0.3), at(0.32, 0.52), at(0.5, 0.2), at(0.68, 0.52),
                         at(0.88, 0.3), at(0.88, 0.78)}, c);
            break;
        case Glyph::Flame:
            // The round base and the pointed top share one orange and overlap, which makes a
            // single drop; the paler core has to come after both. The colours are fixed, so the
            // one passed in has no effect.
            ellipse(im, m, y + s * 0.62, s * 0.26, s * 0.24, {240, 110, 40, 255});
            polygon(im, {at(0.26, 0.6), at(0.5, 0.08), at(0.74, 0.6)}, {240, 110, 40, 255});
            ellipse(im, m, y + s * 0.66, s * 0.12, s * 0.14, {255, 220, 110, 255});
            break;
        case Glyph::Buffs:
            // An upward arrow in a fixed green, its head overlapping the shaft by 0.02 s so that
            // no gap shows.
            polygon(im, {at(0.2, 0.56), at(0.5, 0.2), at(0.8, 0.56)}, {110, 220, 120, 255});
            fill(im, static_cast<int>(m - s * 0.12), static_cast<int>(y + s * 0.54),
                 static_cast<int>(s * 0.24), static_cast<int>(s * 0.28), {110, 220, 120, 255});
            break;
        case Glyph::Plus:
            stroke(im, m, y + s * 0.22, m, y + s * 0.78, t * 1.4, c);
            stroke(im, x + s * 0.22, n, x + s * 0.78, n, t * 1.4, c);
            break;
    }
}

// A raised button: a rounded plate lighter at the top, a dark rim and a bright top edge. The
// pressed look is darker and has no top edge.
inline Image raisedButton(int w, int h, Color4B base, bool pressed = false) {
    Image image(w, h);
    // A fifth of the shorter side, and at least 3: a 160 x 60 button gets corners of 12 pixels.
    // The floor means a side must be at least 6 pixels for insideRounded's bounds to hold.
    const int r = std::max(3, std::min(w, h) / 5);
    const Color4B rim = lighter(base, -80);
    // A red base of {180, 60, 45} runs from {225, 105, 90} down to {145, 25, 10}; pressed, it runs
    // from {150, 30, 15} to {120, 0, 0}, with the channels that would go below zero held there.
    const Color4B top = pressed ? lighter(base, -30) : lighter(base, 45);
    const Color4B bottom = pressed ? lighter(base, -60) : lighter(base, -35);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels outside the rounded shape are never set and stay clear, so the corners show
            // what lies behind the button.
            if (!insideRounded(x, y, w, h, r)) continue;
            // The rim is what lies in the shape but outside the same shape drawn in by 2 pixels
            // with a radius 2 smaller. That keeps it 2 pixels wide round the corners as well as
            // along the sides.
            const bool edge = !insideRounded(x - 2, y - 2, w - 4, h - 4, std::max(1, r - 2)) ||
                              x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            // Dividing by h - 1 lets the last row reach the bottom shade in full; it needs a
            // height of at least 2.
            Color4B c = edge ? rim : mixColour(top, bottom, y / static_cast<double>(h - 1));
            // The bright edge starts right under the rim and is a twelfth of the height, at least
            // one row: rows 2 to 6 for a height of 60, row 2 alone for a height of 22.
            if (!edge && !pressed && y >= 2 && y < 2 + std::max(1, h / 12)) c = lighter(c, 40);
            // The plate is written as fully opaque, whatever alpha the base colour carries.
            image.set(x, y, {c.r, c.g, c.b, 255});
        }
    return image;
}

// A round button of the size: a gold rim, the colour inside, lighter towards the top, and
// the glyph.
inline Image roundButton(int size, Color4B base, Glyph g, Color4B ink = {250, 244, 225, 255}) {
    Image image(size, size);
    // The rim is a sixteenth of the size but not below 2: about 3.1 pixels on a 50-pixel button
    // and 2 on a 24-pixel one.
    const double c = size / 2.0, rim = std::max(2.0, size / 16.0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
            if (d > c) continue;
            // Alpha falls off over the outermost pixel, which smooths the circle: a pixel centre
            // 0.4 inside the edge gets 40 per cent, an alpha of 102.
            const double edge = std::clamp(c - d, 0.0, 1.0);
            // Light depends on the row, not on the distance from the centre, so the face looks lit
            // from above; the rim is one flat gold.
            Color4B col = d > c - rim ? Color4B{226, 190, 110, 255}
                                      : mixColour(lighter(base, 50), lighter(base, -40),
                                                  y / static_cast<double>(size));
            col.a = static_cast<uint8_t>(255 * edge);
            image.set(x, y, col);
        }
    // The glyph's square takes 0.64 of the size, with 0.18 on each side, so it is centred: on a
    // 50-pixel button it runs from 9 to 41. It comes last, on top of the finished face;
    // Glyph::None leaves the face bare.
    glyph(image, g, size * 0.18, size * 0.18, size * 0.64, ink);
    return image;
}

// A square button with rounded corners, raised, and the glyph on it.
inline Image iconButton(int w, int h, Color4B base, Glyph g, Color4B ink = {250, 244, 225, 255}) {
    Image image = raisedButton(w, h, base);
    // Measured by the shorter side, so the glyph stays square on a wide button: 46 x 30 gives 21
    // pixels, placed at (12.5, 4.5).
    const double s = std::min(w, h) * 0.7;
    glyph(image, g, (w - s) / 2, (h - s) / 2, s, ink);
    return image;
}

// A panel: dark and half-clear, with a gold rim and a fine inner line, corners rounded. As a
// nine-slice its corners stay when the client stretches it.
inline Image panel(int w, int h, Color4B inside = {40, 30, 24, 225},
                   Color4B rim = {200, 160, 90, 255}) {
    Image image(w, h);
    // A sixth of the shorter side, capped by the 48: a panel of 24 gets corners of 4, and from 48
    // upwards the corner stays at 8. Large panels thus share one corner size, which suits the
    // fixed corners of a nine-slice.
    const int r = std::max(3, std::min({w, h, 48}) / 6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!insideRounded(x, y, w, h, r)) continue;
            const bool outer = !insideRounded(x - 2, y - 2, w - 4, h - 4, std::max(1, r - 2)) ||
                               x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            // The line runs 5 pixels in from each side. The second half of the test bounds it to
            // that inner rectangle; without it each stroke would run on past the corners to the
            // rim.
            const bool line = !outer && (x == 5 || y == 5 || x == w - 6 || y == h - 6) &&
                              x >= 5 && y >= 5 && x <= w - 6 && y <= h - 6;
            // The inner line takes the rim's hue at a fixed alpha of 120, so it is half-clear even
            // on a panel whose inside is opaque.
            image.set(x, y, outer ? rim : line ? Color4B{rim.r, rim.g, rim.b, 120} : inside);
        }
    return image;
}

// A horizontal bar lighter in its upper half, with a dark line under it; the client stretches
// it along its length, so it changes only from top to bottom.
inline Image bar(int w, int h, Color4B c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        // The floor of one keeps a bar of a single row from dividing by zero.
        const double t = y / static_cast<double>(std::max(1, h - 1));
        // Two ramps meet at the plain colour at 0.45 of the height: 70 lighter at the top edge, 70
        // darker at the bottom. The break lies above the middle, so the shaded part is the larger
        // one.
        Color4B row = t < 0.45 ? mixColour(lighter(c, 70), c, t / 0.45) : mixColour(c, lighter(c, -70), (t - 0.45) / 0.55);
        // The last row replaces the ramp's value and makes the dark line.
        if (y == h - 1) row = lighter(c, -110);
        for (int x = 0; x < w; ++x) image.set(x, y, row);
    }
    return image;
}

// An ink landscape is drawn elsewhere; this is a plain top-to-bottom wash.
inline Image wash(int w, int h, Color4B top, Color4B bottom) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        // The last row gets the bottom colour exactly; the division needs a height of at least 2.
        // Alpha is mixed too, so a wash can grow denser as it goes down.
        const Color4B c = mixColour(top, bottom, y / static_cast<double>(h - 1));
        for (int x = 0; x < w; ++x) image.set(x, y, c);
    }
    return image;
}

// A portrait: head and shoulders on a round ground of the colour, in a gold ring.
inline Image portrait(int w, int h, Color4B ground, Color4B robe) {
    Image image(w, h);
    // The disc is fitted to the shorter side with a margin of one pixel: 96 x 96 gives r = 47, 190
    // x 200 gives 94.
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1;
    ellipse(image, cx, cy, r, r, {226, 190, 110, 255});
    // The ground is a second disc, 4 pixels smaller, laid over the gold one; what stays uncovered
    // is the ring.
    ellipse(image, cx, cy, r - 4, r - 4, ground);
    // The figure gets a clear image of its own because the shoulders reach 1.22 r below the
    // centre, past the ring. Drawn straight on the portrait they would cover the gold.
    Image figure(w, h);
    ellipse(figure, cx, cy - r * 0.18, r * 0.3, r * 0.34, {240, 210, 180, 255});
    // Comes after the face, so the hair lies over its upper part.
    ellipse(figure, cx, cy - r * 0.42, r * 0.34, r * 0.16, {30, 24, 24, 255});
    ellipse(figure, cx, cy + r * 0.72, r * 0.62, r * 0.5, robe);
    // Copies the figure within radius r - 4, the ground's own radius, so the shoulders are cut off
    // along the inside of the ring. Clear parts of the figure leave the ground as it is.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) < r - 4) blend(image, x, y, figure.at(x, y));
    return image;
}

// A title plate: a red seal band with gold edges and three bold brush marks.
inline Image titlePlate(int w, int h) {
    Image image(w, h);
    // A half-clear dark oval goes down first, so that it shows as a shade above and below the
    // band.
    ellipse(image, w / 2.0, h / 2.0, w / 2.0 - 4, h / 2.0 - 10, {30, 20, 18, 150});
    // Whole-number fractions of the size: 420 x 200 gives a band 336 wide and 100 high, starting
    // at (42, 50).
    const int bandTop = h / 4, bandH = h / 2;
    fill(image, w / 10, bandTop, w * 8 / 10, bandH, {160, 40, 34, 240});
    fill(image, w / 10, bandTop, w * 8 / 10, 4, {235, 200, 120, 255});
    fill(image, w / 10, bandTop + bandH - 4, w * 8 / 10, 4, {235, 200, 120, 255});
    const Color4B ink{250, 236, 200, 255};
    for (int k = 0; k < 3; ++k) {
        // The marks start at 0.22, 0.44 and 0.66 of the width and are about 0.12 wide, so they
        // don't touch. They keep to the middle 60 per cent of the band's height, clear of the gold
        // edges.
        const double x0 = w * (0.22 + 0.22 * k), yt = bandTop + bandH * 0.2, yb = bandTop + bandH * 0.8;
        stroke(image, x0, yt, x0 + w * 0.1, yt, 7, ink);
        stroke(image, x0 + w * 0.05, yt, x0 + w * 0.05, yb, 7, ink);
        stroke(image, x0 - w * 0.01, yb, x0 + w * 0.11, yb - bandH * 0.25, 6, ink);
    }
    return image;
}

// A curtain band: dark red folds with a gold hem on the side that faces the screen.
inline Image curtain(int w, int h, bool hemBelow) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The sine is moved into 0 to 1 to serve as a mixing weight. It depends on x alone, so
            // the folds hang straight down, one about every 52 pixels (2 pi / 0.12).
            const double fold = 0.5 + 0.5 * std::sin(x * 0.12);
            image.set(x, y, mixColour({90, 20, 20, 255}, {150, 40, 36, 255}, fold));
        }
    // Has to follow the loop, which paints the whole picture. The upper curtain has its hem on the
    // last 6 rows, the lower one on the first 6.
    fill(image, 0, hemBelow ? h - 6 : 0, w, 6, {220, 180, 90, 255});
    return image;
}

// A hanging decoration: a cord with knots and a tassel, for the sides of the login screen.
inline Image tassel(int w, int h) {
    Image image(w, h);
    const double m = w / 2.0;
    stroke(image, m, 0, m, h * 0.62, 4, {200, 50, 40, 255});
    for (double fy : {0.18, 0.38}) ellipse(image, m, h * fy, w * 0.14, w * 0.14, {230, 190, 100, 255});
    // The skirt begins at 0.62 of the height, where the cord ends, and widens from 0.32 to 0.52 of
    // the width.
    polygon(image, {{m - w * 0.16, h * 0.62}, {m + w * 0.16, h * 0.62}, {m + w * 0.26, h * 0.95},
                    {m - w * 0.26, h * 0.95}},
            {200, 50, 40, 255});
    return image;
}

// A branch hanging into the screen from a top corner, with leaves.
inline Image sideBranch(int w, int h, bool mirrored) {
    Image image(w, h);
    const Color4B bark{60, 44, 36, 255}, leaf{90, 130, 90, 230};
    // The branch is laid as 101 overlapping discs instead of with stroke(), because it bends and
    // gets thinner along its length.
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0;
        // Along the branch x grows evenly from 0.05 to 0.85 of the width, while the drop grows
        // with the square of t, from 0.1 to 0.6 of the height: nearly level at the root, steeper
        // towards the tip.
        const double x = w * (0.05 + 0.8 * t), y = h * (0.1 + 0.5 * t * t);
        // Mirroring changes just the x position, so the left and right branches are exact
        // reflections.
        const double px = mirrored ? w - x : x;
        ellipse(image, px, y, 4 - 2 * t, 4 - 2 * t, bark, 0.8);
        // Leaves come at i = 7, 21, 35 and so on up to 91, seven in all, hung 10 pixels below the
        // bark.
        if (i % 14 == 7) ellipse(image, px, y + 10, 12, 7, leaf);
    }
    return image;
}

// A turning ring: bright at one end fading round to the other.
inline Image spinner(int size, Color4B c) {
    Image image(size, size);
    const double m = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - m, dy = y + 0.5 - m, d = std::hypot(dx, dy);
            // Keeps a band 7 pixels wide, from 9 to 2 pixels inside the edge: for a size of 60,
            // radii 21 to 28. The rest stays clear.
            if (d > m - 2 || d < m - 9) continue;
            // With the arguments in this order the angle is measured from straight up. Shifted and
            // scaled, it starts at 0 at the bottom and grows clockwise: about 0.25 at the left,
            // 0.5 at the top, 0.75 at the right, and 1 back at the bottom.
            const double turn = (std::atan2(dx, -dy) + kPi) / (2 * kPi);
            // Alpha follows the turn from 30 to 255, about 86 at the left and 143 at the top, with
            // a sharp step at the bottom where the bright end meets the faint one. The colour's
            // own alpha isn't used.
            image.set(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(30 + 225 * turn))});
        }
    return image;
}

// A bar's empty trough: a dark rounded slot with a light rim.
inline Image trough(int w, int h) {
    Image image = panel(w, h, {20, 16, 14, 210}, {150, 130, 100, 255});
    return image;
}

// A word plate: a pale band with a bar for each character, as a stand-in for a drawn caption.
inline Image captionPlate(int w, int h, int chars, Color4B band, Color4B ink) {
    Image image(w, h);
    ellipse(image, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 2, band);
    // The marks share the middle three fifths of the width. For 300 pixels and 4 characters each
    // step is 45, starting at 60, so the first mark covers 63 to 101. There must be at least one
    // character, and a step has to be wider than the 6 pixels taken off for the gaps.
    const int step = w * 3 / 5 / chars, x0 = w / 5;
    for (int i = 0; i < chars; ++i) fill(image, x0 + i * step + 3, h / 3, step - 6, h / 3, ink);
    return image;
}

// A hollow frame that glows: bright at its rim fading inwards.
inline Image glowFrame(int w, int h, Color4B c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The distance to the nearest edge, 0 on the outermost pixels, which gives square
            // corners.
            const int d = std::min({x, y, w - 1 - x, h - 1 - y});
            if (d > 6) continue;
            // Seven rings fade evenly: an alpha of 230 stays 230 at the edge and is down to 32 on
            // the seventh pixel. The middle is left unset, so a button beneath shows through.
            image.set(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(c.a * (1 - d / 7.0))});
        }
    return image;
}

// A server's state lamp: a lit disc with a highlight.
inline Image stateLamp(Color4B c) {
    Image image(40, 30);
    ellipse(image, 20, 15, 9, 9, c);
    // The highlight is off centre to the upper left and lies wholly within the 9-pixel disc, so
    // the lamp's outline stays round.
    ellipse(image, 17, 12, 3, 3, lighter(c, 90));
    return image;
}

// A rounded box of one colour (the clear stand-in is Image(w, h)).
inline Image roundedBox(int w, int h, Color4B c) {
    Image image(w, h);
    // A quarter of the shorter side, at least 2: a 180 x 30 plate gets corners of 7. With the
    // floor of 2, a side of 4, as on the narrow scroll bar, is the least that insideRounded's
    // bounds allow.
    const int r = std::max(2, std::min(w, h) / 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (insideRounded(x, y, w, h, r)) image.set(x, y, c);
    return image;
}

// The edit box: a dark field, lighter at its top and left edges only, because the client
// crops the picture to the box's size from its top-left corner; big enough for the largest
// box.
inline Image editField(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color4B c{24, 20, 18, 200};
            // The order of the tests matters: the light edge wins where it meets the darker strip,
            // which then fills rows 2 to 4 as a shadow under it. Nothing marks the right and
            // bottom sides, since a crop would cut that off.
            if (y < 2 || x < 2) c = {170, 150, 110, 255};
            else if (y < 5) c = {14, 12, 10, 210};
            image.set(x, y, c);
        }
    return image;
}

// Draws the pictures into a table under res and then writes them in the table's order. Returns
// true when the last one is written and false at the first that fails. Nothing here is random, so
// a second run draws the same pixels. To add a picture, add a row with its path and an image of
// the wanted size.
inline bool drawRoadPictures(const std::filesystem::path& res) {
    namespace fs = std::filesystem;
    const fs::path ui = res / "UIEditor";
    const fs::path main = ui / "zerarurezudare/mainUI";
    const fs::path mission = ui / "zerarurezudare/mission";
    const fs::path dengru = ui / "zerarurezudare/dengru";
    // Shared base colours. The button helpers derive their shades from them by fixed steps, brown
    // {120, 84, 50} for example giving a rim of {40, 4, 0}, so a change here recolours each button
    // that names the colour.
    const Color4B gold{190, 140, 60, 255}, red{180, 60, 45, 255}, blue{60, 100, 170, 255},
        green{70, 140, 80, 255}, purple{120, 70, 150, 255}, teal{50, 130, 140, 255},
        brown{120, 84, 50, 255}, grey{100, 96, 90, 255};
    // The whole table is built before the first file is written, so the images are held in memory
    // together until the function returns.
    const struct {
        fs::path path;
        Image image;
    } pictures[] = {
        // The update screen: its two strips (checking, loading), the progress trough, the two
        // turning rings and the start button.
        {ui / "gengxin/jiancha.png", captionPlate(300, 40, 4, {20, 16, 14, 150}, {240, 226, 190, 230})},
        {ui / "gengxin/jiazai.png", captionPlate(300, 40, 4, {20, 16, 14, 150}, {240, 226, 190, 230})},
        {ui / "gengxin/jindu_di.png", trough(600, 40)},
        {ui / "gengxin/quan_01.png", spinner(60, {250, 220, 140, 255})},
        {ui / "gengxin/quan_02.png", spinner(60, {200, 230, 250, 255})},
        {ui / "gengxin/kaishi_01.png", iconButton(200, 70, red, Glyph::ArrowRight)},
        {ui / "gengxin/kaishi_02.png", raisedButton(200, 70, red, true)},
        // The login screen.
        {ui / "denglu/biaoti.png", titlePlate(420, 200)},
        {ui / "denglu/mubu_shang.png", curtain(960, 49, true)},
        {ui / "denglu/mubu_xia.png", curtain(960, 49, false)},
        {ui / "denglu/zhanghao_di.png", panel(400, 180)},
        {ui / "denglu/denglu_an.png", raisedButton(160, 60, red)},
        {ui / "denglu/denglu_an2.png", raisedButton(160, 60, red, true)},
        {ui / "denglu/fuwuqi_an.png", raisedButton(120, 50, brown)},
        {ui / "denglu/xuanfu_an.png", raisedButton(120, 50, brown)},
        {ui / "denglu/banben_di.png", roundedBox(180, 30, {20, 16, 14, 160})},
        {ui / "denglu/zhuangshi_zuo.png", tassel(120, 300)},
        {ui / "denglu/zhuangshi_you.png", tassel(120, 300)},
        {ui / "GUI/shurukuang.png", editField(420, 80)},
        {ui / "GUI/shuzi.png", digitSheet(12, 20, 3, {250, 240, 210, 255})},
        // Shared: the list views' stretched background and the dimming picture that the
        // client scales over the screen.
        {ui / "GUI/listviewbox.png", panel(24, 24, {0, 0, 0, 40}, {160, 130, 80, 110})},
        {ui / "GUI/zhezhao2.png", wash(96, 64, {0, 0, 0, 255}, {0, 0, 0, 255})},
        // The layout editor's blank image, which the map's tile pool starts its sprites on.
        {ui / "GUI/image.png", Image(2, 2)},
        // The server screen's hidden corner buttons: clear, as small as the smallest of them.
        {ui / "GUI/touming.png", Image(80, 50)},
        // The notice board.
        {ui / "zerarurezudare/gonggao/gonggao_di.png", panel(840, 560, {52, 40, 30, 245})},
        {ui / "zerarurezudare/gonggao/gouxuan_kuang.png", panel(40, 40, {24, 20, 18, 230})},
        {ui / "zerarurezudare/gonggao/gouxuan.png", [] {
             // glyph() draws into an image that already exists, so pictures made in several steps
             // use a lambda that is called on the spot. This one has the size of the tick box
             // above it, 40 x 40, with the mark inset by 4.
             Image i(40, 40);
             glyph(i, Glyph::Check, 4, 4, 32, {120, 230, 110, 255});
             return i;
         }()},
        {ui / "zerarurezudare/gonggao/guanbi_an.png", roundButton(60, red, Glyph::Cross)},
        // The server list: its panel, the two zone tabs, the recent row, a server row and its
        // button, the three state lamps (open, busy, under maintenance), and the server-select screen's title, decorations, cloud,
        // server plate and buttons.
        {dengru / "fuwuqi_liebiao_di.png", panel(700, 520, {52, 40, 30, 245})},
        {dengru / "fenye_an.png", raisedButton(140, 50, brown)},
        {dengru / "zuijin_di.png", panel(640, 80, {30, 24, 20, 200})},
        {dengru / "fuwuqi_tiao_di.png", Image(640, 80)},
        {dengru / "fuwuqi_an.png", raisedButton(300, 70, {96, 78, 58, 255})},
        {dengru / "fwq_07.png", stateLamp({90, 220, 90, 255})},
        {dengru / "fwq_07_2.png", stateLamp({240, 170, 50, 255})},
        {dengru / "fwq_07_3.png", stateLamp({150, 150, 150, 255})},
        {res / "ios/00.png", raisedButton(120, 50, brown)},
        {dengru / "biaoti.png", titlePlate(420, 200)},
        {dengru / "zhuangshi_zuo.png", tassel(160, 320)},
        {dengru / "zhuangshi_you.png", tassel(160, 320)},
        {dengru / "shuzhi_zuo.png", sideBranch(300, 200, false)},
        {dengru / "shuzhi_you.png", sideBranch(300, 200, true)},
        {dengru / "fuwuqi_di.png", panel(420, 60, {24, 20, 18, 210})},
        {dengru / "jinru_an.png", raisedButton(200, 70, red)},
        {dengru / "jinru_an2.png", raisedButton(200, 70, red, true)},
        {dengru / "xuanfu_an.png", raisedButton(110, 50, brown)},
        {dengru / "gonggao_an.png", roundButton(80, brown, Glyph::Scroll)},
        {dengru / "zhanghao_an.png", raisedButton(120, 50, brown)},
        // Role creation.
        {ui / "zerarurezudare/juese/nv_an.png", roundButton(120, {170, 80, 120, 255}, Glyph::None)},
        {ui / "zerarurezudare/juese/nan_an.png", roundButton(120, {70, 100, 170, 255}, Glyph::None)},
        {ui / "zerarurezudare/juese/mingzi_di.png", panel(360, 70, {30, 24, 20, 220})},
        {ui / "zerarurezudare/juese/shaizi_an.png", iconButton(56, 56, brown, Glyph::Dice)},
        {ui / "zerarurezudare/juese/chuangjian_an.png", raisedButton(200, 70, red)},
        {ui / "zerarurezudare/juese/chuangjian_an2.png", raisedButton(200, 70, red, true)},
        // The debug overlay's toggle.
        {ui / "zerarurezudare/beibao/10207_05.png", raisedButton(100, 40, grey)},
        // The HUD's head: panel, portrait, bars with their end marks, VIP button, mark and
        // digits, the fight value plate, PK and map buttons, the buff button. The panel is
        // opaque and as deep as the top row's three lines: the folded row slides under it and
        // is hidden there, its texts with it.
        {main / "head_di.png", [] {
             // The inside is opaque already, but panel() draws its inner line at alpha 120, which
             // is why the loop below is needed. It skips pixels of alpha 0, so the rounded corners
             // stay clear.
             Image i = panel(330, 150, {30, 24, 20, 255});
             // Its inner line too, so nothing of the folded row shows through it.
             for (int y = 0; y < i.height; ++y)
                 for (int x = 0; x < i.width; ++x)
                     if (Color4B c = i.at(x, y); c.a > 0) i.set(x, y, {c.r, c.g, c.b, 255});
             // A gold disc of radius 52 under a dark one of 49 leaves a ring of 3 pixels and a
             // well that has room for the 96-pixel portraits, whose discs have radius 47.
             ellipse(i, 53, 61, 52, 52, {226, 190, 110, 255});
             ellipse(i, 53, 61, 49, 49, {20, 16, 14, 255});
             return i;
         }()},
        {main / "Img_Portrait.png", portrait(96, 96, {70, 110, 160, 255}, {60, 90, 150, 255})},
        // The main role's portrait over it, by sex (the duel screen shows the same picture).
        {main / "50017.png", portrait(96, 96, {90, 120, 150, 255}, {50, 80, 140, 255})},
        {main / "50021.png", portrait(96, 96, {160, 110, 130, 255}, {170, 70, 110, 255})},
        {main / "Img_HPBar.png", bar(168, 17, {200, 40, 36, 255})},
        {main / "Img_MPBar.png", bar(168, 17, {50, 110, 220, 255})},
        {main / "Img_HPEnd.png", roundedBox(6, 21, {255, 220, 200, 255})},
        {main / "Img_MPEnd.png", roundedBox(6, 21, {210, 230, 255, 255})},
        {main / "Btn_VIP.png", raisedButton(64, 24, {150, 110, 40, 255})},
        {main / "Img_VIPMark.png", [] {
             Image i(20, 20);
             glyph(i, Glyph::Crown, 0, 0, 20, {255, 220, 90, 255});
             return i;
         }()},
        {main / "vip_num.png", digitSheet(14, 20, 3, {255, 220, 90, 255})},
        {main / "Img_FightValue.png", [] {
             // The flame takes a square of 28 pixels at the left end and leaves the rest of the
             // plate empty.
             Image i = roundedBox(140, 30, {30, 22, 18, 190});
             glyph(i, Glyph::Flame, 2, 1, 28, {255, 200, 90, 255});
             return i;
         }()},
        {main / "Btn_PKMode.png", raisedButton(60, 22, {150, 50, 40, 255})},
        {main / "Btn_Map.png", iconButton(60, 24, teal, Glyph::Map)},
        {main / "Btn_Buffs.png", iconButton(40, 36, grey, Glyph::Buffs)},
        // The event and shop buttons of the top row, each with its glyph.
        {main / "Btn_Mall.png", roundButton(46, gold, Glyph::Coin)},
        {main / "Btn_recharge.png", roundButton(46, gold, Glyph::Ingot)},
        {main / "Btn_welfare.png", roundButton(46, red, Glyph::Gift)},
        {main / "Btn_shanhai.png", roundButton(46, teal, Glyph::Wheel)},
        {main / "Btn_operating.png", roundButton(46, purple, Glyph::Gift)},
        {main / "Btn_openserver.png", roundButton(46, red, Glyph::Flag)},
        {main / "Btn_firstpay.png", roundButton(46, gold, Glyph::Gift)},
        {main / "Btn_comment.png", roundButton(46, blue, Glyph::Star)},
        {main / "Btn_kfzone.png", roundButton(46, blue, Glyph::Calendar)},
        {main / "Btn_merged.png", roundButton(46, teal, Glyph::Flag)},
        {main / "Btn_luckystar.png", roundButton(46, purple, Glyph::Star)},
        {main / "Btn_luckydial.png", roundButton(46, gold, Glyph::Wheel)},
        {main / "Btn_festival.png", roundButton(46, red, Glyph::Flame)},
        {main / "Btn_lottery.png", roundButton(46, purple, Glyph::Wheel)},
        {main / "Btn_rankspend.png", roundButton(46, brown, Glyph::Trophy)},
        {main / "Btn_rankcharge.png", roundButton(46, gold, Glyph::Trophy)},
        {main / "Btn_luckystar2.png", roundButton(46, blue, Glyph::Star)},
        {main / "Btn_boardgame.png", roundButton(46, green, Glyph::Dice)},
        {main / "Btn_srvcharge.png", roundButton(46, teal, Glyph::Trophy)},
        {main / "Btn_srvspend.png", roundButton(46, purple, Glyph::Trophy)},
        {main / "Btn_RowToggle.png", roundButton(36, grey, Glyph::None)},
        {main / "Img_RowOpen.png", [] {
             // The arrow is a picture apart because the row's toggle button is drawn with
             // Glyph::None; the up and down arrows share one size, so either fits the same place.
             Image i(24, 24);
             glyph(i, Glyph::ArrowUp, 0, 0, 24, {250, 240, 210, 255});
             return i;
         }()},
        {main / "Img_RowShut.png", [] {
             Image i(24, 24);
             glyph(i, Glyph::ArrowDown, 0, 0, 24, {250, 240, 210, 255});
             return i;
         }()},
        // The right-hand buttons.
        {main / "Btn_Daily.png", roundButton(50, green, Glyph::Calendar)},
        {main / "Btn_Ranking.png", roundButton(50, gold, Glyph::Trophy)},
        {main / "Btn_Tournament.png", roundButton(50, red, Glyph::Sword)},
        {main / "Btn_Preview.png", roundButton(50, blue, Glyph::Eye)},
        {main / "Btn_FriendApply.png", roundButton(50, green, Glyph::People)},
        {main / "Btn_TreasureDig.png", roundButton(50, brown, Glyph::Dig)},
        {main / "Btn_ClanHelp.png", roundButton(50, blue, Glyph::Banner)},
        {main / "Btn_Consign.png", roundButton(50, teal, Glyph::Scales)},
        {main / "Btn_BattleServer.png", roundButton(50, red, Glyph::Flag)},
        {main / "Btn_BattleServer2.png", roundButton(50, purple, Glyph::Flag)},
        {main / "Btn_BattleServer3.png", roundButton(50, blue, Glyph::Flag)},
        // The reminders on the left: a button for the text and a glowing frame.
        {main / "Btn_Remind1.png", raisedButton(150, 50, {70, 56, 42, 255})},
        {main / "Btn_Remind2.png", raisedButton(150, 50, {70, 56, 42, 255})},
        {main / "Btn_Remind3.png", raisedButton(150, 50, {70, 56, 42, 255})},
        {main / "Btn_Remind4.png", raisedButton(150, 50, {70, 56, 42, 255})},
        {main / "Img_RemindFrame1.png", glowFrame(150, 50, {255, 220, 110, 230})},
        {main / "Img_RemindFrame2.png", glowFrame(150, 50, {255, 220, 110, 230})},
        {main / "Img_RemindFrame3.png", glowFrame(150, 50, {255, 220, 110, 230})},
        {main / "Img_RemindFrame4.png", glowFrame(150, 50, {255, 220, 110, 230})},
        {main / "Btn_PrologueExit.png", iconButton(60, 30, red, Glyph::Door)},
        {main / "Btn_Download.png", roundButton(50, blue, Glyph::Download)},
        {main / "Btn_Spare.png", roundButton(50, grey, Glyph::Question)},
        {main / "Btn_Unfinished.png", roundButton(50, grey, Glyph::Hourglass)},
        {main / "Img_Clear.png", Image(50, 50)},
        // The chat strip's holder and button, the function menu, its panel and arrow and the
        // ten function buttons, the second-row toggle, the bag and potion buttons.
        {main / "Img_ChatHolder.png", panel(310, 100, {16, 12, 10, 150}, {120, 100, 70, 160})},
        {main / "Btn_Chat.png", roundButton(50, blue, Glyph::Chat)},
        {main / "Btn_FuncMenu.png", roundButton(55, brown, Glyph::Grid)},
        {main / "Img_FuncPanel.png", panel(410, 140)},
        {main / "Img_FuncArrow.png", [] {
             // The triangle fills the picture to its borders and points right. Row 5 is cut at 5.5
             // and fills pixels 0 to 5; the widest rows are at the middle.
             Image i(10, 20);
             polygon(i, {{0, 0}, {10, 10}, {0, 20}}, {226, 190, 110, 255});
             return i;
         }()},
        {main / "Btn_Func_skills.png", roundButton(55, blue, Glyph::Sword)},
        {main / "Btn_Func_clan.png", roundButton(55, green, Glyph::Banner)},
        {main / "Btn_Func_wuxing.png", roundButton(55, grey, Glyph::FiveDots)},
        {main / "Btn_Func_godweapon.png", roundButton(55, purple, Glyph::Trident)},
        {main / "Btn_Func_mount.png", roundButton(55, brown, Glyph::Horse)},
        {main / "Btn_Func_equip.png", roundButton(55, teal, Glyph::Shield)},
        {main / "Btn_Func_pet.png", roundButton(55, green, Glyph::Paw)},
        {main / "Btn_Func_deploy.png", roundButton(55, red, Glyph::Formation)},
        {main / "Btn_Func_wing.png", roundButton(55, blue, Glyph::Wings)},
        {main / "Btn_Func_realm.png", roundButton(55, purple, Glyph::Mountain)},
        // The icons a newly opened function flies in with, the same glyphs.
        {main / "mu_01_20.png", roundButton(55, blue, Glyph::Sword)},
        {main / "mu_01_21.png", roundButton(55, green, Glyph::Banner)},
        {main / "mu_01_19.png", roundButton(55, grey, Glyph::FiveDots)},
        {main / "sq_01_01.png", roundButton(55, purple, Glyph::Trident)},
        {main / "zq.png", roundButton(55, brown, Glyph::Horse)},
        {main / "mu_01_22.png", roundButton(55, teal, Glyph::Shield)},
        {main / "mu_01_17.png", roundButton(55, green, Glyph::Paw)},
        {main / "10138.png", roundButton(55, red, Glyph::Formation)},
        {main / "10194.png", roundButton(55, blue, Glyph::Wings)},
        {main / "10130.png", roundButton(55, purple, Glyph::Mountain)},
        {main / "Btn_SecondRow.png", roundButton(40, grey, Glyph::ArrowLeft)},
        {main / "Btn_Bag.png", roundButton(50, brown, Glyph::Bag)},
        {main / "Btn_Potion.png", roundButton(50, red, Glyph::Potion)},
        // The skill bar's extras: the pads behind the small skills, the transform, NPC,
        // dreamland, pet-trial and exit buttons, the boss panel and its slide tab, the menu
        // button, the function strip's slots and band, and the bag button.
        {main / "_0026_pad.png", [] {
             // A faint ring, 88 pixels across and 3 wide, in the middle of a 150-pixel square; the
             // rest of the pad is clear.
             Image i(150, 150);
             ringAt(i, 75, 75, 44, 3, {230, 210, 160, 90});
             return i;
         }()},
        {main / "_0024_bianshen.png", roundButton(70, purple, Glyph::Swirl)},
        {main / "_0024_npc.png", roundButton(80, gold, Glyph::Talk)},
        {main / "_0024_huanjing.png", roundButton(60, blue, Glyph::Moon)},
        {main / "_0024_chongwu.png", roundButton(60, green, Glyph::Paw)},
        {main / "_0024_tuichu.png", roundButton(60, red, Glyph::Door)},
        {main / "_0028_yz_di.png", panel(230, 260)},
        {main / "_0028_yz_kai.png", iconButton(30, 70, brown, Glyph::ArrowRight)},
        {main / "_0024_caidan.png", roundButton(60, brown, Glyph::Bars)},
        {main / "_0029_gn.png", roundButton(60, {80, 64, 48, 255}, Glyph::None)},
        {main / "_0029_gn_di.png", [] {
             // The wash comes first because it sets each pixel of the image. The gold lines then
             // take the first and last 2 of the 70 rows, and their positions depend on that
             // height.
             Image i = wash(780, 70, {20, 16, 14, 120}, {20, 16, 14, 170});
             fill(i, 0, 0, 780, 2, {200, 160, 90, 200});
             fill(i, 0, 68, 780, 2, {200, 160, 90, 200});
             return i;
         }()},
        {main / "_0024_beibao.png", roundButton(60, brown, Glyph::Bag)},
        // The experience bar.
        {main / "Img_ExpBack.png", bar(960, 12, {40, 34, 30, 255})},
        {main / "Img_ExpFill.png", bar(960, 12, {230, 180, 50, 255})},
        // The quest tracker's buttons and marks.
        {mission / "btn_mail.png", iconButton(44, 40, brown, Glyph::Mail)},
        {mission / "btn_set.png", iconButton(44, 40, grey, Glyph::Gear)},
        {mission / "btn_xuanshang.png", iconButton(44, 40, gold, Glyph::Scroll)},
        {mission / "btn_tishi.png", iconButton(44, 40, teal, Glyph::Bulb)},
        {mission / "red_dot.png", [] {
             Image i(16, 16);
             ellipse(i, 8, 8, 7, 7, {230, 40, 30, 255});
             return i;
         }()},
        {mission / "tishi_gou.png", [] {
             Image i(16, 16);
             glyph(i, Glyph::Check, 0, 0, 16, {120, 230, 110, 255});
             return i;
         }()},
        {mission / "gundong.png", roundedBox(4, 270, {220, 190, 130, 200})},
        {mission / "chuansong.png", roundButton(34, blue, Glyph::Swirl)},
        {mission / "btn_qianwang.png", iconButton(46, 30, green, Glyph::ArrowRight)},
        {mission / "btn_lingqu.png", iconButton(46, 30, gold, Glyph::Check)},
        {mission / "btn_shousuo.png", raisedButton(36, 40, brown)},
        {mission / "jiantou_zuo.png", [] {
             Image i(28, 28);
             glyph(i, Glyph::ArrowLeft, 0, 0, 28, {250, 240, 210, 255});
             return i;
         }()},
        {mission / "jiantou_you.png", [] {
             Image i(28, 28);
             glyph(i, Glyph::ArrowRight, 0, 0, 28, {250, 240, 210, 255});
             return i;
         }()},
        {mission / "btn_renwu.png", iconButton(36, 44, brown, Glyph::Scroll)},
        {mission / "btn_guanbi.png", roundButton(24, red, Glyph::Cross)},
        {ui / "zerarurezudare/tongyong/hongdian.png", [] {
             Image i(20, 20);
             // The disc has radius 9 in a 20-pixel square, which leaves a one-pixel margin, so its
             // edge isn't cut; the pale spot up and to the left of the centre is drawn after it.
             ellipse(i, 10, 10, 9, 9, {230, 40, 30, 255});
             ellipse(i, 8, 7, 3, 3, {255, 170, 160, 255});
             return i;
         }()},
        // The spinner of the reconnect screen, which every player meets when the link drops,
        // and of the waiting screen.
        {ui / "zerarurezudare/tongyong/jiazai.png", spinner(80, {250, 220, 140, 255})},
        // The NPC quest dialog: its panel, the portrait's frame, the reward cells, the title
        // line and the portrait of the demo's quest NPC.
        {ui / "varkanshouyou/renwujiequ/renwu_di.png", panel(900, 260, {44, 34, 28, 240})},
        {ui / "varkanshouyou/renwujiequ/face_di.png", panel(190, 200, {70, 58, 46, 230})},
        {ui / "varkanshouyou/renwujiequ/title_line.png", wash(420, 4, {226, 190, 110, 255}, {150, 110, 60, 255})},
        {ui / "zerarurezudare/beibao/gezi_1.png", panel(82, 82, {30, 24, 20, 230}, {190, 160, 110, 255})},
        {res / "img/Face/4901.png", portrait(190, 200, {120, 150, 120, 255}, {150, 90, 60, 255})},
    };
    for (const auto& p : pictures) {
        // Stops at the first picture that can't be written. Those before it stay on disk and the
        // later ones aren't tried, so after a false result the folder may hold a mix of new and
        // older pictures.
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
