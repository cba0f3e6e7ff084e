/*
 * Hands the frame's module definitions and its state resets to the shared lists through
 * registerFrame. Nothing is loaded or reset during that call: the definitions go over as one
 * function and each reset as a named callback. A frame part that gains state surviving a restart
 * needs its reset added here.
 */
#include "client/frame/Register.h"

#include "bridge/PhoneBridge.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/DevScreens.h"
#include "client/frame/FrameModules.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ImageCache.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"

namespace client {
namespace {

void defineFrameOwnModules() {
    defineFrameModules();
    defineLayoutModules();
    // Defining only stores the loader; require runs it. On the windows platform these "src/" paths
    // load again at every request, so both loaders must bear being repeated.
    defineModule("src/effect3D/effect_UI", loadTimerFacility);
    defineModule("src/tools/Time", loadTimeModule);
}

void addFrameResets() {
    addStateReset("start-up", resetStartup);
    addStateReset("dispatch and registry", [] {
        LuaDirector::get_instance().reset();
        // Leaves module paths and handler names in place but undefined, so require fails for a
        // path until it is defined again.
        resetRegistry();
    });
    addStateReset("data tables", clearDataTables);
    addStateReset("layouts", [] {
        clearLayoutTable();
        resetScreenBuilder();
    });
    addStateReset("screen stack", resetScreenStack);
    // The server clock is a fresh one, on the fresh timers.
    addStateReset("timers", [] {
        resetTimers();
        resetMarkedRedraws();
        // Called directly rather than through require, so the registry does not count
        // "src/tools/Time" as loaded because of it.
        loadTimeModule();
    });
    addStateReset("reconnection", resetReconnect);
    addStateReset("image cache", resetImageCache);
    addStateReset("developer screens", resetDevScreens);
    addStateReset("debug log", [] {
        debugOverlay().reset();
        // These flags are globals outside the overlay object, so they are cleared separately.
        Is_Debug_Mode = false;
        Test_OffLine_Mode = false;
    });
    addStateReset("platform bridge", [] {
        Game_stUserReLoginGameSvr = {};
        IOS_CHANNEL = {};
        IOS_DEVICE_CODE.clear();
        setIosStaticCall(nullptr);
        setAndroidStaticCall(nullptr);
        bridge::phone().reset();
        bridge::phone().clearClientFunctions();
    });
    addStateReset("build configuration", [] {
        clearBuildConfiguration();
        resetBuildHosts();
    });
}

}  // namespace

void registerFrame() {
    addModules("frame", defineFrameOwnModules);
    addFrameResets();
}

}  // namespace client
