/*
 * Connects the item side to the rest of the client. registerItems hands over module loaders, named
 * refresh hooks, close functions and state resets, and fills the callback slots through which the
 * kit, the actors, the money and VIP values and the warehouse NPC reach items. Most callbacks are
 * thin: they look up a template, or forward to the drop list or a screen's own function. Those
 * that need current data fetch it when they are called, so nothing about a single item is held
 * here.
 */
#include "client/items/Register.h"

#include <optional>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/BagDialogs.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/BagRefresh.h"
#include "client/items/BagView.h"
#include "client/items/DropsManager.h"
#include "client/items/GiftView.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemMsg.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/items/WareHouse.h"
#include "client/items/WareHouseMsg.h"
#include "client/kit/FullScreen.h"
#include "client/kit/KitServices.h"
#include "client/world/WorldHooks.h"

namespace client {
namespace {

// The fields the item side reads of its data tables, with their types.
void declareItemTables() {
    // Declares the field types of all the item tables at once. Every table loader calls it before
    // it reads its own table, so the types are known whichever module loads first, at the price of
    // repeating the same declarations.
    declareTableFields("mydb_item_base_tbl", itemBaseFields());
    declareTableFields("mydb_item_equip_tbl", {{"Equipmentquality", FieldType::Integer},
                                               {"name", FieldType::Text},
                                               {"nDC_Min", FieldType::Number},
                                               {"nDC_Max", FieldType::Number},
                                               {"nDef", FieldType::Number},
                                               {"nAddHp", FieldType::Number},
                                               {"bigHitRate", FieldType::Number}});
    declareTableFields("mydb_item_synthesis_tbl",
                       {{"m_unSrcItemNum", FieldType::Integer},
                        {"m_unDestItemID", FieldType::Integer},
                        {"m_unDestItemName", FieldType::Text},
                        {"m_unSuccessProbability", FieldType::Integer}});
    declareTableFields("mydb_Medicine_tbl", {{"nCD", FieldType::Integer},
                                             {"dwCDgroup", FieldType::Integer},
                                             {"nAttrType", FieldType::Integer},
                                             {"nTotalAddHp", FieldType::Number},
                                             {"nTotalAddMp", FieldType::Number},
                                             {"nPerHP", FieldType::Number},
                                             {"nPerMP", FieldType::Number}});
    declareTableFields("mydb_cdTeamTime_tbl", {{"nCoolTime", FieldType::Integer}});
}

// A data module whose table is read with the item side's field types.
void defineItemTable(const char* table) {
    // The module name is the path plus the table name, for example src/config/mydb_Medicine_tbl.
    // The lambda keeps only the pointer, so table must outlive the call; the string literals
    // passed below do.
    defineModule(std::string("src/config/") + table, [table] {
        declareItemTables();
        loadDataTable(table);
    });
}

}  // namespace

// The callback slots are plain assignments: a later assignment to the same slot replaces the
// handler set here.
void registerItems() {
    addDataModules([] {
        defineModule("src/config/mydb_item_base_tbl", [] {
            declareItemTables();
            const DataTable& t = loadDataTable("mydb_item_base_tbl");
            // When the rows cannot be taken from the loaded table, the text of the same file is
            // read instead.
            if (!loadItemBaseRows(t)) loadItemBaseText(readConfigText(t.file), t.file);
        });
        for (const char* table : {"mydb_item_equip_tbl", "mydb_item_synthesis_tbl",
                                  "mydb_Medicine_tbl", "mydb_cdTeamTime_tbl"}) {
            defineItemTable(table);
        }
    });
    addModules("items", [] {
        // This module has nothing to do on load; the empty loader only makes its name known.
        defineModule("src/item/ItemDef", [] {});
        defineModule("src/Main/Item", resetItemStore);
        defineModule("src/Main/Item_Msg", loadItemMsgModule);
        defineModule("src/Main/PackageInfo", loadPackageInfoModule);
        defineModule("src/WareHouse/WH_Msg", loadWareHouseMsgModule);
    });
    // The hooks are found by these strings, so a changed name must change wherever the hook is run
    // as well. The handlers drop the arguments because the screen functions take none.
    registerItemHook("UpdateUI_BagView_Right", [](const ItemHookArgs&) { UpdateUI_BagView_Right(); });
    registerItemHook("UpdateUI_BagWnd_Right", [](const ItemHookArgs&) { UpdateUI_BagWnd_Right(); });
    registerItemHook("UpdateUI_WareHouse", [](const ItemHookArgs&) { UpdateUI_WareHouse(); });
    registerItemHook("UpdateUI_ItemInfoView", [](const ItemHookArgs&) { UpdateUI_ItemInfoView(); });

    KitServices& kit = kitServices();
    // The id is a template id, not that of a stored item. An unknown template gives nullopt, which
    // the caller can tell apart from an item with an empty name.
    kit.item = [](int64_t itemId) -> std::optional<ItemLook> {
        const Item_Base_Data* item = findItemBase(itemId);
        if (!item) return std::nullopt;
        return ItemLook{item->szName, item->nQuality};
    };
    kit.showItem = [](int64_t itemId) { Rich_TextBox_Check_Item(itemId); };
    attachCloseAll("CloseUI_BagWnd", CloseUI_BagWnd);
    // These close functions take a flag, so a lambda fixes it to false.
    attachCloseAll("CloseUI_BagInfoJumper3", [] { CloseUI_BagInfoJumper3(false); });
    attachCloseAll("CloseUI_BagInfoJumper2", [] { CloseUI_BagInfoJumper2(false); });
    addStateReset("item table", clearItemBaseTable);
    // These are reset together because they describe one session's items. Afterwards the bag size
    // is unknown again, so roleBagIsFull answers true until a new size arrives, and the equipment
    // tip only logs until its route is installed again.
    addStateReset("item store", [] {
        resetItemStore();
        resetItemMsg();
        resetEquipmentTipRoute();
        loadPackageInfoModule();
        resetContainerSettings();
    });
    addStateReset("drops", DropsManager::reset);
    addStateReset("bag window", resetBagWnd);
    addStateReset("warehouse screen", resetWareHouse);
    addStateReset("bag dialogs", resetBagDialogs);
    addStateReset("source dialogs", resetBagInfoJumpers);
    addStateReset("gift box", resetGiftView);
    addStateReset("role-and-bag screen", resetBagView);
    // The map switch clears the drop list.
    mapSwitchHooks().clearDrops = [] { DropsManager::get_instance().delete_itemList(); };
    // The actors read item templates, draw drop nodes and hand reached drops over.
    ActorHooks& actors = actorHooks();
    // Takes Name, a different field from the szName that the kit's lookup above returns.
    actors.itemTemplate = [](int64_t templateId) -> std::optional<ItemTemplateLook> {
        const Item_Base_Data* item = findItemBase(templateId);
        if (!item) return std::nullopt;
        return ItemTemplateLook{item->Name, item->ModelID, item->dwMaterialType,
                                item->Proptypeselection};
    };
    actors.addDropNode = [](engine::Node* sender, const netData::stSeeDropItem* item) {
        // The Ref keeps the new node alive until the function ends. The node joins the sender
        // before show fills it, so show works on a node that already has its parent.
        engine::Ref<engine::Node> drop = DropItemLayer::create();
        drop->setTag(1);
        sender->addChild(drop.get());
        DropItemLayer::show(drop.get(), item);
    };
    // The key is taken out of both records, so neither keeps an entry for a drop that is
    // forgotten.
    actors.forgetDrop = [](const ActorKey& key) {
        DropsManager& drops = DropsManager::get_instance();
        drops.send_record.erase(key);
        drops.cannot_pick_up_1.erase(key);
    };
    actors.pickUpDrop = [](const ActorKey& key) {
        DropsManager::get_instance().can_reach_drop_item(key);
    };
    // With an id only that drop is meant; the map switch above calls the same function without one
    // to clear the list.
    actors.removeDrop = [](int64_t tmpId) { DropsManager::get_instance().delete_itemList(tmpId); };
    // A money value refreshes the bag's money lines.
    valueHooks().bagMoney = [] {
        UpdateUI_BagMoney();
        UpdateUI_BagWnd_Left();
    };
    // The VIP value closes the bag window and the item tip.
    worldMessageHooks().closeBagWindow = [] {
        // Both calls run unconditionally; closing the tip does nothing when none is open.
        CloseUI_BagWnd();
        CloseUI_ItemInfoView();
    };
    // The warehouse NPC asks for the warehouse.
    npcClickHooks().warehouse = [] { g_senderMsgOpenWareHouse(0); };
}

}  // namespace client
