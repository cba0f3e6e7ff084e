// What the skills offer the world and the item store below them: the hooks of theirs that the
// skill bar, the skill table, the weapon and the bond skill answer. registerSkillButtons
// installs them.
#pragma once

namespace client {

void installSkillWorldHooks();

}  // namespace client
