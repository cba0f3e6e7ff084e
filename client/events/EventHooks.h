// What the operating events ask of the HUD above them: the family buttons' setters and the
// idle-map dialog that a go-to-feature jump opens. The HUD installs the members when it
// registers; unset, nothing shows. The buttons' red dots go through worldMsgHudHooks().
#pragma once

#include <functional>

#include "engine/node/Node.h"

namespace client {

struct EventHudHooks {
    // One setter per family button; each shows or hides its button and re-lays the HUD's row
    // only when the visibility changes.
    std::function<void(bool)> setOpenActivityVisible = [](bool) {};
    std::function<void(bool)> setOperatingActivity = [](bool) {};
    std::function<void(bool)> setMergeActivity = [](bool) {};
    std::function<void(bool)> setFestivalActivity = [](bool) {};
    std::function<void(bool)> setLuckyDialActivity = [](bool) {};
    std::function<void(bool)> setLotteryActivity = [](bool) {};
    std::function<void(bool)> setPlayerChargeActivity = [](bool) {};
    std::function<void(bool)> setPlayerSpendActivity = [](bool) {};
    std::function<void(bool)> setLuckyStar2 = [](bool) {};
    std::function<void(bool)> setBigRich = [](bool) {};
    std::function<void(bool)> setServerRankCharge = [](bool) {};
    std::function<void(bool)> setServerRankSpend = [](bool) {};
    // UI_GuaJiSend: the idle-map dialog's root, for PushUI.
    std::function<engine::Node*()> guaJiSend = [] { return static_cast<engine::Node*>(nullptr); };
};

EventHudHooks& eventHudHooks();

}  // namespace client
