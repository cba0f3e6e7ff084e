// The personal instances' progress as the hub, the HUD, the entry and sweep screens and the
// daily activities read it: the progress map of 7-65 with its two counting steps, the flag that
// 7-65 has come since the hub last closed, the tickets bought today and since the hub closed,
// the day's extra entries of 2-15, the quick-buy reply 4-122 and the first-clear panel.
//
// Row ids: personal rows are 1001 to 4999 of mydb_InstanceInfo_tbl; a normal row ends in 1
// and its hard row is the next id; the row id is the map id of the instance.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "engine/node/Node.h"

namespace netData {
class stPersonalCpinfo;
class stQuickBuyItem;
}  // namespace netData

namespace client {

// Whether a personal row id is a normal (last digit 1) or a hard (last digit 2) mode.
inline constexpr bool isPersonalNormal(int64_t id) { return id % 10 == 1; }
inline constexpr bool isPersonalHard(int64_t id) { return id % 10 == 2; }

// Fills the map without a 7-65 (a test seam: the hub's and the HUD's tests start from it).
void setCpinfos(std::map<int64_t, SingleFB_Progress> infos);
// 7-65: the map replaced by the message's records plus an empty record for every personal row
// the message leaves out, the tickets bought today stored, the initialised flag set.
void CallBack_7_65(const netData::stPersonalCpinfo& msg);
// One free entry of the row counted, never above its nStoryTime; nothing without a record.
void g_Setcpinfos_times(int64_t id);
// The row's first clear recorded; nothing without a record.
void g_Setcpinfos_firstP(int64_t id);

// Whether 7-65 has come since the hub last closed.
bool getInitSingleFuBenData();
void setInitSingleFuBenData(bool flag);
// The tickets bought since the hub last closed, back to 0.
void setZeroTempBuyTicketTime();
// The tickets bought today (7-65 and each bought since) and since the hub last closed.
struct SingleTicketsBought {
    int64_t today = 0;
    int64_t sinceHub = 0;
};
const SingleTicketsBought& singleTicketsBought();

// The first clear of the row last entered from the entry screen: 1 when none was entered or
// it has no record.
int getSingleFBFirstPass();
// The row last entered from the entry screen (7-66), none before the first.
std::optional<int64_t> singleLastEntered();
void setSingleLastEntered(int64_t id);
// The row selected on the entry screen (normal or hard); it outlives the screen.
std::optional<int64_t> singleSelectedRow();
void setSingleSelectedRow(int64_t id);
// The ticket of a row: needItemId of the selected row, else of row 1001, else 5301365.
int64_t singleTicketItem();
// The held count of an item template (every stack summed).
int64_t singleHeld(int64_t templateId);

// 4-122 stQuickBuyItem: a bought ticket counted and the screens' counts redrawn; refusals shown.
void CallBack_4_122(const netData::stQuickBuyItem& msg);

// The first-clear reward panel of a personal row: seconds used and the row; its close, and
// the rewards flown to the bag.
engine::Node* UI_Single_FuBenReward(double seconds, int64_t id);
void CloseUI_Single_FuBenReward();
void g_getSingleFirstComplete();

// The entry screen's close (its module is SingleFuBenEnter).
void CloseUI_Single_FuBen_Enter();

void resetSingleFuBen();

}  // namespace client
