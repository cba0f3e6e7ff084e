// Installs what the skill growth screens ask of the HUD: the function unlocks and the
// star-up red dot.
#pragma once

namespace client {

void installSkillGrowthHooks();

}  // namespace client
