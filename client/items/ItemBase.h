// The item templates mydb_item_base_tbl, keyed by template id, and the item tip as the rest of
// the client opens it.
//
// The table is res/config/mydb_item_base_tbl.json: one JSON object from template id to row,
//     { "2010070": { "szName": "青锋剑", "nQuality": 2 }, ... }
// A row whose id is not a whole number, or whose field has the wrong type, is reported with
// the file, the row and the field, and left out; an absent field takes its default.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace client {

struct DataTable;

struct Item_Base_Data {
    int64_t id = 0;
    std::string szName;  // display name
    int nQuality = 0;    // 0 white, 1 green, 2 blue, 3 purple, 4 orange, 5 red
    int IconID = 0;      // icon picture "res/img/icon/" + IconID + ".png"
    std::string Name;        // the name a drop of it shows on the ground
    int ModelID = 0;         // icon number of the drop and of a magic weapon
    int dwMaterialType = 0;  // quality 0..10
    int Proptypeselection = 0;  // pick-up category 1..7 (2 equipment)
};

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

// Opens the tip of item template itemId. The tip screen belongs to the bag, which this
// client does not build yet, so a known template is only logged; an unknown one is reported.
// Least form: no tip screen yet.
void Rich_TextBox_Check_Item(int64_t itemId);

}  // namespace client
