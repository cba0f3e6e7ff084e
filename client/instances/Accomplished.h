// The instance end panel (layout "副本界面05"): the run's reward as the single, double,
// fourfold and eightfold claim, one of which the player takes (20-6); 20-7 closes it.
#pragma once

#include <string>

#include "engine/node/Node.h"

namespace netData {
class stCopyEndPanel;
class stQueryCopyAward_Ret;
}  // namespace netData

namespace client {

inline constexpr const char* kAccomplishedLayout = "副本界面05";
// Column k (1 single, 2 double, 3 fourfold, 4 eightfold) has its widgets at base + 10 k + n.
inline constexpr int kEndColumnBase = 10500;
inline constexpr int kEndColumn = 0, kEndClaim = 1, kEndCell = 2, kEndRewardText = 3;
inline constexpr int kEndPriceMark = 4, kEndPriceText = 5, kEndTicketName = 6;
inline constexpr int kEndVipLock = 10560, kEndVipLabel = 10561, kEndBody = 10501;
inline constexpr int kEndRays[] = {10571, 10572, 10573, 10574, 10575};
inline constexpr int kEndBar = 10576, kEndGroupA = 10577, kEndGroupB = 10578, kEndDecor = 10579;
inline constexpr int endTag(int column, int part) { return kEndColumnBase + 10 * column + part; }

void CallBack_20_5(const netData::stCopyEndPanel& message);
engine::Node* UI_Accomplished();
void InitUI_Accomplished();
void UpdateUI_Accomplished();
void CloseUI_Accomplished();
void CallBack_20_7(const netData::stQueryCopyAward_Ret& message);
// The panel's reward kind and copy number now (kept from one panel to the next).
const std::string& accomplishedKind();
int accomplishedCopy();
engine::Node* getAccomplishedNode();

void loadAccomplishedModule();
void resetAccomplished();

}  // namespace client
