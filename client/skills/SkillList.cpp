/*
 * Keeps the cast lock and writes learned skills into the main role's own list, asking the bar to
 * redraw after each write.
 */
#include "client/skills/SkillList.h"

#include "client/skills/SkillBar.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";

}  // namespace

bool CanUseSkillNow = true;

void LearnNewSkill_UI_Main_Skill(int64_t skillId, int64_t level, int64_t belong) {
    Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return;
    auto& skills = role->Attribute->Skill;
    bool found = false;
    for (Actor_Skill_Data& s : skills) {
        if (s.nID == skillId) {
            s.nLevel = level;
            found = true;
        }
    }
    // An id already in the list only had its level changed above; belong is stored solely with a
    // new entry.
    if (!found) skills.push_back(Actor_Skill_Data{.nID = skillId, .nLevel = level, .nSkillBelong = belong});
    UpdateUI_Main_Skill(true);
}

void resetSkillList() {
    CanUseSkillNow = true;
}

}  // namespace client
