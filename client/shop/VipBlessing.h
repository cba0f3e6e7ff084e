// The VIP blessing page "vip界面04" over the VIP screen: whether the main role's VIP level
// has activated a level's blessing, the blessing status's attributes and its damage bonuses
// against kinds of targets. It only shows data.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// Widgets of "vip界面04".
inline constexpr int kBlessBackdrop = 2, kBlessActivation = 3, kBlessList = 4;
inline constexpr float kBlessCloserSize = 10000;
inline constexpr const char* kBlessAttrHeader = "res/UIEditor/zerarurezudare/vip/vip_bless_attr.png";
inline constexpr const char* kBlessBonusHeader = "res/UIEditor/zerarurezudare/vip/vip_bless_bonus.png";

// Opens the page for a VIP level and gives its root for PushUI; null while it is open (the
// open page keeps its level).
engine::Node* UI_VIP_Blessing(int64_t level);
void InitUI_VIP_Blessing();
void UpdateUI_VIP_Blessing();
void CloseUI_VIP_Blessing();
void SetVisibleUI_VIP_Blessing(bool visible);
std::optional<bool> GetVisibleUI_VIP_Blessing();

// The page's level (0 while closed).
int64_t vipBlessingLevel();

}  // namespace client
