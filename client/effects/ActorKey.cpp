/*
 * Keeps the program's one set of actor queries; an unset query answers false, since calling an
 * empty std::function would throw.
 */
#include "client/effects/ActorKey.h"

namespace client {

ActorQueries& actorQueries() {
    static ActorQueries queries;
    return queries;
}

bool isMainRoleKey(const ActorKey& key) {
    const ActorQueries& q = actorQueries();
    return q.isMainRole && q.isMainRole(key);
}

bool actorExists(const ActorKey& key) {
    const ActorQueries& q = actorQueries();
    return q.exists && q.exists(key);
}

}  // namespace client
