// The bond-skill button of the skill bar (31747): it casts the pet bond skill the player chose
// as active (petJiBanSkillID of the main role), shows that skill's icon with its cooldown, a
// lock below level 40 and a blank frame from 40 while none is chosen. The bar draws it when it
// is made; the world redraws it after 2-6, 7-8 and 7-10 and when the main role leaves an NPC.
#pragma once

#include <cstdint>
#include <optional>

#include "client/skills/SkillCalls.h"

namespace client {

inline constexpr int kBondSkillButtonTag = 31747;
// The level from which a bond skill can be set.
inline constexpr int64_t kBondSkillLevel = 40;

// One touch phase on the button (0 down, 1 moved, 2 up, 3 cancelled): every phase zooms the
// button, the release casts.
void pressBondSkill(int phase);
// The button pressed as released (prologue and guide tips).
void g_click_31747();

// How often Change_JB_Skill was called since the last reset (tests).
int bondButtonRedraws();
void resetBondButtonRedraws();

}  // namespace client
