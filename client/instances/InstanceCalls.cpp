#include "client/instances/InstanceCalls.h"

#include "engine/core/Log.h"

namespace client {
namespace {

std::optional<SingleFuBenEnterCall> g_singleEnter;
bool g_singleClicked2 = false;

}  // namespace

void g_SingleFB_Open2(int64_t oldLevel, int64_t newLevel) {
    engine::logDebug("instances", "g_SingleFB_Open2 ", oldLevel, " ", newLevel);
}

void noteSingleFuBenEnter(int64_t mapId, bool hard) { g_singleEnter = SingleFuBenEnterCall{mapId, hard}; }

std::optional<SingleFuBenEnterCall> lastSingleFuBenEnter() { return g_singleEnter; }

void resetSingleFuBenEnter() {
    g_singleEnter.reset();
    g_singleClicked2 = false;
}

void g_SetSingleFB_Clicked2() { g_singleClicked2 = true; }
bool singleFBClicked2() { return g_singleClicked2; }

}  // namespace client
