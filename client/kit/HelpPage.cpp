#include "client/kit/HelpPage.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "client/frame/DebugLog.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/RichText.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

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
    bool loaded = false;
};

Texts& texts() {
    static Texts t;
    return t;
}

engine::Ref<engine::Node>& pageRoot() {
    static engine::Ref<engine::Node>& r = *new engine::Ref<engine::Node>;
    return r;
}

}  // namespace

bool loadHelpTexts(const std::string& jsonText, const std::string& file) {
    Texts& t = texts();
    t.texts.clear();
    t.loaded = true;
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
    engine::Ref<engine::Node>& root = pageRoot();
    if (root) return nullptr;
    engine::Ref<engine::Layout> built = LoadUI(kLayout);
    if (!built) {
        engine::logError(kTag, "layout \"", kLayout, "\" is missing; no help page");
        return nullptr;
    }
    root = built;
    if (auto* close = dynamic_cast<engine::Widget*>(FindWidByTag(built.get(), kCloseButton))) {
        close->addTouchEventListener([](engine::Widget*, int phase) {
            if (phase == engine::kTouchEnded) CloseUI_GongLue();
        });
    }
    InitUI_GongLue(topic);
    return built.get();
}

void InitUI_GongLue(const std::string& topic) {
    engine::Node* root = pageRoot().get();
    if (!root) return;
    const HelpTexts& all = Help_Data_UI_Config_GongLue();
    auto it = all.find(topic);
    if (it == all.end()) {
        engine::logWarn(kTag, "no help text for topic \"", topic, "\"");
        return;
    }
    auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(root, kList));
    if (!list) {
        engine::logError(kTag, "layout \"", kLayout, "\" has no list ", kList);
        return;
    }
    engine::Ref<engine::Layout> page = engine::Layout::create();
    page->setAnchorPoint({0, 1});
    auto laid =
        MMR_EditRichText_Plus(page.get(), it->second, {}, std::nullopt, std::nullopt, kWidth);
    const float height = laid ? laid->height : 0;
    page->setContentSize({kWidth, height + kBottomMargin});
    if (engine::Node* container = page->getChildByTag(kRichTextContainerTag)) {
        container->setPositionY(height + kBottomMargin);
    }
    cclog("size-=", height);
    list->pushBackCustomItem(page.get());
}

void UpdateUI_GongLue() {}

void CloseUI_GongLue() {
    engine::Ref<engine::Node> root = std::move(pageRoot());
    if (root) root->removeFromParent();
}

void SetVisibleUI_GongLue(bool visible) {
    if (pageRoot()) pageRoot()->setVisible(visible);
}

std::optional<bool> GetVisibleUI_GongLue() {
    if (!pageRoot()) return std::nullopt;
    return pageRoot()->isVisible();
}

void resetHelpPage() {
    CloseUI_GongLue();
    texts() = Texts{};
}

}  // namespace client
