// What the HUD shows of fights: floating numbers over actors and the head's values (the PK mode
// button is AttackMode.h's, the revive dialog after the main role's death Revive.h's).
//
//     Player_NumDisplay(key, {dx, dy}, 3, 1200);   // a critical 1200 flying along (dx, dy)
//     Player_NumDisplay(std::nullopt, {}, 1, 80);  // a heal of 80 rising over the main role
//
// The numbers are drawn on a layer of the map (so they move with the world) and carried to
// their end by their own actions; every call is also recorded (tests and the demo's log read
// the records).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/hud/PlayerHead.h"
#include "client/hud/Revive.h"
#include "client/world/HudHooks.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

// One floating number asked for.
struct NumDisplayRecord {
    std::optional<ActorKey> key;  // nothing: the main role
    engine::Vec2 direction;
    int kind = 0;
    int64_t value = 0;
    bool fromPet = false;
};

// The number kinds the world's callers use.
inline constexpr int kNumDamage = 0;
inline constexpr int kNumHeal = 1;
inline constexpr int kNumCritical = 3;
inline constexpr int kNumDodge = 4;
inline constexpr int kNumResist = 5;
inline constexpr int kNumImmune = 6;
inline constexpr int kNumInvincible = 7;
inline constexpr int kNumLifeSteal = 106;
inline constexpr int kNumSpecialHit = 112;
// A number's children: the image before the digits and the percent sign after them.
inline constexpr int kNumPrefixTag = 2;
inline constexpr int kNumSuffixTag = 3;
// The number layer's depth on the map layer, and how long a number lives.
inline constexpr int kNumLayerZOrder = 9999;
inline constexpr float kNumLifeSeconds = 1.6f;

// A floating number over an actor (nothing: the main role) of a kind (0 damage, 1 heal, 3
// critical, 4 dodge, 5 resist, 6 immune, 7 invincible, 8 to 10 special hits, 101 to 105
// percentages, 106 life steal, 107 to 110 positive effects, 111 invincible, 112 special
// label), showing the magnitude of value. Kind 2 and kinds outside the table draw nothing,
// nor does anything while the damage numbers are switched off. fromPet shows kinds 0 and 3 in
// the critical digits and nothing of other kinds. Numbers over the main role, heals and
// immunities rise straight up; others fly along direction (screen sense, y up), and straight
// up when it has no length.
void Player_NumDisplay(const std::optional<ActorKey>& key, engine::Vec2 direction, int kind,
                       int64_t value, bool fromPet = false);
const std::vector<NumDisplayRecord>& numDisplays();
// The layer on the map layer that holds the numbers in flight; null before the first number
// or once the map layer is gone.
engine::Node* numberLayer();
// The point divided by its length; nothing for a point without length.
std::optional<engine::Vec2> NormalizeVec(engine::Vec2 point);

void resetCombatHud();

}  // namespace client
