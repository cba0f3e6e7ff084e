// The leaderboard as the HUD opens it, and what the achievements and titles have to claim.
// Least form: the leaderboard does not open and nothing is ever claimable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The leaderboard at a ranking type (13 the duel points, 10 the arena merit, 40 the war-god tower), or its last one.
engine::Node* UI_RankMain(std::optional<int> type = std::nullopt);
// The type the last opening asked for.
std::optional<int> rankMainType();
// The formation ranking's go-to (the formation main screen) and the main role's line under it,
// "阵法战力：" and the total formation power.
// Least form: the ranking itself is not built; only its go-to and the role's line are.
void rankFormationGoTo();
std::string rankFormationPowerLine();
// The first claimable target achievement (AchieveInfoManage), or nothing.
std::optional<int64_t> haveAccomplishAchieve();
// The lowest title waiting to be activated and the lowest owned one (TitleInfoManage), or nothing.
std::optional<int64_t> getCanGetTitle();
std::optional<int64_t> getActiviedTitle();
// Sets what haveAccomplishAchieve reports (nothing at start): the achievement messages, not
// built yet, will; tests do now.
void setRankClaims(std::optional<int64_t> achievement);
// The leaderboard redrawn after a ranking answer, while it is open.
// Least form: the leaderboard is not built; it does nothing.
void UpdateUI_RankMain();
// The title window redrawn after a title message, while it is open.
// Least form: the title window is not built; it does nothing.
void UpdateUI_TitleView();
// The popup of a title newly earned.
// Least form: the popup is not built; it logs the title and shows nothing.
engine::Node* UI_TitleSuccess(int64_t titleId);
// The title screen at a title and the target-achievement screen at an achievement's group.
// Least form: neither screen is built; each logs the call and opens nothing.
engine::Node* UI_TitleView(std::optional<int64_t> titleId);
engine::Node* UI_AchieveView(std::optional<int64_t> achievement);

}  // namespace client
