// The knock-away and push of actors along a line, each run by a timer per actor.
// Least form: nothing knocks away or pushes yet, so there are no timers to stop.
#pragma once

#include "client/effects/ActorKey.h"

namespace client {

// Stops the actor's knock-away timer.
void Player_PUSH_PULL_Del(const ActorKey& id);
// Stops the actor's push timer.
void Player_PUSH_Del(const ActorKey& id);

}  // namespace client
