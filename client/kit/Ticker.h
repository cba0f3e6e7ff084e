// The typed-tip service, which is switched off: its entry points take their arguments and
// return at once, and nothing is shown, queued or stored. Every message that reaches the
// player goes through pushMsg (SysMsg.h).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

// Takes a display type and a rich-text string; shows nothing.
void g_push_msg(int type, const std::string& content);

// Takes a system-message id and format arguments; shows nothing and logs nothing, whether or
// not the id has a row.
template <class... Args>
void g_push_msg_by_id(int /*id*/, const Args&... /*args*/) {}

// Forwards to g_push_msg_by_id, and so shows nothing either.
inline void MsgBox(int id) { g_push_msg_by_id(id); }

// The typed-tip queue, made on first use. It keeps the screen position defined for each tip
// kind; its push takes a tip widget and shows nothing, as the service's other entry points.
class MsgTipsManager {
public:
    static MsgTipsManager& get_instance();
    // Records where tips of a kind would show.
    void define_user_msg(int kind, float x, float y);
    // The position of a kind, or nothing when none was defined.
    std::optional<engine::Vec2> user_msg_position(int kind) const;
    // Takes a tip of a defined kind; returns at once.
    void push_user_msg(int kind, engine::Node* tip);

private:
    std::map<int, engine::Vec2> positions_;
};
// The queue forgotten (the frame's reset).
void resetMsgTips();

}  // namespace client
