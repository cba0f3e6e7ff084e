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
// The first claimable target achievement (AchieveInfoManage) and a title that can be taken now
// (TitleInfoManage), or nothing.
std::optional<int64_t> haveAccomplishAchieve();
std::optional<int64_t> getCanGetTitle();
// The worn title, or nothing.
std::optional<int64_t> getActiviedTitle();
// Sets what the first two report (nothing at start): the achievement and title messages of the
// ranks subsystem, not built yet, will; tests do now.
void setRankClaims(std::optional<int64_t> achievement, std::optional<int64_t> title);
// The title screen at a title and the target-achievement screen at an achievement's group.
// Least form: neither screen is built; each logs the call and opens nothing.
engine::Node* UI_TitleView(std::optional<int64_t> titleId);
engine::Node* UI_AchieveView(std::optional<int64_t> achievement);

}  // namespace client
