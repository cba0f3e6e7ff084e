#include "client/treasure/Register.h"

#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemRefresh.h"
#include "client/kit/FullScreen.h"
#include "client/treasure/BetterTreasure.h"
#include "client/treasure/TreasureRefresh.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/DeployMsg.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/WuXingData.h"
#include "client/treasure/WuXingMsg.h"
#include "client/world/WorldHooks.h"

namespace client {
namespace {

// The formations: their manager's messages, the bag's refresh of the red dot and the item
// hooks of the material source dialogs, the screens and their resets.
void registerFormations() {
    addModules("treasure", [] {
        defineModule("src/deployment/DeployInfo", [] {});
        defineModule("src/deployment/DeployCell", [] {});
        defineModule("src/deployment/DeployMsg", loadDeployMsgModule);
        defineModule("src/tools/AutoPageView", [] {});
        // The screens keep their state in the screen modules themselves; loading does nothing.
        for (const char* screen : {"DeployMain", "setDeploySkill", "ListView_depInfo",
                                   "ListView_DeployListItem", "NewDeployUpgrade", "DeployMember",
                                   "DeployNextProperty"}) {
            defineModule(std::string(kScreenModules) + screen, [] {});
        }
    });
    registerItemHook("g_tipIsVisible", [](const ItemHookArgs&) { g_tipIsVisible(true); });
    registerItemHook("g_update_deployMember", [](const ItemHookArgs&) { g_update_deployMember(); });
    registerItemHook("CloseUI_DeployMain", [](const ItemHookArgs&) { CloseUI_DeployMain(); });
    attachCloseAll("CloseUI_DeployMain", CloseUI_DeployMain);
    attachCloseAll("CloseUI_NewDeployUpgrade", CloseUI_NewDeployUpgrade);
    attachCloseAll("CloseUI_setDeploySkill", CloseUI_setDeploySkill);
    attachCloseAll("CloseUI_DeployNextProperty", CloseUI_DeployNextProperty);
    addStateReset("formation data", [] { DeployInfoManage.reset(); });
    addStateReset("formation screens", resetDeployScreens);
}

}  // namespace

void registerTreasure() {
    addDataModules([] {
        for (const char* table : {kPreciousTable, kPreciousEvoTable, kPreciousSublimeTable,
                                  kPreciousLxTable, kPreciousLockAttrTable, kPreciousDescTable}) {
            defineModule(std::string("src/config/") + table, [table] {
                declareTreasureTables();
                loadDataTable(table);
                resetTreasureIndexes();
            });
        }
    });
    addModules("treasure", [] {
        defineModule("src/WuXing/WuXingInfo", [] {});
        defineModule("src/WuXing/WuXingCell", [] {});
        defineModule("src/WuXing/WuXingMsg", loadWuXingMsgModule);
        // The screens keep their state in the screen modules themselves; loading does nothing.
        for (const char* screen : {"WuXingMain", "WuXing_Property", "WuXing_BagPutOn",
                                   "WuXing_Preview", "WuXing_Skill", "WuXing_Items_2",
                                   "WuXing_Swallow", "WuXing_Swallow_Item", "WuXing_Swallow_Bag",
                                   "WuXing_Evolution", "WuXing_EvolutionBag", "WuXing_Items",
                                   "WuXing_Spirituality", "WuXing_Sublimation", "WuXing_SubBag",
                                   "WuXing_ZhiBaoRepTips", "WuXing_Extraction",
                                   "WuXing_Extraction_Item", "WuXing_Shop", "ZBZS"}) {
            defineModule(std::string(kScreenModules) + screen, [] {});
        }
    });
    // The item messages tell the treasure data where a treasure now lies.
    registerItemHook(kSyncEquipPreciousType, [](const ItemHookArgs& args) {
        if (WuXingDataManage) WuXingDataManage->syncEquipPreciousType(args.location, args.itemId);
    });
    registerItemHook(kZhiBaoCanMosaic,
                     [](const ItemHookArgs&) { zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login); });
    registerItemHook(kZhiBaoTipsDelWid, [](const ItemHookArgs& args) { zhiBaoTipsDelWid(args.itemId); });
    attachCloseAll("CloseUI_WuXingMain", CloseUI_WuXingMain);
    onConnection(ConnectionMoment::Lost, CloseUI_WuXingMain);
    addStateReset("treasure data", [] {
        WuXingDataManage.reset();
        resetTreasureIndexes();
    });
    addStateReset("treasure screens", resetWuXingScreens);
    addStateReset("better treasures", resetBetterTreasure);
    registerFormations();
    // The world's reset clears the treasure screens' state.
    worldResetHooks().treasureScreens = resetTreasureScreens;
    // Status 31000 coming or going refreshes the treasure-slot screen.
    combatHooks().treasureSlots = UpdateUI_WuXing_Property;
    // A money value refreshes the five-element shop's spirit stones.
    valueHooks().fiveElementShopMoney = UpdateUI_WuXing_ShopMoney;
}

}  // namespace client
