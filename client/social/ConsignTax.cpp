// Built with -ffp-contract=off (client/CMakeLists.txt): the tax is the product of two doubles
// and its ceiling, and a fused multiply-add could move a product that lands just above a whole
// number onto it.
#include "client/social/ConsignTax.h"

#include <cmath>

#include "client/frame/DataTables.h"
#include "client/instances/InstanceData.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr int64_t kFlatTaxUpTo = 10;

}  // namespace

int64_t consignStampDuty() {
    const Actor_Data* role = Player_GetPlayers();
    const int64_t level = role ? role->viplvl : 0;
    const DataTable* table = findDataTable(kVipTable);
    const DataRow* row = table ? table->row(level) : nullptr;
    if (!row || !row->has("StampDuty")) {
        engine::logDebug("consign", "no StampDuty for VIP level ", level, "; the tax is ",
                         kDefaultStampDuty, " %");
        return kDefaultStampDuty;
    }
    return row->integer("StampDuty", kDefaultStampDuty);
}

int64_t Calculate_TradeTax(int64_t price, int64_t percent) {
    if (price <= kFlatTaxUpTo) return 1;
    const double rate = static_cast<double>(percent) / 100.0;
    return static_cast<int64_t>(std::ceil(rate * static_cast<double>(price)));
}

}  // namespace client
