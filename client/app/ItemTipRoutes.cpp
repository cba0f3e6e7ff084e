/*
 * Fills six entries of the shared BagRoutes with functions that build a screen and return it to
 * the caller.
 */
#include "client/app/ItemTipRoutes.h"

#include "client/activities/TreasureMap.h"
#include "client/equip/EquipHub.h"
#include "client/gems/GemScreens.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagRoutes.h"

namespace client {

void installItemTipRoutes() {
    BagRoutes& routes = bagRoutes();
    routes.superEquipMain = UI_SuperEquip_Main;
    routes.fuBenHub = [] {
        setFBSelect(1);
        return UI_Main_FuBen();
    };
    routes.findTreasure = [](int kind) {
        // UI_FindTreasure takes no argument here, so the kind has to be stored before the call.
        setWaBaoState(kind, 0);
        return UI_FindTreasure();
    };
    routes.equipDevelop = [](const std::string& tab) { return UI_Equip_Develop(tab, {}, nullptr); };
    routes.gemTip = UI_GemInfoView;
    routes.godWeaponTip = [](int64_t id, std::optional<bool> noButtons) {
        return UI_GodWeaponView(id, noButtons);
    };
}

}  // namespace client
