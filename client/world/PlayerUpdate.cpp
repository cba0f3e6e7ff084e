#include "client/world/PlayerUpdate.h"

#include <map>

#include "client/world/Actors.h"

namespace client {
namespace {

std::map<ActorKey, int>& asked() {
    static std::map<ActorKey, int> m;
    return m;
}

}  // namespace

void Player_Update(const std::optional<ActorKey>& key) {
    const ActorKey k = key.value_or(Player_GetMainRole());
    if (!Player_GetPlayers(k)) return;
    ++asked()[k];
}

int playerUpdateCount(const ActorKey& key) {
    auto it = asked().find(key);
    return it == asked().end() ? 0 : it->second;
}

void resetPlayerUpdates() { asked().clear(); }

}  // namespace client
