// Start-up data at the size of the full game, generated once per benchmark program into a
// temporary copy of res/: the shipped files, plus 689 layouts of 60 records (about 12 MB of
// JSON in the layout editor's record form) in the main half of the layout table, and every
// table that the loader steps request grown to its full row count (30,000 item rows, 5,000
// quest rows, 3,000 monster rows, 200 rows for each other table). Generated rows take ids the
// shipped rows do not use and give every field a table declares a value of its type, so the
// start reads them as the shipped rows are read. The content is deterministic.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/world/Actors.h"

namespace benchdata {

inline constexpr int kLayouts = 689;
inline constexpr int kRecordsPerLayout = 60;
inline constexpr int kLayoutsPerFile = 53;
inline constexpr int kItemRows = 30000;
inline constexpr int kQuestRows = 5000;
inline constexpr int kMonsterRows = 3000;
inline constexpr int kOtherRows = 200;
inline constexpr int64_t kFirstGeneratedId = 9000000;

inline const char* kItemTable = "mydb_item_base_tbl";
inline const char* kQuestTable = "mydb_questinfo_tbl";
inline const char* kMonsterTable = "wx2_mydb_monster_tbl";

// A small deterministic generator, so every run reads the same data.
class Dice {
public:
    explicit Dice(uint64_t seed) : s_(seed * 2654435761u + 1) {}
    uint64_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t s_;
};

inline const std::vector<std::string>& words() {
    static const std::vector<std::string> w = {"仙门", "弟子", "灵狐", "青锋", "剑气", "斩妖",
                                               "岚渊", "神兵", "法宝", "经验", "奖励", "活动",
                                               "领取", "背包", "装备", "强化", "宝石", "坐骑"};
    return w;
}

inline std::string phrase(Dice& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += words()[static_cast<size_t>(d.below(18))];
    return out;
}

inline std::string imagePath(Dice& d) {
    static const char* folders[] = {"mainUI", "beibao", "juese", "renwu", "shangcheng"};
    return std::string("res/UIEditor/zerarurezudare/") + folders[d.below(5)] + "/1" +
           std::to_string(1000 + d.below(9000)) + ".png";
}

inline std::string number(Dice& d, int range) {
    // Most numbers whole, some with a fraction, as the editor writes them.
    const int whole = d.below(range);
    return d.below(4) == 0 ? std::to_string(whole) + ".5" : std::to_string(whole);
}

// One layout record in the editor's form, on one line.
inline void writeRecord(std::string& out, Dice& d, int layout, int record) {
    static const int types[] = {1, 1, 1, 2, 2, 6, 6, 6, 4, 3, 5, 1};
    static const char* prefixes[] = {"Plan", "Img", "Btn", "ListView", "Atlas", "Edit", "Text"};
    const int type = record == 1 ? 0 : types[d.below(12)];
    const int parent =
        record == 1 ? 0 : (record < 6 || d.below(3) == 0 ? 1 : 2 + d.below(record - 2));
    const bool image = type == 1 || type == 2 || type == 0;
    out += "{\"Type\":" + std::to_string(type);
    out += ",\"Name\":\"" + std::string(prefixes[type]) + "_" + std::to_string(record) + "\"";
    out += ",\"Tag\":" + std::to_string(layout * 1000 + record);
    out += ",\"SingleID\":" + std::to_string(record);
    out += ",\"Parent\":" + std::to_string(parent);
    out += std::string(",\"Visible\":\"") + (d.below(8) ? "True" : "False") + "\"";
    out += ",\"Enable\":\"True\"";
    out += ",\"ImgPathA\":\"" + (image ? imagePath(d) : std::string()) + "\"";
    out += ",\"ImgPathB\":\"" + (type == 2 ? imagePath(d) : std::string()) + "\"";
    out += ",\"ImgPathC\":\"" + (type == 2 && d.below(2) ? imagePath(d) : std::string()) + "\"";
    out += ",\"LayoutMode\":" + std::to_string(d.below(3));
    out += ",\"ListViewMode\":" + std::to_string(type == 3 ? 1 : 0);
    out += ",\"Text\":\"" +
           (type == 6   ? phrase(d, 1 + d.below(6))
            : type == 4 ? std::string("0123456789")
                        : " ") +
           "\"";
    out += ",\"Width\":" + number(d, 400) + ",\"Height\":" + number(d, 200);
    out += ",\"Zorder\":" + std::to_string(d.below(5));
    out += ",\"posX\":" + number(d, 960) + ",\"posY\":" + number(d, 640) + "}";
}

inline std::string layoutFile(int first, int count) {
    std::string out = "{\n";
    for (int l = first; l < first + count; ++l) {
        Dice d(static_cast<uint64_t>(l) + 1);
        char name[32];
        std::snprintf(name, sizeof name, "UI_Bench_%03d", l);
        out += std::string("  \"") + name + "\": {\"Mutex\": " + std::to_string(l % 3) +
               ", \"ShowMode\": 1, \"StayMmr\": 0, \"SpriteCount\": " +
               std::to_string(kRecordsPerLayout) + ", \"WithBg\": " + std::to_string(l % 2) +
               ",\n    \"Sprite\": [\n";
        for (int r = 1; r <= kRecordsPerLayout; ++r) {
            out += "      ";
            writeRecord(out, d, l, r);
            out += r < kRecordsPerLayout ? ",\n" : "\n";
        }
        out += "    ]}";
        out += l + 1 < first + count ? ",\n" : "\n";
    }
    return out + "}\n";
}

// The extra fields of a generated row beyond those the table declares: names as the game's
// tables have them, with whole numbers, fractions, texts and flags.
struct ExtraField {
    const char* name;
    char kind;  // 'i' whole, 'f' fraction, 't' short text, 'T' long text, 'b' flag
};

inline std::vector<ExtraField> extraFields(const std::string& table) {
    if (table == kItemTable) {
        return {{"dwType", 'i'},         {"dwMaterialType", 'i'}, {"dwNeedLevel", 'i'},
                {"dwMaxCount", 'i'},     {"bCanNotTrade", 'i'},   {"bCanSale", 'i'},
                {"szDescption", 'T'},    {"nOrder", 'i'},         {"dwScriptid", 'i'},
                {"btBatchUse", 'i'},     {"nStock", 'i'},         {"btBinding", 'i'},
                {"dwSalePrice", 'i'},    {"fDropRate", 'f'},      {"szSource", 't'},
                {"nCoolDown", 'i'},      {"nEffectID", 'i'},      {"Textbelowtheitem", 't'},
                {"RewardMoveToBag", 'b'}};
    }
    if (table == kQuestTable) {
        return {{"QuestName", 't'}, {"QuestType", 'i'},  {"MinLevel", 'i'},   {"MaxLevel", 'i'},
                {"PreQuest", 'i'},  {"NextQuest", 'i'},  {"AcceptNpc", 'i'},  {"FinishNpc", 'i'},
                {"TargetMap", 'i'}, {"TargetX", 'i'},    {"TargetY", 'i'},    {"TargetID", 'i'},
                {"TargetNum", 'i'}, {"RewardExp", 'i'},  {"RewardGold", 'i'}, {"RewardItem", 'i'},
                {"Describe", 'T'},  {"AcceptTalk", 'T'}, {"FinishTalk", 'T'}, {"AutoPath", 'b'},
                {"TimeLimit", 'f'}};
    }
    if (table == kMonsterTable) {
        return {{"MonsterName", 't'}, {"Level", 'i'},   {"HP", 'i'},         {"MP", 'i'},
                {"Attack", 'i'},      {"Defence", 'i'}, {"MoveSpeed", 'f'},  {"AttackSpeed", 'f'},
                {"ModelID", 'i'},     {"Scale", 'f'},   {"DropID", 'i'},     {"Exp", 'i'},
                {"AIType", 'i'},      {"SkillID", 'i'}, {"ViewRange", 'i'},  {"IsBoss", 'b'},
                {"Title", 't'},       {"Camp", 'i'},    {"RefreshTime", 'f'}};
    }
    return {{"Name", 't'}, {"Type", 'i'}, {"Value", 'i'}, {"Param", 'i'}, {"Rate", 'f'},
            {"Icon", 'i'}, {"Open", 'b'}, {"Desc", 'T'},  {"Sort", 'i'}};
}

inline nlohmann::json valueOf(char kind, Dice& d) {
    switch (kind) {
        case 'i': return d.below(100);
        case 'f': return d.below(1000) / 8.0;
        case 't': return phrase(d, 2);
        case 'T': return phrase(d, 8 + d.below(8));
        default: return d.below(2) == 0;
    }
}

inline nlohmann::json declaredValue(client::FieldType type, Dice& d) {
    switch (type) {
        case client::FieldType::Integer: return 1 + d.below(99);
        case client::FieldType::Number: return d.below(100) / 4.0;
        case client::FieldType::Text: return phrase(d, 2);
        case client::FieldType::Flag: return true;
    }
    return nullptr;
}

inline int rowsOf(const std::string& table) {
    if (table == kItemTable) return kItemRows;
    if (table == kQuestTable) return kQuestRows;
    if (table == kMonsterTable) return kMonsterRows;
    return kOtherRows;
}

// The tables that the loader steps request, directly or through the modules they request.
inline std::set<std::string> loaderTables() {
    std::set<std::string> out;
    auto take = [&out](const std::string& path) {
        const std::string table = client::dataTableOfModule(path);
        if (!table.empty()) out.insert(table);
    };
    for (int step = 1; step <= client::kLoaderSteps; ++step) {
        for (const std::string& path : client::loaderStepRequests(step)) {
            take(path);
            for (const std::string& inner : client::nestedRequests(path)) take(inner);
        }
    }
    return out;
}

inline void growTable(const std::filesystem::path& file, const std::string& table) {
    nlohmann::json doc = nlohmann::json::object();
    if (std::ifstream in(file); in) doc = nlohmann::json::parse(in);
    const std::vector<client::FieldRule>& declared = client::tableFields(table);
    const std::vector<ExtraField> extra = extraFields(table);
    Dice d(std::hash<std::string>{}(table));
    const int wanted = rowsOf(table);
    // A generated row starts as a copy of a shipped one, in turn, so that the table's reader
    // takes it as it takes the shipped rows (a reader refuses a row whose values break its
    // rules); a table that ships no row gets rows of its declared fields.
    std::vector<nlohmann::json> shipped;
    for (const auto& item : doc.items()) {
        if (item.value().is_object()) shipped.push_back(item.value());
    }
    for (int64_t id = kFirstGeneratedId; static_cast<int>(doc.size()) < wanted; ++id) {
        nlohmann::json row = nlohmann::json::object();
        if (!shipped.empty()) {
            row = shipped[static_cast<size_t>(id - kFirstGeneratedId) % shipped.size()];
        } else {
            for (const client::FieldRule& rule : declared) row[rule.name] = declaredValue(rule.type, d);
        }
        // The three large tables carry the game's extra fields, which their readers pass by;
        // a copy of another table's row stays as shipped (a reader that takes each field as
        // a part of the row, as the guide's chapters do, would refuse a field it does not know).
        const bool large = table == kItemTable || table == kQuestTable || table == kMonsterTable;
        if (large || shipped.empty()) {
            for (const ExtraField& f : extra) {
                if (!row.contains(f.name)) row[f.name] = valueOf(f.kind, d);
            }
        }
        doc[std::to_string(id)] = std::move(row);
    }
    // One row a line, as the table exporter writes them.
    std::string text = "{\n";
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it != doc.begin()) text += ",\n";
        text += nlohmann::json(it.key()).dump() + ":" + it.value().dump();
    }
    std::ofstream(file) << text << "\n}\n";
}

struct Generated {
    std::filesystem::path root;  // the copy of res/
    size_t layoutBytes = 0;
    size_t tableBytes = 0;
};

// Generates the data once per program; later calls return the same folder. shippedRes is the
// res/ folder to start from.
inline const Generated& generate(const std::string& shippedRes) {
    static Generated g = [&shippedRes] {
        namespace fs = std::filesystem;
        Generated out;
        out.root = fs::temp_directory_path() / ("client-bench-scale-" + std::to_string(getpid()));
        fs::remove_all(out.root);
        fs::create_directories(out.root);
        fs::copy(shippedRes, out.root / "res", fs::copy_options::recursive);
        const fs::path res = out.root / "res";
        for (int first = 0; first < kLayouts; first += kLayoutsPerFile) {
            const std::string text = layoutFile(first, std::min(kLayoutsPerFile, kLayouts - first));
            out.layoutBytes += text.size();
            std::ofstream(res / "layout" / "main" /
                          ("bench_" + std::to_string(first / kLayoutsPerFile) + ".json"))
                << text;
        }
        for (const std::string& table : loaderTables()) {
            const fs::path file = res / "config" / (table + ".json");
            growTable(file, table);
            out.tableBytes += static_cast<size_t>(fs::file_size(file));
        }
        return out;
    }();
    return g;
}

// Removes the generated folder when the program ends.
struct Cleanup {
    ~Cleanup() {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("client-bench-scale-" + std::to_string(getpid())),
                                    ec);
    }
};

}  // namespace benchdata
