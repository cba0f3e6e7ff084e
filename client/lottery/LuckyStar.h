// The two recharge rewards of one look: the lucky star "幸运星01" with its own messages
// (28-212 to 28-216) and lucky star 2 "幸运星02" (event family 9), each with five reward items,
// the amount to recharge, a go-recharge or a claim button, and its time left under its HUD
// button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/lottery/LotteryScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stLuckStarUIBack;
class stLuckStarStatusBack;
class stQueryGetLuckStarPrize_Ret;
class stLeftRedDot;
class stQueryDetailOAInfo_RET;
class stOALuckStarInfo;
}  // namespace netData

namespace client {

inline constexpr int kLuckyStar2Family = 9;
inline constexpr int kLuckyStar2Kind = 67;
inline constexpr int kLuckyStarResultBase = 157000;

// The time left as the HUD shows it: days "天", hours "时", minutes "分"; empty under a minute.
std::string luckyDuration(int64_t seconds);

// Widgets of "幸运星01" and "幸运星02" (slots kStarSlot1 .. + 4; the claimed mark only on the
// second).
inline constexpr int kStarClose = 3, kStarRecharge = 4, kStarClaim = 5, kStarAmount = 6, kStarClaimed = 7,
                     kStarSlot1 = 11;
inline constexpr int kStarSlots = 5;
inline constexpr int kStarCellTag = 7041;

// One reward entry of 28-213, each field as the message carries it or not.
struct LuckStarItem {
    std::optional<int64_t> itemid, itemcount, index;
};
using LuckStarItems = std::vector<LuckStarItem>;
engine::Node* UI_LuckyStar(const LuckStarItems& iteminfos, int64_t needrechargeyb);
void InitUI_LuckyStar(const LuckStarItems& iteminfos, int64_t needrechargeyb);
void UpdateUI_LuckyStar();
void CloseUI_LuckyStar();
void SetVisibleUI_LuckyStar(bool visible);
std::optional<bool> GetVisibleUI_LuckyStar();
engine::Node* luckyStarRoot();
bool luckyStarClaimable();

void CallBack_28_213(const netData::stLuckStarUIBack& msg);
void CallBack_28_214(const netData::stLuckStarStatusBack& msg);
void CallBack_28_216(const netData::stQueryGetLuckStarPrize_Ret& msg);

// Lucky star 2's row: the lowest row id of kind 67, or nothing.
std::optional<int64_t> luckyStar2Row();
void InitUI_LuckyStar2();
void SetVisibleUI_LuckyStar2(bool visible);
std::optional<bool> GetVisibleUI_LuckyStar2();
engine::Node* luckyStar2Root();
void CallBack_28_236(const netData::stOALuckStarInfo& msg);
double luckyStar2SecondsLeft();

void loadLuckyStarModule();
void resetLuckyStars();

}  // namespace client
