/*
 * Turns a touch on the world into a walk of the main role or into the selection of an actor near
 * the touched cell. The touch is first converted into a map cell and a map point: the cell decides
 * which actors count as hit, the point which of them is nearest. With no hit the role walks to the
 * cell; a hit becomes the selected target and interrupts auto-fight for a short time. The state
 * kept here is the force-move switch and the id of the one timer that ends the interruption.
 */
#include "client/world/TapInput.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "client/effects/Animation.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/Timer.h"
#include "client/kit/FullScreen.h"
#include "client/world/Actors.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "client/world/TapOffset.h"
#include "client/world/WorldHooks.h"
#include "engine/platform/Platform.h"

namespace client {
namespace {

constexpr int kPlayerType = kActorPlayer;
constexpr int kNpcType = kActorNPC;
constexpr int kMonsterType = kActorMonster;
// The joystick's place on the 960 x 640 design screen, which taps leave alone.
const engine::Vec2 kJoystickSpot{160, 200};
// The limit itself is outside: a touch at (200, 230) is 50 away from the spot and ignored, one at
// (240, 200) is exactly 80 away and handled.
constexpr double kJoystickSpotRadius = 80;
constexpr double kAutoFightPauseSeconds = 2;
constexpr double kTapMarkerSeconds = 2;
constexpr double kFarthestPick = 9999;
constexpr int64_t kTapMarkerOwner = 44009;
// The main role's child that a tap on the map removes.
constexpr int kTapClearedChildTag = 33;

struct TapState {
    bool forceMove = true;
    // 0 while no pause is waiting to end.
    int resumeTimer = 0;
};

TapState& state() {
    static TapState s;
    return s;
}

// What the tap reads of an actor: its kind, point, cell, master and model.
struct TapActor {
    ActorKey key = int64_t{0};
    int type = 0;
    engine::Vec2 point;
    int64_t cellX = 0;
    int64_t cellY = 0;
    std::string masterName;
    int tableModelId = 0;
};

// Copies the values out, so that the pick kept after the loop does not depend on the actor table.
// PointPos and LogicPos must both be set.
TapActor tapActor(const ActorKey& key, const Actor_Data& data) {
    TapActor a;
    a.key = key;
    a.type = data.Type;
    a.point = {static_cast<float>(data.PointPos->x), static_cast<float>(data.PointPos->y)};
    a.cellX = data.LogicPos->x;
    a.cellY = data.LogicPos->y;
    a.masterName = data.MasterName;
    a.tableModelId = static_cast<int>(data.TableModelID);
    return a;
}

double distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

void addTapMarker(engine::Vec2 point, int level) {
    const SceneEffectPtr effect = Effect_Static_AddScene(point, kTapMarkerSeconds, level, true);
    // Without a scene effect or its node there is nothing to hang the animation on, and the tap
    // simply shows no marker.
    if (!effect || !effect->Sender) return;
    engine::Ref<engine::Node> play = loadAnimation_Plus_s(
        std::string(kTapMarkerAnimation), 0.5, 0.5, 0, {}, AnimationOwner(kTapMarkerOwner));
    if (play) effect->Sender->addChild(play.get());
}

// A* in the local window, NPC cells blocking; refused while the role cannot act.
void walkTo(const ActorKey& role, const TapPlace& place) {
    Player_RunTo(role, place.cx, place.cy, false, true, false, false, true);
}

}  // namespace

TapPlace tapPlace(engine::Vec2 touch, engine::Vec2 offset, float visH) {
    const double tx = touch.x, ty = touch.y;
    TapPlace p;
    // With touch (500, 300), offset (100, 50) and height 640, cx is floor(400 / 64) = 6, cy is
    // floor(322 / 64) = 5, and the point is (400, 297) before the tap offset. floor, unlike a
    // plain cast, keeps positions left of or above the map negative instead of folding them into
    // cell 0.
    p.cx = static_cast<int64_t>(std::floor((tx - offset.x) / 64));
    p.cy = static_cast<int64_t>(std::floor((visH - ty + 32 - offset.y) / 64));
    p.point = {static_cast<float>(tx - offset.x + tapOffsetX()),
               static_cast<float>(visH - ty + 7 - offset.y + tapOffsetY())};
    return p;
}

bool GameScene_TouchBegan(const engine::Touch& touch) {
    // This clean-up comes before the checks below, so it happens even for a touch that a locked
    // role or the joystick's spot then drops.
    const Actor_Data* self = Player_GetPlayers();
    if (self && self->Sender) {
        if (engine::Node* hint = self->Sender->getChildByTag(kTapClearedChildTag))
            hint->removeFromParent();
    }
    Cls_FULLSCREEN_UI_OPEN_MODE();
    if (!self || self->RunLock) return false;
    if (distance(touch.location, kJoystickSpot) < kJoystickSpotRadius) return false;
    const ActorKey role = Player_GetMainRole();
    const TapPlace place =
        tapPlace(touch.location, GameScene_GetRender_Map(), engine::visibleSize().height);

    std::optional<TapActor> pick;
    double pickDistance = kFarthestPick;
    for (const auto& [key, data] : Player_GetAllPlayers()) {
        if (key == role) continue;
        if (data->Type < kPlayerType || data->Type > kMonsterType) continue;
        // The cell the actor stands in now, whatever sub-cell offset its walk gave it.
        *data->LogicPos = {static_cast<int64_t>(std::floor(data->PointPos->x / 64)),
                           static_cast<int64_t>(std::floor(data->PointPos->y / 64))};
        Actor_CellChanged(key);
        const TapActor a = tapActor(key, *data);
        // The hit area is the 3 x 3 block around the tapped cell: for cell (6, 5), columns 5 to 7
        // and rows 4 to 6. The test needs the cell recomputed above.
        if (std::llabs(a.cellX - place.cx) > 1 || std::llabs(a.cellY - place.cy) > 1) continue;
        setUnFightMode();
        NPC_ClickEvent(a.key, false);
        // An actor without a master is never the player's own pet.
        if (!a.masterName.empty() && a.masterName == self->Name) continue;
        const double d = distance(a.point, place.point);
        // Strictly nearer, so of two actors at the same distance the first one visited stays
        // picked.
        if (d < pickDistance) {
            pickDistance = d;
            pick = a;
        }
    }

    // A tap that picks nobody leaves the selected target as it was.
    if (!pick) {
        if (!Get_game_PushBar()) {
            walkTo(role, place);
            addTapMarker(place.point, kTapMarkerSortedLevel);
        }
        return false;
    }
    if (pick->type == kNpcType) {
        if (!Get_game_PushBar()) {
            walkTo(role, place);
            Player_Action_List(role, kArrivalAction, 0);
            addTapMarker(place.point, kTapMarkerTopLevel);
        }
        worldStateHooks().firstTouchNpc(pick->tableModelId);
    } else {
        worldStateHooks().firstTouchNpc(std::nullopt);
    }
    // Compared before selectTarget below: the other way round the test would see the new target,
    // and even the first tap on an actor would walk to it.
    if (state().forceMove && worldStateHooks().selectedTarget() == pick->key) walkTo(role, place);
    worldStateHooks().selectTarget(pick->key);
    setUnFightMode();
    return false;
}

void game_SetForceMove(bool on) { state().forceMove = on; }

bool game_GetForceMove() { return state().forceMove; }

void setUnFightMode() {
    TapState& s = state();
    // The waiting timer goes first, so at most one is pending and the pause is measured from the
    // latest call.
    Timer_Delete(s.resumeTimer);
    s.resumeTimer = Timer_Create(
        [] {
            TapState& st = state();
            // The timer removes itself and clears its id, so one pause ends at most once.
            Timer_Delete(st.resumeTimer);
            st.resumeTimer = 0;
            if (!Get_game_PushBar()) worldHudHooks().interruptAutoAttack(false);
        },
        kAutoFightPauseSeconds, std::nullopt, std::string("自动攻击打断"));
    worldHudHooks().interruptAutoAttack(true);
}

void resetTapInput() {
    TapState& s = state();
    Timer_Delete(s.resumeTimer);
    // Also turns force move back on, its starting value. The timer is deleted first because its id
    // is lost here.
    s = {};
}

}  // namespace client
