// The talisman draw results "法宝抽奖04": a burst effect, then the drawn talismans fly one by
// one from the centre slot into their places; the again button draws the same kind once more,
// and a later result replays the screen in place.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/items/BagCell.h"
#include "engine/node/Node.h"

namespace client {

// Widgets of "法宝抽奖04": the centre slot, the ten slots, the buttons, the result frames and
// the decorations.
inline constexpr int kFBRCentre = 2;
inline constexpr int kFBRSlots[10] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
inline constexpr int kFBRAgain = 13, kFBRClose = 14, kFBRSingleFrame = 15, kFBRTenFrame = 16;
inline constexpr int kFBRDecorations[2] = {17, 18};
inline constexpr const char* kFBRHaloImage = "res/UIEditor/zerarurezudare/fabao/xb_13.png";
inline constexpr const char* kFBRHaloName = "img_rota";

// Opens the results of a draw and returns the root; while open it replays with the new items
// and returns nothing.
engine::Node* UI_FaBao_RewardItems(bool isBronze, bool isSingle, const std::vector<int64_t>& items);
void InitUI_FaBao_RewardItems();
void UpdateUI_FaBao_RewardItems(const std::vector<int64_t>& items);
void CloseUI_FaBao_RewardItems();
void SetVisibleUI_FaBao_RewardItems(bool visible);
std::optional<bool> GetVisibleUI_FaBao_RewardItems();

// The cells of the current result, in item order (tests and the pictures).
std::vector<CBagCell*> faBaoRewardCells();
// The root while open (tests and the pictures).
engine::Node* faBaoRewardsRoot();

}  // namespace client
