#include "client/instances/InstanceCalls.h"

#include "engine/core/Log.h"

namespace client {

void g_SingleFB_Open2(int64_t oldLevel, int64_t newLevel) {
    engine::logDebug("instances", "g_SingleFB_Open2 ", oldLevel, " ", newLevel);
}
void UI_Main_FuBen_Enter(const std::string& name) {
    engine::logDebug("instances", "UI_Main_FuBen_Enter ", name);
}
void UI_Main_FuBen(int page, bool fromNpc) {
    engine::logDebug("instances", "UI_Main_FuBen ", page, " ", fromNpc);
}

engine::Node* UI_Main_FuBen(int page, bool flag, std::function<void()>) {
    UI_Main_FuBen(page, flag);
    return nullptr;
}

engine::Node* UI_Main_FuBen_Enter(const std::string& name, std::function<void()>) {
    UI_Main_FuBen_Enter(name);
    return nullptr;
}

namespace {
std::optional<SingleFuBenEnterCall> g_singleEnter;
int g_fbSelect = 1;
}  // namespace

void setFBSelect(int page) { g_fbSelect = page >= 1 && page <= 4 ? page : 1; }

int getFBSelect() { return g_fbSelect; }

engine::Node* UI_Main_FuBen() { return UI_Main_FuBen(g_fbSelect, false, nullptr); }

engine::Node* UI_Single_FuBen_Enter(int64_t mapId, bool hard) {
    g_singleEnter = SingleFuBenEnterCall{mapId, hard};
    engine::logDebug("instances", "UI_Single_FuBen_Enter ", mapId, " ", hard);
    return nullptr;
}

std::optional<SingleFuBenEnterCall> lastSingleFuBenEnter() { return g_singleEnter; }

void resetSingleFuBenEnter() {
    g_singleEnter.reset();
}

const std::map<int64_t, CpInfo>& g_Getcpinfos() {
    static const std::map<int64_t, CpInfo> none;
    return none;
}

}  // namespace client
