#include "client/skills/SkillWorldHooks.h"

#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemStoreHooks.h"
#include "client/skills/ActiveWeapon.h"
#include "client/skills/AutoFightButton.h"
#include "client/skills/BondSkill.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillBarPanel.h"
#include "client/skills/SkillCast.h"
#include "client/skills/SkillTable.h"
#include "client/skills/SpecialSkill.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// The map switch's skill bar: on the game's first entry its skills stay hidden, on any other
// switch the skills, the weapon switch, the jump and the attack show; the NPC talk button
// hides either way, and the slots are rebuilt.
void showSkillBarWidgets(bool firstEntry) {
    engine::Node* bar = getMainSkillNode();
    if (!bar) return;
    auto show = [bar](int tag, bool visible) {
        if (engine::Node* w = FindWidByTagEx(bar, tag)) w->setVisible(visible);
    };
    if (firstEntry) {
        show(kSkillBarSkillsTag, false);
    } else {
        for (int tag : {kSkillBarSkillsTag, kSkillBarSwitchTag, kSkillBarJumpTag,
                        kSkillBarAttackTag}) {
            show(tag, true);
        }
    }
    show(kSkillBarNpcTalkTag, false);
    UpdateUI_Main_Skill(true);
}

}  // namespace

void installSkillWorldHooks() {
    // The skill effects count the monsters, cast shadows, shake the scene and read the world.
    skillMonsterCount() = [] {
        int n = 0;
        for (const auto& [key, a] : Player_GetAllPlayers()) n += a && a->Type == kActorMonster;
        return n;
    };
    skillEffectHooks() = {
        .shadow =
            [](const ActorKey& key, double duration, double life, std::optional<double> interval) {
                Player_Effect_Shadow(key, duration, life, interval);
            },
        .shake = [](int amplitude, int frames) { GameScene_Shake(amplitude, frames); },
        .worldLayer = game_MainLayer_Return,
        .mainRole = Player_GetMainRole,
        .specialEffects = [] { return worldHudHooks().showSpecialEffects(); },
        .enchantLevel = [](const ActorKey& key) -> std::optional<int64_t> {
            const Actor_Data* a = Player_GetPlayers(key);
            if (!a) return std::nullopt;
            return a->FM_ID;
        },
    };

    MapSwitchHooks& mapSwitch = mapSwitchHooks();
    mapSwitch.showSkillBarWidgets = showSkillBarWidgets;
    mapSwitch.demonBurialPanel = [](bool shown) {
        if (shown) {
            DisplayYzUI();
        } else {
            HideYzUI();
        }
    };

    WorldStateHooks& state = worldStateHooks();
    state.skillBarNode = getMainSkillNode;
    state.selectedTarget = []() -> std::optional<ActorKey> {
        const ActorKey selected = GetNowSelectedTar();
        if (selected == kNoSelectedTar) return std::nullopt;
        return selected;
    };
    state.selectTarget = [](const std::optional<ActorKey>& key) {
        SetNowSelectedTar(key.value_or(kNoSelectedTar));
    };
    state.firstTouchNpc = setFirstTouchNpcID;
    state.swordActive = [] { return GetNowWeapon() == kWeaponSword; };

    WorldNoticeHooks& notices = worldNoticeHooks();
    // A joystick touch removes the auto-walk marker; the server switch redraws the auto-fight
    // button.
    notices.removeAutoWalkMarker = [] {
        if (engine::Node* bar = getMainSkillNode()) {
            if (engine::Node* marker = bar->getChildByTag(kSkillBarAutoWalkMarkerTag)) {
                marker->removeFromParent();
            }
        }
    };
    notices.autoFightButton = UpdateAutoFightBtn;

    // The actors' arrivals cast, the NPC reach touches the bar's NPC and redraws the bar, and
    // the main role's plate redraws the bond-skill button.
    ActorHooks& actors = actorHooks();
    actors.cast = SendUseSkill;
    actors.npcTouched = [](int64_t modelId, const ActorKey& npc) {
        setTouchNpcID(modelId);
        setID(npc);
    };
    actors.skillBar = [](bool force) { UpdateUI_Main_Skill(force); };
    actors.bondSkillButton = [](std::optional<int64_t> skillId, bool noCooldown) {
        Change_JB_Skill(skillId, noCooldown);
    };

    // The casts, hits and statuses read the skill and status rows and play the skill effects;
    // status 10200 shows the special skill.
    CombatHooks& combat = combatHooks();
    combat.skillRowKey = [](int64_t skillId, int64_t level) {
        return FindSkillIndexByIDandLevel(skillId, level);
    };
    combat.skillRow = [](int64_t skillId, int64_t level) {
        return FindSkillByIDandLevel(skillId, level);
    };
    combat.skillRowByKey = skillRowByKey;
    combat.firstSkillRow = firstSkillRowOf;
    combat.statusRowKey = [](int64_t statusId, int64_t level) {
        return FindBuffIndexByIDandLevel(statusId, level);
    };
    combat.statusRow = [](int64_t statusId, int64_t level) {
        return FindBuffByIDandLevel(statusId, level);
    };
    combat.statusRowByKey = buffRowByKey;
    combat.effectField = effectField;
    combat.playEffect = Skill_Play;
    combat.statusEffect = get_spe_skill_eff;
    combat.poisonBurst = Skill_Duqiu;
    combat.specialSkill = [](bool shown) {
        if (shown) {
            ShowSpecalSkill();
        } else {
            HideSpecalSkill();
        }
    };

    // The value and skill messages: the dreamland's icon after its level, the active weapon of
    // the entry, a skill learnt, the cast lock released.
    ValueHooks& values = valueHooks();
    values.dreamlandIcon = [] { g_showDreamlandIcon(true); };
    values.activeWeapon = [](int activePos) { ChangeWeapon_UI_Main_Skill(activePos, true); };
    // A learnt skill the skill table lacks has nothing the bar could show or cast: it is not
    // added, so that the role's skill list stays as long as the table.
    values.skillLearnt = [](int64_t skillId, int64_t level) {
        if (!firstSkillRowOf(skillId)) {
            engine::logWarn("skills", "7-1: skill ", skillId, " has no row in ", kSkillTable, "; not learnt");
            return;
        }
        LearnNewSkill_UI_Main_Skill(skillId, level);
    };
    values.skillsReady = [] { CanUseSkillNow = true; };

    WorldResetHooks& resets = worldResetHooks();
    resets.skillList = resetSkillList;
    resets.skillTable = resetSkillTable;
    resets.skillTargets = resetSkillTargets;
    resets.skillCasting = resetSkillCasting;
    resets.activeWeapon = resetActiveWeapon;
    resets.bondButtonRedraws = resetBondButtonRedraws;

    // Drops fly to the skill bar's bag widget when the HUD has no bag button.
    itemStoreHooks().skillBar = getMainSkillNode;
}

}  // namespace client
