/*
 * Keeps the current weapon in WeaponType and switches it between sword and staff. A press sends a
 * 3-27 request after its checks, and as a rule the weapon changes only when CallBack_3_27 brings
 * the new position. Replies and direct calls meet in apply, which sets the weapon, starts the
 * cooldown, casts the switch skill and updates the button. WeaponChangeCD links both halves: apply
 * sets it, and the press functions refuse while it is above 0.
 */
#include "client/skills/ActiveWeapon.h"

#include <string>
#include <utility>

#include "about_package.pb.h"
#include "client/effects/CooldownWipe.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillTable.h"
#include "client/skills/WeaponChange.h"
#include "client/story/StoryCalls.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/PlayerUpdate.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";
constexpr int kCoolingMsg = 200010;
constexpr int kLockedMsg = 380118;
constexpr int kRefusalBase = 25000;
constexpr const char* kSwordSwitchPicture = "res/img/skill_icon/13904.png";
constexpr const char* kStaffSwitchPicture = "res/img/skill_icon/13902.png";
constexpr const char* kSwordTipText = "剑";
constexpr int kWeaponSwitchFunction = 2;
constexpr const char* kFunctionOpenTable = "mydb_FunctionOpen_tbl";

int weaponCommand() { return make_cmd(3, 27); }

void sendSwitch(bool withCode) {
    netData::stActiveWeaponChange request;
    if (withCode) request.set_errorcode(0);
    send_msg(weaponCommand(), request);
}

void playBanner(int kind) {
    if (Test_OffLine_Mode) return;
    if (SkillBarHooks& hooks = skillBarHooks(); hooks.weaponBanner) {
        hooks.weaponBanner(kind);
    } else {
        engine::logDebug(kTag, "weapon banner ", kind, ": no HUD banner installed");
    }
}

// Carries out a switch. With silent set, the weapon and cooldown still change, but tips, banner,
// switch cast and button picture are left out; banner governs only the banner.
void apply(int activePos, bool silent, bool toggle, bool banner) {
    if (engine::Node* root = Get_MainSkill_MainNode()) {
        if (engine::Node* transform = FindWidByTag(root, kTransformSkillButtonTag, "主界面_技能")) {
            transform->setVisible(false);
        }
    }
    // A toggle ignores the position passed in and takes the other weapon, so callers may pass 0.
    if (toggle) activePos = WeaponType == kWeaponSword ? kStaffWeaponPos : kSwordWeaponPos;
    if (activePos == kSwordWeaponPos) {
        if (!silent) {
            if (banner) playBanner(1);
            PushUI(UI_Weapon_Change_Tips(kSwordTipText));
        }
        WeaponType = kWeaponSword;
    } else if (activePos == kStaffWeaponPos) {
        if (!silent) {
            if (banner) playBanner(2);
            PushUI(UI_Weapon_Change_Tips(""));
        }
        WeaponType = kWeaponStaff;
    } else {
        engine::logDebug(kTag, "weapon switch to position ", activePos,
                         ": no weapon position; the weapon stays");
    }
    // The first switch after start or reset only establishes the weapon. It leaves before the
    // cooldown and the cast, so the player can switch right away.
    if (FirstWeaponInit == 1) {
        FirstWeaponInit = 0;
        return;
    }
    WeaponChangeCD = kWeaponChangeCooldown;
    UpdateUI_Main_Skill();
    if (silent) return;

    Actor_Data* role = Player_GetPlayers();
    if (role) role->ActionLevel = kActionStand;
    const bool sword = WeaponType == kWeaponSword;
    const int64_t skill = sword ? kSwordSwitchSkill : kStaffSwitchSkill;
    const int64_t level = sword ? getStaffLevel() : getSwordLevel();
    // SendUseSkill takes a table row, not a skill id, so id and level are resolved first. Without
    // a row the cast is dropped, but the button below is still updated.
    if (const std::optional<int64_t> row = FindSkillIndexByIDandLevel(skill, level)) {
        SendUseSkill(*row);
    } else {
        engine::logDebug(kTag, "switch skill ", skill, " has no row at level ", level,
                         "; no switch cast");
    }
    engine::Node* root = Get_MainSkill_MainNode();
    engine::Node* button =
        root ? FindWidByTag(root, kWeaponSwitchButtonTag, "主界面_技能") : nullptr;
    if (auto* b = dynamic_cast<engine::Button*>(button)) {
        b->loadTextureNormal(sword ? kSwordSwitchPicture : kStaffSwitchPicture);
    }
    FUN_Shader_CD(button, kWeaponChangeCooldown, kWeaponChangeCooldown);
}

}  // namespace

int WeaponType = kWeaponSword;
// Set to kWeaponChangeCooldown by each switch except the first one; presses are refused while it
// is above 0.
double WeaponChangeCD = 0;
// 1 until apply has run once, then 0.
int FirstWeaponInit = 1;

int GetNowWeapon() { return WeaponType; }

// A missing table, row or field counts as locked. The warning is given once per run, since this is
// asked at each press.
bool weaponSwitchUnlocked() {
    const DataTable* table = findDataTable(kFunctionOpenTable);
    const DataRow* row = table ? table->row(kWeaponSwitchFunction) : nullptr;
    if (!row || !row->has("dwOpenLevel")) {
        static bool told = false;
        if (!std::exchange(told, true))
            engine::logWarn(kTag, kFunctionOpenTable, " has no row ", kWeaponSwitchFunction,
                            " with dwOpenLevel; the weapon switch counts as locked");
        return false;
    }
    // Without a main role the switch stays locked, whatever level the table opens it at.
    return Player_GetPlayers() && mainRoleLevel() >= row->integer("dwOpenLevel");
}

void ChangeWeapon_UI_Main_Skill(int activePos, bool silent, bool toggle) {
    apply(activePos, silent, toggle, true);
}

// Leaves out only the banner; tip, cooldown and switch cast follow silent as usual.
void ChangeWeapon_UI_Main_Skill_SpecialWithoutShake(int activePos, bool silent, bool toggle) {
    apply(activePos, silent, toggle, false);
}

void CallBack_3_27(const netData::stActiveWeaponChange& reply) {
    // A refusal shows its message and leaves weapon and cooldown untouched.
    if (reply.errorcode() != 0) {
        pushMsg(sysMsgIdOfCode(kRefusalBase, reply.errorcode()));
        return;
    }
    ChangeWeapon_UI_Main_Skill(reply.activepos());
}

void bindWeaponChangeReply() { bindMsg(3, 27, CallBack_3_27, {"CallBack_3_27", "skills"}); }

void pressWeaponSwitch(int phase) {
    if (phase != 2) return;
    Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    // Stun is tested before the cooldown, so a stunned player with a running cooldown sees only
    // the stun message.
    if (role->Stun > 0) {
        pushMsg(kStunnedMsg);
        return;
    }
    if (WeaponChangeCD > 0) {
        pushMsg(kCoolingMsg);
        return;
    }
    // Refuses without a message when the role's action level is below kActionRun.
    if (role->ActionLevel < kActionRun) return;
    sendSwitch(true);
    if (!weaponSwitchUnlocked()) {
        if (IsInJuQingFuBen()) {
            // The model has to be chosen while WeaponType still names the old weapon: with the
            // sword in hand the staff model is set, and the toggle two lines further on then flips
            // WeaponType to match.
            role->WuQi_Ani_ID = WeaponType == kWeaponSword ? kStaffWeaponModel : kSwordWeaponModel;
            Player_Update();
            ChangeWeapon_UI_Main_Skill(0, false, true);
        } else {
            pushMsg(kLockedMsg);
        }
    }
    if (SkillBarHooks& hooks = skillBarHooks(); hooks.cancelAimedCast) hooks.cancelAimedCast();
}

void g_31015_Click() { pressWeaponSwitch(2); }

void pressWeaponWidgetButton(int tag, int phase, engine::Node* widget) {
    // Runs for each phase and ahead of the checks, so the button's zoom follows the touch even
    // when the press is refused.
    skill_btn_Zoom(widget, phase);
    Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    if (role->Stun > 0) {
        pushMsg(kStunnedMsg);
        return;
    }
    if (phase != 2) return;
    // For this one tag a hidden button does not act; a null widget is let through.
    if (tag == kWeaponWidgetButtonVisibleTag && widget && !widget->isVisible()) return;
    if (WeaponChangeCD > 0) {
        pushMsg(kCoolingMsg);
        return;
    }
    sendSwitch(tag == kWeaponWidgetButtonVisibleTag);
}

// Restores the same values the three variables start with, so the next switch counts as the first
// again.
void resetActiveWeapon() {
    WeaponType = kWeaponSword;
    WeaponChangeCD = 0;
    FirstWeaponInit = 1;
}

}  // namespace client
