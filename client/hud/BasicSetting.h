// The login load of the player's display settings: once the login server has accepted the
// account, the switches turned off on this device (per account, the special effects for the
// whole device) are applied, the name-plate and performance settings are loaded in that order,
// the background music follows the music switch and the weather follows the weather flag.
#pragma once

#include "client/hud/HudCalls.h"

