// What the chat asks of the HUD, installed by the HUD when it registers (nothing until then):
// the HUD notice of unknown channels and the boss reminders of the announcements.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace client {

struct ChatHudHooks {
    // ShowMsg_UI_Main_Function: system message 345003 with the text.
    std::function<void(const std::string& text)> mainFunctionNotice;
    // UpdateKeyEvent_Tips.
    std::function<void(int kind, int64_t id, bool on, int64_t extra)> keyEventTips;
};
ChatHudHooks& chatHudHooks();

}  // namespace client
