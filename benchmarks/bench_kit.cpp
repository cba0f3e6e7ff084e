// Rich text: laying out a text of 500 characters that mixes plain runs, font tags,
// shorthands, item, position and function links, emoticons and line breaks, wrapped at 400,
// centred. Every layout rebuilds the whole container, as screens do when their text changes.
#include <benchmark/benchmark.h>

#include <string>

#include "client/app/Wiring.h"
#include "client/effects/Animation.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "client/kit/RichText.h"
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
    if (pieces == 0) state.SkipWithError("nothing was laid out");
    state.counters["pieces"] = static_cast<double>(pieces);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_RichText500MixedCharacters)->Unit(benchmark::kMicrosecond);
