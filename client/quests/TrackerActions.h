// What the tracker's rows, its single row and the quest log do when tapped: walk to the target
// of a tracked entry, teleport to it, and open the quest log.
// Least form: the walk only records its calls; the quest log is not built.
#pragma once

#include <cstdint>
#include <vector>

namespace client {

// Walks toward the current target of the tracked row (counted from 1); fromSingleRow makes the
// walk's route number -2.
void UIMission_FindRoad(int64_t row, bool fromSingleRow = false);
struct FindRoadCall {
    int64_t row = 0;
    bool fromSingleRow = false;
    bool operator==(const FindRoadCall&) const = default;
};
const std::vector<FindRoadCall>& findRoadCalls();
// Opens the quest log on the main quest.
void pushMainMission();

void resetTrackerActions();

}  // namespace client
