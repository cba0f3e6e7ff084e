#include "client/items/ItemBase.h"

#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/JsonRows.h"
#include "client/items/ItemTips.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

constexpr const char* kTag = "items";

ItemBaseTable& table() {
    static ItemBaseTable t;
    return t;
}

// A text field that may hold anything else: out is set only when it holds a text.
void textIfText(const nlohmann::json& row, const char* field, std::optional<std::string>& out) {
    auto it = row.find(field);
    if (it != row.end() && it->is_string()) out = it->get<std::string>();
}
void textIfText(simdjson::dom::object row, const char* field, std::optional<std::string>& out) {
    const std::optional<simdjson::dom::element> v = fastjson::field(row, field);
    std::string_view text;
    if (v && !v->get_string().get(text)) out = std::string(text);
}
void textIfText(const DataRow& row, const char* field, std::optional<std::string>& out) {
    const std::optional<DataValue> v = row.value(field);
    if (const auto* text = v ? std::get_if<std::string>(&*v) : nullptr) out = *text;
}

struct IntField {
    const char* name;
    int Item_Base_Data::*member;
};
constexpr IntField kIntFields[] = {
    {"nQuality", &Item_Base_Data::nQuality},
    {"IconID", &Item_Base_Data::IconID},
    {"ModelID", &Item_Base_Data::ModelID},
    {"dwMaterialType", &Item_Base_Data::dwMaterialType},
    {"Proptypeselection", &Item_Base_Data::Proptypeselection},
    {"dwType", &Item_Base_Data::dwType},
    {"DisplayClassification", &Item_Base_Data::DisplayClassification},
    {"dwNeedLevel", &Item_Base_Data::dwNeedLevel},
    {"dwItemCD", &Item_Base_Data::dwItemCD},
    {"dwScriptid", &Item_Base_Data::dwScriptid},
    {"bCanSale", &Item_Base_Data::bCanSale},
    {"bCanNotTrade", &Item_Base_Data::bCanNotTrade},
    {"btBatchUse", &Item_Base_Data::btBatchUse},
    {"dwMaxCount", &Item_Base_Data::dwMaxCount},
};
struct TextField {
    const char* name;
    std::string Item_Base_Data::*member;
};
constexpr TextField kTextFields[] = {
    {"szName", &Item_Base_Data::szName},
    {"Name", &Item_Base_Data::Name},
    {"Proptypedescription", &Item_Base_Data::Proptypedescription},
    {"szDescption", &Item_Base_Data::szDescption},
    {"Textbelowtheitem", &Item_Base_Data::Textbelowtheitem},
};

// One row into an item; null, or the name of the field that does not read.
template <class Row>
const char* readItem(int64_t id, const Row& row, Item_Base_Data& item) {
    item.id = id;
    for (const TextField& f : kTextFields) {
        if (!jsonrows::textField(row, f.name, item.*f.member)) return f.name;
    }
    for (const IntField& f : kIntFields) {
        if (!jsonrows::wholeField(row, f.name, item.*f.member)) return f.name;
    }
    textIfText(row, "Price", item.Price);
    return nullptr;
}

}  // namespace

const std::vector<FieldRule>& itemBaseFields() {
    static const std::vector<FieldRule> rules = [] {
        std::vector<FieldRule> out;
        for (const TextField& f : kTextFields) out.push_back({f.name, FieldType::Text});
        for (const IntField& f : kIntFields) out.push_back({f.name, FieldType::Integer});
        return out;
    }();
    return rules;
}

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

void Rich_TextBox_Check_Item(int64_t itemId) { Item_ClickEvent_Model(itemId); }

void Rich_TextBox_Check_Item(std::string_view payload) {
    int64_t id = 0;
    if (!jsonrows::parseId(payload, id)) {
        engine::logWarn(kTag, "item link: payload \"", payload, "\" is no template id");
        return;
    }
    Item_ClickEvent_Model(id);
}

}  // namespace client
