// The instant-teleport question "瞬间传送": a text and two choices, teleport or walk; each
// choice runs its action and then closes the dialog.
// Least form: no layout "瞬间传送" ships yet, so the dialog is a bare root holding the text and
// the two actions (no title text 30698, no drawing); Chronosphere_Choose stands for its two
// buttons, 37357 (teleport) and 25120 (walk).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace client {

inline constexpr const char* kChronosphereLayout = "瞬间传送";

// The dialog's root for PushUI; null while it is open.
engine::Node* UI_Chronosphere(std::string text, std::function<void()> onTeleport,
                              std::function<void()> onWalk);
void CloseUI_Chronosphere();
void SetVisibleUI_Chronosphere(bool shown);
std::optional<bool> GetVisibleUI_Chronosphere();
// The text the dialog shows; empty while it is closed.
const std::string& Chronosphere_Text();
// A touch on one of the two buttons: runs the teleport (true) or the walk, then closes.
// Nothing while the dialog is closed.
void Chronosphere_Choose(bool teleport);

}  // namespace client
