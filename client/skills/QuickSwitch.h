// The quick-switch bar: a fold-out strip with three one-tap switches, the pet that is out, the
// active pet bond skill and the weapon. Three screens: the bar frame "切换01" (fold button
// 50330, which is also the node that slides, and the horizontal list 34723), the main panel
// "切换02" with the three entries, built into the frame's list, and the sub-list "切换03" of at
// most four choices, appended after the main panel while the pet or bond-skill entry is open.
//
// Nothing in play builds the bar frame, so the fold button's press and the sub-list openers
// from outside do nothing; the weapon entry's checks, request and switch cast run all the
// same. The live piece is the pet revive countdown Pet_X_X, which the pet-died message sets
// and which the main panel's pet head shows as a sweep of a full 300 s.
//
//     engine::Node* bar = UI_KuaiJieFangShi();  // the frame, with the main panel in its list
//     g_press_btn_KJFS_50330();                  // opens: slides out by 15 px a frame to 143
//     Add_PetList_UI_KJFS();                     // the pets to call out, or 350001
//     Pet_X_X(60, petId);                        // the revive countdown, 1-s ticks
//
// Every button acts on its release only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "client/skills/SkillHooks.h"
#include "client/skills/SkillCalls.h"
#include "engine/node/Node.h"

namespace client {

// The bar frame "切换01".
inline constexpr int kKJFSFoldButtonTag = 50330;
inline constexpr int kKJFSListTag = 34723;
inline constexpr int kKJFSArrowTag = 20849;
// The main panel "切换02".
inline constexpr int kKJFSPetEntryTag = 52636;
inline constexpr int kKJFSPetHeadTag = 48106;
inline constexpr int kKJFSPetNameTag = 50573;
inline constexpr int kKJFSBondEntryTag = 19880;
inline constexpr int kKJFSBondIconTag = 28815;
inline constexpr int kKJFSBondNameTag = 54796;
inline constexpr int kKJFSWeaponEntryTag = 29209;
inline constexpr int kKJFSWeaponIconTag = 19926;
inline constexpr int kKJFSWeaponLabelTag = 29005;
// The sub-list "切换03": entries, icons and name labels 1 to 4.
inline constexpr int kKJFSChoiceTags[4] = {7276, 11155, 38067, 8061};
inline constexpr int kKJFSChoiceIconTags[4] = {14767, 21764, 47161, 62269};
inline constexpr int kKJFSChoiceNameTags[4] = {51570, 47818, 62733, 60007};

// The slide: 15 px a frame between 0 (folded) and 143 (open).
inline constexpr float kKJFSSlideStep = 15;
inline constexpr float kKJFSSlideOpen = 143;
// The full lengths of the pet revive sweep and of the weapon switch sweep, in seconds.
inline constexpr double kKJFSReviveSweep = 300;
inline constexpr double kKJFSWeaponSweep = 20;

// The sub-list's modes.
inline constexpr int kKJFSPets = 1;
inline constexpr int kKJFSBondSkills = 2;
inline constexpr int kKJFSWeapons = 3;

// --- the bar frame ---
// Builds the frame with the main panel in its list and returns its root; null when it exists.
engine::Node* UI_KuaiJieFangShi();
void InitUI_KuaiJieFangShi();
void UpdateUI_KuaiJieFangShi();
void CloseUI_KuaiJieFangShi();
void SetVisibleUI_KuaiJieFangShi(bool visible);
std::optional<bool> GetVisibleUI_KuaiJieFangShi();
engine::Node* KuaiJieFangShi_getMainNode();
// 0 folded, 1 open.
int KuaiJieFangShi_getState();
// The slide offset in pixels, 0 to 143.
float KuaiJieFangShi_getOffset();

void Change_UI_KJFS_Main();
// Open the sub-list on pets, bond skills or weapons; nothing while the frame is not built.
void Add_PetList_UI_KJFS();
void Add_JBList_UI_KJFS();
void Add_WPList_UI_KJFS();

// --- the main panel ---
engine::Node* UI_KJFS_Main();
void InitUI_KJFS_Main();
void UpdateUI_KJFS_Main();
void CloseUI_KJFS_Main();
void SetVisibleUI_KJFS_Main(bool visible);
std::optional<bool> GetVisibleUI_KJFS_Main();
engine::Node* Get_KJFS_Main();
// A release on the weapon entry: refusals 200048 (stunned), 200010 (cooling down) and a silent
// one while a skill plays; else 3-27, the switch cast (380118 below the unlock level), the
// fold, and in offline mode the switch applied at once.
void g_qiehuanwuqi();
// Sets the pet revive countdown (petId is not read); the first call starts its 1-s timer,
// which ends when the countdown reaches 0.
void Pet_X_X(double seconds, int64_t petId = 0);
// The countdown's value in seconds.
double petReviveCountdown();

// --- the sub-list ---
engine::Node* UI_KJFS_SUB(int mode);
void InitUI_KJFS_SUB();
void UpdateUI_KJFS_SUB();
void CloseUI_KJFS_SUB();
void SetVisibleUI_KJFS_SUB(bool visible);
std::optional<bool> GetVisibleUI_KJFS_SUB();
engine::Node* Get_KJFS_SUB();
// The mode (1 at load) and the choices of the entries shown, pet guids or skill ids.
int KJFS_SUB_mode();
const std::vector<int64_t>& KJFS_SUB_choices();
// A release on choice entry n (1 to 4): 19-4 or 19-24 with its choice (nothing without one),
// then the fold.
void pressKJFSChoice(int n);
void g_press_btn_KJFS_7276();

// The three modules, the revive listener of the pet-died message and the state reset.
void registerQuickSwitch();
// Folded, no offset, no countdown, nothing built (the state reset).
void resetQuickSwitch();

}  // namespace client
