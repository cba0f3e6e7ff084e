// The leaderboards' rows as the ranking answers (22-5) bring them.
// Least form: only the fields the event rankings read; the ranking store is not built.
#pragma once

#include <cstdint>
#include <string>

namespace client {

// One row of a ranking answer.
struct Rank_ListData {
    // The 1-based place in the answer.
    int64_t rank = 0;
    std::string szName;
    int64_t nMidCostScore = 0;
};

}  // namespace client
