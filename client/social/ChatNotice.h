// The system announcements (2-255): the text of the system message row of the notice's kind,
// shown as that message, as a system chat line or both, as the notice's level says.
// Least form: only the pet kinds 13 and 15 fill a name in (the pet-table Name of the notice's
// monid); the other kinds show their row's text as it stands.
#pragma once

namespace netData {
class stChatNotice;
}

namespace client {

// 2-255: btChatLevel 1 shows message btBoardType and a system chat line, 2 the message only,
// 3 the chat line only.
void CallBack_2_255(const netData::stChatNotice& notice);
// Registers the handler under its name (the chat module's load).
void registerChatNotice();

}  // namespace client
