// The lucky dial's open state as the HUD's event button reaches it.
// Least form: the dial is not built; only whether its event is open is kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace client {

// One row of the dial's points ranking: its 1-based place, the role name and its points.
struct LuckyDial_RankData {
    int64_t rank = 0;
    std::string name;
    int64_t gold = 0;
};

// The dial's points ranking as the ranking answers of type 20 bring it.
// Least form: the dial's screen is not built; the list is kept for it and nothing is drawn.
void UpdateUI_LuckyDialRank(const std::vector<LuckyDial_RankData>& list);
const std::vector<LuckyDial_RankData>& luckyDialRankList();

// Records whether the lucky-dial event is open.
void g_ActivityIsOpen(bool open);
bool luckyDialOpen();
void resetLuckyDial();

}  // namespace client
