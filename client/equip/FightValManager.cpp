/*
 * Announces changes of the fight score. updateFightPower passes a score to the HUD head, compares
 * it with the player record and opens the popup through CreateBattleValueView. That function
 * starts the digit rolls and the watchPopup timer, which waits for the cells to rest, plays the
 * finish and leaves the closing to an action on the delta text. The popup's state sits in one
 * static Popup that reaches its nodes through handles, checked for null where they are used. The
 * test pane is separate: init must have built it before changePopup does anything.
 */
#include "client/equip/FightValManager.h"

#include <cstdlib>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudCalls.h"
#include "client/kit/Tools.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr float kPaneRightOfMiddle = 100;
constexpr float kPaneY = 160;
constexpr double kPaneSeconds = 1.9;

int64_t g_shownScore = 0;
int g_updates = 0;

// fvn shares the number that is also a child of the pane. removals collects the timer id of each
// changePopup call, so that resetUpdates can cancel those still pending.
struct Manager {
    engine::Ref<FNum> fvn;
    bool testNegative = true;
    std::vector<engine::ScheduleId> removals;
};

Manager& manager() {
    static Manager m;
    return m;
}

ScreenSlot& thePane() {
    static ScreenSlot slot;
    return slot;
}

// The node handles, the cells and the watcher belong to one showing and are cleared by
// CloseBattleValueView. The digits outlive it, because the next popup starts its rolls from them.
struct Popup {
    engine::NodeHandle title, arrow, delta;
    std::vector<engine::NodeHandle> cells;
    engine::ScheduleId watcher = 0;
    float elapsed = 0;
    std::string arrowImage, deltaText;
    std::array<int, RollingNumber::MAX_BIT> digits{};
};

Popup& popup() {
    static Popup p;
    return p;
}

ScreenSlot& popupSlot() {
    static ScreenSlot slot;
    return slot;
}

// The fallback size gives the sprite an extent even when the image cannot be loaded, and the
// layout code that reads getContentSize depends on that.
engine::Ref<engine::Sprite> picture(const std::string& path, engine::Size fallback) {
    engine::Ref<engine::Sprite> s = engine::Sprite::create();
    if (!s->setTexture(path)) s->showPlaceholder(path, fallback);
    return s;
}

// An id of 0 means that no watcher runs. Zeroing it here makes a second call do nothing, and
// battleValueView reads the same field to report whether the popup is being watched.
void stopWatcher() {
    if (popup().watcher) scheduler().unschedule(popup().watcher);
    popup().watcher = 0;
}

// Runs on each watcher tick. A cell that is still moving ends the tick early, so the shine and the
// rise below start only on a tick that finds the cells at rest. A handle whose node is gone counts
// as rested.
void watchPopup(float dt) {
    Popup& p = popup();
    p.elapsed += dt;
    const bool last = p.elapsed > kFvPopupLimit;
    for (const engine::NodeHandle& h : p.cells) {
        auto* c = dynamic_cast<DigitCell*>(h.get());
        if (c && !c->atRest()) {
            if (last) stopWatcher();
            return;
        }
    }
    FUN_Shader_MiaoBian(p.title.get(), 1);
    for (const engine::NodeHandle& h : p.cells) FUN_Shader_Shine(h.get(), 99999, 0.06);
    for (engine::Node* n : {p.arrow.get(), p.delta.get()}) {
        if (!n) continue;
        n->setVisible(true);
    }
    if (engine::Node* a = p.arrow.get()) engine::runAction(a, engine::MoveBy(1, {0, kFvPopupRise}));
    // Only the delta text carries the closing callback, so the popup is closed once, after the
    // one-second rise that arrow and text make together.
    if (engine::Node* d = p.delta.get()) {
        engine::runAction(d, engine::Sequence({engine::MoveBy(1, {0, kFvPopupRise}),
                                               engine::CallFunc([] { CloseBattleValueView(); })}));
    }
    // Without this the next tick would find the cells at rest again and start a second shine and
    // rise.
    stopWatcher();
}

}  // namespace

bool FightValManager::bagOpened = false;

void FightValManager::init() {
    if (thePane().isOpen()) return;
    manager().fvn = FNum::create();
    engine::Ref<engine::Sprite> pane = picture("res/img/fvChangeBg.png", {200, 60});
    pane->setOpacity(0);
    pane->setPosition({visibleSize.width / 2 + kPaneRightOfMiddle, kPaneY});
    engine::Ref<engine::Sprite> copy = picture("res/img/fvChangeBg.png", {200, 60});
    copy->setOpacity(0);
    copy->setAnchorPoint({0, 0});
    pane->addChild(copy.get());
    // The number is a child of the pane, so it enters and leaves the screen with it, while Manager
    // keeps its own reference for fvn().
    pane->addChild(manager().fvn.get());
    thePane().hold(pane.get());
}

engine::Node* FightValManager::pane() { return thePane().root(); }
FNum* FightValManager::fvn() { return manager().fvn.get(); }

// The shown score and the update count change even when no popup follows. A missing player or
// attribute record counts as an old score of 0, which ends the call after the HUD head. With a
// record of 1000, a score of 1200 opens a popup with a delta of 200, and a score of 1000 opens
// none.
void FightValManager::updateFightPower(int64_t score) {
    g_shownScore = score;
    ++g_updates;
    Player_Head_FV_Update(score);
    const Actor_Data* me = Player_GetPlayers();
    const int64_t old = me && me->Attribute ? me->Attribute->FightScore : 0;
    if (old <= 0) return;
    const int64_t delta = score - old;
    if (delta == 0) return;
    CreateBattleValueView(score, delta);
}

void FightValManager::changePopup(int64_t delta) {
    if (delta == 0) return;
    engine::Node* p = pane();
    FNum* n = fvn();
    if (!p || !n) return;
    // A call made while the pane is still up reuses it and only changes the number.
    if (!p->getParent()) PushUI(p);
    n->setValue(std::llabs(delta));
    // numWidth is 0 until a value is set, so setValue has to come first. The number is anchored at
    // its left edge, and half its width is taken off to centre it on x = 100.
    n->setPosition({100 - n->numWidth() / 2, 30});
    n->showTitle();
    // The callback holds a handle instead of the raw pointer because the pane may be gone when the
    // timer fires.
    const engine::NodeHandle paneHandle(p);
    manager().removals.push_back(scheduler().scheduleOnce(
        [paneHandle] {
            if (FNum* f = fvn()) f->closeEffect();
            if (engine::Node* node = paneHandle.get()) node->removeFromParent();
        },
        static_cast<float>(kPaneSeconds)));
}

void FightValManager::testShowPop() {
    FUN_System_Trips("测试战斗力跑表");
    // The first call shows 987654, as changePopup drops the sign, the next one 1234567890, and so
    // on in turn.
    changePopup(manager().testNegative ? -987654 : 1234567890);
    manager().testNegative = !manager().testNegative;
}

int64_t FightValManager::shownScore() { return g_shownScore; }
int FightValManager::updates() { return g_updates; }
void FightValManager::resetUpdates() {
    g_shownScore = 0;
    g_updates = 0;
    bagOpened = false;
    // The timers must be cancelled before Manager is replaced, since the assignment discards their
    // ids.
    for (engine::ScheduleId id : manager().removals) scheduler().unschedule(id);
    manager() = Manager{};
    resetBattleValueView();
    resetFvWidgets();
}

void CreateBattleValueView(int64_t total, int64_t delta) {
    // The old popup has to be closed before the shared Popup is refilled; afterwards its handles
    // would be overwritten and its cells could no longer be stopped.
    if (popupSlot().isOpen()) CloseBattleValueView();
    Popup& p = popup();
    const std::string digits = std::to_string(total);
    const int n = static_cast<int>(digits.size());

    engine::Ref<engine::Layout> root = engine::Layout::create();
    root->setAnchorPoint({0, 0});
    engine::Ref<engine::Sprite> title = picture(std::string(kFvImg) + "17208.png", {120, 40});
    title->setAnchorPoint({0, 0});
    title->setPosition({0, 50});
    root->addChild(title.get());
    const float titleRight = title->getPosition().x + title->getContentSize().width;
    std::vector<DigitCell*> cells;
    p.cells.clear();
    // The bound on MAX_BIT keeps the index inside the remembered digits, which hold one entry per
    // position.
    for (int i = 0; i < n && i < RollingNumber::MAX_BIT; ++i) {
        engine::Ref<NewNumCell> c = NewNumCell::create();
        c->setPosition({titleRight + NewNumCell::kWidth * i, title->getPosition().y + 5});
        root->addChild(c.get());
        cells.push_back(c.get());
        p.cells.emplace_back(c.get());
    }
    DigitCell* lastCell = cells.empty() ? nullptr : cells.back();
    // The fallback y of 55 equals the title's y of 50 plus the 5 added for each cell.
    const engine::Vec2 last = lastCell ? lastCell->getPosition() : engine::Vec2{titleRight, 55};
    p.arrowImage = std::string(kFvImg) + (delta >= 0 ? "17208_5.png" : "17208_7.png");
    p.deltaText = std::to_string(delta);
    engine::Ref<engine::Sprite> arrow = picture(p.arrowImage, {30, 30});
    arrow->setAnchorPoint({0, 0.5f});
    arrow->setPosition({last.x, last.y + NewNumCell::kHeight + 5});
    // Arrow and delta stay hidden until watchPopup finds the roll finished.
    arrow->setVisible(false);
    root->addChild(arrow.get());
    engine::Ref<engine::TextAtlas> change = engine::TextAtlas::create(
        std::to_string(delta), std::string(kFvImg) + "17208_4.png", 31, 33, "0");
    change->setAnchorPoint({0, 0.5f});
    change->setPosition({arrow->getPosition().x + arrow->getContentSize().width, arrow->getPosition().y});
    change->setVisible(false);
    root->addChild(change.get());

    // Each cell rolls from the digit its position showed last.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // Positions count from the left, not by place value. If the first popup showed 980 and the
        // next shows 1250, the cells roll 9 to 1, 8 to 2 and 0 to 5, and the fourth stays at 0.
        // Positions beyond the new total keep their old digit.
        const int d = digits[i] - '0';
        cells[i]->run(p.digits[i] * NewNumCell::kHeight, d * NewNumCell::kHeight);
        p.digits[i] = d;
    }
    const float right = lastCell ? last.x + NewNumCell::kWidth : titleRight;
    // Centres the span from the title to the last cell; the arrow and delta are not counted. On a
    // screen 960 wide a span of 300 puts the root at x = 330.
    root->setPosition({(visibleSize.width - (right - title->getPosition().x)) / 2, kFvPopupY});
    p.title = engine::NodeHandle(title.get());
    p.arrow = engine::NodeHandle(arrow.get());
    p.delta = engine::NodeHandle(change.get());
    popupSlot().hold(root.get());
    PushUI(root.get());
    // The time must start from 0 for each popup, because closing one leaves the old value in
    // place.
    p.elapsed = 0;
    p.watcher = scheduler().schedule(watchPopup, kFvPopupWatch);
}

// Reached from the delta's action, from a newer popup or from outside. The effects are ended and
// the cells stopped while the handles still lead to the nodes; only then are the handles cleared
// and the slot closed.
void CloseBattleValueView() {
    stopWatcher();
    Popup& p = popup();
    if (engine::Node* t = p.title.get()) FUN_Shader_Close(t);
    for (const engine::NodeHandle& h : p.cells) {
        if (auto* c = dynamic_cast<DigitCell*>(h.get())) {
            FUN_Shader_Close(c);
            c->stop();
        }
    }
    p.cells.clear();
    p.title = p.arrow = p.delta = {};
    popupSlot().close();
}

BattleValueView battleValueView() {
    BattleValueView v;
    const Popup& p = popup();
    v.root = popupSlot().root();
    // Returning early keeps the image path and text left over from a closed popup out of the view.
    if (!v.root) return v;
    v.title = p.title.get();
    for (const engine::NodeHandle& h : p.cells) {
        if (auto* c = dynamic_cast<DigitCell*>(h.get())) v.cells.push_back(c);
    }
    v.arrow = p.arrow.get();
    v.delta = p.delta.get();
    v.arrowImage = p.arrowImage;
    v.deltaText = p.deltaText;
    v.watching = p.watcher != 0;
    return v;
}

const std::array<int, RollingNumber::MAX_BIT>& battleValueDigits() { return popup().digits; }

void resetBattleValueView() {
    // Must precede the assignment, which would overwrite the watcher's id and leave the timer
    // running.
    stopWatcher();
    popup() = Popup{};
}

}  // namespace client
