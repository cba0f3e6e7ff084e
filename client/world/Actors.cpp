#include "client/world/Actors.h"

#include <optional>
#include <utility>

namespace client {
namespace {

struct Registry {
    ActorRegistry actors;
    std::optional<ActorKey> mainRole;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

bool Is_Debug_Mode = false;

const Actor_Data* Player_GetPlayers() {
    const Registry& r = registry();
    return r.mainRole ? Player_GetPlayers(*r.mainRole) : nullptr;
}

const Actor_Data* Player_GetPlayers(ActorKey key) {
    const auto& actors = registry().actors;
    auto it = actors.find(key);
    return it == actors.end() ? nullptr : &it->second;
}

const ActorRegistry& Player_GetAllPlayers() { return registry().actors; }

void Player_AddPlayer(ActorKey key, Actor_Data data, bool mainRole) {
    Registry& r = registry();
    r.actors[key] = std::move(data);
    if (mainRole) r.mainRole = key;
}

void Player_RemovePlayer(ActorKey key) {
    Registry& r = registry();
    r.actors.erase(key);
    if (r.mainRole == key) r.mainRole.reset();
}

void Player_RemoveAll() {
    Registry& r = registry();
    r.actors.clear();
    r.mainRole.reset();
}

}  // namespace client
