// The main role's active weapon, as the skill bar keeps it: 1 the sword, 3 the staff.
// Least form: the skill bar's weapon switch is not built; the switch only stores the weapon
// (slot 10 the sword, 11 the staff) and shows nothing.
#pragma once

namespace client {

inline constexpr int kWeaponSword = 1;
inline constexpr int kWeaponStaff = 3;

// The active weapon type (the sword until a switch).
int GetNowWeapon();
// Makes the weapon of slot 10 (sword) or 11 (staff) the active one; another slot is ignored.
// silent: no switch animation.
void ChangeWeapon_UI_Main_Skill(int weaponPos, bool silent = false);
// The sword again (tests, a new run).
void resetActiveWeapon();

}  // namespace client
