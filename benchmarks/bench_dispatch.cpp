// The receive path against the bare protobuf parse of the same bytes, side by side in each
// iteration: 100,000 frames of one size decoded from a byte stream handed over in socket-read
// pieces and dispatched through the game director and LuaDirector to a handler that parses its
// body, against parsing the same bodies directly. range(0): the body size (13: a step, 72: an
// item); range(1): 1 through the main-thread queue (posted by the connection's inbound side and
// drained after each read, as the frame does), 0 run in place.
//
// Counters: bare_ns and dispatch_ns (per message), ratio (dispatch over bare).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Parse.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Platform.h"
#include "native/Framing.h"
#include "native/GameDirector.h"
#include "native/Inbound.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kFrames = 100000;
constexpr size_t kReadSize = 64 * 1024;  // what one socket read hands the decoder

const int kMove = make_cmd(2, 31);
const int kItem = make_cmd(3, 2);

// A step of 13 bytes: a four-byte varint id, an error code and two two-byte coordinates.
std::string moveBody(int i) {
    netData::stCretMoveRet m;
    m.set_dwtmpid(3000000 + i % 500);
    m.set_moveerrorcode(0);
    m.set_ncurx(200 + i % 200);
    m.set_ncury(150 + i % 150);
    return m.SerializeAsString();
}

// An item of 72 bytes: its fields, then affixes of one- and two-byte values to the size.
std::string itemBody(int i) {
    netData::stCretUpdateItem m;
    netData::stItem& item = *m.mutable_item();
    item.set_i64itemid(int64_t{1} << 40 | i);
    item.set_dwbaseid(1000 + i % 300);
    item.set_btlocation(3);
    item.set_btindex(i % 100);
    item.set_dwcount(1 + i % 20);
    item.set_btbinding(1);
    item.set_dwversion(7);
    for (size_t size = m.ByteSizeLong(); size < 72; size = m.ByteSizeLong()) {
        item.add_affix(72 - size == 3 ? 300 : 1);
    }
    return m.SerializeAsString();
}

struct Traffic {
    int cmd = 0;
    std::vector<std::string> bodies;
    std::string stream;  // the frames as they arrive on the socket
};

Traffic makeTraffic(int cmd, std::string (*body)(int)) {
    Traffic t;
    t.cmd = cmd;
    for (int i = 0; i < kFrames; ++i) {
        t.bodies.push_back(body(i));
        t.stream += native::framing::encode(static_cast<uint16_t>(cmd), t.bodies.back());
    }
    return t;
}

const Traffic& traffic(size_t bodySize) {
    static const Traffic moves = makeTraffic(kMove, moveBody);
    static const Traffic items = makeTraffic(kItem, itemBody);
    return bodySize == 13 ? moves : items;
}

int64_t g_sum = 0;
int g_parsed = 0;

bool sizesHold(const Traffic& t, size_t bodySize) {
    for (const auto& b : t.bodies) {
        if (b.size() != bodySize) return false;
    }
    return true;
}

// The handlers parse through the one parse helper, as every handler does.
void bindHandlers() {
    engine::setLogLevel(engine::LogLevel::Warn);
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    setDebugMode(false);
    LuaDirector::get_instance().reset();
    LuaDirector::get_instance().init();
    CallbackMsg(2, 31, [](const MSG& m) {
        netData::stCretMoveRet body;
        if (parseBody(m, body)) g_sum += body.ncurx();
        ++g_parsed;
    });
    CallbackMsg(3, 2, [](const MSG& m) {
        netData::stCretUpdateItem body;
        if (parseBody(m, body)) g_sum += body.item().dwcount();
        ++g_parsed;
    });
}

void bareParse(const Traffic& t) {
    for (const auto& bytes : t.bodies) {
        if (t.cmd == kMove) {
            netData::stCretMoveRet body;
            if (body.ParseFromString(bytes)) g_sum += body.ncurx();
        } else {
            netData::stCretUpdateItem body;
            if (body.ParseFromString(bytes)) g_sum += body.item().dwcount();
        }
    }
}

double seconds(WallClock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DispatchAgainstBareParse(benchmark::State& state) {
    const auto bodySize = static_cast<size_t>(state.range(0));
    const bool queued = state.range(1) != 0;
    const Traffic& t = traffic(bodySize);
    if (!sizesHold(t, bodySize)) return state.SkipWithError("a body is not of the size named");
    bindHandlers();
    // The socket engine's own sink.
    auto side = std::make_shared<native::MainSide>();
    side->liveGeneration = 1;
    side->sink.set(&native::GameDirector::receive, &native::GameDirector::getInstance());
    native::Inbound::Post inPlace = [](std::function<void()> work, size_t) { work(); };
    double bare = 0, dispatch = 0;
    for (auto _ : state) {
        auto start = WallClock::now();
        bareParse(t);
        auto middle = WallClock::now();
        g_parsed = 0;
        native::Inbound inbound(1u << 20, 1, side, queued ? native::Inbound::Post{} : inPlace);
        for (size_t at = 0; at < t.stream.size(); at += kReadSize) {
            inbound.read(std::string_view(t.stream).substr(at, kReadSize));
            if (queued) engine::mainQueue().drain();
        }
        auto end = WallClock::now();
        if (g_parsed != kFrames) return state.SkipWithError("frames lost on the way");
        bare += seconds(middle - start);
        dispatch += seconds(end - middle);
        state.SetIterationTime(seconds(end - middle));
    }
    benchmark::DoNotOptimize(g_sum);
    const double perMessage = 1e9 / (static_cast<double>(state.iterations()) * kFrames);
    state.counters["bare_ns"] = bare * perMessage;
    state.counters["dispatch_ns"] = dispatch * perMessage;
    state.counters["ratio"] = dispatch / bare;
    state.SetItemsProcessed(state.iterations() * kFrames);
    native::GameDirector::getInstance().reset();
    LuaDirector::get_instance().reset();
}
BENCHMARK(BM_DispatchAgainstBareParse)
    ->ArgNames({"bytes", "queued"})
    ->Args({13, 0})
    ->Args({13, 1})
    ->Args({72, 0})
    ->Args({72, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
