#include "client/equip/EquipScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_Equip_Develop() {}
void CloseUI_Strengthen2() {}
void CloseUI_Strengthen2_Material() {}

}  // namespace client
