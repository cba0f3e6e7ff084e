#include "client/frame/Timer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "client/frame/Colors.h"
#include "client/frame/DebugLog.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"

namespace client {
namespace {

constexpr const char* kTag = "timer";
// Loop counts from this value up are not counted down by every-frame calls.
constexpr double kUncountedLoops = 99999;
constexpr int kRateBlock = 20;
constexpr double kDebugInterval = 2;
constexpr double kSlowCall = 0.001;

struct Facility {
    TimerTable timers;
    int nextId = 1;
    std::optional<engine::ScheduleId> entry;
    std::optional<engine::ScheduleId> debugEntry;
    // Callback timing, decided with the entry (the Windows build).
    bool accounting = false;
    bool initialised = false;
    double previousTick = 0;
    int fps = 0;
    int dfps = 0;
    int blockFrames = 0;
    double blockTime = 0;
    int ticked = 0;
    // The timer whose callback is running; still set at the next tick when that call threw.
    int current = 0;
    int videoMemory = 0;
    double periodStart = 0;
    std::function<std::string()> summarySource;
};

Facility& facility() {
    static Facility f;
    return f;
}

// A registration: kept when the facility starts afresh.
std::function<void(int, int)>& frameRateReader() {
    static std::function<void(int, int)> reader;
    return reader;
}

engine::Scheduler& engineScheduler() { return engine::Director::instance().scheduler(); }

// The whole part of 1 / seconds; 0 for a frame that took no time or went back.
int wholeRate(double seconds) {
    if (!(seconds > 0)) return 0;
    const double rate = 1.0 / seconds;
    return rate >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(std::floor(rate));
}

// The frame figures and the measuring period start from now.
void startMeasuring(Facility& f) {
    const double now = engine::clock().now();
    f.previousTick = now;
    f.periodStart = now;
    f.fps = 0;
    f.dfps = 0;
    f.blockFrames = 0;
    f.blockTime = 0;
    f.ticked = 0;
    f.initialised = true;
}

// Calls the timer's callback with dt and applies the result. The timer may be deleted, and
// other timers made or deleted, during the call; nothing is read through the old reference
// afterwards.
void tickOne(TimerTable& timers, int id, double dt) {
    auto it = timers.find(id);
    Timer_Data& t = it->second;
    if (t.ctime <= dt) {
        TimerCallback fn = t.cfun;
        const bool keep = fn(dt);
        it = timers.find(id);
        if (it == timers.end()) return;
        if (!keep || it->second.cloops == 0) {
            timers.erase(it);
            return;
        }
        if (it->second.cloops < kUncountedLoops) it->second.cloops -= 1;
        return;
    }
    t.cTempLeft -= dt;
    if (t.cTempLeft > 0) return;
    const double since = t.ctime == 0 ? dt : t.ctime - t.cTempLeft;
    TimerCallback fn = t.cfun;
    const bool keep = fn(since);
    it = timers.find(id);
    if (it == timers.end()) return;
    if (!keep) {
        timers.erase(it);
        return;
    }
    it->second.cTempLeft = it->second.ctime;
    if (it->second.cloops == 0) {
        timers.erase(it);
    } else {
        it->second.cloops -= 1;
    }
}

// The engine entry, once per frame. An exception from a callback leaves through here to the
// scheduler's error boundary, with the failing timer still marked as current.
void tick() {
    Facility& f = facility();
    const double now = engine::clock().now();
    const double dt = now - f.previousTick;
    f.fps = wholeRate(dt);
    if (Is_Debug_Mode || engine::targetPlatform() == engine::TargetPlatform::Windows) {
        if (frameRateReader()) frameRateReader()(f.fps, f.ticked);
    }
    f.ticked = 0;
    ++f.blockFrames;
    f.blockTime += dt;
    if (f.blockFrames == kRateBlock) {
        f.dfps = wholeRate(f.blockTime / kRateBlock);
        f.blockFrames = 0;
        f.blockTime = 0;
    }
    f.previousTick = now;
    if (f.current != 0) {
        f.timers.erase(f.current);
        f.current = 0;
    }
    // Ids only grow: timers made during this tick wait for the next one.
    const int limit = f.nextId;
    auto it = f.timers.begin();
    while (it != f.timers.end() && it->first < limit) {
        const int id = it->first;
        f.current = id;
        ++f.ticked;
        const double start = f.accounting ? engine::clock().now() : 0;
        tickOne(f.timers, id, dt);
        if (f.accounting) {
            auto again = f.timers.find(id);
            if (again != f.timers.end()) {
                const double spent = engine::clock().now() - start;
                again->second.LastUseCpuTime = spent;
                again->second.UsedCpuTime += spent;
            }
        }
        f.current = 0;
        it = f.timers.upper_bound(id);
    }
}

// Makes the engine entry if it does not exist. When the director was reset (a new run in
// tests) the old entry is gone and the timers of the old run go with it.
void ensureEntry() {
    Facility& f = facility();
    auto& scheduler = engineScheduler();
    if (f.entry && scheduler.isScheduled(*f.entry)) return;
    if (f.entry) {
        if (f.debugEntry) scheduler.unschedule(*f.debugEntry);
        f.timers.clear();
        f.current = 0;
        f.initialised = false;
    }
    if (!f.initialised) startMeasuring(f);
    f.accounting = engine::targetPlatform() == engine::TargetPlatform::Windows;
    f.entry = scheduler.schedule([](float) { tick(); }, 0);
    f.debugEntry.reset();
    if (f.accounting) {
        f.debugEntry = scheduler.schedule([](float) { Timer_DebugInfo(); }, kDebugInterval);
    }
}

std::string number(double x) { return logText(x); }

std::string recordText(const Timer_Data& t) {
    std::string s = "{cinfo=" + t.cinfo + ", ctime=" + number(t.ctime) +
                    ", cTempLeft=" + number(t.cTempLeft) + ", cloops=" + number(t.cloops) +
                    ", clevel=" + std::to_string(t.clevel) +
                    ", UsedCpuTime=" + number(t.UsedCpuTime);
    if (t.LastUseCpuTime) s += ", LastUseCpuTime=" + number(*t.LastUseCpuTime);
    return s + "}";
}

// A piece of the summary text as a number; nothing unless the whole piece reads as one.
std::optional<double> readNumber(const std::string& piece) {
    const char* begin = piece.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    while (*end == ' ') ++end;
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

int Timer_Create(TimerCallback fn, std::optional<double> interval, std::optional<double> loops,
                 std::optional<std::string> comment, std::optional<int> level) {
    if (!fn) return 0;
    const int clevel = level.value_or(0);
    ensureEntry();
    const double ctime = interval.value_or(0);
    const double cloops = loops.value_or(-1);
    if (!comment) throw engine::ScriptError("Timer_Create: a timer needs a comment");
    Facility& f = facility();
    const int id = f.nextId++;
    Timer_Data& t = f.timers[id];
    t.cfun = std::move(fn);
    t.ctime = ctime;
    t.cTempLeft = ctime;
    t.cloops = cloops;
    t.cinfo = "间隔" + number(ctime) + "; 循环" + number(cloops) + "; 注释" + *comment;
    t.clevel = clevel;
    return id;
}

void Timer_Delete(int id) {
    if (id != 0) facility().timers.erase(id);
}

int Get_Now_Fps() { return facility().fps; }

int Get_Now_DFPS() { return facility().dfps; }

int Get_Video_Menmory() { return facility().videoMemory; }

bool Timer_Refresh() {
    Facility& f = facility();
    const std::string summary =
        f.summarySource ? f.summarySource() : engine::textureCache().summary();
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t comma; (comma = summary.find(',', start)) != std::string::npos;) {
        pieces.push_back(summary.substr(start, comma - start));
        start = comma + 1;
    }
    pieces.push_back(summary.substr(start));
    std::optional<double> kilobytes;
    if (pieces.size() >= 2 && readNumber(pieces[0])) kilobytes = readNumber(pieces[1]);
    if (!kilobytes) {
        engine::logWarn(kTag, "the texture cache gives no memory figure (\"", summary,
                        "\"); the memory probe stops");
        f.videoMemory = -1;
        return false;
    }
    const double mb = std::floor(*kilobytes / 1024);
    f.videoMemory = static_cast<int>(
        std::clamp(mb, static_cast<double>(INT_MIN) + 1, static_cast<double>(INT_MAX)));
    return true;
}

const TimerTable& Timer_GetAllInfo() { return facility().timers; }

void Timer_ClsAllInfo() {
    Facility& f = facility();
    for (auto& [id, t] : f.timers) t.UsedCpuTime = 0;
    f.periodStart = engine::clock().now();
}

void Timer_ShowCpuRank() {
    std::vector<const Timer_Data*> ranked;
    for (const auto& [id, t] : facility().timers) ranked.push_back(&t);
    std::stable_sort(ranked.begin(), ranked.end(), [](const Timer_Data* a, const Timer_Data* b) {
        return a->UsedCpuTime > b->UsedCpuTime;
    });
    for (const Timer_Data* t : ranked) {
        engine::logInfo(kTag, number(t->UsedCpuTime), "  -- ", t->cinfo);
    }
}

void Timer_ShowCpuRank_Same() {
    struct Group {
        std::string cinfo;
        double used = 0;
        int count = 0;
    };
    std::vector<Group> groups;
    std::map<std::string, size_t> index;
    for (const auto& [id, t] : facility().timers) {
        auto [it, fresh] = index.try_emplace(t.cinfo, groups.size());
        if (fresh) groups.push_back({t.cinfo});
        groups[it->second].used += t.UsedCpuTime;
        groups[it->second].count += 1;
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.used > b.used; });
    const double period = engine::clock().now() - facility().periodStart;
    for (const Group& g : groups) {
        const double share = period > 0 ? g.used / period : 0;
        engine::logInfo(kTag, number(g.used), "  -- ", g.cinfo, "【", g.count, "】", number(share));
    }
}

void Timer_DebugInfo() {
    for (const auto& [id, t] : facility().timers) {
        if (t.LastUseCpuTime && *t.LastUseCpuTime > kSlowCall) {
            cclog(std::to_string(id) + "计时器消耗：", recordText(t));
        }
    }
}

int Timer_TickedCount() { return facility().ticked; }

void setFrameRateReader(std::function<void(int fps, int timers)> reader) {
    frameRateReader() = std::move(reader);
}

void setTextureSummarySource(std::function<std::string()> source) {
    facility().summarySource = std::move(source);
}

void loadTimerFacility() {
    startMeasuring(facility());
    System_Busy_Level = 0;
}

void resetTimers() {
    Facility& f = facility();
    auto& scheduler = engineScheduler();
    if (f.entry) scheduler.unschedule(*f.entry);
    if (f.debugEntry) scheduler.unschedule(*f.debugEntry);
    f = Facility();
}

}  // namespace client
