// Frame timers: the one facility that all time-driven client work runs on (countdowns, fades,
// polling, delayed actions, the texture-memory probe, the image loader). One engine scheduler
// entry ticks every timer once per frame, with the frame time measured on engine::clock(); the
// same tick keeps the frame-rate figures that effect code reads to thin out decoration.
//
//     int id = Timer_Create([](double dt) { ... }, 0.5, 2, "countdown");  // three calls
//     Timer_Delete(id);
//
// A callback may return bool: false ends its timer, true keeps it. A callback returning
// nothing, or a value of any other type, keeps its timer. It may create and delete timers, its own
// included. An exception thrown by a callback ends that frame's tick (the engine's error boundary
// reports it); the failing timer is removed at the start of the next tick and is never called
// again, while the timers not reached yet are ticked in the next frame.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace client {

// A timer callback. Made from any callable taking the elapsed seconds (double) or nothing;
// only a bool result of false ends the timer; an empty std::function or a null function pointer
// makes an empty callback. Copies share the callable, so a timer's callable stays alive during its
// own call even when the call deletes the timer.
class TimerCallback {
public:
    TimerCallback() = default;
    TimerCallback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<std::decay_t<F>, TimerCallback> &&
             (std::invocable<std::decay_t<F>&, double> || std::invocable<std::decay_t<F>&>))
        TimerCallback(F&& f) {
        using Fn = std::decay_t<F>;
        Fn g(std::forward<F>(f));
        if constexpr (std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn> ||
                      IsStdFunction<Fn>::value) {
            if (g == nullptr) return;
        }
        fn_ = std::make_shared<std::function<bool(double)>>(
            [g = std::move(g)](double dt) mutable -> bool {
                if constexpr (std::invocable<Fn&, double>) {
                    return result(g, dt);
                } else {
                    return result(g);
                }
            });
    }

    explicit operator bool() const { return fn_ != nullptr; }
    // Where the callable lives (null when empty): the timer tick reads it ahead of the call.
    const void* storage() const { return fn_.get(); }
    // The callback's verdict: false ends the timer.
    bool operator()(double dt) const { return (*fn_)(dt); }

private:
    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class R, class... A>
    struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

    template <class G, class... A>
    static bool result(G& g, A... a) {
        if constexpr (std::same_as<std::remove_cvref_t<std::invoke_result_t<G&, A...>>, bool>) {
            return std::invoke(g, a...);
        } else {
            std::invoke(g, a...);
            return true;
        }
    }

    std::shared_ptr<std::function<bool(double)>> fn_;
};

// One timer, kept in the timer table under its id.
struct Timer_Data {
    TimerCallback cfun;
    // The interval in seconds; 0 = every frame.
    double ctime = 0;
    // Seconds left until the next call of an interval timer; starts at the interval.
    double cTempLeft = 0;
    // Calls left after the next: negative = without end, 0 = the next call is the last,
    // n > 0 = n + 1 calls in all. A count that never reaches 0 exactly also runs without end.
    double cloops = -1;
    // "间隔" + interval + "; 循环" + loops + "; 注释" + comment.
    std::string cinfo;
    // The creator's level; stored only.
    int clevel = 0;
    // Seconds spent in the callback, and in its last call (measured on the Windows build).
    double UsedCpuTime = 0;
    std::optional<double> LastUseCpuTime;
};

using TimerTable = std::map<int, Timer_Data>;

// Makes a timer and returns its id (1 upward, never reused during a run), or 0 when fn is
// empty. interval: seconds between calls (absent: 0, every frame); loops: as Timer_Data::cloops
// (absent: -1, without end); comment: required, for the debug listings; level: stored (absent:
// 0). Without a comment it makes no timer and throws engine::ScriptError, so the calling
// handler stops there. The first call makes the engine entry.
//
// The callback gets the frame time when the timer runs every frame or its interval is shorter
// than the frame, otherwise the time since its countdown was last reset (the interval plus the
// last frame's overshoot). An interval timer first fires once its interval has elapsed.
int Timer_Create(TimerCallback fn, std::optional<double> interval = std::nullopt,
                 std::optional<double> loops = std::nullopt,
                 std::optional<std::string> comment = std::nullopt,
                 std::optional<int> level = std::nullopt);
// Every frame, without end: the common form.
inline int Timer_Create(TimerCallback fn, const std::string& comment) {
    return Timer_Create(std::move(fn), std::nullopt, std::nullopt, comment);
}

// Removes the timer; 0 or an id that names no timer is ignored. A timer deleted while the
// timers are ticking is not called later in that tick.
void Timer_Delete(int id);

// Whole frames per second of the last frame (0 when the frame took no time or went back).
int Get_Now_Fps();
// Whole frames per second over the last complete block of 20 frames; 0 before the first.
int Get_Now_DFPS();
// Texture memory in MB as last sampled by Timer_Refresh: 0 before the first sample, -1 when
// the engine gave no figure.
int Get_Video_Menmory();
// The texture-memory probe, run as a timer every second: samples the second number of the
// texture cache's summary (KB held) as MB. Without that figure the memory reads -1 and the
// probe returns false, which ends its timer.
bool Timer_Refresh();

// The live timer table (debugging).
const TimerTable& Timer_GetAllInfo();
// Zeroes every timer's UsedCpuTime and starts a new measuring period.
void Timer_ClsAllInfo();
// Logs one line per timer by UsedCpuTime, highest first: the time, "  -- ", cinfo.
void Timer_ShowCpuRank();
// Logs one line per cinfo group by summed UsedCpuTime, highest first: the sum, "  -- ", the
// cinfo, "【", the number of timers, "】" and the share of the measuring period.
void Timer_ShowCpuRank_Same();
// Through cclog, for each timer whose last call took more than 0.001 s: the id and
// "计时器消耗：", then the record. Run every 2 s on the Windows build.
void Timer_DebugInfo();

// How many timers the last tick went through.
int Timer_TickedCount();

// The reader of the frame-rate figures (the skill bar's overlay installs it), fed once per
// frame in debug mode and on the Windows build with the last frame's rate and the number of
// timers ticked; none reads them until it is installed.
void setFrameRateReader(std::function<void(int fps, int timers)> reader);

// Where Timer_Refresh reads the texture cache's summary ("count,kilobytes"); the engine's
// cache unless replaced (tests; null restores it).
void setTextureSummarySource(std::function<std::string()> source);
// The texture cache's summary from that source, as Timer_Refresh reads it.
std::string Timer_TextureSummary();

// What the timer module does when it loads: the frame time is measured from now, the frame
// figures start afresh, the measuring period starts and System_Busy_Level is 0.
void loadTimerFacility();

// Back to a fresh facility: no timers, no engine entry, ids from 1 (tests). The director's
// reset also drops the entry; the next Timer_Create then starts afresh as well.
void resetTimers();

}  // namespace client
