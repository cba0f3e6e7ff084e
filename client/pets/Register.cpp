#include "client/pets/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemRefresh.h"
#include "client/kit/FullScreen.h"
#include "client/pets/BondSkillReply.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetBuy.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetHead.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/shop/ShopSale.h"

namespace client {

void registerPets() {
    addModules("pets", [] {
        // The manager's tables are declared with it.
        defineModule("src/Pet/PetInfo", declarePetTables);
        // The pet messages' module: the family-19 pet and wing replies, the bond skill's
        // upgrade reply and the registrar that binds them.
        defineModule("src/Pet/PetMsg", [] {
            loadPetMsgModule();
            registerBondSkillReply();
        });
        // The pet detail screen registers its step-up and close buttons with the guide.
        defineModule("res/UIEditor/Code/pets/4-2", registerPetDetailGuide);
    });
    // After every bag change the pet and wing dots follow what the bag now holds.
    registerItemHook("petRedPoint", [](const ItemHookArgs&) { pushPetRedPoint(); });
    registerItemHook("wingRedPoint", [](const ItemHookArgs&) { pushWingRedPoint(); });
    shopPurchaseHooks().petDetail = UpdateUI_PetDetail;
    shopPurchaseHooks().petUpgrade = UpdateUI_PetUpgrade;
    shopPurchaseHooks().oldWingUpgrade = UpdateUI_WingUpgrade;
    attachCloseAll("CloseUI_PetTrain", CloseUI_PetTrain);
    attachCloseAll("CloseUI_PetDetail", CloseUI_PetDetail);
    attachCloseAll("CloseUI_PetUpgrade", CloseUI_PetUpgrade);
    addStateReset("pet data", [] {
        PetDataManage.reset();
        resetPetAttProperty();
        resetPetTableIndexes();
    });
    addStateReset("pet frame", resetPetHead);
    addStateReset("pet calls", resetPetCalls);
    addStateReset("mount screens", resetMountsScreens);
    addStateReset("pet screens", resetPetScreens);
    addStateReset("pet detail", resetPetDetail);
    addStateReset("pet purchase", resetPetBuy);
}

}  // namespace client
