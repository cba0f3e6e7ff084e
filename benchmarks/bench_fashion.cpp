// The fashions' costs on the main thread:
//
// - a 19-65 of 200 fashions with six aura slots each, merged into a 200-row fashion table;
// - the activation checks of a 3-3 of 500 bag items against 50 activation templates;
// - the fashion screen opened on 200 fashions, with the frames that make its visible rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <vector>
#include <string>

#include "about_package.pb.h"
#include "about_pet_2.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/gems/SuperEquipData.h"
#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Layout.h"
#include "client/app/Wiring.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"

using namespace client;

namespace {

// The activation conditions of the generated fashions and the shard items of the 3-3 bag both
// count up from this id, with offsets 0 to 49 on each side, so the two must stay in step.
constexpr int64_t kFirstShard = 16100000;

// The fashion table grown to 200 rows, the generated ones (ids 7 to 200) activated by 50 shard
// templates in turn.
class BigFashionTable {
public:
    BigFashionTable() {
        tables_.grow(kFashionTable, 200, [](int64_t i) {
            // Row i = 0 becomes id 7 with the models "205007|206007" and the condition
            // "[6,16100000,2]". Row i = 50, id 57, names the same shard again, so one shard stands
            // in the conditions of several fashions.
            const int64_t id = 7 + i;
            return nlohmann::json{{"Id", id},
                                  {"ModelID", std::to_string(205000 + id) + "|" + std::to_string(206000 + id)},
                                  {"Name", "时装"},
                                  {"quality", i % 6},
                                  {"strBaseAttris", "[0,100];[4,500]"},
                                  {"maxylNum", 6},
                                  {"strActiveConds", "[6," + std::to_string(kFirstShard + i % 50) + ",2]"},
                                  {"TextUI", "激活条件"},
                                  {"RockConsumption", "[16000180,2]"},
                                  {"nPhotograph", 16000161}};
        }, 7);
    }

private:
    benchdata::GrownTables tables_{"fashion"};
};

// The tables and modules the fashions load, and the fashion state of a login.
void requireFashionModules() {
    for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl",
                             "src/config/mydb_shizhuang_tbl", "src/config/mydb_shizh_yl_uplevel_tbl",
                             "src/config/mydb_FashionResolve_tbl", "src/Main/Item_Msg", "src/Main/PackageInfo",
                             "src/Main/Item", "src/SuperEquip/SuperEquip_Info", "src/SuperEquip/SuperEquip_Msg"}) {
        require(path);
    }
}

// The modules are loaded before their registrars are looked up, and the handlers are registered
// before a benchmark feeds its first message.
struct Fashions : BenchScreen {
    Fashions() {
        defineClientModules();
        requireFashionModules();
        findRegistrar("Item_Msg_Register")();
        findRegistrar("SuperEquip_RegisterMsg")();
        addBenchMainRole(80);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 500);
    }
    // Serializes on each call. The 19-65 benchmark times the dispatch alone, so it builds its
    // bytes beforehand and does not go through here.
    static void feed(int a, int b, const google::protobuf::MessageLite& body) {
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(a, b), body.SerializeAsString()));
    }
};

void BM_SuperEquip19_65_200(benchmark::State& state) {
    // The grown table has to stand before the fixture's constructor loads the table modules.
    // Locals are destroyed in reverse order, so it also outlives the fixture.
    BigFashionTable table;
    Fashions f;
    netData::stAllShiZhInfo m;
    for (int id = 1; id <= 200; ++id) {
        netData::stShiZhInfo* info = m.add_infos();
        info->set_shizhid(id);
        for (int k = 0; k < 6; ++k) {
            netData::stShiZhAttriInfo* slot = info->add_ylinfos();
            // The six slots alternate between types 0 and 4, while quality runs from 0 to 5 and
            // level from 10 to 15, so no two slots of a fashion are alike.
            slot->set_type(k % 2 == 0 ? 0 : 4);
            slot->set_quality(k);
            slot->set_level(10 + k);
            slot->set_index(k);
        }
    }
    m.set_shizhexp(5000);
    m.set_curshizhid(3);
    const std::string body = m.SerializeAsString();
    // The same body is dispatched on each pass, so after the first one the merge meets fashions it
    // has already seen. The mean is in microseconds, hence the division.
    state.counters["merge_ms"] = benchtiming::meanMicros(state, [&] {
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(19, 65), body));
    }) / 1000;
    const SuperEquipRecord* last = SuperEquipDataManage->getSuperEquipOnlyInfo(m.infos(199).shizhid());
    // A size of exactly 200 after many passes also shows that repeated messages add no second
    // record for an id. Index 5 is the last of the six slots sent.
    if (SuperEquipDataManage->getSuperEquipList().size() != 200 || !last || last->LYAttr.size() != 6 ||
        last->LYAttr[5].empty) {
        state.SkipWithError("the 200 fashions did not merge");
    }
}
BENCHMARK(BM_SuperEquip19_65_200);

void BM_SuperEquipActiveItem3_3_500(benchmark::State& state) {
    BigFashionTable table;
    Fashions f;
    netData::stCretItems m;
    m.set_btposition(LOC.BAG);
    for (int i = 0; i < 500; ++i) {
        netData::stItem* w = m.add_items();
        w->set_i64itemid(6000000000LL + i);
        // The first 100 items give each of the 50 shards twice, one piece per stack, which adds up
        // to the 2 at the end of the conditions. The other 400 carry an id that no generated
        // condition names.
        w->set_dwbaseid(static_cast<int32_t>(i < 100 ? kFirstShard + i % 50 : 16000180));
        w->set_btlocation(LOC.BAG);
        // Twenty slots to a table: item 499 lands in table 24 at index 19, so no two items share a
        // place.
        w->set_bttableid(i / 20);
        w->set_btindex(i % 20);
        w->set_dwcount(1);
    }
    Fashions::feed(3, 3, m);
    // One pass checks the whole bag, so check_ms is the cost of 500 calls, not of one.
    state.counters["check_ms"] = benchtiming::meanMicros(state, [&] {
        for (const netData::stItem& w : m.items()) SuperEquipDataManage->isSuperEquipActiveItem(w.dwbaseid());
    }) / 1000;
    if (SuperEquipDataManage->ActiveList.size() < 50 || !SuperEquipDataManage->getSuperEquipCanActive()) {
        state.SkipWithError("no fashion was marked");
    }
}
BENCHMARK(BM_SuperEquipActiveItem3_3_500);

// The fashion modules on the running game scene, which the screen is pushed on.
struct FashionScreen : BenchGameScene {
    // Only the fashion handlers are registered, since 19-65 is the one message this benchmark
    // feeds.
    FashionScreen() {
        wireClient();
        defineClientModules();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/fashion.json");
        requireFashionModules();
        findRegistrar("SuperEquip_RegisterMsg")();
        addBenchMainRole(80);
    }
};

void BM_FashionScreenOpen200(benchmark::State& state) {
    BigFashionTable table;
    FashionScreen f;
    netData::stAllShiZhInfo m;
    // Only the odd ids are sent, 100 of the 200 fashions, so the table also holds fashions the
    // message leaves out. The current fashion, 3, is among those sent.
    for (int id = 1; id <= 200; id += 2) {
        netData::stShiZhInfo* info = m.add_infos();
        info->set_shizhid(id);
        netData::stShiZhAttriInfo* slot = info->add_ylinfos();
        slot->set_type(0);
        slot->set_quality(2);
        slot->set_level(5);
        slot->set_index(0);
    }
    m.set_curshizhid(3);
    Fashions::feed(19, 65, m);
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PushUI(UI_SuperEquip_Main());
        // The list makes one row a frame until the visible rows stand.
        f.frames(8);
        const auto end = std::chrono::steady_clock::now();
        each.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.PauseTiming();
        // Asks for a row by its index and checks that it hangs in a parent, which shows that the
        // eight timed frames were enough.
        engine::Widget* row = ListView_SuperEquip_Members().CreateFUN(5, false);
        if (!row || !row->getParent()) state.SkipWithError("the visible fashion rows were not made");
        // The screen is closed and one frame run outside the timing, so the next pass opens it
        // anew.
        CloseUI_SuperEquip_Main();
        f.frames(1);
        state.ResumeTiming();
    }
    // The median keeps a single slow opening, such as the first, from shifting the result.
    state.counters["open_ms"] = benchtiming::median(each);
}
BENCHMARK(BM_FashionScreenOpen200)->Unit(benchmark::kMillisecond);

}  // namespace
