#include "client/login/Notice.h"

#include <cstdio>
#include <ctime>

#include "client/frame/BuildConfig.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "client/login/Channel.h"
#include "client/login/LoginSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace client {

const char* const kOfflineNoticeText =
    "</F0,20,220-169-64-255,noneF/>欢迎您来到《岚渊纪》的游戏世界，游戏因"
    "</F0,20,255-0-0-255,noneF/>你</F0,20,220-169-64-255,noneF/>更精彩";

namespace {

constexpr const char* kTag = "login";
constexpr float kPanelWidth = 767;
constexpr float kPanelHeight = 2000;
constexpr int kBanZOrder = 999999;
constexpr float kBanTextWidth = 400;
constexpr double kNoticeTimeoutSeconds = 10;

struct State {
    engine::Ref<engine::Node> notice;
    bool notToday = false;
    engine::Ref<engine::Node> ban;
};

// Never destroyed: the screens' roots may outlive the program's statics at exit.
State& state() {
    static State* s = new State;
    return *s;
}

engine::Node* noticeWidget(int tag) {
    State& s = state();
    return s.notice ? FindWidByTag(s.notice.get(), tag, kNoticeLayout) : nullptr;
}

void onEnded(int tag, std::function<void()> action) {
    auto* w = dynamic_cast<engine::Widget*>(noticeWidget(tag));
    if (!w) {
        engine::logWarn(kTag, "notice: widget ", tag, " is missing");
        return;
    }
    w->setTouchEnabled(true);
    w->addTouchEventListener([action = std::move(action)](engine::Widget*, int phase) {
        if (phase == engine::kTouchEnded) action();
    });
}

void showTick() {
    if (engine::Node* tick = noticeWidget(kNoticeTickTag)) tick->setVisible(state().notToday);
}

// Lays the notice's text out in a panel, the list view's one item.
void fill(const std::string& markup) {
    auto* list = dynamic_cast<engine::ListView*>(noticeWidget(kNoticeListTag));
    if (!list) {
        engine::logWarn(kTag, "notice: the list view is missing; the notice is not shown");
        return;
    }
    engine::Ref<engine::Layout> panel = engine::Layout::create({kPanelWidth, kPanelHeight});
    panel->setAnchorPoint({0, 1});
    MMR_EditRichText_Plus(panel.get(), markup, "", 0.0f, kPanelHeight, kPanelWidth);
    list->removeAllItems();
    list->pushBackCustomItem(panel.get());
}

std::string noticeUrl() {
    const NoticeSource source = noticeSource();
    return (source.iosHost ? iosServiceHost() : serviceHost()) + source.path;
}

}  // namespace

std::string noticeToday() {
    const std::time_t now = static_cast<std::time_t>(engine::clock().epochSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d_%02d_%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return buf;
}

NoticeSource noticeSource() {
    if (Game_Tgt == "IOS") {
        return {true, Game_IOS_DEBUG ? "apple_apiln/noticegs.php" : "apple_apiln/notice.php"};
    }
    if (Game_SDK == "易接") return {false, "YiSDK/notice/notice_YiJie.php"};
    if (Game_SDK == "UC" && Game_Ver_Name == "岚渊纪") return {false, "notice/notice_UC.php"};
    return {false, "notice.php"};
}

engine::Node* UI_ShowNotice(bool force) {
    const bool today = Load_Local_Data(0, "ShowDate") == noticeToday();
    const bool notToday = today && Load_Local_Data(0, "isNotShowToday") == "true";
    if (!force && notToday) return nullptr;
    State& s = state();
    if (s.notice) return nullptr;
    engine::Ref<engine::Layout> root = LoadUI(kNoticeLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kNoticeLayout, "\" is missing; no notice");
        return nullptr;
    }
    s.notice = root;
    s.notToday = notToday;
    InitUI_ShowNotice();
    return root.get();
}

void InitUI_ShowNotice() {
    State& s = state();
    if (!s.notice) return;
    onEnded(kNoticeToggleTag, onNoticeToggle);
    onEnded(kNoticeCloseTag, onNoticeClose);
    onEnded(kNoticeKeepTag, onNoticeKeep);
    showTick();
    if (Game_SDK == "无") {
        fill(kOfflineNoticeText);
        return;
    }
    const engine::NodeHandle open(s.notice.get());
    engine::HttpRequest request;
    request.url = noticeUrl();
    request.timeoutSeconds = kNoticeTimeoutSeconds;
    engine::http().send(std::move(request), [open](const engine::HttpResponse& r) {
        State& now = state();
        if (!now.notice || now.notice.get() != open.get()) return;  // closed meanwhile
        if (!r.ok) engine::logWarn(kTag, "the notice could not be fetched: ", r.error);
        // An error page is laid out as it comes; the markup is checked as received text.
        fill(RichText_Validate(r.ok ? r.body : std::string(), kRichTextNotice));
    });
}

void UpdateUI_ShowNotice() {}

void CloseUI_ShowNotice() {
    engine::Ref<engine::Node> root = std::move(state().notice);
    if (root) root->removeFromParent();
}

void SetVisibleUI_ShowNotice(bool show) {
    if (state().notice) state().notice->setVisible(show);
}

std::optional<bool> GetVisibleUI_ShowNotice() {
    if (!state().notice) return std::nullopt;
    return state().notice->isVisible();
}

engine::Node* noticeRoot() { return state().notice.get(); }

bool noticeNotToday() { return state().notToday; }

void onNoticeToggle() {
    playEffect("sound/button.wav");
    state().notToday = !state().notToday;
    showTick();
}

void onNoticeClose() {
    playEffect("sound/button.wav");
    CloseUI_ShowNotice();
}

void onNoticeKeep() {
    playEffect("sound/button.wav");
    const bool notToday = state().notToday;
    CloseUI_ShowNotice();
    Save_Local_Data(0, "ShowDate", noticeToday());
    Save_Local_Data(0, "isNotShowToday", notToday ? "true" : "false");
}

std::string banAccountText() {
    return "我们检查出您是第三方黑卡充值账号，暂被关进“小黑屋”，请联系客服补请欠款！官方QQ群：" +
           loginSettings().customerServiceGroup + "（被第三方黑掉的损失可直接申请退款或差评）";
}

engine::Node* UI_BanAccount() {
    State& s = state();
    if (s.ban) return nullptr;
    engine::Ref<engine::Layout> root = LoadUI(kBanLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kBanLayout, "\" is missing; no ban notice");
        return nullptr;
    }
    s.ban = root;
    root->setLocalZOrder(kBanZOrder);
    InitUI_BanAccount();
    return root.get();
}

void InitUI_BanAccount() {
    State& s = state();
    if (!s.ban) return;
    if (engine::Node* backdrop = FindWidByTag(s.ban.get(), kBanBackdropTag, kBanLayout)) {
        backdrop->setOpacity(255);
    }
    engine::Node* text = FindWidByTag(s.ban.get(), kBanTextTag, kBanLayout);
    if (!text) {
        engine::logWarn(kTag, "ban notice: the text area is missing");
        return;
    }
    MMR_EditRichText_Plus(text, banAccountText(), "", std::nullopt, std::nullopt, kBanTextWidth);
}

void UpdateUI_BanAccount() {}

void CloseUI_BanAccount() {
    engine::Ref<engine::Node> root = std::move(state().ban);
    if (root) root->removeFromParent();
}

void SetVisibleUI_BanAccount(bool show) {
    if (state().ban) state().ban->setVisible(show);
}

std::optional<bool> GetVisibleUI_BanAccount() {
    if (!state().ban) return std::nullopt;
    return state().ban->isVisible();
}

engine::Node* banAccountRoot() { return state().ban.get(); }

void resetNotice() {
    CloseUI_ShowNotice();
    CloseUI_BanAccount();
    state().notToday = false;
}

}  // namespace client
