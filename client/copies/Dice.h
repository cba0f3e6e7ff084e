// The loot dice of the multiplayer copies: a row ("多人副本03") per item on offer on the copy's
// HUD, with the item, a time bar and give-up and roll buttons; three rows on screen at once,
// later offers waiting for a free place; the answer (28-107 in the soul-banner copy, 28-204 in
// the new copies) and the roll reports of 28-108 in the near chat.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

inline constexpr int kDiceSlots = 3;
// Select_Empty's answer when every slot is taken.
inline constexpr int kNoDiceSlot = 100;
inline constexpr int kRollErrBase = 119000;
inline constexpr int kDiceAnswerFlag = 1;  // 28-107
inline constexpr int kDiceAnswerNew = 2;   // 28-204
inline constexpr float kDiceBarWidth = 193, kDiceBarHeight = 7;
inline constexpr double kDiceFullSeconds = 30;

struct Dice_Slot_Data {
    bool state = false;
    engine::Vec2 Pos;
};

struct Dice_Row_Data {
    engine::NodeHandle Main_Node;
    bool state = false;
    engine::Vec2 Pos{-1000, 0};
    int index = 0;
    int TotalTime = 0;
    int NowInSort = 0;
    int64_t Itemid = 0;
    int Senditemindex = 0;
    int kind = kDiceAnswerFlag;
    double left = 0;
    engine::NodeHandle parent;
    // The row's countdown and slide timers.
    int countdownTimer = 0;
    int slideTimer = 0;
};

// Adds a row for an offer to the HUD root; nothing without a parent. kind 1 answers by 28-107,
// 2 by 28-204.
void Add_UIDice_Test(int64_t itemId, int rollIndex, double seconds, engine::Node* parent, int kind);
// The first free slot (1 to 3), 100 when all are taken.
int Select_Empty();
// Gives the row (by serial) the slot and slides it in from the left.
void MoveToPos(int slot, int serial, engine::Node* parent);
// Waiting rows, in order of arrival, into the free slots.
void Insert_Empty(engine::Node* parent);
// Drops every row with its timers, frees the slots and restarts the serials (a closing HUD).
void resetDice();

void SendMsg_28_107(int index, int giveup);
void SendMsg_28_204(int index, int giveup);

// For tests: the slots and the rows in arrival order.
const std::array<Dice_Slot_Data, kDiceSlots>& diceSlots();
const std::vector<Dice_Row_Data>& diceRows();
// Taps a row's give-up (true) or roll button as the player would (by serial).
void answerDiceRow(int serial, bool giveUp);

void CallBack_28_106(const netData::stKillFlagRollItem& msg);
void CallBack_28_108(const netData::stKillFlagGotRollItem& msg);
void CallBack_28_204(const netData::stMulCopyGotRollItem& msg);

void registerDiceHandlers();

}  // namespace client
