// The instance entry dialog (layout "副本界面04") beyond what InstanceCalls.h gives the other
// subsystems: its views (daily, pavilion, sky tower), the enter request, the resets and the
// replies 20-2, 20-43 and 7-64 that keep the page records.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/node/Node.h"

namespace netData {
class stOpenCopyPanel_Ret;
class stQueryResetInsRet;
class stTowerofBabelSweepRet;
}  // namespace netData

namespace client {

inline constexpr const char* kEnterLayout = "副本界面04";

// The dialog's widgets.
inline constexpr int kEnterClose = 9781, kEnterBanner = 9782, kEnterMap = 9783;
inline constexpr int kEnterDropList = 9784, kEnterScoreCaption = 9785, kEnterScore = 9786;
inline constexpr int kEnterDescription = 9787, kEnterStatus = 9788, kEnterButton = 9789;
inline constexpr int kEnterResetLine = 9790, kEnterResetCell = 9791, kEnterResetCount = 9792;
inline constexpr int kEnterResetButton = 9793, kEnterDirectReset = 9794, kEnterGetMore = 9795;
inline constexpr int kEnterSoulTicket = 9796, kEnterCaption = 9797, kEnterTimesCaption = 9798;
inline constexpr int kEnterTimesLine = 9799, kEnterTicketCell = 9800, kEnterTicketCount = 9801;
inline constexpr int kEnterStrategy = 9802, kEnterFloorImage = 9803, kEnterFloorNumber = 9804;
inline constexpr int kEnterAllCleared = 9805, kEnterFirstCaption = 9806;
inline constexpr int kEnterFirstSlots[] = {9807, 9808, 9809, 9810, 9811};
inline constexpr int kEnterRewardList = 9812, kEnterTowerFrame = 9813, kEnterTowerFrame2 = 9814;
inline constexpr int kEnterTowerReset = 9815, kEnterTowerResetFrame = 9816;
inline constexpr int kEnterTowerResetLine = 9817, kEnterSweep = 9818;

void InitUI_Main_FuBen_Enter();
void UpdateUI_Main_FuBen_Enter();
// The current type name (kept after the close) and the open root.
const std::string& mainFuBenEnterType();
engine::Node* getMainFuBenEnterNode();
void Send_Msg_20_3();
void CheckPer_20_3();
void ZShen_FuBen_Enter();

// The daily reset action (the reset button's handler, a tap of a sender in a phase).
using DailyResetAction = std::function<void()>;
DailyResetAction g_getFunReFresh();

// 20-2 stOpenCopyPanel_Ret and 20-43 stQueryResetInsRet.
void CallBack_20_2(const netData::stOpenCopyPanel_Ret& msg);
void CallBack_20_43(const netData::stQueryResetInsRet& msg);

// The sky-tower view of the dialog, for one difficulty record (1..5).
void TTT_FuBenEnter(int difficulty);
// The second reset prompt, which no button opens.
void towerResetSucceededPrompt();
// The sweep state: the copy number and difficulty index of the last sweep press, First_In.
struct SweepChoice {
    int copy = 0;
    int index = 0;
};
const SweepChoice& towerSweepChoice();
extern bool First_In;

// The last swept floor and its rewards in display order.
struct SDangInfo {
    int bycopynum = 0;
    int layerNo = 0;
    int64_t nCopyExp = 0;
};
struct SDangReward {
    int64_t itemID = 0;
    int64_t itemNum = 0;
    bool operator==(const SDangReward&) const = default;
};
SDangInfo& Table_SDang_Info();
std::vector<SDangReward>& Table_SDang_Reward();
// Appends items to out: "金币", "灵石", "装备" (by Proptypedescription), then the rest.
void Table_Reward_Sort(std::vector<SDangReward>& out, const std::vector<SDangReward>& items);
// 7-64 stTowerofBabelSweepRet.
void CallBack_7_64(const netData::stTowerofBabelSweepRet& msg);

void loadMainFuBenEnterModule();
void resetMainFuBenEnter();

}  // namespace client
