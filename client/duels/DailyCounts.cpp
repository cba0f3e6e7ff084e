#include "client/duels/DailyCounts.h"

#include "about_logic_2.pb.h"
#include "client/frame/Registry.h"
#include "client/instances/InstanceData.h"
#include "client/instances/SingleFuBen.h"
#include "engine/core/Log.h"

namespace client {
namespace {

int64_t kind(const netData::stVipDayTimes& msg, int k) {
    if (k < 1 || k > msg.instimes_size()) {
        engine::logDebug("duels", "2-15: no count of kind ", k);
        return 0;
    }
    return msg.instimes(k - 1);
}
int64_t allowed(const netData::stVipDayTimes& msg, int k) {
    if (k < 1 || k > msg.maxtimes_size()) {
        engine::logDebug("duels", "2-15: no allowed count of kind ", k);
        return 0;
    }
    return msg.maxtimes(k - 1);
}
// The personal instances' extra entries.
constexpr int kPersonalExtra = 7;

}  // namespace

void CallBack_2_15(const netData::stVipDayTimes& msg) {
    std::vector<FuBen_PageEntry>& daily = FuBen_Page2_Data();
    const int dailyKinds[] = {14, 15, 10};
    for (size_t i = 0; i < daily.size() && i < 3; ++i) daily[i].rePlayTimes = kind(msg, dailyKinds[i]);
    std::vector<FuBen_PageEntry>& towers = FuBen_Page4_Data();
    for (size_t i = 0; i < towers.size() && i < 5; ++i)
        towers[i].rePlayTimes = kind(msg, 17 + static_cast<int>(i));
    g_updateSingleFB_Times(kind(msg, kPersonalExtra), allowed(msg, kPersonalExtra));
}

void loadDailyCountsModule() { registerHandler("CallBack_2_15", CallBack_2_15); }

}  // namespace client
