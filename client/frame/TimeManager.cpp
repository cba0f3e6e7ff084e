/*
 * Keeps a running count of seconds and calls registered functions as it advances. The engine entry
 * made by CreateGameTimer calls Timer on the global TimeManager, which adds a second and then runs
 * the functions in key order. loadTimeModule stops that entry before it replaces the clock, so
 * CreateGameTimer has to run again afterwards.
 */
#include "client/frame/TimeManager.h"

#include "engine/core/Director.h"

namespace client {

CTime TimeManager;

void CTime::Timer() {
    timeSeconds += 1;
    // Looked up afresh after every call: functions may remove keys, their own included. The
    // function is copied so it stays alive while it runs.
    for (auto it = schedulerFunctionList.begin(); it != schedulerFunctionList.end();) {
        const std::string key = it->first;
        SchedulerFunction fn = it->second;
        fn();
        // A function added during the tick under a later key still runs in this tick.
        it = schedulerFunctionList.upper_bound(key);
    }
}

void CTime::CreateGameTimer() {
    auto& scheduler = engine::Director::instance().scheduler();
    if (run_logic && scheduler.isScheduled(*run_logic)) return;
    run_logic = scheduler.schedule([](float) { TimeManager.Timer(); }, 1.0f);
}

void CTime::RemoveSchedulerFunction(const std::string& key) {
    schedulerFunctionList.erase(key);
    schedulerArgList.erase(key);
}

ServerTimeOfDay CTime::GetServerTimeDetail() const {
    constexpr int64_t kDay = 86400;
    int64_t s = timeSeconds % kDay;
    // The remainder of a negative time is negative: -1 becomes 86399, which reads as 07:59:59.
    if (s < 0) s += kDay;
    const int hour = static_cast<int>(s / 3600);
    const int minute = static_cast<int>((s - 3600 * hour) / 60);
    const int second = static_cast<int>(s - 3600 * hour - 60 * minute);
    return {(hour + 8) % 24, minute, second};
}

const std::vector<std::any>& CTime::schedulerArgs(const std::string& key) const {
    static const std::vector<std::any> kNone;
    auto it = schedulerArgList.find(key);
    return it == schedulerArgList.end() ? kNone : it->second;
}

void loadTimeModule() {
    if (TimeManager.run_logic) {
        engine::Director::instance().scheduler().unschedule(*TimeManager.run_logic);
    }
    TimeManager = CTime();
}

}  // namespace client
