#include "client/treasure/DeployInfo.h"

#include "client/frame/DataTables.h"
#include "engine/core/Log.h"

namespace client {

std::shared_ptr<CDeployInfo> DeployInfoManage;

void CDeployInfo::init() {
    const DataTable* table = findDataTable("mydb_ZFaConfig");
    if (!table) {
        engine::logError("treasure", "mydb_ZFaConfig is not loaded; no formations");
        return;
    }
    for (const auto& [id, row] : table->rows) {
        if (row.integer("Level") == 0) list_.push_back(Entry{id, 0, {}, std::nullopt});
    }
}

}  // namespace client
