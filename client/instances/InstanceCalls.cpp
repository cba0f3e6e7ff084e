#include "client/instances/InstanceCalls.h"

#include <map>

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

namespace {
std::map<int64_t, int> g_singleMarks;
bool g_singleClicked2 = false;
}  // namespace

void CloseUI_Main_FuBen() { engine::logDebug("instances", "CloseUI_Main_FuBen"); }
void setSingleFBCanEnter(int64_t id, int flag) { g_singleMarks[id] = flag; }
std::optional<int> singleFBCanEnter(int64_t id) {
    auto it = g_singleMarks.find(id);
    if (it == g_singleMarks.end()) return std::nullopt;
    return it->second;
}
void g_SetSingleFB_Clicked2() { g_singleClicked2 = true; }
bool singleFBClicked2() { return g_singleClicked2; }
void resetSingleFBMarks() {
    g_singleMarks.clear();
    g_singleClicked2 = false;
}

}  // namespace client
