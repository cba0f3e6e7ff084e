// The ranking duel's result popups over the replay: victory ("道湖争锋08") and defeat
// ("道湖争锋06"), opened by 7-84. The one button sends 7-85, closes the popup and the replay
// and asks for a fresh panel (7-70). Neither the close-all list nor a login closes them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace netData {
class stRaceBattleOverSend;
}

namespace client {

// Widget tags: the defeat layout's are these, the victory layout's these + 200.
inline constexpr int kResultConfirm = 601, kResultSlot = 602, kResultGold = 603, kResultRank = 604,
                     kResultRotate = 605, kResultBanner = 606, kResultMarkLow = 607, kResultMarkHigh = 608,
                     kResultHiddenA = 609, kResultHiddenB = 610;
inline constexpr int kVictoryTagOffset = 200;

void CallBack_7_84(const netData::stRaceBattleOverSend& msg);
// rank, the points prize, gold and the best-rank flag; nothing while that popup is open.
engine::Node* UI_DaoHu_Win(int64_t rank, int64_t prize, int64_t gold, int64_t firstRank);
engine::Node* UI_DaoHu_ShiBai(int64_t rank, int64_t prize, int64_t gold, int64_t firstRank);
void CloseUI_DaoHu_Win();
void CloseUI_DaoHu_ShiBai();
// Nothing (no caller).
void UpdateUI_DaoHu_Win();
void UpdateUI_DaoHu_ShiBai();
// Show, hide and report the popups (no caller).
void SetVisibleUI_DaoHu_Win(bool shown);
void SetVisibleUI_DaoHu_ShiBai(bool shown);
std::optional<bool> GetVisibleUI_DaoHu_Win();
std::optional<bool> GetVisibleUI_DaoHu_ShiBai();

}  // namespace client
