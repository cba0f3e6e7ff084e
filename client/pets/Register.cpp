#include "client/pets/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemRefresh.h"
#include "client/kit/FullScreen.h"
#include "client/pets/BondSkillReply.h"
#include "client/pets/MountsDataManage.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetBuy.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetHead.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingScreens.h"
#include "client/shop/ShopSale.h"
#include "client/world/WorldHooks.h"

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
        // The pet cells and the wing cells need nothing when they load.
        defineModule("src/Pet/PetCell", [] {});
        defineModule("src/Pet/WingCell", [] {});
        // The pet list registers its close and trial buttons with the guide.
        defineModule("res/UIEditor/Code/pets/4-1", registerPetMainGuide);
        // The pet detail screen registers its step-up and close buttons with the guide.
        defineModule("res/UIEditor/Code/pets/4-2", registerPetDetailGuide);
        // The pet frame and the purchase dialog need nothing when they load.
        defineModule("res/UIEditor/Code/pets/4-3", [] {});
        defineModule("res/UIEditor/Code/pets/4-4", [] {});
        // The mounts: the manager's tables, the cards, the messages and the detail's guide
        // registration (slot 27 of the pets' screens).
        defineModule("src/Mounts/MountsInfo", declareMountsTables);
        defineModule("src/Mounts/MountsMsg", loadMountsMsgModule);
        defineModule("res/UIEditor/Code/pets/11-6", registerMountsDetailGuide);
    });
    // After every bag change the pet and wing dots follow what the bag now holds.
    registerItemHook("petRedPoint", [](const ItemHookArgs&) { pushPetRedPoint(); });
    registerItemHook("wingRedPoint", [](const ItemHookArgs&) { pushWingRedPoint(); });
    registerItemHook("mountRedPoint", [](const ItemHookArgs&) { pushMountRedPoint(); });
    registerItemHook("setCanEmployMounts",
                     [](const ItemHookArgs&) { MountsDataManage().setCanEmployMounts(); });
    // The refresh above runs once a frame; a handler before it that reads the recruit flags
    // finds them worked out again from the bag as it is.
    registerItemHook(kBagContentChanged,
                     [](const ItemHookArgs&) { MountsDataManage().markCanEmployStale(); });
    declareMountsTables();
    shopPurchaseHooks().petDetail = UpdateUI_PetDetail;
    shopPurchaseHooks().petUpgrade = UpdateUI_PetUpgrade;
    shopPurchaseHooks().oldWingUpgrade = UpdateUI_WingUpgrade;
    attachCloseAll("CloseUI_PetTrain", CloseUI_PetTrain);
    attachCloseAll("CloseUI_PetDetail", CloseUI_PetDetail);
    attachCloseAll("CloseUI_PetUpgrade", CloseUI_PetUpgrade);
    // The wing screens: the material source dialog refreshes the ascension panel at every
    // closing and the step-up panel at its close button.
    registerItemHook("UpdateUI_Wing_YH_Fly", [](const ItemHookArgs&) { UpdateUI_Wing_YH_Fly(); });
    registerItemHook("UpdateUI_WingUpgradeNew", [](const ItemHookArgs&) { UpdateUI_WingUpgradeNew(); });
    attachCloseAll("CloseUI_WingDetail", CloseUI_WingDetail);
    attachCloseAll("CloseUI_WingMain", CloseUI_WingMain);
    attachCloseAll("CloseUI_WingUpgrade", CloseUI_WingUpgrade);
    attachCloseAll("CloseUI_WingUpgradeNew", CloseUI_WingUpgradeNew);
    attachCloseAll("CloseUI_BlessingCardUse", CloseUI_BlessingCardUse);
    addStateReset("pet data", [] {
        PetDataManage.reset();
        resetPetAttProperty();
        resetPetTableIndexes();
    });
    addStateReset("pet frame", resetPetHead);
    addStateReset("pet calls", resetPetCalls);
    addStateReset("bond skill replies", resetBondSkillReply);
    addStateReset("mount screens", resetMountsScreens);
    addStateReset("pet screens", resetPetScreens);
    addStateReset("pet list", resetPetMain);
    addStateReset("pet detail", resetPetDetail);
    addStateReset("pet purchase", resetPetBuy);
    addStateReset("mount data", resetMountsData);
    addStateReset("mount screens", resetMountsScreens);
    addStateReset("mount detail", resetMountsDetail);
    addStateReset("mount level", resetMountsLevel);
    addStateReset("mount advance", resetMountsAdvance);
    addStateReset("mount stars", resetMountsStar);
    addStateReset("mount flight", resetMountsFly);
    addStateReset("wing list", resetWingMain);
    addStateReset("wing detail", resetWingDetail);
    addStateReset("wing popups", resetWingPopups);
    addStateReset("wing step-up", resetWingUpgrade);
    addStateReset("wing ascension", resetWingAscension);
    // The pet growth screens: the step-up, training and spirit panels, the recruitable pets,
    // the trials and the bond skills.
    registerPetGrowth();
    // The world's message reset clears the pet frame.
    worldResetHooks().petHead = resetPetHead;
    // An actor's look rides the mount's look at its flight level; the main role's pet names
    // the pet frame.
    actorHooks().mountLook = [](int64_t rideId, int64_t flyLevel) {
        return MountsDataManage().getMountsExteId(rideId, flyLevel);
    };
    actorHooks().petFrameName = SetPetName;
    // The pet's health reaches the pet frame.
    valueHooks().petHealth = UpdateUI_PetHead;
}

}  // namespace client
