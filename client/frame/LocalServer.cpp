/*
 * Prints one fixed config row to the debug log as a single line of name=value pairs, working only
 * from table data that is already loaded.
 */
#include "client/frame/LocalServer.h"

#include <string>
#include <variant>

#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"

namespace client {
namespace {

constexpr const char* kTable = "mydb_item_equip_tbl";
constexpr int64_t kRow = 15300010;

std::string valueText(const DataValue& value) {
    return std::visit([](const auto& v) { return logText(v); }, value);
}

}  // namespace

void Get_Sprite_Reload() {
    const DataTable* table = findDataTable(kTable);
    // A table that is not loaded and a table without the row both give null here, so the one check
    // below reports either case.
    const DataRow* row = table ? table->row(kRow) : nullptr;
    if (!row) {
        cclog(std::string(kTable) + " " + std::to_string(kRow) + ": no such row loaded");
        return;
    }
    std::string line = std::string(kTable) + " " + std::to_string(kRow) + ":";
    for (const auto& [name, value] : row->allFields()) line += " " + name + "=" + valueText(value);
    cclog(line);
}

}  // namespace client
