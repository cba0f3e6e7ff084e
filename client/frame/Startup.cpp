#include "client/frame/Startup.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "client/equip/EquipManager.h"
#include "client/equip/FightValManager.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Modules.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/items/DropsManager.h"
#include "client/kit/Dialogs.h"
#include "client/login/LoginScreen.h"
#include "client/login/Notice.h"
#include "client/login/ServerSelect.h"
#include "client/login/UpdateView.h"
#include "client/pets/PetDataManage.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/treasure/DeployInfo.h"
#include "client/world/TapOffset.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"

namespace client {
namespace {

constexpr const char* kTag = "startup";
constexpr float kTickSeconds = 0.1f;
constexpr int kUnsetBasePackageVersion = 57;
// Below this base package the iOS build never runs in store-review mode.
constexpr int kMinReviewBasePackageVersion = 152;
constexpr const char* kDefaultEditionName = "岚渊录";

// The loader of one functionMain call.
struct Loader {
    int next = 1;
    engine::ScheduleId entry = 0;
};

bool g_versionGate = false;
std::shared_ptr<Loader> g_lastLoader;

engine::Scheduler& loaderScheduler() { return engine::Director::instance().scheduler(); }

void versionGate(bool ios) {
    g_versionGate = true;
    require(kTipsSingleOkModule);
    cclog("客户端需要更新！");
    // The game scene is the only scene: leaving it ends the application.
    PushUI(UI_Tips_SingleOK(ios ? kVersionGateTextIos : kVersionGateText,
                            [] { engine::Director::instance().end(); }));
}

void applyPlatformDefaults() {
    const engine::TargetPlatform platform = engine::targetPlatform();
    if (engine::isIOS(platform)) {
        if (!Game_BasePKG_Ver) Game_BasePKG_Ver = kUnsetBasePackageVersion;
        if (*Game_BasePKG_Ver < kMinReviewBasePackageVersion) Game_IOS_DEBUG = false;
        if (*Game_BasePKG_Ver < kMinBasePackageVersion) versionGate(true);
        if (IOS_APPVerID.empty()) Game_IOS_DEBUG = false;
    } else if (platform == engine::TargetPlatform::Android) {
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

// A stored tap offset: empty counts as 0, and so does a text that is not a number.
double storedOffset(const char* key) {
    const std::string text = engine::keyValueStore().getString(key);
    if (text.empty()) return 0;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        engine::logWarn(kTag, "stored ", key, " \"", text, "\" is not a number; counted as 0");
        return 0;
    }
    return value;
}

void callChannelEntry(const char* name) {
    if (Registrar entry = findRegistrar(name)) {
        entry();
    } else {
        engine::logError(kTag, "channel entry ", name, " is not available; not started");
    }
}

// The server-select screen with its enter controls hidden until a channel login reports an
// account.
void pushHiddenServerSelect() {
    PushUI(UI_SererListUi());
    setServerUiVisible(false);
}

void openFirstScreen() {
    const engine::TargetPlatform platform = engine::targetPlatform();
    if (engine::isIOS(platform)) {
        if (Game_SDK == "GGOD") {
            pushHiddenServerSelect();
            iosChannelLoginGGod();
        } else if (Game_SDK == "易接") {
            pushHiddenServerSelect();
            iosChannelLoginYiJie();
        } else if (Game_SDK == "LJ") {
            PushUI(UI_SererListUi());
        } else {
            SetMainUI(UI_Login());
        }
        return;
    }
    if (platform != engine::TargetPlatform::Android) {
        SetMainUI(UI_Login());
        return;
    }
    const std::string& sdk = Game_SDK;
    if (sdk == "UC") {
        pushHiddenServerSelect();
        callChannelEntry(kUcLoginEntry);
        callChannelEntry(kUcAccountPollEntry);
    } else if (sdk == "无") {
        PushUI(UI_SererListUi());
    } else if (sdk == "易接") {
        pushHiddenServerSelect();
        callChannelEntry(kYiJieLoginEntry);
    } else if (sdk == "安智" || sdk == "39" || sdk == "征游" || sdk == "九度" || sdk == "木蚂蚁" ||
               sdk == "腾讯") {
        pushHiddenServerSelect();
        callChannelEntry(kReLoginEntry);
    } else if (sdk == "华为") {
        pushHiddenServerSelect();
        callChannelEntry(kInitSdkEntry);
    } else {
        SetMainUI(UI_Login());
    }
}

void postLoadSetup() {
    // The managers bind their messages before any login.
    ChuangJiaBaoManager::get_instance();
    DropsManager::get_instance();
    EquipManager::init();
    FightValManager::init();
    TimeManager.CreateGameTimer();
    TimeManager.SynServerTimeSeconds(engine::clock().epochSeconds());
    PetDataManage = CPetDataManage::create();
    PetDataManage->initList();
    DeployInfoManage = CDeployInfo::create();
    DeployInfoManage->init();
    SetOffSet(storedOffset("offSizeX"), storedOffset("offSizeY"));
    openFirstScreen();
    if (!engine::isIOS()) PushUI(UI_ShowNotice());
    readVisibleSize();
    Timer_Create(Timer_Refresh, 1.0, std::nullopt, std::string("清理内存"));
}

void tick(const std::shared_ptr<Loader>& loader) {
    if (loader->next <= static_cast<int>(g_Require_Func_List.size())) {
        // The login screen opens only after the last step; a step that finds it open has
        // nothing left to load for it.
        if (isModuleLoaded(kLoginScreenModule) && getLoginMainNode()) {
            ++loader->next;
            return;
        }
        const double start = engine::clock().now();
        g_Require_Func_List[static_cast<size_t>(loader->next - 1)]();
        cclog("加载时间：" + std::to_string(loader->next) + " --->" +
              logText(engine::clock().now() - start));
    } else {
        loaderScheduler().unschedule(loader->entry);
        cloaseUpdateGameView();
        postLoadSetup();
        const bool cheat = developerFeatures() && Load_Local_Data(0, "Cheat") == "True";
        if (cheat || engine::targetPlatform() == engine::TargetPlatform::Windows) debugInfo();
    }
    ++loader->next;
}

}  // namespace

std::vector<std::function<void()>> g_Require_Func_List;

void buildRequireFuncList() {
    g_Require_Func_List.clear();
    for (int step = 1; step <= kLoaderSteps; ++step) {
        g_Require_Func_List.push_back([step] { runLoaderStep(step); });
    }
}

void runLoaderStep(int step) {
    for (const std::string& path : loaderStepRequests(step)) {
        if (!require(path)) {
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
    g_versionGate = false;
    definePlatformBridges();
    if (Game_Ver_Name.empty()) Game_Ver_Name = kDefaultEditionName;
    applyPlatformDefaults();
}

bool versionGateRefused() { return g_versionGate; }

int loaderNextStep() { return g_lastLoader ? g_lastLoader->next : 0; }

bool b_IsWindows() { return engine::targetPlatform() == engine::TargetPlatform::Windows; }

bool b_IsAndriod() { return engine::targetPlatform() == engine::TargetPlatform::Android; }

void resetStartup() {
    if (g_lastLoader) loaderScheduler().unschedule(g_lastLoader->entry);
    g_lastLoader.reset();
    g_versionGate = false;
    g_Require_Func_List.clear();
}

}  // namespace client
