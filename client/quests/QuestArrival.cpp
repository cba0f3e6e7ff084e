/*
 * Carries out the action left pending by a touched quest once a teleport has landed: clicking an
 * NPC, starting a fight or digging. startQuestArrival runs a repeating check that reads
 * getTouchNpcOrMonster and hands over to Mission_ClickNpc, Mission_bFight or the dig message.
 * Setting the pending action to TouchNone marks it as done and ends the check. Delayed steps carry
 * a token of the landing and the walk they belong to, and do nothing once either has changed.
 */
#include "client/quests/QuestArrival.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestTargets.h"
#include "client/skills/SkillBar.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/NpcClick.h"
#include "engine/core/Log.h"

namespace client {

namespace {

constexpr const char* kTag = "quests";
constexpr int kNpcType = 2;
constexpr double kClickNearSeconds = 0.5;
constexpr double kClickFarSeconds = 1.5;
constexpr double kClickFlagFarSeconds = 3;
constexpr double kFightNearSeconds = 0.5;
constexpr double kDigLaterSeconds = 2;

// What a delayed step belongs to: the teleport that landed and the walk then in progress.
struct Token {
    int landing = 0;
    int64_t route = 0;
};

struct ArrivalState {
    int landing = 0;  // counts the granted teleports
    int checkTimer = 0;
    int checks = 0;
    int fightTimer = 0;
};

ArrivalState& st() {
    static ArrivalState s;
    return s;
}

Token current() { return {st().landing, getMissionListNum()}; }

// A newer teleport landed or a new walk started since the token was taken.
bool stale(const Token& t) { return t.landing != st().landing || t.route != getMissionListNum(); }

void dropTimer(int& id) {
    // Zero means no timer, so the id is cleared together with the timer and questArrivalWaiting
    // stops counting it.
    Timer_Delete(id);
    id = 0;
}

// Runs fn once after seconds unless the token has gone stale by then.
void later(double seconds, const char* comment, std::function<void()> fn) {
    // Taken when the step is scheduled, not when it runs. The timer's id isn't kept, so dropTimer
    // can't reach such a step; a newer landing or walk is what cancels it.
    const Token t = current();
    Timer_Create(
        [t, fn = std::move(fn)] {
            if (!stale(t)) fn();
            return false;
        },
        seconds, std::nullopt, std::string(comment));
}

std::optional<int64_t> mapOf(const std::optional<QuestPlace>& place) {
    if (!place) return std::nullopt;
    return place->mapId;
}

// The map of the NPC the touched entry is handed in at (by its kind).
std::optional<int64_t> targetNpcMap(const Mission_Track_Data& e) {
    // Main and bounty quests find the map through their NPC's place, while the next two kinds
    // carry it in the entry. For other kinds Mission_ClickNpc schedules nothing, and the check
    // runs on until its limit.
    switch (e.MissionCategory) {
        case MainLine: {
            const std::optional<int64_t> npc = mainQuestEndNpc(e.dwID);
            return npc ? mapOf(npcPlace(*npc)) : std::nullopt;
        }
        case RewardLine: {
            const std::optional<int64_t> npc = bountyEndNpc(e.nQuestId);
            return npc ? mapOf(npcPlace(*npc)) : std::nullopt;
        }
        case MemoirLine:
        case JiaZuLine:
            return e.MapID;
        default:
            return std::nullopt;
    }
}

// The map of the touched entry's fight.
std::optional<int64_t> fightMap(const Mission_Track_Data& e) {
    switch (e.MissionCategory) {
        case MainLine: {
            const std::optional<int64_t> monster = mainQuestMonster(e.dwID);
            return monster ? mapOf(monsterPlace(*monster)) : std::nullopt;
        }
        case RewardLine:
            return mapOf(monsterPlace(e.monId));
        case MemoirLine:
        case JiaZuLine:
            return e.MapID;
        default:
            return std::nullopt;
    }
}

void startTouchedFight() {
    // The row is looked up when the check fires, so it may be gone by then; that is logged and no
    // fight starts. ZShengLine and BraLine have no map in fightMap and are passed over without a
    // warning.
    if (const Mission_Track_Data* e = trackedRow(getTouchIndex())) {
        if (const std::optional<int64_t> map = fightMap(*e)) {
            Mission_bFight(*map, e->MissionCategory);
        } else if (e->MissionCategory != ZShengLine && e->MissionCategory != BraLine) {
            engine::logWarn(kTag, "the touched quest of kind ", e->MissionCategory,
                            " names no map to fight on");
        }
    } else {
        engine::logInfo(kTag, "touched row ", getTouchIndex(), " is not tracked; no fight");
    }
    if (engine::Node* bar = getMainSkillNode()) {
        if (engine::Node* w = FindWidByTagEx(bar, kSkillBarNpcTalkTag)) w->setVisible(false);
    }
    UpdateUI_Main_Skill(true);
    // Cleared whether or not a fight was started, so the same touch isn't acted on again.
    setTouchNpcOrMonster(TouchNone);
}

void startDig() {
    // Cleared before the message goes out, so a wait of two seconds after a map change doesn't
    // leave the dig pending for another check.
    setTouchNpcOrMonster(TouchNone);
    if (getbTransOtherMap()) {
        later(kDigLaterSeconds, "挖宝开始", [] { SendMessage_28_173(); });
    } else {
        SendMessage_28_173();
    }
}

// One look at the pending action; false ends the check.
bool arrivalCheck() {
    switch (getTouchNpcOrMonster()) {
        case TouchClickNpc:
            // Counted before the comparison, so kArrivalClickChecks attempts are made and the
            // check after them gives up.
            if (++st().checks > kArrivalClickChecks) {
                engine::logInfo(kTag, "no NPC in reach after ", kArrivalClickChecks,
                                " checks; the arrival click is dropped");
                setTouchNpcOrMonster(TouchNone);
                return false;
            }
            // This only schedules a click. The check goes on until a click has reached an NPC and
            // cleared the pending action, or the limit is passed.
            Mission_ClickNpc();
            return true;
        case TouchQuestFight:
            startTouchedFight();
            return false;
        case TouchDig:
            startDig();
            return false;
        default:
            return false;
    }
}

}  // namespace

void startQuestArrival() {
    ArrivalState& s = st();
    // Raised before the token is taken: steps of the previous landing go stale, while the new
    // check's token matches.
    ++s.landing;
    dropTimer(s.checkTimer);
    dropTimer(s.fightTimer);
    s.checks = 0;
    const Token t = current();
    s.checkTimer = Timer_Create(
        [t] {
            if (stale(t) || !arrivalCheck()) {
                // A stale check leaves the id alone, because a newer landing may already have
                // stored its own timer there.
                if (!stale(t)) st().checkTimer = 0;
                return false;
            }
            return true;
        },
        kArrivalCheckSeconds, std::nullopt, std::string("传送到达"));
}

bool questArrivalWaiting() {
    // A stale timer ends without clearing its id, so a stored id counts only while the timer table
    // still has it.
    const TimerTable& timers = Timer_GetAllInfo();
    return (st().checkTimer && timers.count(st().checkTimer)) ||
           (st().fightTimer && timers.count(st().fightTimer));
}

void Mission_ClickNpc(std::optional<bool> flag, std::optional<int64_t> mapId) {
    const int64_t here = GameScene_GetNowMapID();
    // Only the presence of flag matters, not its value. With it the click is made whatever action
    // is pending, and a missing map counts as another map, so it waits 3 seconds instead of 0.5.
    if (flag) {
        const bool far = !mapId || *mapId != here;
        later(far ? kClickFlagFarSeconds : kClickNearSeconds, "传送点击NPC", Mission_FlyTouchNpc);
        return;
    }
    const Mission_Track_Data* e = trackedRow(getTouchIndex());
    if (!e) return;
    const std::optional<int64_t> map = targetNpcMap(*e);
    if (!map) return;
    // A click asked for by an earlier check is not repeated once one has been made.
    later(*map != here ? kClickFarSeconds : kClickNearSeconds, "传送点击NPC", [] {
        if (getTouchNpcOrMonster() == TouchClickNpc) Mission_FlyTouchNpc();
    });
}

// Clicks each NPC in reach, not just the one the quest names. If none is near, the pending action
// stays and the next check can try again.
void Mission_FlyTouchNpc() {
    const ActorKey main = Player_GetMainRole();
    const Actor_Data* role = Player_GetPlayers(main);
    if (!role) return;
    const CellPos at = *role->LogicPos;
    std::vector<ActorKey> near;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor || key == main || actor->Type != kNpcType) continue;
        // One cell in each direction, diagonals included: from (10, 10) the cells 9 to 11 on both
        // axes are in reach.
        if (std::abs(actor->LogicPos->x - at.x) <= 1 && std::abs(actor->LogicPos->y - at.y) <= 1) {
            near.push_back(key);
        }
    }
    // Clicks may change the actor table; the keys were taken first.
    for (const ActorKey& key : near) {
        // An earlier click may have removed this actor, so each key is looked up again first.
        if (!Player_GetPlayers(key)) continue;
        NPC_ClickEvent(key, true);
        setTouchNpcOrMonster(TouchNone);
    }
}

void Mission_bFight(int64_t mapId, int64_t kind) {
    ArrivalState& s = st();
    dropTimer(s.fightTimer);
    // The kind is fixed now, but the touched row is read when the fight starts.
    auto fight = [kind] { Mission_AutoFight(true, getTouchIndex(), kind); };
    if (mapId == GameScene_GetNowMapID()) {
        later(kFightNearSeconds, "任务战斗", fight);
        return;
    }
    const Token t = current();
    s.fightTimer = Timer_Create(
        [t, mapId, fight] {
            if (stale(t)) return false;
            // Keeps polling until the role is on the fight's map; a newer landing or walk ends the
            // wait through the token.
            if (mapId != GameScene_GetNowMapID()) return true;
            // Cleared before the fight, so a wait that the fight itself might start would keep its
            // id.
            st().fightTimer = 0;
            fight();
            return false;
        },
        kFightMapCheckSeconds, std::nullopt, std::string("任务战斗地图"));
}

void resetQuestArrival() {
    ArrivalState& s = st();
    // The timers go first, since the assignment below would lose their ids.
    dropTimer(s.checkTimer);
    dropTimer(s.fightTimer);
    s = {};
}

bool teleportToNpc(int64_t npcId) {
    const std::optional<QuestPlace> place = npcPlace(npcId);
    // An NPC without a known place sends nothing. True means the request was sent, not that the
    // role has arrived.
    if (!place) return false;
    Send_Message_2_141(place->mapId, npcId, place->x, place->y, 1);
    Mission_ClickNpc(true, place->mapId);
    return true;
}

}  // namespace client
