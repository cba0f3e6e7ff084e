/*
 * Keeps the last bcanenter received for each btcopynum, a repeat overwriting it; a lookup gives
 * nothing for an unknown copy, which differs from a stored 0.
 */
#include "client/copies/NewMultiplyTimes.h"

#include <map>

#include "about_equip.pb.h"

namespace client {
namespace {

std::map<int64_t, int64_t>& times() {
    static std::map<int64_t, int64_t> byMap;
    return byMap;
}

}  // namespace

void Update_NewMultiply_EnterTime(const netData::InsStatus& entry) {
    times()[entry.btcopynum()] = entry.bcanenter();
}

std::optional<int64_t> newMultiplyEnterTime(int64_t mapId) {
    auto it = times().find(mapId);
    if (it == times().end()) return std::nullopt;
    return it->second;
}

void resetNewMultiplyTimes() { times().clear(); }

}  // namespace client
