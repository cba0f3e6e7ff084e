// What the instances ask of the HUD above them, installed by the HUD when it registers: the
// boss reminders of the field bosses and the wasteland, and the combo counter, auto-fight, the
// buff view and the top row of the in-instance HUD. Unset, each does nothing and answers no.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/node/Node.h"

namespace client {

// What the field bosses and the wasteland ask of the HUD, installed by it when it registers.
struct BossHudHooks {
    // UpdateKeyEvent_Tips(kind, id, on, type) of the HUD's reminder slots.
    std::function<void(int kind, int64_t id, bool on, int64_t type)> keyEventTips =
        [](int, int64_t, bool, int64_t) {};
};
BossHudHooks& bossHudHooks();

// What the instance HUD asks of the main HUD.
struct InstanceHudHooks {
    std::function<engine::Node*()> openComboCounter = [] { return nullptr; };
    std::function<void(int count, double seconds)> updateComboCounter = [](int, double) {};
    std::function<std::optional<int>()> comboMultiplier = [] { return std::nullopt; };
    // AutoFight(scale) toggles auto-fight (scale above 1 widens its search area).
    std::function<void(double scale)> autoFight = [](double) {};
    std::function<bool()> autoFightRuns = [] { return false; };
    // A drop near the main role can still be picked up (the story map's walk waits for it).
    std::function<bool()> canGetDropItem = [] { return false; };
    // The player head's buff view and its width.
    std::function<std::optional<std::pair<engine::Node*, float>>()> buffView = [] {
        return std::optional<std::pair<engine::Node*, float>>();
    };
    // Where the HUD's activity button stands, (0, 0) without the HUD: the unlock popup's cards
    // fly there.
    std::function<std::pair<float, float>()> activityPos = [] { return std::pair<float, float>{0, 0}; };
    // Whether the HUD exists; its forbidden-area icon and the icon's label (null without the
    // HUD); the packing of its top row after a button is shown or hidden; the server's feature
    // switch (Php_Fun_Limit).
    std::function<bool()> hudExists = [] { return false; };
    std::function<engine::Node*()> forbiddenAreaIcon = [] { return nullptr; };
    std::function<engine::Node*()> forbiddenAreaLabel = [] { return nullptr; };
    std::function<void()> sortTopRow = [] {};
    std::function<int64_t()> featureSwitch = [] { return int64_t{11}; };
};
InstanceHudHooks& instanceHudHooks();

}  // namespace client
