// The treasure draw "山海宝藏01": a pool of ten prizes on a turning wheel, the own and the
// others' latest wins, the draws made with their bar and five chests opened by draw counts.
// One draw or ten, paid with the ticket 16000102 or with yuanbao; the server decides every
// draw (28-185 → 28-186) and every chest (28-187 → 28-188). The result popup "山海宝藏02"
// and the chest popup "山海宝藏03" show what came out and what a chest holds. The screen opens
// on 28-184, the answer to the empty 28-183 that the HUD, the ticket's tip and the bag's
// source panel send.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace netData {
class stBaseItemInfo;
class stQueryTreasureChange_Ret;
class stQueryTreasureOperate_Ret;
class stTreasureUIBack;
}  // namespace netData

namespace client {

inline constexpr int64_t kShanHaiTicket = 16000102;
inline constexpr int kShanHaiPoolSlots = 10;
inline constexpr int kShanHaiChests = 5;
inline constexpr int kShanHaiResultSlots = 10;
inline constexpr int kShanHaiChestSlots = 4;
// The screen may not open (28-184 maperror), a draw refused (base + code), too few yuanbao,
// a chest claim refused (base + code).
inline constexpr int kShanHaiRefusedMsg = 380172;
inline constexpr int kShanHaiDrawRefusedBase = 105000;
inline constexpr int kShanHaiNoYbMsg = 105002;
inline constexpr int kShanHaiClaimRefusedBase = 106000;

// The four draw kinds of 28-185.
inline constexpr int kShanHaiOneTicket = 0, kShanHaiOneYb = 1, kShanHaiTenYb = 2, kShanHaiTenTicket = 3;

// Widgets of "山海宝藏01". Pool slot i (1..10) is the frame kSHFrame + i, the icon kSHIcon + i
// and the count kSHCount + i; chest k (1..5) is the threshold kSHThreshold + k, the claim
// button kSHClaim + k and the claimed button kSHClaimed + k.
inline constexpr int kSHClose = 2, kSHOne = 3, kSHTen = 4, kSHOneIcon = 5, kSHOneCost = 6, kSHTenIcon = 7,
                     kSHTenCost = 8, kSHWheel = 9, kSHDraws = 10, kSHBar = 11, kSHOthers = 12, kSHMine = 13,
                     kSHRule = 14, kSHRecord = 15;
inline constexpr int kSHFrame = 20, kSHIcon = 30, kSHCount = 40, kSHThreshold = 50, kSHClaim = 60, kSHClaimed = 70;
// Widgets of the result popup "山海宝藏02" (the lucky wheel's popup too): the ten slots from
// kSHRFirstSlot, the single slot, the turning effect, draw once again, OK, draw ten again.
inline constexpr int kSHRFirstSlot = 3, kSHRSingle = 13, kSHREffect = 14, kSHROnce = 15, kSHROk = 16, kSHRTen = 17;
// Widgets of the chest popup "山海宝藏03": the transparent background and the four slots.
inline constexpr int kSHCBackground = 2, kSHCFirstSlot = 3;
// The rich text of a win row "山海宝藏04".
inline constexpr int kSHRowText = 2;

struct ShanHaiBaoZang_Slot {
    int64_t itemid = 0;
    int64_t itemcount = 0;
};
struct ShanHaiBaoZang_Win {
    int64_t itemid = 0;
    // UTF-8.
    std::string name;
};
struct ShanHaiBaoZang_ChestItem {
    int64_t index = 0;
    int64_t daycount = 0;
    int64_t itemid = 0;
    int64_t itemcount = 0;
};
// An item of a draw's result.
struct ShanHaiBaoZang_Item {
    int64_t itemid = 0;
    int64_t itemcount = 0;
};

// What the screen shows, kept for the run: replaced by each 28-184 that opens the screen, the
// lists and the draws made by each successful 28-186, the claimed chests by each successful
// 28-188.
struct ShanHaiBaoZangData {
    // Slots 1..10 at 0..9; a slot the message left out is empty.
    std::array<std::optional<ShanHaiBaoZang_Slot>, kShanHaiPoolSlots> pool{};
    std::vector<ShanHaiBaoZang_Win> others;
    std::vector<int64_t> mine;
    // Bit k (weight 2^k) set: chest k claimed.
    int64_t dayconverttime = 0;
    int64_t daycount = 0;
    int64_t onetimeyb = 0;
    int64_t tentimeyb = 0;
    std::vector<ShanHaiBaoZang_ChestItem> convertinfos;
    // The threshold of chest k (1..5) at k − 1: the draws its first entry needs.
    std::array<std::optional<int64_t>, kShanHaiChests> thresholds{};
    // Tickets held at the last refresh of the costs.
    int64_t tickets = 0;
    // A draw was sent and its 28-186 has not come.
    bool inFlight = false;
};
extern ShanHaiBaoZangData ShanHaiBaoZang_State;

void CallBack_28_184(const netData::stTreasureUIBack& msg);
void CallBack_28_186(const netData::stQueryTreasureOperate_Ret& msg);
void CallBack_28_188(const netData::stQueryTreasureChange_Ret& msg);
void Send_28_185(int type);
void Send_28_187(int64_t threshold);

engine::Node* UI_ShanHaiBaoZang(const netData::stTreasureUIBack& msg);
void InitUI_ShanHaiBaoZang(const netData::stTreasureUIBack* msg, std::optional<int64_t> draws);
void UpdateUI_ShanHaiBaoZang();
void CloseUI_ShanHaiBaoZang();
void SetVisibleUI_ShanHaiBaoZang(bool visible);
std::optional<bool> GetVisibleUI_ShanHaiBaoZang();
void ClickOne_ShanHeBaoZang();
void ClickTen_ShanHeBaoZang();
void ShanHaiBaoZang_RefreshDayRewards();
void ShanHaiBaoZang_OpenDayReward(int k, bool claim);

engine::Node* UI_ShanHaiBaoZang02(const std::vector<ShanHaiBaoZang_Item>& items);
void CloseUI_ShanHaiBaoZang02();
engine::Node* UI_ShanHaiBaoZang03(const std::vector<ShanHaiBaoZang_ChestItem>& contents, int k);
void CloseUI_ShanHaiBaoZang03(bool fly);

// The scale of the draws bar for n draws made.
double shanHaiBarScale(int64_t n);
// The count of chests: the chests that have a threshold.
int shanHaiChestCount();

// The open screens' roots, or null; the icons and screen points the popups recorded for the
// flight to the bag.
engine::Node* shanHaiRoot();
engine::Node* shanHaiResultRoot();
engine::Node* shanHaiChestRoot();
const std::vector<int>& shanHaiResultIcons();
const std::vector<engine::Vec2>& shanHaiResultPoints();
const std::vector<int>& shanHaiChestIcons();
const std::vector<engine::Vec2>& shanHaiChestPoints();

void loadShanHaiBaoZangModule();
void resetShanHaiBaoZang();

}  // namespace client
