// The server clock: the client's copy of the server's time in whole seconds since 1970-01-01
// 00:00 UTC, against which server cooldowns, buff ends and time limits are compared. It starts
// from the device's clock when loading ends, is set from the server whenever the main role's
// base values arrive, and advances one second per call of its own 1-s engine scheduler entry,
// which also calls the per-second functions that screens and managers register under a key.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"

namespace client {

struct ServerTimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class CTime {
public:
    using SchedulerFunction = std::function<void()>;

    // Time 0, no tick, no functions.
    CTime() = default;

    void SynServerTimeSeconds(int64_t seconds) { timeSeconds = seconds; }
    int64_t GetServerTimeSeconds() const { return timeSeconds; }
    // True when t is earlier than the time.
    bool TimeOut(double t) const { return t < static_cast<double>(timeSeconds); }
    // The tick: one second more, then every registered function with its stored arguments.
    // A function that throws ends the tick there (the rest wait for the next second) and stays
    // registered. A function removed during the tick is not called later in it.
    void Timer();
    // Starts the 1-s engine entry that ticks TimeManager; a second call does nothing.
    void CreateGameTimer();

    // Registers fn under key, to be called each second as fn(args...). A key already taken
    // keeps its function; the new one is not taken.
    template <class F, class... Args>
    void AddSchedulerFunction(const std::string& key, F fn, Args... args) {
        if (schedulerFunctionList.count(key)) return;
        schedulerArgList[key] = std::vector<std::any>{std::any(args)...};
        schedulerFunctionList[key] = [fn = std::move(fn), args...]() mutable { fn(args...); };
    }
    // Frees the key; an unregistered key is ignored.
    void RemoveSchedulerFunction(const std::string& key);
    // The time of day at UTC+8.
    ServerTimeOfDay GetServerTimeDetail() const;

    bool hasSchedulerFunction(const std::string& key) const {
        return schedulerFunctionList.count(key) != 0;
    }
    // The extra arguments stored with key's function (empty for an unregistered key).
    const std::vector<std::any>& schedulerArgs(const std::string& key) const;
    bool isTicking() const { return run_logic.has_value(); }

private:
    friend void loadTimeModule();

    std::optional<engine::ScheduleId> run_logic;
    int64_t timeSeconds = 0;
    std::map<std::string, SchedulerFunction> schedulerFunctionList;
    std::map<std::string, std::vector<std::any>> schedulerArgList;
};

// The one server clock.
extern CTime TimeManager;

// What the clock's module does when it loads: TimeManager becomes a new clock (an earlier
// tick is stopped). Tests call it for a fresh clock.
void loadTimeModule();

}  // namespace client
