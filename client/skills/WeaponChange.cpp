/*
 * Keeps the weapon-change widget in one screen slot that the functions below open, close and show,
 * and answers for a switch tip that never exists.
 */
#include "client/skills/WeaponChange.h"

#include "client/frame/ScreenSlot.h"

namespace client {
namespace {

// Made on first use, so the slot does not depend on the order in which statics are initialised.
ScreenSlot& widget() {
    static ScreenSlot slot("武器切换", {.logTag = "skills"});
    return slot;
}

}  // namespace

engine::Node* UI_Main_WeaponChange() {
    // Null tells the caller there is nothing new to push; the open widget is left as it is.
    if (widget().isOpen()) return nullptr;
    return widget().open("no weapon-change widget");
}

engine::Node* Get_UI_Main_WeaponChange() { return widget().root(); }
void InitUI_Main_WeaponChange() {}
void UpdateUI_Main_WeaponChange() {}
void CloseUI_Main_WeaponChange() { widget().close(); }
void SetVisibleUI_Main_WeaponChange(bool visible) { widget().setVisible(visible); }
std::optional<bool> GetVisibleUI_Main_WeaponChange() { return widget().visible(); }

// The tip is switched off: nothing is ever open.
engine::Node* UI_Weapon_Change_Tips(const std::string&) { return nullptr; }
void InitUI_Weapon_Change_Tips() {}
void UpdateUI_Weapon_Change_Tips() {}
void CloseUI_Weapon_Change_Tips() {}
void SetVisibleUI_Weapon_Change_Tips(bool) {}
// No value means there is no tip, as opposed to false for a hidden one.
std::optional<bool> GetVisibleUI_Weapon_Change_Tips() { return std::nullopt; }

}  // namespace client
