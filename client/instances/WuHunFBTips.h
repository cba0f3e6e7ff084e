// The treasure pavilion's result prompt (layout "武魂副本提示"): the result of a fight, the
// tickets and the challenges left, challenge again (20-82) or leave (7-51), and leaving by
// itself after 10 s.
#pragma once

#include <optional>

#include "engine/node/Node.h"

namespace netData {
class stWHCopyResult;
}  // namespace netData

namespace client {

inline constexpr const char* kWuHunTipsLayout = "武魂副本提示";
inline constexpr int kWuHunResultImage = 10401, kWuHunResultText = 10402, kWuHunTicketCell = 10403;
inline constexpr int kWuHunTicketCount = 10404, kWuHunTimes = 10405, kWuHunHalo = 10406;
inline constexpr int kWuHunCountdown = 10407, kWuHunAgain = 10408, kWuHunLeave = 10409;

// The root for PushUI; nothing while one is open.
engine::Node* UI_WuHunFB_Tips(const netData::stWHCopyResult& message);
void InitUI_WuHunFB_Tips(const netData::stWHCopyResult& message);
void UpdateUI_WuHunFB_Tips();
void CloseUI_WuHunFB_Tips();
void SetVisibleUI_WuHunFB_Tips(bool visible);
std::optional<bool> GetVisibleUI_WuHunFB_Tips();
void resetWuHunFBTips();

}  // namespace client
