/*
 * Registers the frame's modules with their loaders; the local server entry passes null because it
 * has nothing to run.
 */
#include "client/frame/FrameModules.h"

#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"

namespace client {

void defineFrameModules() {
    ModuleDefiner definer("frame");
    defineModule("src/Global", loadGlobals);
    defineModule("src/Res_Msg", loadRouteTable);
    defineModule(kLocalServerModule, nullptr);
}

}  // namespace client
