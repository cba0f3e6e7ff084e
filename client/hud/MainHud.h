// The main HUD's frame: the layout "主界面_主角头像" built once per run when the world is first
// created, the panels it pushes before its root (quest tracker, skill bar, minimap, experience
// bar and its overlay, target frame), the main role's buff strip on the map button, the chat
// clip, the sliding top row of mall and event buttons with its packing, and the first-charge
// button. Features reach the HUD's widgets by tag through its root (the tags of HudTags.h).
//
//     PushUI(UI_Player_Head());          // the world's creation, after the map is set
//     if (getPlayerHeadNode()) BtnSort(); // after showing or hiding a top-row button
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

class CBuffView;

// Builds the HUD (closing an earlier one first) and returns its root, which the caller
// pushes; null when the layout is missing.
engine::Node* UI_Player_Head();
// The set-up step of the build.
void InitUI_Player_Head();
// Takes every child off the root, removes the root and forgets it; nothing without a root.
void CloseUI_Player_Head();

// The HUD root (its bag button is widget 30573), or null before the HUD exists.
engine::Node* getPlayerHeadNode();
engine::Node* Get_UI_Player_Head();
// Stands a node in for the HUD root (null: none), for tests of the features that read it.
void setPlayerHeadNode(engine::Node* root);

// The main role's buff strip (null before the first build) and, with a root, the map button
// that carries it and the strip's width.
CBuffView* Get_UI_Player_BuffView();
std::optional<std::pair<engine::Node*, float>> UI_PlayerHeader_BuffParent();
// The strip's width as it reported it when made (0 before the first build).
float UI_PlayerHeader_BuffWidth();
// The strip's x at −(width + 5) and at −(width + 100); nothing without root, button or strip.
void UI_PlayerHeader_SetBuffViewPos();
void UI_PlayerHeader_SetBuffViewPos_Far();
// Shows or hides the map button 44519 with the strip on it; nothing without a root.
void PlayerHead_setBarVisible(bool visible);
// Adds the node to the HUD root; nothing when either is null.
void PushUI_Main(engine::Node* node);
// The chat strip's clipping panel in 7929 (null before the build).
engine::Node* getChatClip();

// Packs the top row: the visible buttons take the first slots in the fixed order. Callers
// check for the root first.
void BtnSort();
// A tap on the top-row toggle 41663: folds an unfolded row, unfolds a folded one, sliding it
// over 0.25 s with the row's first buttons and the toggle untouchable meanwhile.
void toggleTopRow();
// Unfolds the top row when it is folded.
void set_ShangC_btnSlideOn();
// Whether the top row is unfolded (true at the start of the run) and whether it is sliding.
bool topRowUnfolded();
bool topRowSliding();
// Shows or hides the top-row toggle 41663; nothing without a root.
void Set_Shop_ICON(bool visible);
// Shows or hides the first-charge button while its reward has not been taken; the caller
// checks for the root.
void g_setFirstPayVisibleB(bool visible);
// Brings the first-charge button up to the first-charge status.
void g_upDateFirstPay();
// What a tap on the function-menu button does.
void g_Btn_12397_Click();

// The laid-out positions of the ten function-menu buttons as the last build recorded them,
// line 1 first (skills, clan, five elements, god weapon, war mount, then equipment, pets,
// formations, wings, realm).
const std::vector<std::pair<int, engine::Vec2>>& functionMenuLayout();
// Where the last build found each of the 20 top-row slots (the mall's own position first).
const std::vector<std::pair<int, engine::Vec2>>& topRowSlots();

// The module state as at the start of a run (tests and the client's reset).
void resetMainHud();

}  // namespace client
