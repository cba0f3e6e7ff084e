// The prologue's and the guide's services to the world's messages and NPC clicks.
// Least form: the story runner is not built: the step is kept, and the click only logs a
// line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/effects/ActorKey.h"

namespace client {

inline constexpr int kStoryMapId = 8500;

// Records the story-instance step; 999 starts nothing.
void Update_SingleStory(int64_t step);
int64_t singleStoryStep();
// The offline prologue's NPC click.
void Story_NPC_CLICKEVEN(const ActorKey& npc);
// Whether the current map is the story map 8500.
bool IsInJuQingFuBen();
// The number of the prologue scene being played (0 before the first).
int returnLocalStep();
// Shows step `step` of guide chapter `funcId` (GuideRunner.h); a chapter or step the step
// table lacks logs and shows nothing.
void Run_NoobsHelp(int64_t funcId, int64_t step);

void resetStoryCalls();

// Whether a forced guide step's overlay is shown (the guide's registries are GuideButtons.h).
bool Is_NoobsHelp();

// Ends the single-player prologue; only logged.
void SendSevers_SingleStory_IsFinished();

}  // namespace client
