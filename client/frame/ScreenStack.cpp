#include "client/frame/ScreenStack.h"

#include <exception>

#include "client/frame/FrameServices.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/node/RenderTexture.h"
#include "engine/platform/Platform.h"
#include "native/GameDirector.h"

namespace client {

std::function<void(const std::string& text)> _ios_bug_report = iosBugReportEarly;

namespace {

constexpr int kDimTag = 99999;
constexpr int kTopLayerInitZ = 99999;
constexpr int kTopLayerZ = 1;
constexpr int kSnapshotOpacity = 128;
constexpr float kSnapshotY = 320;
const std::string kTopLayout = "abc";
const std::string kCrashReportPath = "GetIp.php";
const std::string kNoRoleName = "未登入游戏就挂了";
const std::string kDefaultServiceHost = "http://127.0.0.1:8080/";

struct StackState {
    bool reportSent = false;
    std::string serviceHost = kDefaultServiceHost;
};

StackState& state() {
    static StackState s;
    return s;
}

// The top layer, kept from its creation to the end of the run (or CloseUI_Spc_Msg).
ScreenSlot& top() {
    static ScreenSlot slot(kTopLayout, {.logTag = "screens", .emptyOnClose = true});
    return slot;
}

native::GameScene* gameScene() {
    native::GameScene* scene = native::GameDirector::getInstance().get_game_scene();
    if (!scene) engine::logError("screens", "no game scene to show a screen on");
    return scene;
}

void takeSnapshot(engine::Node* node) {
    engine::Node* holder = FindWidByTag(node, kDimTag);
    if (!holder) return;
    engine::Ref<engine::RenderTexture> picture = engine::RenderTexture::create();
    picture->captureScene();
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(visibleSize.width / 2, kSnapshotY);
    picture->setOpacity(kSnapshotOpacity);
    holder->addChild(picture.get());
}

}  // namespace

void SetMainUI(engine::Node* node, int zOrder) {
    if (!node) return;
    if (native::GameScene* scene = gameScene()) scene->setMainUI(node, zOrder);
}

void PushUI(engine::Node* node, bool snapshot) {
    if (!node) return;
    if (snapshot && node->getChildByTag(kDimTag)) takeSnapshot(node);
    // The node keeps its own drawing order among the screens.
    if (native::GameScene* scene = gameScene()) scene->pushMessage(node, node->getLocalZOrder());
}

engine::Node* topLayer() { return top().root(); }

engine::Node* UI_Spc_Msg() {
    if (top().isOpen()) return nullptr;
    engine::Node* root = top().open();
    if (!root) {
        engine::logError("screens", "the top layer's layout \"", kTopLayout, "\" is missing");
        return nullptr;
    }
    InitUI_Spc_Msg();
    return root;
}

void InitUI_Spc_Msg() {
    if (engine::Node* layer = topLayer()) layer->setLocalZOrder(kTopLayerInitZ);
}

void CloseUI_Spc_Msg() { top().close(); }

void SetVisibleUI_Spc_Msg(bool shown) { top().setVisible(shown); }

std::optional<bool> GetVisibleUI_Spc_Msg() { return top().visible(); }

void UpdateUI_Spc_Msg() {}

void PushTopUI(engine::Node* node) {
    if (!node) return;
    if (!topLayer()) {
        engine::Node* layer = UI_Spc_Msg();
        if (!layer) {
            engine::logError("screens", "no top layer; node ", node->id(), " is not shown");
            return;
        }
        layer->setLocalZOrder(kTopLayerZ);
        PushUI(layer);
    }
    topLayer()->addChild(node);
}

std::string formEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void __G__TRACKBACK__(const std::string& message, const std::string& trace) {
    try {
        const std::string dashes(40, '-');
        engine::logLine(engine::LogLevel::Error, "script", "[Error:1]" + dashes);
        engine::logLine(engine::LogLevel::Error, "script",
                        "[Error:1]SCRIPT ERROR: " + message + "\n");
        engine::logLine(engine::LogLevel::Error, "script", "[Error:1]" + trace);
        engine::logLine(engine::LogLevel::Error, "script", "[Error:1]" + dashes);

        if (engine::targetPlatform() == engine::TargetPlatform::Windows) return;
        StackState& s = state();
        if (s.reportSent) return;
        s.reportSent = true;

        const std::string name = frameServices().mainRoleName().value_or(kNoRoleName);
        engine::HttpRequest request;
        request.method = engine::HttpRequest::Method::Post;
        request.url = s.serviceHost + kCrashReportPath;
        request.body = "RoleName=" + formEncode("[" + name + "]:" + message + "\n" + trace);
        request.contentType = "application/x-www-form-urlencoded";
        // The answer is not read: a report that does not arrive is lost.
        engine::http().send(std::move(request), [](const engine::HttpResponse&) {});
    } catch (const std::exception& e) {
        engine::logLine(engine::LogLevel::Error, "script",
                        std::string("[Error:1]the error report failed: ") + e.what());
    }
}

void installErrorHandler() { engine::setErrorHandler(__G__TRACKBACK__); }

const std::string& serviceHost() { return state().serviceHost; }

void setServiceHost(const std::string& host) {
    std::string h = host;
    if (!h.empty() && h.back() != '/') h += '/';
    state().serviceHost = h;
}

bool crashReportSent() { return state().reportSent; }

void iosBugReportEarly(const std::string& text) {
    BridgeArgs args;
    args.values["log"] = text;
    args.callback = [](const BridgeRecord&) {};
    g_luaoc_instance().callStaticMethod("AppController", "leaveBreadcrumbWithString", args);
}

void resetScreenStack() {
    if (engine::Ref<engine::Node> layer = top().take()) layer->removeFromParent();
    StackState& s = state();
    s.reportSent = false;
    s.serviceHost = kDefaultServiceHost;
    _ios_bug_report = iosBugReportEarly;
}

}  // namespace client
