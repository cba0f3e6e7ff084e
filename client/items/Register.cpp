#include "client/items/Register.h"

#include <optional>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemScreens.h"
#include "client/kit/FullScreen.h"
#include "client/kit/KitServices.h"

namespace client {

void registerItems() {
    addDataModules([] {
        defineModule("src/config/mydb_item_base_tbl", [] {
            const DataTable& t = loadDataTable("mydb_item_base_tbl");
            if (!loadItemBaseRows(t)) loadItemBaseText(readConfigText(t.file), t.file);
        });
    });
    KitServices& kit = kitServices();
    kit.item = [](int64_t itemId) -> std::optional<ItemLook> {
        const Item_Base_Data* item = findItemBase(itemId);
        if (!item) return std::nullopt;
        return ItemLook{item->szName, item->nQuality};
    };
    kit.showItem = Rich_TextBox_Check_Item;
    attachCloseAll("CloseUI_BagWnd", CloseUI_BagWnd);
    addStateReset("item table", clearItemBaseTable);
    addStateReset("drops", DropsManager::reset);
    addStateReset("bag window", CloseUI_BagWnd);
}

}  // namespace client
