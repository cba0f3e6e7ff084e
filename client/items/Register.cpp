#include "client/items/Register.h"

#include <optional>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/BagDialogs.h"
#include "client/items/BagInfoJumper.h"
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

namespace client {
namespace {

// The fields the item side reads of its data tables, with their types.
void declareItemTables() {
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
    defineModule(std::string("src/config/") + table, [table] {
        declareItemTables();
        loadDataTable(table);
    });
}

}  // namespace

void registerItems() {
    addDataModules([] {
        defineModule("src/config/mydb_item_base_tbl", [] {
            declareItemTables();
            const DataTable& t = loadDataTable("mydb_item_base_tbl");
            if (!loadItemBaseRows(t)) loadItemBaseText(readConfigText(t.file), t.file);
        });
        for (const char* table : {"mydb_item_equip_tbl", "mydb_item_synthesis_tbl",
                                  "mydb_Medicine_tbl", "mydb_cdTeamTime_tbl"}) {
            defineItemTable(table);
        }
    });
    addModules("items", [] {
        defineModule("src/item/ItemDef", [] {});
        defineModule("src/Main/Item", resetItemStore);
        defineModule("src/Main/Item_Msg", loadItemMsgModule);
        defineModule("src/Main/PackageInfo", loadPackageInfoModule);
        defineModule("src/WareHouse/WH_Msg", loadWareHouseMsgModule);
    });
    registerItemHook("UpdateUI_BagView_Right", [](const ItemHookArgs&) { UpdateUI_BagView_Right(); });
    registerItemHook("UpdateUI_BagWnd_Right", [](const ItemHookArgs&) { UpdateUI_BagWnd_Right(); });
    registerItemHook("UpdateUI_WareHouse", [](const ItemHookArgs&) { UpdateUI_WareHouse(); });
    registerItemHook("UpdateUI_ItemInfoView", [](const ItemHookArgs&) { UpdateUI_ItemInfoView(); });

    KitServices& kit = kitServices();
    kit.item = [](int64_t itemId) -> std::optional<ItemLook> {
        const Item_Base_Data* item = findItemBase(itemId);
        if (!item) return std::nullopt;
        return ItemLook{item->szName, item->nQuality};
    };
    kit.showItem = [](int64_t itemId) { Rich_TextBox_Check_Item(itemId); };
    attachCloseAll("CloseUI_BagWnd", CloseUI_BagWnd);
    attachCloseAll("CloseUI_BagInfoJumper3", [] { CloseUI_BagInfoJumper3(false); });
    attachCloseAll("CloseUI_BagInfoJumper2", [] { CloseUI_BagInfoJumper2(false); });
    addStateReset("item table", clearItemBaseTable);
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
}

}  // namespace client
