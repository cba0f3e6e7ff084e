// The cross-map walker's costs on the shipped tables, in microseconds at the 99th percentile:
//
// - the route search of the longest route the graph holds for a level-1 role (every ordered
//   pair of maps searched once beforehand to find it);
// - Add_Limit_Map: the graph rebuilt from the adjacency table for a level-1 role.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/app/Wiring.h"
#include "client/frame/DataTables.h"
#include "client/frame/StateReset.h"
#include "client/quests/MapWalker.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

using namespace client;

namespace {

using benchtiming::micros;
using benchtiming::p99;
constexpr int64_t kLevel = 1;

struct Shipped {
    Shipped() {
        engine::setLogLevel(engine::LogLevel::Error);
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        wireClient();
        resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadDataTable("mydb_mapinfo_tbl");
        loadDataTable("mydb_mapgate_tbl");
        addBenchMainRole(kLevel);
        Add_Limit_Map(MapID());
    }
    ~Shipped() {
        resetClientState();
        engine::files().setResourceRoot({});
    }
};

void BM_RouteSearch(benchmark::State& state) {
    Shipped data;
    std::pair<int, int> longest{0, 0};
    size_t length = 0;
    for (const auto& [a, an] : MapID()) {
        for (const auto& [b, bn] : MapID()) {
            const size_t n = searchRoute(a, b).size();
            if (n > length) {
                length = n;
                longest = {a, b};
            }
        }
    }
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(micros([&] { benchmark::DoNotOptimize(searchRoute(longest.first, longest.second)); }));
    }
    state.counters["p99_us"] = p99(us);
    state.counters["maps"] = static_cast<double>(length);
}
BENCHMARK(BM_RouteSearch)->Iterations(4000);

void BM_AddLimitMap(benchmark::State& state) {
    Shipped data;
    std::vector<double> us;
    for (auto _ : state) us.push_back(micros([] { Add_Limit_Map(MapID()); }));
    state.counters["p99_us"] = p99(us);
}
BENCHMARK(BM_AddLimitMap)->Iterations(2000);

}  // namespace
