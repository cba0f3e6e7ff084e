/*
 * Keeps one screen slot for each layout name in a map that lives until exit; no entry is erased,
 * so a returned reference stays valid while other layouts are added.
 */
#include "client/duels/DuelsScreenSlots.h"

#include <map>
#include <memory>
#include <string>

#include "client/kit/TouchHelpers.h"

namespace client {

ScreenSlot& duelsScreen(const char* layout) {
    static std::map<std::string, std::unique_ptr<ScreenSlot>> slots;
    auto& s = slots[layout];
    if (!s) {
        s = std::make_unique<ScreenSlot>(
            layout, SlotOptions{.logTag = "duels", .missing = SlotMissingLine::isMissing("duels widget"),
                                .tap = {.enableTouch = true, .sound = playButtonSound}});
    }
    return *s;
}

}  // namespace client
