// Received markup and the text tools under it. Each input is one line as a chat line or a
// notice would bring it: it is validated under both sources, and what passes is laid out under
// a widget of the headless engine with the shipped item and map tables and the frame tables
// loaded, so that item, position, image and animation tags reach their lookups. The same bytes
// go through the escape pair (which must give the text back exactly), the shorthand expansion,
// the literal replacement, the character tools, the placeholder filling and the code page
// conversion both ways.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "client/effects/FrameTables.h"
#include "client/frame/CodePage.h"
#include "client/items/ItemBase.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/world/MapInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Files.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzSupport.h"

using namespace client;

namespace {

struct World {
    engine::VirtualClock clock;
    engine::Ref<engine::Scene> scene;
    engine::Ref<engine::Layout> host;
    engine::Ref<engine::Text> label;
};

World& setUp() {
    static World* world = [] {
        auto* w = new World;
        fuzzsupport::quietEngine();
        engine::setClock(&w->clock);
        engine::files().setResourceRoot(fuzzsupport::resourceRoot());
        engine::Director::instance().reset();
        w->scene = engine::Scene::create();
        engine::Director::instance().runWithScene(w->scene);
        // The lookups the tags reach: items by id, maps by id, animations by name.
        loadItemBaseTable();
        loadMapInfoTable();
        loadEffectAniTable();
        w->host = engine::Layout::create();
        w->host->setContentSize({400, 300});
        w->scene->addChild(w->host.get());
        w->label = engine::Text::create();
        w->label->setContentSize({200, 40});
        w->scene->addChild(w->label.get());
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& world = setUp();
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (RichText_Unescape(RichText_Escape(text)) != text) std::abort();

    const std::string chat = RichText_Validate(text, kRichTextChat);
    const std::string notice = RichText_Validate(text, kRichTextNotice);
    MMR_EditRichText_Plus(world.host.get(), chat, "", std::nullopt, std::nullopt, 300.0f, true);
    MMR_EditRichText_Plus(world.label.get(), notice, "居中");
    // Unchecked markup is what the client's own texts and the tables hold.
    MMR_EditRichText_Plus(world.host.get(), text, "右对齐", 5.0f, 5.0f, std::nullopt, true);

    RichTextBoxReplace(text);
    const size_t half = size / 2;
    StringReplace(text.substr(half), text.substr(0, half / 2), text.substr(half / 2, half - half / 2));
    g_nGetUtfStrLen(text);
    Tools_String(text);

    std::vector<std::string> values;
    for (size_t at = 0; at < size && values.size() < 4; at += 3) values.push_back(text.substr(at, 3));
    fillPlaceholders(text, values);

    Return_ASC(text);
    Return_UTF8(text);
    Return_UTF8(Return_ASC(text));

    world.host->removeAllChildren();
    world.label->removeAllChildren();
    engine::mainQueue().drain();
    return 0;
}
