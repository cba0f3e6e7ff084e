#include "client/hud/AutoFight.h"

#include "client/frame/DataTables.h"

namespace client {
namespace {

bool g_running = false;

const DataRow* mapRow(int mapId) {
    const DataTable* table = findDataTable("mydb_mapinfo_tbl");
    return table ? table->row(mapId) : nullptr;
}

}  // namespace

bool GetIsAutoFight() { return g_running; }

void AutoFight() { g_running = !g_running; }

void AutoFight_IsClose(std::optional<int>, std::optional<int>, std::optional<int>) {
    g_running = false;
}

void g_AutoFight_Map(int mapId) {
    const DataRow* row = mapRow(mapId);
    if (!row || row->integer("Autofight") != 1 || row->integer("Botting") != 1) return;
    // Stopped and started again: it fights around the arrival point.
    g_running = true;
}

void g_SetActivityVisible(int) {
    // The activity controls are part of the HUD, which does not have them yet: with or without
    // the HUD there is nothing to show or hide.
}

void resetAutoFight() { g_running = false; }

}  // namespace client
