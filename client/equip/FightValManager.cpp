#include "client/equip/FightValManager.h"

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr float kPaneRightOfMiddle = 100;
constexpr float kPaneY = 160;

int64_t g_shownScore = 0;
int g_updates = 0;

// The pane, built in code, for the rest of the run.
ScreenSlot& thePane() {
    static ScreenSlot slot;
    return slot;
}

}  // namespace

void FightValManager::init() {
    if (thePane().isOpen()) return;
    engine::Ref<engine::Layout> pane = engine::Layout::create();
    pane->setPosition({visibleSize.width / 2 + kPaneRightOfMiddle, kPaneY});
    pane->addChild(engine::TextAtlas::create());
    pane->setVisible(false);
    thePane().hold(pane.get());
}

engine::Node* FightValManager::pane() { return thePane().root(); }

void FightValManager::updateFightPower(int64_t score) {
    g_shownScore = score;
    ++g_updates;
}

int64_t FightValManager::shownScore() { return g_shownScore; }
int FightValManager::updates() { return g_updates; }
void FightValManager::resetUpdates() {
    g_shownScore = 0;
    g_updates = 0;
}

}  // namespace client
