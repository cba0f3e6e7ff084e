// The pet, wing and mount screens as the other subsystems reach them: each close function closes
// its screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// Pet training.
void CloseUI_PetTrain();
// Pet details.
void CloseUI_PetDetail();
// Pet upgrade.
void CloseUI_PetUpgrade();
// Wing details.
void CloseUI_WingDetail();
// Wings.
void CloseUI_WingMain();
// Wing step-up.
void CloseUI_WingUpgrade();
// Wing ascension.
void CloseUI_WingUpgradeNew();
// Blessing card use.
void CloseUI_BlessingCardUse();

}  // namespace client
