// The answers of the skill bar's extra buttons (skills/SkillHooks.h), installed when the
// HUD registers.
#pragma once

namespace client {

void installSkillButtonHooks();

}  // namespace client
