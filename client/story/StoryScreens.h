// The prologue and story-instance screens as the world's map switch and the joystick reach
// them.
// Least form: no story screen or prologue script is built yet: there is no story data to
// clear, the first-quest hint is never open, the story HUD never opens, the prologue does not
// start and has no hint page to close, and no map has story points.
#pragma once

#include <cstdint>

namespace client {

// Clears the story instance's data (leaving the prologue map).
void g_ClearJuQingData();
// Closes the first-quest hint without pressing it.
void CloseUI_TipsForFish_JustClose();
// Opens or closes the story-instance HUD as the current map asks.
void Open_JuQing_UI();
// Starts the prologue on the story map.
void CG_start();
// Asks the scripted prologue to close its hint page (a joystick step).
void Close_TIPS_Page();
// Plays the story point of the current map at cell (x, y), once (the main role's reports).
void CheckStory(int64_t x, int64_t y);
// Whether the current map is the prologue's story map (never, until the prologue is built).
bool IsInJuQingFuBen();
// The offline prologue's hint next to an NPC; nothing until the prologue is built.
void Story_Mode_NPC_CLICK();

}  // namespace client
