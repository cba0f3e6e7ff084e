/*
 * Splits one message of daily counters among the features that show them. The 2-15 handler picks
 * numbered kinds out of two parallel lists, keeps the duel's figures in g_counts and writes the
 * rest straight into the records of the other features. The getters serve g_counts to the duel
 * screens.
 */
#include "client/duels/DailyCounts.h"

#include "about_logic_2.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/frame/Registry.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceCalls.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// The beast hunt shows 10 minus its count as used; 10 is the handler's own figure, not the
// period's maximum.
constexpr int64_t kBeastHuntBase = 10;

struct Counts {
    int64_t used = 0;
    int64_t bought = 0;
    DaoHuBuyTips tips;
    int askFirst = 1;
};
Counts g_counts;

// Kinds count from 1 and the list from 0, so kind 9 reads Get(8). Only the upper end is checked
// here; the smallest kind the handler asks for is 7.
int64_t at(const google::protobuf::RepeatedField<int32_t>& list, int kind, const char* which) {
    if (kind > list.size()) {
        engine::logDebug("duels", "2-15: ", which, " has no kind ", kind, ", read as 0");
        return 0;
    }
    return list.Get(kind - 1);
}

}  // namespace

void CallBack_2_15(const netData::stVipDayTimes& msg) {
    auto ins = [&](int kind) { return at(msg.instimes(), kind, "InsTimes"); };
    auto max = [&](int kind) { return at(msg.maxtimes(), kind, "MaxTimes"); };
    // With 2 purchases made of 5 allowed, the tip holds purchase number 3 and 3 left.
    g_counts.tips.BuyTimes = ins(9) + 1;
    g_counts.tips.LeftTimes = max(9) - ins(9);
    g_counts.used = ins(8);
    g_counts.bought = ins(9);
    g_updateBackSign(ins(13), max(13));
    g_updateSingleFB_Times(ins(7), max(7));
    // A count of 4 gives 6 used; a count above 10 would give a negative figure and is held at 0.
    const int64_t hunted = kBeastHuntBase - ins(16);
    QiShou_Num().QiShou_UsedNum = hunted > 0 ? hunted : 0;
    QiShou_Num().QiShou_TotalNum = max(16);
    std::vector<FuBen_PageEntry>& daily = FuBen_Page2_Data();
    const int dailyKinds[] = {14, 15, 10};
    for (size_t i = 0; i < daily.size() && i < 3; ++i) daily[i].rePlayTimes = ins(dailyKinds[i]);
    std::vector<FuBen_PageEntry>& towers = FuBen_Page4_Data();
    // Towers 0 to 4 take kinds 17 to 21; a shorter table just takes fewer.
    for (size_t i = 0; i < towers.size() && i < 5; ++i) towers[i].rePlayTimes = ins(17 + static_cast<int>(i));
}

int64_t getDaohuUseTime() { return g_counts.used; }
void setDaohuUseTime(int64_t n) { g_counts.used += n; }
int64_t getDaohuBuyTime() { return g_counts.bought; }
const DaoHuBuyTips& getDaoHu_BuyTips() { return g_counts.tips; }
int getBoolDengLuTips() { return g_counts.askFirst; }
// Flips the sign, so the flag moves between 1 and -1.
void negateDengLuTips() { g_counts.askFirst = -g_counts.askFirst; }

void resetDailyCounts() {
    g_counts = Counts();
    QiShou_Num() = QiShouCounts();
}

void loadDailyCountsModule() { registerHandler("CallBack_2_15", CallBack_2_15); }

}  // namespace client
