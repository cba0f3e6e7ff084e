// The sort button of the bag window and of the warehouse: a tap asks the server to sort its
// container and starts a 30-second cooldown kept as a server second for the whole run, so that
// a screen reopened during it shows the countdown and a disabled button. While the cooldown
// runs the button is grey and disabled and a countdown text shows the seconds left; when it is
// ready the button wears the endless glow "Effect_Action/44071" and a ready mark shows. The
// per-second check is registered on the server clock under the button's key at the tap; a key
// already registered keeps its first function. The check does nothing while the screen is
// closed and unregisters itself once the cooldown has ended.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Widget.h"

namespace client {

class ScreenSlot;

struct SortCooldownLook {
    std::string key;       // the server clock's key of the per-second check
    int buttonTag = 0;     // the sort button
    int readyTag = 0;      // shown while the button is ready
    int countdownTag = 0;  // the seconds left, shown while the cooldown runs
    float countdownWidth = 0;
};

inline constexpr int kSortCooldownSeconds = 30;
inline constexpr int kSortGlowTag = 999999;
inline constexpr const char* kSortGlow = "Effect_Action/44071";

class SortCooldown {
public:
    SortCooldown(ScreenSlot& slot, SortCooldownLook look) : slot_(slot), look_(std::move(look)) {}

    // The button's look as a screen opens.
    void showOnOpen();
    // The tap after the request was sent: the cooldown starts and the check is registered.
    void start();
    // The server second at which the button is ready again; 0 = no cooldown.
    int64_t end() const { return end_; }
    // No cooldown (the client's state reset).
    void reset() { end_ = 0; }

private:
    void tick();
    void showRunning(engine::Widget* button, int64_t left);
    void showGlow(engine::Widget* button);

    ScreenSlot& slot_;
    SortCooldownLook look_;
    int64_t end_ = 0;
};

}  // namespace client
