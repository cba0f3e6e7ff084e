// The five-element treasures' costs on the main thread:
//
// - the total treasure power with five worn treasures of four spirit attributes each, two
//   attached and the bagua status, over 10,000 level rows, 2,000 evolution rows and 5,000
//   status rows (the shipped rows plus generated ones, read from an update folder);
// - a full item list 3-3 of 500 items, 100 of them treasures (five worn), through the store
//   and the slot syncs;
// - opening the treasure screen on its slots tab with five worn, two attached and the bagua;
// - one frame with the slots tab open and five add icons blinking;
// - opening the quick bag over a bag of 500 items, 100 of them of its element.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "about_equip_2.pb.h"
#include "about_package.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/Timer.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/WuXingData.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int64_t kWorn[] = {967001, 967002, 967003, 967004, 967005};
constexpr int64_t kFirstId = 5000000000LL;

// The three tables at their benchmark sizes in a folder searched before the shipped files.
class BigTables {
public:
    BigTables() {
        folder_ = std::filesystem::temp_directory_path() / ("bench-treasure-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "res" / "config");
        grow("mydb_precious_tbl", 10000, [](int64_t i) {
            return nlohmann::json{{"ItemID", 980000 + i / 50}, {"level", 1 + i % 50}, {"type", i % 5},
                                  {"quality", i % 5}, {"subtype", 1}, {"attr_type_1", i % 20},
                                  {"attr_value_1", 10 + i % 90}, {"eatexp", 50}, {"eatexpmax", 100},
                                  {"szName", "至宝"}};
        });
        grow("mydb_precious_evo_tbl", 2000, [](int64_t i) {
            return nlohmann::json{{"itemid", 980000 + i / 10}, {"evolutionlev", 1 + i % 10},
                                  {"statusid", 40000 + i / 10}, {"statuslev", 1 + i % 10},
                                  {"maxlev", 10}, {"upgradeexp", 100}, {"costGold", 100}};
        });
        grow("mydb_status_tbl", 5000, [](int64_t i) {
            return nlohmann::json{{"nID", 40000 + i / 10}, {"level", 1 + i % 10}, {"nDc", i % 100},
                                  {"nDef", i % 70}, {"Statusicon", 40000 + i / 10}};
        });
        engine::files().setUpdateFolder(folder_.string());
    }
    ~BigTables() {
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(folder_);
    }

private:
    template <class Row>
    void grow(const std::string& table, int rows, Row row) {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/config/" + table + ".json");
        nlohmann::json all = nlohmann::json::parse(in);
        for (int64_t i = 0; static_cast<int>(all.size()) < rows; ++i) {
            all[std::to_string(90000000 + i)] = row(i);
        }
        std::ofstream(folder_ / "res" / "config" / (table + ".json")) << all.dump();
    }
    std::filesystem::path folder_;
};

struct Treasures : BenchScreen {
    Treasures() {
        defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
              "src/config/mydb_precious_tbl", "src/config/mydb_precious_evo_tbl",
              "src/config/mydb_precious_desc_tbl", "src/config/mydb_status_tbl",
              "src/config/mydb_Sysmsg_tbl", "src/Main/Item_Msg", "src/Main/PackageInfo",
              "src/Main/Item", "src/WuXing/WuXingMsg"}) {
            require(path);
        }
        findRegistrar("Item_Msg_Register")();
        findRegistrar("WuXing_RegisterMsg")();
        addBenchMainRole(60);
    }
    ~Treasures() { CloseUI_WuXingMain(); }

    // A treasure record on the wire with four spirit attributes.
    static void treasure(netData::stItem* w, int64_t id, int64_t templateId, int location, int slot) {
        w->set_i64itemid(id);
        w->set_dwbaseid(static_cast<int32_t>(templateId));
        w->set_btlocation(location);
        w->set_bttableid(slot / 20);
        w->set_btindex(slot % 20);
        w->set_dwcount(1);
        w->set_eatlevel(1);
        w->set__suit(1);
        for (int v : {0, 4, 7, 18, 0, 0, 30, 500, 20, 100, 0, 0}) w->add_affix(v);
    }
    // count items: the five worn first, then treasures every fifth (gold every 25th), the rest
    // potions.
    static std::string list(int count, int treasures, bool wearFive) {
        netData::stCretItems m;
        m.set_btposition(LOC.BAG);
        int made = 0;
        for (int i = 0; i < count; ++i) {
            netData::stItem* w = m.add_items();
            if (wearFive && i < 5) {
                treasure(w, kFirstId + i, kWorn[i], LOC.PRECIOUS, 0);
                ++made;
            } else if (made < treasures && i % (count / treasures) == 0) {
                treasure(w, kFirstId + i, kWorn[made % 5], LOC.BAG, i);
                ++made;
            } else {
                w->set_i64itemid(kFirstId + i);
                w->set_dwbaseid(908001);
                w->set_btlocation(LOC.BAG);
                w->set_bttableid(i / 20);
                w->set_btindex(i % 20);
                w->set_dwcount(1);
            }
        }
        return m.SerializeAsString();
    }
    static void feed(int a, int b, const std::string& body) {
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(a, b), body));
    }
    static void wearFiveAttachTwoWithBaGua() {
        feed(3, 3, list(20, 5, true));
        netData::stEvoSkillValue mask;
        mask.set_value(0b00011);
        feed(18, 37, mask.SerializeAsString());
        Player_GetPlayers()->Buff->push_back({kBaGuaStatusId, 2});
    }
};

void BM_TreasureTotalPower(benchmark::State& state) {
    BigTables tables;
    Treasures t;
    Treasures::wearFiveAttachTwoWithBaGua();
    int64_t power = WuXingDataManage->getTotalWuXingAtkValue();
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&] { power = WuXingDataManage->getTotalWuXingAtkValue(); });
        benchmark::DoNotOptimize(power);
    }
    if (power <= 0) state.SkipWithError("no power");
    state.counters["power_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TreasureTotalPower);

void BM_TreasureSync3_3_500(benchmark::State& state) {
    Treasures t;
    const std::string body = Treasures::list(500, 100, true);
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        Treasures::feed(3, 3, body);
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    if (WuXingDataManage->getPutOnInfo()[4].i64ItemID != kFirstId + 4) {
        state.SkipWithError("the slots did not fill");
    }
    state.counters["list_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TreasureSync3_3_500);

void BM_TreasureMainOpen(benchmark::State& state) {
    Treasures t;
    Treasures::wearFiveAttachTwoWithBaGua();
    auto open = [&t] {
        if (engine::Node* root = UI_WuXingMain(1)) t.scene->addChild(root);
    };
    open();
    CloseUI_WuXingMain();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_WuXingMain);
    open();
    if (currentWuXingTab() != 1 || !hostedWuXingTab()) state.SkipWithError("the slots tab did not open");
}
BENCHMARK(BM_TreasureMainOpen)->Unit(benchmark::kMillisecond);

void BM_TreasureSlotsFrame(benchmark::State& state) {
    Treasures t;
    loadTimerFacility();
    if (engine::Node* root = UI_WuXingMain(1)) t.scene->addChild(root);
    engine::textureCache().waitIdle();
    // A tenth of a second first: the blink is running before the frames are timed.
    const int before = wuXingBlinkValue();
    engine::Director::instance().runFrames(6, 1.0f / 60, &t.clock);
    const bool blinking = wuXingBlinkValue() != before;
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros(
            [&t] { engine::Director::instance().runFrames(1, 1.0f / 60, &t.clock); });
    }
    if (!hostedWuXingTab()) state.SkipWithError("the slots tab did not open");
    if (!blinking) state.SkipWithError("the add icons did not blink");
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TreasureSlotsFrame);

void BM_TreasureQuickBag500(benchmark::State& state) {
    Treasures t;
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 500);
    Treasures::feed(3, 3, Treasures::list(500, 500, false));  // 100 treasures of each element
    if (engine::Node* root = UI_WuXingMain(1)) t.scene->addChild(root);
    auto open = [&t] {
        if (engine::Node* root = UI_WuXing_BagPutOn(1)) t.scene->addChild(root);
    };
    open();
    CloseUI_WuXing_BagPutOn();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_WuXing_BagPutOn);
    open();
    if (wuXingBagCandidates().size() != 100) state.SkipWithError("the quick bag did not list 100");
}
BENCHMARK(BM_TreasureQuickBag500)->Unit(benchmark::kMillisecond);

}  // namespace
