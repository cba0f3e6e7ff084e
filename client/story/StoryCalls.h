// The prologue's and the guide's services to the world's messages and NPC clicks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/effects/ActorKey.h"

namespace client {

inline constexpr int kStoryMapId = 8500;

// Records the single-mode step (SingleMode.h); 999 starts nothing, another step begins
// single mode: the save, offline mode on and the offline tick.
void Update_SingleStory(int64_t step);
int64_t singleStoryStep();
// The offline NPC click: only at step 1, on the guide NPC; nothing in this system.
void Story_NPC_CLICKEVEN(const ActorKey& npc);
// Whether the current map is the story map 8500.
bool IsInJuQingFuBen();
// The number of the prologue scene being played (0 before the first).
int returnLocalStep();
// Shows step `step` of guide chapter `funcId` (GuideRunner.h); a chapter or step the step
// table lacks logs and shows nothing.
void Run_NoobsHelp(int64_t funcId, int64_t step);

// Whether a forced guide step's overlay is shown (the guide's registries are GuideButtons.h).
bool Is_NoobsHelp();

// Ends single mode: the HUD and the role restored, offline mode off, 2-95 with step 999.
void SendSevers_SingleStory_IsFinished();

}  // namespace client
