// The HUD's function menu and the function unlocks as the HUD frame reaches them: the menu
// opened and closed by the function-menu button, the HUD root handed over at each build, the
// older menu's visibility, and whether a function of Lock_Function_List is learned.
// Least form: the menu only keeps its open state and the root it was handed; every function
// reads as learned; the older menu is never built.
#pragma once

#include "engine/node/Node.h"

namespace client {

// Opens or closes the function menu of the HUD root.
void do_functionList(engine::Node* root);
// Whether the function menu is open.
bool get_Menu_State();
// The HUD root that the function menu works on.
void set_mainnode_UI_FUNCTION(engine::Node* root);
engine::Node* mainnodeUiFunction();
// Whether the function of that id is learned.
bool functionLearned(int id);
// Shows or hides the older function menu.
void SetVisibleUI_Main_Function(bool visible);

void resetFunctionMenu();

}  // namespace client
