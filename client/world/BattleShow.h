// The battle display on actors: HP bars over actors and the HUD head of the main role.
// Least form: no HP bar is drawn yet; the actors whose bar was asked for are only counted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"

namespace client {

// Shows the HP bar of the actor `id` after a change of `value` (nothing: no change) caused by
// `attacker`.
void Player_BattelShow(const ActorKey& id, int64_t kind, std::optional<int64_t> value,
                       const ActorKey& attacker);
// Keeps the HP bar over the actor in step with its HP.
void update_blood(const ActorKey& id);
// Shows the text (received markup already validated, or the client's own) in a speech bubble
// over the actor (nothing: the main role) for 3 s.
void Player_Say(const std::optional<ActorKey>& id, const std::string& text);
// How often the bar of the key was asked for since the last reset (tests).
int battleShowCount(const ActorKey& key);
void resetBattleShow();

}  // namespace client
