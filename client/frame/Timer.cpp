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

// A live timer in the order the tick visits them: by id, which is the order they were made.
struct Slot {
    int id;
    Timer_Data* data;  // null once the timer is gone
};

struct Facility {
    TimerTable timers;
    // The records of `timers` by id, in one block of memory, so the tick walks them without
    // searching the table and can ask for records ahead of the one it calls. Deleting a timer
    // leaves a hole, closed up when holes are the larger part and no tick is running.
    std::vector<Slot> order;
    size_t holes = 0;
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
    // While the timers tick: whether the current one was deleted during its call.
    bool ticking = false;
    bool currentDeleted = false;
    // Counts the times the table was emptied at once (a reset, a director reset), so a tick
    // whose table went from under it stops.
    uint64_t generation = 0;
    int videoMemory = 0;
    double periodStart = 0;
    std::function<std::string()> summarySource;
};

Facility& facility() {
    static Facility f;
    return f;
}

// The timer's place in the walk order, or null.
Slot* slotOf(Facility& f, int id) {
    auto it = std::lower_bound(f.order.begin(), f.order.end(), id,
                               [](const Slot& s, int wanted) { return s.id < wanted; });
    return it != f.order.end() && it->id == id ? &*it : nullptr;
}

void closeHoles(Facility& f) {
    if (f.ticking || f.holes * 2 <= f.order.size()) return;
    std::erase_if(f.order, [](const Slot& s) { return s.data == nullptr; });
    f.holes = 0;
}

// Removes a timer from the table and the walk order.
void removeTimer(Facility& f, TimerTable::iterator it) {
    if (Slot* slot = slotOf(f, it->first); slot && slot->data) {
        slot->data = nullptr;
        ++f.holes;
    }
    f.timers.erase(it);
}

void clearTimers(Facility& f) {
    f.timers.clear();
    f.order.clear();
    f.holes = 0;
    ++f.generation;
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

// Calls the timer's callback with dt and applies the result; true when the timer is still
// there afterwards. The timer may be deleted, and other timers made or deleted, during the
// call. The callable is held outside the record while it runs, so a timer that deletes itself
// keeps its callable to the end of the call; it goes back into the record if the timer stays.
bool tickOne(Facility& f, const Slot slot, double dt) {
    Timer_Data& t = *slot.data;
    const int id = slot.id;
    const uint64_t generation = f.generation;
    auto call = [&](double seconds) {
        TimerCallback fn = std::move(t.cfun);
        const bool keep = fn(seconds);
        const bool gone = f.currentDeleted || f.generation != generation;
        if (!gone) t.cfun = std::move(fn);
        return gone ? std::optional<bool>() : std::optional<bool>(keep);
    };
    auto end = [&] {
        removeTimer(f, f.timers.find(id));
        return false;
    };
    if (t.ctime <= dt) {
        const std::optional<bool> keep = call(dt);
        if (!keep) return false;
        if (!*keep || t.cloops == 0) return end();
        if (t.cloops < kUncountedLoops) t.cloops -= 1;
        return true;
    }
    t.cTempLeft -= dt;
    if (t.cTempLeft > 0) return true;
    const std::optional<bool> keep = call(t.ctime == 0 ? dt : t.ctime - t.cTempLeft);
    if (!keep) return false;
    if (!*keep) return end();
    t.cTempLeft = t.ctime;
    if (t.cloops == 0) return end();
    t.cloops -= 1;
    return true;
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
        if (auto failed = f.timers.find(f.current); failed != f.timers.end()) {
            removeTimer(f, failed);
        }
        f.current = 0;
    }
    closeHoles(f);
    struct Ticking {
        Facility& f;
        explicit Ticking(Facility& facility) : f(facility) { f.ticking = true; }
        ~Ticking() { f.ticking = false; }
    } ticking(f);
    const uint64_t generation = f.generation;
    // Timers made during this tick are added behind these and wait for the next one.
    const size_t count = f.order.size();
    // How far ahead of the call the records are asked for, so that with thousands of timers
    // the walk does not wait on memory for each one.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) {
            if (const Timer_Data* ahead = f.order[i + 2 * kAhead].data) __builtin_prefetch(ahead);
        }
        if (i + kAhead < count) {
            if (const Timer_Data* ahead = f.order[i + kAhead].data) {
                __builtin_prefetch(ahead->cfun.storage());
            }
        }
        const Slot slot = f.order[i];
        if (!slot.data) continue;
        f.current = slot.id;
        f.currentDeleted = false;
        ++f.ticked;
        const double start = f.accounting ? engine::clock().now() : 0;
        const bool stays = tickOne(f, slot, dt);
        if (f.generation != generation) return;
        if (stays && f.accounting) {
            Timer_Data& t = *f.order[i].data;
            const double spent = engine::clock().now() - start;
            t.LastUseCpuTime = spent;
            t.UsedCpuTime += spent;
        }
        f.current = 0;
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
        clearTimers(f);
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
    f.order.push_back({id, &t});
    t.cfun = std::move(fn);
    t.ctime = ctime;
    t.cTempLeft = ctime;
    t.cloops = cloops;
    t.cinfo = "间隔" + number(ctime) + "; 循环" + number(cloops) + "; 注释" + *comment;
    t.clevel = clevel;
    return id;
}

void Timer_Delete(int id) {
    if (id == 0) return;
    Facility& f = facility();
    auto it = f.timers.find(id);
    if (it == f.timers.end()) return;
    if (f.ticking && id == f.current) f.currentDeleted = true;
    removeTimer(f, it);
    closeHoles(f);
}

int Get_Now_Fps() { return facility().fps; }

std::string Timer_TextureSummary() {
    const Facility& f = facility();
    return f.summarySource ? f.summarySource() : engine::textureCache().summary();
}

int Get_Now_DFPS() { return facility().dfps; }

int Get_Video_Menmory() { return facility().videoMemory; }

bool Timer_Refresh() {
    Facility& f = facility();
    const std::string summary = Timer_TextureSummary();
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
    const uint64_t generation = f.generation + 1;
    f = Facility();
    f.generation = generation;
}

}  // namespace client
