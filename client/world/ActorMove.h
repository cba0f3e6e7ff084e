// Two moves outside the path system, each run by one per-frame timer per actor: the knock-away
// of a killed monster (pushed 90 pixels away from its killer, then faded out and deleted) and
// the dash of a movement skill (20 pixels a frame, not scaled by the frame time, to a cell).
// A second call for an actor while its timer runs is ignored.
#pragma once

#include <cstdint>
#include <optional>

#include "client/effects/ActorKey.h"

namespace client {

// The knock-away: speed in pixels per 1/62.5-s unit (3 with a chance of 30 %), distance, the
// pause before the fade and the fade's fall per unit.
inline constexpr double kKnockSpeed = 12;
inline constexpr double kKnockSlowSpeed = 3;
inline constexpr double kKnockDistance = 90;
inline constexpr double kKnockFadePause = 30;
inline constexpr double kKnockFadeStep = 2;
inline constexpr double kDashStep = 20;

// Knocks the victim (nothing: the main role) away from its killer, fading it out.
void Player_PUSH_PULL(const std::optional<ActorKey>& victim,
                      const std::optional<ActorKey>& killer);
// Dashes the actor (nothing: the main role) to the cell.
void Player_PUSH(const std::optional<ActorKey>& id, int64_t cellX, int64_t cellY);
// Stops the actor's knock-away timer (the actor's removal calls it).
void Player_PUSH_PULL_Del(const ActorKey& id);
// Stops the actor's dash timer without placing it, and forgets its walk's sub-cell offset (the
// actor's removal calls it).
void Player_PUSH_Del(const ActorKey& id);
// Whether a knock-away or a dash of the actor runs (tests).
bool knockAwayRunning(const ActorKey& id);
bool dashRunning(const ActorKey& id);

// No timers (the world's reset).
void resetActorMove();

}  // namespace client
