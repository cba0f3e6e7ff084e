/*
 * Keeps the help texts in one shared table and shows one topic at a time through a single screen
 * slot. UI_GongLue() opens the slot and then has InitUI_GongLue() look the topic up, lay it out as
 * one rich-text item and push that into the list. The table is filled by the first lookup, or
 * beforehand through loadHelpTexts() or setHelpTexts().
 */
#include "client/kit/HelpPage.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "client/frame/DebugLog.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "help";
constexpr const char* kLayout = "攻略";
constexpr const char* kHelpFile = "res/config/Help.json";
constexpr int kCloseButton = 60811;
constexpr int kList = 20095;
constexpr float kWidth = 525;
constexpr float kBottomMargin = 50;

struct Texts {
    HelpTexts texts;
    // Set once a load was tried, even a failed one, so a missing or broken file is reported once
    // and not read again at the next lookup.
    bool loaded = false;
};

Texts& texts() {
    static Texts t;
    return t;
}

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

}  // namespace

bool loadHelpTexts(const std::string& jsonText, const std::string& file) {
    Texts& t = texts();
    t.texts.clear();
    t.loaded = true;
    // With exceptions turned off, the parser returns a discarded value for malformed text; the
    // next check catches that together with valid JSON that is not an object.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::logError(kTag, file, ": not a JSON object of topics; no help texts");
        return false;
    }
    for (const auto& [topic, value] : doc.items()) {
        if (!value.is_string()) {
            engine::logError(kTag, file, ": topic \"", topic, "\" is not a text; left out");
            continue;
        }
        t.texts[topic] = value.get<std::string>();
    }
    return true;
}

const HelpTexts& Help_Data_UI_Config_GongLue() {
    Texts& t = texts();
    if (!t.loaded) {
        std::string text;
        if (engine::files().readFile(kHelpFile, text)) {
            loadHelpTexts(text, kHelpFile);
        } else {
            engine::logError(kTag, kHelpFile, ": missing; no help texts");
            t.loaded = true;
        }
    }
    return t.texts;
}

void setHelpTexts(HelpTexts value) {
    texts().texts = std::move(value);
    texts().loaded = true;
}

engine::Node* UI_GongLue(const std::string& topic) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("no help page");
    if (!root) return nullptr;
    page().onTap(kCloseButton, CloseUI_GongLue);
    // Must follow open(), since it returns at once while the slot is closed. A topic without text
    // still leaves the page open, with nothing added to the list.
    InitUI_GongLue(topic);
    return root;
}

void InitUI_GongLue(const std::string& topic) {
    if (!page().isOpen()) return;
    const HelpTexts& all = Help_Data_UI_Config_GongLue();
    auto it = all.find(topic);
    if (it == all.end()) {
        engine::logWarn(kTag, "no help text for topic \"", topic, "\"");
        return;
    }
    auto* list = page().find<engine::ListView>(kList);
    if (!list) {
        engine::logError(kTag, "layout \"", kLayout, "\" has no list ", kList);
        return;
    }
    // From here on the name page means this new layout and hides the function page().
    engine::Ref<engine::Layout> page = engine::Layout::create();
    page->setAnchorPoint({0, 1});
    auto laid =
        MMR_EditRichText_Plus(page.get(), it->second, {}, std::nullopt, std::nullopt, kWidth);
    // When the text could not be laid out the height counts as 0, and an item of just the margin
    // goes into the list.
    const float height = laid ? laid->height : 0;
    // A text 800 high gives an item of 525 by 850. The container is then moved up to 850, which
    // leaves the margin of 50 below the text.
    page->setContentSize({kWidth, height + kBottomMargin});
    if (engine::Node* container = page->getChildByTag(kRichTextContainerTag)) {
        container->setPositionY(height + kBottomMargin);
    }
    cclog("size-=", height);
    list->pushBackCustomItem(page.get());
}

void UpdateUI_GongLue() {}

void CloseUI_GongLue() { page().close(); }

void SetVisibleUI_GongLue(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_GongLue() { return page().visible(); }

void resetHelpPage() {
    CloseUI_GongLue();
    texts() = Texts{};
}

}  // namespace client
