// The prologue's, the story instances' and the guide's services to the other subsystems: the
// story map and prologue step, the guide's steps, the end of single mode, the story chains and
// the story HUD's driver flags.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"

namespace client {

// Records the single-mode step (SingleMode.h); 999 starts nothing, another step begins
// single mode: the save, offline mode on and the offline tick.
void Update_SingleStory(int64_t step);
int64_t singleStoryStep();
// The offline NPC click: only at step 1, on the guide NPC; nothing in this system.
void Story_NPC_CLICKEVEN(const ActorKey& npc);
// The number of the prologue scene being played (0 before the first).
int returnLocalStep();
// Shows step `step` of guide chapter `funcId` (GuideRunner.h); a chapter or step the step
// table lacks logs and shows nothing.
void Run_NoobsHelp(int64_t funcId, int64_t step);

// Whether a forced guide step's overlay is shown (the guide's registries are GuideButtons.h).
bool Is_NoobsHelp();

// Ends single mode: the HUD and the role restored, offline mode off, 2-95 with step 999.
void SendSevers_SingleStory_IsFinished();

// The instance kind whose maps play story rows besides the story instances' (44), and the arrow
// over the main role that points to a wave's place, which the instance HUD shows too.
inline constexpr int kStoryRowsInstanceKind = 38;
inline constexpr int kStoryArrowTag = 456123;
inline constexpr const char* kStoryArrowImage = "res/img/Ani/direction.png";

// Plays the chain that starts at row id; with endFlag the pass screen opens at its end.
// Nothing without an id or off the maps of kinds 44 and 38.
void startCG(std::optional<int64_t> cgGroupId, bool endFlag = false);
// The story HUD's auto-run driver's flags, all true at start and kept across instances.
void setJuQingSpecialMark(bool on);
void setJuQinfTmp(bool on);

// The story flag: true while a chain plays.
void g_setIsCGPlaying(bool playing);
bool g_isCGPlaying();

}  // namespace client
