// The bond-skill button of the skill bar, which the world redraws when the main role's name,
// level or realm changes.
// Least form: there is no button yet; the redraws asked for are only counted.
#pragma once

#include <cstdint>
#include <optional>

namespace client {

// Redraws the bond-skill button for the skill (nothing: the main role's petJiBanSkillID);
// noCooldown skips the cooldown sweep.
void Change_JB_Skill(std::optional<int64_t> skillId = std::nullopt, bool noCooldown = false);
// How often it was asked for since the last reset (tests).
int bondButtonRedraws();
void resetBondButtonRedraws();

}  // namespace client
