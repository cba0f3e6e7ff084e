// The HUD's four reminder slots beside the activities button, each pointing the player to one
// pending event of a kind: a branch guide quest (queued, never shown), a boss that is up, an
// open timed activity and a newly found better treasure. Features report events as they start
// and end; the HUD keeps a queue per kind for the whole run, picks what each slot shows, hides
// the slots on event maps and turns a tap into the matching screen or request.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/hud/HudCalls.h"

namespace client {

// Redraws the four slots from the queues.
void UpdateKeyEvent_TipsPanel();
// The main role's map changed: an event map hides the slots and the activities button, any
// other map shows them again from their flags.
void g_SetActivityVisible(int mapId);

// The taps on the slot buttons.
void tapGuideQuestSlot();
void tapBossSlot();
void tapActivitySlot();
void tapTreasureSlot();
// Binds the four taps on the HUD (its build).
void bindReminderSlots();

// What the slots keep (tests).
struct BossReminder {
    int64_t id = 0;
    int64_t type = kFieldBoss;
    bool operator==(const BossReminder&) const = default;
};
struct ReminderQueues {
    std::vector<int64_t> guide;
    std::vector<BossReminder> boss;
    std::vector<int64_t> activity;
    std::vector<int64_t> treasure;
};
const ReminderQueues& reminderQueues();
// Slot 1..4 has something to show.
bool reminderSlotFlag(int slot);
bool reminderSlotsAllowed();
void resetReminderSlots();

}  // namespace client
