#include "client/app/ItemTipRoutes.h"

#include "client/activities/TreasureMap.h"
#include "client/equip/EquipHub.h"
#include "client/gems/GemScreens.h"
#include "client/hud/FunctionMenu.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagRoutes.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LotteryScreens.h"

namespace client {

void installItemTipRoutes() {
    BagRoutes& routes = bagRoutes();
    routes.superEquipMain = UI_SuperEquip_Main;
    routes.fuBenEnter = [](const std::string& name) { return UI_Main_FuBen_Enter(name, nullptr); };
    routes.faBaoLottery = UI_FaBao_Lottery;
    routes.fuBenHub = [] {
        setFBSelect(1);
        return UI_Main_FuBen();
    };
    routes.findTreasure = [](int kind) {
        setWaBaoState(kind, 0);
        return UI_FindTreasure();
    };
    routes.equipDevelop = [](const std::string& tab) { return UI_Equip_Develop(tab, {}, nullptr); };
    routes.gemTip = UI_GemInfoView;
    routes.godWeaponTip = [](int64_t id, std::optional<bool> noButtons) {
        return UI_GodWeaponView(id, noButtons);
    };
    // A function without a row in the unlock table locks nothing.
    routes.functionLocked = [](int function) {
        if (functionLearned(function)) return false;
        pushMsg(Lock_Function(function)->msg);
        return true;
    };
}

}  // namespace client
