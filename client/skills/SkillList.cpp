#include "client/skills/SkillList.h"

#include "client/skills/SkillBar.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";
int64_t g_weaponPos = 0;
bool g_dreamland = false;

}  // namespace

bool CanUseSkillNow = true;

void ChangeWeapon_UI_Main_Skill(int64_t weaponPos, bool silent) {
    g_weaponPos = weaponPos;
    engine::logDebug(kTag, "ChangeWeapon_UI_Main_Skill ", weaponPos, silent ? " silent" : "");
}

int64_t activeWeaponPos() { return g_weaponPos; }

void Change_JB_Skill(std::optional<int64_t> skillId, bool noCooldown) {
    engine::logDebug(kTag, "Change_JB_Skill ", skillId ? std::to_string(*skillId) : "chosen",
                     noCooldown ? " without sweep" : "");
}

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
    if (!found) skills.push_back(Actor_Skill_Data{.nID = skillId, .nLevel = level, .nSkillBelong = belong});
    UpdateUI_Main_Skill(true);
}

std::optional<DataRow> FindSkillByIDandLevel(int64_t skillId, int64_t level) {
    const DataTable* table = findDataTable("mydb_skill_tbl");
    if (!table) return std::nullopt;
    for (const auto& [id, row] : table->rows) {
        const int64_t rowLevel = row.has("nLevel") ? row.integer("nLevel") : row.integer("SkillLevel");
        if (row.integer("nSkillID") == skillId && rowLevel == level) return row;
    }
    return std::nullopt;
}

void g_showDreamlandIcon(bool show) {
    g_dreamland = show;
    engine::logDebug(kTag, "g_showDreamlandIcon ", show);
}

bool dreamlandIconShown() { return g_dreamland; }

void resetSkillList() {
    CanUseSkillNow = true;
    g_weaponPos = 0;
    g_dreamland = false;
}

}  // namespace client
