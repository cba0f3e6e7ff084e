/*
 * Keeps the last requested personal entry, its row and mode, in one slot that each note
 * overwrites.
 */
#include "client/instances/InstanceCalls.h"


namespace client {
namespace {

std::optional<SingleFuBenEnterCall> g_singleEnter;

}  // namespace

void noteSingleFuBenEnter(int64_t mapId, bool hard) { g_singleEnter = SingleFuBenEnterCall{mapId, hard}; }

std::optional<SingleFuBenEnterCall> lastSingleFuBenEnter() { return g_singleEnter; }

void resetSingleFuBenEnter() {
    g_singleEnter.reset();
}

}  // namespace client
