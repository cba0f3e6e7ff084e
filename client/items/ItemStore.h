// The item store Items_Group: one record (Item_Data) for every item the player owns, in the
// bag, on the body, in the warehouse and in the treasure and god-weapon slots, exactly as the
// server reports it. The item list messages (ItemMsg.h) create, replace and delete records;
// a few features change fields of a record in place when the server confirms an action.
// Every screen that shows, counts or checks items asks the queries below.
//
// The queries hand out pointers to the stored records (the one shared copy of an item),
// valid until the record is deleted or replaced; lists come in id order, which callers must
// not rely on. A record whose template has no row of mydb_item_base_tbl is stored all the
// same (logged once per template) and counts everywhere as a plain item of no kind and
// quality 0.
//
// Also here: the item cooldown tables, the per-slot intensify levels and the lock query of
// the item cell.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/items/ItemBase.h"

namespace netData {
class stItem;
}  // namespace netData

namespace client {

struct Item_Data {
    int64_t id = 0;         // the store key, equal to i64ItemID
    int64_t i64ItemID = 0;
    int64_t dwBaseID = 0;   // template id: the key of mydb_item_base_tbl
    int btLocation = 0;     // a value of LOC
    int btTableID = 0;      // page of the container (20 cells a page)
    int btIndex = 0;        // cell of the page; for a worn item its equipment slot
    int btItemBuyedType = 0;
    int64_t dwCount = 0;
    int btBinding = 0;      // 1 bound to the role
    int64_t dwLuaData = 0;
    // Entries 1 to 6 (index 0 to 5) are affix types, entry k + 6 the value of entry k.
    std::vector<int64_t> affix;
    int64_t dwGildStar = 0;
    int64_t dwVersion = 0;
    int isIndentifyed = 0;
    int64_t _suit = 0;      // a treasure's evolution stage
    int64_t TotemExp = 0;
    int64_t TotemLevel = 0;
    int64_t _Parm8 = 0;
    int64_t _Parm9 = 0;
    int64_t _Parm10 = 0;
    int64_t intenLev = 0;   // intensify level of an equipment piece
    int64_t EatLevel = 0;   // a treasure's swallow level
    int64_t EatExp = 0;
    // Equipment: its mydb_item_equip_tbl row; a gem: its mydb_GemStoneAbility_tbl row; else
    // (and without a row) nothing.
    std::optional<DataRow> E_Attribute;

    // The template row (shared with the table, read-only), or null without a row.
    const Item_Base_Data* Attribute() const { return findItemBase(dwBaseID); }
    // The template's kind and quality; 0 without a row.
    int kind() const;
    int quality() const;
    // The container slot: page x 20 + cell, worked out in 64 bits; a page or cell at the ends of
    // the server's numbers holds at the ends of an int, past every cell.
    int slot() const;
};

using ItemList = std::vector<Item_Data*>;

// Create and delete.
// A record of id for the template, every other field 0 (a missing template is logged).
Item_Data& Item_Create(int64_t id, int64_t templateId);
// A record copied from the wire item, with its E_Attribute; replaces one of the same id.
Item_Data* Item_CreateByObj(const netData::stItem* wireItem);
// Copies every wire field into the record (not id, E_Attribute) and gives it its E_Attribute.
void Item_FillFromWire(Item_Data& record, const netData::stItem& wireItem);
// Without a count the record goes; with one its count drops by it and it goes below 1.
void Item_Delete(int64_t id, std::optional<int64_t> count = std::nullopt);
// Every record of that location goes.
void Item_RemoveItemList(int location);
// Item_Delete of the one record at that place; false (logged) when there is none.
bool Item_DeleteFormBag(int location, int page, int cell, std::optional<int64_t> count);

// Queries. Bag: btLocation 3; not warehouse: btLocation other than 2.
// The record of id, or null. Without anyLocation warehouse records are skipped; any value
// searches every location. A miss is logged unless quiet.
Item_Data* Item_GetItem(int64_t id, std::optional<bool> anyLocation = std::nullopt,
                        bool quiet = false);
// The bag records of a template (a numeric text matches its number).
ItemList Item_GetItemByModelID(int64_t templateId);
ItemList Item_GetItemByModelID(std::string_view templateId);
// The id of one bag record of the template, or nothing.
std::optional<int64_t> Item_GetItem64ID(int64_t templateId);
// Units of the template in the bag (all, bound only, unbound only).
int64_t Item_GetItemNumByModelID(int64_t templateId);
int64_t Item_GetItemNumByModelIdBinding(int64_t templateId);
int64_t Item_GetItemNumByModelIdNoBinding(int64_t templateId);
// Every bag record.
ItemList Item_GetAllItems();
// The records matching every place given (a missing one matches anything).
ItemList Item_GetItemFormBag(std::optional<int> location = std::nullopt,
                             std::optional<int> page = std::nullopt,
                             std::optional<int> cell = std::nullopt);
// The not-warehouse records of the first 20 of these kinds.
ItemList Item_GetByTypes(std::initializer_list<int> kinds);
// The records of the location whose kind is one of the twelve wearable kinds 10 to 21
// (fashion included; treasures and god weapons not); the warehouse gives none.
ItemList Item_GetEquips(int location);
// The records of the location whose kind is none of 10 to 20, treasure and god weapon.
ItemList Item_GetUNEquips(int location);
// Item class (g_ItemType) of the record of id in any location; Type_Item without a record.
int Item_GetItemTypeById(int64_t id);
// Item class of a template; Type_Item, logged, without a row.
int Item_GetItemTypeByBaseId(int64_t templateId);
// The records of the location by bag tab (DisplayClassification 3, 2, 1, 4).
ItemList Item_GetBagEquips(int location);
ItemList Item_GetBagFrag(int location);
ItemList Item_GetBagMaterial(int location);
ItemList Item_GetBagOther(int location);
// The records in the god-weapon slots.
ItemList Item_GetGodWeaponEquip();
// The store itself.
const std::map<int64_t, Item_Data>& Item_ItemsGroup();

// True when the martial-soul lock list holds id.
bool g_equip_isLock(int64_t id);
// Where the martial-soul lock list comes from: the martial soul's lock list (18-15), which the
// program's wiring installs; none: empty.
void setWuHunLockListSource(std::function<std::vector<int64_t>()> source);

// Item cooldowns, by template id: the server second from which the item may be used again,
// and the full length of that cooldown in seconds (for the sweep over the icon).
extern std::map<int64_t, double> g_item_cd;
extern std::map<int64_t, double> g_item_cd_max;
// Cooldown group (dwCDgroup) and recovery kind (nAttrType) to the potions of
// mydb_Medicine_tbl in it; absent until the first successful potion use.
extern std::optional<std::map<int64_t, std::vector<int64_t>>> g_item_cd_group;
extern std::optional<std::map<int64_t, std::vector<int64_t>>> g_item_cd_attrType;
// True while the template's cooldown ends after now (a server second).
bool itemIsCoolingDown(int64_t templateId, int64_t now);

// Intensify level by equipment slot 0 to 15 (2-44 replaces it; an empty entry is nothing).
extern std::array<std::optional<int64_t>, 16> g_EquipIntensify;

// Older lookups that no screen calls. The intensify level of the slot of an equipment row's
// EquipPos, or of a record's kind; nothing for a kind without a slot.
std::optional<int64_t> Item_GetEquipIntensifyLv(const DataRow& row);
std::optional<int64_t> Item_GetEquipIntensifyLv(const Item_Data& record);
// The row of mydb_Intensify_tbl (mydb_IntensifyAttribute_tbl) whose Part is the slot of the
// record's kind and whose Level is level; nothing when that table or row is not there.
std::optional<DataRow> Item_GetEquipIntensifyData(const Item_Data& record, int64_t level);
std::optional<DataRow> Item_GetEquipIntensifyAttributeData(const Item_Data& record,
                                                           int64_t level);
// The older equipment score of an equipment row, or of a record (its E_Attribute and its
// affixes that mydb_addixes lists): floor(10 x bonus + 0.75 x each attack bound + 1.5 x
// defence + 0.2 x life + 0.5 x crit), at least 1.
int64_t Item_GetEquipStr(const DataRow& row);
int64_t Item_GetEquipStr(const Item_Data& record);

// The store, the cooldowns, the intensify levels and the log memory back to load (tests).
void resetItemStore();

}  // namespace client
