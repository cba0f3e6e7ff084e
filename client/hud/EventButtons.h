// The event-family buttons of the HUD's sliding top row: the setters through which the event
// features show and hide them (each change re-lays the row once), the countdown captions under
// the two lucky-star buttons, the queries other screens make, and the store-comment button,
// which stays hidden.
#pragma once

#include <functional>
#include <string>

namespace client {

// The top-row buttons of the event families.
inline constexpr int kBtnOpenServer = 30694, kBtnOperating = 54914, kBtnMerge = 20119,
                     kBtnFestival = 60214, kBtnLuckyDial = 22003, kBtnLottery = 11630,
                     kBtnChargeRank = 37325, kBtnSpendRank = 62675, kBtnLuckyStar2 = 64464,
                     kBtnBigRich = 25359, kBtnServerCharge = 40802, kBtnServerSpend = 29480,
                     kBtnLuckyStar = 61359, kBtnShanHai = 3478, kBtnComment = 17591;
inline constexpr int kLuckyTimeLabel = 64698, kLucky2TimeLabel = 7095;

// Re-lays the visible buttons of the top row: the HUD's registration installs the frame's
// packing rule (`BtnSort`). Every re-lay is counted, installed or not.
std::function<void()>& topRowRelayout();
int topRowRelayouts();

void g_SetOpenActivityVisible(bool visible);
void g_SetOperatingActivity(bool visible);
void g_SetMergeActivity(bool visible);
void g_SetFestivalActivity(bool visible);
void g_SetLuckyDialActivity(bool visible);
void g_SetLotteryActivity(bool visible);
void g_SetPlayerChargeActivity(bool visible);
void g_SetPlayerSpendActivity(bool visible);
void g_SetLuckyStar2(bool visible);
void g_SetBigRich(bool visible);
void g_SetServerRankCharge(bool visible);
void g_SetServerRankSpend(bool visible);
void g_SetLuckyStar(bool visible);
void g_SetShanHaiBaoZangVisible(bool visible);
// Sets the comment button and re-lays the row even when nothing changes.
void g_setButtonCommentVisible(bool visible);
// Hides the comment button (every head refresh and the comment screen call it).
void g_updateCommentBtn();

// The lucky-star countdowns; an empty text leaves the caption as it is.
void g_SetLuckyTime(const std::string& text);
void g_SetLucky2Time(const std::string& text);

// With the festival (open-server) button visible, asks for family 4 (1) and answers true.
bool g_OpenFestivalActivity();
bool g_OpenServiceActivity();
// Whether the spending-ranking button is visible.
bool g_IsOpenRankShopping();
// The dreamland screen calls it; it does nothing.
void g_checkIfOpenDreamlandTips();

void resetEventButtons();

}  // namespace client
