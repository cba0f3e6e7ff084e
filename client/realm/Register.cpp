#include "client/realm/Register.h"

#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemStoreHooks.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/RealmHooks.h"
#include "client/realm/RealmRegister.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTrial.h"
#include "client/realm/Reincarnation.h"
#include "client/realm/WuHunPages.h"
#include "client/world/Actors.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"

namespace client {

RealmHooks& realmHooks() {
    static RealmHooks hooks;
    return hooks;
}

namespace {

// The older martial-soul pages of a step on the older role-and-bag screen's soul tab: the
// attribute page in its own layout, then the smelting page and the progress page stacked in
// soul; the answer is the progress page's width.
float soulPages(engine::Node* soul, engine::Node* attributes, int64_t step) {
    if (step == wuHunLastStep()) g_wuHunMaxLv = 1;
    __wuHuHunSrc = 1;
    __wuHuHunSrcSc = 1;
    UI_wuHun03(attributes, step);
    soul->addChild(attributes);
    engine::Ref<engine::Node> smelting = UI_wuHun01();
    _wuhunSysWuHun01 = engine::NodeHandle(smelting.get());
    if (smelting) {
        if (smelting->getParent()) smelting->removeFromParent();
        soul->addChild(smelting.get());
    }
    engine::Ref<engine::Node> progress = UI_wuHun02(step);
    _wuhunSysWuHun02 = engine::NodeHandle(progress.get());
    float width = 0;
    if (progress) {
        soul->addChild(progress.get());
        if (engine::Node* w = FindWidByTagEx(progress.get(), kWuHunProgressWidthTag)) {
            width = w->getContentSize().width;
        } else {
            engine::logWarn("items", "the martial-soul progress page has no widget ",
                            kWuHunProgressWidthTag, "; its attribute page stands at its left edge");
        }
    }
    return width;
}

}  // namespace

void registerRealm() {
    registerRealmLevels();
    registerDreamland();
    registerMartialSoul();
    // The map switch closes the realm-trial and dreamland HUDs and forgets a pending look.
    MapSwitchHooks& mapSwitch = mapSwitchHooks();
    mapSwitch.closeRealmTrialHud = CloseUI_JingJie_FuBen;
    mapSwitch.closeDreamlandHud = CloseUI_DreamlandFuben;
    mapSwitch.forgetPendingLook = g_setBaseDataNil;
    // The world map and the map screen lock and colour by the reincarnation level.
    worldStateHooks().reincarnationLevel = g_getReincarnateLevel;
    // The older role-and-bag screen stacks the older martial-soul pages on its soul tab.
    itemStoreHooks().soulPages = soulPages;
    // A new monster may become the realm trial's boss, and one that the dreamland's pending
    // clone look names (its template compared as text) wears the clone's suit, weapon and
    // weakened name; the main role's plate refreshes the realm trial's dot.
    ActorHooks& actors = actorHooks();
    actors.realmTrialBoss = setBoss;
    actors.dressAsClone = [](const ActorKey& key) {
        const std::optional<Dreamland_CloneLook> look = getReadyChangeInfo();
        Actor_Data* a = Player_GetPlayers(key);
        if (!look || !a || std::to_string(a->TableModelID) != std::to_string(look->id)) return;
        if (const auto dress = dreamlandCloneDress(look->sex, look->lev)) {
            a->YiFu_Ani_ID = dress->first;
            a->WuQi_Ani_ID = dress->second;
        }
        a->Name = "虚弱的" + look->name;
        Player_Update(key);
    };
    actors.realmTrialDot = Test_Able_To_Fight_JingJie;
}

}  // namespace client
