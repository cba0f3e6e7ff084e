// The receive path against the bare protobuf parse: one million small frames decoded from a
// byte stream and dispatched through the game director and LuaDirector to handlers that parse
// their bodies, side by side with parsing the same bodies directly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Parse.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "native/Framing.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

constexpr int kFrames = 1000000;
constexpr size_t kReadSize = 64 * 1024;  // what one socket read hands the decoder

const int kMove = make_cmd(2, 31);
const int kValue = make_cmd(2, 5);
const int kItem = make_cmd(3, 2);

struct Traffic {
    std::vector<int> cmds;
    std::vector<std::string> bodies;
    std::string stream;  // the frames as they arrive on the socket
};

// A mix of three small messages the server sends often: a step, a value change, an item.
const Traffic& traffic() {
    static const Traffic t = [] {
        Traffic out;
        for (int i = 0; i < kFrames; ++i) {
            std::string body;
            int cmd;
            switch (i % 3) {
                case 0: {
                    netData::stCretMoveRet m;
                    m.set_dwtmpid(100000 + i % 500);
                    m.set_ncurx(i % 200);
                    m.set_ncury(i % 150);
                    body = m.SerializeAsString();
                    cmd = kMove;
                    break;
                }
                case 1: {
                    netData::stCretValueChange m;
                    m.set_type(3);
                    m.set_changed(-25);
                    m.set_finalvalue(i % 9000);
                    body = m.SerializeAsString();
                    cmd = kValue;
                    break;
                }
                default: {
                    netData::stCretUpdateItem m;
                    m.mutable_item()->set_i64itemid(int64_t{1} << 40 | i);
                    m.mutable_item()->set_dwbaseid(1000 + i % 300);
                    m.mutable_item()->set_dwcount(1 + i % 20);
                    m.mutable_item()->set_btlocation(3);
                    body = m.SerializeAsString();
                    cmd = kItem;
                }
            }
            out.stream += native::framing::encode(static_cast<uint16_t>(cmd), body);
            out.cmds.push_back(cmd);
            out.bodies.push_back(std::move(body));
        }
        return out;
    }();
    return t;
}

// The three handlers, parsing through the one parse helper as every handler does.
int64_t g_sum = 0;

void bindHandlers() {
    engine::setLogLevel(engine::LogLevel::Warn);
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    setDebugMode(false);
    LuaDirector::get_instance().reset();
    LuaDirector::get_instance().init();
    CallbackMsg(2, 31, [](const MSG& m) {
        netData::stCretMoveRet body;
        if (parseBody(m, body)) g_sum += body.ncurx();
    });
    CallbackMsg(2, 5, [](const MSG& m) {
        netData::stCretValueChange body;
        if (parseBody(m, body)) g_sum += body.finalvalue();
    });
    CallbackMsg(3, 2, [](const MSG& m) {
        netData::stCretUpdateItem body;
        if (parseBody(m, body)) g_sum += body.item().dwcount();
    });
}

void BM_DecodeAndDispatch(benchmark::State& state) {
    const Traffic& t = traffic();
    bindHandlers();
    native::GameDirector& director = native::GameDirector::getInstance();
    for (auto _ : state) {
        native::framing::Decoder decoder(1u << 20);
        native::framing::Frame frame;
        int delivered = 0;
        for (size_t at = 0; at < t.stream.size(); at += kReadSize) {
            decoder.feed(std::string_view(t.stream).substr(at, kReadSize));
            while (decoder.next(frame) == native::framing::Decoder::Status::Frame) {
                director.deliver(native::SMessage(frame.cmd, std::move(frame.body)));
                ++delivered;
            }
        }
        if (delivered != kFrames) state.SkipWithError("frames lost in decoding");
    }
    benchmark::DoNotOptimize(g_sum);
    state.SetItemsProcessed(state.iterations() * kFrames);
    native::GameDirector::getInstance().reset();
    LuaDirector::get_instance().reset();
}
BENCHMARK(BM_DecodeAndDispatch)->Unit(benchmark::kMillisecond);

void BM_BareParse(benchmark::State& state) {
    const Traffic& t = traffic();
    for (auto _ : state) {
        for (size_t i = 0; i < t.bodies.size(); ++i) {
            const int cmd = t.cmds[i];
            if (cmd == kMove) {
                netData::stCretMoveRet body;
                if (body.ParseFromString(t.bodies[i])) g_sum += body.ncurx();
            } else if (cmd == kValue) {
                netData::stCretValueChange body;
                if (body.ParseFromString(t.bodies[i])) g_sum += body.finalvalue();
            } else {
                netData::stCretUpdateItem body;
                if (body.ParseFromString(t.bodies[i])) g_sum += body.item().dwcount();
            }
        }
    }
    benchmark::DoNotOptimize(g_sum);
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

}  // namespace
