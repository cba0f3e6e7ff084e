// The single-player prologue's state and hooks. Its hooks are wired into login, the world and
// the HUD, but login marks it finished (step 999) at every entry into the game, so it never
// begins: the hooks return without effect outside their steps. The end of single mode
// (SendSevers_SingleStory_IsFinished, StoryCalls.h) can still be reached from the HUD's
// finish button and reports step 999 to the server (2-95).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/world/Actors.h"

namespace client {

// The prologue step: 0 not begun, 1 to 6 its own steps, 999 finished.
extern int64_t Single_Mode_jqinsstep;
// The kill counters of steps 1 to 6.
extern std::array<int64_t, 6> Single_Mode_Kill_NUM;

// What single mode changes on the main role, saved when it begins.
struct SingleModeSave {
    bool saved = false;
    std::vector<Actor_Skill_Data> Skill;
    int64_t WuQi_Ani_ID = 0;
    int64_t YiFu_Ani_ID = 0;
    int64_t HPMax = 0;
    int64_t MPMax = 0;
};
const SingleModeSave& singleModeSave();

// The combat flag the offline tick reads. Only single mode's own steps 1 to 6 would switch it
// on, and the client never enters them (single mode goes from not begun to finished), so it
// stays off in play; tests set it to reach the tick's fighting half.
bool singleModeCombat();
void setSingleModeCombat(bool on);

// A cell-triggered story scene of a map.
struct StoryTrigger {
    int mapId = 0;
    int64_t x = 0, y = 0;
};
// The story-trigger list CheckStory looks in; empty.
const std::vector<StoryTrigger>& storyTriggers();

// The offline hits' kill notice for an actor other than the main role brought to 0 HP.
void singleModeKill(const ActorKey& victim);

void resetSingleMode();

}  // namespace client
