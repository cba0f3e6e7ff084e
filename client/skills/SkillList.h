// The skill bar's services to the world's skill messages: the button lock, the weapon slot,
// the bond-skill button, learned skills, the skill rows and the dreamland icon.
// Least form: the bar is not drawn; the lock is kept, learned skills are written into the
// main role's list, rows are read from mydb_skill_tbl, and the redraws only log a line.
#pragma once

#include <cstdint>
#include <optional>

#include "client/frame/DataTables.h"

namespace client {

// The skill-button lock: true lets the bar cast again (7-10 and 7-237 set it).
extern bool CanUseSkillNow;

// Sets the active weapon slot (10 sword, 11 staff); silent shows no switch animation.
void ChangeWeapon_UI_Main_Skill(int64_t weaponPos, bool silent);
int64_t activeWeaponPos();
// Redraws the bond-skill button for the skill (nothing: the main role's chosen bond skill).
void Change_JB_Skill(std::optional<int64_t> skillId = std::nullopt, bool noCooldown = false);
// Records a learned skill on the main role: an entry of that id takes the level, else one is
// appended with no cooldown; then the bar redraws.
void LearnNewSkill_UI_Main_Skill(int64_t skillId, int64_t level, int64_t belong = 0);
// The mydb_skill_tbl row of a skill level (nSkillID and nLevel, or SkillLevel), or nothing.
std::optional<DataRow> FindSkillByIDandLevel(int64_t skillId, int64_t level);
// Shows the dreamland icon on the bar.
void g_showDreamlandIcon(bool show);
bool dreamlandIconShown();

void resetSkillList();

}  // namespace client
