// The reward rows of the event info screens: one item cell per id of a reward text (ids joined
// by ","), side by side with a gap, each opening its item's tip when tapped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// The ids of a reward text; a piece that is not a whole number is skipped with a log line.
std::vector<int64_t> activityRewardIds(const std::string& reward);
// Replaces the holder's children by the cells, left to right from its lower-left corner.
void fillActivityRewards(engine::Node* holder, const std::vector<int64_t>& ids, float gap);

}  // namespace client
