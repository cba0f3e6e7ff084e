// The answers of the skill bar's extra buttons (skills/SkillButtonHooks.h), installed when the
// HUD registers.
#pragma once

namespace client {

void installSkillButtonHooks();

}  // namespace client
