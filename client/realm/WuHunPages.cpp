#include "client/realm/WuHunPages.h"

#include <string>

#include "client/frame/DataTables.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

int g_wuHunMaxLv = 0;
int __wuHuHunSrc = 0;
int __wuHuHunSrcSc = 0;
engine::NodeHandle _wuhunSysWuHun01;
engine::NodeHandle _wuhunSysWuHun02;

namespace {

constexpr int kLabelSize = 20;

struct Pages {
    // Weak: the screen that places a page holds it, and a page that is gone is forgotten.
    engine::NodeHandle smelting;
    engine::NodeHandle progress;
    engine::NodeHandle attributes;
    int64_t progressStep = 0;
    int64_t attributeStep = 0;
};
Pages& pages() {
    static Pages p;
    return p;
}

engine::Ref<engine::Layout> page(float width, const std::string& text) {
    engine::Ref<engine::Layout> root = engine::Layout::create(engine::Size{width, kWuHunPageHeight});
    engine::Ref<engine::Text> label = engine::Text::create(text, "Arial", kLabelSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition({width / 2, kWuHunPageHeight / 2});
    root->addChild(label.get());
    return root;
}

void closePage(engine::NodeHandle& handle) {
    engine::Node* root = handle.get();
    handle = {};
    if (root) root->removeFromParent();
}

}  // namespace

int64_t wuHunLastStep() {
    const DataTable* steps = findDataTable(kWuHunStepTable);
    return steps ? static_cast<int64_t>(steps->rows.size()) : 0;
}

engine::Ref<engine::Node> UI_wuHun01() {
    if (engine::Node* root = pages().smelting.get()) return root;
    engine::Ref<engine::Layout> root = page(kWuHunProgressWidth, "武魂熔炼");
    pages().smelting = engine::NodeHandle(root.get());
    return root;
}

engine::Ref<engine::Node> UI_wuHun02(int64_t stepId) {
    pages().progressStep = stepId;
    if (pages().progress.get()) return nullptr;
    engine::Ref<engine::Layout> root = page(kWuHunProgressWidth, "武魂进度");
    // The ring's frame, whose width is the page's.
    engine::Ref<engine::Layout> frame =
        engine::Layout::create(engine::Size{kWuHunProgressWidth, kWuHunPageHeight});
    frame->setTag(kWuHunProgressWidthTag);
    root->addChild(frame.get());
    pages().progress = engine::NodeHandle(root.get());
    return root;
}

void UI_wuHun03(engine::Node* parent, int64_t stepId) {
    if (!parent) return;
    pages().attributeStep = stepId;
    if (engine::Node* held = parent->getChildByTag(kWuHunAttributeTag)) {
        pages().attributes = engine::NodeHandle(held);
        return;
    }
    engine::Ref<engine::Layout> root = page(kWuHunAttributeWidth, "武魂属性");
    root->setTag(kWuHunAttributeTag);
    parent->addChild(root.get(), kWuHunFrontZOrder);
    pages().attributes = engine::NodeHandle(root.get());
}

std::optional<int64_t> wuHunAttributeStep() {
    if (!pages().attributes.get()) return std::nullopt;
    return pages().attributeStep;
}

void CloseUI_wuHun01() { closePage(pages().smelting); }
void CloseUI_wuHun02() { closePage(pages().progress); }
void CloseUI_wuHun03() { closePage(pages().attributes); }

void resetWuHunPages() {
    pages() = Pages{};
    g_wuHunMaxLv = 0;
    __wuHuHunSrc = 0;
    __wuHuHunSrcSc = 0;
    _wuhunSysWuHun01 = {};
    _wuhunSysWuHun02 = {};
}

}  // namespace client
