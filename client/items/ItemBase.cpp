/*
 * Holds one shared map of item templates, filled from JSON text or from rows the data tables have
 * already parsed, and answers lookups and item link taps. Both ways of loading follow the same two
 * static lists of field names and member pointers, so a field added there is read by both and
 * declared in the rules. Text is stored row by row, leaving bad rows out, while parsed rows are
 * collected apart and merged only when all of them have read.
 */
#include "client/items/ItemBase.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>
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
    // get() returns an error code, so the negation means a text was read. The view points into the
    // parser's memory and is copied to outlive it.
    if (v && !v->get_string().get(text)) out = std::string(text);
}

struct IntField {
    const char* name;
    // A pointer to member lets one loop fill any of these fields through item.*member.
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
    {"Classification", &Item_Base_Data::Classification},
    {"dwNeedLevel", &Item_Base_Data::dwNeedLevel},
    {"dwItemCD", &Item_Base_Data::dwItemCD},
    {"dwScriptid", &Item_Base_Data::dwScriptid},
    {"bCanSale", &Item_Base_Data::bCanSale},
    {"bCanNotTrade", &Item_Base_Data::bCanNotTrade},
    {"btBatchUse", &Item_Base_Data::btBatchUse},
    {"dwMaxCount", &Item_Base_Data::dwMaxCount},
    {"EatExp", &Item_Base_Data::EatExp},
    {"RideExp", &Item_Base_Data::RideExp},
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
    // Read last and without a result: a missing or non-text price leaves the optional empty and
    // never fails the row.
    textIfText(row, "Price", item.Price);
    return nullptr;
}

}  // namespace

// Built once, on the first call, from the lists the readers use, so the declared types cannot
// drift from the types read.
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

// The pointer leads into the map. Adding other rows does not move it and loading the same id again
// overwrites it in place, but clearItemBaseTable() leaves it dangling.
const Item_Base_Data* findItemBase(int64_t id) {
    auto it = table().find(id);
    return it == table().end() ? nullptr : &it->second;
}

int loadItemBaseText(const std::string& text, const std::string& file) {
    return jsonrows::readRows<int64_t>(kTag, text, file, "item rows",
                                       [](int64_t id, const auto& row) -> const char* {
                                           // Filled apart from the table and moved in only when
                                           // all its fields have read, so a bad row leaves an
                                           // earlier row of the same id untouched.
                                           Item_Base_Data item;
                                           if (const char* bad = readItem(id, row, item))
                                               return bad;
                                           table()[id] = std::move(item);
                                           return nullptr;
                                       });
}

namespace {

// What a field name of a table's store fills in an item: an index into kTextFields, into
// kIntFields past them, the price, or nothing.
constexpr int kNoMember = -1;
// With five text fields and seventeen whole-number fields, texts are 0 to 4, numbers 5 to 21 and
// the price 22. The bounds follow the array sizes, so a new field moves them by itself.
constexpr int kPriceMember = static_cast<int>(std::size(kTextFields) + std::size(kIntFields));

// A linear search by name, which is affordable because it runs once for each name of a store and
// not for each row.
int memberOf(const std::string& name) {
    for (size_t i = 0; i < std::size(kTextFields); ++i) {
        if (name == kTextFields[i].name) return static_cast<int>(i);
    }
    for (size_t i = 0; i < std::size(kIntFields); ++i) {
        if (name == kIntFields[i].name) return static_cast<int>(std::size(kTextFields) + i);
    }
    return name == "Price" ? kPriceMember : kNoMember;
}

// readItem() of a table row, by one pass over its fields: members maps the store's name
// numbers. False where readItem() names a field that does not read.
bool readStoredItem(int64_t id, const DataRow& row, const std::vector<int>& members,
                    Item_Base_Data& item) {
    using Field = DataRow::Field;
    item.id = id;
    bool ok = true;
    row.eachField([&](const Field& f) {
        // f.name is a number in the row's own store, so members must have been built from that
        // same store.
        const int m = members[f.name];
        // The visit goes on after a bad field, so the remaining fields are passed over here.
        if (m == kNoMember || !ok) return;
        if (m == kPriceMember) {
            if (f.kind == Field::kText) item.Price = std::string(row.textOf(f));
        } else if (m < static_cast<int>(std::size(kTextFields))) {
            if (f.kind == Field::kText) {
                item.*kTextFields[m].member = row.textOf(f);
            } else {
                ok = false;
            }
        } else {
            // As jsonrows::wholeField(): a whole number within an int.
            const double d = f.kind == Field::kInteger  ? static_cast<double>(f.integer)
                             : f.kind == Field::kNumber ? f.number
                                                        : 0.5;
            // The range is tested before the cast, because converting a double outside int's range
            // is undefined.
            if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
                d > std::numeric_limits<int>::max()) {
                ok = false;
                return;
            }
            // Taking off the text fields gives the index in kIntFields: member 7 is 7 - 5 = 2,
            // ModelID.
            item.*kIntFields[m - static_cast<int>(std::size(kTextFields))].member =
                static_cast<int>(d);
        }
    });
    return ok;
}

}  // namespace

bool loadItemBaseRows(const DataTable& rows) {
    // Read into a table of their own, which replaces an empty one whole.
    ItemBaseTable items;
    const DataRow::Store* store = nullptr;
    std::vector<int> members;
    for (const auto& [id, row] : rows.rows) {
        // Name numbers have meaning only within one store. Rows in a run that shares a store use
        // one mapping, which is rebuilt when the store changes.
        if (row.store.get() != store) {
            store = row.store.get();
            members.clear();
            for (const std::string& name : store ? store->names : std::vector<std::string>{}) {
                members.push_back(memberOf(name));
            }
        }
        // The table's rows come in id order: each goes in at the end at once.
        Item_Base_Data& item = items.emplace_hint(items.end(), id, Item_Base_Data{})->second;
        // Only the local map is lost here; the shared table has not been touched yet.
        if (!readStoredItem(id, row, members, item)) return false;
    }
    if (table().empty()) {
        table().swap(items);
        return true;
    }
    // With rows already present, those of the same id are replaced and the others stay.
    for (auto& [id, item] : items) table().insert_or_assign(id, std::move(item));
    return true;
}

bool loadItemBaseTable(const std::string& path) {
    std::string text;
    if (!engine::files().readFile(path, text)) {
        engine::logError(kTag, path, ": missing or unreadable");
        return false;
    }
    // Only -1, a text that is no JSON object, counts as failure. A file whose rows were all left
    // out gives 0 and still succeeds.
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
