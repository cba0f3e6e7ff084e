// The skill bar's services to the world's skill messages: the button lock, the weapon slot,
// the bond-skill button, learned skills, the skill rows and the dreamland icon
// (SkillBarPanel.h).
// Least form: the bar is not drawn; the lock is kept, learned skills are written into the
// main role's list, rows are read from mydb_skill_tbl, and the redraws only log a line.
#pragma once

#include <cstdint>
#include <optional>

#include "client/skills/ActiveWeapon.h"
#include "client/skills/BondSkill.h"
#include "client/skills/SkillBarPanel.h"
#include "client/skills/SkillTable.h"

#include "client/frame/DataTables.h"

namespace client {

// The skill-button lock: true lets the bar cast again (7-10 and 7-237 set it).
extern bool CanUseSkillNow;

// Records a learned skill on the main role: an entry of that id takes the level, else one is
// appended with no cooldown; then the bar redraws.
void LearnNewSkill_UI_Main_Skill(int64_t skillId, int64_t level, int64_t belong = 0);

void resetSkillList();

}  // namespace client
