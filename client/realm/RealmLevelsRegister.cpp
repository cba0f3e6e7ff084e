/*
 * Hooks the realm levels into the frame: table loading, screen modules, the screens that close-all
 * must close, and the state resets. Nothing is loaded while registering; the work sits in
 * callbacks that the frame runs later.
 */
#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"
#include "client/realm/RealmBrowser.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmLvUp.h"
#include "client/realm/RealmMsgs.h"
#include "client/realm/RealmPages.h"
#include "client/realm/RealmRegister.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTalent.h"
#include "client/realm/RealmTrial.h"
#include "client/realm/Reincarnation.h"

namespace client {
namespace {

// Prefixes the name with the common screen path. Without a loader the module is still defined, but
// loading it does nothing.
void screenModule(const char* name, std::function<void()> load = [] {}) {
    defineModule(std::string(kScreenModules) + name, std::move(load));
}

}  // namespace

// What the realm levels registers with the frame.
void registerRealmLevels() {
    addDataModules([] {
        defineModule(std::string("src/config/") + kRealmTable, [] {
            // The field types are declared before the load, so that the rows are read with them.
            declareRealmTable();
            loadDataTable(kRealmTable);
        });
        defineModule(std::string("src/config/") + kRollLifeTable, [] {
            declareRollLifeTable();
            loadDataTable(kRollLifeTable);
        });
    });
    // The modules with a loader install message handlers or other hooks; the others need only
    // their name.
    addModules("realm", [] {
        screenModule("Mian_JingJie", loadRealmMainModule);
        screenModule("JingJie_FuBen", loadRealmTrialModule);
        screenModule("JingJie_LvUp");
        screenModule("GoToJingJie");
        defineRealmStagePageModules();
        screenModule("JingJie_Sub_new", loadRealmBrowserModule);
        screenModule("JingJie_Sub");
        screenModule("JingJie_Tips");
        screenModule("TianFu", loadRealmTalentModule);
        screenModule("Rebuild_TianFu");
        screenModule("Reincarnate", loadReincarnateModule);
        screenModule("ReincarnateCost");
    });
    // Each name is paired with the function that closes that screen.
    attachCloseAll("CloseUI_TianFu", CloseUI_TianFu);
    attachCloseAll("CloseUI_GoToJingJie", CloseUI_GoToJingJie);
    attachCloseAll("CloseUI_Rebuild_TianFu", CloseUI_Rebuild_TianFu);
    attachCloseAll("CloseUI_Mian_JingJie", CloseUI_Mian_JingJie);
    // Every stateful part needs its own entry here, or its values would outlive a reset.
    addStateReset("realm state", resetRealmState);
    addStateReset("realm main screen", resetRealmMain);
    addStateReset("realm trial", resetRealmTrial);
    addStateReset("realm break-through popup", resetRealmLvUp);
    addStateReset("realm browser", resetRealmBrowser);
    addStateReset("realm talents", resetRealmTalent);
    addStateReset("reincarnation", resetReincarnation);
}

}  // namespace client
