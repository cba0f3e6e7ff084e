/*
 * Runs a question with a check box whose choice outlives the dialog. The tick belongs to the open
 * dialog and falls back to -1 whenever it opens or closes; only confirming copies it to the
 * remembered value that getFlyToTips returns.
 */
#include "client/world/TeleportCost.h"

#include "client/frame/ScreenSlot.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/WorldHooks.h"
#include "engine/node/Node.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr int kShown = 255;
constexpr int kHidden = 0;

struct State {
    // The box of the open dialog: 1 ticked, -1 not.
    int ticked = -1;
    // The box at the last confirm.
    int remembered = -1;
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& slot() {
    static ScreenSlot s(kFlyToTipsLayout, {.logTag = kTag});
    return s;
}

void showMark() {
    if (engine::Node* mark = slot().need(kFlyToTipsCheckTag)) {
        mark->setOpacity(state().ticked == 1 ? kShown : kHidden);
    }
}

void toggle() {
    state().ticked = state().ticked == 1 ? -1 : 1;
    showMark();
}

void confirm() {
    // Must come before the close, which resets the tick: with the box ticked, remembered becomes 1
    // and ticked then returns to -1.
    state().remembered = state().ticked;
    CloseUI_FlyTo_Tips();
    worldNoticeHooks().teleport();
}

}  // namespace

engine::Node* UI_FlyTo_Tips() {
    CloseUI_FlyTo_Tips();
    engine::Layout* root = slot().open("no teleport cost question");
    if (!root) return nullptr;
    state().ticked = -1;
    slot().onTap(kFlyToTipsCheckTag, toggle, {.enableTouch = true});
    slot().onTap(kFlyToTipsCancelTag, CloseUI_FlyTo_Tips, {.sound = playButtonSound});
    slot().onTap(kFlyToTipsConfirmTag, confirm, {.sound = playButtonSound});
    // Brings the mark in line with the fresh, unticked state instead of the layout's own opacity.
    showMark();
    return root;
}

void InitUI_FlyTo_Tips() {}

void UpdateUI_FlyTo_Tips() {}

void CloseUI_FlyTo_Tips() {
    if (!slot().isOpen()) return;
    slot().close();
    state().ticked = -1;
}

int getFlyToTips() { return state().remembered; }

engine::Node* FlyToTips_Root() { return slot().root(); }

void resetFlyToTips() {
    CloseUI_FlyTo_Tips();
    // Clears the remembered choice too, which a plain close leaves alone.
    state() = {};
}

}  // namespace client
