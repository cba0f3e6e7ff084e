#include "client/app/Wiring.h"

#include "client/app/CloseAll.h"
#include "client/copies/Register.h"
#include "client/effects/Register.h"
#include "client/hud/Register.h"
#include "client/instances/Register.h"
#include "client/items/Register.h"
#include "client/kit/FullScreen.h"
#include "client/kit/Register.h"
#include "client/login/Register.h"
#include "client/shop/Register.h"
#include "client/world/Register.h"

namespace client {

void wireClient() {
    static bool wired = false;
    if (wired) return;
    wired = true;

    setCloseAllNames(closeAllNames());

    // The subsystems, layer by layer: the framework, then the features, then the HUD. Where
    // several subsystems register for the same moment, they run in this order.
    registerKit();
    registerEffects();
    registerLogin();
    registerWorld();
    registerItems();
    registerInstances();
    registerCopies();
    registerShop();
    registerHud();
}

}  // namespace client
