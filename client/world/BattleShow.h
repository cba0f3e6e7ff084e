// The battle display on actors: the HP bar over an actor (the ordinary bar, or the plate of a
// kind-27 monster), the floating numbers of a hit directed away from the attacker, and the
// speech bubble over an actor.
//
//     update_blood("Monster-7");                        // bar in step with its HP, gone at 0
//     Player_BattelShow("Monster-7", 3, 1200, "Player-1");  // a critical 1200, from Player-1
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"

namespace client {

// The tags on the actor node: the speech bubble and the HP bar holder (its bar carries tag 1).
inline constexpr int kSayBubbleTag = 2;
inline constexpr int kHpHolderTag = 3;
inline constexpr int kHpHolderOrder = 9;
inline constexpr int kHpBarTag = 1;
// The monster kind that wears the large plate.
inline constexpr int64_t kPlateMonsterType = 27;
// The bar sizes at full HP.
inline constexpr float kHpBarWidth = 59, kHpBarHeight = 8;
inline constexpr float kPlateBarWidth = 170, kPlateBarHeight = 17;
inline constexpr double kSaySeconds = 3;

// Floats the amount as a number of the kind over the target (an empty key: the main role),
// directed away from the attacker; nothing when the target or the attacker is not in the
// registry (an empty attacker is none). When attacker and target are the same actor only its
// HP bar is refreshed. A main-role target refreshes the HUD head.
void Player_BattelShow(const ActorKey& id, int64_t kind, std::optional<int64_t> value,
                       const ActorKey& attacker);
// Keeps the HP bar over the actor in step with its HP: built when missing, removed at 0 HP or
// below. A maximum of 0 or less shows an empty bar.
void update_blood(const ActorKey& id);
// Shows the text (received markup already validated, or the client's own) in a speech bubble
// over the actor (nothing: the main role) for 3 s; a second call replaces the bubble.
void Player_Say(const std::optional<ActorKey>& id, const std::string& text);
// How often Player_BattelShow was called for the key since the last reset (tests).
int battleShowCount(const ActorKey& key);
void resetBattleShow();

}  // namespace client
