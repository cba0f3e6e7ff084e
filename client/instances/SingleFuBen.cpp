#include "client/instances/SingleFuBen.h"

#include "client/instances/InstanceData.h"
#include "engine/core/Log.h"

namespace client {
namespace {

struct State {
    std::map<int64_t, CpInfo> infos;
    bool initialised = false;
    int ticketsBought = 0;
};
State& state() {
    static State s;
    return s;
}

}  // namespace

const std::map<int64_t, CpInfo>& g_Getcpinfos() { return state().infos; }
void setCpinfos(std::map<int64_t, CpInfo> infos) { state().infos = std::move(infos); }

void g_Setcpinfos_times(int64_t id) {
    auto it = state().infos.find(id);
    if (it == state().infos.end()) return;
    const int64_t free = instanceInteger(id, "nStoryTime");
    it->second.ccnt = it->second.ccnt >= free ? free : it->second.ccnt + 1;
}

void g_Setcpinfos_firstP(int64_t id) {
    auto it = state().infos.find(id);
    if (it != state().infos.end()) it->second.firstP = true;
}

bool getInitSingleFuBenData() { return state().initialised; }
void setInitSingleFuBenData(bool flag) { state().initialised = flag; }
void setZeroTempBuyTicketTime() { state().ticketsBought = 0; }
int getSingleFBFirstPass() { return 1; }
void CloseUI_Single_FuBen_Enter() {}

engine::Node* UI_Single_FuBenReward(double seconds, int64_t id) {
    engine::logDebug("instances", "UI_Single_FuBenReward ", seconds, " ", id);
    return nullptr;
}
void CloseUI_Single_FuBenReward() {}
void g_getSingleFirstComplete() {}

void resetSingleFuBen() { state() = State(); }

namespace {
std::pair<int64_t, int64_t> g_singleTicket;
}  // namespace

void g_updateSingleFB_Times(int64_t used, int64_t max) { g_singleTicket = {used, max}; }
std::pair<int64_t, int64_t> g_GetSingleTicket() { return g_singleTicket; }
void resetSingleTicket() { g_singleTicket = {}; }

}  // namespace client
