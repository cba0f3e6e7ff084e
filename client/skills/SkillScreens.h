// The skill screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// The skill screen.
void CloseUI_All_Skill_1();

}  // namespace client
