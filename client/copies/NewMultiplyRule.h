// The rules popup module of the multiplayer copies, UI_NewMultiply_Rule (loaded by loader
// step 4). It defines CloseTouch_List for its own list when it loads; the duel help module
// defines the same global later, and that definition is the one in force (duels/DaoHuInfo.h).
#pragma once

namespace client {

inline constexpr const char* kNewMultiplyRuleModule = "res/UIEditor/Code/UI_NewMultiply_Rule";

// The rules popup's definition: whether its list takes touches.
void UI_NewMultiply_Rule_CloseTouch_List(bool enabled);
bool multiplyRuleListTouchEnabled();

// What the module does when it loads: defines CloseTouch_List.
void loadNewMultiplyRuleModule();

}  // namespace client
