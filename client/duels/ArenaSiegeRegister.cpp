#include "client/duels/ArenaSiegeRegister.h"

#include "client/duels/ArenaBout.h"
#include "client/duels/ArenaMain.h"
#include "client/duels/ArenaSide.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerArenaAndSiege() {
    addModules("duels", [] {
        // The arena takes the duels' screen places of step 7.
        defineModule("res/UIEditor/Code/duels/7-1", registerArenaMainHandlers);
        defineModule("res/UIEditor/Code/duels/7-2", registerArenaBoutHandlers);
        defineModule("res/UIEditor/Code/duels/7-3", registerArenaSideHandlers);
    });
    addStateReset("arena record, shown grade and carousel", resetArenaMain);
    addStateReset("arena bout", resetArenaBout);
    addStateReset("arena purchase flag and side screens", resetArenaSide);
}

}  // namespace client
