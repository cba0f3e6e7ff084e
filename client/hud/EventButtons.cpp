#include "client/hud/EventButtons.h"

namespace client {

void g_updateCommentBtn() {}

}  // namespace client
