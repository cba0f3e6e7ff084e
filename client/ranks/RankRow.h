// One row of the leaderboard: a ranked player of the ranking store with rank, medal, portrait,
// VIP level, name and the ranked value, copied from the row layout "至尊榜02"; a tap opens the
// player's context menu, except on the main role's own row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/kit/ListViewPlus.h"
#include "engine/ui/Widget.h"

namespace client {

struct Rank_ListData;

inline constexpr const char* kRankRowLayout = "至尊榜02";
// Widgets of "至尊榜02".
inline constexpr int kRRView = 2, kRRMedal = 3, kRRPortrait = 4, kRRVip = 5, kRRRank = 6, kRRName = 7,
                     kRRValue = 8;

ListView_ItemFUNs ListView_RankMainItem();
engine::Widget* UI_RankMainItem(int index, bool circular);
void SetDataUI_RankMainItem(const ListData& rows, std::optional<int> direction, std::optional<int> perItem,
                            std::optional<float> spacing);
bool UpdateUI_RankMainItem(int index);
void CloseUI_RankMainItem();

// The value line of a row by its type ("" for a type the leaderboard does not show).
std::string rankRowValueLine(const Rank_ListData& row);
// The pointTitle of the points-title row that a duel-points total reaches ("" below the first).
std::string rankPointsTitle(int64_t points);
// A row widget filled from one ranked player.
void fillRankMainItem(engine::Widget* row, const Rank_ListData& data);

}  // namespace client
