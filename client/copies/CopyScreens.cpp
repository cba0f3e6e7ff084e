#include "client/copies/CopyScreens.h"

#include "client/copies/CopyHud.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Timer.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_Multiplayer_FuBen_Fighting(bool, int) { return nullptr; }
void CloseUI_Multiplayer_FuBen_Fighting() {}
engine::Node* UI_NewMultiFuBen_Fight(int) { return nullptr; }
void CloseUI_NewMultiFuBen_Fight() {}
namespace {

int& idleTimer() {
    static int id = 0;
    return id;
}

void stopIdleCount() {
    Timer_Delete(idleTimer());
    idleTimer() = 0;
}

}  // namespace

std::function<void()>& idleTimeOverHook() {
    static std::function<void()> hook = [] {};
    return hook;
}

bool idleMapCounting() { return idleTimer() != 0; }

void g_inMapGetExp(int mapId) {
    stopIdleCount();
    const DataTable* maps = findDataTable("mydb_mapinfo_tbl");
    const DataRow* row = maps ? maps->row(mapId) : nullptr;
    if (!row || row->integer("nSpecialMark") != kIdleMapMark) return;
    idleTimer() = Timer_Create(
        [](double) {
            if (g_LeftTimeMap > 0) --g_LeftTimeMap;
            if (g_LeftTimeMap > 0) return;
            stopIdleCount();
            idleTimeOverHook()();
        },
        1.0, std::nullopt, std::string("挂机倒计时"));
}

bool NewMultiFuBen_bMap() {
    constexpr int64_t kNewMultiCopyMark = 27;
    const DataTable* maps = findDataTable("mydb_mapinfo_tbl");
    const DataRow* row = maps ? maps->row(frameServices().nowMapId()) : nullptr;
    return row && row->integer("nSpecialMark") == kNewMultiCopyMark;
}

}  // namespace client
