// What the chat and the market ask of the HUD, installed by the HUD when it registers (nothing
// until then): the HUD notice of unknown channels, the boss reminders of the announcements,
// the function lock the market opens behind and the friend-request badge.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace client {

struct ChatHudHooks {
    // ShowMsg_UI_Main_Function: system message 345003 with the text.
    std::function<void(const std::string& text)> mainFunctionNotice;
    // UpdateKeyEvent_Tips.
    std::function<void(int kind, int64_t id, bool on, int64_t extra)> keyEventTips;
    // The system message of a function that is not unlocked yet (Lock_Function_List[id].msg),
    // or nothing while it is open.
    std::function<std::optional<int>(int function)> lockedFunctionMsg;
    // Set_ApplyFriendsAsk: the friend-request button with the count of queued requests.
    std::function<void(int count)> applyFriendsAsk;
    // The chat button tinted as the unread cue of a private line (the HUD puts it back to
    // white when it is tapped).
    std::function<void()> unreadChatTint;
};
ChatHudHooks& chatHudHooks();

}  // namespace client
