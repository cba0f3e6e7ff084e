// The item store: one full list (3-3) of 500 bag items delivered through the dispatcher as a
// received message: the parse, the removal of the bag's records, 500 records made from the
// wire with their equipment rows, then the list's refresh sequence. The sample tables are the
// shipped ones; the items cycle through every sample template.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "about_package.pb.h"
#include "client/app/Wiring.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

using namespace client;

namespace {

constexpr int kItems = 500;
constexpr int kTemplates[] = {908001, 908002, 908003, 908004, 908005, 908006, 908007, 908008,
                              908009, 908010, 908011, 908012, 908013, 908014, 908015, 908016};

struct Setup {
    std::string body;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
              "src/config/mydb_GemStoneAbility_tbl", "src/Main/Item_Msg", "src/Main/PackageInfo",
              "src/Main/Item"}) {
            require(path);
        }
        findRegistrar("Item_Msg_Register")();
        netData::stCretItems list;
        list.set_btposition(3);
        for (int i = 0; i < kItems; ++i) {
            netData::stItem* item = list.add_items();
            item->set_i64itemid(5000000000LL + i);
            item->set_dwbaseid(kTemplates[i % std::size(kTemplates)]);
            item->set_btlocation(3);
            item->set_bttableid(i / 20);
            item->set_btindex(i % 20);
            item->set_dwcount(1 + i % 9);
        }
        body = list.SerializeAsString();
    }
};

void BM_ItemList3_3_500(benchmark::State& state) {
    static Setup setup;
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(3, 3), setup.body));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
    if (PackageInfo.roleBagGridNum() != kItems) state.SkipWithError("the bag did not fill");
    state.counters["list_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ItemList3_3_500);

}  // namespace
