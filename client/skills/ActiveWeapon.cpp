#include "client/skills/ActiveWeapon.h"

namespace client {
namespace {

constexpr int kSwordSlot = 10;
constexpr int kStaffSlot = 11;

int& activeWeapon() {
    static int weapon = kWeaponSword;
    return weapon;
}

}  // namespace

int GetNowWeapon() { return activeWeapon(); }

void ChangeWeapon_UI_Main_Skill(int weaponPos, bool /*silent*/) {
    if (weaponPos == kSwordSlot) activeWeapon() = kWeaponSword;
    if (weaponPos == kStaffSlot) activeWeapon() = kWeaponStaff;
}

void resetActiveWeapon() { activeWeapon() = kWeaponSword; }

}  // namespace client
