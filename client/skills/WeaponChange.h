// The weapon-change widget: a small screen of its own (layout "武器切换") that carries two more
// weapon-switch buttons, 14216 and 62183. It has no state and binds nothing itself: the skill
// bar pushes it just before its own layout and binds its buttons, and it then stays for the
// run, keeping its visibility while the bar is hidden.
//
// The switch tip that a switch would show is switched off: UI_Weapon_Change_Tips builds
// nothing, and its other functions act on an open tip only, so they do nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The widget's buttons: the one that asks with no field set, and the one that asks with code 0
// only while it is visible.
inline constexpr int kWeaponWidgetButtonTag = 14216;
inline constexpr int kWeaponWidgetButtonVisibleTag = 62183;

// Builds the widget and returns its root for PushUI; null when it exists already.
engine::Node* UI_Main_WeaponChange();
// The root, or null before it is built.
engine::Node* Get_UI_Main_WeaponChange();
void InitUI_Main_WeaponChange();
void UpdateUI_Main_WeaponChange();
// Removes the root with its children and forgets it.
void CloseUI_Main_WeaponChange();
// Nothing before the widget is built.
void SetVisibleUI_Main_WeaponChange(bool visible);
std::optional<bool> GetVisibleUI_Main_WeaponChange();

// The switch tip: builds and shows nothing, so the switch's PushUI is given null.
engine::Node* UI_Weapon_Change_Tips(const std::string& weaponName);
void InitUI_Weapon_Change_Tips();
void UpdateUI_Weapon_Change_Tips();
void CloseUI_Weapon_Change_Tips();
void SetVisibleUI_Weapon_Change_Tips(bool visible);
std::optional<bool> GetVisibleUI_Weapon_Change_Tips();

}  // namespace client
