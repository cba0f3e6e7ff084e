// The HUD's next-function preview: one icon with a caption announcing the next game function
// the player will get and what it still takes (a level, a main quest, a realm), chosen from
// mydb_FunctionOpen_tbl by Priority every second. A tap opens the function's preview screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

inline constexpr int kNextFunctionButton = 62325;
inline constexpr int kNextFunctionCaption = 16339;
// The button's name while its icon changes: a tap then opens nothing.
inline constexpr const char* kNextFunctionChanging = "null";

// One evaluation: false once nothing is left to preview (the button is then hidden), else
// nothing.
std::optional<bool> set_Next_Open_Function();
// The 1 s evaluation timer of a HUD build; it ends once nothing is left.
void startNextFunctionPreview();
// The tap on the preview button.
void tapNextFunction();
// The coming-function preview screen for a function name (null: nothing to open); the
// unlock popups install theirs.
std::function<engine::Node*(const std::string& funcName)>& comingFunctionScreen();
// The realm name of a realm level 1 to 14; empty for another level.
std::string realmName(int64_t level);

void resetNextFunction();

}  // namespace client
