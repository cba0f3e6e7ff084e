// The HUD's answers to the world's value messages and world messages: the head, the
// experience bar (its functions are those of ExpBar.h), the idle-exp markers, the PK button,
// floating numbers, the offline-gain and gift-code dialogs and the function unlock records
// (the red dots, the reminder slots and the treasure-dig button are the HUD strip's, included
// below).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "client/hud/GiftCode.h"  // the gift-code result dialog
#include "client/hud/HudCalls.h"  // the treasure-dig button
#include "client/hud/IdleExp.h"  // the idle-exp marker and panel, the offline gain
#include "client/hud/PlayerHead.h"
#include "client/hud/RedDots.h"        // the red dots
#include "client/hud/ReminderSlots.h"  // the reminder slots

namespace client {

// The install of these into the world's hooks.
void installHudValueHooks();
void resetHudValues();

}  // namespace client
