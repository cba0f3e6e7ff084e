/*
 * Holds one set of hooks per group for the whole program. Each set is built with its header
 * defaults on the first call, so features can install hooks before the world has asked for them.
 */
#include "client/world/WorldHooks.h"

namespace client {

MapSwitchHooks& mapSwitchHooks() {
    static MapSwitchHooks hooks;
    return hooks;
}

WorldCreationHooks& worldCreationHooks() {
    static WorldCreationHooks hooks;
    return hooks;
}

WorldStateHooks& worldStateHooks() {
    static WorldStateHooks hooks;
    return hooks;
}

WorldNoticeHooks& worldNoticeHooks() {
    static WorldNoticeHooks hooks;
    return hooks;
}

WorldResetHooks& worldResetHooks() {
    static WorldResetHooks hooks;
    return hooks;
}

ActorHooks& actorHooks() {
    static ActorHooks hooks;
    return hooks;
}

CombatHooks& combatHooks() {
    static CombatHooks hooks;
    return hooks;
}

ValueHooks& valueHooks() {
    static ValueHooks hooks;
    return hooks;
}

WorldMessageHooks& worldMessageHooks() {
    static WorldMessageHooks hooks;
    return hooks;
}

// Callers must keep the reference: a hook installed on a copy would not reach the world.
NpcClickHooks& npcClickHooks() {
    static NpcClickHooks hooks;
    return hooks;
}

}  // namespace client
