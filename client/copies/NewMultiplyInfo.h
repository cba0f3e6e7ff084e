// The rules popup of the multiplayer copies (layout "道湖争锋03", the duel help popup's), which
// other screens open with their own help text.
// Least form: the popup shows the one rich text on its list and closes by its button; the
// list's row module is not built.
#pragma once

#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kNewMultiplyInfoLayout = "道湖争锋03";
// The duel help layout's list, which carries the text, and its close button.
inline constexpr int kNewMultiplyInfoText = 302, kNewMultiplyInfoClose = 301;

// The popup with the text, for PushUI; nothing while it is open.
engine::Node* UI_NewMultiply_Info(const std::string& text);
void CloseUI_NewMultiply_Info();
std::optional<bool> GetVisibleUI_NewMultiply_Info();
engine::Node* getNewMultiplyInfoNode();

}  // namespace client
