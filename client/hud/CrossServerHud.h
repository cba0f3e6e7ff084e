// The HUD's side of the cross-server mode of the tournament map: on entry the HUD is cut down
// to what the battle map offers (no menu, bag, shops, event icons, auto-fight or experience
// bar; peace mode asked for) and on leaving it is given back exactly as it was. The duels keep
// the SpanService flag and call this once per real change through spanServiceHudHook().
#pragma once

#include <map>
#include <optional>

namespace client {

// The saved state of the running mode: the visibility of each widget the mode hides by tag,
// the portrait holder's visibility and the quest tracker widget's y. Empty outside the mode.
struct CrossServerSaved {
    std::map<int, bool> visible;
    std::optional<bool> portraitHolder;
    std::optional<float> trackerY;
};
const CrossServerSaved& crossServerSaved();

// Steps 2 to 12 of entering the mode, and 2 to 8 of leaving it.
void crossServerHudEnter();
void crossServerHudLeave();
// Installs both as the duels' HUD hook.
void installCrossServerHud();
void resetCrossServerHud();

}  // namespace client
