/*
 * Moves actors by changing PointPos straight from timers, without the waypoint stack; the render
 * pass then brings the nodes along. Two tables hold the running timer of each actor, one for
 * knock-aways and one for dashes, and an entry serves both as the guard against a second start and
 * as the handle for stopping the run from outside. A knock-away is two timers in turn, the push
 * and then the fade, under one entry. The callbacks keep the actor's key, not a pointer, and look
 * it up on each tick, since the actor may be gone by then.
 */
#include "client/world/ActorMove.h"

#include <cmath>
#include <map>
#include <string>

#include "client/frame/Timer.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/SiegeGates.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
// The knock-away's frame unit in seconds.
constexpr double kKnockUnit = 0.016;
constexpr int64_t kSiegeVictimFirst = 3100;
constexpr int64_t kSiegeVictimLast = 3103;
constexpr int kSlowChanceAbove = 70;
constexpr double kDashGhosts = 0.5;

struct MoveTimers {
    std::map<ActorKey, int> knocks;
    std::map<ActorKey, int> dashes;
};

MoveTimers& timers() {
    static MoveTimers t;
    return t;
}

bool present(const Actor_Data* a) { return a && a->Sender; }

// The step of length `speed` along the line from `from` toward `to`, as the slope gives it
// (a vertical line is taken one pixel off).
MapPoint slopeStep(MapPoint from, MapPoint to, double speed) {
    // Keeps the slope's divisor from being 0. Two equal points also pass here: the slope is then 0
    // and the step is (speed, 0).
    if (from.x == to.x) from.x -= 1;
    const double k = (to.y - from.y) / (to.x - from.x);
    double ux = speed / std::sqrt(1 + k * k);
    double uy = ux * std::fabs(k);
    if (to.x < from.x) ux = -ux;
    if (to.y < from.y) uy = -uy;
    return {ux, uy};
}

void forget(std::map<ActorKey, int>& table, const ActorKey& id) {
    auto it = table.find(id);
    if (it == table.end()) return;
    // The id is read from the entry, so the timer goes before the entry does.
    Timer_Delete(it->second);
    table.erase(it);
}

void startFade(const ActorKey& victim, const std::string& name) {
    double pause = kKnockFadePause;
    double opacity = 255;
    // The fade starts from the victim's present opacity, so one already half transparent does not
    // jump back to full.
    if (Actor_Data* a = Player_GetPlayers(victim)) opacity = a->OpValue;
    // Takes over the push's table entry, so the victim counts as being knocked away until the fade
    // ends.
    timers().knocks[victim] = Timer_Create(
        [victim, pause, opacity](double dt) mutable {
            Actor_Data* a = Player_GetPlayers(victim);
            if (!present(a)) {
                timers().knocks.erase(victim);
                return false;
            }
            const double f = dt / kKnockUnit;
            // The 30 units of pause last 30 x 0.016 = 0.48 s; a fade from 255 at 2 per unit then
            // takes about 128 units, some 2 s.
            pause -= f;
            if (pause >= 0) return true;
            opacity -= kKnockFadeStep * f;
            if (opacity < 0) {
                a->OpValue = 0;
                // The entry goes before the actor: the removal stops the knock-away through this
                // table and must not find the timer that is running right now. The record is not
                // touched after Player_Delete.
                timers().knocks.erase(victim);
                Player_Delete(victim);
                return false;
            }
            // The record gets the whole part; the fraction stays in the captured opacity, so short
            // frames still add up.
            a->OpValue = static_cast<int>(opacity);
            a->Sender->setOpacity(static_cast<uint8_t>(a->OpValue));
            Player_UpdateDepth(victim);
            return true;
        },
        "渐变角色" + name);
}

}  // namespace

void Player_PUSH_PULL(const std::optional<ActorKey>& victimId,
                      const std::optional<ActorKey>& killerId) {
    const ActorKey victim = victimId.value_or(Player_GetMainRole());
    const ActorKey killer = killerId.value_or(Player_GetMainRole());
    Actor_Data* v = Player_GetPlayers(victim);
    const Actor_Data* k = Player_GetPlayers(killer);
    if (!present(v) || !present(k)) {
        engine::logDebug(kTag, "knock-away of ", victim, " by ", killer, ": an actor is missing");
        return;
    }
    // The entry lasts through push and fade, so a further call neither restarts the push nor adds
    // a second fade.
    if (timers().knocks.count(victim)) return;
    if (GameScene_GetNowMapID() == kSiegeMapID && v->TableModelID >= kSiegeVictimFirst &&
        v->TableModelID <= kSiegeVictimLast) {
        // These models on the siege map vanish at once, with neither push nor fade.
        Player_Delete(victim);
        return;
    }
    const double speed = engine::randomSource().uniformInt(1, 100) > kSlowChanceAbove
                             ? kKnockSlowSpeed
                             : kKnockSpeed;
    // The step points from the victim to the killer; the callback subtracts it, which drives the
    // victim away.
    const MapPoint u = slopeStep(*v->PointPos, *k->PointPos, speed);
    const std::string name = victim.text() + "到" + killer.text();
    double left = kKnockDistance;
    timers().knocks[victim] = Timer_Create(
        [victim, name, u, speed, left](double dt) mutable {
            Actor_Data* a = Player_GetPlayers(victim);
            if (!present(a)) {
                timers().knocks.erase(victim);
                return false;
            }
            // Scales the step to the frame: a tick of 0.032 s counts as 2 units. The 90 pixels
            // take 7.5 units at speed 12 and 30 units at speed 3.
            const double f = dt / kKnockUnit;
            a->PointPos->x -= u.x * f;
            a->PointPos->y -= u.y * f;
            left -= speed * f;
            if (left > 0) return true;
            Timer_Delete(timers().knocks[victim]);
            startFade(victim, name);
            return false;
        },
        "拖拽角色" + name);
}

void Player_PUSH(const std::optional<ActorKey>& idArg, int64_t cellX, int64_t cellY) {
    const ActorKey id = idArg.value_or(Player_GetMainRole());
    Actor_Data* a = Player_GetPlayers(id);
    if (!present(a)) {
        engine::logDebug(kTag, "dash of ", id, ": no actor");
        return;
    }
    if (timers().dashes.count(id)) return;
    // The corner of the cell, not its centre; the final position comes from Player_SetPos when the
    // dash ends.
    const MapPoint target{64.0 * static_cast<double>(cellX), 64.0 * static_cast<double>(cellY)};
    Player_Effect_Shadow(id, kDashGhosts, kDashGhosts);
    const MapPoint from = *a->PointPos;
    double left = std::hypot(from.x - target.x, from.y - target.y);
    // The step toward the target: the slope's unit pointed from the target to the actor,
    // walked backwards.
    const MapPoint back = slopeStep(target, from, kDashStep);
    timers().dashes[id] = Timer_Create(
        [id, back, left, cellX, cellY]() mutable {
            Actor_Data* self = Player_GetPlayers(id);
            if (!present(self)) {
                timers().dashes.erase(id);
                return false;
            }
            // One fixed step per tick, whatever its length: 100 pixels take 5 ticks, the fifth
            // bringing left to 0 and ending the dash.
            self->PointPos->x -= back.x;
            self->PointPos->y -= back.y;
            left -= kDashStep;
            if (left > 0) return true;
            // Erased first, so the actor no longer counts as dashing while Player_SetPos runs.
            timers().dashes.erase(id);
            Player_SetPos(id, cellX, cellY);
            return false;
        },
        "拖拽角色" + id.text());
}

void Player_PUSH_PULL_Del(const ActorKey& id) { forget(timers().knocks, id); }

void Player_PUSH_Del(const ActorKey& id) {
    forget(timers().dashes, id);
    forgetWaypointOffset(id);
}

bool knockAwayRunning(const ActorKey& id) { return timers().knocks.count(id) > 0; }
bool dashRunning(const ActorKey& id) { return timers().dashes.count(id) > 0; }

void resetActorMove() {
    MoveTimers& t = timers();
    for (auto& [key, id] : t.knocks) Timer_Delete(id);
    for (auto& [key, id] : t.dashes) Timer_Delete(id);
    t = {};
}

}  // namespace client
