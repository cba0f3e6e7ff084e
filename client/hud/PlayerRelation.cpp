#include "client/hud/PlayerRelation.h"

#include "client/world/Actors.h"

namespace client {
namespace {

constexpr int64_t kFriendlyMonster = 6;
constexpr int64_t kAttackableLevel = 60;
constexpr int64_t kModeAll = 4;
constexpr int64_t kModeEvil = 1;
constexpr int64_t kModeClan = 3;
constexpr int64_t kEvilPKValue = 200;

bool playerRelation(const Actor_Data& role, const Actor_Data& other) {
    if (!other.Attribute || other.Attribute->Level < kAttackableLevel) return false;
    switch (role.btPKModel) {
    case kModeAll:
        return true;
    case kModeEvil:
        return other.dwPKValue >= kEvilPKValue || other.graytime > 0;
    case kModeClan: {
        const int64_t mine = role.ClanID.value_or(0), theirs = other.ClanID.value_or(0);
        return mine != theirs || (mine == 0 && theirs == 0);
    }
    default:
        return false;
    }
}

}  // namespace

bool g_palyer_relation(const ActorKey& key) {
    const Actor_Data* role = Player_GetPlayers();
    const Actor_Data* other = Player_GetPlayers(key);
    if (!role || !other || key == Player_GetMainRole()) return false;
    if (other->Type == kActorMonster) {
        if (other->Attribute && other->Attribute->Type == kFriendlyMonster) return false;
        if (other->MasterName.empty()) return true;
        if (other->MasterName == role->Name) return false;
        for (const auto& [ownerKey, owner] : Player_GetAllPlayers()) {
            if (owner->Type == kActorPlayer && owner->Name == other->MasterName)
                return ownerKey != Player_GetMainRole() && playerRelation(*role, *owner);
        }
        return true;
    }
    if (other->Type != kActorPlayer) return false;
    return playerRelation(*role, *other);
}

}  // namespace client
