#include "client/lottery/LuckyDial.h"

namespace client {
namespace {

bool g_open = false;
std::vector<LuckyDial_RankData> g_rank;

}  // namespace

void g_ActivityIsOpen(bool open) { g_open = open; }
bool luckyDialOpen() { return g_open; }
void UpdateUI_LuckyDialRank(const std::vector<LuckyDial_RankData>& list) { g_rank = list; }
const std::vector<LuckyDial_RankData>& luckyDialRankList() { return g_rank; }
void resetLuckyDial() {
    g_open = false;
    g_rank.clear();
}

}  // namespace client
