/*
 * Ties the personal instances' screens into the client's registries without opening any of them.
 * registerSoloChallenges hands over names and functions; the two module loaders are only defined
 * there, and the message handlers are registered when the personal module's loader runs.
 */
#include "client/instances/SoloRegister.h"

#include <string>

#include "about_fight.pb.h"
#include "about_trade.pb.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/instances/FirstClearPanel.h"
#include "client/instances/SingleFBOpen.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/instances/SingleFuBenSweep.h"
#include "client/items/ItemRefresh.h"
#include "client/kit/FullScreen.h"

namespace client {
namespace {

// The personal instances' modules, from the last of the loader's instance slots down.
constexpr const char* kPersonalModule = "res/UIEditor/Code/instances/4-6";
constexpr const char* kSweepModule = "res/UIEditor/Code/instances/4-7";

// Handlers are stored under their names, so a name must match the one used to look it up.
void loadPersonalModule() {
    registerHandler("CallBack_7_65", CallBack_7_65);
    registerHandler("CallBack_4_122", CallBack_4_122);
    loadSingleFuBenEnterModule();
}

}  // namespace

void registerSoloChallenges() {
    attachCloseAll("CloseUI_Single_FuBen_Enter", CloseUI_Single_FuBen_Enter);
    attachCloseAll("CloseUI_Single_FuBenTips", CloseUI_Single_FuBenTips);
    attachCloseAll("CloseUI_Single_FuBenSweep", CloseUI_Single_FuBenSweep);
    // The wrappers drop the hook's arguments: both screens refresh as a whole, whatever item
    // changed.
    registerItemHook("UpdateUI_Single_FuBen_Enter", [](const ItemHookArgs&) { UpdateUI_Single_FuBen_Enter(); });
    registerItemHook("update_SingleFBSweep", [](const ItemHookArgs&) { update_SingleFBSweep(); });
    addModules("instances", [] {
        defineModule(kPersonalModule, loadPersonalModule);
        defineModule(kSweepModule, loadSingleFuBenSweepModule);
    });
    // Each screen keeps its own state, so each needs its own reset entry.
    addStateReset("personal entry screen", resetSingleFuBenEnterScreen);
    addStateReset("personal sweep", resetSingleFuBenSweep);
    addStateReset("personal first-clear panel", resetFirstClearPanel);
    addStateReset("personal unlock popup", resetSingleFBOpen);
}

}  // namespace client
