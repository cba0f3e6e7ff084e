// The lottery screens and calls as the world's NPC clicks, the formation screen, the event
// families, the rankings and the HUD reach them: the blessing screen, the talisman lottery and
// its free draws, the board game, the prize-pool wheel, lucky star 2 and the lucky dial.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace netData {
class stLeftRedDot;
class stQueryDetailOAInfo_RET;
}  // namespace netData

namespace client {

// The blessing screen (Blessing.cpp).
engine::Node* UI_Lucky_Cat_Main();

// Opens the talisman lottery on `tab` (FaBaoDraw.cpp; 1 lottery, 2 melting, 3 exchange; none
// or another number: 1) and returns its root; nothing when it is open or while the talisman
// lottery is locked (the unlock table's message shows).
engine::Node* UI_FaBao_Lottery(std::optional<int> tab = std::nullopt);
// Whether the "Bronze" or the "Gold" draw is free now; any other kind is not (FaBaoLottery.cpp).
bool g_isFreeLottery(const std::string& kind);

// The board game (Zillionaire.cpp): the board reached, 27-1 (state requested first), the board
// screen and its close.
int64_t getZillionaireLevel();
void SendMsg_27_1();
engine::Node* UI_Activity_Zillionaire();
void CloseUI_Activity_Zillionaire();

// The prize-pool wheel (PrizePool.cpp): opened on the family's red-dot message, closed, fed a
// detail and its dots.
engine::Node* UI_Lottery_Activity(const netData::stLeftRedDot& message);
void CloseUI_Lottery_Activity();
void g_update_LotteryDetailed(const netData::stQueryDetailOAInfo_RET& detail);
void updateRedDot_Lottery(const std::vector<int64_t>& values);

// Lucky star 2 (LuckyStar.cpp): opened, fed a detail, closed.
engine::Node* UI_LuckyStar2();
void UpdateUI_LuckyStar2(const netData::stQueryDetailOAInfo_RET* detail);
void CloseUI_LuckyStar2();

// The lucky dial (LuckyDial.cpp). One type-20 ranking entry as the ranking reply hands it
// over: its place, the role's name (UTF-8) and its points; the ranking handed to the dial.
struct LuckyDial_RankData {
    int64_t rank = 0;
    std::string name;
    int64_t gold = 0;
};
void UpdateUI_LuckyDialRank(const std::vector<LuckyDial_RankData>& list);
// Records whether the lucky-dial event is open (true until the HUD says otherwise).
void g_ActivityIsOpen(bool open);
void resetLuckyDial();

}  // namespace client
