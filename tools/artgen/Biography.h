// The biography screens' pictures: one card "task/zjn_NN.png" for every biography of
// res/config/mydb_zhuanji_tbl.json (a framed portrait in the biography's own colour with its
// number) and the same picture under the row's NPCpicture name for the list, the list's and the dialogs' panels, the card frame, the finished mark, the hint
// button and bubble, the completion card's stamp, turning glow and decorations, and the
// story-instance quest picture.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Draw.h"

namespace drawkit {

// A panel: rim, dark inside, a thin light line inside the rim.
inline Image bioPanel(int w, int h, Color4B inside, Color4B rim) {
    Image image(w, h);
    fill(image, 0, 0, w, h, rim);
    fill(image, 4, 4, w - 8, h - 8, inside);
    fill(image, 8, 8, w - 16, 1, {255, 230, 180, 90});
    fill(image, 8, h - 9, w - 16, 1, {255, 230, 180, 90});
    return image;
}

// A biography's card: its colour, a head and shoulders, its number below.
inline Image bioCard(int id) {
    const Color4B c = hue("zjn_" + std::to_string(id));
    Image image(180, 300);
    fill(image, 0, 0, 180, 300, {70, 48, 30, 255});
    fill(image, 6, 6, 168, 288, {static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2),
                                 static_cast<uint8_t>(c.b / 2), 255});
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 180; ++x) {
            const double head = std::hypot(x - 90.0, y - 95.0);
            const double body = std::hypot((x - 90.0) / 1.6, y - 215.0);
            if (head <= 36 || (body <= 50 && y >= 170)) blend(image, x, y, c);
        }
    number(image, id < 10 ? 80 : 66, 256, id, 6, {255, 240, 200, 255});
    return image;
}

// A round seal with a ring and a bar across: the "completed" stamp and the finished mark.
inline Image bioStamp(int size) {
    Image image(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            if (d <= r && d >= r * 0.8) image.set(x, y, {210, 30, 30, 235});
            else if (d < r * 0.8 && std::abs(y + 0.5 - r) < r * 0.18) image.set(x, y, {210, 30, 30, 220});
        }
    return image;
}

// A soft ring of light with eight rays, so that its turn shows.
inline Image bioGlow(int size) {
    Image image(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - r, dy = y + 0.5 - r;
            const double d = std::hypot(dx, dy) / r;
            if (d > 1) continue;
            const double ray = std::pow(std::abs(std::cos(4 * std::atan2(dy, dx))), 12);
            const double a = (1 - d) * (0.35 + 0.65 * ray);
            image.set(x, y, {255, 220, 120, static_cast<uint8_t>(std::lround(200 * a))});
        }
    return image;
}

// A small diamond.
inline Image bioSpark(int size, Color4B c) {
    Image image(size, size);
    const double h = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::abs(x + 0.5 - h) + std::abs(y + 0.5 - h) <= h) image.set(x, y, c);
    return image;
}

// Pictures go under out; the biography table is read from res.
inline bool drawBiographyPictures(const std::filesystem::path& out, const std::filesystem::path& res) {
    const std::filesystem::path task = out / "UIEditor/zerarurezudare/task";
    std::ifstream in(res / "config/mydb_zhuanji_tbl.json");
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (!table.is_object()) {
        std::fprintf(stderr, "artgen: config/mydb_zhuanji_tbl.json does not read\n");
        return false;
    }
    for (const auto& [key, row] : table.items()) {
        const int id = std::atoi(key.c_str());
        if (id < 1 || id > 99) continue;
        char name[16];
        std::snprintf(name, sizeof name, "zjn_%02d.png", id);
        if (!writeAtomically(bioCard(id), task / name)) return false;
        // The list's portrait of the biography, named by the row.
        if (row.contains("NPCpicture") && row["NPCpicture"].is_string()) {
            const std::string portrait = row["NPCpicture"].get<std::string>();
            if (!portrait.empty() && portrait.find('/') == std::string::npos &&
                !writeAtomically(bioCard(id), task / (portrait + ".png"))) {
                return false;
            }
        }
    }
    const struct {
        const char* file;
        Image image;
    } pictures[] = {
        {"zj_bg.png", bioPanel(900, 560, {40, 30, 24, 245}, {150, 110, 60, 255})},
        {"zj_kuang.png", bioPanel(200, 430, {56, 42, 30, 255}, {190, 150, 80, 255})},
        {"zj_di.png", bioPanel(560, 420, {48, 36, 28, 245}, {170, 130, 70, 255})},
        {"zj_yiwancheng.png", bioStamp(80)},
        {"zj_wancheng.png", bioStamp(140)},
        {"zj_guang.png", bioGlow(360)},
        {"zj_xing.png", bioSpark(28, {255, 230, 150, 230})},
        {"zj_tishi.png", bioSpark(40, {240, 180, 60, 255})},
        {"zj_qipao.png", bioPanel(170, 70, {250, 240, 215, 240}, {120, 90, 50, 255})},
        {"zj_gundong.png", bioPanel(860, 8, {200, 160, 90, 255}, {200, 160, 90, 255})},
        {"jqrw.png", bioPanel(200, 120, {40, 60, 90, 255}, {120, 170, 230, 255})},
        {"zj_renwu.png", bioPanel(200, 120, {70, 56, 40, 255}, {170, 130, 70, 255})},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, task / p.file)) return false;
    }
    return true;
}

}  // namespace drawkit
