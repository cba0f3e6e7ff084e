// Redraws deferred to the frame: a message that changes what an open screen shows marks the
// screen changed instead of redrawing it, and every screen marked runs its redraw once, on the
// frame timers' next tick. A burst of the same message (a hundred gem updates, ten thousand
// friend changes) so costs one redraw a frame, however many arrive.
//
//     markScreenChanged("UpdateUI_Gem_Main", [] { UpdateUI_Gem_Main(); });
#pragma once

#include <functional>
#include <string>

namespace client {

// Marks the screen of that name changed; its redraw (the last one given) runs once at the next
// tick. A redraw that marks a screen again runs in the tick after.
void markScreenChanged(const std::string& name, std::function<void()> redraw);
// Whether the screen of that name waits for its redraw.
bool isScreenMarkedChanged(const std::string& name);
// Runs every waiting redraw now, in the order they were first marked.
void runMarkedRedraws();
// Forgets every mark without running it (the state reset, with the timers).
void resetMarkedRedraws();

}  // namespace client
