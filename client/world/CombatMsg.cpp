/*
 * Applies the server's combat messages to the actors in the registry: casts, hits, deaths,
 * revivals, statuses, forced moves, heals and PK values. Most handlers turn the message's tmp id
 * into an actor key, look the actor up and give up when it is absent, then change the actor and
 * pass numbers, effects and panels on to the hooks. A 7-9 hit is the one case spread over time:
 * its entries sit in a shared Hit that a timer works through one by one. The only state kept
 * between messages is the record of recent attackers behind the attack notice.
 */
#include "client/world/CombatMsg.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "about_fight.pb.h"
#include "about_fight_2.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "about_quest.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/Particles.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/world/ActorEffects.h"
#include "client/world/ActorMove.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/AppearMsg.h"
#include "client/world/BattleShow.h"
#include "client/world/Buffs.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapInfo.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/SkillCast.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "combat";
constexpr int kDieAction = 1;
constexpr const char* kReviveEffect = "Effect_Action/44027_bomb";
constexpr const char* kOtherReviveEffect = "Effect_Action/fuhuo";
constexpr int kReviveEffectOrder = 99;
constexpr int kResistKind = 5;
constexpr int kImmuneKind = 6;
constexpr int kLifeStealKind = 106;
constexpr int kSpecialLabelKind = 112;
constexpr int64_t kHealBalanceType = 2;
constexpr const char* kHealOnRole = "回血特效1";
constexpr const char* kHealOnTarget = "回血特效2";
constexpr int kHealOrder = 999;
constexpr double kHealFade = 0.2, kHealSeconds = 2;
constexpr int kElementMsgBase = 62000;
constexpr int kPkChangeMsg = 200035;
constexpr int kPkRedMsg = 200034;
constexpr int kPkCriminalMsg = 380162;
constexpr int kPkModeMsgBase = 320001;
constexpr int64_t kPkRed = 200, kPkCriminal = 1000;
// The status whose coming and going refreshes the treasure slots.
constexpr int64_t kTreasureStatus = 31000;

// One actor hit by a 7-9.
struct HitEntry {
    int64_t who = 0;
    int64_t amount = 0;
    int64_t hp = 0;
    int64_t maxHp = 0;
    int64_t special = 0;
    int64_t balance = 0;
    // True for the entry whose actor is the message's own target; it decides which of the two
    // effects is tried first.
    bool mainBody = false;
};

// What the entries of one 7-9 share while they are applied one by one.
struct Hit {
    std::optional<ActorKey> attacker;
    // Compared with the main role's name when an entry is applied, so that hits by an attacker
    // whose master is the main role show their numbers too.
    std::string attackerMaster;
    std::optional<std::string> hitEffect, splashEffect;
    bool numbersOnMap = false;
    std::vector<HitEntry> entries;
    // Index of the next entry to apply; the hit is finished when it reaches the size of the list.
    size_t next = 0;
};

struct Attacker {
    ActorKey key;
    double time;
};

// Two memories limit the notice: the last attacker with its own time, for repeated hits by one
// actor, and the list of earlier attackers, for actors that take turns.
struct State {
    std::optional<ActorKey> lastAttacker;
    double lastNotice = 0;
    std::vector<Attacker> recent;
};

State& state() {
    static State s;
    return s;
}

double serverNow() { return static_cast<double>(TimeManager.GetServerTimeSeconds()); }

bool isMainRole(const ActorKey& key) { return key == Player_GetMainRole(); }

// The once-played effects on an actor's node.
void playOnce(const ActorKey& key, const char* name) {
    Actor_Data* a = Player_GetPlayers(key);
    if (!a || !a->Sender) return;
    engine::Ref<engine::Node> play = loadAnimation_Plus_s(std::string(name), 0.5, 0.5, 0, {}, key);
    if (play) a->Sender->addChild(play.get(), kReviveEffectOrder);
}

// Announces an attacker of the main role without repeating it on each hit. A new attacker is
// announced at once; one who hits again, with or without others in between, only after more than
// kAttackNoticeSeconds. If A, B and A strike within that time, the first two hits give a notice
// and the third none. A change of attacker during an arena bout gives none.
void noticeAttack(const Actor_Data& attacker) {
    State& s = state();
    const double now = serverNow();
    bool show = false;
    if (s.lastAttacker != attacker.id) {
        s.lastAttacker = attacker.id;
        s.lastNotice = now;
        auto it = std::find_if(s.recent.begin(), s.recent.end(),
                               [&](const Attacker& a) { return a.key == attacker.id; });
        // Worked out before the push below, so the very first attacker still counts as unknown and
        // is announced. That push also invalidates the iterator, which is read again only when the
        // attacker was known.
        const bool known = it != s.recent.end();
        if (s.recent.empty()) s.recent.push_back({attacker.id, now});
        if (!combatHooks().arenaBout()) {
            if (!known) {
                // The first attacker was already entered just above; this test keeps it from being
                // listed twice.
                if (std::none_of(s.recent.begin(), s.recent.end(),
                                 [&](const Attacker& a) { return a.key == attacker.id; })) {
                    s.recent.push_back({attacker.id, now});
                }
                show = true;
            } else if (now - it->time > kAttackNoticeSeconds) {
                it->time = now;
                show = true;
            }
        }
    } else if (now - s.lastNotice > kAttackNoticeSeconds) {
        s.lastNotice = now;
        show = true;
    }
    // The name is a player's own text placed in a rich text message, hence the escaping.
    if (show) pushMsg(kAttackNoticeMsg, sysMsgText(kAttackNoticeMsg, {RichText_Escape(attacker.Name)}));
}

// Applies one entry, possibly some timer steps after the message came. Target and attacker are
// therefore looked up again by key on each call instead of being kept as pointers, and an entry
// whose target has left is dropped.
void applyEntry(const Hit& hit, const HitEntry& e) {
    const std::optional<ActorKey> targetKey = Player_GetPlayer_K(e.who);
    Actor_Data* target = targetKey ? Player_GetPlayers(*targetKey) : nullptr;
    if (!target) return;
    if (target->Attribute) {
        // The message carries the resulting HP, so it is stored as it is; the amount is used only
        // for the number shown.
        target->Attribute->HP = e.hp;
        target->Attribute->HPMax = e.maxHp;
    }
    update_blood(target->id);
    const Actor_Data* attacker = hit.attacker ? Player_GetPlayers(*hit.attacker) : nullptr;
    if (e.hp <= 0) {
        // Only a dying actor that is no player is turned and pushed, and only while the attacker
        // is still here to give the direction.
        if (target->Type != kActorPlayer && attacker) {
            Player_SetFaceToFace(target->id, attacker->id);
            Player_PUSH_PULL(target->id, attacker->id);
        }
        Player_Update(target->id);
    }
    // At a low frame rate the entry ends here. HP, blood bar and death are already dealt with; the
    // effect, the number and the choice of a target below are left out.
    if (Get_Now_Fps() < kHitEffectFps) return;
    // The main target wears the hit effect, the others the splash; each falls back on the other.
    const std::optional<std::string>& first = e.mainBody ? hit.hitEffect : hit.splashEffect;
    const std::optional<std::string>& second = e.mainBody ? hit.splashEffect : hit.hitEffect;
    if (const std::optional<std::string>& effect = first ? first : second) {
        combatHooks().playEffect(target->Sender.get(), target->id, *effect, -1, std::nullopt,
                                 hit.attacker);
    }
    // The effect above plays without an attacker as well, but the numbers and the target choice
    // need one.
    if (!attacker) return;
    const bool mainTarget = isMainRole(target->id);
    // Kept optional so that a missing main role can't match an attacker whose master name is
    // empty.
    const std::optional<std::string> roleName = [] () -> std::optional<std::string> {
        const Actor_Data* role = Player_GetPlayers();
        if (!role) return std::nullopt;
        return role->Name;
    }();
    // Numbers appear when the main role strikes or is struck, when its name is the attacker's
    // master, or when the map shows them for everyone. Fights between other actors stay without
    // numbers elsewhere.
    if (isMainRole(attacker->id) || mainTarget || (roleName && hit.attackerMaster == *roleName) ||
        hit.numbersOnMap) {
        const int kind = hitKindOf(e.balance);
        if (kind == kHealKind) {
            // Without a key the number belongs to the main role, so its own key is never passed
            // here.
            worldHudHooks().numDisplay(mainTarget ? std::nullopt : std::optional(target->id),
                                       {1, 1000}, kHealKind, e.amount, false);
        } else {
            Player_BattelShow(target->id, kind, e.amount, attacker->id);
        }
    }
    if (mainTarget && !isMainRole(attacker->id)) {
        if (attacker->Type == kActorPlayer && Get_FULLSCREEN_UI_OPEN_MODE()) {
            worldHudHooks().fullScreenBeenAttack();
        }
        const std::optional<ActorKey> selected = worldStateHooks().selectedTarget();
        // Strikes back at whoever hits the main role, but only when nothing is selected or the
        // selected actor has gone; a target that is still present is kept.
        if (!selected || !Player_GetPlayers(*selected)) {
            // Copied first, so that the calls below don't depend on the actor record after the
            // hook has run.
            const ActorKey attackerKey = attacker->id;
            worldStateHooks().selectTarget(attackerKey);
            Player_Update(attackerKey);
            if (selected) Player_Update(*selected);
        }
    }
}

void stepHit(const std::shared_ptr<Hit>& hit) {
    // The index moves on before applyEntry runs, so each entry is applied at most once.
    if (hit->next < hit->entries.size()) applyEntry(*hit, hit->entries[hit->next++]);
}

std::optional<ActorKey> keyOfTmp(int64_t tmpId) { return Player_GetPlayer_K(tmpId); }

bool inRegistry(int64_t tmpId) {
    const std::optional<ActorKey> key = keyOfTmp(tmpId);
    return key && Player_GetPlayers(*key);
}

// The entries of a list of n that a hit or heal message applies, by their place in the list.
// Each entry names one actor, so a list longer than the registry names actors the client does
// not hold, or one actor many times: of such a list the entries whose actor is here now are
// kept, in list order, up to as many as the registry holds. A list no longer than that is kept
// whole, each entry looking its actor up when it is applied. Fewer kept than n: the list was cut.
template <class TargetOf>
std::vector<int> entriesKept(int n, TargetOf targetOf) {
    // Example: 5 entries with 3 actors in the registry is a cut list; entries for absent actors
    // are skipped and the loop stops once 3 are kept. With 3 entries or fewer the list is whole,
    // and even an entry for an absent actor is kept.
    const size_t actors = Player_GetAllPlayers().size();
    std::vector<int> kept;
    // The clamp to 0 matters because a negative n would turn into a huge size in the cast.
    kept.reserve(std::min(actors, static_cast<size_t>(std::max(n, 0))));
    const bool whole = static_cast<size_t>(n) <= actors;
    for (int i = 0; i < n && kept.size() < actors; ++i) {
        if (whole || inRegistry(targetOf(i))) kept.push_back(i);
    }
    return kept;
}

void logCut(const std::string& message, const char* kind, int n, const std::vector<int>& kept) {
    engine::logWarn(kTag, message, ": ", n, " ", kind, " entries for ",
                    Player_GetAllPlayers().size(), " actors in the world: the ", kept.size(),
                    " on actors here kept, in order");
}

}  // namespace

// Reduces the balance bits to one display kind, the first match winning. 272 is 256 + 16, so the
// high part is 1 and the result is 8 whatever the low bits say. 48 has bits 32 and 16 and counts
// as a heal; 18 has 16 and 2 and gives 4; 528 has a high part of 2, which is ignored, and also
// gives 4. With none of the tested bits the kind is 0.
int hitKindOf(int64_t balanceType) {
    const int64_t hi = balanceType / 256;
    const int64_t lo = balanceType % 256;
    if (hi == 1) return 8;
    if (lo & 32) return kHealKind;
    if (lo & 16) return 4;
    if (lo & 64) return 7;
    if (lo & 8) return 3;
    if (lo & 2) return 10;
    if (lo & 128) return 9;
    return 0;
}

// Fills the %s and %d places from left to right, whichever kind comes next, with arguments that
// are already text. An unknown id gives an empty string, surplus arguments are dropped and places
// without an argument stay as they are.
std::string sysMsgText(int id, std::initializer_list<std::string> args) {
    const SysMsgRow* row = findSysMsgRow(id);
    std::string text = row ? row->CONTENT : std::string();
    size_t at = 0;
    for (const std::string& arg : args) {
        size_t s = text.find("%s", at);
        const size_t d = text.find("%d", at);
        if (d != std::string::npos && (s == std::string::npos || d < s)) s = d;
        if (s == std::string::npos) break;
        text.replace(s, 2, arg);
        // The search goes on behind the inserted text, so a name that itself contains %s isn't
        // filled by the next argument: "%s: %d" with "a%s" and "7" becomes "a%s: 7".
        at = s + arg.size();
    }
    return text;
}

// Shows a cast seen by the client. An absent caster ends it, while an absent target does so only
// when the message gives no point to aim at.
void CallBack_7_11(const netData::stFightSeeCast& msg) {
    const std::optional<ActorKey> casterKey = keyOfTmp(msg.attacker());
    Actor_Data* caster = casterKey ? Player_GetPlayers(*casterKey) : nullptr;
    if (!caster) {
        engine::logDebug(kTag, "error:收到来自7-11的stFightSeeCast消息，attacker未找到！此攻击消息无法处理");
        return;
    }
    const std::optional<ActorKey> targetKey = keyOfTmp(msg.target());
    const Actor_Data* target = targetKey ? Player_GetPlayers(*targetKey) : nullptr;
    int64_t x = msg.dstx(), y = msg.dsty();
    int facing = ChangeFaceTosecer(msg.dir());
    // An x of -1 means that no point was sent, and the target's logic position takes its place. A
    // caster aiming at itself keeps the -1, as the difference of positions would be zero and give
    // no direction; the facing then comes from the message's dir.
    if (x == -1) {
        if (!target) {
            engine::logDebug(kTag, "error:收到来自7-11的stFightSeeCast消息，target未找到！此攻击消息无法处理");
            return;
        }
        if (target != caster) {
            x = target->LogicPos->x;
            y = target->LogicPos->y;
        }
    }
    if (x != -1) {
        // The direction from the caster to the point replaces the one in the message, and the
        // actor is turned before the skill starts.
        facing = returnTheWayByPoint(static_cast<double>(x - caster->LogicPos->x),
                                     static_cast<double>(y - caster->LogicPos->y));
        Player_SetFaceTo(caster->id, facing);
    }
    const std::optional<int64_t> skill = combatHooks().skillRowKey(msg.skillid(), msg.lev());
    const std::optional<ActorKey> aimed = target ? std::optional(target->id) : std::nullopt;
    if (!isMainRole(caster->id)) Player_UseSkill(caster->id, skill, aimed, x, y, facing);
    // This skill plays for any caster, so another actor's cast of it plays twice.
    if (msg.skillid() == kTwiceCastSkill) Player_UseSkill(caster->id, skill, aimed, x, y, facing);
}

// Prepares what all entries share, such as effects, attacker and map rule, then copies the entries
// out of the message, since the timer applies them after this call has returned. The attacker's
// own life gain and labels are handled at once, and the first entry is applied before the function
// ends.
void CallBack_7_9(const netData::stFightSeeAttack& msg) {
    auto hit = std::make_shared<Hit>();
    if (const std::optional<int64_t> key =
            combatHooks().skillRowKey(msg.skillid(), msg.skilllev())) {
        if (const DataRow* row = combatHooks().skillRowByKey(*key)) {
            hit->hitEffect = combatHooks().effectField(*row, "Skillsarehiteffects");
            hit->splashEffect = combatHooks().effectField(*row, "Sputteringeffects");
        }
    }
    if (const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID())) {
        hit->numbersOnMap = map->InstanceType == 1;
    }
    hit->attacker = keyOfTmp(msg.attackertmpid());
    Actor_Data* attacker = hit->attacker ? Player_GetPlayers(*hit->attacker) : nullptr;
    // An attacker that isn't here is cleared, so the entries go on with HP and effects but no
    // numbers.
    if (!attacker) hit->attacker.reset();
    if (attacker) {
        hit->attackerMaster = attacker->MasterName;
        // HP is optional, so this asks whether a value is known, not whether it is above 0. The
        // gain stops at the maximum: 900 plus 200 with a maximum of 1000 gives 1000.
        if (attacker->Attribute && attacker->Attribute->HP) {
            attacker->Attribute->HP =
                std::min(*attacker->Attribute->HP + msg.xixuevalue(), attacker->Attribute->HPMax);
        }
        update_blood(attacker->id);
        const ActorKey mainRole = Player_GetMainRole();
        // The notice is for hits by players on the main role; hits on oneself are left out.
        if (attacker->id.text().starts_with("Player") &&
            playerActorKey(msg.targettmpid()) == mainRole &&
            msg.targettmpid() != msg.attackertmpid()) {
            noticeAttack(*attacker);
        }
    }

    // The six lists are parallel, one value per target in each. Reading to the shortest keeps
    // every index valid: sizes 3, 3, 2, 3, 3, 3 give two entries.
    const int n = std::min({msg.sttargetwho_size(), msg.sttagnum_size(), msg.ntaghp_size(),
                            msg.ntagmaxhp_size(), msg.nspecialhp_size(), msg.cbalancetype_size()});
    const int longest = std::max({msg.sttargetwho_size(), msg.sttagnum_size(), msg.ntaghp_size(),
                                  msg.ntagmaxhp_size(), msg.nspecialhp_size(),
                                  msg.cbalancetype_size()});
    if (n != longest) {
        engine::logWarn(kTag, "7-9 of skill ", msg.skillid(), ": hit lists of unequal length (",
                        n, " to ", longest, "), read to the shortest");
    }
    // Entries past as many as the registry holds would keep the step timer going for nothing.
    const std::vector<int> kept = entriesKept(n, [&msg](int i) { return msg.sttargetwho(i); });
    if (kept.size() < static_cast<size_t>(n)) {
        logCut(engine::concat("7-9 of skill ", msg.skillid()), "hit", n, kept);
    }
    hit->entries.reserve(kept.size());
    for (const int i : kept) {
        hit->entries.push_back({msg.sttargetwho(i), msg.sttagnum(i), msg.ntaghp(i),
                                msg.ntagmaxhp(i), msg.nspecialhp(i), msg.cbalancetype(i),
                                msg.sttargetwho(i) == msg.targettmpid()});
    }
    if (attacker) {
        // These labels belong to the attacker, so they appear together now and don't wait for the
        // steps of their entries; two marked entries give two labels.
        for (const HitEntry& e : hit->entries) {
            if (e.special == kSpecialHitLabel) {
                worldHudHooks().numDisplay(isMainRole(attacker->id) ? std::nullopt
                                                                    : std::optional(attacker->id),
                                           {0, 0}, kSpecialLabelKind, kSpecialHitLabel, false);
            }
        }
        if (isMainRole(attacker->id) && msg.xixuevalue() > 0) {
            worldHudHooks().numDisplay(std::nullopt, {0, 0}, kLifeStealKind, msg.xixuevalue(),
                                       false);
        }
    }
    if (hit->entries.empty()) return;
    stepHit(hit);
    if (hit->next >= hit->entries.size()) return;
    // The callback holds a share of the hit, which keeps the entries alive between steps, and
    // returns false once the last one is applied. Three entries mean one applied above and two
    // ticks, with no empty tick after them.
    Timer_Create(
        [hit] {
            stepHit(hit);
            return hit->next < hit->entries.size();
        },
        kHitStepSeconds, std::nullopt, std::string("7-9伤害渐进处理"), 0);
}

// State 1 is death and 0 is revival; other values change nothing. On death the HP is set to 0
// first, so the calls after it and later status messages find the actor dead.
void CallBack_2_70(const netData::stCretLifestateChange& msg) {
    const std::optional<ActorKey> key = keyOfTmp(msg.dwtmpid());
    Actor_Data* actor = key ? Player_GetPlayers(*key) : nullptr;
    if (!actor) return;
    if (msg.curlifestate() == 1) {
        if (actor->Attribute) actor->Attribute->HP = 0;
        Player_BattelShow(actor->id, 0, 0, actor->id);
        Player_setActionState(actor->id, kDieAction);
        Player_Monster_Die_Test(actor->id, true);
    } else if (msg.curlifestate() == 0) {
        playOnce(actor->id, kReviveEffect);
        worldHudHooks().closeReviveMask();
        if (isMainRole(*key)) worldHudHooks().mainRoleAlive();
        Player_ReLife(actor->id);
    }
}

void CallBack_2_32(const netData::stBeforeSpaceMove&) {}

void CallBack_2_33(const netData::stAfterSpaceMove& msg) {
    const std::optional<ActorKey> key = keyOfTmp(msg.dwtmpid());
    if (!key || !Player_GetPlayers(*key)) return;
    Player_SetPos(*key, msg.pointx(), msg.pointy());
}

// Adds a status to a present actor unless its HP is known to be 0 or less; with unknown HP the
// status is still added.
void CallBack_7_12(const netData::stFightSeeStatus& msg) {
    const std::optional<ActorKey> target = keyOfTmp(msg.targetid());
    const Actor_Data* carrier = target ? Player_GetPlayers(*target) : nullptr;
    if (!carrier) {
        engine::logDebug(kTag, "7-12: status ", msg.statusid(), " for an absent actor ",
                         msg.targetid());
        return;
    }
    if (carrier->Attribute && carrier->Attribute->HP && *carrier->Attribute->HP <= 0) {
        engine::logDebug(kTag, "7-12: status ", msg.statusid(), " for the dead ", *target);
    } else {
        std::optional<ActorKey> caster = keyOfTmp(msg.masterid());
        // A caster that isn't in the registry is passed on as none, so the status is added without
        // a master.
        if (caster && !Player_GetPlayers(*caster)) caster.reset();
        Player_BuffAdd(*target, msg.statusid(), msg.lev(), msg.residualtime(), caster);
    }
    // Reached for a dead carrier too, so the slots are refreshed even when the status itself was
    // not added.
    if (msg.statusid() == kTreasureStatus) combatHooks().treasureSlots();
}

void CallBack_7_16(const netData::stTargetStatus& msg) {
    const std::optional<ActorKey> key = keyOfTmp(msg.tmpid());
    if (!key || !Player_GetPlayers(*key)) {
        engine::logDebug(kTag, "7-16: statuses for an absent actor ", msg.tmpid());
        return;
    }
    // This message is read without a caster per status, so the carrier is given as its own master.
    for (const netData::stStatusInfo& info : msg.infos()) {
        Player_BuffAdd(*key, info.id(), info.lev(), info.lefttime(), *key);
    }
}

void CallBack_7_19(const netData::stFightStatusDissappear& msg) {
    const std::optional<ActorKey> key = keyOfTmp(msg.dwtmpid());
    if (!key || !Player_GetPlayers(*key)) {
        engine::logWarn(kTag, "7-19: status ", msg.statusid(), " off an absent actor ",
                        msg.dwtmpid());
        return;
    }
    // Removal doesn't look at HP, unlike the adding in 7-12, so a dead actor loses its statuses as
    // well.
    Player_BuffSub(*key, msg.statusid());
    if (msg.statusid() == kTreasureStatus) combatHooks().treasureSlots();
}

void CallBack_7_17(const netData::stMomentMoveSkillRet& msg) {
    const std::optional<ActorKey> key = keyOfTmp(msg.tmpid());
    if (!key || !Player_GetPlayers(*key)) {
        engine::logDebug(kTag, "error:角色", msg.tmpid(), "未找到,无法执行瞬移/跳跃");
        return;
    }
    // The row of level 1 is read whatever level was cast. A value of 1 in the column pushes the
    // actor to the point; any other value, or no row at all, sets the position directly.
    const DataRow* row = combatHooks().skillRow(msg.skill(), 1);
    if (row && row->integer("WhetherTeleport") == 1) {
        Player_PUSH(*key, msg.dstx(), msg.dsty());
    } else {
        Player_SetPos(*key, msg.dstx(), msg.dsty());
    }
}

// Several actor keys can share one tmp id, so the label is shown on each of them that is still
// present. Notice 2 shows the resist label and 1 the immune label; other numbers show nothing.
void CallBack_7_238(const netData::stAddFStatusNotice& msg) {
    const Actor_Data* role = Player_GetPlayers();
    for (const ActorKey& key : Player_GetAllPlayers().keysWithTmpId(msg.dwtmpid())) {
        const Actor_Data* actor = Player_GetPlayers(key);
        if (!actor) continue;
        const std::optional<ActorKey> who =
            isMainRole(key) ? std::nullopt : std::optional<ActorKey>(key);
        if (msg.noticeno() == 2) {
            engine::Vec2 dir;
            if (role) {
                // Points from the main role to the actor, with y turned over because map pixels
                // count downward: an actor 30 to the right and 20 below gives (30, -20). Without a
                // main role the direction keeps its default.
                dir = {static_cast<float>(actor->PointPos->x - role->PointPos->x),
                       static_cast<float>(-(actor->PointPos->y - role->PointPos->y))};
            }
            worldHudHooks().numDisplay(who, dir, kResistKind, 0, false);
        } else if (msg.noticeno() == 1) {
            worldHudHooks().numDisplay(who, {0, 0}, kImmuneKind, 0, false);
        }
    }
}

void CallBack_7_56(const netData::stBroadCastAddHPMP& msg) {
    // Entries past as many as the registry holds would only pile more glows on the same actors.
    const std::vector<int> kept =
        entriesKept(msg.infos_size(), [&msg](int i) { return msg.infos(i).target(); });
    if (kept.size() < static_cast<size_t>(msg.infos_size())) {
        logCut("7-56", "heal", msg.infos_size(), kept);
    }
    for (const int i : kept) {
        const auto& info = msg.infos(i);
        const std::optional<ActorKey> key = keyOfTmp(info.target());
        const Actor_Data* target = key ? Player_GetPlayers(*key) : nullptr;
        // Only entries of the heal type with a positive amount glow. The target is looked up again
        // here because a list that wasn't cut may still name absent actors.
        if (!target || info.cbalancetype() != kHealBalanceType || info.dlthp() <= 0) continue;
        // The glow on the main role fades with the particles' remaining life.
        if (const Actor_Data* role = Player_GetPlayers(); role && role->Sender) {
            engine::Ref<engine::Node> glow = Create_Particle(
                kHealOnRole, nullptr,
                [](Particle_Unit& u) {
                    // A particle without a sprite, or with no lifetime to divide by, is left
                    // alone.
                    if (!u.Sender || u.maxage <= 0) return;
                    const double life = std::clamp(u.ageLeft / u.maxage, 0.0, 1.0);
                    // Half a sine wave over the life: transparent at birth, 255 at the middle and
                    // transparent again at the end. With a quarter of the life left the opacity is
                    // 180.
                    u.Sender->setOpacity(static_cast<int>(255 * std::sin(life * M_PI)));
                },
                kHealFade, std::nullopt, kHealSeconds);
            if (glow) role->Sender->addChild(glow.get(), kHealOrder);
        }
        if (target->Sender) {
            engine::Ref<engine::Node> glow =
                Create_Particle(kHealOnTarget, nullptr, nullptr, kHealFade, std::nullopt,
                                kHealSeconds);
            if (glow) target->Sender->addChild(glow.get(), kHealOrder);
        }
    }
}

void CallBack_7_59(const netData::stNoticeClientBoss5ElementChange& msg) {
    // An element code past the ids' range names no message, as a code without a row does.
    const std::optional<int> id = sysMsgIdOfCode(kElementMsgBase, msg._element());
    const SysMsgRow* row = id ? findSysMsgRow(*id) : nullptr;
    // The hook is called in either case; an empty text tells it that the element has no message.
    combatHooks().towerElement(row ? row->CONTENT : std::string());
}

void CallBack_7_89(const netData::stSpecialDot& msg) {
    const std::optional<ActorKey> key = keyOfTmp(msg.tmpid());
    if (!key || !Player_GetPlayers(*key)) return;
    const int64_t wing = msg.wingtype();
    // Only these three types show an icon, taken from the first skill row of the type; without a
    // row nothing rises.
    if (wing != 60003 && wing != 60004 && wing != 60007) return;
    if (const DataRow* row = combatHooks().firstSkillRow(wing)) {
        showBuffLable(row->integer("cSkillPz"), *key);
    }
}

// Copies the message into a record of its own, because the dialog is built later in the frame and
// the callback has to own its data by then. The main role's HP becomes 0 at once, so a 7-12 status
// handled after this message already finds it dead.
void CallBack_2_106(const netData::stPlayerDie& msg) {
    PlayerDieRecord record;
    record.MapID = msg.mapid();
    record.szKillName = Return_UTF8_Name(msg.szkillname());
    record.iMapReviveTime = msg.imaprevivetime();
    record.timeDie = msg.timedie();
    record.only_id = msg.only_id();
    record.dwKillerPKValue = msg.dwkillerpkvalue();
    record.dropItem = msg.dropitem();
    record.free_revive_cnt = msg.free_revive_cnt();
    record.szClanName = Return_UTF8_Name(msg.szclanname());
    record._epIns = msg._epins();
    record.yb_revive_cnt = msg.yb_revive_cnt();
    record.lost_exp = msg.lost_exp();
    record.nEquipID = msg.nequipid();
    if (Actor_Data* role = Player_GetPlayers(); role && role->Attribute) role->Attribute->HP = 0;
    // The revive dialog is built once a frame, from the last death the frame's messages told.
    markScreenChanged("UI_ReviveViewNew", [record] { worldHudHooks().reviveViewNew(record); });
}

void CallBack_2_107(const netData::stBroadDieReliveCD& msg) {
    // The key is built straight from the tmp id as a player's, without the lookup the other
    // handlers use; playOnce does nothing when no such actor or node exists.
    playOnce(playerActorKey(msg.tmpid()), kOtherReviveEffect);
}

// Stores the new PK value for any actor, but only the main role gets messages about it.
void CallBack_9_35(const netData::stPKValueChange& msg) {
    if (Actor_Data* actor = Player_GetAllPlayers().firstWithTmpId(msg.dwtmpid())) {
        const ActorKey key = actor->id;
        const int64_t old = actor->dwPKValue;
        const int64_t value = msg.value();
        if (isMainRole(key)) {
            const int64_t d = value - old;
            if (d > 0) {
                pushMsg(kPkChangeMsg, sysMsgText(kPkChangeMsg, {"增加", std::to_string(d)}));
            } else if (d < 0) {
                pushMsg(kPkChangeMsg, sysMsgText(kPkChangeMsg, {"减少", std::to_string(-d)}));
            }
            // Compares old and new, so a threshold is announced only when it is crossed upward.
            // From 150 to 250 gives the red message, from 150 to 1200 only the criminal one, and
            // from 250 to 300 neither. The old value must be read before it is overwritten below.
            if (old < kPkRed && value >= kPkRed && value < kPkCriminal) pushMsg(kPkRedMsg);
            if (old < kPkCriminal && value >= kPkCriminal) pushMsg(kPkCriminalMsg);
        }
        actor->dwPKValue = value;
        Player_Update(key);
        combatHooks().rolePanel();
    }
}

// Code 0 means the change was accepted and the new mode is taken over. Any other code puts back
// the mode the server names as the source, so the display agrees with it again; no message is
// pushed then.
void CallBack_9_34(const netData::stQueryChangePKMode_Ret& msg) {
    Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    if (msg.code() == 0) {
        role->btPKModel = msg.dstpkmode();
        pushMsg(sysMsgIdOfCode(kPkModeMsgBase, msg.dstpkmode()));
        worldHudHooks().updatePKModel();
        Player_SelectedChanged();
    } else {
        role->btPKModel = msg.srcpkmode();
        worldHudHooks().updatePKModel();
    }
}

// Handlers are registered under their names as strings, so a new one needs its own line here
// besides its definition.
void loadCombatMsgModule() {
    registerHandler("CallBack_7_11", CallBack_7_11);
    registerHandler("CallBack_7_9", CallBack_7_9);
    registerHandler("CallBack_2_70", CallBack_2_70);
    registerHandler("CallBack_2_32", CallBack_2_32);
    registerHandler("CallBack_2_33", CallBack_2_33);
    registerHandler("CallBack_7_12", CallBack_7_12);
    registerHandler("CallBack_7_16", CallBack_7_16);
    registerHandler("CallBack_7_19", CallBack_7_19);
    registerHandler("CallBack_7_17", CallBack_7_17);
    registerHandler("CallBack_7_238", CallBack_7_238);
    registerHandler("CallBack_7_56", CallBack_7_56);
    registerHandler("CallBack_7_59", CallBack_7_59);
    registerHandler("CallBack_7_89", CallBack_7_89);
    registerHandler("CallBack_2_106", CallBack_2_106);
    registerHandler("CallBack_2_107", CallBack_2_107);
    registerHandler("CallBack_9_35", CallBack_9_35);
    registerHandler("CallBack_9_34", CallBack_9_34);
}

// Only defines the module under kPlayerModule; the handlers are registered when
// loadCombatMsgModule is run.
void defineCombatModule() {
    ModuleDefiner definer("world");
    defineModule(kPlayerModule, loadCombatMsgModule);
}

// Forgets the attackers only. Hits still being stepped through live in their timers' callbacks and
// are not touched.
void resetCombatMsg() { state() = State(); }

}  // namespace client
