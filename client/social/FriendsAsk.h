// The confirmation dialog of the friends screens ("好友界面12"), which other features ask
// through too: a rich text, a confirm and a cancel button, and a do-not-ask-again box per kind
// of question. The flags live from the program's start (all off) to its exit, never stored.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The dialog's root, or nothing: while it is open, and when the kind's flag is set (onOk then
// runs at once).
engine::Node* UI_Friends_Ask(const std::string& richText, std::function<void()> onOk, const std::string& kind);
void CloseUI_Friends_Ask();
std::optional<bool> GetVisibleUI_Friends_Ask();
// The do-not-ask-again flag of a kind.
bool friendsAskSkips(const std::string& kind);
// Every flag off (a new run).
void resetFriendsAsk();

}  // namespace client
