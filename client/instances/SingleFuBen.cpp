/*
 * Holds the shared progress of the personal instances in one state object, which the entry and
 * sweep screens read through the functions here. 7-65 rebuilds the progress map, the two
 * g_Setcpinfos steps adjust single records between such messages, and 4-122 counts bought tickets.
 * The server callbacks store their numbers first and then call the screens' redraw functions,
 * because those read the values back from here.
 */
#include "client/instances/SingleFuBen.h"

#include "about_fight.pb.h"
#include "about_trade.pb.h"
#include "client/frame/DataTables.h"
#include "client/instances/InstanceData.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/instances/SingleFuBenSweep.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// The ticket when neither the selected row nor row 1001 names one.
constexpr int64_t kDefaultTicket = 5301365;
// 4-122's refusals: 44000 + code, code 3 silent.
constexpr int kQuickBuyBase = 44000;
constexpr int kQuickBuySilent = 3;

struct State {
    std::map<int64_t, SingleFB_Progress> infos;
    bool initialised = false;
    SingleTicketsBought bought;
    int64_t extraUsed = 0, extraMax = 0;
    std::optional<int64_t> lastEntered;
    std::optional<int64_t> selected;
};
State& state() {
    static State s;
    return s;
}

}  // namespace

// The reference is to the live map, so callers see later changes, but an iterator or record
// reference kept across a 7-65 is invalid after its clear().
const std::map<int64_t, SingleFB_Progress>& g_Getcpinfos() { return state().infos; }
void setCpinfos(std::map<int64_t, SingleFB_Progress> infos) { state().infos = std::move(infos); }

void CallBack_7_65(const netData::stPersonalCpinfo& msg) {
    State& s = state();
    s.bought.today = msg.bticketcnt();
    s.infos.clear();
    for (const auto& info : msg.cpinfos()) {
        s.infos[info.cpno()] = SingleFB_Progress{info.ccnt(), info.firstp() != 0};
    }
    // Every personal row has a record, empty where the server sent none.
    if (const DataTable* table = findDataTable(kInstanceTable)) {
        for (auto it = table->rows.lower_bound(kFirstPersonalRow);
             it != table->rows.end() && it->first <= kLastPersonalRow; ++it) {
            // try_emplace leaves a record from the message untouched and inserts a default one
            // just for a missing id.
            s.infos.try_emplace(it->first);
        }
    }
    s.initialised = true;
}

void g_Setcpinfos_times(int64_t id) {
    auto it = state().infos.find(id);
    if (it == state().infos.end()) return;
    // With nStoryTime 3 a ccnt of 2 becomes 3, and a ccnt of 3 or 5 ends at 3. The sweep calls
    // this after ticket sweeps too, where the cap keeps the count at its limit.
    const int64_t free = instanceInteger(id, "nStoryTime");
    it->second.ccnt = it->second.ccnt >= free ? free : it->second.ccnt + 1;
}

void g_Setcpinfos_firstP(int64_t id) {
    auto it = state().infos.find(id);
    if (it != state().infos.end()) it->second.firstP = true;
}

bool getInitSingleFuBenData() { return state().initialised; }
void setInitSingleFuBenData(bool flag) { state().initialised = flag; }
void setZeroTempBuyTicketTime() { state().bought.sinceHub = 0; }
const SingleTicketsBought& singleTicketsBought() { return state().bought; }

std::pair<int64_t, int64_t> g_GetSingleTicket() { return {state().extraUsed, state().extraMax}; }

void g_updateSingleFB_Times(int64_t used, int64_t max) {
    state().extraUsed = used;
    state().extraMax = max;
    // The sweep screen keeps its own copy and needs the numbers passed. The entry screen's line
    // reads g_GetSingleTicket(), so both fields have to be stored before its redraw.
    update_SingleFBSweep(used, max);
    redrawSingleEnterExtraLine();
}

int getSingleFBFirstPass() {
    const State& s = state();
    if (!s.lastEntered) return 1;
    auto it = s.infos.find(*s.lastEntered);
    return it == s.infos.end() ? 1 : (it->second.firstP ? 1 : 0);
}
std::optional<int64_t> singleLastEntered() { return state().lastEntered; }
void setSingleLastEntered(int64_t id) { state().lastEntered = id; }
std::optional<int64_t> singleSelectedRow() { return state().selected; }
void setSingleSelectedRow(int64_t id) { state().selected = id; }

int64_t singleTicketItem() {
    if (const auto row = state().selected) {
        // A needItemId of 0 counts as no ticket and falls through to the next source.
        if (const int64_t ticket = instanceInteger(*row, "needItemId")) return ticket;
    }
    if (const int64_t ticket = instanceInteger(kFirstPersonalRow, "needItemId")) return ticket;
    return kDefaultTicket;
}

int64_t singleHeld(int64_t templateId) {
    int64_t held = 0;
    for (const Item_Data* item : Item_GetItemByModelID(templateId)) held += item->dwCount;
    return held;
}

void CallBack_4_122(const netData::stQuickBuyItem& msg) {
    State& s = state();
    if (msg.retcode() != 0) {
        if (msg.retcode() == kQuickBuySilent) return;
        if (const auto id = sysMsgIdOfCode(kQuickBuyBase, msg.retcode())) pushMsg(*id);
        return;
    }
    // Counted before the item is compared, so a purchase of a different item id still adds to
    // today's number.
    ++s.bought.today;
    // Only a ticket of the row chosen on the entry screen redraws and counts since the hub.
    if (!s.selected || msg.itemid() != instanceInteger(*s.selected, "needItemId")) return;
    UpdateUI_Single_FuBen_Enter();
    update_SingleFBSweep();
    ++s.bought.sinceHub;
}

void resetSingleFuBen() { state() = State(); }

}  // namespace client
