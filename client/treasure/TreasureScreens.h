// The five-element treasure and formation screens as the other subsystems reach them: each close
// function closes its screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// Five-element treasures.
void CloseUI_WuXingMain();
// Formations.
void CloseUI_DeployMain();
// Formation upgrade.
void CloseUI_NewDeployUpgrade();
// Formation battle skill.
void CloseUI_setDeploySkill();
// Formation next-level attributes.
void CloseUI_DeployNextProperty();

}  // namespace client
