/*
 * Draws and casts the pet bond skill named by petJiBanSkillID, looked up in the main role's skill
 * list for its level and remaining cooldown. A redraw picks the lock, the blank frame or the
 * skill's icon and then sets the wipe; a press passes a chain of checks before anything is sent.
 * Neither path writes to the skill list.
 */
#include "client/skills/BondSkill.h"

#include <string>

#include "client/effects/CooldownWipe.h"
#include "client/effects/NodeLooks.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillButtons.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kLockImage = "res/img/skill_icon/lock.png";
constexpr const char* kBlankImage = "res/img/skill_icon/blank.png";
constexpr const char* kIconFolder = "res/img/skill_icon/";
constexpr int kNoBondSkillMsg = 380128;
constexpr const char* kBondLockedText = "羁绊技能40级开启";
constexpr const char* kBondUnsetText = "未设置出战羁绊技能，请前往宠物界面设置";
constexpr int kNoManaMsg = 200030;

int bondRedraws = 0;

// The first entry of the main role's skill list with the id.
const Actor_Skill_Data* skillEntry(int64_t skillId) {
    const Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return nullptr;
    for (const Actor_Skill_Data& s : role->Attribute->Skill) {
        if (s.nID == skillId) return &s;
    }
    return nullptr;
}

void setButtonImage(engine::Node* button, const std::string& path) {
    if (auto* b = dynamic_cast<engine::Button*>(button)) {
        b->loadTextureNormal(path);
    } else if (auto* image = dynamic_cast<engine::ImageView*>(button)) {
        image->loadTexture(path);
    }
}

}  // namespace

void Change_JB_Skill(std::optional<int64_t> skillId, bool noCooldown) {
    // Counted before the checks, so calls made without a bar or a role count too.
    ++bondRedraws;
    engine::Node* button = skillBarWidget(kBondSkillButtonTag);
    const Actor_Data* role = Player_GetPlayers();
    if (!button || !role || !role->Attribute) return;
    // A passed id overrides the role's own, and a passed 0 draws the empty state.
    const int64_t id = skillId.value_or(role->Attribute->petJiBanSkillID);
    button->setVisible(true);
    if (id == 0) {
        // With no skill there is no cooldown to show, so the wipe is closed first. Level 39 then
        // gets the lock, level 40 the blank frame.
        FUN_Shader_Close(button);
        setButtonImage(button, role->Attribute->Level < kBondSkillLevel ? kLockImage : kBlankImage);
        return;
    }
    const Actor_Skill_Data* entry = skillEntry(id);
    const DataRow* row = entry ? FindSkillByIDandLevel(entry->nID, entry->nLevel) : nullptr;
    if (!row) return;
    setButtonImage(button, kIconFolder + std::to_string(row->integer("Skillsbigicon")) + ".png");
    if (noCooldown) return;
    // Both times are milliseconds in the data; dividing as double keeps the fraction, so 1500
    // becomes 1.5 seconds.
    FUN_Shader_CD(button, static_cast<double>(entry->leftMs) / 1000,
                  static_cast<double>(row->integer("CoolDownTime")) / 1000);
}

void pressBondSkill(int phase) {
    skillButtonZoom(skillBarWidget(kBondSkillButtonTag), phase);
    if (phase != kButtonReleased) return;
    SkillButtonHooks& hooks = skillButtonHooks();
    // Runs before the checks, so even a press that is refused cancels an aimed cast.
    hooks.cancelAimedCast();
    const Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return;
    const int64_t bond = role->Attribute->petJiBanSkillID;
    if (bond == 0) {
        pushMsg(kNoBondSkillMsg,
                role->Attribute->Level < kBondSkillLevel ? kBondLockedText : kBondUnsetText);
        return;
    }
    if (role->Stun > 0) {
        pushMsg(kStunnedMsg);
        return;
    }
    // Presses refused for a missing skill or a stun never reach the guard; those refused for mana
    // or cooldown have already passed it.
    if (!takeSkillButtonGuard()) return;
    const Actor_Skill_Data* entry = skillEntry(bond);
    if (!entry) return;
    const std::optional<int64_t> rowKey = FindSkillIndexByIDandLevel(entry->nID, entry->nLevel);
    const DataRow* row = FindSkillByIDandLevel(entry->nID, entry->nLevel);
    if (!rowKey || !row) return;
    if (role->Attribute->MP < row->integer("ManaCost")) {
        pushMsg(kNoManaMsg);
        return;
    }
    if (entry->leftMs != 0) return;
    // The request carries the key of the skill table row for this id and level, not the skill id.
    SendUseSkill(*rowKey);
    hooks.setUnFightMode();
}

void g_click_31747() { pressBondSkill(kButtonReleased); }

int bondButtonRedraws() { return bondRedraws; }
void resetBondButtonRedraws() { bondRedraws = 0; }

}  // namespace client
