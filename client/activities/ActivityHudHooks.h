// What the daily activities ask of the HUD, which sits above them: a HUD button's red dot, the
// HUD's reminder slots, the idle-experience screen and the store-comment button. The HUD
// installs the answers when it registers; until then each does nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/node/Node.h"

namespace client {

struct ActivityHudHooks {
    // The dot of a HUD button (Function_Tips_Show).
    std::function<void(int tag, bool on)> functionTipsShow = [](int, bool) {};
    // Adds (on) or removes an entry of a reminder-slot queue (UpdateKeyEvent_Tips).
    std::function<void(int kind, int64_t id, bool on)> keyEventTips = [](int, int64_t, bool) {};
    // The idle-experience screen's root for PushUI (UI_GuaJiSend); null when it opens nothing.
    std::function<engine::Node*()> guaJiSend = [] { return static_cast<engine::Node*>(nullptr); };
    // Shows or hides the HUD's store-comment button as its state asks (g_updateCommentBtn).
    std::function<void()> updateCommentBtn = [] {};
};

ActivityHudHooks& activityHudHooks();

}  // namespace client
