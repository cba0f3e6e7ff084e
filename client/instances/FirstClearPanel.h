// The first-clear reward panel (layout "个人副本02") of a personal instance: the run's time,
// the row's FirstPrize cells, the light behind them, a 20 s countdown that claims by itself
// and the claim (7-69); the HUD's 7-69 handler closes it and flies the rewards to the bag.
// The sky tower's first-clear panel (UI_TTTFirstReward, SkyTower.h) is a second screen on the
// same layout: it claims with an empty 7-91 and closes at once.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kFirstClearLayout = "个人副本02";
inline constexpr int kFCLight = 61601, kFCCountdown = 61602, kFCTime = 61603, kFCTimeBox = 61604;
inline constexpr int kFCFixed1 = 61605, kFCArea = 61610, kFCClaim = 61611, kFCBeside1 = 61612;
inline constexpr int kFCBeside2 = 61613;
inline constexpr const char* kFirstClearCellFrame = "res/UIEditor/zerarurezudare/beibao/gezi.png";

void InitUI_Single_FuBenReward(double seconds, int64_t id);
void UpdateUI_Single_FuBenReward();
void SetVisibleUI_Single_FuBenReward(bool visible);
std::optional<bool> GetVisibleUI_Single_FuBenReward();
engine::Node* getSingleFuBenRewardNode();

// Where a reward cell of the panel's grid stands in its area: four a row, 100 px apart, rows
// 85 px apart, the last row centred in 400 px (k and r counted from 1).
engine::Vec2 firstClearCellAt(int k, int r, int cellsInRow);
// The icons and screen points the open panel keeps for the flight to the bag.
const std::vector<int>& singleFirstClearIcons();
const std::vector<engine::Vec2>& singleFirstClearPoints();

void resetFirstClearPanel();

}  // namespace client
