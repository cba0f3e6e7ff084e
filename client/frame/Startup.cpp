/*
 * Runs the client's start as a state machine driven by the engine scheduler. loadMainModule fills
 * in the build configuration for the platform and may raise the version gate; functionMain checks
 * that gate and, if it is down, schedules a loader whose ticks walk g_Require_Func_List one entry
 * at a time and then run the after-load steps once. The gate flag, the last loader and the
 * registered steps are file-level state, so loadMainModule has to run before functionMain, and the
 * list must be built before the first tick.
 */
#include "client/frame/Startup.h"

#include <memory>
#include <string>
#include <utility>

#include "client/frame/BuildConfig.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace client {
namespace {

constexpr const char* kTag = "startup";
constexpr float kTickSeconds = 0.1f;
// Equal to kMinBasePackageVersion, so an unset version passes the gate (57 < 57 is false).
constexpr int kUnsetBasePackageVersion = 57;
// Below this base package the iOS build never runs in store-review mode.
constexpr int kMinReviewBasePackageVersion = 152;
constexpr const char* kDefaultEditionName = "岚渊录";

// The loader of one functionMain call.
struct Loader {
    // Counts from 1, so the list entry to run is at index next - 1.
    int next = 1;
    // Kept so that tick can take its own schedule entry off when the list is done.
    engine::ScheduleId entry = 0;
};

bool g_versionGate = false;
// Shared with the scheduled callback, so the step counter stays readable after the loader has
// finished.
std::shared_ptr<Loader> g_lastLoader;

engine::Scheduler& loaderScheduler() { return engine::Director::instance().scheduler(); }

// The notice's module is requested here because functionMain starts no loader once the flag is
// set.
void versionGate(bool ios) {
    g_versionGate = true;
    require(kTipsSingleOkModule);
    cclog("客户端需要更新！");
    // The game scene is the only scene: leaving it ends the application.
    PushUI(frameServices().singleOkNotice(ios ? kVersionGateTextIos : kVersionGateText,
                                          [] { engine::Director::instance().end(); }));
}

// Each branch fills in a missing package version before comparing it, since the comparisons
// dereference the optional. Other platforms keep their configuration as it is.
void applyPlatformDefaults() {
    const engine::TargetPlatform platform = engine::targetPlatform();
    if (engine::isIOS(platform)) {
        if (!Game_BasePKG_Ver) Game_BasePKG_Ver = kUnsetBasePackageVersion;
        // A version that was unset is 57 by now, below 152, so it turns this flag off too.
        if (*Game_BasePKG_Ver < kMinReviewBasePackageVersion) Game_IOS_DEBUG = false;
        if (*Game_BasePKG_Ver < kMinBasePackageVersion) versionGate(true);
        if (IOS_APPVerID.empty()) Game_IOS_DEBUG = false;
    } else if (platform == engine::TargetPlatform::Android) {
        // Only an empty channel is filled in here, while the Windows branch overwrites whatever
        // was set.
        if (Game_SDK.empty()) Game_SDK = "UC";
        Game_IOS_DEBUG = false;
        if (!Game_BasePKG_Ver) Game_BasePKG_Ver = kUnsetBasePackageVersion;
        if (*Game_BasePKG_Ver < kMinBasePackageVersion) versionGate(false);
        if (Game_SDK == "易接" && Game_SDK_Sub != "360") Game_EX_CHANNEL = true;
    } else if (platform == engine::TargetPlatform::Windows) {
        cclog("windwos");
        Game_SDK = "UC";
        if (!Game_BasePKG_Ver) Game_BasePKG_Ver = kUnsetBasePackageVersion;
        if (*Game_BasePKG_Ver < kMinBasePackageVersion) versionGate(false);
    }
}

// The registrations of the subsystems' part of the start: made once, when the client is wired.
struct Road {
    // A callable default lets tick call it before setLoaderSkip; an empty std::function would
    // throw.
    std::function<bool()> loaderSkip = [] { return false; };
    std::vector<std::function<void()>> afterLoad;
};

Road& road() {
    static Road r;
    return r;
}

// The counter moves only at the end or on a skip, so a step that throws leaves it in place and the
// next tick runs the same step again. With 17 entries, values 1 to 17 load, 18 finishes and 19
// remains.
void tick(const std::shared_ptr<Loader>& loader) {
    if (loader->next <= static_cast<int>(g_Require_Func_List.size())) {
        // The login screen opens only after the last step; a step that finds it open has
        // nothing left to load for it.
        if (road().loaderSkip()) {
            // A skipped step still uses up its tick.
            ++loader->next;
            return;
        }
        const double start = engine::clock().now();
        g_Require_Func_List[static_cast<size_t>(loader->next - 1)]();
        cclog("加载时间：" + std::to_string(loader->next) + " --->" +
              logText(engine::clock().now() - start));
    } else {
        // Unscheduled before the after-load steps run, so an exception from one of them does not
        // bring the whole sequence round again; the counter then stays at 18.
        loaderScheduler().unschedule(loader->entry);
        for (const auto& step : road().afterLoad) step();
        // The stored "Cheat" value is read only when developer features are on; Windows gets the
        // debug info either way.
        const bool cheat = developerFeatures() && Load_Local_Data(0, "Cheat") == "True";
        if (cheat || engine::targetPlatform() == engine::TargetPlatform::Windows) debugInfo();
    }
    ++loader->next;
}

}  // namespace

std::vector<std::function<void()>> g_Require_Func_List;

void buildRequireFuncList() {
    // Cleared first so that a second build does not append the steps twice.
    g_Require_Func_List.clear();
    for (int step = 1; step <= kLoaderSteps; ++step) {
        g_Require_Func_List.push_back([step] { runLoaderStep(step); });
    }
}

void runLoaderStep(int step) {
    for (const std::string& path : loaderStepRequests(step)) {
        if (!require(path)) {
            // The exception leaves tick before its counter advances, which is what makes the step
            // repeat.
            throw engine::ScriptError("loader step " + std::to_string(step) + " stopped: module " +
                                      path + " did not load");
        }
    }
}

void runFunctionMain() {
    if (!require(kMainModule)) {
        engine::logError(kTag, "the main module did not load; the client stays where it is");
        return;
    }
    functionMain();
}

void functionMain() {
    if (g_versionGate) return;
    auto loader = std::make_shared<Loader>();
    loader->entry = loaderScheduler().schedule([loader](float) { tick(loader); }, kTickSeconds);
    g_lastLoader = loader;
}

void loadMainModule() {
    // Must come before applyPlatformDefaults, which may set the flag again; clearing it later
    // would lose the refusal.
    g_versionGate = false;
    definePlatformBridges();
    if (Game_Ver_Name.empty()) Game_Ver_Name = kDefaultEditionName;
    applyPlatformDefaults();
}

bool versionGateRefused() { return g_versionGate; }

void setLoaderSkip(std::function<bool()> skip) { road().loaderSkip = std::move(skip); }

void setAfterLoad(std::vector<std::function<void()>> steps) { road().afterLoad = std::move(steps); }

void startServerClock() {
    TimeManager.CreateGameTimer();
    TimeManager.SynServerTimeSeconds(engine::clock().epochSeconds());
}

void startMemoryProbe() {
    readVisibleSize();
    Timer_Create(Timer_Refresh, 1.0, std::nullopt, std::string("清理内存"));
}

int loaderNextStep() { return g_lastLoader ? g_lastLoader->next : 0; }

bool b_IsWindows() { return engine::targetPlatform() == engine::TargetPlatform::Windows; }

bool b_IsAndriod() { return engine::targetPlatform() == engine::TargetPlatform::Android; }

void resetStartup() {
    // The entry id lives in the loader, so it is used before the loader is released. The
    // registrations in road() survive this reset.
    if (g_lastLoader) loaderScheduler().unschedule(g_lastLoader->entry);
    g_lastLoader.reset();
    g_versionGate = false;
    g_Require_Func_List.clear();
}

}  // namespace client
