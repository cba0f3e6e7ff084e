// Rich text: laying out a text of 500 characters that mixes plain runs, font tags,
// shorthands, item, position and function links, emoticons and line breaks, wrapped at 400,
// centred. Every layout rebuilds the whole container, as screens do when their text changes.
//
// pushMsg's repeat check with n pairs inside their window: n different texts of a message
// with a window are let through, then each is pushed again and refused. The message is of the
// kind that shows nothing, so the check is all that runs. per_push stays flat when a push
// costs the same whatever the recent list holds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "client/app/Wiring.h"
#include "client/effects/Animation.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/MapInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"

using namespace client;

namespace {

// One block of 93 characters of markup: a shorthand, an item link, a font tag, a position
// link, a line break and an emoticon among plain text.
std::string block(int i) {
    const std::string n = std::to_string(i % 10);
    return "/h" + n + "号</I2010070I/>仙门弟子" + "</F0,24,51-190-249-255,noneF/>Lv" + n +
           "</P1001-20-35P/>\n</AEmot_Action/01A/>斩妖";
}

struct Setup {
    engine::VirtualClock clock;
    engine::Ref<engine::Layout> host;
    std::string text;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        // The item and map names and the emoticons reach the rich text as the program wires
        // them.
        wireClient();
        engine::setClock(&clock);
        engine::Director::instance().reset();
        engine::Director::instance().runWithScene(engine::Scene::create());
        resetTimers();
        loadItemBaseText(R"({"2010070": {"szName": "青锋剑"}})", "bench");
        loadMapInfoText(R"({"1001": {"MapName": "岚渊城"}})", "bench");
        loadEffectAniText(R"({"Emot_Action/01": {"mw": 48, "mh": 48, "mwc": 4,
                              "group": [{"t": 8, "x": 232, "y": 232, "w": 48, "h": 48}]}})",
                          "bench");
        host = engine::Layout::create({400, 600});
        engine::Director::instance().runningScene()->addChild(host.get());
        // Whole blocks, then plain text up to 500 characters in all.
        for (int i = 0; Tools_String(text + block(i)).size() <= 500; ++i) text += block(i);
        while (Tools_String(text).size() < 500) text += "修";
    }
    ~Setup() {
        host->removeFromParent();
        resetTimers();
        engine::Director::instance().reset();
        clearItemBaseTable();
        clearMapInfoTable();
        clearEffectAniTable();
        engine::setClock(nullptr);
    }
};

}  // namespace

static void BM_RichText500MixedCharacters(benchmark::State& state) {
    Setup setup;
    size_t pieces = 0;
    for (auto _ : state) {
        auto r = MMR_EditRichText_Plus(setup.host.get(), setup.text, "居中", std::nullopt,
                                       std::nullopt, 400.0f, true);
        pieces = r ? r->nodes.size() : 0;
        benchmark::DoNotOptimize(pieces);
        // The emoticons of the container just replaced end with the next frame.
        state.PauseTiming();
        engine::Director::instance().runFrames(1, 1.0f / 60, &setup.clock);
        state.ResumeTiming();
    }
    // The check reads a layout made after the timed loop: the count kept inside it only feeds
    // DoNotOptimize, and the sanitizer tree's build of the loop does not keep it (it read 0).
    auto last = MMR_EditRichText_Plus(setup.host.get(), setup.text, "居中", std::nullopt,
                                      std::nullopt, 400.0f, true);
    pieces = last ? last->nodes.size() : 0;
    if (pieces == 0) state.SkipWithError("nothing was laid out");
    state.counters["pieces"] = static_cast<double>(pieces);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_RichText500MixedCharacters)->Unit(benchmark::kMicrosecond);

namespace {

// A system message of the kind that shows nothing, with a repeat window, on a virtual clock.
struct SilentMessage {
    static constexpr int kId = 9001;
    engine::VirtualClock clock;
    explicit SilentMessage(double window) {
        engine::setLogLevel(engine::LogLevel::Error);
        engine::setClock(&clock);
        clearSysMsgTable();
        resetSysMsg();
        loadSysMsgText(R"({"9001": {"CONTENT": "x", "ENUM_TIPS_TYPE": 7, "frequency": )" +
                           std::to_string(window) + "}}",
                       "bench");
    }
    ~SilentMessage() {
        clearSysMsgTable();
        resetSysMsg();
        engine::setClock(nullptr);
    }
};

benchmark::Counter perPush(double pushes) {
    return benchmark::Counter(
        pushes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void queueSizes(benchmark::internal::Benchmark* b) {
    for (int n : {250, 500, 1000, 2000, 4000}) b->Arg(n);
}

}  // namespace

static void BM_PushMsgRepeatCheck(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SilentMessage message(3600);
    engine::VirtualClock& clock = message.clock;
    constexpr int kId = SilentMessage::kId;
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i) texts.push_back("获得物品 " + std::to_string(i) + " 个");
    size_t kept = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) pushMsg(kId, text);
        for (const std::string& text : texts) pushMsg(kId, text);
        state.PauseTiming();
        kept = sysMsgRecentList().size();
        resetSysMsg();
        clock.advance(1);
        state.ResumeTiming();
    }
    if (kept != static_cast<size_t>(n)) state.SkipWithError("the recent list lost pairs");
    state.counters["recent"] = n;
    state.counters["per_push"] = perPush(2.0 * n);
}
BENCHMARK(BM_PushMsgRepeatCheck)->Apply(queueSizes)->Unit(benchmark::kMicrosecond);

// The same check in a steady stream: a message with a 1 s window pushed n times a second, each
// push a new text, so about n pairs are inside their window and each push lets one expire.
static void BM_PushMsgSlidingWindow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SilentMessage message(1);
    engine::VirtualClock& clock = message.clock;
    constexpr int kId = SilentMessage::kId;
    std::vector<std::string> texts;
    for (int i = 0; i < 4 * n; ++i) texts.push_back("经验 +" + std::to_string(i));
    // Fill the window first.
    const double step = 1.0 / n;
    size_t next = 0;
    auto push = [&] {
        clock.advance(step);
        pushMsg(kId, texts[next]);
        next = (next + 1) % texts.size();
    };
    for (int i = 0; i < 2 * n; ++i) push();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) push();
    }
    const size_t inWindow = sysMsgRecentList().size();
    if (inWindow + 2 < static_cast<size_t>(n) || inWindow > static_cast<size_t>(n) + 2) {
        state.SkipWithError("the window does not hold about n pairs");
    }
    state.counters["recent"] = static_cast<double>(inWindow);
    state.counters["per_push"] = perPush(n);
}
BENCHMARK(BM_PushMsgSlidingWindow)->Apply(queueSizes)->Unit(benchmark::kMicrosecond);
