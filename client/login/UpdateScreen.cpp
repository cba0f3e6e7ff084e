#include "client/login/UpdateScreen.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "client/frame/BuildConfig.h"
#include "client/frame/Colors.h"
#include "client/frame/DebugLog.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/login/Entry.h"
#include "client/login/FullDownload.h"
#include "client/login/UpdateView.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "native/update/CResourceDownload.h"
#include "native/update/CurAssetsManager.h"
#include "native/update/UpdateFolder.h"

namespace client {
namespace {

using native::update::CResourceDownload;
using native::update::CurAssetsManager;

constexpr const char* kTag = "update";
// The background is drawn for a 1136 x 640 screen.
constexpr float kImageWidth = 1136;
constexpr float kImageHeight = 640;
constexpr const char* kEditionBackground = "res/ios/05_2.png";
constexpr const char* kEditionWithOwnBackground = "岚渊纪";
constexpr float kSpinSeconds = 1.5f;
constexpr float kSplashWaitSeconds = 1.5f;
constexpr float kSplashFadeSeconds = 1.0f;
constexpr double kConnectionTimeout = 3;
constexpr const char* kIosController = "AppController";
// The unpack event that asks for the loading indicator to go.
constexpr int kUnpackHideLoading = 11;

constexpr const char* kInstalling = "正在安装，请勿退出... ";
constexpr const char* kUpdating = "正在更新，请勿退出...";
constexpr const char* kTooOldText = "您的游戏版本过旧，请前应用市场往下载新版游戏";

constexpr int kMsgFontSize = 22;
constexpr engine::Color3B kMsgColour{246, 208, 162};

struct Screen {
    // Per opening of the screen.
    bool checkStarted = false;
    engine::ScheduleId pendingStart = 0;
    std::string unpackFailure;
};

struct Update {
    std::shared_ptr<CurAssetsManager> manager;
    Screen screen;
};

Update& update() {
    static Update u;
    return u;
}

ScreenSlot& msgBox() {
    static ScreenSlot slot(kUpdateMsgBoxLayout, updateScreenOptions(kUpdateMsgBoxLayout));
    return slot;
}

void setShown(int tag, bool shown) {
    if (engine::Node* w = updateGameViewSlot().find(tag)) w->setVisible(shown);
}

// Leaving the game: the game scene is the only scene, so leaving it ends the application.
void leaveGame() { engine::Director::instance().end(); }

// The info text goes away, unless it carries the line of a failed unpack, which stays until
// a later line replaces it.
void hideInfo() {
    if (update().screen.unpackFailure.empty()) updateGameView_infoVisible(false);
}

// The base package as the build configuration gives it now, for the "too old" checks.
void feedBasePackageVersion() {
    native::update::setBasePackageVersion(Game_BasePKG_Ver.value_or(kMinBasePackageVersion));
}

void handOverNextFrame() { scheduler().scheduleOnce(runFunctionMain, 0); }

void startUnpack() {
    feedBasePackageVersion();
    CResourceDownload* downloader =
        ResourceDownload_Instance ? ResourceDownload_Instance : &CResourceDownload::getInstance();
    downloader->startUncompress();
}

void onReviewState(const engine::HttpResponse& response) {
    std::optional<bool> review;
    if (response.ok && response.status == 200) {
        review = reviewModeFromAnswer(response.body);
    } else {
        engine::logWarn(kTag, "review state not available (",
                        response.ok ? "HTTP " + std::to_string(response.status) : response.error,
                        "); review mode stays ", Game_IOS_DEBUG ? "on" : "off");
    }
    if (review) Game_IOS_DEBUG = *review;
    if (Game_IOS_DEBUG) {
        engine::logInfo(kTag, "store review mode: the hot update is skipped");
        updateGameView_checkingVisible(false);
        handOverNextFrame();
        updateGameView_loadingVisible(true);
        hideInfo();
    } else {
        GameUpdateTool::checkUpdate();
    }
}

void requestReviewState() {
    engine::http().get(iosServiceHost() + kReviewStatePath, onReviewState);
}

// The check step, on the frame after the check was started.
void checkStep() {
    if (engine::isIOS()) {
        requestReviewState();
        return;
    }
    updateGameView_checkingVisible(false);
    startUnpack();
}

void startCheck() {
    Screen& s = update().screen;
    engine::Node* root = updateGameView();
    if (!root || s.checkStarted) return;
    s.checkStarted = true;
    const engine::NodeHandle opened(root);
    s.pendingStart = scheduler().scheduleOnce(
        [opened] {
            update().screen.pendingStart = 0;
            // A screen closed (or replaced) in the meantime takes its pending start with it.
            if (!opened.get() || opened.get() != updateGameView()) return;
            checkStep();
        },
        0);
}

// The second splash image: wait, fade out, then start the check.
void runSplashFade(engine::Node* splash) {
    engine::stopAllActions(splash);
    splash->setOpacity(255);
    engine::runAction(splash, engine::Sequence({engine::DelayTime(kSplashWaitSeconds),
                                                engine::FadeOut(kSplashFadeSeconds),
                                                engine::CallFunc(startCheck)}));
}

void setUpScreen() {
    ScreenSlot& screen = updateGameViewSlot();
    if (auto* background = screen.find<engine::ImageView>(kUpdateBackgroundTag)) {
        if (Game_Ver_Name == kEditionWithOwnBackground) background->loadTexture(kEditionBackground);
        ChangeAnchor(background, 0.5f, 0.5f);
        background->setScale(visibleSize.width / kImageWidth, visibleSize.height / kImageHeight);
    }
    for (int tag : {kUpdateSpinner1Tag, kUpdateSpinner2Tag}) {
        if (engine::Node* spinner = screen.find(tag)) {
            ChangeAnchor(spinner, 0.5f, 0.5f);
            engine::runAction(spinner, engine::RepeatForever(engine::RotateBy(kSpinSeconds, -360)));
        }
    }
    if (auto* info = screen.find<engine::Text>(kUpdateInfoTag)) {
        info->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    updateGameView_infoVisible(false);
    screen.onTap(kUpdateStartTag, [] {
        setShown(kUpdateStartTag, false);
        startCheck();
    });
    auto* first = screen.find<engine::Widget>(kUpdateSplash1Tag);
    auto* second = screen.find<engine::Widget>(kUpdateSplash2Tag);
    const ScreenSlot::Tap touchable{.enableTouch = true};
    if (first) {
        screen.onTap(
            kUpdateSplash1Tag,
            [] {
                setShown(kUpdateSplash1Tag, false);
                if (engine::Node* splash = updateGameViewSlot().find(kUpdateSplash2Tag)) {
                    runSplashFade(splash);
                }
            },
            touchable);
    }
    if (second) {
        second->setVisible(true);
        screen.onTap(
            kUpdateSplash2Tag,
            [] {
                if (engine::Node* splash = updateGameViewSlot().find(kUpdateSplash2Tag)) {
                    engine::stopAllActions(splash);
                    splash->setVisible(false);
                }
                startCheck();
            },
            touchable);
        runSplashFade(second);
    } else {
        engine::logError(kTag, "the update screen has no splash ", kUpdateSplash2Tag,
                         "; the check starts at once");
        startCheck();
    }
}

void onUncompressEvent(int code, int count, int total, const std::string& extra) {
    switch (code) {
        case CResourceDownload::kUnpackedFile: {
            const int percent = total > 0 ? static_cast<int>(std::floor(count * 100.0 / total)) : 0;
            g_updateResourceNum = count;
            g_updatedResourceTotal = total;
            updateGameView_infoVisible(true);
            updateGameView_setDetail(kInstalling + std::to_string(percent) + "%");
            break;
        }
        case CResourceDownload::kUnpackMismatch:
        case CResourceDownload::kUnpackWriteFailed:
        case CResourceDownload::kUnpackNetwork:
        case CResourceDownload::kUnpackFailed: {
            engine::logError(kTag, "unpacking the shipped packs failed (code ", code,
                             extra.empty() ? std::string() : ", " + extra,
                             "); the version check runs all the same");
            GameUpdateTool::checkUpdate();
            Screen& s = update().screen;
            s.unpackFailure =
                "资源安装未完成（错误码" + std::to_string(code) + "），重启游戏可再次安装";
            updateGameView_setDetail(s.unpackFailure);
            updateGameView_infoVisible(true);
            break;
        }
        case CResourceDownload::kUnpackDone:
            updateGameView_setDetail(std::string(kInstalling) + "100%");
            g_updateResourceNum = count;
            g_updatedResourceTotal = total;
            if (count >= total) isupdateOver = true;
            GameUpdateTool::checkUpdate();
            break;
        case kUnpackHideLoading: updateGameView_loadingVisible(false); break;
        default: break;
    }
}

void onCheckResult(int64_t result, int64_t kilobytes) {
    switch (result) {
        case CurAssetsManager::kNoUpdate:
            updateGameView_checkingVisible(false);
            handOverNextFrame();
            updateGameView_loadingVisible(true);
            hideInfo();
            break;
        case CurAssetsManager::kNewVersion:
            updateGameView_checkingVisible(false);
            GameUpdateTool::pushMsgBox(
                "检测到新版本更新，本次更新包大小约为" + updateSizeText(kilobytes) +
                    "，点击确认即可进行下载更新，点击取消退出游戏",
                [] {
                    GameUpdateTool::startUpdate();
                    updateGameView_infoVisible(true);
                },
                [] {
                    if (Game_Tgt == "IOS") {
                        BridgeArgs args;
                        args.callback = [](const BridgeRecord&) {};
                        g_luaoc_instance().callStaticMethod(kIosController, "exitGame", args);
                    } else {
                        leaveGame();
                    }
                },
                true);
            break;
        case CurAssetsManager::kTooOld:
            updateGameView_checkingVisible(false);
            GameUpdateTool::pushMsgBox(kTooOldText, leaveGame, leaveGame, false);
            break;
        default:
            engine::logError(kTag, "the version check gave the unknown result ", result);
            break;
    }
}

void onManagerEvent(const std::string& event, int64_t arg1, int64_t arg2, int64_t) {
    if (event == "onCheckUpdate") {
        onCheckResult(arg1, arg2);
    } else if (event == "onProgress") {
        updateGameView_setDetail(kUpdating + std::to_string(arg1) + "%");
    } else if (event == "onUncompress") {
        updateGameView_setDetail(kInstalling + std::to_string(arg1) + "%");
    } else if (event == "onSuccess") {
        engine::logInfo(kTag, "the update is installed; loading the client");
        runFunctionMain();
    } else if (event == "onError") {
        const std::optional<std::string> text = updateErrorText(static_cast<int>(arg1));
        if (!text) return;
        updateGameView_checkingVisible(false);
        GameUpdateTool::pushMsgBox(*text, leaveGame, leaveGame, false);
    }
}

std::string valueText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
            return std::to_string(static_cast<long long>(d));
        }
    }
    return value.dump();
}

std::string recordText(const nlohmann::ordered_json& record) {
    if (!record.is_object() && !record.is_array()) return valueText(record);
    if (record.empty()) return "-1";
    std::string out;
    for (const auto& value : record) {
        if (!out.empty()) out += "-";
        out += valueText(value);
    }
    return out;
}

}  // namespace

int g_updateResourceNum = -1;
int g_updatedResourceTotal = -1;
bool isupdateOver = false;

void GameUpdateTool::init() {
    Update& u = update();
    u.manager = CurAssetsManager::create(DOWNLOAD_STORAGE_PATH, DOWNLOAD_BASE_PATH);
    u.manager->setConnectionTimeout(kConnectionTimeout);
    u.manager->registerScriptHandler(onManagerEvent);
    CResourceDownload* downloader =
        ResourceDownload_Instance ? ResourceDownload_Instance : &CResourceDownload::getInstance();
    downloader->registerScriptHandler(DownloadRes_onEvent);
}

void GameUpdateTool::checkUpdate() {
    updateGameView_checkingVisible(true);
    hideInfo();
    Update& u = update();
    if (!u.manager) {
        engine::logError(kTag, "no hot-update manager to check with");
        return;
    }
    feedBasePackageVersion();
    u.manager->checkUpdate();
}

void GameUpdateTool::startUpdate() {
    Update& u = update();
    if (!u.manager) {
        engine::logError(kTag, "no hot-update manager to update with");
        return;
    }
    feedBasePackageVersion();
    u.manager->update();
}

void GameUpdateTool::pushMsgBox(const std::string& text, std::function<void()> onConfirm,
                                std::function<void()> onCancel, bool showWarning) {
    closeUpdateMsgBox();
    ScreenSlot& box = msgBox();
    engine::Node* root = box.open("\"" + text + "\" is not shown");
    if (!root) return;
    if (auto* warning = box.find<engine::Text>(kMsgBoxWarningTag)) {
        warning->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        warning->setVisible(showWarning);
    }
    if (engine::Node* place = box.find(kMsgBoxTextTag); place && place->getParent()) {
        engine::Ref<engine::Text> label = engine::Text::create(text, "Arial", kMsgFontSize);
        label->setName(kMsgBoxTextName);
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        label->setColor(kMsgColour);
        label->setAnchorPoint({0, 1});
        label->setPosition(place->getPosition());
        label->setTextAreaSize(place->getContentSize());
        place->getParent()->addChild(label.get(), place->getLocalZOrder());
    } else {
        engine::logError(kTag, "layout \"", kUpdateMsgBoxLayout, "\" has no text place ",
                         kMsgBoxTextTag);
    }
    auto answer = [](std::function<void()> callback) {
        return [callback = std::move(callback)] {
            closeUpdateMsgBox();
            if (callback) callback();
        };
    };
    box.onTap(kMsgBoxConfirmTag, answer(std::move(onConfirm)));
    box.onTap(kMsgBoxCancelTag, answer(std::move(onCancel)));
    PushUI(root);
}

engine::Node* createUpdateGameView() {
    cloaseUpdateGameView();
    Screen& s = update().screen;
    if (s.pendingStart) scheduler().unschedule(s.pendingStart);
    s = Screen{};
    engine::Node* root = updateGameViewSlot().open("no update screen");
    if (!root) return nullptr;
    setUpScreen();
    return root;
}

void updateGameView_checkingVisible(bool shown) { setShown(kUpdateCheckingTag, shown); }

void updateGameView_infoVisible(bool shown) {
    setShown(kUpdateInfoTag, shown);
    setShown(kUpdateInfoBackTag, shown);
}

void updateGameView_loadingVisible(bool shown) { setShown(kUpdateLoadingTag, shown); }

void updateGameView_setDetail(const std::string& text) {
    if (auto* info = updateGameViewSlot().find<engine::Text>(kUpdateInfoTag)) info->setString(text);
}

void DownloadRes_onEvent(const std::string& kind, int code, int count, int total,
                         const std::string& extra) {
    if (kind == "uncompress") {
        onUncompressEvent(code, count, total, extra);
    } else if (kind == "download") {
        onFullDownloadEvent(code, count, total, extra);
    } else {
        engine::logWarn(kTag, "resource event of unknown kind \"", kind, "\" ignored");
    }
}

void loadDownloadResourceFiles() {
    g_updateResourceNum = -1;
    g_updatedResourceTotal = -1;
    isupdateOver = false;
    loadFullDownloadModule();
}

std::string updateSizeText(long long kilobytes) {
    if (kilobytes < 1024) return std::to_string(kilobytes) + "K";
    return std::to_string(kilobytes / 1024) + "M";
}

std::optional<std::string> updateErrorText(int code) {
    switch (code) {
        case CurAssetsManager::kErrorCreateFolder: return "创建更新目录失败";
        case CurAssetsManager::kErrorNetwork: return "网络不太给力，更新失败，请检查网络后再试。";
        case CurAssetsManager::kErrorNoNewVersion: return std::nullopt;
        case CurAssetsManager::kErrorUncompress: return "更新资源解压失败";
        case CurAssetsManager::kErrorDownload: return "网络不太给力，更新失败，请检查网络后再试";
        case CurAssetsManager::kErrorVerify: return "更新资源下载有误，请退出重试";
        case CurAssetsManager::kErrorVersionFile: return "网络不太给力，请检查网络后再试";
        default: return "更新失败（错误码" + std::to_string(code) + "），请退出重试";
    }
}

std::string reviewBuildKey() { return std::to_string(IOS_APP_ID) + "-" + IOS_APPVerID; }

std::optional<bool> reviewModeFromAnswer(const std::string& body) {
    // Member order matters: a record's values are joined in the order the answer gives them.
    const nlohmann::ordered_json answer = nlohmann::ordered_json::parse(body, nullptr, false);
    if (answer.is_discarded() || !(answer.is_array() || answer.is_object())) {
        engine::logWarn(kTag, "the review-state answer does not decode as a list; ignored");
        return std::nullopt;
    }
    if (answer.empty()) return std::nullopt;
    const std::string key = reviewBuildKey();
    for (const auto& record : answer) {
        if (recordText(record) == key) return true;
    }
    return false;
}

native::update::CurAssetsManager* updateManager() { return update().manager.get(); }

engine::Node* updateMsgBox() { return msgBox().root(); }

void closeUpdateMsgBox() { msgBox().close(); }

const std::string& unpackFailureLine() { return update().screen.unpackFailure; }

void resetUpdateScreen() {
    closeUpdateMsgBox();
    Update& u = update();
    if (u.screen.pendingStart) scheduler().unschedule(u.screen.pendingStart);
    u.screen = Screen{};
    u.manager.reset();
    g_updateResourceNum = -1;
    g_updatedResourceTotal = -1;
    isupdateOver = false;
}

}  // namespace client
