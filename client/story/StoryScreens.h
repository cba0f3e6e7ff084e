// The prologue and story-instance screens as the world's map switch and the joystick reach
// them.
// The story HUD is StoryHud.h; the step-1 hooks are the single mode's (SingleMode.cpp); the
// first-guide popup is GuideDialogs.h.
#pragma once

#include <cstdint>

namespace client {

// Leaves prologue mode (the map change from 8500 to 1004): camera, weapon, bond skill, HUD
// and the pieces the prologue left on the map.
void g_ClearJuQingData();
// Closes the first-guide popup without pressing anything (GuideDialogs.h).
void CloseUI_TipsForFish_JustClose();
// Opens or closes the story-instance HUD as the current map asks.
void Open_JuQing_UI();
// Starts or resumes the prologue on every arrival on the story map (once per run), and hides
// and locks the HUD buttons.
void CG_start();
// Asks the scripted prologue to close its hint page (a joystick step).
void Close_TIPS_Page();
// Plays the story point of the current map at cell (x, y), once (the main role's reports).
void CheckStory(int64_t x, int64_t y);
// The offline prologue's hint next to an NPC (SingleMode.cpp).
void Story_Mode_NPC_CLICK();

}  // namespace client
