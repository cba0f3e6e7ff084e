// The transform button of the skill bar (40612): shown while status 10200 is on the main role,
// for the cooldown of the slot-2 skill, with afterimages on the role; pressing it casts the
// transform attack 110200 at the slot-2 skill's level. Auto-fight presses it first when it is
// up. One hide timer at a time: a second show restarts it, a hide cancels it.
#pragma once

#include "client/skills/SkillCalls.h"

namespace client {

inline constexpr int kSpecialSkillButtonTag = 40612;
inline constexpr int kTransformSkill = 110200;

// Nothing without a bar or without a skill in slot 2.
void ShowSpecalSkill();
void HideSpecalSkill();
// The button's release; forAutoFight leaves the automatic attack running.
void pressSpecialSkill(bool forAutoFight = false);

// Whether ShowSpecalSkill was asked last (not HideSpecalSkill), with or without a bar (tests).
bool specalSkillShown();
void resetSpecialSkill();

}  // namespace client
