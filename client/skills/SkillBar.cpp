#include "client/skills/SkillBar.h"

namespace client {

// The skill bar, and with it the label that shows the figures, is not built in this client
// yet, so there is nothing to show them on.
void ShowFps(int, int) {}

}  // namespace client
