// Fights on the headless engine with the shipped skill and status rows, in a world of 300
// actors (monsters and players, each with its node): a mixed stream of 1,000 combat messages
// (7-11 casts, 7-9 hits on five targets, 7-12 statuses, 7-19 removals, 2-33 relocations, 9-35
// PK values) dispatched through the message director to the bound handlers, the median per
// message in microseconds (target: 20 us or less); and one tick of the buff cleaner over the
// 300 actors with five statuses each, in microseconds (target: 50 us or less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "about_fight.pb.h"
#include "about_fight_2.pb.h"
#include "about_logic_1.pb.h"
#include "about_quest.pb.h"
#include "benchmarks/BenchEngine.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/Timer.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "client/world/Buffs.h"
#include "client/world/CombatMsg.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"
#include "benchmarks/BenchTiming.h"

using namespace engine;

namespace {

// Index 0 is the main role. Indexes divisible by 3 are players, so 300 actors make 100 players and
// 200 monsters.
constexpr int kActors = 300;
constexpr int kMessages = 1000;
constexpr int kStatusesEach = 5;
const int64_t kStatuses[kStatusesEach] = {10501, 10502, 10503, 10506, 10507};

// The ids run from 1000 to 1299 and serve players and monsters alike. The constructor builds its
// actor keys from them and stream() puts the same numbers into its messages, so both must keep
// using this function.
int64_t monsterId(int i) { return 1000 + i; }

// The world the two benchmarks fight in. The engine base is built before the layer member and
// destroyed after it, so the constructor and destructor bodies both run with a live engine.
// Timers, tables and actors are global state, which is why they are cleared at both ends or on
// leaving.
struct World : BenchEngine {
    Ref<Layout> layer = Layout::create();
    World() {
        setLogLevel(LogLevel::Warn);
        files().setResourceRoot(CLIENT_SOURCE_DIR);
        client::resetTimers();
        client::loadTimerFacility();
        scene->addChild(layer.get());
        client::loadDataTable(client::kSkillTable);
        client::loadDataTable(client::kStatusTable);
        // The actor list is global and must be empty here, or leftovers would be added to the 300
        // actors.
        client::Player_RemoveAll();
        // The main role, then monsters and players around it.
        for (int i = 0; i < kActors; ++i) {
            // Index 0 satisfies this test, so the actor flagged as the main role below gets a
            // player key, not a monster key.
            const bool player = i % 3 == 0;
            const client::ActorKey key =
                player ? client::playerActorKey(static_cast<uint32_t>(monsterId(i)))
                       : client::ActorKey("Monster-" + std::to_string(monsterId(i)));
            client::Actor_Data a;
            a.Attribute->HP = 5000;
            a.Attribute->HPMax = 5000;
            // Actors fill a grid 20 cells wide and 15 high, one to a cell: index 45 stands at (25,
            // 22), and the last, 299, at (39, 34).
            a.LogicPos->x = 20 + i % 20;
            a.LogicPos->y = 20 + i / 20;
            // A cell is 64 units wide and the added 32 gives its centre, so cell 20 becomes 1312.
            // Cell and point positions must agree.
            a.PointPos->x = a.LogicPos->x * 64 + 32;
            a.PointPos->y = a.LogicPos->y * 64 + 32;
            a.Sender = Node::create();
            // The node is attached before the move below, which may leave a.Sender empty.
            layer->addChild(a.Sender.get());
            client::Player_AddPlayer(key, std::move(a), i == 0);
        }
        frames(2);  // a frame rate for the effects
    }
    ~World() {
        client::Player_RemoveAll();
        client::resetTimers();
        client::clearDataTables();
        files().setResourceRoot({});
    }
};

// The stream, serialised once: every fourth message a hit on five targets.
std::vector<client::MSG> stream() {
    std::vector<client::MSG> out;
    for (int i = 0; i < kMessages; ++i) {
        // The modulus is 294, so this id runs from 1001 to 1294. A hit reaches four ids further,
        // to 1298 at most, so every target exists among the 300 actors and none is the main role,
        // 1000.
        const uint32_t a = static_cast<uint32_t>(monsterId(1 + i % (kActors - 6)));
        // Of every eight messages two are hits, two casts, and one each a status, a removal, a
        // relocation and a PK value. Over 1,000 messages that gives 250 hits, 250 casts and 125 of
        // each other kind.
        switch (i % 8) {
            case 0:
            case 4: {
                netData::stFightSeeAttack m;
                m.set_skillid(43051);
                m.set_skilllev(1);
                m.set_attackertmpid(static_cast<uint32_t>(monsterId(0)));
                m.set_targettmpid(a);
                // The repeated fields are parallel: entry n of each describes target n, so every
                // pass must add exactly one to each. The first target is the id also set as the
                // message's single target.
                for (uint32_t t = a; t < a + 5; ++t) {
                    m.add_sttargetwho(t);
                    m.add_sttagnum(100);
                    m.add_ntaghp(4000);
                    m.add_ntagmaxhp(5000);
                    m.add_nspecialhp(0);
                    m.add_cbalancetype(8);
                }
                out.emplace_back(client::make_cmd(7, 9), m.SerializeAsString());
                break;
            }
            case 1:
            case 5: {
                netData::stFightSeeCast m;
                m.set_attacker(a);
                m.set_target(static_cast<uint32_t>(monsterId(0)));
                m.set_skillid(43052);
                m.set_lev(1);
                m.set_dstx(-1);
                m.set_dsty(-1);
                out.emplace_back(client::make_cmd(7, 11), m.SerializeAsString());
                break;
            }
            case 2: {
                netData::stFightSeeStatus m;
                m.set_targetid(a);
                m.set_masterid(static_cast<uint32_t>(monsterId(0)));
                m.set_statusid(10501);
                m.set_lev(1);
                m.set_residualtime(5000);
                out.emplace_back(client::make_cmd(7, 12), m.SerializeAsString());
                break;
            }
            case 3: {
                netData::stFightStatusDissappear m;
                m.set_dwtmpid(a);
                m.set_statusid(10501);
                out.emplace_back(client::make_cmd(7, 19), m.SerializeAsString());
                break;
            }
            case 6: {
                netData::stAfterSpaceMove m;
                m.set_dwtmpid(a);
                // The x cell runs from 20 to 36 on row 21, so a relocated actor stays within the
                // area of the starting grid.
                m.set_pointx(20 + i % 17);
                m.set_pointy(21);
                out.emplace_back(client::make_cmd(2, 33), m.SerializeAsString());
                break;
            }
            default: {
                netData::stPKValueChange m;
                m.set_dwtmpid(a);
                // The value is the message's own index, 7, 15 and so on up to 999, so no two PK
                // messages in one pass carry the same value.
                m.set_value(i);
                out.emplace_back(client::make_cmd(9, 35), m.SerializeAsString());
                break;
            }
        }
    }
    return out;
}

// The director is reset and initialised first, then the combat module is loaded, and only then are
// handlers looked up by name and bound.
void bindCombat() {
    client::LuaDirector::get_instance().reset();
    client::LuaDirector::get_instance().init();
    client::loadCombatMsgModule();
    // These six pairs are exactly the commands stream() produces. A new kind of message there
    // needs its pair here too, or it reaches the director with no handler bound by this function.
    for (const auto& [a, b, name] : std::vector<std::tuple<int, int, const char*>>{
             {7, 9, "CallBack_7_9"},
             {7, 11, "CallBack_7_11"},
             {7, 12, "CallBack_7_12"},
             {7, 19, "CallBack_7_19"},
             {2, 33, "CallBack_2_33"},
             {9, 35, "CallBack_9_35"}}) {
        client::bindMsg(a, b, client::findHandler(name));
    }
}

void BM_CombatMessagesInAWorldOf300(benchmark::State& state) {
    World w;
    bindCombat();
    const std::vector<client::MSG> msgs = stream();
    std::vector<double> each;
    // Room for eight passes of 1,000 samples. Growth beyond that costs no accuracy, as the samples
    // are stored after the end time is read.
    each.reserve(static_cast<size_t>(kMessages) * 8);
    for (auto _ : state) {
        double total = 0;
        for (size_t i = 0; i < msgs.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            // Each message is timed alone, so the counter can be a median per message that a few
            // slow ones hardly move, while their sum becomes the time of the iteration.
            client::LuaDirector::get_instance().msg_handler(msgs[i]);
            const auto end = std::chrono::steady_clock::now();
            const double us = std::chrono::duration<double, std::micro>(end - start).count();
            each.push_back(us);
            total += us;
            // The hits' later targets and the casts' effects run on the frames between.
            if (i % 50 == 49) {
                // This happens 20 times a pass, after messages 50, 100 and so on to 1,000, and
                // runs 80 frames in total. The frames lie outside the start and end readings, so
                // they add nothing to the samples or to the manual time.
                state.PauseTiming();
                w.frames(4);
                state.ResumeTiming();
            }
        }
        // The sum is in microseconds and the library expects seconds: 5,000 us is passed as 0.005.
        state.SetIterationTime(total * 1e-6);
    }
    state.counters["median_us"] = benchtiming::median(each);
    state.SetItemsProcessed(state.iterations() * kMessages);
    // The bindings are global, so they are dropped here for the next benchmark. The world itself
    // is still alive and is torn down after this, when the function returns.
    client::LuaDirector::get_instance().reset();
    client::resetRegistry();
}
// Manual time is required for the value given to SetIterationTime to be the one reported.
BENCHMARK(BM_CombatMessagesInAWorldOf300)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BuffCleanerTick300x5(benchmark::State& state) {
    World w;
    for (const auto& [key, actor] : client::Player_GetAllPlayers()) {
        // 300 actors with five statuses make 1,500 adds, done once before the loop. Nothing is
        // added back between ticks, so a status that ended would lighten the later ticks.
        for (int64_t s : kStatuses) client::Player_BuffAdd(key, s, 1, 1e12);
    }
    std::vector<double> each;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The cleaner is called directly with a step of 0.5, not through a timer and a frame, so
        // the sample holds its work alone.
        client::Buff_CleanerTick(0.5);
        const auto end = std::chrono::steady_clock::now();
        each.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["tick_us"] = benchtiming::median(each);
}
BENCHMARK(BM_BuffCleanerTick300x5)->Unit(benchmark::kMicrosecond);

}  // namespace
