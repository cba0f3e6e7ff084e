#include "client/world/Actors.h"

#include <utility>

#include "client/world/Camera.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr const char* kPlayerPrefix = "Player-";

struct Registry {
    ActorRegistry actors;
    std::optional<ActorKey> mainRole;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

ActorKey playerActorKey(uint32_t tmpId) { return ActorKey(kPlayerPrefix + std::to_string(tmpId)); }

const Actor_Data* Player_GetPlayers() {
    const Registry& r = registry();
    return r.mainRole ? Player_GetPlayers(*r.mainRole) : nullptr;
}

const Actor_Data* Player_GetPlayers(const ActorKey& key) { return Player_ChangePlayers(key); }

Actor_Data* Player_ChangePlayers(const ActorKey& key) {
    auto& actors = registry().actors;
    auto it = actors.find(key);
    return it == actors.end() ? nullptr : &it->second;
}

const ActorRegistry& Player_GetAllPlayers() { return registry().actors; }

ActorKey Player_GetMainRole() { return registry().mainRole.value_or(ActorKey(1)); }

void Player_AddPlayer(const ActorKey& key, Actor_Data data, bool mainRole) {
    Registry& r = registry();
    r.actors[key] = std::move(data);
    if (mainRole) r.mainRole = key;
}

void Player_RemovePlayer(const ActorKey& key) {
    Registry& r = registry();
    r.actors.erase(key);
    if (r.mainRole == key) r.mainRole.reset();
}

void Player_RemoveAll() {
    Registry& r = registry();
    r.actors.clear();
    r.mainRole.reset();
}

void Player_Create(const ActorKey& key, int sex) {
    Actor_Data data;
    data.sex = sex;
    const std::string& text = key.text();
    if (text.rfind(kPlayerPrefix, 0) == 0)
        data.TmpId = text.substr(std::string(kPlayerPrefix).size());
    registry().actors[key] = std::move(data);
}

void Player_SetPos(const ActorKey& key, int x, int y, bool resetCamera) {
    Actor_Data* actor = Player_ChangePlayers(key);
    if (!actor) {
        engine::logWarn(kTag, "no actor ", key, " to place");
        return;
    }
    actor->PosX = x;
    actor->PosY = y;
    if (resetCamera) Camera_SetPos(0, 0);
}

void Player_SetFaceTo(const ActorKey& key, std::optional<int> face) {
    Actor_Data* actor = Player_ChangePlayers(key);
    if (!actor || !face) return;
    actor->FaceTo = ((*face % 8) + 8) % 8;
}

void Player_DataCopy(const ActorKey& toKey, std::optional<ActorKey> fromKey) {
    const ActorKey from = fromKey.value_or(Player_GetMainRole());
    const Actor_Data* source = Player_GetPlayers(from);
    Actor_Data* target = Player_ChangePlayers(toKey);
    if (!source || !target || source == target) return;
    const std::string tmpId = target->TmpId;
    *target = *source;
    target->TmpId = tmpId;
}

void Player_SetMainRole(const ActorKey& key) {
    if (!Player_GetPlayers(key)) {
        engine::logWarn(kTag, "no actor ", key, " to make the main role");
        return;
    }
    registry().mainRole = key;
}

void Player_InitAll(bool keepMain) {
    Registry& r = registry();
    if (!keepMain || !r.mainRole) {
        r.actors.clear();
        if (!keepMain) r.mainRole.reset();
        return;
    }
    for (auto it = r.actors.begin(); it != r.actors.end();) {
        it = it->first == *r.mainRole ? std::next(it) : r.actors.erase(it);
    }
}

}  // namespace client
