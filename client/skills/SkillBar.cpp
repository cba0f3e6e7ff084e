#include "client/skills/SkillBar.h"

namespace client {

// Not built yet: no root, nothing to refresh, show or hide.
engine::Node* getMainSkillNode() { return nullptr; }
void UpdateUI_Main_Skill(bool) {}
void DisplayYzUI() {}
void HideYzUI() {}

}  // namespace client
