// The typed-tip service, which is switched off: its entry points take their arguments and
// return at once, and nothing is shown, queued or stored. Every message that reaches the
// player goes through pushMsg (SysMsg.h).
#pragma once

#include <string>

namespace client {

// Takes a display type and a rich-text string; shows nothing.
void g_push_msg(int type, const std::string& content);

// Takes a system-message id and format arguments; shows nothing and logs nothing, whether or
// not the id has a row.
template <class... Args>
void g_push_msg_by_id(int /*id*/, const Args&... /*args*/) {}

// Forwards to g_push_msg_by_id, and so shows nothing either.
inline void MsgBox(int id) { g_push_msg_by_id(id); }

}  // namespace client
