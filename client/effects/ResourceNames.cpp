#include "client/effects/ResourceNames.h"

#include <set>
#include <string>

#include "client/frame/StringTools.h"
#include "engine/core/Log.h"

namespace client {
namespace {

std::set<std::string, std::less<>>& refused() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

bool safeResourceName(std::string_view name, std::string_view what) {
    if (isResourcePath(name)) return true;
    if (refused().insert(std::string(name)).second) {
        engine::logWarn("effects", what, " \"", name,
                        "\" is not a path inside the resources; treated as missing");
    }
    return false;
}

void resetResourceNames() { refused().clear(); }

}  // namespace client
