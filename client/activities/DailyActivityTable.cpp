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

std::string activityFieldText(const DataRow& row, const std::string& field) {
    const std::optional<DataValue> value = row.value(field);
    if (!value) return {};
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&*value)) return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&*value)) return std::to_string(static_cast<int64_t>(*number));
    return {};
}

}  // namespace client
