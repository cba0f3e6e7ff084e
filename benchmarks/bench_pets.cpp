// The pet and wing manager on a large made-up world: 200 pets of 20 steps (a 4,000-row pet
// table) with spirit and pill rows, 100 wings with a 5,000-row ascension table, and a bag of
// 500 items that holds none of their materials, so the red-dot tests walk every record.
// Measured: the power of a sixteen-code map, the merge of a 19-2 of 200 records through the
// dispatcher, the pet and wing red dots that run after every bag change, the opening of the pet
// list over the 200 pets and the refresh of the pet detail.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "about_pet.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/TableRows.h"
#include "client/app/Wiring.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Registry.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

// Builds one world of generated tables, bag, role and pet records, then times the pet manager and
// its screens on it. The Setup constructor writes the tables as JSON to a temporary folder, loads
// them, creates the global PetDataManage and sends it a 19-2 through the dispatcher. The
// benchmarks that call setup() share that world, with whatever an earlier one left in it. They set
// their own counters next to the library's times and call SkipWithError when the state to be
// measured did not come about.
constexpr int kPets = 200, kSteps = 20, kWings = 100, kWingLevels = 50, kItems = 500;

void writeRows(const std::filesystem::path& dir, const std::string& table,
               const std::string& rows) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete before loadDataTable reads it.
    std::ofstream(dir / (table + ".json")) << "{" << rows << "}";
}

using benchdata::tableRow;

struct Setup {
    BenchEngine engine;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench-pets";
    // The serialized 19-2 body, kept so that the merge benchmark can send the same bytes again.
    std::string allPets;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        const std::filesystem::path config = dir / "res" / "config";
        std::filesystem::create_directories(config);
        std::string pets, spirit, pills, ascension;
        // One flag for each row string, carried through all its rows. Pets and wings share p
        // because both append to the same table.
        bool p = true, s = true, c = true, a = true;
        for (int i = 0; i < kPets; ++i) {
            const int id = 30000 + i;
            for (int step = 1; step <= kSteps; ++step) {
                // The row key is id * 100 + step: pet 30000 has keys 3000001 to 3000020. Steps
                // must stay below 100 or the keys of neighbouring pets would meet.
                pets += tableRow(int64_t{id} * 100 + step,
                            "\"ID\": " + std::to_string(id) + ", \"StepLevel\": " + std::to_string(step) +
                                ", \"MaxStepLevel\": 20, \"Type\": 1, \"Name\": \"宠\", "
                                "\"ATTR\": \"[0,120];[1,80];[4,900];[14,30]\", "
                                "\"CultAttr\": \"[0,50];[1,40];[4,300];[14,60]\", "
                                "\"LevelUpClient\": \"[11101,2]\", \"nRealmLv\": 9",
                            p);
            }
            // Levels 0 to 14 give 15 rows for a pet, 3,000 in all. The message below puts every
            // soul at level 6, inside this range.
            for (int level = 0; level <= 14; ++level) {
                spirit += tableRow(int64_t{id} * 100 + level,
                              "\"petid\": " + std::to_string(id) + ", \"soullevel\": " + std::to_string(level) +
                                  ", \"itemid\": 11103, \"itemcount\": 1, \"itemid2\": 11104, "
                                  "\"itemcount2\": 1, \"strAttr\": \"0-10|4-100\"",
                              s);
            }
            pills += tableRow(int64_t{id} * 10 + 1, "\"nPetId\": " + std::to_string(id) + ", \"type\": 1, \"nItem\": \"[11109,1]\"", c);
            pills += tableRow(int64_t{id} * 10 + 2, "\"nPetId\": " + std::to_string(id) + ", \"type\": 2, \"nItem\": \"[11110,1]\"", c);
        }
        for (int i = 0; i < kWings; ++i) {
            // Wing ids start well above the last pet id, 30199, so their keys cannot collide with
            // pet rows in the shared table.
            const int id = 60000 + i;
            pets += tableRow(int64_t{id} * 100 + 1,
                        "\"ID\": " + std::to_string(id) +
                            ", \"StepLevel\": 1, \"MaxStepLevel\": 1, \"Type\": 2, \"Name\": \"翼\", "
                            "\"ATTR\": \"[0,60];[1,40]\", \"CultAttr\": \"[0,100]\"",
                        p);
            for (int level = 0; level < kWingLevels; ++level) {
                ascension += tableRow(int64_t{id} * 100 + level,
                                 "\"petid\": " + std::to_string(id) + ", \"yuHuaLevel\": " +
                                     std::to_string(level) + ", \"nextLevel\": " + std::to_string(level + 1) +
                                     ", \"strItem\": \"11105-2|11106-1\", \"strAttr\": \"0-50|1-30\"",
                                 a);
            }
        }
        writeRows(config, "mydb_chongwu_tbl", pets);
        writeRows(config, "mydb_lingxiu_tbl", spirit);
        writeRows(config, "mydb_PetCul_tbl", pills);
        writeRows(config, "mydb_yuhua_tbl", ascension);
        // The files lie in res/config under this folder, so the folder has to be set before the
        // tables are loaded by name.
        engine::files().setUpdateFolder(dir.string());
        declarePetTables();
        for (const char* t : {"mydb_chongwu_tbl", "mydb_lingxiu_tbl", "mydb_PetCul_tbl", "mydb_yuhua_tbl"}) {
            loadDataTable(t);
        }
        // The manager is created after the four tables are loaded, and its list is filled before
        // any message reaches it.
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        loadPetMsgModule();
        // The registrar is looked up once its module is loaded and called at once, ahead of the
        // 19-2 sent further down.
        findRegistrar("Pet_RegisterMsg")();
        // A bag of 500 items, none of them a pet or wing material.
        for (int i = 0; i < kItems; ++i) {
            // Ids run from 908001 to 908016, about 31 items of each, while the materials named in
            // the tables run from 11101 to 11110.
            Item_Data& item = Item_Create(7000000000LL + i, 908001 + i % 16);
            item.btLocation = 3;
            item.dwCount = 1;
        }
        Actor_Data role;
        role.Attribute->Level = 120;
        role.nRealmLvl = 5;
        Player_AddPlayer(playerActorKey(5), role, true);

        netData::stSendAllPetsInfo all;
        for (int i = 0; i < kPets; ++i) {
            netData::stPetInstanceData* r = all.add_infos();
            r->set__type(1);
            // Only the first pet gets state 1. The merge benchmark relies on it when it asks for
            // getOnBattlePet().
            r->set__state(i == 0 ? 1 : 0);
            r->set__level(10);
            r->set__petnumber(30000 + i);
            r->set__i64guid(9000000000LL + i);
            netData::stPetSoulData* soul = all.add_souls();
            // The soul record is tied to its pet by this guid, so it must be the same number as
            // i64guid above.
            soul->set_petguid(9000000000LL + i);
            soul->set_soullev(6);
        }
        allPets = all.SerializeAsString();
        // This first merge is untimed, so the timed ones send guids that have already been
        // received once.
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(19, 2), allPets));
        // The message carries pets alone, so the wings are marked as employed by hand.
        for (Pet_Data* wing : PetDataManage->getAllWingData()) wing->isEmployed = true;
        // Every trained value at its cap: no training is open.
        for (Pet_Data* pet : PetDataManage->getAllPetData()) pet->AttProperty = *pet->AttPropertyMax;
    }
    // Runs at program exit, as the one Setup is a function static. The update folder is cleared
    // before the directory it names is deleted.
    ~Setup() {
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(dir);
    }
};

// The world is built on the first call and reused afterwards. BM_GetPetFight does not call this,
// so running it alone writes no tables.
Setup& setup() {
    static Setup s;
    return s;
}

void BM_GetPetFight(benchmark::State& state) {
    const AttrMap attrs = {{1, 120}, {2, 80}, {5, 900}, {6, 50},  {10, 20}, {11, 20},
                           {8, 15},  {9, 15}, {15, 150}, {16, 120}, {18, 40}, {19, 100},
                           {21, 80}, {31, 60}, {32, 90}, {34, 70}};
    CPetDataManage manager;
    // The clock is read once around the whole loop, because reading it in every iteration would
    // weigh heavily on so short a call.
    const auto start = std::chrono::steady_clock::now();
    // The result is not used otherwise, and the compiler could then drop the call.
    for (auto _ : state) benchmark::DoNotOptimize(manager.getPetFight(attrs));
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["fight_ns"] = ns / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetPetFight);

void BM_PetMerge19_2_200(benchmark::State& state) {
    Setup& s = setup();
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(19, 2), s.allPets));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (!PetDataManage->getOnBattlePet()) state.SkipWithError("the records did not merge");
    state.counters["merge_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PetMerge19_2_200);

void BM_PetRedPoints(benchmark::State& state) {
    setup();
    double ms = 0;
    bool any = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The |= on bool does not short-circuit, so the wing test runs even after a pet dot was
        // found, and a single true in any iteration is remembered.
        any |= PetDataManage->isPetNeedRedPoint();
        any |= PetDataManage->isWingNeedRedPoint();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (any) state.SkipWithError("a dot showed: the tests stopped early");
    state.counters["dots_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PetRedPoints);

// The pet list over 200 pets (the row holds a few cards; the totals sum every recruited pet).
void BM_PetListOpen200(benchmark::State& state) {
    Setup& s = setup();
    loadLayoutPart(2);
    auto open = [&s] {
        if (engine::Node* root = UI_PetMain(std::nullopt, nullptr)) s.engine.scene->addChild(root);
    };
    auto close = [&s] {
        CloseUI_PetMain();
        s.engine.frames(30);
    };
    open();
    close();
    // The first opening has requested its pictures by now. Waiting here keeps their loading out of
    // the timed openings.
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, close);
    open();
    // 30000 is the first id of the table and also the pet sent with state 1.
    if (petMainSelected() != 30000) state.SkipWithError("the list did not select the first pet");
    close();
}
BENCHMARK(BM_PetListOpen200)->Unit(benchmark::kMillisecond);

// One refresh of the pet detail of a recruited pet of step 10.
void BM_PetDetailRefresh(benchmark::State& state) {
    Setup& s = setup();
    loadLayoutPart(2);
    // 30001 is the second pet of the message, sent with state 0, so it is not the one in battle.
    engine::Node* root = UI_PetDetail(PetDataManage->getPetById(30001));
    if (!root) {
        state.SkipWithError("the detail did not open");
        return;
    }
    s.engine.scene->addChild(root);
    // An untimed refresh first, so that pictures it asks for are covered by the wait below.
    UpdateUI_PetDetail();
    engine::textureCache().waitIdle();
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        UpdateUI_PetDetail();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    CloseUI_PetDetail();
    state.counters["refresh_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PetDetailRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
