#include "client/equip/BagViewRole.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr int kLabelSize = 20;

struct Panel {
    // Weak: the screen that places the panel holds it.
    engine::NodeHandle root;
    engine::NodeHandle attributes;
};
Panel& panel() {
    static Panel p;
    return p;
}

void addLabel(engine::Node* parent, const char* text) {
    engine::Ref<engine::Text> label = engine::Text::create(text, "Arial", kLabelSize);
    const engine::Size size = parent->getContentSize();
    label->setPosition({size.width / 2, size.height / 2});
    label->setAnchorPoint({0.5f, 0.5f});
    parent->addChild(label.get());
}

}  // namespace

engine::Ref<engine::Node> UI_BagView_Role() {
    engine::Ref<engine::Layout> root =
        engine::Layout::create(engine::Size{kRolePanelWidth, kRolePanelHeight});
    addLabel(root.get(), "人物装备");
    panel() = Panel{engine::NodeHandle(root.get()), {}};
    return root;
}

engine::Ref<engine::Node> UI_BagView_RolePr() {
    engine::Ref<engine::Node> root = UI_BagView_Role();
    engine::Ref<engine::Layout> page =
        engine::Layout::create(engine::Size{kRoleAttributeWidth, kRoleAttributeHeight});
    page->setPosition({kRolePanelWidth - kRoleAttributeInset, 0});
    addLabel(page.get(), "人物属性");
    root->addChild(page.get(), kRoleAttributeZOrder);
    panel().attributes = engine::NodeHandle(page.get());
    return root;
}

engine::Node* g_getRolePage() { return panel().root.get(); }

engine::Node* getRoleAttributePage() {
    return panel().root.get() ? panel().attributes.get() : nullptr;
}

void CloseUI_BagView_Role() {
    engine::Node* root = panel().root.get();
    panel() = Panel{};
    if (root) root->removeFromParent();
}

void resetBagViewRole() { panel() = Panel{}; }

}  // namespace client
