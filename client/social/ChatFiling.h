// The chat's combined list as the HUD's chat strip reaches it: every line the chat files
// (received 2-57 lines of the types 1, 2, 3, 5, 6, 7 and 9, and the system lines the client
// writes itself) is handed to the strip.
// Least form: no chat screen is built: the combined list is kept (the newest first, at most 51
// lines) and nothing is refreshed.
#pragma once

#include <functional>
#include <vector>

#include "client/social/SocialCalls.h"

namespace netData {
class stCretChat;
}

namespace client {

// The module that registers the chat's handlers.
inline constexpr const char* kChatMainModule = "res/UIEditor/Code/social/4-1";
inline constexpr size_t kChatListLimit = 51;

// Where filed lines go: the HUD's chat strip installs itself (nothing until then).
std::function<void(const Chat_Msg_Data& line)>& chatStripSink();

// Files a system line made on the client: its name becomes "系统"; its text is the client's
// own and is not checked.
void add_new_msg_Sys(Chat_Msg_Data line);
// A received 2-57 line: its text is checked by the kit's validator (players' channels as chat,
// the server's system types 3, 6 and 9 as notices) before it is filed; other types are not
// the chat's to file.
void CallBack_2_57(const netData::stCretChat& message);
// The combined list, the newest first.
const std::vector<Chat_Msg_Data>& chatCombinedList();

void loadChatMainModule();
void resetChatFiling();

}  // namespace client
