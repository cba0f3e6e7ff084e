// The talisman lottery screen "法宝抽奖01": the four draw buttons (bronze and gold, single and
// ten) with their costs, the free-draw countdowns and red dots, the guarantee line, and the
// three tabs whose other two hold the melting and the exchange panels. The draw tests and the
// draw request live here too; the results screen's again button runs them as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/lottery/LotteryScreens.h"
#include "engine/node/Node.h"

namespace client {

// Widgets of "法宝抽奖01".
inline constexpr int kFBFrame = 2, kFBClose = 3, kFBLotteryPanel = 4, kFBBronzePanel = 5, kFBGoldPanel = 6,
                     kFBBronzeOne = 7, kFBBronzeTen = 8, kFBGoldOne = 9, kFBGoldTen = 10,
                     kFBBronzeOneCost = 11, kFBBronzeOneTickets = 12, kFBBronzeOneFree = 13, kFBBronzeTime = 14,
                     kFBBronzeTenTickets = 15, kFBBronzeTenNote = 16, kFBGoldOneCost = 17, kFBGoldOnePrice = 18,
                     kFBGoldOneFree = 19, kFBGoldTime = 20, kFBGoldTenPrice = 21, kFBGoldTenNote = 22,
                     kFBGuarantee = 23, kFBHaloBronze = 24, kFBHaloGold = 25;
// The tab images and the tab buttons of tabs 1 (lottery), 2 (melting) and 3 (exchange).
inline constexpr int kFBTabImage[3] = {26, 27, 28};
inline constexpr int kFBTabButton[3] = {29, 30, 31};
// The red dot's tag on a single-draw button.
inline constexpr int kFBRedDotTag = 9001;
inline constexpr const char* kFBStarImage = "res/UIEditor/zerarurezudare/fabao/xb_06.png";
// The talisman lottery's function in the unlock table.
inline constexpr int kFaBaoLotteryFunction = 31;
// The player's own messages: tickets short, bag too full.
inline constexpr int kFBNoTicketMsg = 69004;
inline constexpr int kFBBagFullMsg = 69006;

void InitUI_FaBao_Lottery();
// The refresh; with fromTab the screen first takes that tab as current and switches to the
// melting tab. Nothing while closed.
void UpdateUI_FaBao_Lottery(std::optional<int> fromTab = std::nullopt);
// Refreshes the formation screen, closes the melting and exchange panels and the screen.
void CloseUI_FaBao_Lottery();
void SetVisibleUI_FaBao_Lottery(bool visible);
std::optional<bool> GetVisibleUI_FaBao_Lottery();
// The current tab (tests and the pictures).
int faBaoLotteryTab();

// Whether the draw of kind "Bronze" or "Gold" and `count` (1 or 10) may go ahead as far as
// its cost goes; when short it shows the tickets' message and source dialog or the
// not-enough-yuanbao tip and answers false.
bool g_ybIsLack(const std::string& kind, int count);
// The bag's free cells: its size less the records it holds.
int64_t faBaoFreeCells();
// Whether the bag has room for the draw "one" or "ten"; when not, 69006 and false.
bool g_bagIsFull(const std::string& size);
// Remembers the kind as the last draw and asks for it (28-49).
void g_sendLotteryMsg(int thetype);
// The root while open (tests and the pictures).
engine::Node* faBaoLotteryRoot();

}  // namespace client
