// The knock-away and push of actors along a line, each run by a timer per actor.
// Least form: nothing knocks away or pushes yet, so there are no timers to stop.
#pragma once

#include <cstdint>
#include <optional>

#include "client/effects/ActorKey.h"

namespace client {

// Knocks the victim (nothing: the main role) away from its killer, fading it out.
void Player_PUSH_PULL(const std::optional<ActorKey>& victim,
                      const std::optional<ActorKey>& killer);
// Dashes the actor (nothing: the main role) to the cell.
void Player_PUSH(const std::optional<ActorKey>& id, int64_t cellX, int64_t cellY);
// Stops the actor's knock-away timer.
void Player_PUSH_PULL_Del(const ActorKey& id);
// Stops the actor's push timer.
void Player_PUSH_Del(const ActorKey& id);

}  // namespace client
