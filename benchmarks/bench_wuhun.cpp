// The martial soul's costs on the main thread:
//
// - opening the martial-soul screen against the 80-row step table;
// - one frame of the upgrade animation: six balls in flight, the ring's segment and the marks;
// - the six sums and the power over the 80 rows;
// - an 18-15 of 1,000 locked ids through its handler;
// - the smelting page over a bag of 500 equipment items, 100 of them locked.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "about_equip.pb.h"
#include "about_package.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/realm/WuHunLock.h"
#include "client/realm/WuHunPages.h"
#include "client/realm/WuHunScreen.h"
#include "client/realm/WuHunState.h"
#include "engine/texture/TextureCache.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;
// Lies above the 32-bit limit of 4,294,967,295, so the ids in these messages need all 64 bits.
constexpr int64_t kFirstId = 5000000000LL;

// Each benchmark makes its own Soul, so role, money and screens start afresh. The destructor
// closes both screens before the base class, which owns the scene they hang in, is torn down.
struct Soul : BenchScreen {
    Soul() {
        defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
              "src/config/mydb_Sysmsg_tbl", "src/config/mydb_wuhun_tbl",
              "src/config/mydb_wuhun_waiguan_tbl", "res/NewEffect/Effect_LL_Ani_3",
              "src/Main/Item_Msg", "src/Main/PackageInfo", "src/Main/Item",
              "res/UIEditor/Code/newWuHun", "res/UIEditor/Code/wuHun03"}) {
            require(path);
        }
        findRegistrar("Item_Msg_Register")();
        // The role has to exist before the next two lines, which write through the pointer
        // Player_GetPlayers returns.
        addBenchMainRole(60);
        Player_GetPlayers()->tWuHunInfo = WuHunInfo{.dwID = 35};
        Player_GetPlayers()->nWuhunMoney = 100000;
    }
    ~Soul() {
        CloseUI_newWuHun();
        CloseUI_wuHun01();
    }
    // Uses a fixed step of 1/60 s, so the animation covers the same distance per frame however
    // slow the machine is.
    void frames(int n) { engine::Director::instance().runFrames(n, 1.0f / 60, &clock); }
    // Sends the body through the regular message handler under the command built from a and b, so
    // dispatch and parsing are part of what a caller times.
    static void feed(int a, int b, const std::string& body) {
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(a, b), body));
    }
};

void BM_NewWuHunOpen(benchmark::State& state) {
    Soul s;
    auto open = [&s] {
        if (engine::Node* root = UI_newWuHun()) s.scene->addChild(root);
    };
    // An untimed open and close comes first, and the wait lets the texture work it started finish,
    // so that loading does not leak into the measured opens.
    open();
    CloseUI_newWuHun();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_newWuHun);
}
BENCHMARK(BM_NewWuHunOpen);

void BM_NewWuHunFrame(benchmark::State& state) {
    Soul s;
    s.scene->addChild(UI_newWuHun());
    s.frames(60 + 30 * 3 + 40);  // the opening of step 3 of its level
    // The pointer is tested first because the part may not exist; nFast must be back at 0 before
    // upgrades are measured.
    if (!newWuHunProcessPart() || newWuHunProcessPart()->nFast != 0) {
        state.SkipWithError("the opening did not end");
        return;
    }
    double us = 0;
    int64_t counted = 0;
    int balls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WuHunInfo& info = *Player_GetPlayers()->tWuHunInfo;
        // Walks the id from 33 to 79 and round again: 35 becomes 36, 78 becomes 79, and 79 goes
        // back to 33. It thus stays within the 80 rows.
        info.dwID = info.dwID >= 79 ? 33 : info.dwID + 1;
        UpdateUI_newWuHun();  // six balls, then the ring and the marks
        state.ResumeTiming();
        for (int f = 0; f < 140; ++f) {
            us += benchtiming::micros([&s] { s.frames(1); });
            ++counted;
            // Samples after 21 frames, about 0.35 s into the flight, and counts the children at
            // the balls' z-order. The count restarts on each upgrade, so the check after the loop
            // sees the last one only.
            if (f == 20) {
                balls = 0;
                for (const auto& child : getNewWuHunNode()->getChildren()) {
                    balls += child->getLocalZOrder() == kNwhBallZ;
                }
            }
        }
    }
    if (balls != 6) state.SkipWithError("the balls did not fly");
    // This is a mean over all 140 frames of each upgrade, not a median. The fallback to 1 avoids
    // dividing by zero when the loop did not run.
    state.counters["frame_us"] = us / static_cast<double>(counted ? counted : 1);
}
BENCHMARK(BM_NewWuHunFrame);

void BM_WuHunSums80(benchmark::State& state) {
    Soul s;
    int64_t power = 0;
    double us = 0;
    for (auto _ : state) {
        // One sample covers both calls, the sums and the power, so sums_us is their combined cost.
        us += benchtiming::micros([&] {
            const WuHunSums sums = wuHunAttrSums(80);
            benchmark::DoNotOptimize(sums);
            power = wuHunPowerOf(80);
        });
        benchmark::DoNotOptimize(power);
    }
    if (power <= 0) state.SkipWithError("no power");
    state.counters["sums_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WuHunSums80);

void BM_WuHunLocks18_15_1000(benchmark::State& state) {
    Soul s;
    netData::stSendLockedItemWuHun m;
    for (int i = 0; i < 1000; ++i) m.add_item64id(kFirstId + i);
    // Serialized once outside the loop, so building the message is not timed.
    const std::string body = m.SerializeAsString();
    const TypedHandler handler = findHandler("CallBack_18_15");
    bindMsg(18, 15, handler, {"CallBack_18_15", "bench"});
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        Soul::feed(18, 15, body);
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    // The same message arrives once per iteration, so a size of exactly 1000 also shows that
    // repeats do not pile up in the list.
    if (tGetWuHunLocalLockList().size() != 1000) state.SkipWithError("the list did not fill");
    state.counters["locks_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WuHunLocks18_15_1000);

void BM_WuHunSmeltPage500(benchmark::State& state) {
    Soul s;
    // Worn: the order-6 sword; in the bag 500 swords of order 4, the first 100 locked.
    netData::stCretItems worn;
    worn.set_btposition(LOC.EQUIP);
    netData::stItem* w = worn.add_items();
    // One below the first bag id, so the worn sword shares no id with the bag or the locks.
    w->set_i64itemid(kFirstId - 1);
    w->set_dwbaseid(942003);
    w->set_btlocation(LOC.EQUIP);
    w->set_btindex(20);
    w->set_dwcount(1);
    Soul::feed(3, 3, worn.SerializeAsString());
    netData::stCretItems bag;
    bag.set_btposition(LOC.BAG);
    for (int i = 0; i < 500; ++i) {
        netData::stItem* b = bag.add_items();
        b->set_i64itemid(kFirstId + i);
        b->set_dwbaseid(942001);
        b->set_btlocation(LOC.BAG);
        // Spreads the bag over pages of 20 slots: item 47 lands on page 2, slot 7, and the 500
        // items fill pages 0 to 24.
        b->set_bttableid(i / 20);
        b->set_btindex(i % 20);
        b->set_dwcount(1);
    }
    Soul::feed(3, 3, bag.SerializeAsString());
    netData::stSendLockedItemWuHun locks;
    for (int i = 0; i < 100; ++i) locks.add_item64id(kFirstId + i);
    // The binding must be in place before the lock message is fed on the next line.
    bindMsg(18, 15, findHandler("CallBack_18_15"), {"CallBack_18_15", "bench"});
    Soul::feed(18, 15, locks.SerializeAsString());
    auto open = [&s] {
        engine::Ref<engine::Node> root = UI_wuHun01();
        // The root is attached only if it has no parent yet, since a node can hang under just one.
        if (root && !root->getParent()) s.scene->addChild(root.get());
    };
    open();
    // The 500 bag swords less the 100 locked ones leave 400; the worn sword must not be counted.
    if (wuHunSmeltView().count != 400) state.SkipWithError("the candidates did not count");
    CloseUI_wuHun01();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_wuHun01);
}
BENCHMARK(BM_WuHunSmeltPage500);

}  // namespace
