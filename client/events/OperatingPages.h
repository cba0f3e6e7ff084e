// The three pages that take the row list's place on the operating event screen: the special
// packs (kinds 34 to 37), the continuous recharge (kind 26) and the spend rebate (kind 68).
// The operating screen creates them hidden, shows the one its tab asks for and hands it its
// data; the special-pack page's controls are bound and drawn by the screen itself.
#pragma once

#include <cstdint>
#include <optional>

#include "client/events/OperatingEvents.h"
#include "engine/node/Node.h"

namespace netData {
class stQueryGetTreasureYBPrize_Ret;
}

namespace client {

// Special packs ("特惠礼包01"): eight selectors, two arrows, the buy button and bought mark,
// five reward slots, the highlighted and two plain value labels, the time label.
inline constexpr const char* kTeHuiLayout = "特惠礼包01";
inline constexpr int kTeHuiPacks = 8;
inline constexpr int kTeHuiSelector1 = 3, kTeHuiPrev = 11, kTeHuiNext = 12, kTeHuiBuy = 13, kTeHuiBought = 14,
                     kTeHuiSlot1 = 15, kTeHuiSlots = 5, kTeHuiKey1 = 20, kTeHuiKey2 = 21, kTeHuiKey3 = 22,
                     kTeHuiTime = 23;
engine::Node* UI_TeHui_Part();
// Do nothing.
void InitUI_TeHui_Part();
void UpdateUI_TeHui_Part();
void CloseUI_TeHui_Part();
void SetVisibleUI_TeHui_Part(bool visible);
std::optional<bool> GetVisibleUI_TeHui_Part();
// A widget of the loaded page, null while it is not loaded or has no such widget.
engine::Node* teHuiWidget(int tag);

// Continuous recharge ("连续充值新", the layout the welfare hall's continuous charge shares):
// the caption, five day buttons each with its marker image and the bar between them, the day
// panel with five reward slots, the grand prize, today's recharge and what is still needed, the
// claim and go-to-recharge buttons, the claimed mark, the time label.
inline constexpr const char* kContinueLayout = "连续充值新";
inline constexpr int kContinueDays = 5;
inline constexpr int64_t kContinueThreshold = 300;
inline constexpr int kContinueDay1 = 11, kContinueMarker = 120, kContinueBar = 20, kContinueCaption = 21,
                     kContinueTime = 22, kContinueSlot1 = 31, kContinueSlots = 5, kContinuePrize = 36,
                     kContinueRecharged = 37, kContinueNeeded = 38, kContinuePanel = 39, kContinueClaim = 40,
                     kContinueRecharge = 41, kContinueRechargeCaption = 411, kContinueClaimed = 42;
engine::Node* UI_ContinueRecharge_Part();
void UpdateUI_ContinueRecharge_Part(int64_t tabId, int64_t dayYB, int64_t dayCount, const OperatingFlags& claimable,
                                    const OperatingFlags& claimed);
void CloseUI_ContinueRecharge_Part();
void SetVisibleUI_ContinueRecharge_Part(bool visible);
std::optional<bool> GetVisibleUI_ContinueRecharge_Part();
engine::Node* continueRechargeWidget(int tag);
// Draws day d as a tap on its marker does; the current and the selected day.
void continueRechargeShowDay(int64_t day);
int64_t continueRechargeCurrentDay();
int64_t continueRechargeSelectedDay();
// The day buttons' base height.
float continueRechargeBaseHeight();

// Spend rebate ("消费买单01"): the spent and rebate labels, the claim button, the claimed mark.
inline constexpr const char* kConsumeLayout = "消费买单01";
inline constexpr int kConsumeSpent = 3, kConsumeRebate = 4, kConsumeClaim = 5, kConsumeClaimed = 6;
// The line whose key2 is the rebate's percentage, whatever tab is shown.
inline constexpr int64_t kConsumeRateLine = 295;
engine::Node* UI_Consume();
void UpdateUI_Consume(int64_t tabId, int64_t spent, int claimable, int claimed);
void CloseUI_Consume();
void SetVisibleUI_Consume(bool visible);
std::optional<bool> GetVisibleUI_Consume();
engine::Node* consumeWidget(int tag);
// The rebate text: spent × percentage / 100 as a plain number (at most 14 significant
// digits, no trailing zeros).
std::string consumeRebateText(int64_t spent, int64_t percent);
// 28-238: the rebate paid (380237 with the yuanbao) or refused (191000 + code).
void CallBack_28_238(const netData::stQueryGetTreasureYBPrize_Ret& msg);

// The spend-rebate page's module: binds 28-238 for the run.
void loadConsumeModule();
// The pages closed and their selections back to the start.
void resetOperatingPages();

}  // namespace client
