/*
 * Hands the instance screens, their tables and their resets to the frame's registries, and fills
 * the hook tables through which the map switch, world creation, combat, level-ups and NPC clicks
 * reach these screens. What is passed on are functions and lambdas for the receivers to call, not
 * open screens or table rows. Table modules go in through addDataModules and screen modules
 * through addModules, as two separate lists. The bosses and the solo instances add their own parts
 * through registerBossChallenges() and registerSoloChallenges(), called before the hooks are set.
 */
#include "client/instances/Register.h"

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/instances/Accomplished.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/ForbiddenArea.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceEnter.h"
#include "client/instances/InstanceHub.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/RegisterBosses.h"
#include "client/instances/ResultLayers.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SkyTower.h"
#include "client/instances/SoloRegister.h"
#include "client/instances/WuHunFBTips.h"
#include "client/kit/FullScreen.h"
#include "client/world/WorldHooks.h"

namespace client {
namespace {

// The instance screens' modules on the loader's instance slots.
constexpr const char* kHubModule = "res/UIEditor/Code/instances/4-1";
constexpr const char* kCardModule = "res/UIEditor/Code/instances/4-2";
constexpr const char* kEnterModule = "res/UIEditor/Code/instances/4-3";
constexpr const char* kWuHunTipsModule = "res/UIEditor/Code/instances/4-4";
constexpr const char* kAccomplishedModule = "res/UIEditor/Code/instances/4-5";
constexpr const char* kSkyTowerModule = "res/UIEditor/Code/instances/4-8";

}  // namespace

void registerInstances() {
    attachCloseAll("CloseUI_ChallengeBoss", CloseUI_ChallengeBoss);
    attachCloseAll("CloseUI_YZ_Land", CloseUI_YZ_Land);
    // This close function takes an argument, so a lambda supplies false; the unary plus turns the
    // lambda into a plain function pointer, the same kind of value as the other entries pass.
    attachCloseAll("CloseUI_Main_FuBen", +[] { CloseUI_Main_FuBen(false); });
    attachCloseAll("CloseUI_Main_FuBen_Enter", CloseUI_Main_FuBen_Enter);
    attachCloseAll("CloseUI_TTT_ReWard", CloseUI_TTT_ReWard);
    attachCloseAll("CloseUI_TTT_Floor_Reward", CloseUI_TTT_Floor_Reward);
    attachCloseAll("CloseUI_TTT_SDang", CloseUI_TTT_SDang);
    attachCloseAll("CloseUI_TTT_SDang_ShopTip", CloseUI_TTT_SDang_ShopTip);
    // The two boss screens are tied to two moments of a connection: the spinner runs their g_Clear
    // functions, and a later accepted login closes them. The other screens attached above get no
    // connection handler here.
    onConnection(ConnectionMoment::SpinnerShown, g_ClearChallengeBossInit);
    onConnection(ConnectionMoment::SpinnerShown, g_ClearYZLandInit);
    onConnection(ConnectionMoment::LoginAcceptedLater, CloseUI_ChallengeBoss);
    onConnection(ConnectionMoment::LoginAcceptedLater, CloseUI_YZ_Land);
    addStateReset("boss screens", [] {
        g_ChallengeBossInit = false;
        g_YZLandInit = false;
        setTTT_DisplayNpc(std::nullopt);
    });
    addDataModules([] {
        // The module's name is the config folder plus the table's name. Keep the declaration ahead
        // of the load, as every table module here does.
        defineModule(std::string("src/config/") + kInstanceTable, [] {
            declareInstanceTable();
            loadDataTable(kInstanceTable);
        });
        // One module serves two tables: it carries the name of kForbidTable, and the figure table
        // is loaded along with it, without a module of its own here.
        defineModule(std::string("src/config/") + kForbidTable, [] {
            declareForbidTables();
            loadDataTable(kForbidTable);
            loadDataTable(kForbidFigureTable);
        });
    });
    addModules("instances", [] {
        // The hub's slot also loads the instance records, ahead of the hub's own loader, so both
        // come with this one module.
        defineModule(kHubModule, [] {
            loadInstanceData();
            loadMainFuBenModule();
        });
        defineModule(kCardModule, loadSubFuBenModule);
        defineModule(kEnterModule, loadMainFuBenEnterModule);
        // The fight HUD takes the first of the instance screens' places.
        defineModule(kFightingModule, loadFuBenFightingModule);
        // The name is defined although its loader does nothing, so the module exists without any
        // effect when it loads; the same goes for UI_FuBen_Trips below.
        defineModule(kWuHunTipsModule, [] {});
        defineModule(kAccomplishedModule, loadAccomplishedModule);
        defineModule(kSkyTowerModule, loadSkyTowerModule);
        defineModule(kForbidModule, loadForbiddenAreaModule);
        // Two module names share one loader, which works in either order because
        // loadResultLayerModules() has an empty body.
        defineModule("src/Main/gameLogic/CopyPassResult/CopyWinLayer", loadResultLayerModules);
        defineModule("src/Main/gameLogic/CopyPassResult/BattleFailLayer", loadResultLayerModules);
        defineModule(std::string(kScreenModules) + "UI_FuBen_Trips", [] {});
    });
    addStateReset("instance records", resetInstanceData);
    addStateReset("instance hub", resetMainFuBen);
    addStateReset("entry dialog", resetMainFuBenEnter);
    addStateReset("personal instances", resetSingleFuBen);
    addStateReset("sky tower", resetSkyTower);
    addStateReset("sky tower rewards", resetTowerRewards);
    addStateReset("sky tower sweep", resetTowerSweep);
    addStateReset("forbidden area stages", resetForbiddenStages);
    addStateReset("forbidden area fight", resetForbiddenFight);
    addStateReset("instance HUD", resetFuBenFighting);
    addStateReset("pavilion prompt", resetWuHunFBTips);
    addStateReset("end panel", resetAccomplished);
    addStateReset("personal-instance entry", resetSingleFuBenEnter);
    addStateReset("two-button confirm dialog", resetFuBenTrips);
    registerBossChallenges();
    registerSoloChallenges();
    // The map switch closes and opens the instance, tower and boss-room screens; world creation
    // offers a pending stage reward.
    MapSwitchHooks& mapSwitch = mapSwitchHooks();
    // mapSwitch refers to the shared hook table; on a copy the assignments below would be lost.
    mapSwitch.closeInstanceHud = CloseUI_FuBen_Fighting;
    mapSwitch.closeCrossServerInstanceHud = CloseUI_KFFuBen_Fight;
    mapSwitch.closeBossChallenge = CloseUI_ChallengeBoss;
    mapSwitch.marsTowerScreen = UI_MarsTower;
    // The hook passes a 64-bit id while the panel gets an int, so the id is narrowed here and has
    // to fit an int.
    mapSwitch.bossRoomPanel = [](int64_t monsterId) {
        return UI_ChallengeBoss_Info(static_cast<int>(monsterId));
    };
    mapSwitch.closeBossRoomPanel = CloseUI_ChallengeBoss_Info;
    mapSwitch.checkMarsTowerInfo = g_CheckUI_MarsTowerFightInfo;
    worldCreationHooks().offerStageReward = FUN_OpenRewardUI;
    // The tower's boss changing its element replaces the element's text.
    combatHooks().towerElement = [](const std::string& text) {
        // The close has to come before the new text; after it, the close would hit the text just
        // made.
        if (getHelloWorld()) CloseUI_Hellow_World();
        TTT_WuXingInformation(text);
    };
    // A level-up lists the personal instances that open between the two levels.
    valueHooks().personalInstances = g_SingleFB_Open2;
    // The instance NPCs open the entry dialog, the hub and the war-god tower.
    NpcClickHooks& npcs = npcClickHooks();
    npcs.instanceEntry = [](const std::string& typeName) {
        return UI_Main_FuBen_Enter(typeName, nullptr);
    };
    npcs.instanceHub = [](int page) { return UI_Main_FuBen(page, true, nullptr); };
    // The same function the map switch got as marsTowerScreen, so both ways lead to one screen.
    npcs.towerScreen = UI_MarsTower;
}

}  // namespace client
