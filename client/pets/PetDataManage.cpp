#include "client/pets/PetDataManage.h"

#include "client/frame/DataTables.h"
#include "engine/core/Log.h"

namespace client {

std::shared_ptr<CPetDataManage> PetDataManage;

void CPetDataManage::initList() {
    if (built_) return;
    built_ = true;
    const DataTable* table = findDataTable("mydb_chongwu_tbl");
    if (!table) {
        engine::logError("pets", "mydb_chongwu_tbl is not loaded; the pet list stays empty");
        return;
    }
    for (const auto& [id, row] : table->rows) {
        if (row.integer("StepLevel") == 1) list_.push_back({id, 1});
    }
}

}  // namespace client
