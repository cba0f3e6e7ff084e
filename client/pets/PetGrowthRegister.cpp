// The pet growth screens' part of the pets' registration: their screen modules (slots 5 to 14
// of the pets' screens, in the order step-up, training, spirit, spirit bonus, recruitable pets,
// help, trials, trial reward, reward preview, bond skills), the entries the material source
// dialog and the bag handlers run, the close-all names and the state resets.
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemRefresh.h"
#include "client/pets/PetPractice.h"
#include "client/pets/PetScreens.h"
#include "client/pets/Register.h"

namespace client {

void registerPetGrowth() {
    addModules("pets", [] {
        defineModule("res/UIEditor/Code/pets/4-5", registerPetUpgradeGuide);
        for (int slot : {6, 7, 8, 9, 10, 12, 13, 14}) {
            defineModule("res/UIEditor/Code/pets/4-" + std::to_string(slot), [] {});
        }
        defineModule("res/UIEditor/Code/pets/4-11", registerPetPracticeGuide);
    });
    declareTrialTables();
    registerItemHook("UpdateUI_PetTrain", [](const ItemHookArgs&) { UpdateUI_PetTrain(); });
    registerItemHook("UpdateUI_PetLingXiu01_itemNum", [](const ItemHookArgs&) { UpdateUI_PetLingXiu01_itemNum(); });
    registerItemHook("PetLingXiu01_RedPoint", [](const ItemHookArgs&) { PetLingXiu01_RedPoint(); });
    addStateReset("pet step-up", resetPetUpgrade);
    addStateReset("pet training", resetPetTrain);
    addStateReset("pet spirit", resetPetLingXiu);
    addStateReset("pet recruitable popup", resetPetEmploy);
    addStateReset("pet trials", resetPetPractice);
    addStateReset("pet bond skills", resetJiBanLvUp);
}

}  // namespace client
