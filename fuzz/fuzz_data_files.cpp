// The readers of the files the client ships and an update may replace. The input's first byte
// chooses the reader, the rest is the file's text:
//   0-4  a data table (under the field rules of a start-up table, or of none) on both roads,
//        which must agree wherever the quick one reads the text
//   5    the layout table
//   6-10 the map modules: header, walk grid, cell set (safe and transfer cells), decorations,
//        spawns
//   11   the animation frame table, 12 the particle presets, 13 the system messages,
//   14   the input words, 15 the help texts
// A reader may refuse its text the way it documents (a log line, an empty result or a script
// error naming the file); anything else that leaves it is a finding.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/kit/HelpPage.h"
#include "client/kit/Keyboard.h"
#include "client/kit/SysMsg.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/mapplace/Decorations.h"
#include "client/mapplace/Spawns.h"
#include "engine/core/Error.h"
#include "fuzz/FuzzSupport.h"

using namespace client;

namespace {

const char* const kTables[] = {"mydb_item_base_tbl", "mydb_mapinfo_tbl", "mydb_Sysmsg_tbl",
                               "CommonConfigs", "fuzz_undeclared_tbl"};
constexpr int kTableCount = 5;

void check(bool ok) {
    if (!ok) std::abort();
}

void sameTables(const DataTable& a, const DataTable& b) {
    check(a.rows.size() == b.rows.size());
    auto i = a.rows.begin();
    auto j = b.rows.begin();
    for (; i != a.rows.end(); ++i, ++j) {
        check(i->first == j->first && i->second.id == j->second.id);
        check(i->second.allFields() == j->second.allFields());
    }
}

void readTable(const char* table, const std::string& text) {
    std::optional<DataTable> quick = readDataTableQuick(table, text, "fuzz.json");
    std::optional<DataTable> tree;
    try {
        tree = readDataTableTree(table, text, "fuzz.json");
    } catch (const engine::ScriptError&) {
    }
    // The quick road reads only what the other reads, and reads it the same.
    if (quick) {
        check(tree.has_value());
        sameTables(*quick, *tree);
    }
    try {
        readDataTable(table, text, "fuzz.json");
    } catch (const engine::ScriptError&) {
        check(!tree);
    }
}

template <class Read>
void readMapModule(const std::string& text, Read read) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return;
    try {
        read(doc, "res/map/9999_Fuzz.json");
    } catch (const engine::ScriptError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int which = data[0] % 16;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (which) {
    case 0: case 1: case 2: case 3: case 4:
        readTable(kTables[which % kTableCount], text);
        break;
    case 5:
        loadLayoutText(text, "fuzz_layout.json");
        clearLayoutTable();
        break;
    case 6: readMapModule(text, readMapInfo); break;
    case 7: readMapModule(text, readMapWay); break;
    case 8: readMapModule(text, readMapCellSet); break;
    case 9: readMapModule(text, readMapObj); break;
    case 10: readMapModule(text, readMapMonster); break;
    case 11:
        loadEffectAniText(text, "fuzz_ani.json");
        clearEffectAniTable();
        break;
    case 12: loadParticlePresets(text, "fuzz_particle.json"); break;
    case 13: loadSysMsgText(text, "fuzz_sysmsg.json"); break;
    case 14: loadInputWords(text, "fuzz_words.json"); break;
    case 15: loadHelpTexts(text, "fuzz_help.json"); break;
    }
    return 0;
}
