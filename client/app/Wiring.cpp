#include "client/app/Wiring.h"

#include "client/activities/Register.h"
#include "client/app/BagWiring.h"
#include "client/app/CloseAll.h"
#include "client/clan/JiaZuBFBoss.h"
#include "client/clan/Register.h"
#include "client/copies/Register.h"
#include "client/duels/Register.h"
#include "client/effects/Register.h"
#include "client/equip/EquipManager.h"
#include "client/equip/Register.h"
#include "client/equip/FightValManager.h"
#include "client/events/Register.h"
#include "client/frame/Register.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/gems/Register.h"
#include "client/hud/Register.h"
#include "client/hud/Revive.h"
#include "client/instances/Register.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/BagView.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemStore.h"
#include "client/items/Register.h"
#include "client/kit/FullScreen.h"
#include "client/kit/Register.h"
#include "client/login/FirstScreen.h"
#include "client/login/Register.h"
#include "client/login/UpdateView.h"
#include "client/lottery/Register.h"
#include "client/mapgrid/Register.h"
#include "client/mapplace/Register.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/Register.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/quests/Register.h"
#include "client/ranks/Register.h"
#include "client/realm/Register.h"
#include "client/realm/WuHunLock.h"
#include "client/shop/Register.h"
#include "client/skills/SkillButtons.h"
#include "client/social/Register.h"
#include "client/story/Register.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/Register.h"
#include "client/world/Register.h"
#include "client/world/Actors.h"
#include "client/world/TapOffset.h"
#include "engine/core/FrameEnd.h"
#include "engine/storage/KeyValueStore.h"

namespace client {
namespace {

// What the start-up runs after the loader's last step, in this order.
void setStepsAfterLoad() {
    setAfterLoad({
        cloaseUpdateGameView,
        // The managers bind their messages before any login.
        [] { ChuangJiaBaoManager::get_instance(); },
        [] { DropsManager::get_instance(); },
        EquipManager::init,
        FightValManager::init,
        startServerClock,
        [] {
            PetDataManage = CPetDataManage::create();
            PetDataManage->initList();
        },
        [] {
            DeployInfoManage = CDeployInfo::create();
            DeployInfoManage->init();
        },
        restoreTapOffset,
        showFirstScreen,
        startMemoryProbe,
    });
}

// The older role-and-bag screen and the source panels read the main role.
void setBagPlayerValues() {
    bagViewRole().level = mainRoleLevel;
    bagViewRole().money = [](int which) -> int64_t {
        const Actor_Data* me = Player_GetPlayers();
        if (!me) return 0;
        return which == 0 ? me->dwGold : which == 1 ? me->yb : me->bindyb;
    };
    bagViewRole().soulStep = []() -> std::optional<int64_t> {
        const Actor_Data* me = Player_GetPlayers();
        if (!me || !me->tWuHunInfo) return std::nullopt;
        return me->tWuHunInfo->dwID;
    };
    bagJumperServices().clanId = []() -> int64_t {
        const Actor_Data* me = Player_GetPlayers();
        return me && me->ClanID ? *me->ClanID : 0;
    };
}

// The device store writes out what a frame wrote at the frame's end, and what waits at a
// state reset; the program writes it out at its exit.
void wireDeviceStore() {
    engine::addFrameEndListener([] { engine::keyValueStore().endFrame(); });
    addStateReset("device store", [] { engine::keyValueStore().writeOut(); });
}

}  // namespace

void wireClient() {
    static bool wired = false;
    if (wired) return;
    wired = true;

    setCloseAllNames(closeAllNames());

    // The subsystems, layer by layer: the framework, then the features, then the HUD. Where
    // several subsystems register for the same moment (a connection moment, the state reset),
    // they run in this order.
    registerFrame();
    registerKit();
    registerEffects();
    registerMapGrid();
    registerMapPlace();
    registerLogin();
    registerWorld();
    registerItems();
    registerEquip();
    registerQuests();
    registerGems();
    registerPets();
    registerTreasure();
    registerRealm();
    registerInstances();
    registerCopies();
    registerDuels();
    registerClan();
    registerShop();
    registerSocial();
    registerStory();
    registerEvents();
    registerLottery();
    registerActivities();
    registerRanks();
    registerHud();
    registerSkillButtons();
    // A death in the clan-boss instance revives at once (the clan does not name the HUD).
    revivePlaces().clanBoss = g_isInJiaZuBossFuBen;
    keepWiredRevivePlaces();

    setBagPlayerValues();
    // The item store reads the martial soul's lock list (18-15) for g_equip_isLock.
    setWuHunLockListSource(tGetWuHunLocalLockList);
    installBagWiring();
    setStepsAfterLoad();
    wireDeviceStore();
}

}  // namespace client
