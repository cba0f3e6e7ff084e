// What the world's value messages, NPC clicks and other world messages ask of the main HUD
// above them: the head and the experience bar, the red dot and reminder slots, the idle-exp
// markers, the PK button, floating numbers, the offline-gain and gift-code dialogs, auto-fight
// and the unlock records. The HUD installs them when it registers; a hook not installed does
// nothing (an unlock reads as learned).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"

namespace client {

// An unlock record of the HUD's function list.
struct FunctionLock {
    bool Learned = true;
    int msg = 0;
    // The unlock table holds the function (an id it does not hold gates nothing).
    bool listed = false;
};

// The head, the PK button, floating numbers and auto-fight come through WorldHudHooks.
struct WorldMsgHudHooks {
    // The experience bar: the pending gains, the start fraction of the next animation, the
    // bar set at once, and the level it last showed (absent before it showed one).
    std::function<bool()> expChangesEmpty = [] { return true; };
    std::function<void(int64_t changed, int64_t finalValue)> addExpChange = [](int64_t, int64_t) {};
    std::function<void(double)> setExpLastScePer = [](double) {};
    std::function<void(double)> setFightExp = [](double) {};
    std::function<std::optional<int64_t>()> lastLevel = [] { return std::optional<int64_t>(); };
    std::function<void(int64_t)> setLastLevel = [](int64_t) {};
    // Function_Tips_Show(id, on), and the HUD's buttons.
    std::function<void(int id, bool on)> functionTipsShow = [](int, bool) {};
    // The red dot of the HUD's daily-activity button, whose tag is the HUD's own.
    std::function<void(bool on)> dailyActivityDot = [](bool) {};
    std::function<void()> updateKeyEventTips = [] {};
    std::function<void()> updateWaBaoNum = [] {};
    std::function<void()> tournamentsIcon = [] {};
    std::function<void()> bubblePoint = [] {};
    std::function<void(int64_t minutes, int64_t exp)> bubblePoint1 = [](int64_t, int64_t) {};
    std::function<void(int64_t minutes, int64_t exp)> updateBubblePoint1 = [](int64_t, int64_t) {};
    std::function<void(const std::string& text, int64_t exp, int64_t gold)> offLineGain =
        [](const std::string&, int64_t, int64_t) {};
    // UI_Activation_Exchange_Tips: ok with an item template, or a refusal text.
    std::function<void(bool ok, int64_t item, const std::string& text)> activationTips =
        [](bool, int64_t, const std::string&) {};
    std::function<FunctionLock(int function)> functionLock = [](int) { return FunctionLock{}; };
};

WorldMsgHudHooks& worldMsgHudHooks();

}  // namespace client
