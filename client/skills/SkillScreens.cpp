#include "client/skills/SkillScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_All_Skill_1() {}

}  // namespace client
