// The gems' and god weapons' costs on the main thread:
//
// - the gem tab opened with 200 gems in the bag and all 40 sockets filled;
// - the gem list's sort over 1,000 gems;
// - the gem power over 40 filled sockets and an active set;
// - the god-weapon screen opened with 10 worn and 100 bag god weapons, 20 active suit tiers and
//   a 300-row strength table (the shipped rows plus generated ones, read from an update folder);
// - the intensify grid of 100 entries drawn (the bag tab chosen);
// - a quality toggle of the smelt pane over 200 entries with its list refresh.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "about_equip_3.pb.h"
#include "about_package.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/gems/GemData.h"
#include "client/gems/GemMain.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GodWeapon.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"

using namespace client;

namespace {

constexpr int64_t kFirstId = 6000000000LL;
constexpr int64_t kGems[] = {970101, 970102, 970103, 970201, 970202, 970301, 970302, 970401, 11400001, 11400002};
// One god weapon template of each position.
constexpr int64_t kGodWeapons[] = {980000, 980001, 980002, 980003, 980004, 980005, 980006, 980007, 980008, 980009};

// The strength table at 300 rows and the suit tables at 20 suits of two tiers, in a folder
// searched before the shipped files.
class BigTables {
public:
    BigTables() {
        tables_.grow("mydb_godweapon_strength_tbl", 300, [](int64_t i) {
            return nlohmann::json{{"strengthLvl", 31 + i}, {"equipPos", i % 10}, {"attrStr", "0-10"},
                                  {"needMeltValue", 10}, {"succPrecent", 5000}, {"lockSuccPrecent", 6000},
                                  {"lockYB", 5}};
        });
        tables_.grow("mydb_godweapon_suit_tbl", 20, [](int64_t i) {
            return nlohmann::json{{"suitID", 3 + i}, {"Name", "套装"}, {"weaponStr", "980004|980005|980008"}};
        }, 3);
        tables_.grow("mydb_godweapon_suit_attr_tbl", 40, [](int64_t i) {
            return nlohmann::json{{"suitID", 3 + i / 2}, {"weaponCount", 2 + 2 * (i % 2)}, {"attStr", "0-50|4-200"}};
        }, 4);
    }

private:
    benchdata::GrownTables tables_{"gems"};
};

struct Gems : BenchScreen {
    Gems() {
        defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_item_synthesis_tbl",
              "src/config/mydb_GemStoneAbility_tbl", "src/config/mydb_GemStonePosLev_tbl",
              "src/config/mydb_GemStoneSet_tbl", "src/config/mydb_godweaopon_tbl",
              "src/config/mydb_godweapon_strength_tbl", "src/config/mydb_godweapon_suit_tbl",
              "src/config/mydb_godweapon_suit_attr_tbl", "src/config/mydb_Sysmsg_tbl", "src/Main/Item_Msg",
              "src/Main/PackageInfo", "src/Main/Item", "src/gem/GemMsg", "res/UI_Layout_Config2",
              "res/UIEditor/Code/UI_Gem_Main", "res/UIEditor/Code/UI_GodWeaponFunc",
              "res/UIEditor/Code/UI_GodWeapon", "res/UIEditor/Code/UI_GodWeaponIntensify",
              "res/UIEditor/Code/UI_GodWeaponSmelt", "res/UIEditor/Code/UI_GodWeaponView"}) {
            require(path);
        }
        findRegistrar("Item_Msg_Register")();
        findRegistrar("Gem_RegisterMsg")();
        addBenchMainRole(80);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 500);
    }
    ~Gems() {
        CloseUI_Gem_Main();
        CloseUI_GodWeapon();
    }
    static void feed(int a, int b, const google::protobuf::MessageLite& body) {
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(a, b), body.SerializeAsString()));
    }
    static void item(netData::stCretItems& m, int64_t id, int64_t templateId, int location, int slot) {
        netData::stItem* w = m.add_items();
        w->set_i64itemid(id);
        w->set_dwbaseid(static_cast<int32_t>(templateId));
        w->set_btlocation(location);
        w->set_bttableid(slot / 20);
        w->set_btindex(slot % 20);
        w->set_dwcount(1);
        w->set_btbinding(1);
        for (int k = 0; k < 12; ++k) w->add_affix(k == 0 ? 4 : k == 6 ? 30 : 0);
    }
    // count gems in the bag, of every sample kind in turn.
    static void gems(int count) {
        netData::stCretItems m;
        m.set_btposition(LOC.BAG);
        for (int i = 0; i < count; ++i) item(m, kFirstId + i, kGems[i % 10], LOC.BAG, i);
        feed(3, 3, m);
    }
    // All 40 sockets filled (king gems in the king sockets) and set 2 active.
    static void allSockets() {
        netData::stGemStoneInfo m;
        m.set_nsetid(2);
        for (int p = 0; p < 10; ++p) {
            netData::stGemPartInfo* part = m.add_partinfos();
            part->set_npart(p);
            for (int id : {970103, 970201, 970301, 11400002}) part->add_ngemstoneid(id);
        }
        feed(18, 45, m);
    }
    // worn god weapons (one per position), then bag ones of every position in turn.
    static void godWeapons(int worn, int bag) {
        netData::stCretItems w;
        w.set_btposition(LOC.GODWEAPON);
        for (int i = 0; i < worn; ++i) item(w, kFirstId + i, kGodWeapons[i % 10], LOC.GODWEAPON, i);
        feed(3, 3, w);
        netData::stCretItems b;
        b.set_btposition(LOC.BAG);
        for (int i = 0; i < bag; ++i) item(b, kFirstId + 1000 + i, kGodWeapons[i % 10], LOC.BAG, i);
        feed(3, 3, b);
    }
    static void state(int suits) {
        netData::stQueryGodWeaponInfoRet m;
        m.set_meltvalue(1000);
        for (int p = 0; p < 10; ++p) m.add_posstars(5 + p);
        m.add_suitkeys(1002);
        m.add_suitkeys(1004);
        for (int s = 0; s < suits - 2; ++s) m.add_suitkeys((3 + s / 2) * 1000 + 2 + 2 * (s % 2));
        feed(18, 55, m);
    }
};

void BM_GemInlayOpen200(benchmark::State& state) {
    Gems g;
    Gems::gems(200);
    Gems::allSockets();
    auto open = [&g] {
        if (engine::Node* root = UI_Gem_Main()) g.scene->addChild(root);
    };
    open();
    CloseUI_Gem_Main();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_Gem_Main);
    open();
    if (gemMainView().pageCount != 20) state.SkipWithError("the list did not page 200 gems");
}
BENCHMARK(BM_GemInlayOpen200)->Unit(benchmark::kMillisecond);

void BM_GemListSort1000(benchmark::State& state) {
    Gems g;
    Gems::gems(1000);
    size_t n = 0;
    state.counters["sort_ms"] = benchtiming::meanMicros(state, [&] {
        n = sortedGems().size();
        benchmark::DoNotOptimize(n);
    }) / 1000;
    if (n != 1000) state.SkipWithError("not 1000 gems");
}
BENCHMARK(BM_GemListSort1000);

void BM_GemTotalFight(benchmark::State& state) {
    Gems g;
    Gems::allSockets();
    int64_t power = 0;
    state.counters["fight_us"] = benchtiming::meanMicros(state, [&] {
        power = GemDataManage->getGemTotalFight();
        benchmark::DoNotOptimize(power);
    });
    if (power <= 0) state.SkipWithError("no power");
}
BENCHMARK(BM_GemTotalFight);

void BM_GodWeaponOpen(benchmark::State& state) {
    BigTables tables;
    Gems g;
    Gems::godWeapons(10, 100);
    Gems::state(20);
    auto open = [&g] {
        if (engine::Node* root = UI_GodWeapon(1)) g.scene->addChild(root);
    };
    open();
    CloseUI_GodWeapon();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_GodWeapon);
    open();
    if (godOverviewView().pairs.empty() || returnSuitKeys().size() != 20) state.SkipWithError("no overview");
}
BENCHMARK(BM_GodWeaponOpen)->Unit(benchmark::kMillisecond);

void BM_GodWeaponIntensifyGrid(benchmark::State& state) {
    Gems g;
    Gems::godWeapons(0, 100);
    if (engine::Node* root = UI_GodWeapon(2)) g.scene->addChild(root);
    engine::textureCache().waitIdle();
    int tab = 2;
    state.counters["grid_ms"] = benchtiming::meanMicros(state, [&] {
        tab = tab == 2 ? 1 : 2;
        godIntensifySelectTab(tab);
    }) / 1000;
    godIntensifySelectTab(1);
    if (!godIntensifyCell(100)) state.SkipWithError("the grid did not draw 100 entries");
}
BENCHMARK(BM_GodWeaponIntensifyGrid);

void BM_GodWeaponSmeltToggle200(benchmark::State& state) {
    Gems g;
    Gems::godWeapons(0, 200);
    if (engine::Node* root = UI_GodWeapon(3)) g.scene->addChild(root);
    engine::textureCache().waitIdle();
    state.counters["toggle_ms"] = benchtiming::meanMicros(state, [] { godSmeltToggle(3); }) / 1000;
    if (godSmeltView().entries.size() != 200) state.SkipWithError("not 200 entries");
}
BENCHMARK(BM_GodWeaponSmeltToggle200);

}  // namespace
