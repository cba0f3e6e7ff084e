// The event-family buttons of the HUD's top row as the head panel's refresh reaches them.
// Least form: the store-comment button is left as the layout has it.
#pragma once

namespace client {

void g_updateCommentBtn();

}  // namespace client
