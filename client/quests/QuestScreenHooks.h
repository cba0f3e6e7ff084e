// What the quest log, the daily bounty screens and the older quest panels ask of the
// subsystems above them or beside them: the item cells of reward slots and the HUD's function
// locks and effect overlay (the HUD installs these when it registers), and the biography list
// that the quest log's biography button opens. Unset, no reward gets a cell, no function is
// locked, no overlay carries an effect and the biography button only closes the log.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/node/Node.h"
#include "engine/node/Ref.h"
#include "engine/ui/Widget.h"

namespace client {

struct QuestScreenHooks {
    // An item cell of the template with its count shown, a tap opening the item tip; null when
    // the item table has no such id.
    std::function<engine::Ref<engine::Widget>(int64_t itemId, int64_t count)> rewardCell =
        [](int64_t, int64_t) { return engine::Ref<engine::Widget>(); };
    // The system message of a locked function (its id in the unlock table), or nothing while
    // it is open.
    std::function<std::optional<int>(int function)> lockedMessage = [](int) {
        return std::optional<int>();
    };
    // The HUD overlay that carries the bounty's tier-complete effect; null while there is none.
    std::function<engine::Node*()> effectOverlay = [] { return nullptr; };
    // The bounty help box behind the tier detail's help button, for PushUI; null when it is
    // open already or not built.
    std::function<engine::Node*()> bountyTips = [] { return nullptr; };
    // The biography list screen, for PushUI; null when it opens nothing.
    std::function<engine::Node*()> biographyList = [] { return nullptr; };
};

QuestScreenHooks& questScreenHooks();

// The HUD's player-head panel, which the HUD installs; a flight whose step finds it gone closes
// the card at once. Not installed: the flights do not look.
std::function<engine::Node*()>& zjCompleteHeadPanel();

// What the mail and settings buttons open; set by the subsystems that own those screens.
// Unset, a press only logs.
struct MissionListScreens {
    std::function<void()> mail;
    std::function<void()> settings;
};
MissionListScreens& missionListScreens();

}  // namespace client
