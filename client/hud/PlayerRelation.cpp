#include "client/hud/PlayerRelation.h"

#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"

namespace client {
namespace {

constexpr int64_t kFriendlyMonster = 6;

constexpr int kMsgIsMainRole = 200038;
constexpr int kMsgIsNpc = 200041;
constexpr int kMsgLowLevel = 200044;
constexpr int kMsgSameClan = 200050;
constexpr int kMsgNotHostile = 200028;

enum class Verdict { Hostile, Refused, LowLevel, SameClan };

// The player rule of the main role's PK mode.
Verdict playerVerdict(const Actor_Data& role, const Actor_Data& other) {
    if (!other.Attribute || other.Attribute->Level < kHostileLevel) return Verdict::LowLevel;
    switch (role.btPKModel) {
    case kPKModeAll:
        return Verdict::Hostile;
    case kPKModeEvil:
        return other.dwPKValue >= kRedNamePKValue || other.graytime > 0 ? Verdict::Hostile
                                                                       : Verdict::Refused;
    case kPKModeClan: {
        const int64_t mine = role.ClanID.value_or(0), theirs = other.ClanID.value_or(0);
        return mine != theirs || mine == 0 ? Verdict::Hostile : Verdict::SameClan;
    }
    default:
        return Verdict::Refused;
    }
}

bool isPet(const Actor_Data& a) { return a.Type == kActorMonster && !a.MasterName.empty(); }

// The pet's owner: the first actor named as its MasterName other than the pet itself; null when
// none is in sight or that actor is a pet too (so two pets naming each other end here).
const Actor_Data* ownerOf(const Actor_Data& pet) {
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor.get() == &pet || actor->Name != pet.MasterName) continue;
        return isPet(*actor) ? nullptr : actor.get();
    }
    return nullptr;
}

bool relation(const Actor_Data& role, const Actor_Data& other);

bool monsterRelation(const Actor_Data& role, const Actor_Data& monster) {
    if (monster.Attribute && monster.Attribute->Type == kFriendlyMonster) return false;
    if (!isPet(monster)) return true;
    const Actor_Data* owner = ownerOf(monster);
    return owner ? relation(role, *owner) : true;
}

bool relation(const Actor_Data& role, const Actor_Data& other) {
    if (&other == &role || other.id == Player_GetMainRole()) return false;
    if (other.Type == kActorMonster) return monsterRelation(role, other);
    if (other.Type != kActorPlayer) return false;
    return playerVerdict(role, other) == Verdict::Hostile;
}

bool relationWithInfo(const Actor_Data& role, const Actor_Data& other) {
    if (&other == &role || other.id == Player_GetMainRole()) {
        pushMsg(kMsgIsMainRole);
        return false;
    }
    switch (other.Type) {
    case kActorMonster: {
        if (!isPet(other)) return true;
        const Actor_Data* owner = ownerOf(other);
        return owner ? relationWithInfo(role, *owner) : true;
    }
    case kActorNPC:
        pushMsg(kMsgIsNpc);
        return false;
    case kActorPlayer:
        switch (playerVerdict(role, other)) {
        case Verdict::Hostile:
            return true;
        case Verdict::LowLevel:
            pushMsg(kMsgLowLevel);
            return false;
        case Verdict::SameClan:
            pushMsg(kMsgSameClan);
            return false;
        case Verdict::Refused:
            pushMsg(kMsgNotHostile);
            return false;
        }
        return false;
    default:
        pushMsg(kMsgIsMainRole);
        return false;
    }
}

}  // namespace

bool g_palyer_relation(const ActorKey& key) {
    const Actor_Data* role = Player_GetPlayers();
    const Actor_Data* other = Player_GetPlayers(key);
    if (!role || !other) return false;
    return relation(*role, *other);
}

bool g_palyer_relation_WithInfo(const ActorKey& key) {
    const Actor_Data* role = Player_GetPlayers();
    const Actor_Data* other = Player_GetPlayers(key);
    if (!role || !other) return false;
    return relationWithInfo(*role, *other);
}

}  // namespace client
