/*
 * Puts the world's message handlers into the registry by name and brings their state back on
 * reset. Defining the module only stores its loader; nothing is registered until that loader runs.
 * The yuanbao accessors work on the main role's actor record itself, so no second copy has to be
 * kept in step.
 */
#include "client/world/PlayerMsg.h"

#include "about_logic_1.pb.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/world/AppearMsg.h"
#include "client/world/LoginHooks.h"
#include "client/world/Actors.h"
#include "client/world/ServerSwitch.h"
#include "client/world/ValueMsg.h"
#include "client/world/WorldHooks.h"
#include "client/world/WorldMiscMsg.h"
#include "engine/core/Error.h"

namespace client {

int64_t Player_MainRoleYuanbao() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->yb : 0;
}

// Without a main role the value is dropped, and a later read still gives 0.
void setMainRoleYuanbao(int64_t yb) {
    if (Actor_Data* role = Player_GetPlayers()) role->yb = yb;
}

void loadPlayerMsgModule() {
    registerValueHandlers();
    registerHandler("CallBack_2_10", CallBack_2_10);
    registerHandler("CallBack_2_64", CallBack_2_64);
    loadAppearMsgModule();
    registerWorldMiscHandlers();
    worldResetHooks().talismanHandlers();
}

void definePlayerMsgModule() {
    ModuleDefiner definer("world");
    defineModule(kPlayerMsgModule, [] {
        for (const std::string& inner : nestedRequests(kPlayerMsgModule)) {
            if (!require(inner)) {
                // Throwing here, before the registrations below, means a nested module that fails
                // to load leaves this loader with no handlers registered.
                throw engine::ScriptError(std::string(kPlayerMsgModule) + ": module " + inner +
                                          " did not load");
            }
        }
        loadPlayerMsgModule();
    });
}

void resetPlayerMsg() {
    resetValueMsg();
    resetServerSwitch();
    resetWorldMiscMsg();
    WorldResetHooks& features = worldResetHooks();
    features.talismanLottery();
    // The state these handlers fill.
    features.skillList();
    features.questServices();
    features.socialCalls();
    features.petHead();
    features.duelCalls();
    features.idleMapTime();
}

}  // namespace client
