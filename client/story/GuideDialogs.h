// The novice guide's dialogs as the story's end of single mode reaches them.
// Least form: the companion tip is never open, so closing it does nothing.
#pragma once

namespace client {

// Closes the companion tip when it is open.
void CloseUI_XiaoHuaTips();

}  // namespace client
