// The tracker's acceptance animations as the HUD's quest-accept hook reaches them.
// Least form: the tracker is not built: the new-quest animation and the row animations are
// only counted.
#pragma once

#include <cstddef>

#include "engine/node/Node.h"

namespace client {

// The tracker's animation for the first quest of an empty list.
void NewMission_Ani();
// The tracker's row node (null while the tracker is not built) and its row animation.
engine::Node* getMissionItemNode();
void MissionItem_Ani(engine::Node* node, size_t row);
// How often each ran since the last reset (tests).
int newMissionAnimations();
int missionItemAnimations();
void resetTrackerAnims();

}  // namespace client
