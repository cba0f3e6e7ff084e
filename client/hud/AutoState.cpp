#include "client/hud/AutoState.h"

#include <utility>

#include "client/hud/AutoFight.h"

namespace client {

namespace {

std::function<bool(int64_t)>& pickFilter() {
    static std::function<bool(int64_t)> f;
    return f;
}

}  // namespace

bool g_GetAutoState() { return GetIsAutoFight() && !isAutoFightPaused(); }

bool g_can_collect(int64_t itemId) {
    const auto& f = pickFilter();
    return !f || f(itemId);
}

void setAutoPickFilter(std::function<bool(int64_t)> filter) { pickFilter() = std::move(filter); }

}  // namespace client
