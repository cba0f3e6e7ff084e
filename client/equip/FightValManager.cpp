#include "client/equip/FightValManager.h"

#include "client/frame/ScreenBuilder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr float kPaneRightOfMiddle = 100;
constexpr float kPaneY = 160;

// Never destroyed: the pane may outlive the program's statics at exit.
engine::Ref<engine::Layout>& thePane() {
    static auto* p = new engine::Ref<engine::Layout>;
    return *p;
}

}  // namespace

void FightValManager::init() {
    if (thePane()) return;
    engine::Ref<engine::Layout> pane = engine::Layout::create();
    pane->setPosition({visibleSize.width / 2 + kPaneRightOfMiddle, kPaneY});
    pane->addChild(engine::TextAtlas::create());
    pane->setVisible(false);
    thePane() = pane;
}

engine::Node* FightValManager::pane() { return thePane().get(); }

}  // namespace client
