#include "client/pets/PetScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_PetTrain() {}
void CloseUI_PetDetail() {}
void CloseUI_PetUpgrade() {}
void CloseUI_WingDetail() {}
void CloseUI_WingMain() {}
void CloseUI_WingUpgrade() {}
void CloseUI_WingUpgradeNew() {}
void CloseUI_BlessingCardUse() {}

}  // namespace client
