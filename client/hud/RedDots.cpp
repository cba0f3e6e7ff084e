/*
 * Requests come in through Function_Tips_Show, which records the wanted state and then adds or
 * removes a tagged child sprite on the widget. Without a HUD the request waits in a pending map
 * until a timer sends it through the same function again. Both maps live in one function-local
 * static, which resetRedDots empties. Menu dots take a separate path that keeps no record and has
 * no retry.
 */
#include "client/hud/RedDots.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <map>

#include "client/effects/NodeLooks.h"
#include "client/frame/Storage.h"
#include "client/frame/Timer.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/Settings.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"

namespace client {
namespace {

constexpr const char* kTag = "hud";
// The sliding top row; a dot on one of them is mirrored on the toggle.
constexpr int kTopRow[] = {49143, 5805,  52087, 54914, 30694, 41460, 17591, 3719,  3478,  20119,
                           60214, 61359, 22003, 11630, 62675, 37325, 64464, 25359, 40802, 29480};
// The menu dots that need an unlocked function: 6 equipment (function 5), 8 formations (17).
struct MenuDotRule {
    int n;
    int function;
};
constexpr MenuDotRule kMenuDotRules[] = {{6, 5}, {8, 17}};

struct State {
    std::map<int, bool> asked;
    std::map<int, bool> pending;  // tag -> the state the waiting retry applies
};

State& state() {
    static State s;
    return s;
}

bool inTopRow(int tag) { return std::find(std::begin(kTopRow), std::end(kTopRow), tag) != std::end(kTopRow); }

// The tag check makes repeated requests harmless, so dots never stack. If the image can't be
// loaded, an empty sprite still carries the tag.
void addDot(engine::Node* widget, int tag, float x, float y) {
    if (widget->getChildByTag(tag)) return;
    engine::Ref<engine::Sprite> dot = engine::Sprite::create(kRedDotImage);
    if (!dot) dot = engine::Sprite::create();
    dot->setPosition(x, y);
    widget->addChild(dot.get(), 0, tag);
}

void removeDot(engine::Node* widget, int tag) {
    if (widget->getChildByTag(tag)) widget->removeChildByTag(tag);
}

void scheduleRetry(int tag, bool on) {
    State& s = state();
    const bool waiting = s.pending.count(tag) != 0;
    s.pending[tag] = on;
    // One timer per tag is enough: a request made while it waits only overwrites the state it will
    // apply.
    if (waiting) return;
    Timer_Create(
        [tag] {
            State& st = state();
            auto it = st.pending.find(tag);
            if (it == st.pending.end()) return false;
            const bool latest = it->second;
            // Erased before the call, because without a HUD the call schedules again, and a
            // leftover entry would suppress the new timer.
            st.pending.erase(it);
            Function_Tips_Show(tag, latest);
            return false;
        },
        kRedDotRetrySeconds, 0.0, std::string("延迟处理小红点"));
}

bool learned(int function) { return worldMsgHudHooks().functionLock(function).Learned; }

}  // namespace

void markOperatingActivitySeen() {
    // The day must be stored first, or Function_Tips_Show would turn this off request back on.
    Save_Local_Data(kGlobalScope, kOperatingDayKey, operatingDayText());
    Function_Tips_Show(hudtag::kOperating, false);
}

void Function_Tips_Show(int tag, bool on) {
    if (tag == hudtag::kOperating && Load_Local_Data(kGlobalScope, kOperatingDayKey) != operatingDayText()) {
        on = true;
    }
    // Recorded before the HUD checks, so functionTipShown answers even when no dot could be drawn.
    state().asked[tag] = on;
    engine::Node* root = getPlayerHeadNode();
    if (!root) {
        scheduleRetry(tag, on);
        return;
    }
    engine::Node* widget = hudWidget(tag);
    if (!widget) {
        engine::logWarn(kTag, "red dot for HUD widget ", tag, ", which the HUD does not have: dropped");
        return;
    }
    engine::Node* toggle = inTopRow(tag) ? hudWidget(hudtag::kRowToggle) : nullptr;
    if (on) {
        const float at = tag == hudtag::kFunctionMenu ? 60 : 70;
        addDot(widget, kRedDotTag, at, at);
        // Each button has its own mirror tag, 5805 giving 1005805, so clearing one leaves the
        // others' marks on the toggle.
        if (toggle) addDot(toggle, kMirrorDotBase + tag, 50, 70);
    } else {
        removeDot(widget, kRedDotTag);
        if (toggle) removeDot(toggle, kMirrorDotBase + tag);
    }
}

std::optional<bool> functionTipShown(int tag) {
    auto it = state().asked.find(tag);
    if (it == state().asked.end()) return std::nullopt;
    return it->second;
}

void set_tips_Bar(int n, bool on) {
    if (!getPlayerHeadNode()) return;
    for (const MenuDotRule& rule : kMenuDotRules) {
        // A locked function turns the request into a removal: n = 6 with function 5 not learned
        // clears dot 106.
        if (rule.n == n && !learned(rule.function)) on = false;
    }
    engine::Node* menu = hudWidget(hudtag::kFunctionMenu);
    if (!menu) return;
    if (on) {
        addDot(menu, kMenuDotBase + n, 60, 60);
    } else {
        removeDot(menu, kMenuDotBase + n);
    }
}

// A retry timer still running afterwards finds no entry for its tag and does nothing.
void resetRedDots() { state() = State{}; }

}  // namespace client
