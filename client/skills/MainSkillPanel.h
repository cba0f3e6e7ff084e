// The skill bar panel as the HUD pushes and shows it, and the skill screen that the HUD's
// skills button opens.
// Least form: the skill bar's constructor gives no root, the visibility calls act on the
// stand-in root only (the level and instance hooks do nothing) and the skill screen does not
// open.
#pragma once

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_Main_Skill();
void SetVisibleUI_Main_Skill_EX(bool visible);
void SetVisibleUI_Main_Skill_Level(bool visible);
void SetVisibleUI_Main_Skill_FuBen(bool visible);
engine::Node* UI_new_All_Skill_1();

}  // namespace client
