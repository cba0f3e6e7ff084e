/*
 * Logs and returns null from the two screen constructors, so a caller gets no root; of the
 * visibility calls only SetVisibleUI_Main_Skill_EX acts, on the node getMainSkillNode gives, if
 * any.
 */
#include "client/skills/MainSkillPanel.h"

#include "client/skills/SkillBar.h"
#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Main_Skill() {
    engine::logDebug("skills", "UI_Main_Skill");
    return nullptr;
}

void SetVisibleUI_Main_Skill_EX(bool visible) {
    if (engine::Node* bar = getMainSkillNode()) bar->setVisible(visible);
}

void SetVisibleUI_Main_Skill_Level(bool) {}

void SetVisibleUI_Main_Skill_FuBen(bool) {}

engine::Node* UI_new_All_Skill_1() {
    engine::logDebug("skills", "UI_new_All_Skill_1");
    return nullptr;
}

}  // namespace client
