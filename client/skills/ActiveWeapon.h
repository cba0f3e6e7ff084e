// The main role's active weapon and its switch: the sword (1) or the staff (3), held in
// WeaponType; the skill bar shows the skills of the active one.
//
// The player asks the server with 3-27 (the bar's switch button 31015, or the buttons 14216 and
// 62183 of the weapon-change widget); the server's 3-27 names the active equipment position,
// 10 the sword and 11 the staff, and the client applies it: the HUD banner, a 30-s switch
// cooldown with its wipe on 31015, the bar redrawn and the switch skill of the new weapon cast
// (100000 for the sword at the staff's specialization level, 200000 for the staff at the
// sword's). The character base message 2-64 applies the position silently: no banner, no
// cast. The first switch applied in a run only sets the weapon.
//
//     ChangeWeapon_UI_Main_Skill(11);              // the staff, with banner and cast
//     ChangeWeapon_UI_Main_Skill(10, true);        // the sword, silently
//     ChangeWeapon_UI_Main_Skill(0, false, true);  // the other weapon, whatever the position
//
// The switch request is sent before the unlock-level test (the server's reply decides); below
// the unlock level the story instance switches at once on its own.
#pragma once

#include <cstdint>

#include "client/skills/SkillCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stActiveWeaponChange;
}

namespace client {

// The two weapon positions of the equipment.
inline constexpr int kSwordWeaponPos = 10;
inline constexpr int kStaffWeaponPos = 11;
// Seconds between two switches.
inline constexpr double kWeaponChangeCooldown = 30;
// The switch skills and the weapon models.
inline constexpr int64_t kSwordSwitchSkill = 100000;
inline constexpr int64_t kStaffSwitchSkill = 200000;
inline constexpr int64_t kSwordWeaponModel = 60003;
inline constexpr int64_t kStaffWeaponModel = 61005;
// The transform-skill button of the bar, hidden by every switch.
inline constexpr int kTransformSkillButtonTag = 40612;

// Seconds left of the switch cooldown; the skill bar's countdown lowers it.
extern double WeaponChangeCD;
// 1 until the first switch applied in the run.
extern int FirstWeaponInit;

// The main role has reached the level at which the switch opens (row 2 of
// mydb_FunctionOpen_tbl); false without that row.
bool weaponSwitchUnlocked();

// The server's 3-27: a refusal shows 25000 + its code, else the switch is applied.
void CallBack_3_27(const netData::stActiveWeaponChange& reply);
// Binds 3-27 to CallBack_3_27, replacing any other binding (the bar, when it is created).
void bindWeaponChangeReply();

// The bar's switch button 31015 in a touch phase (it acts on the release), and its press as
// if released (the prologue).
void pressWeaponSwitch(int phase);
// A button of the weapon-change widget (14216 or 62183) in a touch phase; widget zooms.
void pressWeaponWidgetButton(int tag, int phase, engine::Node* widget);

// The sword again, no cooldown, the first switch still to come (tests, a new run).
void resetActiveWeapon();

}  // namespace client
