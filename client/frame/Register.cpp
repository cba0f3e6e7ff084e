#include "client/frame/Register.h"

#include "client/frame/FrameModules.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"

namespace client {

void registerFrame() {
    addModules([] {
        defineFrameModules();
        defineLayoutModules();
        defineModule("src/effect3D/effect_UI", loadTimerFacility);
        defineModule("src/tools/Time", loadTimeModule);
    });
}

}  // namespace client
