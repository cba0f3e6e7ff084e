#include "client/world/Movement.h"

#include <map>

#include "client/world/AStar.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

// Where the stack of a key without actor goes: written, never read back.
WayStack& scratch() {
    static WayStack s;
    return s;
}

}  // namespace

WayStack& Player_AStar(const ActorKey& actor) {
    if (Actor_Data* a = Player_GetPlayers(actor)) return *a->A_Star;
    scratch().clear();
    return scratch();
}

void Player_RunTo(const ActorKey& actor, int64_t x, int64_t y, bool force, bool useAStar,
                  bool passNpcs, bool /*stopShort*/) {
    if (!useAStar) {
        engine::logInfo(kTag, "straight walk of ", actor, " to ", x, ",", y, " is not built");
        return;
    }
    Map_AStar(actor, x, y, !passNpcs, force);
}

void Player_RunMap_To(int srcMap, int dstMap, const ActorKey& who, std::optional<int64_t> x,
                      std::optional<int64_t> y, bool force, bool useAStar, bool passNpcs,
                      bool stopShort, int mode) {
    if (dstMap != GameScene_GetNowMapID() || !x || !y) {
        engine::logInfo(kTag, "walk from map ", srcMap, " to map ", dstMap,
                        " across maps or without a cell is not built");
        return;
    }
    Player_RunTo(who, *x, *y, force, useAStar, passNpcs, stopShort);
    if (mode == 1) {
        WayStack& stack = Player_AStar(who);
        stack.insert(stack.begin(), MapCell{kArrivalAction, 0});
    }
}

void Player_StopMove(const std::optional<ActorKey>& id, double) {
    Player_AStar(id.value_or(Player_GetMainRole())).clear();
}

void resetMovement() { scratch().clear(); }

}  // namespace client
