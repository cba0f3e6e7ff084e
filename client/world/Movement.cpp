/*
 * Turns walk requests into the waypoint stacks held in the actors' records, starts the first step,
 * queues actions beneath the path and ends or locks walks. The back of a stack is the next entry
 * and the front the last, so a path is stored goal first. Player_RunTo comes before
 * Player_Action_List for the same walk, because a straight walk of the main role replaces the
 * whole stack, queued actions included. Row offsets, movement locks and face handles share one
 * static state, which resetMovement empties.
 */
#include "client/world/Movement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "client/effects/Animation.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "client/world/WalkPlan.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MainRolePos.h"
#include "client/world/MapLoad.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"

namespace client {

bool AstarOrNot = false;

namespace {

constexpr const char* kTag = "world";
// The skill-bar widget the move marker stands over, and the marker's place against it.
constexpr int kMarkerAnchorTag = 26092;
constexpr float kMarkerDrop = 22;
constexpr int kMarkerZ = 10001;
constexpr double kMarkerLoops = -1;

// The offset counts only while the actor is heading for this cell; waypointRowOffset compares the
// two.
struct RowOffset {
    MapCell cell;
    double offset = 0;
};

// The pending release of one actor's movement lock. Timer 0 marks an entry that has just been
// created and has no release running yet.
struct Lock {
    int timer = 0;
    double deadline = 0;
};

struct MovementState {
    std::map<ActorKey, RowOffset> offsets;
    std::map<ActorKey, Lock> locks;
    // Keyed by the negative values that Player_Action_List_Face hands out.
    std::map<int64_t, ActorKey> faceTargets;
    int64_t nextFaceTarget = -1;
};

MovementState& state() {
    static MovementState s;
    return s;
}

// Where the stack of a key without actor goes: written, never read back.
WayStack& scratch() {
    static WayStack s;
    return s;
}

// An absent id is resolved to the main role at the moment of the call.
ActorKey keyOf(const std::optional<ActorKey>& id) { return id.value_or(Player_GetMainRole()); }

bool isMain(const ActorKey& key) { return key == Player_GetMainRole(); }

void removeMoveMarker() {
    engine::Node* bar = worldStateHooks().skillBarNode();
    if (!bar) return;
    if (engine::Node* marker = bar->getChildByTag(kMoveMarkerTag)) marker->removeFromParent();
}

// The skill bar's move marker while the main role walks, off the story map, the cross-server
// map and auto-fight.
void addMoveMarker() {
    WorldStateHooks& features = worldStateHooks();
    engine::Node* bar = features.skillBarNode();
    // A marker already on the bar stays as it is, so a new walk begun during another does not add
    // a second one.
    if (!bar || bar->getChildByTag(kMoveMarkerTag)) return;
    if (worldHudHooks().isAutoFight() || IsInJuQingFuBen() || features.crossServerMode()) {
        return;
    }
    std::string name = kMoveMarkerAnimation;
    // Asked only after the early returns above, so a walk that shows no marker does not reach this
    // call.
    if (features.takeTreasureDigWalk()) name = kTreasureMarkerAnimation;
    engine::Ref<engine::Node> marker =
        loadAnimation_Plus_s(name, 0.5, 0.5, kMarkerLoops, {}, AnimationOwner(kMoveMarkerTag));
    if (!marker) return;
    marker->setTag(kMoveMarkerTag);
    // Centred on the anchor's width and lowered by the drop: an anchor at (100, 60) that is 40
    // wide gives (120, 38). Without the anchor the marker is still added, at its default position.
    if (engine::Node* anchor = FindWidByTag(bar, kMarkerAnchorTag)) {
        const engine::Vec2 at = anchor->getPosition();
        marker->setPosition(at.x + anchor->getContentSize().width / 2, at.y - kMarkerDrop);
    }
    bar->addChild(marker.get(), kMarkerZ);
}

// The diagonal-first straight walk of the main role toward goal, up to the first blocked cell,
// as a stack (first step on top).
WayStack straightWalk(MapCell from, MapCell goal) {
    WayStack cells;
    for (const MapCell& c : walkSegment(from, goal)) {
        // Cells are 64-bit and the grid test takes int. Clamping keeps a huge coordinate from
        // wrapping round to a small one that could name a real cell. A blocked first cell leaves
        // the walk empty.
        if (!Map_IsAbleMove(static_cast<int>(std::clamp<int64_t>(c.x, INT32_MIN, INT32_MAX)),
                            static_cast<int>(std::clamp<int64_t>(c.y, INT32_MIN, INT32_MAX))))
            break;
        cells.push_back(c);
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}

}  // namespace

WayStack& Player_AStar(const ActorKey& actor) {
    if (Actor_Data* a = Player_GetPlayers(actor)) return *a->A_Star;
    // Emptied on each request, so that what one caller wrote for a missing actor does not reach
    // the next caller.
    scratch().clear();
    return scratch();
}

void Player_RunTo(const ActorKey& id, int64_t x, int64_t y, bool force, bool useAStar,
                  bool passNpcs, bool stopShort, bool forceWindow) {
    Actor_Data* a = Player_GetPlayers(id);
    if (!a) return;
    // A forced walk skips these tests and also leaves MoveAction as it was.
    if (!force) {
        if (a->ActionLevel < 6 || a->Stun != 0 || a->LimiteMove != 0) return;
        a->MoveAction = 1;
    }
    const bool main = isMain(id);
    if (useAStar) {
        // The flag is inverted on the way: passNpcs says NPC cells may be crossed, the planner is
        // told whether they block.
        Map_AStar(id, x, y, !passNpcs, forceWindow);
    } else if (!main) {
        // A small vertical spread keeps crowds of server-moved actors off each other.
        const double r =
            static_cast<double>(engine::randomSource().uniformInt(1, 100)) / 200.0 - 0.25;
        WayStack& stack = *a->A_Star;
        if (stack.empty()) {
            stack.push_back({x, y});
        } else {
            // The new goal overwrites the final entry instead of being added. With (3, 4) waiting,
            // a call for (5, 6) leaves just (5, 6), so repeated moves do not pile up.
            stack.front() = {x, y};
        }
        // Kept with its cell so that it lapses once the actor heads elsewhere. A draw of 1 gives
        // -0.245 and a draw of 100 gives 0.25.
        state().offsets[id] = {{x, y}, r};
    } else {
        *a->A_Star = *a->LogicPos == MapCell{x, y} ? WayStack{}
                                                   : straightWalk(*a->LogicPos, {x, y});
    }
    if (main) addMoveMarker();
    WayStack& stack = *a->A_Star;
    // The front is the last cell of the path. From (2, 0) to (5, 0) the stack is 5, 4, 3 from the
    // front, and dropping the 5 ends the walk at 4. A path of one cell becomes empty, and the role
    // just turns.
    if (passNpcs && stopShort && main && !stack.empty()) stack.erase(stack.begin());

    // Taken from the actor's cell to the goal, not to the next cell of the path.
    const int face = returnTheWayByPoint(static_cast<double>(x - a->LogicPos->x),
                                         static_cast<double>(y - a->LogicPos->y));
    // A negative x is a queued action, not a cell, and must not be taken as a step.
    if (!stack.empty() && stack.back().x >= 0) {
        const MapCell next = stack.back();
        *a->TagLogicPos = next;
        stack.pop_back();
        if (main) SendMainRolePos(next.x, next.y);
        Player_setActionState(id, 6, face);
    } else {
        Player_SetFaceTo(id, face);
    }
}

void Player_Action_List(const std::optional<ActorKey>& id, int64_t code,
                        std::optional<int64_t> value) {
    Actor_Data* a = Player_GetPlayers(keyOf(id));
    if (!a) return;
    WayStack& stack = *a->A_Star;
    switch (code) {
    case kArrivalAction:
        // Inserting at the front makes the entry run after all that is already queued. Arrival
        // followed by auto-fight is stored as -6, -1, path, so arrival runs first.
        stack.insert(stack.begin(), {kArrivalAction, kArrivalAction});
        break;
    case kRemoveBottomAction:
        // Removes whatever lies lowest, be it an action or the goal cell itself.
        if (!stack.empty()) stack.erase(stack.begin());
        break;
    case kCastAction:
    case kFaceAction:
    case kAutoFightAction:
    case kDigAction:
        stack.insert(stack.begin(), {code, value.value_or(0)});
        break;
    default:
        engine::logWarn(kTag, "no action ", code, " to queue for ", keyOf(id));
        break;
    }
}

void Player_Action_List_Face(const std::optional<ActorKey>& id, const ActorKey& target) {
    MovementState& s = state();
    // Handles count down from -1, apart from the temporary ids a -4 entry may also carry.
    const int64_t value = s.nextFaceTarget--;
    s.faceTargets.emplace(value, target);
    Player_Action_List(id, kFaceAction, value);
}

std::optional<ActorKey> faceActionTarget(int64_t value) {
    MovementState& s = state();
    auto it = s.faceTargets.find(value);
    // A value that is no handle, or one already used, is looked up as a temporary id instead.
    if (it == s.faceTargets.end()) return Player_GetPlayer_K(value);
    ActorKey key = it->second;
    s.faceTargets.erase(it);
    return key;
}

void Player_RunByWay(const std::optional<ActorKey>& id, int way) {
    const ActorKey key = keyOf(id);
    Actor_Data* a = Player_GetPlayers(key);
    if (!a) return;
    a->A_Star->clear();
    // Zero or a positive way empties the stack but leaves the flag, MoveAction and the marker
    // alone.
    if (way >= 0) return;
    AstarOrNot = false;
    if (a->MoveAction == 1) a->MoveAction = 0;
    removeMoveMarker();
}

void Player_StopMove(const std::optional<ActorKey>& id, double lockSeconds) {
    const ActorKey key = keyOf(id);
    Actor_Data* a = Player_GetPlayers(key);
    if (!a) return;
    *a->RunDir = {0, 0};
    Player_RunByWay(key, -1);
    a->MoveAction = 0;
    a->A_Star->clear();
    // State 6 is the one Player_RunTo asks for. An actor at another level keeps its current action
    // and only loses its path.
    if (a->ActionLevel == 6) {
        a->ActionLevel = 7;
        Player_setActionState(key, 7);
    }
    // A stop without a lock time leaves an earlier lock running.
    if (!(lockSeconds > 0)) return;
    a->RunLock = true;
    // One release per actor, at the latest deadline asked so far.
    MovementState& s = state();
    const double deadline = engine::nowSeconds() + lockSeconds;
    Lock& lock = s.locks[key];
    // With a lock until second 10, a stop at second 7 for 2 s asks for 9 and changes nothing,
    // while one for 5 s asks for 12 and replaces the timer.
    if (lock.timer != 0 && lock.deadline >= deadline) return;
    Timer_Delete(lock.timer);
    lock.deadline = deadline;
    lock.timer = Timer_Create(
        [key] {
            // The entry goes first and the actor is looked up afresh, since it may have left
            // during the lock.
            state().locks.erase(key);
            if (Actor_Data* held = Player_GetPlayers(key)) held->RunLock = false;
            return false;
        },
        lockSeconds, 0, std::string("解除移动锁定"));
}

double waypointRowOffset(const ActorKey& actor) {
    const MovementState& s = state();
    auto it = s.offsets.find(actor);
    if (it == s.offsets.end()) return 0;
    const Actor_Data* a = Player_GetPlayers(actor);
    if (!a || !(*a->TagLogicPos == it->second.cell)) return 0;
    return it->second.offset;
}

void forgetWaypointOffset(const ActorKey& actor) { state().offsets.erase(actor); }

std::function<void(const CrossMapCall&)>& crossMapWalker() {
    static std::function<void(const CrossMapCall&)> walker;
    return walker;
}

void Player_RunMap_To(int srcMap, int dstMap, const ActorKey& who, std::optional<int64_t> x,
                      std::optional<int64_t> y, bool force, bool useAStar, bool passNpcs,
                      bool stopShort, int mode, bool fight, std::optional<int64_t> fightKind) {
    if (!crossMapWalker()) {
        engine::logWarn(kTag, "no cross-map walker: the walk from map ", srcMap, " to map ",
                        dstMap, " is dropped");
        return;
    }
    // The fields are filled by position, so this list must keep the order of CrossMapCall. Two
    // swapped flags would still compile.
    crossMapWalker()({srcMap, dstMap, who, x, y, force, useAStar, passNpcs, stopShort, mode,
                      fight, fightKind});
}

void resetMovement() {
    MovementState& s = state();
    // Timers go before the state is cleared. A release left running would later erase a new lock
    // of the same actor and free it too early.
    for (auto& [key, lock] : s.locks) Timer_Delete(lock.timer);
    s = {};
    scratch().clear();
    AstarOrNot = false;
}

}  // namespace client
