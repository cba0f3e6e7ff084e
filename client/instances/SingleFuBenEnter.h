// The personal instance's entry screen (layout "个人副本01"): the normal and hard modes with
// their figures, counts, recommendation, first-clear rewards and drops, the extra entries of
// the day and the tickets, entering with 7-66 and the way to the sweep screen; the prompts it
// asks over itself, and the ticket purchase (layout "个人副本03") that nothing opens in play.
// UI_Single_FuBen_Enter itself is declared in InstanceCalls.h, where its callers reach it.
#pragma once

#include <cstdint>
#include <optional>

#include "client/instances/InstanceCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kSingleEnterLayout = "个人副本01";
inline constexpr int kSEHelp = 61101, kSESweep = 61102, kSEHard = 61103, kSENormal = 61104;
inline constexpr int kSEBack = 61105, kSETicketSource = 61106, kSEEnter = 41036;
inline constexpr int kSEGate = 61107, kSENormalFrame = 61108, kSEHardFrame = 61109;
inline constexpr int kSENormalCount = 61110, kSEHardCount = 61111, kSEPicture = 61112;
inline constexpr int kSEInfo = 61113, kSEPrize1 = 61121, kSEPrizeMark1 = 61125, kSEDrop1 = 61131;
inline constexpr int kSETicketCell = 61135, kSEFirstMarker = 61136, kSEExtra = 61137;
inline constexpr int kSETicketCount = 61138, kSENormalLock = 61139, kSEHardLock = 61140;
// The ticket-shortage prompt.
inline constexpr const char* kSingleTicketShortLayout = "个人副本07";
inline constexpr int kSTSText = 61201, kSTSCell = 61202, kSTSOk = 61203, kSTSCancel = 61204;
// The ticket purchase dialog.
inline constexpr const char* kSingleTipsLayout = "个人副本03";
inline constexpr int kSTOrdinal = 61301, kSTCell = 61302, kSTPrice = 61303, kSTLeft = 61304;
inline constexpr int kSTTick = 61305, kSTTickMark = 61306, kSTBuy = 61307, kSTCancel = 61308;

// The first-clear marks of a reward cell: before and after the clear.
inline constexpr const char* kSingleMarkNotYet = "res/UIEditor/zerarurezudare/mission/pm_sd_02.png";
inline constexpr const char* kSingleMarkDone = "res/UIEditor/zerarurezudare/mission/pm_sd_03.png";

void InitUI_Single_FuBen_Enter(bool hard);
// The ticket count again (the bag's 3-2 entry "UpdateUI_Single_FuBen_Enter" and 4-122).
void UpdateUI_Single_FuBen_Enter();
void SetVisibleUI_Single_FuBen_Enter(bool visible);
std::optional<bool> GetVisibleUI_Single_FuBen_Enter();
// The extra-entries line again while the screen is open (2-15).
void redrawSingleEnterExtraLine();
// The open screen's root (null while closed) and the normal row it shows (nothing while closed).
engine::Node* getSingleFuBenEnterNode();
std::optional<int64_t> singleEnterNormalRow();

// The ticket purchase: the decision of the day's purchases and its dialog.
void GetSingleFTticket();
engine::Node* UI_Single_FuBenTips(int64_t ordinal, int64_t itemId, int64_t price, int64_t left);
void InitUI_Single_FuBenTips(int64_t ordinal, int64_t itemId, int64_t left);
void UpdateUI_Single_FuBenTips();
void CloseUI_Single_FuBenTips();
void SetVisibleUI_Single_FuBenTips(bool visible);
std::optional<bool> GetVisibleUI_Single_FuBenTips();

// Registers the enter button with the guide and the screen's handlers (the module's load).
void loadSingleFuBenEnterModule();
void resetSingleFuBenEnterScreen();

}  // namespace client
