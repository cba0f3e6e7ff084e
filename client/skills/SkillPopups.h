// Three small popups of the skills: the skill detail popup that the formation screens show for
// a skill level (icon, name, level, description in a frame sized by the text), the star-limit
// popup that a refused star opens and that leads to the sword or staff breakthrough, and the
// new-skill popup, which nothing opens.
//
//     Item_ClickEvent_SkillInfo(rowKey);   // the detail popup over everything; any tap closes it
//     PushUI(UI_Skill_Info(0));            // the star-limit popup of the sword (1: the staff)
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "client/skills/SkillCalls.h"
#include "engine/node/Node.h"

namespace client {

// Detail view of one skill level of mydb_skill_tbl (by row key).
engine::Node* UI_SkillInfoView(int64_t rowKey);
void InitUI_SkillInfoView(int64_t rowKey);
void UpdateUI_SkillInfoView();
void CloseUI_SkillInfoView();
void SetVisibleUI_SkillInfoView(bool visible);
std::optional<bool> GetVisibleUI_SkillInfoView();
// The laid-out description's height; 0 while closed.
float skillInfoTextHeight();
// The popup around the view: a full-screen touch layer holding the framed view, returned for
// the caller to show; null while the view exists.
engine::Node* Show_SkillInfo(int64_t rowKey);
void Close_SkillInfo();

// The star-limit popup: kind 0 the sword, 1 the staff. Null while open.
engine::Node* UI_Skill_Info(int kind);
void InitUI_Skill_Info(int kind);
void UpdateUI_Skill_Info();
void CloseUI_Skill_Info();
void SetVisibleUI_Skill_Info(bool visible);
std::optional<bool> GetVisibleUI_Skill_Info();

// The new-skill popup; its two buttons do nothing. Null while open.
engine::Node* UI_NewSkill();
void InitUI_NewSkill();
void UpdateUI_NewSkill();
void CloseUI_NewSkill();
void SetVisibleUI_NewSkill(bool visible);
std::optional<bool> GetVisibleUI_NewSkill();

// Module paths of the three popups, and their definition (the growth screens' registration).
inline constexpr std::array<const char*, 3> kSkillPopupModules{
    "res/UIEditor/Code/SkillInfoView", "res/UIEditor/Code/Skill_Info", "res/UIEditor/Code/NewSkill"};
void defineSkillPopupModules();
// Their state as at load.
void resetSkillPopups();

}  // namespace client
