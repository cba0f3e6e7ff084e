/*
 * Decides whether the main role may attack an actor. The public calls turn a key into records and
 * pass them to a silent check or to one that sends messages; both take the answer for players from
 * playerVerdict, so they refuse the same players. A pet is judged by its owner, found by walking
 * the actor table or, during a scan, in a shared index. An open scan holds plain pointers to the
 * main role and to table entries, so it has to be closed before the table changes.
 */
#include "client/hud/PlayerRelation.h"

#include <string>
#include <unordered_map>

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
    // Tested before the mode, so even mode 4 refuses these players; one without attributes counts
    // as low level.
    if (!other.Attribute || other.Attribute->Level < kHostileLevel) return Verdict::LowLevel;
    switch (role.btPKModel) {
        case kPKModeAll: return Verdict::Hostile;
        case kPKModeEvil:
            // A PK value of 200 is hostile and 199 is not, unless graytime is above 0.
            return other.dwPKValue >= kRedNamePKValue || other.graytime > 0 ? Verdict::Hostile
                                                                            : Verdict::Refused;
        case kPKModeClan: {
            const int64_t mine = role.ClanID.value_or(0), theirs = other.ClanID.value_or(0);
            // An unset clan counts as 0, which is no clan: 7 against 7 is the same clan, while 7
            // against 0 and 0 against 0 are hostile.
            return mine != theirs || mine == 0 ? Verdict::Hostile : Verdict::SameClan;
        }
        default: return Verdict::Refused;
    }
}

bool isPet(const Actor_Data& a) { return a.Type == kActorMonster && !a.MasterName.empty(); }

// The first two actors of each name a pet gives as its owner's, while a scan is open.
struct OwnerIndex {
    bool open = false;
    bool built = false;
    // The main role's record, found once per scan.
    const Actor_Data* role = nullptr;
    // Two are enough: at most one of them can be the asking pet itself, and then the other is the
    // answer.
    struct Named {
        const Actor_Data* first = nullptr;
        const Actor_Data* second = nullptr;
    };
    std::unordered_map<std::string, Named> byName;
};

OwnerIndex& ownerIndex() {
    static OwnerIndex index;
    return index;
}

void buildOwnerIndex(OwnerIndex& index) {
    index.byName.clear();
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        // A pass of its own, since an owner may stand before its pet in the table. It enters just
        // the names that pets ask for.
        if (isPet(*actor)) index.byName.try_emplace(actor->MasterName);
    }
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        auto it = index.byName.find(actor->Name);
        if (it == index.byName.end()) continue;
        OwnerIndex::Named& named = it->second;
        if (!named.first) {
            named.first = actor.get();
        } else if (!named.second) {
            // Filled in table order, so the index gives the same actor as the plain walk in
            // firstNamed.
            named.second = actor.get();
        }
    }
    index.built = true;
}

// The first actor of a name other than the pet itself.
const Actor_Data* firstNamed(const Actor_Data& pet) {
    OwnerIndex& index = ownerIndex();
    if (index.open) {
        if (!index.built) buildOwnerIndex(index);
        auto it = index.byName.find(pet.MasterName);
        if (it == index.byName.end()) return nullptr;
        // A pet that bears its owner's name may be the first entry; the second is then taken, or
        // null if there is none.
        return it->second.first == &pet ? it->second.second : it->second.first;
    }
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor.get() != &pet && actor->Name == pet.MasterName) return actor.get();
    }
    return nullptr;
}

// The pet's owner: the first actor named as its MasterName other than the pet itself; null when
// none is in sight or that actor is a pet too (so two pets naming each other end here).
const Actor_Data* ownerOf(const Actor_Data& pet) {
    const Actor_Data* owner = firstNamed(pet);
    return owner && !isPet(*owner) ? owner : nullptr;
}

bool relation(const Actor_Data& role, const Actor_Data& other);

bool monsterRelation(const Actor_Data& role, const Actor_Data& monster) {
    // Comes before the pet test, so a friendly monster is refused whoever its owner is.
    if (monster.Attribute && monster.Attribute->Type == kFriendlyMonster) return false;
    if (!isPet(monster)) return true;
    const Actor_Data* owner = ownerOf(monster);
    // Goes one step deep, as ownerOf never returns a pet. The main role's own pet ends at false,
    // because its owner is the role itself.
    return owner ? relation(role, *owner) : true;
}

bool relation(const Actor_Data& role, const Actor_Data& other) {
    // Compares addresses, so both arguments must be the table's own records and not copies.
    if (&other == &role) return false;
    if (other.Type == kActorMonster) return monsterRelation(role, other);
    if (other.Type != kActorPlayer) return false;
    return playerVerdict(role, other) == Verdict::Hostile;
}

bool relationWithInfo(const Actor_Data& role, const Actor_Data& other) {
    if (&other == &role) {
        pushMsg(kMsgIsMainRole);
        return false;
    }
    switch (other.Type) {
        case kActorMonster: {
            if (!isPet(other)) return true;
            const Actor_Data* owner = ownerOf(other);
            // The message then speaks of the owner: a cast at the main role's own pet sends
            // 200038.
            return owner ? relationWithInfo(role, *owner) : true;
        }
        case kActorNPC: pushMsg(kMsgIsNpc); return false;
        case kActorPlayer:
            switch (playerVerdict(role, other)) {
                case Verdict::Hostile: return true;
                case Verdict::LowLevel: pushMsg(kMsgLowLevel); return false;
                case Verdict::SameClan: pushMsg(kMsgSameClan); return false;
                case Verdict::Refused: pushMsg(kMsgNotHostile); return false;
            }
            return false;
        default: pushMsg(kMsgIsMainRole); return false;
    }
}

}  // namespace

// The main role's record; during a scan the one found when it opened.
const Actor_Data* mainRole() {
    const OwnerIndex& index = ownerIndex();
    return index.open ? index.role : Player_GetPlayers();
}

bool g_palyer_relation(const ActorKey& key) {
    const Actor_Data* role = mainRole();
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

void relationScan(bool open) {
    OwnerIndex& index = ownerIndex();
    index.open = open;
    // The index is built at the first pet lookup, so a scan that meets no pet needs no walk. Old
    // names may stay in byName after closing; buildOwnerIndex clears them before they are read
    // again.
    index.built = false;
    index.role = open ? Player_GetPlayers() : nullptr;
}

}  // namespace client
