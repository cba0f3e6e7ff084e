/*
 * Hooks the arena and the city siege into the client in one call: six module paths, each paired
 * with the function that registers its handlers, and six state resets. The module definitions sit
 * in a callback handed to the registry, while the resets are added directly by the call itself.
 */
#include "client/duels/ArenaSiegeRegister.h"

#include "client/duels/ArenaBout.h"
#include "client/duels/ArenaMain.h"
#include "client/duels/ArenaSide.h"
#include "client/duels/SiegeFight.h"
#include "client/duels/SiegeMain.h"
#include "client/duels/SiegeRewards.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerArenaAndSiege() {
    addModules("duels", [] {
        // The arena takes the duels' screen places of step 7, the siege those of step 8.
        defineModule("res/UIEditor/Code/duels/7-1", registerArenaMainHandlers);
        defineModule("res/UIEditor/Code/duels/7-2", registerArenaBoutHandlers);
        defineModule("res/UIEditor/Code/duels/7-3", registerArenaSideHandlers);
        defineModule("res/UIEditor/Code/duels/8-1", registerSiegeMainHandlers);
        defineModule("res/UIEditor/Code/duels/8-2", registerSiegeFightHandlers);
        defineModule("res/UIEditor/Code/duels/8-3", registerSiegeRewardHandlers);
    });
    // The resets form a list separate from the modules above, so a further module that keeps state
    // needs a line in both.
    addStateReset("arena record, shown grade and carousel", resetArenaMain);
    addStateReset("arena bout", resetArenaBout);
    addStateReset("arena purchase flag and side screens", resetArenaSide);
    addStateReset("siege record and its three flags", resetSiegeMain);
    addStateReset("siege fight record, places and fold flags", resetSiegeFight);
    addStateReset("siege settlement", resetSiegeRewards);
}

}  // namespace client
