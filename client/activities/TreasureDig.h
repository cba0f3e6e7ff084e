// The treasure dig: the request once the role stands on the spot (28-173), the dig screen
// "寻宝02" with its 5 s or 8 s bar that a step of the main role breaks, the end of the dig
// (28-175), and the walk flags the world and the quests read.
#pragma once

#include <cstdint>

#include "client/activities/ActivityCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stStartTreasureRet;
}  // namespace netData

namespace client {

inline constexpr const char* kDigLayout = "寻宝02";
inline constexpr int kDigProgressPanel = 37404;
inline constexpr int kDigRefusedMsg = 380133, kDigRareMsg = 380134;
// The bar's full width.
inline constexpr float kDigBarWidth = 344;

// Marks a running dig as broken while its progress panel shows; nothing otherwise.
void UI_BreakWaBao();
bool digBreakFlag();
// The treasure walk flag: set before the screen walks the role, read (and cleared) by the
// walk's move marker.
bool getFindWaBaoRoad();
void setFindWaBaoRoad(bool on);
// Sets whether the fly to the spot changed maps (getbTransOtherMap and SendMessage_28_173 are
// in ActivityCalls.h).
void setbTransOtherMap(bool on);

engine::Node* UI_Begin_WaBao(int64_t templateId, int retval);
void CloseUI_Begin_WaBao();

void CallBack_28_174(const netData::stStartTreasureRet& msg);

void resetTreasureDig();
void registerTreasureDigHandlers();

}  // namespace client
