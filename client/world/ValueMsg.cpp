/*
 * Writes the server's messages about values, abilities, health and skills into the actor data and
 * tells the HUD and feature hooks what to refresh. 2-64 gives the main role's full set of base
 * values, and 2-5 then changes them one at a time; 2-59 and 2-52 reach any actor by its temporary
 * id. 2-6 fills the main role's skill list, whose cooldowns 7-7 clears and 7-10 starts. Shared
 * between calls are the merge time, the delayed fight score's timer, the flag that the skill list
 * was taken and the named listeners.
 */
#include "client/world/ValueMsg.h"

#include "about_fight.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/GameScene.h"
#include "client/world/LoginHooks.h"
#include "client/world/MapRules.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/HudHooks.h"
#include "client/world/WorldHooks.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

#include <map>

namespace client {
namespace {

constexpr const char* kTag = "world";

// Keyed by name, so the listeners run in name order and a second registration under a name
// replaces the first. resetValueMsg leaves them in place.
std::map<std::string, ValueChangeListener>& valueChangeListeners() {
    static std::map<std::string, ValueChangeListener> listeners;
    return listeners;
}
// The levels whose crossing opens something.
constexpr int64_t kFirstPayLastLevel = 45;
constexpr int64_t kDreamlandLastLevel = 82;
// The level from which the idle map's experience marker opens on a level change.
constexpr int64_t kIdleMarkerLevel = 81;
// A pet's display direction for its health numbers.
const engine::Vec2 kNumberDirection(1, 1000);
constexpr int kNumberDamage = 0;
constexpr int kNumberHeal = 1;

int64_t g_mergeTime = 0;
// 0 while no score is waiting to be shown; scheduleFightScore relies on this.
int g_fightScoreTimer = 0;
bool g_skillListTaken = false;

void refreshMoney() {
    ValueHooks& features = valueHooks();
    features.bagMoney();
    features.shopMoney();
    features.fiveElementShopMoney();
    worldHudHooks().updatePlayerHead();
}

void refreshActivityDot() {
    worldMsgHudHooks().dailyActivityDot(valueHooks().activityRedDot());
    valueHooks().activityPanel();
}

// Whether the experience held and the gain reach the need; a sum past the 64-bit range is
// past every need above and short of every need below.
bool reachesNeed(int64_t held, int64_t changed, int64_t need) {
    int64_t sum = 0;
    // Signed overflow is undefined in C++, so the builtin detects it; the sign of the change then
    // tells which end of the range was passed.
    if (__builtin_add_overflow(held, changed, &sum)) return changed > 0;
    return sum >= need;
}

// Handles one experience change: the bar's starting point and the level-up test both need the
// experience held before it, so at.Exp is overwritten only after them.
void changeExp(Actor_Data& role, int64_t changed, int64_t finalValue) {
    Actor_Attribute& at = *role.Attribute;
    WorldMsgHudHooks& hud = worldMsgHudHooks();
    const std::optional<int64_t> need = expNeedOfLevel(at.Level);
    if (!need) {
        // The gain is kept; with no need to measure it against nothing is shown.
        engine::logWarn(kTag, "2-5: no experience need for level ", at.Level,
                        " in mydb_exp_tbl; the gain to ", finalValue, " is not shown");
        at.Exp = finalValue;
        return;
    }
    // Only the first change of a queue sets where the bar starts: 300 held of 1200 needed gives
    // 0.25. Later changes must not move that start while earlier ones are still queued.
    if (hud.expChangesEmpty()) {
        hud.setExpLastScePer(static_cast<double>(at.Exp) / static_cast<double>(*need));
    }
    // Measured against the level the HUD shows, which can differ from at.Level. With 900 held, a
    // gain of 150 and a need of 1000, the sum 1050 plays the level-up effect.
    if (const std::optional<int64_t> shown = hud.lastLevel(); shown && *shown < kLevelUpEffectCap) {
        const std::optional<int64_t> shownNeed = expNeedOfLevel(*shown);
        if (!shownNeed) {
            engine::logWarn(kTag, "2-5: no experience need for the shown level ", *shown,
                            "; no level-up test");
        } else if (reachesNeed(at.Exp, changed, *shownNeed)) {
            Player_LevelUP_Ani();
            valueHooks().levelUpTracker();
        }
    }
    g_AddExpLabel(changed);
    // The server's total is taken as it is, not the local sum, so the two cannot drift apart.
    at.Exp = finalValue;
    hud.addExpChange(changed, finalValue);
}

// Fires what a crossed level opens, then stores the level and refreshes what depends on it. The
// refreshes run even when the level is unchanged.
void changeLevel(Actor_Data& role, int64_t level) {
    Actor_Attribute& at = *role.Attribute;
    const int64_t old = at.Level;
    if (old != level) {
        loginHooks().levelUp(static_cast<int>(level));
        ValueHooks& features = valueHooks();
        // Tests a crossing, not equality, so a jump over the limit counts: 45 to 46 and 44 to 50
        // both open the screen, 46 to 47 does not.
        if (role.viplvl == 0 && old <= kFirstPayLastLevel && level > kFirstPayLastLevel) {
            PushUI(features.firstRechargeScreen());
        }
        // Here the named level itself opens the feature, whereas the limits above and below are
        // the last levels before theirs.
        if (old < kClanQuestLevel && level >= kClanQuestLevel) features.clanQuest();
        if (old <= kDreamlandLastLevel && level > kDreamlandLastLevel) features.dreamlandIcon();
        features.personalInstances(old, level);
    }
    at.Level = level;
    if (const std::optional<int64_t> need = expNeedOfLevel(level)) {
        // Without a table row MaxExp keeps the previous level's need.
        at.MaxExp = *need;
    } else {
        engine::logWarn(kTag, "2-5: no experience need for level ", level, " in mydb_exp_tbl");
    }
    // From here on the role already holds the new level, so whatever the refreshes read from it is
    // current.
    Player_Update(role.id);
    valueHooks().mapWalkLimits(GameScene_GetNowMapID());
    refreshActivityDot();
    WorldMsgHudHooks& hud = worldMsgHudHooks();
    hud.updateKeyEventTips();
    hud.updateWaBaoNum();
    hud.tournamentsIcon();
    if (GameScene_GetNowMapID() == kIdleExpCityMap) {
        if (const std::optional<int64_t> shown = hud.lastLevel(); shown && *shown >= kIdleMarkerLevel) {
            hud.bubblePoint();
        }
    }
}

// MoveSpeed as the appearance message gives it: 0 keeps the speed, a negative one too.
void applyMoveSpeed(Actor_Data& actor, int64_t moveSpeed) {
    if (moveSpeed > 0) {
        // Move speed 199 gives 1000 / 200 = 5. With 299 the actor runs at 3.33 while the
        // whole-number attribute keeps 3.
        actor.RunSpeed = 1000.0 / (static_cast<double>(moveSpeed) + 1);
        actor.Attribute->RunSpeed = static_cast<int64_t>(actor.RunSpeed);
    } else if (moveSpeed < 0) {
        engine::logWarn(kTag, "2-59 gives move speed ", moveSpeed, " for ", actor.id,
                        "; the actor keeps speed ", actor.RunSpeed);
    }
}

void copyAbility(Actor_Attribute& at, const netData::stAbility& ab) {
    at.nDC = ab.ndc();
    at.nDef = ab.ndef();
    at.nSkillDamageUp = ab.nskilldamageup();
    at.nSkillDamageDown = ab.nskilldamagedown();
    at.HPMax = ab.dwmaxhp();
    at.MPMax = ab.dwmaxmp();
    at.nBigHitRate = ab.nbighitrate();
    at.nDefBigHit = ab.ndefbighit();
    at.nNicetyRate = ab.nnicetyrate();
    at.nJuckRate = ab.njuckrate();
    at.moreExp = ab.moreexp();
    at.perHpBack = ab.perhpback();
    at.perMpBack = ab.permpback();
    at.DamageUpPercent = ab.damageuppercent();
    at.DamageReducePercent = ab.damagereducepercent();
    at.realDamageAttr = ab.realdamageattr();
    at.DamageUpPercentForMonster = ab.damageuppercentformonster();
    at.nAddHpPercent = ab.hppercent();
    at.nDCPercent = ab.dcpercent();
    at.nDefPercent = ab.defpercent();
    at.CriticalStrikeDamage = ab.bighitdamagepercent();
    at.nDamageReducePercentForPlayer = ab.ndamagereducepercentforplayer();
    at.CriticalStrikeDamageReduce = ab.bighitdamagereducepercent();
    // The maxima copied above are the limits here: 900 HP under a new maximum of 800 becomes 800.
    // Lower values are not raised, and an unknown HP stays unknown.
    if (at.HP && *at.HP > at.HPMax) at.HP = at.HPMax;
    if (at.MP > at.MPMax) at.MP = at.MPMax;
}

// The main role's fight score shows once, kFightScoreDelay after the last of a burst.
void scheduleFightScore(Actor_Data& role, int64_t score) {
    // An equal score can be skipped only while none is waiting. With 500 stored and 600 waiting, a
    // new 500 must still replace the waiting one, or 600 would be shown last.
    if (g_fightScoreTimer == 0 && role.Attribute->FightScore == score) return;
    Timer_Delete(g_fightScoreTimer);
    // The timer keeps the key and not the reference, because the actor may be gone when it fires;
    // it is looked up again then.
    const ActorKey key = role.id;
    g_fightScoreTimer = Timer_Create(
        [key, score] {
            g_fightScoreTimer = 0;
            valueHooks().fightValue(score);
            if (Actor_Data* a = Player_GetPlayers(key); a && a->Attribute) a->Attribute->FightScore = score;
        },
        kFightScoreDelay, 0.0, std::string("延迟更新战力"));
}

// A non-null result also guarantees the Attribute, so callers use it unchecked. The argument only
// names the message in the log.
Actor_Data* mainRoleWithAttribute(const char* what) {
    Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) {
        engine::logDebug(kTag, what, ": no main role");
        return nullptr;
    }
    return role;
}

}  // namespace

std::optional<int64_t> expNeedOfLevel(int64_t level) {
    const DataTable* table = findDataTable("mydb_exp_tbl");
    const DataRow* row = table ? table->row(level) : nullptr;
    if (!row) return std::nullopt;
    const int64_t need = row->integer("i64NeedExp");
    // A need of 0 or less counts as missing, which lets callers divide by the result without a
    // test of their own.
    if (need <= 0) return std::nullopt;
    return need;
}

// Without a main role the value is not stored, but the listeners and the money displays are still
// served.
void CallBack_2_5_ChangeValue(const netData::stCretValueChange& msg) {
    if (Actor_Data* role = mainRoleWithAttribute("2-5")) {
        const int64_t value = msg.finalvalue();
        switch (msg.type()) {
        case VCT_NOWEXP: changeExp(*role, msg.changed(), value); break;
        case VCT_NOWGOLD:
            role->dwGold = value;
            valueHooks().strengthenDot();
            break;
        case VCT_YB:
            role->yb = value;
            // The balance is held in two places, the role and the login hooks; both must get the
            // same value.
            loginHooks().balance(value);
            valueHooks().consignmentYuanbao();
            break;
        case VCT_BINDYB: role->bindyb = value; break;
        case VCT_LEVEL: changeLevel(*role, value); break;
        case VCT_WUHUNCOUNT:
            role->nWuhunMoney = value;
            valueHooks().roleEquipDot();
            valueHooks().enchantDot();
            break;
        case VCT_SPIRITSTONE: role->LingShi = value; break;
        case VCT_PRECIOUSEXP: role->JingHun = value; break;
        default: break;
        }
    }
    // Called after the role's data is written, and for every type, including those the switch
    // passes over.
    for (const auto& [name, listener] : valueChangeListeners()) listener(msg.type(), msg.finalvalue());
    refreshMoney();
}

void setValueChangeListener(const std::string& name, ValueChangeListener listener) {
    valueChangeListeners()[name] = std::move(listener);
}

void CallBack_2_65(const netData::stCretCharModel& msg) {
    Actor_Data* role = mainRoleWithAttribute("2-65");
    if (!role) return;
    role->dwPKValue = msg.dwpkvalue();
    role->btPKModel = msg.btpkmodel();
    worldHudHooks().updatePKModel();
}

// Fills the main role's base values if the role exists; the clock, the merge time and the hooks
// after it are served either way.
void CallBack_2_64(const netData::stCretCharBase& base) {
    Actor_Data* role = mainRoleWithAttribute("2-64");
    if (role) {
        Actor_Attribute& at = *role->Attribute;
        at.Level = base.dwlevel();
        at.Exp = base.i64nowexp();
        at.MaxExp = base.i64maxexp();
        at.HP = base.nnowhp();
        role->nWuhunMoney = base.dwwuhun();
        at.MP = base.nnowmp();
        role->dwGold = base.dwgold();
        role->yb = base.dwzhugold();
        role->bindyb = base.dwgiftzhugold();
        role->nRealmLvl = base.nrealmlvl();
        role->dwARBattlePoint = base.dwarbattlepoint();
        role->LingShi = base.dwspiritstone();
        role->JingHun = base.dwpreciousexp();
    }
    TimeManager.SynServerTimeSeconds(base.dwsystemtime());
    g_mergeTime = base.meragezonetime();
    valueHooks().activeWeapon(static_cast<int>(base.nactiveweaponpos()));
    WorldMsgHudHooks& hud = worldMsgHudHooks();
    // Sets the level that changeExp later measures gains against.
    hud.setLastLevel(base.dwlevel());
    if (const std::optional<int64_t> need = expNeedOfLevel(base.dwlevel())) {
        // The fraction uses the table's need, as changeExp does, and not the maximum in the
        // message: 250 of 1000 gives 0.25.
        hud.setFightExp(static_cast<double>(base.i64nowexp()) / static_cast<double>(*need));
    } else {
        engine::logWarn(kTag, "2-64: no experience need for level ", base.dwlevel(),
                        " in mydb_exp_tbl; the experience bar is not set");
    }
    if (role) update_blood(role->id);
    // Whatever step the server names, the story instance is not resumed here.
    valueHooks().storyStep(999);
    // Announced only after the values, the server time and the shown level are in place.
    loginHooks().inWorld(base.dwlevel(), base.dwzhugold());
    valueHooks().roleEquipDot();
    valueHooks().enchantDot();
    valueHooks().strengthenDot();
    valueHooks().mapWalkLimits(GameScene_GetNowMapID());
}

void CallBack_2_59_ChangeAbility(const netData::stCertAbility& msg) {
    Actor_Data* actor = Player_GetPlayers(static_cast<int64_t>(msg.tmpid()));
    if (!actor || !actor->Attribute) {
        engine::logDebug(kTag, "2-59 for temporary id ", msg.tmpid(), ": no such actor");
        return;
    }
    // Only the main role's score goes through the delayed display; other actors take theirs at
    // once.
    const bool mainRole = actor->id == Player_GetMainRole();
    if (mainRole) {
        scheduleFightScore(*actor, msg.fightscore());
        refreshActivityDot();
    } else {
        actor->Attribute->FightScore = msg.fightscore();
    }
    copyAbility(*actor->Attribute, msg.ability());
    applyMoveSpeed(*actor, msg.ability().movespeed());
    // Redrawn last, because both the maximum and the clamped HP may have changed above.
    update_blood(actor->id);
}

void CallBack_2_52(const netData::stHealthChange& msg) {
    Actor_Data* actor = Player_GetPlayers(static_cast<int64_t>(msg.dwtmpid()));
    if (!actor || !actor->Attribute) {
        engine::logDebug(kTag, "2-52 for temporary id ", msg.dwtmpid(), ": no such actor");
        return;
    }
    Actor_Attribute& at = *actor->Attribute;
    at.HPMax = msg.nmaxhp();
    at.MPMax = msg.nmaxmp();
    // Read before HP is overwritten. An unknown HP counts as 0, so a first report of 500 is a rise
    // of 500.
    const int64_t old = at.HP.value_or(0);
    at.HP = msg.nnowhp();
    at.MP = msg.nnowmp();
    const int64_t now = *at.HP;
    // The order of the subtraction keeps the number shown positive in both branches; an unchanged
    // HP shows none.
    if (now < old) {
        worldHudHooks().numDisplay(actor->id, kNumberDirection, kNumberDamage, old - now, false);
    } else if (now > old) {
        worldHudHooks().numDisplay(actor->id, kNumberDirection, kNumberHeal, now - old, false);
    }
    const Actor_Data* role = Player_GetPlayers();
    // A pet is recognised by its master's name. Testing for an empty one first keeps actors
    // without a master from matching a role whose name is still empty.
    if (role && !actor->MasterName.empty() && actor->MasterName == role->Name) {
        // The hook gets the share of health lost: 300 left of 400 gives 0.25. A maximum of 0
        // counts as all lost and avoids the division.
        valueHooks().petHealth(
            at.HPMax > 0 ? 1.0 - static_cast<double>(now) / static_cast<double>(at.HPMax) : 1.0);
    }
    update_blood(actor->id);
}

void CallBack_2_6(const netData::stSkillInfoClient& msg) {
    // Only the first list is used; a later one would overwrite the cooldowns that 7-10 has written
    // since.
    if (g_skillListTaken) {
        engine::logDebug(kTag, "2-6: the skill list of this run is taken already");
        return;
    }
    Actor_Data* role = mainRoleWithAttribute("2-6");
    if (!role) return;
    // Set only once the role is known, so a list that arrives too early does not block the next
    // one.
    g_skillListTaken = true;
    std::vector<Actor_Skill_Data> skills;
    for (const netData::stSkillInfo& info : msg.infos()) {
        if (!info.has_nid()) continue;
        int64_t belong = info.nskillbelong();
        // The corrected value matters later: 7-10 uses nSkillBelong to decide whether to refresh
        // the bond button.
        if (info.nid() >= kFirstBondSkill && info.nid() <= kLastBondSkill && belong != kBondSkillBelong) {
            engine::logDebug(kTag, "2-6: bond skill ", info.nid(), " sent as belonging to ", belong,
                             "; taken as ", kBondSkillBelong);
            belong = kBondSkillBelong;
        }
        skills.push_back(Actor_Skill_Data{.nID = info.nid(),
                                          .nLevel = info.nlevel(),
                                          .leftMs = info.leftms(),
                                          .CDType = 0,
                                          .boAuto = info.boauto(),
                                          .nSkillAmuletLevel = info.nskillamuletlevel(),
                                          .nSkillBelong = belong,
                                          .nSkillGradeLevel = info.nskillgradelevel(),
                                          .nSkillGradevalue = info.nskillgradevalue()});
    }
    // Replaces the whole list at once, so no pointer into the old one may be kept.
    role->Attribute->Skill = std::move(skills);
    role->Attribute->petJiBanSkillID = msg.petjbskillid();
    actorHooks().skillBar(true);
    actorHooks().bondSkillButton(std::nullopt, false);
}

void CallBack_7_1(const netData::stSkillLearnRet& msg) {
    if (msg.btissuccess() == 0) return;
    valueHooks().skillLearnt(msg.nskillid(), msg.lev());
}

void CallBack_7_237() {
    valueHooks().skillsReady();
    // Taps are refused while RunLock is set, so this lets the player walk by tapping again.
    if (Actor_Data* role = Player_GetPlayers()) role->RunLock = false;
}

void CallBack_7_7() {
    Actor_Data* role = mainRoleWithAttribute("7-8");
    if (!role) return;
    for (Actor_Skill_Data& s : role->Attribute->Skill) {
        s.leftMs = 0;
        s.CDType = 0;
    }
    actorHooks().skillBar(true);
    actorHooks().bondSkillButton(std::nullopt, false);
}

void CallBack_7_10(const netData::stFightSkillCoolDown& msg) {
    valueHooks().skillsReady();
    Actor_Data* role = mainRoleWithAttribute("7-10");
    if (!role) return;
    std::vector<Actor_Skill_Data>& skills = role->Attribute->Skill;
    // Points into the vector, which must therefore not grow or shrink until the end of this
    // function.
    Actor_Skill_Data* cast = nullptr;
    for (Actor_Skill_Data& s : skills) {
        // Id and level must both match; if the cast skill is not in the list, no cooldown changes.
        if (s.nID == msg.skillid() && s.nLevel == msg.skilllev()) {
            cast = &s;
            break;
        }
    }
    if (!cast) return;
    cast->leftMs = msg.dwcoldtime();
    // 0 marks the skill's own cooldown, 1 one imposed by its group below.
    cast->CDType = 0;
    const DataRow* row = combatHooks().skillRow(cast->nID, cast->nLevel);
    const DataTable* groups = findDataTable("mydb_cdTeamTime_tbl");
    const int64_t group = row ? row->integer("CoodDownGroup") : 0;
    const DataRow* groupRow = (row && groups) ? groups->row(group) : nullptr;
    if (!groupRow) {
        engine::logWarn(kTag, "7-10: skill ", cast->nID, " level ", cast->nLevel,
                        row ? " has a cooldown group without a mydb_cdTeamTime_tbl row"
                            : " has no mydb_skill_tbl row",
                        "; no group cooldown");
        return;
    }
    const int64_t groupTime = groupRow->integer("nCoolTime");
    for (Actor_Skill_Data& s : skills) {
        if (&s == cast) continue;
        const DataRow* other = combatHooks().skillRow(s.nID, s.nLevel);
        // The cooldown reaches groups numbered up to the cast skill's own: a cast from group 3
        // holds back skills of groups 1 to 3, not 4.
        if (!other || other->integer("CoodDownGroup") > group) continue;
        // A group cooldown only lengthens: with a group time of 1000, a skill with 500 left goes
        // to 1000 and type 1, one with 4000 left keeps its time and type.
        if (s.leftMs < groupTime) {
            s.leftMs = groupTime;
            s.CDType = 1;
        }
    }
    const bool bond = cast->nSkillBelong == kBondSkillBelong;
    actorHooks().skillBar(true);
    if (bond) actorHooks().bondSkillButton(msg.skillid(), false);
}

int64_t Get_MerageZoneTime() { return g_mergeTime; }

// The names are plain strings, so the compiler cannot notice one that no longer matches its
// function.
void registerValueHandlers() {
    registerHandler("CallBack_2_5_ChangeValue", CallBack_2_5_ChangeValue);
    registerHandler("CallBack_2_65", CallBack_2_65);
    registerHandler("CallBack_2_64", CallBack_2_64);
    registerHandler("CallBack_2_59_ChangeAbility", CallBack_2_59_ChangeAbility);
    registerHandler("CallBack_2_52", CallBack_2_52);
    registerHandler("CallBack_2_6", CallBack_2_6);
    registerHandler("CallBack_7_1", CallBack_7_1);
    registerHandler("CallBack_7_237", CallBack_7_237);
    registerHandler("CallBack_7_7", CallBack_7_7);
    registerHandler("CallBack_7_10", CallBack_7_10);
}

void resetValueMsg() {
    g_mergeTime = 0;
    g_fightScoreTimer = 0;
    // Lets the next 2-6 fill the skill list again.
    g_skillListTaken = false;
}

}  // namespace client
