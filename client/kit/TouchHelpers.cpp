/*
 * Turns raw touch phases into long presses, throttles repeated taps and plays sounds. FTouch_Event
 * keeps one timer entry per node id: the next press replaces it, a release cancels its timer, and
 * the timer erases it on firing. CheckBtnClickCD and playMusic compare each call with what they
 * remember of earlier ones.
 */
#include "client/kit/TouchHelpers.h"

#include <memory>
#include <unordered_map>

#include "client/frame/FrameServices.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/node/Node.h"
#include "engine/platform/Files.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// Node id -> the id of its pending long-press timer. A press that ends early cancels the
// timer but keeps the entry; timer ids are never reused, so the next press deletes the stale
// id harmlessly.
std::unordered_map<uint64_t, int> longPress;

// Shared by all buttons and compared by tag alone, so two buttons with equal tags are throttled as
// one.
int lastPassedTag = -1;
int64_t lastTimedPass = 0;

std::string lastMusic;

void cancelLongPress(uint64_t nodeId) {
    auto it = longPress.find(nodeId);
    if (it != longPress.end()) Timer_Delete(it->second);
}

}  // namespace

engine::TouchListenerPtr AddSingleEvent(engine::Node* node,
                                        std::function<bool(const engine::Touch&)> began,
                                        std::function<void(const engine::Touch&)> moved,
                                        std::function<void(const engine::Touch&)> ended) {
    if (!node) return nullptr;
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = false;
    listener->onBegan = std::move(began);
    listener->onMoved = std::move(moved);
    listener->onEnded = std::move(ended);
    engine::input().addTouchListener(node, listener);
    return listener;
}

void FTouch_Event(engine::Node* node, int phase, std::function<void()> action) {
    if (!node || !action) return;
    const uint64_t id = node->id();
    if (phase == engine::kTouchMoved) return;
    // Runs for a press as well as a release, so two presses in a row cannot leave two timers for
    // one node.
    cancelLongPress(id);
    if (phase != engine::kTouchBegan) return;
    longPress[id] = Timer_Create(
        [id, action = std::move(action)] {
            // Erased before the action runs, so that an entry the action makes for the same node
            // would survive.
            longPress.erase(id);
            action();
        },
        kLongPressSeconds, 0, "延迟执行功能");
}

size_t pendingLongPressCount() {
    size_t n = 0;
    // Cancelled presses keep their entries, so the map's size would count too many; each id is
    // looked up among the timers instead.
    for (const auto& [node, timer] : longPress) n += Timer_GetAllInfo().count(timer);
    return n;
}

bool CheckBtnClickCD(const engine::Widget* button) {
    if (!button) return true;
    const int tag = button->getTag();
    if (tag != lastPassedTag) {
        // Leaves lastTimedPass alone: while that is 0, taps on a new button at second 100 pass
        // once by tag and once by time, and a third waits for second 101.
        lastPassedTag = tag;
        return true;
    }
    const int64_t now = TimeManager.GetServerTimeSeconds();
    if (now >= lastTimedPass + kClickCooldownSeconds) {
        lastTimedPass = now;
        return true;
    }
    return false;
}

void playMusic(const std::string& path) {
    const bool musicOn = frameServices().musicOn();
    if (path == lastMusic) return;
    // Set before the file is looked up, so a missing track is remembered too and not searched for
    // again until another path is requested.
    lastMusic = path;
    const std::string full = engine::files().fullPath(path);
    if (full.empty()) {
        // Debug only: the shipped sample has no music, which is no fault of the run.
        engine::logDebug("sound", "music \"", path, "\" not found");
        return;
    }
    engine::audio().playMusic(full, true);
    if (!musicOn) engine::audio().pauseMusic();
}

std::optional<int> playEffect(const std::string& path) {
    if (!frameServices().soundEffectsOn()) return std::nullopt;
    const std::string resPath = "res/" + path;
    const std::string full = engine::files().fullPath(resPath);
    if (full.empty()) {
        engine::logDebug("sound", "sound effect \"", resPath, "\" not found");
        return std::nullopt;
    }
    return engine::audio().playEffect(full);
}

void playButtonSound() { playEffect(kButtonSound); }

void resetTouchHelpers() {
    for (const auto& [node, timer] : longPress) Timer_Delete(timer);
    longPress.clear();
    lastPassedTag = -1;
    lastTimedPass = 0;
    lastMusic.clear();
}

}  // namespace client
