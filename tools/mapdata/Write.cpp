/*
 * Turns the authored data into JSON text built by hand, so that long lists wrap, records take one
 * line each and fields keep their order. The small helpers at the top return text without touching
 * the disk, and write() is the one place that opens a file for output. Map files are rebuilt from
 * the data alone, while mergeRows() first reads the table already there and changes it in memory.
 * A failure throws and ends the run, leaving the files written before it in place.
 */
#include "Write.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mapdata {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr size_t kLineWidth = 100;

// Items separated by ", ", broken into lines of at most kLineWidth characters.
std::string wrapped(const std::vector<std::string>& items, const std::string& indent) {
    std::string out, line;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        if (!line.empty() && indent.size() + line.size() + 1 + item.size() > kLineWidth) {
            out += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    if (!line.empty()) out += indent + line + "\n";
    return out;
}

std::string list(const std::vector<std::string>& items, char open, char close) {
    // The braces matter: they make a string of the two characters, where parentheses would select
    // the count-and-character constructor.
    if (items.empty()) return std::string{open, close};
    return std::string{open} + "\n" + wrapped(items, "    ") + "  " + close;
}

// Duplicates are not removed, and callers write the vector's size as Count, so the cells must be
// distinct: {5, 5} would give Count 2 but one key once parsed.
std::string keySet(const std::vector<int64_t>& keys) {
    std::vector<std::string> items;
    for (int64_t k : keys) items.push_back("\"" + std::to_string(k) + "\": 1");
    return list(items, '{', '}');
}

std::string numbers(const std::vector<int64_t>& values) {
    std::vector<std::string> items;
    for (int64_t v : values) items.push_back(std::to_string(v));
    return list(items, '[', ']');
}

// [1, 2, 3] on one line.
template <class List>
std::string inlineList(const List& values) {
    std::string out = "[";
    for (const auto& v : values) out += (out.size() > 1 ? ", " : "") + std::to_string(v);
    return out + "]";
}

// {"a": 1, "b": "x"} on one line.
std::string inlineObject(const ordered_json& object) {
    std::string out = "{";
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it != object.begin()) out += ", ";
        // Dumping the key as a JSON string quotes and escapes it.
        out += ordered_json(it.key()).dump() + ": " + it.value().dump();
    }
    return out + "}";
}

std::string records(const std::vector<ordered_json>& entries) {
    if (entries.empty()) return "[]";
    std::string out = "[\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        out += "    " + inlineObject(entries[i]) + (i + 1 < entries.size() ? ",\n" : "\n");
    }
    return out + "  ]";
}

void write(const fs::path& file, const std::string& text) {
    // Binary mode keeps "\n" as one byte on every platform, so the output doesn't depend on where
    // it is generated.
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

void writeMap(const AuthoredMap& map, const fs::path& folder) {
    const std::string base = (folder / std::to_string(map.file)).string();
    ordered_json info;
    info["Width"] = map.width;
    info["Height"] = map.height;
    info["Path"] = map.path;
    info["Name"] = map.name;
    write(base + "_Info.json", inlineObject(info) + "\n");
    // Leader keeps its order because LeaderCounts cuts it into consecutive runs: counts [2, 3]
    // make the first two cells one line and the next three another.
    write(base + "_Way.json", "{\n  \"Count\": " + std::to_string(map.blocked.size()) +
                                  ",\n  \"Group\": " + keySet(map.blocked) +
                                  ",\n  \"Leader\": " + numbers(map.leader) +
                                  ",\n  \"LeaderCounts\": " + inlineList(map.slots) + "\n}\n");
    auto cellSet = [](const std::vector<int64_t>& cells) {
        return "{\n  \"Count\": " + std::to_string(cells.size()) +
               ",\n  \"Group\": " + keySet(cells) + "\n}\n";
    };
    write(base + "_Trans.json", cellSet(map.trans));
    write(base + "_Safe.json", cellSet(map.safe));
    std::vector<ordered_json> spawns;
    for (const Spawn& s : map.spawns)
        spawns.push_back({{"ID", s.id}, {"LogicX", s.x}, {"LogicY", s.y}});
    write(base + "_Monster.json", "{\n  \"Count\": " + std::to_string(spawns.size()) +
                                      ",\n  \"Group\": " + records(spawns) + "\n}\n");
    std::vector<ordered_json> objects;
    for (const Decoration& d : map.decorations) {
        // A whole Shine is converted to an integer first, so 2.0 is written as 2 and not 2.0,
        // while 1.5 stays as it is.
        objects.push_back(
            {{"Type", d.type},
             {"Path", d.path},
             {"Point_X", d.x},
             {"Point_Y", d.y},
             {"Light", d.light},
             {"Shine", d.shine == std::floor(d.shine) ? ordered_json(static_cast<int64_t>(d.shine))
                                                      : ordered_json(d.shine)},
             {"Water", d.water},
             {"Zorder", d.zorder},
             {"Tag", d.tag}});
    }
    write(base + "_Obj.json", "{\n  \"Count\": " + std::to_string(objects.size()) +
                                  ",\n  \"Group\": " + records(objects) + "\n}\n");
}

// Merges rows into a table of res/config/, one row a line, rows in id order.
void mergeRows(const fs::path& file, const Rows& rows) {
    // A missing file starts as an empty table. A file that does not parse throws here, before
    // anything is overwritten.
    ordered_json table = ordered_json::object();
    if (fs::exists(file)) {
        std::ifstream in(file);
        table = ordered_json::parse(in);
    }
    for (const auto& [id, fields] : rows) {
        ordered_json& row = table[std::to_string(id)];
        // Indexing a new id inserts null, which becomes an empty object here.
        if (!row.is_object()) row = ordered_json::object();
        for (const Field& f : fields) {
            // With keepExisting a field is only a default: a value already in the row wins, even
            // null.
            if (f.keepExisting && row.contains(f.name)) continue;
            row[f.name] = f.value;
        }
    }
    // Numeric keys put "9" before "10", which text order would reverse. A key that doesn't begin
    // with a number makes stoll throw while the file is still untouched.
    std::map<int64_t, std::string> lines;
    for (auto it = table.begin(); it != table.end(); ++it) {
        lines[std::stoll(it.key())] = "  \"" + it.key() + "\": " + inlineObject(it.value());
    }
    std::string text = "{\n";
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        text += it->second + (std::next(it) != lines.end() ? ",\n" : "\n");
    }
    write(file, text + "}\n");
}

}  // namespace

void writeDataSet(const DataSet& data, const fs::path& res) {
    const fs::path maps = res / "map";
    // Only the map folder is created; config/ must already exist, or the first merge throws.
    fs::create_directories(maps);
    for (const auto& [file, map] : data.maps) writeMap(map, maps);
    std::vector<std::string> names;
    // The names come from the fixed catalogue, not from the maps just written, so the two can
    // differ.
    for (int64_t n : catalogueNames()) names.push_back(std::to_string(n));
    write(maps / "mapcfg.json", "[\n" + wrapped(names, "  ") + "]\n");
    const fs::path config = res / "config";
    mergeRows(config / "mydb_mapinfo_tbl.json", data.mapInfo);
    mergeRows(config / "wx2_mydb_monster_tbl.json", data.monsters);
    mergeRows(config / "mydb_mapgate_tbl.json", data.gates);
    mergeRows(config / "mydb_CannotWalkFromMonster_tbl.json", data.siegeCells);
}

}  // namespace mapdata
