#include "client/login/Entry.h"

#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Modules.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/Storage.h"
#include "client/login/Logo.h"
#include "client/login/UpdateScreen.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "native/GameDirector.h"
#include "native/update/CResourceDownload.h"
#include "native/update/UpdateSettings.h"

namespace client {
namespace {

constexpr const char* kTag = "entry";
constexpr float kUcPollSeconds = 0.5f;
constexpr int kTestUpdatePort = 80;

struct EntryState {
    bool started = false;
    // The 0.5 s entry of the UC wait or of the one-tick start; 0 when none runs.
    engine::ScheduleId wait = 0;
    bool waitingForUc = false;
    bool ucQueryMissingLogged = false;
};

EntryState& state() {
    static EntryState s;
    return s;
}

void stopWaiting() {
    EntryState& s = state();
    if (s.wait) scheduler().unschedule(s.wait);
    s.wait = 0;
    s.waitingForUc = false;
}

// A channel SDK entry by the name the channel bridge registers it under.
void callChannelEntry(const char* name) {
    if (Registrar entry = findRegistrar(name)) {
        entry();
    } else {
        engine::logError(kTag, "channel entry ", name, " is not available; not called");
    }
}

void askUcSdk() {
    if (Registrar query = findRegistrar(kUcInitQueryEntry)) {
        query();
    } else if (!state().ucQueryMissingLogged) {
        state().ucQueryMissingLogged = true;
        engine::logError(kTag, "the UC bridge has no ", kUcInitQueryEntry,
                         "; waiting for its answer all the same");
    }
}

// gameInit, init, runUI, once per run; Init_SDK after them where the channel asks for it.
void startClient(bool initSdk) {
    EntryState& s = state();
    if (s.started) return;
    s.started = true;
    GameUpdateTool::gameInit();
    GameUpdateTool::init();
    GameUpdateTool::runUI();
    if (initSdk) callChannelEntry(kInitSdkEntry);
}

// Starts the 0.5 s entry: onTick runs at each of its ticks.
void startWaiting(std::function<void()> onTick) {
    stopWaiting();
    state().wait =
        scheduler().schedule([onTick = std::move(onTick)](float) { onTick(); }, kUcPollSeconds);
}

void startByPlatform() {
    const engine::TargetPlatform platform = engine::targetPlatform();
    if (platform == engine::TargetPlatform::Android) {
        const std::string& sdk = Game_SDK;
        if (sdk == "易接" || sdk == "安智" || sdk == "39") {
            startClient(true);
        } else if (sdk == "华为" || sdk == "征游" || sdk == "九度" || sdk == "木蚂蚁" ||
                   sdk == "腾讯" || sdk == "无") {
            startClient(false);
        } else if (sdk == "UC") {
            startWaiting(askUcSdk);
            state().waitingForUc = true;
        } else {
            startWaiting([] {
                stopWaiting();
                startClient(false);
            });
        }
    } else if (platform == engine::TargetPlatform::Windows || engine::isIOS(platform)) {
        startClient(false);
    } else {
        engine::logWarn(kTag, "platform ", engine::targetPlatformName(platform),
                        ": nothing is started");
    }
}

void requireOrThrow(const char* path) {
    if (!require(path)) {
        throw engine::ScriptError(std::string("the entry stopped: module ") + path +
                                  " did not load");
    }
}

}  // namespace

std::string DOWNLOAD_STORAGE_PATH;
std::string DOWNLOAD_BASE_PATH;
native::update::CResourceDownload* ResourceDownload_Instance = nullptr;

std::string versionFileAddress() {
    std::string address = resourceHost() + kVersionFilePath;
    if (Game_Tgt == "IOS") address = resourceHost() + kIosVersionFilePath;
    if (developerFeatures() && P_Load_Local_Data(0, "Cheat") == "True") {
        address = "http://" + testUpdateHost() + ":" + std::to_string(kTestUpdatePort) +
                  kTestVersionFilePath;
    }
    return address;
}

void GameUpdateTool::gameInit() {
    // The script runtime's collector settings and the "Arial" entry of the resource search
    // order have nothing to set here: memory is not collected, and the font measurer resolves
    // "Arial" itself.
    native::GameDirector& director = native::GameDirector::getInstance();
    director.create_game_scene();
    director.run_game_scene();
    LuaDirector::get_instance().init();
    // The application's background and foreground reach the client as the phone's do.
    engine::Director::instance().setLifeCycleListener([](bool background) {
        engine::guarded("life cycle", [background] {
            if (background) {
                callBackApplicationDidEnterBackground();
            } else {
                callBackApplicationWillEnterForeground();
            }
        });
    });
}

void GameUpdateTool::runUI() {
    PushUI(UI_CP_LOGO([] { PushUI(createUpdateGameView()); }));
}

namespace {

// What this run is: the channel it plays (a desktop run plays "UC" whatever the build names,
// as its start-up sets), the platform it runs as with the build's platform label, the base
// package and the version file.
void logEntryLine() {
    const engine::TargetPlatform platform = engine::targetPlatform();
    const bool desktop = platform == engine::TargetPlatform::Windows;
    engine::logInfo(kTag, "channel ", desktop ? "UC" : Game_SDK,
                    desktop && Game_SDK != "UC" ? " (the build's " + Game_SDK + " is for phones)"
                                                : std::string(),
                    ", platform ", engine::targetPlatformName(platform), " (label ", Game_Tgt,
                    "), base package ",
                    Game_BasePKG_Ver ? std::to_string(*Game_BasePKG_Ver) : "unset",
                    ", version file ", DOWNLOAD_BASE_PATH);
}

}  // namespace

void gameUpdate(const BuildConfiguration& build) {
    engine::guarded("entry", [&build] {
        applyBuildConfiguration(build);
        defineEntryModules();
        requireOrThrow(kPerLoadModule);
        requireOrThrow(kUpdateViewModule);
        requireOrThrow(kLogoModule);
        requireOrThrow(kAboutSdkModule);
        engine::randomSource().seed(static_cast<uint64_t>(engine::clock().epochSeconds()));
        DOWNLOAD_STORAGE_PATH = native::update::settings::kUpdateFolderName;
        DOWNLOAD_BASE_PATH = versionFileAddress();
        ResourceDownload_Instance = &native::update::CResourceDownload::getInstance();
        ResourceDownload_Instance->setDownloadUrl(
            resourceHost() + native::update::settings::kFullContentVersionPath);
        logEntryLine();
        startByPlatform();
    });
}

void g_UC_SDK_INIT_RES(const std::string& flag) {
    if (flag != "1") {
        cclog("UC SDK 初始化状态：" + flag);
        return;
    }
    if (!state().waitingForUc) {
        engine::logInfo(kTag, "the UC SDK reports ready again; the client has started already");
        return;
    }
    stopWaiting();
    engine::guarded("entry", [] { startClient(false); });
}

bool entryStarted() { return state().started; }

bool entryWaiting() { return state().wait != 0; }

void defineEntryModules() {
    ModuleDefiner definer("login");
    // The update screen and the logo are compiled in: loading them has nothing to do.
    defineModule(kUpdateViewModule, [] {});
    defineModule(kLogoModule, [] {});
    defineModule(kDownloadResourceFilesModule, loadDownloadResourceFiles);
}

void resetEntry() {
    stopWaiting();
    state() = EntryState{};
    DOWNLOAD_STORAGE_PATH.clear();
    DOWNLOAD_BASE_PATH.clear();
    ResourceDownload_Instance = nullptr;
}

}  // namespace client
