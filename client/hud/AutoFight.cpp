#include "client/hud/AutoFight.h"

#include "client/frame/DataTables.h"
#include "client/kit/SysMsg.h"

namespace client {
namespace {

constexpr int kPausedMsg = 370000;
constexpr int kResumedMsg = 380040;

bool g_running = false;
bool g_paused = false;
std::optional<double> g_leash;

const DataRow* mapRow(int mapId) {
    const DataTable* table = findDataTable("mydb_mapinfo_tbl");
    return table ? table->row(mapId) : nullptr;
}

}  // namespace

bool GetIsAutoFight() { return g_running; }

void AutoFight() {
    g_running = !g_running;
    g_paused = false;
    g_leash.reset();
}

void AutoFight_Leash(double leashScale) {
    AutoFight();
    if (g_running) g_leash = leashScale;
}

std::optional<double> autoFightLeash() { return g_leash; }

void AutoFight_IsClose(std::optional<int>, std::optional<int>, std::optional<int>) {
    g_running = false;
    g_paused = false;
}

void g_AutoFight_Map(int mapId) {
    const DataRow* row = mapRow(mapId);
    if (!row || row->integer("Autofight") != 1 || row->integer("Botting") != 1) return;
    // Stopped and started again: it fights around the arrival point.
    g_running = true;
    g_paused = false;
}

void InterruptAutoAttack(bool paused) {
    if (!g_running || g_paused == paused) return;
    g_paused = paused;
    pushMsg(paused ? kPausedMsg : kResumedMsg);
}

bool isAutoFightPaused() { return g_paused; }

void resetAutoFight() {
    g_running = false;
    g_paused = false;
    g_leash.reset();
}

}  // namespace client
