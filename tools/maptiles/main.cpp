// maptiles: draws the map art that the map tables name but that is not ours to ship, into a
// resource folder, at build time, from the tables themselves:
// - the 512-pixel tiles "map/<owner>_New/W<col>H<row>.jpg" of every map that owns its tile set:
//   each 64-pixel cell walkable (the map's own colour) or blocked (dark), half-transparent
//   cells lighter, safe cells bluish, the cells of the waypoint lines marked, a grid line round
//   every cell and its column over its row in the corner, and the tile's own column and row
//   large in its middle, so a picture shows which tile went where;
// - the small-map picture "UIEditor/zerarurezudare/Small_Map/<owner>.jpg", 4 pixels a cell;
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

Color4B cellColour(const MapArt& map, int64_t key, Color4B ground) {
    if (map.blocked.count(key)) return {52, 40, 44, 255};
    Color4B c = ground;
    if (map.safe.count(key)) c = {110, 150, 215, 255};
    if (map.trans.count(key)) c = {static_cast<uint8_t>((c.r + 255) / 2),
                                   static_cast<uint8_t>((c.g + 255) / 2),
                                   static_cast<uint8_t>((c.b + 255) / 2), 255};
    return c;
}

// Fills a rectangle with one opaque colour, clipped to the picture.
void solid(Image& image, int x0, int y0, int w, int h, Color4B c) {
    const int xa = std::max(0, x0), xb = std::min(image.width, x0 + w);
    const int ya = std::max(0, y0), yb = std::min(image.height, y0 + h);
    for (int y = ya; y < yb; ++y) {
        uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + xa) * 4];
        for (int x = xa; x < xb; ++x, p += 4) {
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
}

Image tile(const MapArt& map, int64_t col, int64_t row) {
    Image image(kTile, kTile);
    const Color4B ground = hue("map" + std::to_string(map.file));
    solid(image, 0, 0, kTile, kTile, {0, 0, 0, 255});
    for (int cy = 0; cy < kTile / kCell; ++cy) {
        for (int cx = 0; cx < kTile / kCell; ++cx) {
            const int64_t x = col * (kTile / kCell) + cx, y = row * (kTile / kCell) + cy;
            if (x >= map.width || y >= map.height) continue;  // past the map: black
            const int64_t key = x + y * map.width;
            const int px = cx * kCell, py = cy * kCell;
            solid(image, px, py, kCell, kCell, cellColour(map, key, ground));
            solid(image, px, py, kCell, 1, {0, 0, 0, 255});
            solid(image, px, py, 1, kCell, {0, 0, 0, 255});
            if (map.line.count(key)) solid(image, px + 24, py + 24, 16, 16, {250, 220, 60, 255});
            number(image, px + 4, py + 4, static_cast<int>(x), 2, {255, 255, 255, 220});
            number(image, px + 4, py + 16, static_cast<int>(y), 2, {255, 255, 255, 220});
        }
    }
    // The tile's own place, large: column, then row.
    number(image, 200, 220, static_cast<int>(col), 8, {255, 255, 255, 150});
    number(image, 200, 270, static_cast<int>(row), 8, {255, 255, 255, 150});
    return image;
}

Image smallMap(const MapArt& map) {
    Image image(static_cast<int>(map.width) * kSmallMapCell,
                static_cast<int>(map.height) * kSmallMapCell);
    const Color4B ground = hue("map" + std::to_string(map.file));
    for (int64_t y = 0; y < map.height; ++y)
        for (int64_t x = 0; x < map.width; ++x)
            solid(image, static_cast<int>(x) * kSmallMapCell, static_cast<int>(y) * kSmallMapCell,
                  kSmallMapCell, kSmallMapCell, cellColour(map, x + y * map.width, ground));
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
