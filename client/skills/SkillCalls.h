// The skills' services to the other subsystems: the active weapon and its switch, the
// selected target and the cast, the skill screens' openers (the breakthrough overview and its
// dialogs, the star-up screen, the skill detail popup), the stars' fight value, the skill
// bar's call icons, auto-fight and bond-skill buttons, and the player record of the bound gold
// and the rune currency.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

// The active weapon: WeaponType is kWeaponSword or kWeaponStaff (the sword until a switch).
inline constexpr int kWeaponSword = 1;
inline constexpr int kWeaponStaff = 3;
extern int WeaponType;
int GetNowWeapon();
// Applies a switch: activePos 10 the sword, 11 the staff (another value leaves the weapon);
// silent: no tip, banner or switch cast; toggle: the other weapon, whatever activePos says.
void ChangeWeapon_UI_Main_Skill(int activePos, bool silent = false, bool toggle = false);
// The same without the HUD banner.
void ChangeWeapon_UI_Main_Skill_SpecialWithoutShake(int activePos, bool silent = false,
                                                    bool toggle = false);
// The skill bar's switch button pressed as released (the prologue).
void g_31015_Click();

// The selected target: an actor key, kNoSelectedTar for none (at start and after a clear).
inline const ActorKey kNoSelectedTar{int64_t{0}};
// Selects an actor (kNoSelectedTar clears), moves the level label and redraws both actors.
void SetNowSelectedTar(const ActorKey& key);
// Casts the skill level of a mydb_skill_tbl row key. Refusals show their system message or
// stop silently; a row key without a row casts nothing.
void SendUseSkill(int64_t rowKey);
// Whether the transform button is up; when it is, it is pressed for auto-fight first.
bool Can_Use_NuLongZhan();

// The skill bar's auto-fight button, which auto-fight marks while it runs. Refreshes the
// button for the current map and the auto-fight state; the shown state is kept without a bar
// too.
inline constexpr int kAutoFightButtonTag = 26092;
void UpdateAutoFightBtn();
// Redraws the bond-skill button for the skill (nothing: the main role's petJiBanSkillID);
// noCooldown skips the cooldown wipe. Nothing without a bar.
void Change_JB_Skill(std::optional<int64_t> skillId = std::nullopt, bool noCooldown = false);
// The skill bar's call icons; at most one shows.
void g_showDreamlandIcon(bool show);
void g_showPetPraIcon(bool show);
// The quick-switch bar's root, null while it is not built.
engine::Node* Get_KUAIJIEFANGSHI();

// The breakthrough overview: its root for PushUI, null while open or without its layout.
engine::Node* UI_new_All_Skill_1(std::function<void()> onClose = nullptr);
// The current specialization levels, and their dialogs for the given current level; null
// when refused or open.
int64_t getSwordLevel();
int64_t getStaffLevel();
engine::Node* UI_SwordUp(std::optional<int64_t> level);
engine::Node* UI_StaffUp(std::optional<int64_t> level);

// Opens the star-up screen and returns its root for PushUI; onClose runs after the closing
// that follows. Null (the earlier callback kept) while it is open or its layout is missing.
engine::Node* UI_Skill_LVUP(std::function<void()> onClose = nullptr);
// The star-up screen's root, or null while it is closed.
engine::Node* getSkillLvUpNode();
// The star fight value of the main role's sword and staff skills.
int64_t Get_Skill_FV();

// The skill detail popup of a mydb_skill_tbl row key over the game scene, without a snapshot;
// any tap closes it.
void Item_ClickEvent_SkillInfo(int64_t rowKey);

// The global player record: the role's bound gold, which nothing in the running game sets,
// and the rune currency, set from each 2-5 of value type 10 by the rune words' listener.
struct PlayerDataRecord {
    int64_t dwBindGold = 0;
    int64_t soulblood = 0;
};
extern PlayerDataRecord Player_Data;

// The quick-switch bar's fold button pressed as released; nothing while the bar is not built.
void g_press_btn_KJFS_50330();

}  // namespace client
