#include "client/world/BattleShow.h"

#include <map>

namespace client {
namespace {

std::map<ActorKey, int>& shown() {
    static std::map<ActorKey, int> m;
    return m;
}

}  // namespace

void Player_BattelShow(const ActorKey& id, int64_t, std::optional<int64_t>, const ActorKey&) {
    ++shown()[id];
}

void update_blood(const ActorKey&) {}
void Player_Say(const std::optional<ActorKey>&, const std::string&) {}

int battleShowCount(const ActorKey& key) {
    auto it = shown().find(key);
    return it == shown().end() ? 0 : it->second;
}

void resetBattleShow() { shown().clear(); }

}  // namespace client
