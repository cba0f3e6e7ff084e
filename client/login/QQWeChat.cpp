#include "client/login/QQWeChat.h"

#include <string>

#include "client/frame/ScreenBuilder.h"
#include "client/login/Channel.h"
#include "client/login/ServerSelect.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "channel";

// Never destroyed: the screen's root may outlive the program's statics at exit.
engine::Ref<engine::Node>& root() {
    static auto* r = new engine::Ref<engine::Node>;
    return *r;
}

// The button asks the application for that login; the screen stays for another try.
void bindLogin(engine::Node* screen, int tag, const char* method, const char* failure) {
    auto* button = dynamic_cast<engine::Widget*>(FindWidByTag(screen, tag, kTencentLoginLayout));
    if (!button) {
        engine::logError(kTag, "login choice button ", tag, " is missing");
        return;
    }
    button->addTouchEventListener([method, failure](engine::Widget*, int phase) {
        if (phase != engine::kTouchEnded) return;
        const BridgeResult r = callAndroidApp(method);
        if (!r.ok) engine::logWarn(kTag, failure, r.code);
    });
}

}  // namespace

engine::Node* UI_TencentLogin() {
    if (root() || Game_SDK != "腾讯" || !getAccout().empty()) return nullptr;
    engine::Ref<engine::Layout> built = LoadUI(kTencentLoginLayout);
    if (!built) {
        engine::logError(kTag, "layout \"", kTencentLoginLayout, "\" is missing; no login choice");
        return nullptr;
    }
    root() = built;
    bindLogin(built.get(), kTencentQQButton, "SDK_LOGIN_QQ", "执行SDK_LOGIN--QQ失败：");
    bindLogin(built.get(), kTencentWeChatButton, "SDK_LOGIN_WX", "执行SDK_LOGIN--WX失败：");
    InitUI_TencentLogin();
    return built.get();
}

void InitUI_TencentLogin() {}

void UpdateUI_TencentLogin() {}

void CloseUI_TencentLogin() {
    engine::Ref<engine::Node> r = std::move(root());
    if (r) r->removeFromParent();
}

void SetVisibleUI_TencentLogin(bool visible) {
    if (root()) root()->setVisible(visible);
}

std::optional<bool> GetVisibleUI_TencentLogin() {
    if (!root()) return std::nullopt;
    return root()->isVisible();
}

}  // namespace client
