#include "client/events/FunctionJump.h"

#include "client/clan/ClanScreens.h"
#include "client/equip/EquipHub.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetScreens.h"
#include "client/realm/RealmScreens.h"
#include "client/treasure/TreasureScreens.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// Ids from here on are jumps of their own, which the unlock table does not gate.
constexpr int kUngatedFrom = 500;

void openHub(const char* tab) { PushUI(UI_Equip_Develop(tab)); }

}  // namespace

bool g_OpenFunctionByFunID(std::optional<int> funId, std::optional<int> sub) {
    if (!funId) return false;
    const int id = *funId;
    const int choice = sub && *sub != 0 ? *sub : 1;
    if (id < kUngatedFrom) {
        const FunctionLock lock = worldMsgHudHooks().functionLock(id);
        if (!lock.listed) return false;
        if (!lock.Learned) {
            if (lock.msg != 0) pushMsg(lock.msg);
            return false;
        }
    }
    switch (id) {
        case 5:
        case 7: openHub("装备"); return true;
        case 9: openHub("武魂"); return true;
        case 11: openHub("洗练"); return true;
        case kJumpEnchant: openHub("附魔"); return true;
        case kJumpPets:
        case kJumpPetsToo:
            if (engine::Node* list = UI_PetMain(std::nullopt, nullptr)) PushUI(list);
            return true;
        case kJumpWings: PushUI(UI_WingMain(std::nullopt, nullptr)); return true;
        case kJumpRealm: PushUI(UI_Mian_JingJie()); return true;
        case kJumpMounts:
            if (engine::Node* list = UI_Mounts_Main()) PushUI(list);
            return true;
        case kJumpWuXing: PushUI(UI_WuXingMain(choice)); return true;
        case kJumpFormations: PushUI(UI_DeployMain(nullptr)); return true;
        case kJumpClan: JiaZu_OpenClanOrList(); return true;
        case kJumpMall:
            if (choice != kMallSpiritStoneShop) break;
            PushUI(UI_WuXingMain(6));
            return true;
        default: break;
    }
    engine::logDebug("events", "g_OpenFunctionByFunID ", id, " has no screen");
    return false;
}

}  // namespace client
