// maptiles: draws the map art that the map tables name but that is not ours to ship, into a
// resource folder, at build time, from the tables themselves:
// - the 512-pixel tiles "map/<owner>_New/W<col>H<row>.jpg" of every map that owns its tile set,
//   drawn as ground by what the tables say of each 64-pixel cell: walkable ground in the map's
//   own quiet colour, the cells the waypoint lines walk through as a road, blocked cells as
//   rock, half-transparent cells in leaf shade, safe cells paler with a light line along the
//   safe area's edge; the edges wander a little and the noise gives each kind its texture;
// - the small-map picture "UIEditor/zerarurezudare/Small_Map/<owner>.jpg", the same ground at
//   4 pixels a cell;
// - the still images that the decoration lists name, and each siege gate's standing ("_A")
//   and fallen ("_B") image "map/MapEff/<MonsterID>_A.png" / "_B.png".
//
//     maptiles RES_FOLDER STAMP_FILE
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "Draw.h"
#include "engine/sdl/Image.h"

namespace {

namespace fs = std::filesystem;
using namespace drawkit;

constexpr int kCell = 64;
constexpr int kTile = 512;
constexpr int kSmallMapCell = 4;

struct MapArt {
    int64_t file = 0;
    int64_t width = 0, height = 0;
    std::unordered_set<int64_t> blocked, trans, safe, line;
    std::vector<uint8_t> kinds;  // the Ground of each cell, filled before drawing
};

std::optional<nlohmann::json> readJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        std::fprintf(stderr, "maptiles: %s does not read as JSON\n", path.c_str());
        return std::nullopt;
    }
    return doc;
}

std::unordered_set<int64_t> cellKeys(const nlohmann::json& table) {
    std::unordered_set<int64_t> keys;
    if (!table.is_object() || !table.contains("Group") || !table["Group"].is_object()) return keys;
    for (const auto& [key, value] : table["Group"].items()) {
        try {
            keys.insert(std::stoll(key));
        } catch (const std::exception&) {
        }
    }
    return keys;
}

// The cells that the waypoint lines walk through, as the walker steps between waypoints:
// diagonally while both axes differ, then straight.
std::unordered_set<int64_t> lineCells(const nlohmann::json& way, int64_t width) {
    std::unordered_set<int64_t> cells;
    if (!way.contains("Leader") || !way["Leader"].is_array() || width <= 0) return cells;
    std::vector<int64_t> leader;
    for (const auto& v : way["Leader"])
        if (v.is_number_integer()) leader.push_back(v.get<int64_t>());
    std::vector<int64_t> counts;
    if (way.contains("LeaderCounts") && way["LeaderCounts"].is_array()) {
        for (const auto& v : way["LeaderCounts"])
            counts.push_back(v.is_number_integer() ? v.get<int64_t>() : 0);
    } else {
        counts.push_back(static_cast<int64_t>(leader.size()));
    }
    size_t at = 0;
    for (int64_t n : counts) {
        for (int64_t k = 0; k < n && at < leader.size(); ++k, ++at) {
            cells.insert(leader[at]);
            if (k == 0) continue;
            int64_t x = leader[at - 1] % width, y = leader[at - 1] / width;
            const int64_t tx = leader[at] % width, ty = leader[at] / width;
            while (x != tx || y != ty) {
                x += (tx > x) - (tx < x);
                y += (ty > y) - (ty < y);
                cells.insert(x + y * width);
            }
        }
    }
    return cells;
}

// What a cell of the map is drawn as.
enum class Ground : uint8_t { Past, Walk, Road, Rock, Shade, Safe };

// The kind of every cell, row by row, read once from the tables' cell sets: blocked first,
// then the road, the half-transparent cells and the safe area.
void classifyCells(MapArt& map) {
    map.kinds.assign(static_cast<size_t>(map.width * map.height), 0);
    for (int64_t key = 0; key < map.width * map.height; ++key) {
        const Ground g = map.blocked.count(key) ? Ground::Rock
                         : map.line.count(key)  ? Ground::Road
                         : map.trans.count(key) ? Ground::Shade
                         : map.safe.count(key)  ? Ground::Safe
                                                : Ground::Walk;
        map.kinds[static_cast<size_t>(key)] = static_cast<uint8_t>(g);
    }
}

Ground groundOf(const MapArt& map, int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= map.width || y >= map.height) return Ground::Past;
    return static_cast<Ground>(map.kinds[static_cast<size_t>(x + y * map.width)]);
}

// Value noise that repeats every 256 pixels, in [0, 1]: three octaves of smoothed lattice
// values, made once, so that every tile reads the same field and tiles join without a seam.
class Noise {
public:
    Noise() {
        std::vector<float> lattice(kSide * kSide);
        uint32_t seed = 0x9e3779b9u;
        for (float& v : lattice) {
            seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
            v = static_cast<float>(seed % 10000) / 10000.0f;
        }
        field_.assign(kSide * kSide, 0.0f);
        float weight = 0.5f, total = 0;
        for (int step : {32, 8, 2}) {
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    const int x0 = x / step * step, y0 = y / step * step;
                    const float fx = smoothstep((x - x0) / static_cast<float>(step));
                    const float fy = smoothstep((y - y0) / static_cast<float>(step));
                    auto at = [&](int lx, int ly) {
                        return lattice[static_cast<size_t>((ly % kSide) * kSide + lx % kSide)];
                    };
                    const float top = at(x0, y0) + (at(x0 + step, y0) - at(x0, y0)) * fx;
                    const float bottom =
                        at(x0, y0 + step) + (at(x0 + step, y0 + step) - at(x0, y0 + step)) * fx;
                    field_[static_cast<size_t>(y * kSide + x)] += weight * (top + (bottom - top) * fy);
                }
            total += weight;
            weight *= 0.5f;
        }
        for (float& v : field_) v /= total;
    }
    float at(int64_t x, int64_t y) const {
        return field_[static_cast<size_t>((y & (kSide - 1)) * kSide + (x & (kSide - 1)))];
    }

private:
    static constexpr int kSide = 256;
    static float smoothstep(float t) { return t * t * (3 - 2 * t); }
    std::vector<float> field_;
};

const Noise& noise() {
    static const Noise field;
    return field;
}

// A quiet ground colour of the map's own: meadow, earth, moss or dry grass.
Color4B groundColour(int64_t file) {
    static const Color4B kinds[] = {
        {104, 128, 80, 255}, {128, 112, 82, 255}, {88, 118, 92, 255}, {140, 130, 92, 255}};
    return kinds[static_cast<size_t>(file % 4)];
}

Color4B shade(Color4B c, float by) {
    auto ch = [by](uint8_t v) {
        return static_cast<uint8_t>(std::clamp(static_cast<int>(v * by), 0, 255));
    };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

Color4B mix(Color4B a, Color4B b, float t) {
    auto ch = [t](uint8_t u, uint8_t v) { return static_cast<uint8_t>(u + (v - u) * t); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
}

// The colour of the map pixel (px, py) (map pixels from the top-left corner): the cell it
// falls in after a small noisy shift, so that the edges between kinds of ground wander, with
// texture from the noise field: tufts on the walkable ground, packed earth on the roads, cracked
// stone on the blocked cells, leaf shade where the actors show half-clear, and a pale line along
// the edge of the safe area.
Color4B pixelColour(const MapArt& map, int64_t px, int64_t py, Color4B ground) {
    const Noise& n = noise();
    const int64_t wx = px + static_cast<int64_t>((n.at(px + 97, py + 31) - 0.5f) * 40);
    const int64_t wy = py + static_cast<int64_t>((n.at(px + 13, py + 173) - 0.5f) * 40);
    const int64_t cx = std::clamp<int64_t>(wx / kCell, 0, map.width - 1);
    const int64_t cy = std::clamp<int64_t>(wy / kCell, 0, map.height - 1);
    const Ground kind = groundOf(map, cx, cy);
    const float fine = n.at(px * 3, py * 3), coarse = n.at(px / 4, py / 4);
    switch (kind) {
        case Ground::Past: return {0, 0, 0, 255};
        case Ground::Rock: {
            Color4B c = shade({112, 104, 96, 255}, 0.75f + 0.4f * coarse);
            if (std::abs(n.at(px * 2 + 50, py * 2) - 0.5f) < 0.012f) c = shade(c, 0.55f);
            return shade(c, 0.93f + 0.14f * fine);
        }
        case Ground::Road: {
            const Color4B earth{160, 140, 104, 255};
            return shade(earth, 0.9f + 0.1f * fine + 0.1f * coarse);
        }
        case Ground::Shade: {
            const Color4B c = shade(ground, 0.62f + 0.25f * coarse);
            return fine > 0.62f ? shade(c, 1.12f) : c;
        }
        case Ground::Walk:
        case Ground::Safe: {
            Color4B c = shade(ground, 0.82f + 0.32f * coarse);
            if (fine > 0.7f) c = shade(c, 1.08f);
            if (fine < 0.28f) c = shade(c, 0.94f);
            if (kind == Ground::Walk) return c;
            c = mix(c, {170, 160, 130, 255}, 0.18f);
            // The safe area's edge: a pale band inside the cells that border unsafe ground.
            const int64_t ix = wx - cx * kCell, iy = wy - cy * kCell;
            const bool edge = (ix < 4 && groundOf(map, cx - 1, cy) != Ground::Safe) ||
                              (ix >= kCell - 4 && groundOf(map, cx + 1, cy) != Ground::Safe) ||
                              (iy < 4 && groundOf(map, cx, cy - 1) != Ground::Safe) ||
                              (iy >= kCell - 4 && groundOf(map, cx, cy + 1) != Ground::Safe);
            return edge ? mix(c, {235, 225, 190, 255}, 0.55f) : c;
        }
    }
    return ground;
}

Image tile(const MapArt& map, int64_t col, int64_t row) {
    Image image(kTile, kTile);
    const Color4B ground = groundColour(map.file);
    // A grain of two pixels: thousands of tiles are drawn in every build.
    for (int y = 0; y < kTile; y += 2) {
        for (int x = 0; x < kTile; x += 2) {
            const Color4B c = pixelColour(map, col * kTile + x, row * kTile + y, ground);
            for (int dy = 0; dy < 2; ++dy) {
                uint8_t* p = &image.rgba[(static_cast<size_t>(y + dy) * kTile + x) * 4];
                p[0] = p[4] = c.r, p[1] = p[5] = c.g, p[2] = p[6] = c.b, p[3] = p[7] = c.a;
            }
        }
    }
    return image;
}

// The small map: the same ground, a cell four pixels wide.
Image smallMap(const MapArt& map) {
    Image image(static_cast<int>(map.width) * kSmallMapCell,
                static_cast<int>(map.height) * kSmallMapCell);
    const Color4B ground = groundColour(map.file);
    const int64_t step = kCell / kSmallMapCell;
    for (int y = 0; y < image.height; ++y) {
        uint8_t* p = &image.rgba[static_cast<size_t>(y) * image.width * 4];
        for (int x = 0; x < image.width; ++x, p += 4) {
            const Color4B c = pixelColour(map, x * step, y * step, ground);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return image;
}

// A still decoration: a framed plate in the name's colour with a diagonal band.
Image still(const std::string& name, int size) {
    Image image(size, size);
    const Color4B c = hue(name);
    fill(image, 4, 4, size - 8, size - 8, {c.r, c.g, c.b, 230});
    for (int t = 0; t < size; ++t) fill(image, t, t, 6, 6, {255, 255, 255, 160});
    return image;
}

// A siege gate: standing, a solid wall with battlements; fallen, its rubble.
Image gate(bool standing) {
    Image image(128, 160);
    if (standing) {
        fill(image, 8, 40, 112, 120, {150, 140, 120, 255});
        for (int x = 8; x < 120; x += 28) fill(image, x, 16, 16, 24, {150, 140, 120, 255});
        fill(image, 44, 90, 40, 70, {70, 50, 40, 255});
    } else {
        for (int k = 0; k < 9; ++k)
            fill(image, 8 + (k * 37) % 100, 120 + (k * 13) % 30, 20, 14, {120, 110, 95, 255});
    }
    return image;
}

bool safeName(const std::string& path) {
    return !path.empty() && path[0] != '/' && path.find("..") == std::string::npos &&
           path.find(':') == std::string::npos;
}

// "res/x" names the file x of a resource folder.
fs::path inRes(const fs::path& res, const std::string& path) {
    return res / (path.rfind("res/", 0) == 0 ? path.substr(4) : path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: maptiles RES_FOLDER OUT_FOLDER STAMP_FILE\n");
        return 2;
    }
    // The tables are read from the resource folder; the pictures go to the output folder, which
    // the client searches after it.
    const fs::path res = argv[1];
    const fs::path out = argv[2];
    std::vector<MapArt> owners;
    std::set<std::string> stills;
    for (const auto& entry : fs::directory_iterator(res / "map")) {
        const std::string name = entry.path().filename().string();
        const size_t cut = name.find("_Info.json");
        if (cut == std::string::npos || cut + 10 != name.size()) continue;
        const std::string base = name.substr(0, cut);
        int64_t file = 0;
        try {
            file = std::stoll(base);
        } catch (const std::exception&) {
            continue;
        }
        if (auto objects = readJson(res / "map" / (base + "_Obj.json"))) {
            if (objects->contains("Group") && (*objects)["Group"].is_array())
                for (const auto& e : (*objects)["Group"])
                    if (e.value("Type", 1) == 0 && e.contains("Path") && e["Path"].is_string())
                        stills.insert(e["Path"].get<std::string>());
        }
        std::optional<nlohmann::json> info = readJson(entry.path());
        if (!info || info->value("Path", int64_t{0}) != file) continue;  // borrowers draw none
        MapArt map;
        map.file = file;
        map.width = info->value("Width", int64_t{0});
        map.height = info->value("Height", int64_t{0});
        if (map.width <= 0 || map.height <= 0 || map.width > 4096 || map.height > 4096) {
            std::fprintf(stderr, "maptiles: %s has no drawable size\n", name.c_str());
            continue;
        }
        if (auto way = readJson(res / "map" / (base + "_Way.json"))) {
            map.blocked = cellKeys(*way);
            map.line = lineCells(*way, map.width);
        }
        if (auto t = readJson(res / "map" / (base + "_Trans.json"))) map.trans = cellKeys(*t);
        if (auto t = readJson(res / "map" / (base + "_Safe.json"))) map.safe = cellKeys(*t);
        classifyCells(map);
        owners.push_back(std::move(map));
    }

    size_t tiles = 0;
    for (const MapArt& map : owners) {
        const std::string owner = std::to_string(map.file);
        const int64_t columns = (map.width + 7) / 8, rows = (map.height + 7) / 8;
        for (int64_t r = 0; r < rows; ++r) {
            for (int64_t c = 0; c < columns; ++c) {
                const fs::path path = out / "map" / (owner + "_New") /
                                      ("W" + std::to_string(c) + "H" + std::to_string(r) + ".jpg");
                if (!writeAtomically(tile(map, c, r), path)) return 1;
                ++tiles;
            }
        }
        const fs::path picture =
            out / "UIEditor" / "zerarurezudare" / "Small_Map" / (owner + ".jpg");
        if (!writeAtomically(smallMap(map), picture)) return 1;
    }

    if (auto cells = readJson(res / "config" / "mydb_CannotWalkFromMonster_tbl.json")) {
        for (const auto& [id, row] : cells->items()) {
            if (!row.is_object() || !row.contains("MonsterID")) continue;
            const std::string monster = row["MonsterID"].dump();
            if (!writeAtomically(gate(true), out / "map" / "MapEff" / (monster + "_A.png")) ||
                !writeAtomically(gate(false), out / "map" / "MapEff" / (monster + "_B.png"))) {
                return 1;
            }
            stills.erase("res/map/MapEff/" + monster + "_A.png");
            stills.erase("res/map/MapEff/" + monster + "_B.png");
        }
    }
    for (const std::string& path : stills) {
        if (!safeName(path)) {
            std::fprintf(stderr, "maptiles: decoration image %s is not a resource path\n",
                         path.c_str());
            continue;
        }
        if (!writeAtomically(still(path, 128), inRes(out, path))) return 1;
    }
    std::ofstream(argv[3]) << owners.size() << " tile sets, " << tiles << " tiles\n";
    return 0;
}
