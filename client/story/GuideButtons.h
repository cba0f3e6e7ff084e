// The novice guide's button registry: the handlers a forced guide step runs when the player
// taps the highlighted widget of a layout.
// Least form: the guide runner is not built; the registry is only kept, for it to read.
#pragma once

#include <functional>
#include <string>

namespace client {

// Registers the handler of widget tag in the layout; a later one for the same widget wins.
void Res_Btns_CallFuns(const std::string& layoutName, int tag, std::function<void()> handler);
// The handler registered for the widget, or an empty one.
std::function<void()> guideButtonHandler(const std::string& layoutName, int tag);
// An empty registry (tests).
void resetGuideButtons();

}  // namespace client
