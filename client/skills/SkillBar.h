// The HUD's skill bar: the combat layer of the main HUD, built once from the layout "主界面_技能"
// and kept for the run. It holds the four skill buttons of the active weapon, the weapon-switch
// button and the widgets of the bond-skill, transform and auto-fight buttons, the target swipe
// area, the NPC button and the side panel (the casting side and the buttons' own modules bind
// those).
//
//     PushUI(UI_Main_Skill());        // once, when the HUD starts; nothing when the bar exists
//     UpdateUI_Main_Skill();          // after the skill list, a cooldown, a map entry
//     UpdateUI_Main_Skill(true);      // the same, rebuilding the slots first
//
// The slots map bar positions 1 to 4 to indices into the main role's skill list: a skill of the
// active weapon that is a bar skill (IsSkillAssault 1) and no bond skill stands at the Order of
// its stage row of mydb_Skill_LearnConfig_tbl. The server replaces that list (2-6), so every
// use of a slot checks its index against the list as it is now: an index past its end is an
// empty slot until the next rebuild.
//
// Cooldowns: the skills' leftMs count down by the wall clock on a 0.2-s timer; a refresh starts
// the wipe of slots 2 to 4 only when a new cooldown arrived or the slot holds another skill
// (each slot keeps the cooldown its wipe was last started for). Slot 1 never shows a wipe.
//
// The double-tap guard CanUseSkillNow: a press takes it for 0.1 s, before the cooldown test, so
// a tap on a cooling skill blocks the other buttons too; the cooldown reply (7-10) and the
// cast-failed reply (7-237) release it early.
#pragma once

#include "client/skills/BondSkill.h"
#include "client/skills/SkillBarPanel.h"
#include "client/skills/SkillCast.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

struct Actor_Skill_Data;

// The skill bar's root, or null before the bar exists.
engine::Node* getMainSkillNode();
engine::Node* Get_MainSkill_MainNode();
engine::Node* Get_UI_Main_Skill();
// Stands a node in for the skill bar's root (null: none), for the world's tests.
void setMainSkillNode(engine::Node* root);

// Builds the bar once (the weapon-change widget is pushed first) and returns its root for
// PushUI; null when the bar exists or its layout is missing.
engine::Node* UI_Main_Skill();
// The creation steps after the binding: the bond-skill button, the hidden menu buttons, the
// cooldown countdown, the 3-27 binding and the auto-fight button. Called by UI_Main_Skill.
void InitUI_Main_Skill();
// Redraws slots, locks, the weapon-switch button and the wipes; force rebuilds the slots
// first. Nothing before the bar exists.
void UpdateUI_Main_Skill(bool force = false);
// Takes the bar down (nothing calls it in play: the bar stays for the run).
void CloseUI_Main_Skill();

// Shows the root at y 0, or hides it and moves it to y 9999. The _EX form does the same; the
// _FuBen and _Level forms are hooks without effect. All do nothing without a bar.
void SetVisibleUI_Main_Skill(bool visible);
void SetVisibleUI_Main_Skill_EX(bool visible);
void SetVisibleUI_Main_Skill_FuBen(bool visible);
void SetVisibleUI_Main_Skill_Level(bool visible);
// The root's visible flag; nothing without a bar.
std::optional<bool> GetVisibleUI_Main_Skill();

// Bar slot 1..4 -> index into the main role's skill list; slots without a skill are absent.
using SkillBarSlots = std::map<int, size_t>;
// The slots as last built.
const SkillBarSlots& GetShowSkilList();
// The skill of a slot in the main role's list as it is now; null for an empty slot, an index
// past the list's end or no main role.
Actor_Skill_Data* skillOfSlot(int slot);

// The skill-button lock: true lets the bar cast again (7-10 and 7-237 set it).
extern bool CanUseSkillNow;

// Records a learned skill on the main role: an entry of that id takes the level (its stars
// cleared), else one is appended with no cooldown; the slots are rebuilt at the refresh that
// follows.
void LearnNewSkill_UI_Main_Skill(int64_t skillId, int64_t level, int64_t belong = 0);

// The four skill buttons and their slots.
inline constexpr int kSkillButton1Tag = 6566;
inline constexpr int kSkillButton2Tag = 46710;
inline constexpr int kSkillButton3Tag = 45620;
inline constexpr int kSkillButton4Tag = 14170;
// The weapon-switch button of the bar.
inline constexpr int kWeaponSwitchButtonTag = 31015;
// Children the bar puts on its buttons: the lock, the new-skill ring, the aimed-cast mark.
inline constexpr int kSlotLockTag = 13145;
inline constexpr int kNewSkillRingTag = 12345;
inline constexpr int kAimedCastMarkTag = 13567;

// Presses as if released: skill button n (1..4) with its widget; button 1; button 3; button 2
// without its widget (no zoom).
void g_SimulateUseSkill(int n);
void g_click_6566();
void g_click_45620();
void Use_HUOSHESHU_SINGLE();
// A skill button's press as the touch handler runs it, for phase 0..3 (tests and the guide).
void pressSkillButton(int slot, int phase);
// Touch feedback of a button: anchored at its centre in place, 1.2 while down, 1 otherwise.
void skill_btn_Zoom(engine::Node* widget, int phase);

// The prologue's pointer at skill button n (1..3), on the prologue map only, never at a step
// lower than or equal to one shown before; the removal keeps that step.
void g_AddSkillTips(int n);
void g_RemoveSkillTips();
// The pointer while it shows, or null.
engine::Node* skillTipsPointer();

// The new-skill ring marks of a weapon (1 sword, 3 staff) and slot; only the new-skill popup
// sets them, and that popup is switched off (tests set them).
void setNewSkillMark(int weapon, int slot, bool marked);
bool newSkillMark(int weapon, int slot);

// What the bar asks of the casting side and the HUD, which install it; unset, nothing.
struct SkillBarHooks {
    // The ground marker of a skill row while its button is held, and its removal.
    std::function<void(int64_t)> showSkillArea;
    std::function<void()> hideSkillArea;
    // Ends an aimed cast in progress.
    std::function<void()> cancelAimedCast;
    // The HUD's weapon-switch banner: 1 the sword, 2 the staff.
    std::function<void(int)> weaponBanner;
};
SkillBarHooks& skillBarHooks();
// Joins the bar and casting: the ground marker, the aimed cast, the slots' skills and button
// releases (the skills' registration calls it).
void installSkillBarCasting();

// Shows and hides the demon-burial side panel of the skill bar (SkillBarPanel.cpp).
void DisplayYzUI();
void HideYzUI();

// The bar's state as at load: no root, the guard free, no slots, records, marks or pointer.
void resetSkillList();

// Widgets of the skill bar that the map switch shows and hides.
inline constexpr int kSkillBarSkillsTag = 20999;
inline constexpr int kSkillBarSwitchTag = 35625;
inline constexpr int kSkillBarJumpTag = 31747;
inline constexpr int kSkillBarAttackTag = 6566;
inline constexpr int kSkillBarNpcTalkTag = 18469;
// The auto-walk marker on the skill bar, which a joystick touch removes.
inline constexpr int kSkillBarAutoWalkMarkerTag = 23333;

// The model id of the NPC tapped first; nothing clears it.
void setFirstTouchNpcID(std::optional<int> modelId);
std::optional<int> firstTouchNpcID();
// Target and first-touched NPC back to none (tests).
void resetSkillTargets();

// The NPC the NPC button walks to and selects: its template and its actor.
void setTouchNpcID(int64_t modelId);
void setID(const ActorKey& actor);
std::optional<int64_t> touchNpcID();
std::optional<ActorKey> touchNpcActor();
// Both forgotten (the NPC button after each press).
void forgetTouchNpc();

}  // namespace client
