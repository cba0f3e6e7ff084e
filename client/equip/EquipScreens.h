// The equipment growth screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// Equipment development.
void CloseUI_Equip_Develop();
// Strengthening.
void CloseUI_Strengthen2();
// Strengthening materials.
void CloseUI_Strengthen2_Material();

}  // namespace client
