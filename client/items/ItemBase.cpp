#include "client/items/ItemBase.h"

#include <vector>

#include "client/frame/JsonRows.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

constexpr const char* kTag = "items";

ItemBaseTable& table() {
    static ItemBaseTable t;
    return t;
}

// One row into an item; null, or the name of the field that does not read.
template <class Row>
const char* readItem(int64_t id, const Row& row, Item_Base_Data& item) {
    item.id = id;
    if (!jsonrows::textField(row, "szName", item.szName)) return "szName";
    if (!jsonrows::wholeField(row, "nQuality", item.nQuality)) return "nQuality";
    if (!jsonrows::wholeField(row, "IconID", item.IconID)) return "IconID";
    if (!jsonrows::textField(row, "Name", item.Name)) return "Name";
    if (!jsonrows::wholeField(row, "ModelID", item.ModelID)) return "ModelID";
    if (!jsonrows::wholeField(row, "dwMaterialType", item.dwMaterialType)) return "dwMaterialType";
    if (!jsonrows::wholeField(row, "Proptypeselection", item.Proptypeselection))
        return "Proptypeselection";
    return nullptr;
}

}  // namespace

const ItemBaseTable& mydb_item_base_tbl() { return table(); }

const Item_Base_Data* findItemBase(int64_t id) {
    auto it = table().find(id);
    return it == table().end() ? nullptr : &it->second;
}

int loadItemBaseText(const std::string& text, const std::string& file) {
    return jsonrows::readRows<int64_t>(kTag, text, file, "item rows",
                                       [](int64_t id, const auto& row) -> const char* {
                                           Item_Base_Data item;
                                           if (const char* bad = readItem(id, row, item))
                                               return bad;
                                           table()[id] = std::move(item);
                                           return nullptr;
                                       });
}

bool loadItemBaseRows(const DataTable& rows) {
    std::vector<Item_Base_Data> items;
    items.reserve(rows.rows.size());
    for (const auto& [id, row] : rows.rows) {
        Item_Base_Data& item = items.emplace_back();
        if (readItem(id, row, item)) return false;
    }
    for (Item_Base_Data& item : items) {
        // The table's rows come in id order: each goes in at the end at once.
        table().insert_or_assign(table().end(), item.id, std::move(item));
    }
    return true;
}

bool loadItemBaseTable(const std::string& path) {
    std::string text;
    if (!engine::files().readFile(path, text)) {
        engine::logError(kTag, path, ": missing or unreadable");
        return false;
    }
    return loadItemBaseText(text, path) >= 0;
}

void clearItemBaseTable() { table().clear(); }

std::string itemIconPath(int iconId) { return "res/img/icon/" + std::to_string(iconId) + ".png"; }

void Rich_TextBox_Check_Item(int64_t itemId) {
    const Item_Base_Data* item = findItemBase(itemId);
    if (!item) {
        engine::logWarn(kTag, "item tip: template ", itemId, " is not in mydb_item_base_tbl");
        return;
    }
    engine::logInfo(kTag, "item tip: ", itemId, " ", item->szName);
}

}  // namespace client
