/*
 * Filters the daily activity table through one predicate shared by the list and the single-row
 * lookup, so both agree on which ids exist.
 */
#include "client/activities/DailyActivityTable.h"

#include "client/frame/BuildConfig.h"

namespace client {
namespace {

bool leftOutForReview(int64_t id) { return Game_IOS_DEBUG && (id == 11 || id == 12); }

}  // namespace

std::vector<const DataRow*> dailyActivityRows() {
    std::vector<const DataRow*> out;
    const DataTable* table = findDataTable(kDailyActivityTable);
    if (!table) return out;
    out.reserve(table->rows.size());
    for (const auto& [id, row] : table->rows) {
        // The structured binding is a reference, so &row points into the table itself and is valid
        // only while the table keeps that row.
        if (!leftOutForReview(id)) out.push_back(&row);
    }
    return out;
}

const DataRow* dailyActivityRow(int64_t id) {
    if (leftOutForReview(id)) return nullptr;
    const DataTable* table = findDataTable(kDailyActivityTable);
    return table ? table->row(id) : nullptr;
}

const DataRow* dayActivityInfoRow(int64_t index) {
    const DataTable* table = findDataTable(kDayActivityInfoTable);
    return table ? table->row(index) : nullptr;
}

}  // namespace client
