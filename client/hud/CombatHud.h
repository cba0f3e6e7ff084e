// What the HUD shows of fights: floating numbers over actors, the red warning of an attack,
// the revive dialog after the main role's death, the PK mode button and the head's values.
// Least form: nothing is drawn: each call is recorded (tests and the demo's log read the
// records), the warning and the revive dialog are only marked open, and the buttons only
// counted.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/hud/PlayerHead.h"
#include "client/world/HudHooks.h"
#include "engine/math/Geometry.h"

namespace client {

// One floating number asked for.
struct NumDisplayRecord {
    std::optional<ActorKey> key;  // nothing: the main role
    engine::Vec2 direction;
    int kind = 0;
    int64_t value = 0;
    bool fromPet = false;
};

// A floating number over an actor (nothing: the main role) of a kind (0 damage, 1 heal, 3
// critical, 4 dodge, 5 resist, 6 immune, 7 invincible, 8 to 10 special hits, 106 life steal,
// 112 special label), showing the magnitude of value; fromPet shows kinds 0 and 3 in the
// critical digits and nothing of other kinds.
void Player_NumDisplay(const std::optional<ActorKey>& key, engine::Vec2 direction, int kind,
                       int64_t value, bool fromPet = false);
const std::vector<NumDisplayRecord>& numDisplays();

// The red full-screen warning that the main role is attacked; opens only while a full-screen
// screen is open.
void UI_FullScreenBeenAttack();
int beenAttackWarnings();

// The revive dialog for a death record, and the mask of the older dialog.
void UI_ReviveViewNew(const PlayerDieRecord& record);
std::optional<PlayerDieRecord> reviveViewRecord();
void CloseUI_ReviveView_Mask();
int reviveMaskCloses();

void resetCombatHud();

}  // namespace client
