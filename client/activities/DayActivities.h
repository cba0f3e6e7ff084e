// Which timed day activities the server has open, by day-activity index (the key of the
// timed-activity table, a daily-list row's timeHuodong, an event map's Activitynumber), with the
// requests to join and leave one and the in-event ranking record. The list is empty at load and
// kept for the run: a snapshot (9-49) replaces it whole, a notice (9-48) flips or adds one entry.
// An index without an entry counts as closed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/activities/ActivityCalls.h"

namespace client {

struct DayActivity_Entry {
    int64_t _Index = 0;
    bool _isOpen = false;
    // As the snapshot sent it; 0 for an entry a notice created. No screen reads it.
    int64_t _EnterTime = 0;
};

// The entries in the last snapshot's order, then those that notices added.
const std::vector<DayActivity_Entry>& g_DayActivityState();
// Whether the first entry of the index is open; false without one.
bool isDayActivityOpen(int64_t index);
// Whether the run's first snapshot has arrived (only that one feeds the HUD's reminder slots).
bool dayActivitySnapshotArrived();

// What the state's handlers write: a snapshot's list, which also marks the first snapshot, and
// one index's flag (appending an entry with no enter time when the list has none).
void replaceDayActivities(std::vector<DayActivity_Entry> entries);
void setDayActivityOpen(int64_t index, bool open);

// One line of an in-event ranking: a player's name and damage (or points).
struct ActBattle_RankLine {
    std::string szName;
    int64_t damage = 0;
};
// The ranking the world-battle panel shows: the own place (1-based, absent when not ranked),
// the own line, and the ranked players in display order.
struct ActBattle_RankData {
    std::optional<int64_t> myRankNo;
    ActBattle_RankLine myInfo;
    std::vector<ActBattle_RankLine> playersInfo;
};

// Joins the day activity of an index (9-24).
void sendActMsg_JoinDayActivity(int64_t index);
// Asks for the day activities of a type (9-14).
void sendActMsg_QueryDayActivity(int64_t type);
// Asks for the beast hunt's time left (28-170, no field set).
void sendActMsg_BeastHuntRestTime();

// Takes the player to the feature a daily-list type names (a screen, a request or the NPC),
// then closes the daily activity list; an unknown type shows that it is not made.
void g_OpenPanel_huoyue(int64_t dwType);

// The list and the first-snapshot flag back to their start values.
void resetDayActivities();

}  // namespace client
