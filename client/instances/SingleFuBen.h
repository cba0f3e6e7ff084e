// The personal instances as the hub, the HUD and the entry screen's callers reach them: the
// progress map of 7-65 with its two counting steps, the flag that 7-65 has come since the hub
// last closed, the tickets bought since then, the entry screen and its first-clear panel.
// Least form: 7-65 is not read and no personal screen is built: the progress map stays as the
// counting steps leave it (empty, until a test fills it), the constructors open nothing and
// the first-clear rewards fly nowhere.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/node/Node.h"

namespace client {

struct CpInfo {
    int64_t ccnt = 0;
    bool firstP = false;
};
// The personal progress by row id (entries used today, first clear made).
const std::map<int64_t, CpInfo>& g_Getcpinfos();
// Fills the map as 7-65 would (tests).
void setCpinfos(std::map<int64_t, CpInfo> infos);
// One free entry of the row counted, never above its nStoryTime; nothing without a record.
void g_Setcpinfos_times(int64_t id);
// The row's first clear recorded; nothing without a record.
void g_Setcpinfos_firstP(int64_t id);

// Whether 7-65 has come since the hub last closed.
bool getInitSingleFuBenData();
void setInitSingleFuBenData(bool flag);
// The tickets bought since the hub last closed, back to 0.
void setZeroTempBuyTicketTime();
// The first clear of the row last entered from the entry screen: 1 when none was entered.
int getSingleFBFirstPass();
void CloseUI_Single_FuBen_Enter();

// The first-clear reward panel of a personal row: seconds used and the row; its close, and
// the rewards flown to the bag.
engine::Node* UI_Single_FuBenReward(double seconds, int64_t id);
void CloseUI_Single_FuBenReward();
void g_getSingleFirstComplete();

void resetSingleFuBen();

// The personal instances' extra entries of the day, used and allowed (the daily counts).
// Least form: stored only; the entry and sweep dialogs that show them are not built.
void g_updateSingleFB_Times(int64_t used, int64_t max);
std::pair<int64_t, int64_t> g_GetSingleTicket();
void resetSingleTicket();

}  // namespace client
