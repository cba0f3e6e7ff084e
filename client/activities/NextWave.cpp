/*
 * Runs the next-wave notice from one panel and two one-second timers: one counts down the event's
 * time left, the other the seconds to the next wave. UI_NextWave records the event time and opens
 * the panel counting or waiting; UpdateUI_NextWave restarts the wave count for a wave notice, or
 * ends the notice on wave 0. Closing the panel leaves the timers alone: on its next tick a timer
 * finds the panel closed, clears its own state and ends. resetNextWave deletes both timers
 * directly.
 */
#include "client/activities/NextWave.h"

#include <cmath>
#include <string>

#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityTime.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr int64_t kLastSeconds = 30;
constexpr int64_t kNoPanel = 999;
constexpr int64_t kWaveLength = 31;
constexpr int64_t kLastWave = 5;
constexpr int kWavesOverMsg = 248;
constexpr float kLineWidth = 301;

ScreenSlot& panel() {
    static ScreenSlot slot(kNextWaveLayout, {.logTag = kTag});
    return slot;
}

struct WaveState {
    // Unset means no event time is being counted. UI_NextWave takes a new value just while it is
    // unset, so a second call during a running count keeps the old one.
    std::optional<double> eventLeft;
    double countdown = 0;
    int eventTimer = 0;
    int waveTimer = 0;
};
WaveState& state() {
    static WaveState s;
    return s;
}

void show(int tag, bool on) {
    if (engine::Node* n = panel().find(tag)) n->setVisible(on);
}

void drawNumber() {
    if (auto* n = panel().find<engine::Text>(kWaveCount)) {
        // The count is fractional because elapsed time is subtracted from it, so it is floored for
        // display: 12.4 shows 12.
        n->setString(std::to_string(static_cast<int64_t>(std::floor(state().countdown))));
    }
}

void counting() {
    show(kWaveCountCaption, true);
    show(kWaveCount, true);
    show(kWaveWaitCaption, false);
}

void waiting(bool blue) {
    show(kWaveCountCaption, false);
    show(kWaveCount, false);
    show(kWaveWaitCaption, true);
    if (engine::Node* line = panel().find(kWaveWaitLine)) {
        const std::string_view colour = blue ? g_rich_color.Blue : g_rich_color.Orange;
        MMR_EditRichText_Plus(line, "</F0,20," + std::string(colour) + ",noneF/> 剩余时间大于30秒", "", 0,
                              line->getContentSize().height, kLineWidth);
    }
}

// An unset event time counts as 0 and so gives the orange line.
void waitingByTimeLeft() { waiting(state().eventLeft.value_or(0) >= kLastSeconds); }

// The 1 s wave countdown, replacing a running one; at 0 it waits, or closes the panel.
void startWaveCountdown(bool closeAtEnd) {
    WaveState& s = state();
    // Two live countdowns would both subtract from the same number, so the old one goes first.
    Timer_Delete(s.waveTimer);
    s.waveTimer = Timer_Create(
        [closeAtEnd](double elapsed) {
            WaveState& w = state();
            if (!panel().isOpen()) {
                w.waveTimer = 0;
                return false;
            }
            w.countdown -= elapsed;
            drawNumber();
            if (w.countdown > 0) return true;
            w.waveTimer = 0;
            if (closeAtEnd) {
                CloseUI_NextWave();
            } else {
                waitingByTimeLeft();
            }
            return false;
        },
        1.0, std::nullopt, "下一波怪物倒计时");
}

}  // namespace

engine::Node* UI_NextWave(std::optional<int64_t> eventLeft, int64_t nextWave) {
    if (panel().isOpen()) return nullptr;
    if (!eventLeft || *eventLeft < kLastSeconds) return nullptr;
    WaveState& s = state();
    if (!s.eventLeft) {
        s.eventLeft = static_cast<double>(*eventLeft);
        Timer_Delete(s.eventTimer);
        s.eventTimer = Timer_Create(
            [](double elapsed) {
                WaveState& w = state();
                if (!panel().isOpen()) {
                    w.eventLeft.reset();
                    w.eventTimer = 0;
                    return false;
                }
                if (w.eventLeft) *w.eventLeft -= elapsed;
                return true;
            },
            1.0, std::nullopt, "倒计时");
    }
    if (nextWave == kNoPanel) return nullptr;
    engine::Node* root = panel().open("the next-wave notice does not open");
    if (!root) return nullptr;
    InitUI_NextWave();
    if (nextWave <= 0) {
        waiting(true);
    } else {
        // One second is added because the number is drawn at once: nextWave 12 shows 13, and a
        // tick of 1 s brings it to 12.
        s.countdown = static_cast<double>(nextWave + 1);
        drawNumber();
        counting();
        startWaveCountdown(false);
    }
    return root;
}

void InitUI_NextWave() {}

void UpdateUI_NextWave(int64_t wave) {
    if (!panel().isOpen()) {
        engine::logDebug(kTag, "wave ", wave, " notice: no next-wave notice is open");
        return;
    }
    if (wave == 0) {
        pushMsg(kWavesOverMsg);
        CloseUI_NextWave();
        return;
    }
    state().countdown = static_cast<double>(kWaveLength);
    // The label is set to 30 while the count starts at 31, so a first tick of exactly 1 s still
    // shows 30 and the next one 29.
    if (auto* n = panel().find<engine::Text>(kWaveCount)) n->setString("30");
    counting();
    // After wave 5 the countdown closes the panel at its end instead of turning to the waiting
    // look.
    startWaveCountdown(wave == kLastWave);
}

void CloseUI_NextWave() { panel().close(); }
void SetVisibleUI_NextWave(bool visible) { panel().setVisible(visible); }
std::optional<bool> GetVisibleUI_NextWave() { return panel().visible(); }

std::optional<double> nextWaveEventLeft() { return state().eventLeft; }
double nextWaveCountdown() { return state().countdown; }

void resetNextWave() {
    WaveState& s = state();
    // The timer ids live in the state, so the timers are deleted before the state is overwritten.
    Timer_Delete(s.eventTimer);
    Timer_Delete(s.waveTimer);
    panel().release();
    s = WaveState{};
}

}  // namespace client
