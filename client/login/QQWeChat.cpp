/*
 * Offers the two Tencent logins as buttons on one screen and forwards a tap to the Android
 * application. It opens only on its own channel and only while no account is known, and both
 * buttons are bound right after the layout opens. No login result is handled here: a tap only
 * learns whether the call to the application went through.
 */
#include "client/login/QQWeChat.h"

#include <string>

#include "client/frame/ScreenSlot.h"
#include "client/login/Channel.h"
#include "client/login/ServerSelect.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "channel";

ScreenSlot& screen() {
    static ScreenSlot slot(kTencentLoginLayout,
                           {.logTag = kTag,
                            .namedLookups = true,
                            .missing = SlotMissingLine::isMissing("login choice button")});
    return slot;
}

// The button asks the application for that login; the screen stays for another try.
void bindLogin(int tag, const char* method, const char* failure) {
    // The lambda keeps the bare pointers, so method and failure must outlive the screen; the
    // string literals passed below do.
    screen().onTap(tag, [method, failure] {
        const BridgeResult r = callAndroidApp(method);
        if (!r.ok) engine::logWarn(kTag, failure, r.code);
    });
}

}  // namespace

engine::Node* UI_TencentLogin() {
    if (screen().isOpen() || Game_SDK != "腾讯" || !getAccout().empty()) return nullptr;
    engine::Node* root = screen().open("no login choice");
    if (!root) return nullptr;
    bindLogin(kTencentQQButton, "SDK_LOGIN_QQ", "执行SDK_LOGIN--QQ失败：");
    bindLogin(kTencentWeChatButton, "SDK_LOGIN_WX", "执行SDK_LOGIN--WX失败：");
    InitUI_TencentLogin();
    return root;
}

void InitUI_TencentLogin() {}

void UpdateUI_TencentLogin() {}

void CloseUI_TencentLogin() { screen().close(); }

void SetVisibleUI_TencentLogin(bool visible) { screen().setVisible(visible); }

std::optional<bool> GetVisibleUI_TencentLogin() { return screen().visible(); }

}  // namespace client
