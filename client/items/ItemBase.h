// The item templates mydb_item_base_tbl, keyed by template id, and the item link's tap.
//
// The table is res/config/mydb_item_base_tbl.json: one JSON object from template id to row,
//     { "2010070": { "szName": "青锋剑", "nQuality": 2 }, ... }
// A row whose id is not a whole number, or whose field has the wrong type, is reported with
// the file, the row and the field, and left out; an absent field takes its default.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

struct DataTable;
struct FieldRule;

struct Item_Base_Data {
    int64_t id = 0;
    std::string szName;  // display name
    int nQuality = 0;    // 0 white, 1 green, 2 blue, 3 purple, 4 orange, 5 red
    int IconID = 0;      // icon picture "res/img/icon/" + IconID + ".png"
    std::string Name;        // the name a drop of it shows on the ground
    int ModelID = 0;         // icon number of the drop and of a magic weapon
    int dwMaterialType = 0;  // quality 0..10
    int Proptypeselection = 0;  // pick-up category 1..7 (2 equipment)
    int dwType = 0;                 // item kind (ITEM_TYPE of ItemDefs.h)
    int DisplayClassification = 0;  // bag tab: 1 material, 2 fragment, 3 equipment, 4 other
    int Classification = 0;  // market category: 3 material, 4 special, 5 treasure, 6 talisman
    std::string Proptypedescription;  // kind text of the tip
    std::string szDescption;          // description (rich text)
    std::string Textbelowtheitem;     // where-to-get-it text under the description
    // The price text; a number in this field is no text and leaves it empty (the tip shows
    // the price only when it is text).
    std::optional<std::string> Price;
    int dwNeedLevel = 0;   // role level needed to use it
    int dwItemCD = 0;      // use cooldown in seconds
    int dwScriptid = 0;    // use script; non-zero: the item can be used
    int bCanSale = 0;      // 1: can be sold to the shop
    int bCanNotTrade = 0;  // 0: can be traded on the market
    int btBatchUse = 0;    // 1: batch use is offered
    int dwMaxCount = 0;    // stack limit; 1 does not stack
    int EatExp = 0;        // treasure experience the item gives when swallowed (0: none)
    int RideExp = 0;       // mount experience one unit gives when fed (0: no mount exp item)
};

// The fields of mydb_item_base_tbl that the client reads, with their types (Price is left
// undeclared: it may hold a number or a text).
const std::vector<FieldRule>& itemBaseFields();

// The icon picture of an icon id.
std::string itemIconPath(int iconId);

using ItemBaseTable = std::map<int64_t, Item_Base_Data>;

const ItemBaseTable& mydb_item_base_tbl();
// The template of an id, or null.
const Item_Base_Data* findItemBase(int64_t id);

// Reads rows from a JSON text (`file` names it in log lines); rows replace those of the same
// id. Returns how many rows it took, -1 when the text is not a JSON object.
int loadItemBaseText(const std::string& text, const std::string& file);
// Takes the item records from the item table as the data tables loaded it (DataTables.h),
// without reading its text again. False, taking nothing, when a row does not read as an
// item: loadItemBaseText() on the table's file then takes the others and names that row.
bool loadItemBaseRows(const DataTable& rows);
bool loadItemBaseTable(const std::string& path = "res/config/mydb_item_base_tbl.json");
void clearItemBaseTable();

// A tapped item link: opens the tip of the template (Item_ClickEvent_Model, ItemTips.h). A
// payload that is no whole number, or an id without a row, opens nothing (logged).
void Rich_TextBox_Check_Item(int64_t itemId);
void Rich_TextBox_Check_Item(std::string_view payload);

}  // namespace client
