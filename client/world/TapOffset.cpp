#include "client/world/TapOffset.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace client {
namespace {

// The start-up restores the offset: its log lines are the start-up's.
constexpr const char* kTag = "startup";

double g_offsetX = 0;
double g_offsetY = 0;

// A stored tap offset: empty counts as 0, and so does a text that is not a number.
double storedOffset(const char* key) {
    const std::string text = engine::keyValueStore().getString(key);
    if (text.empty()) return 0;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        engine::logWarn(kTag, "stored ", key, " \"", text, "\" is not a number; counted as 0");
        return 0;
    }
    return value;
}

}  // namespace

void SetOffSet(double x, double y) {
    g_offsetX = x;
    g_offsetY = y;
}

double tapOffsetX() { return g_offsetX; }
double tapOffsetY() { return g_offsetY; }

void restoreTapOffset() { SetOffSet(storedOffset("offSizeX"), storedOffset("offSizeY")); }

void deleteWorld() {}

}  // namespace client
