/*
 * Holds one pending question, its text and two actions, beside a screen slot that says whether the
 * dialog is open. Opening fills the record, choosing runs one action and closes, and closing
 * empties the record.
 */
#include "client/world/Chronosphere.h"

#include "client/frame/ScreenSlot.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

struct Dialog {
    std::string text;
    std::function<void()> onTeleport;
    std::function<void()> onWalk;
};

ScreenSlot& slot() {
    static ScreenSlot s(kChronosphereLayout, {.logTag = "world"});
    return s;
}

Dialog& dialog() {
    static Dialog d;
    return d;
}

}  // namespace

engine::Node* UI_Chronosphere(std::string text, std::function<void()> onTeleport,
                              std::function<void()> onWalk) {
    // A second call while open leaves the first question and its actions in place.
    if (slot().isOpen()) return nullptr;
    engine::Ref<engine::Layout> root = engine::Layout::create();
    slot().hold(root.get());
    dialog() = {std::move(text), std::move(onTeleport), std::move(onWalk)};
    return root.get();
}

void CloseUI_Chronosphere() {
    slot().close();
    dialog() = {};
}

void SetVisibleUI_Chronosphere(bool shown) { slot().setVisible(shown); }

std::optional<bool> GetVisibleUI_Chronosphere() { return slot().visible(); }

const std::string& Chronosphere_Text() { return dialog().text; }

void Chronosphere_Choose(bool teleport) {
    if (!slot().isOpen()) return;
    // Works on a copy, because an action that closes the dialog itself would otherwise destroy the
    // function being run.
    const Dialog chosen = dialog();
    const std::function<void()>& action = teleport ? chosen.onTeleport : chosen.onWalk;
    if (action) action();
    CloseUI_Chronosphere();
}

}  // namespace client
