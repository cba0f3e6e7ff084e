// The mount manager and screens on a large made-up world: 50 mounts of 100 levels (a 5,000-row
// level table, an advance gate every tenth level) with 10 star levels each, a 5,000-template
// item table holding four exp items, and a bag of 500 items that holds none of the mounts'
// materials, so the rules walk every owned record. Measured: opening the mount list, the red
// dot and the activation check that run after every bag change, a 19-32 of 50 mounts through
// the dispatcher, the detail's refresh and one mount's attributes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "about_pet.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/pets/MountsDataManage.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetScreens.h"
#include "engine/platform/Files.h"

using namespace client;

namespace {

constexpr int kMounts = 50, kLevels = 100, kStars = 10, kTemplates = 5000, kBag = 500;

// Ids run 100, 200 and so on up to 5000, so mountId(0) is the mount ridden and mountId(kMounts -
// 1) the last one. The factor is widened first, so the product is computed in 64 bits.
int64_t mountId(int i) { return 100 * int64_t{i + 1}; }

// The fixture writes its level and star tables as JSON files, loads them through the update
// folder, fills the bag and then delivers the owned mounts as a serialized message. The order
// matters: the tables and the message handlers have to be in place before that message is
// dispatched.
struct Mounts : BenchScreen {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench-mounts";
    // The serialized 19-32, kept so that BM_MountSync19_32 can send the very same bytes again.
    std::string allRides;

    Mounts() {
        const std::filesystem::path config = dir / "res" / "config";
        std::filesystem::create_directories(config);
        std::string levels = "{", stars = "{", items = "{";
        // One running key serves both tables: mount 0 takes 1-100 for its levels and 101-110 for
        // its stars, and mount 1 starts at 111. No key repeats, but each table's keys have gaps.
        int64_t key = 1;
        for (int i = 0; i < kMounts; ++i) {
            const std::string id = std::to_string(mountId(i));
            for (int lev = 1; lev <= kLevels; ++lev) {
                // The text starts as "{", so a size above 1 means that a row is already there and
                // a comma is due. _ShowOrder falls from 50 to 1 while the ids rise, so the two
                // orders are opposite.
                levels += (levels.size() > 1 ? "," : "") + ("\"" + std::to_string(key)) + "\": {\"_RideID\": " + id +
                          ", \"_RideLevel\": " + std::to_string(lev) +
                          ", \"_AttrAll\": \"0-1000|1-500|4-3000|5-200|14-30|15-40\", \"_ExpMax\": " +
                          std::to_string(100 * lev) + ", \"_Grade\": " + (lev % 10 == 0 ? "1" : "0") +
                          ", \"_GradeNum\": 3, \"_GradeNeedJj\": 9, \"_UpgradeCost\": \"11521-5\", "
                          "\"_GetItemID\": 11511, \"_GetItemCount\": 2, \"_ShowOrder\": " +
                          std::to_string(kMounts - i) + "}";
                ++key;
            }
            for (int fl = 1; fl <= kStars; ++fl) {
                // _RideExtID folds the 50 ids onto seven values: 100 gives 200, 600 gives 700 and
                // 700 gives 100.
                stars += (stars.size() > 1 ? "," : "") + ("\"" + std::to_string(key)) + "\": {\"_RideID\": " +
                         id + ", \"_FlyLevel\": " + std::to_string(fl) +
                         ", \"Attr\": \"0-50|2-10\", \"_AddMaxValue\": 1000, \"_CostItem\": 11531, "
                         "\"_CostItemCount\": 5, \"_RideExtID\": " + std::to_string(mountId(i) % 700 + 100) +
                         ", \"_NamePic\": \"zq\", \"desc\": \"星\"}";
                ++key;
            }
        }
        for (int t = 0; t < kTemplates; ++t) {
            const int64_t id = 8000000 + t;
            // Only templates 8000000 to 8000003 carry RideExp, with 10, 20, 30 and 40.
            items += (t > 0 ? "," : "") + ("\"" + std::to_string(id)) + "\": {\"szName\": \"物\"" +
                     (t < 4 ? ", \"RideExp\": " + std::to_string(10 * (t + 1)) : std::string()) + "}";
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before loadDataTable reads it.
        std::ofstream(config / (std::string(kRideAttrTable) + ".json")) << levels << "}";
        std::ofstream(config / (std::string(kRideFlyTable) + ".json")) << stars << "}";
        engine::files().setUpdateFolder(dir.string());
        declareMountsTables();
        loadDataTable(kRideAttrTable);
        loadDataTable(kRideFlyTable);
        loadItemBaseText(items + "}", "bench");
        for (int i = 0; i < kBag; ++i) {
            // The templates used are 8000100 to 8000115, which miss both the four exp items and
            // the material ids 11511, 11521 and 11531. The item ids do not fit in 32 bits, hence
            // the LL.
            Item_Data& item = Item_Create(7100000000LL + i, 8000100 + i % 16);
            item.btLocation = 3;
            item.dwCount = 1;
        }
        addBenchMainRole(60);
        loadMountsMsgModule();
        // The registrar is found by name and called at once; the dispatch at the end of the
        // constructor relies on the handlers it adds.
        findRegistrar("Mounts_RegisterMsg")();
        netData::stSendAllRide all;
        for (int i = 0; i < kMounts; ++i) {
            netData::SingleRideInfo* r = all.add_infos();
            r->set_rideid(static_cast<int32_t>(mountId(i)));
            // Level 5 is not a gate level, and its row asks for 500 exp while the mount has none.
            r->set_ridelev(5);
            r->set_nowexp(0);
            r->set_flylev(3);
            for (int v : {100, 200, 0, 50}) r->add_flyvalue(v);
        }
        all.set_currentride(static_cast<int32_t>(mountId(0)));
        allRides = all.SerializeAsString();
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(19, 32), allRides));
    }
    // The screens close first, while their tables and scene still exist. The update folder is
    // cleared before the directory goes, so that it never names a deleted path.
    ~Mounts() {
        CloseUI_Mounts_Main();
        CloseUI_Mounts_Detail();
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(dir);
    }
};

void BM_MountListOpen50(benchmark::State& state) {
    Mounts m;
    auto open = [&m] {
        if (engine::Node* root = UI_Mounts_Main()) m.scene->addChild(root);
    };
    // One opening outside the measurement keeps the first-time costs out of open_ms.
    open();
    CloseUI_Mounts_Main();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_Mounts_Main);
    if (MountsDataManage().getAllMountsData().size() != kMounts) state.SkipWithError("the mounts did not load");
}
BENCHMARK(BM_MountListOpen50)->Unit(benchmark::kMillisecond);

void BM_MountRedPoint50(benchmark::State& state) {
    Mounts m;
    double ms = 0;
    bool any = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The result is gathered in any because a single dot would mean that the search ended at
        // some mount, and the time would then not cover all 50.
        any |= MountsDataManage().isNeedAddRedPoint();
        MountsDataManage().setCanEmployMounts();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (any) state.SkipWithError("a dot showed: the rules stopped early");
    state.counters["dots_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MountRedPoint50);

void BM_MountSync19_32(benchmark::State& state) {
    Mounts m;
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The constructor has already applied this list, so each pass measures a repeated sync
        // over filled records, with the building of the MSG included.
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(19, 32), m.allRides));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // The state field is compared with the id of the current mount, 100, which the message carries
    // in currentride.
    if (MountsDataManage().getOneMountsData(mountId(0))->state != mountId(0)) {
        state.SkipWithError("the list did not apply");
    }
    state.counters["sync_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MountSync19_32);

void BM_MountDetailRefresh(benchmark::State& state) {
    Mounts m;
    engine::Node* root = UI_Mounts_Detail(MountsDataManage().getOneMountsData(mountId(0)));
    if (!root) {
        state.SkipWithError("the detail did not open");
        // SkipWithError does not leave the function, so the return is needed to keep the null root
        // from being added to the scene.
        return;
    }
    m.scene->addChild(root);
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        UpdateUI_Mounts_Detail();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["refresh_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MountDetailRefresh);

void BM_MountAttr(benchmark::State& state) {
    Mounts m;
    CMountsData& manager = MountsDataManage();
    // Level 50 of the last mount, one of the gate rows. It is looked up once, outside the timed
    // span, so that only the attribute calculation is measured.
    auto row = findMountLevelRow(mountId(kMounts - 1), 50);
    // The clock is read around the whole loop and not in each pass, since two clock reads would
    // weigh on so short a call.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(manager.getMountsAttr(*row));
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["attr_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MountAttr);

}  // namespace
