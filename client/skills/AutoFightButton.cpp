#include "client/skills/AutoFightButton.h"

#include "client/frame/DataTables.h"
#include "client/world/GameScene.h"

namespace client {
namespace {

bool g_shown = false;

}  // namespace

void UpdateAutoFightBtn() {
    const DataTable* table = findDataTable("mydb_mapinfo_tbl");
    const DataRow* row = table ? table->row(GameScene_GetNowMapID()) : nullptr;
    g_shown = row && row->integer("Botting") == 1;
}

bool autoFightButtonShown() { return g_shown; }

}  // namespace client
