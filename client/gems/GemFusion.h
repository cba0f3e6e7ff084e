// Gem fusion (layout "宝石04"): the dialog that the gem bag opens for a gem, showing how many of
// that gem the bag holds against what one fusion needs, the result and the success rate, and
// sending the item store's compose request for one result or for all the bag allows.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kGemFusionLayout = "宝石04";
inline constexpr int kGemFusionPanelTag = 47601;
inline constexpr int kGemFusionSrcTag = 47602;
inline constexpr int kGemFusionSrcNameTag = 47603;
inline constexpr int kGemFusionHaveTag = 47604;
inline constexpr int kGemFusionDestTag = 47605;
inline constexpr int kGemFusionDestNameTag = 47606;
inline constexpr int kGemFusionResultsTag = 47607;
inline constexpr int kGemFusionRateTag = 47608;
inline constexpr int kGemFusionAllTag = 47609;
inline constexpr int kGemFusionOneTag = 47610;
inline constexpr int64_t kTopKingGem = 11400005;
inline constexpr int kTopGemLevel = 10;

engine::Node* UI_Gem_Fusion(int64_t gemItemId);
void InitUI_Gem_Fusion();
void UpdateUI_Gem_Fusion();
void CloseUI_Gem_Fusion();
void SetVisibleUI_Gem_Fusion(bool visible);
std::optional<bool> GetVisibleUI_Gem_Fusion();
engine::Node* gemFusionWidget(int tag);
// The two buttons.
void gemFuseAll();
void gemFuseOne();

void resetGemFusion();

}  // namespace client
