// The leaderboard as the HUD, the arena, the ranking duel and the war-god tower open it, and
// what the achievements and titles have to claim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The leaderboard at a ranking type (13 the duel points, 10 the arena merit, 40 the war-god
// tower; none the total fight score, 9); nothing while it is open or function 24 is locked.
engine::Node* UI_RankMain(std::optional<int> type = std::nullopt);
// The type the open leaderboard shows; nothing while it is closed.
std::optional<int> rankMainType();
// The leaderboard redrawn from the ranking store after a ranking answer; nothing while closed.
void UpdateUI_RankMain();
// Closes the leaderboard (the close-all list reaches it); nothing while closed.
void CloseUI_RankMain();
void SetVisibleUI_RankMain(bool visible);
std::optional<bool> GetVisibleUI_RankMain();
// The first claimable target achievement (AchieveInfoManage), or nothing.
std::optional<int64_t> haveAccomplishAchieve();
// The lowest title waiting to be activated and the lowest owned one (TitleInfoManage), or nothing.
std::optional<int64_t> getCanGetTitle();
std::optional<int64_t> getActiviedTitle();
// The title window redrawn after a title message; nothing while it is closed.
void UpdateUI_TitleView();
// The popup of a title newly earned; nothing while it is open or without an id.
engine::Node* UI_TitleSuccess(int64_t titleId);
// The title window at a title (none: the first title of the first group); nothing while it is
// open or function 23 is locked.
engine::Node* UI_TitleView(std::optional<int64_t> titleId);
// The target-achievement window at the group of a target (none: the first group); nothing
// while it is open.
engine::Node* UI_AchieveView(std::optional<int64_t> achievement);

}  // namespace client
