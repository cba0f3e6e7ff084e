// artgen: draws the art that the effects name but that is not ours to ship, into a resource
// folder, at build time. Every animation of the two frame tables gets its sheet
// ("NewEffect/<name>/ALL.png"): each frame a figure with its number in its cell, directed
// animations with an arrow toward their facing and undirected ones with an arrow to the right
// (the way pointed plays turn them), so frame changes, mirroring and turning show in
// pictures. The particle images (soft dots, a sparkle, a rain streak, a flake, a petal) and
// the still images the effects use are drawn too.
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
#include <string>

#include "Draw.h"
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
    for (int i = 0; i < frames; ++i) {
        const int w = group[static_cast<size_t>(i)].value("w", mw);
        const int h = group[static_cast<size_t>(i)].value("h", mh);
        const int x0 = (i % mwc) * mw, y0 = (i / mwc) * mh;
        const int inset = std::max(1, std::min(w, h) / 12);
        fill(image, x0 + inset, y0 + inset, w - 2 * inset, h - 2 * inset, body);
        // A darker band whose height grows with the frame number.
        const int band = (h - 2 * inset) * (i + 1) / (frames + 1);
        fill(image, x0 + inset, y0 + h - inset - band, w - 2 * inset, band, {0, 0, 0, 70});
        const int scale = std::max(1, std::min(w / 14, h / 12));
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

// A small red badge with a white centre, the mark beside a head icon's ring.
Image badge() {
    Image image = softDot(20, {230, 40, 40, 255}, 0.8);
    fill(image, 8, 5, 4, 7, {255, 255, 255, 255});
    fill(image, 8, 13, 4, 3, {255, 255, 255, 255});
    return image;
}

int drawTable(const fs::path& res, const fs::path& table) {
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
        if (!writeAtomically(sheet(name, row), res / "NewEffect" / name / "ALL.png")) return -1;
        ++drawn;
    }
    return drawn;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen RES_FOLDER STAMP_FILE\n");
        return 2;
    }
    const fs::path res = argv[1];
    int sheets = 0;
    for (const char* table : {"NewEffect/Effect_LL_Ani_3.json", "NewEffect/Effect_LL_Ani_4.json"}) {
        const int n = drawTable(res, res / table);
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
    };
    for (const auto& s : stills) {
        if (!writeAtomically(s.image, res / s.path)) return 1;
    }
    std::ofstream(argv[2]) << sheets << " sheets\n";
    return 0;
}
