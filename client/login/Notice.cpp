/*
 * Runs the operator's notice and the ban notice, each in its own ScreenSlot. The notice opens
 * unless the stored date and choice silence it for today, then fills its list with a fixed text or
 * with markup fetched over HTTP, which may arrive after the screen has closed. The toggle lives in
 * g_notToday while the screen is open and reaches local storage only through the keep button. The
 * ban notice has no fetch and binds no buttons here.
 */
#include "client/login/Notice.h"

#include <cstdio>
#include <ctime>

#include "client/frame/BuildConfig.h"
#include "client/frame/ScreenSlot.h"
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
// Fixed height of the text panel; the text is placed from its top edge, at 2000 - 10 = 1990.
constexpr float kPanelHeight = 2000;
// The text starts this far below the panel's top, and the list (wider than the panel in the
// layout) centres the panel across itself, so the text keeps clear of the list's frame lines.
constexpr float kTextTopMargin = 10;
constexpr int kBanZOrder = 999999;
constexpr float kBanTextWidth = 400;
constexpr double kNoticeTimeoutSeconds = 10;

// The notice's "not again today" tick.
bool g_notToday = false;

ScreenSlot& notice() {
    static ScreenSlot slot(kNoticeLayout, {.logTag = kTag,
                                           .namedLookups = true,
                                           .missing = SlotMissingLine::isMissing(
                                               "notice: widget", engine::LogLevel::Warn),
                                           .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& ban() {
    static ScreenSlot slot(kBanLayout, {.logTag = kTag, .namedLookups = true});
    return slot;
}

// The tick mark is a separate widget from the toggle button, so it has to be brought in line with
// g_notToday after each change.
void showTick() {
    if (engine::Node* tick = notice().find(kNoticeTickTag)) tick->setVisible(g_notToday);
}

// Lays the notice's text out in a panel, the list view's one item.
void fill(const std::string& markup) {
    auto* list = notice().find<engine::ListView>(kNoticeListTag);
    if (!list) {
        engine::logWarn(kTag, "notice: the list view is missing; the notice is not shown");
        return;
    }
    engine::Ref<engine::Layout> panel = engine::Layout::create({kPanelWidth, kPanelHeight});
    // The anchor is the panel's top left corner.
    panel->setAnchorPoint({0, 1});
    MMR_EditRichText_Plus(panel.get(), markup, "", 0.0f, kPanelHeight - kTextTopMargin, kPanelWidth);
    list->setGravity(engine::ListGravity::CenterHorizontal);
    // Empties the list first, so a repeated fill replaces the text instead of adding a second
    // panel.
    list->removeAllItems();
    list->pushBackCustomItem(panel.get());
}

std::string noticeUrl() {
    const NoticeSource source = noticeSource();
    return (source.iosHost ? iosServiceHost() : serviceHost()) + source.path;
}

}  // namespace

std::string noticeToday() {
    // The date follows the engine clock in the device's time zone, so the silence ends at local
    // midnight.
    const std::time_t now = static_cast<std::time_t>(engine::clock().epochSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 0 prints as 01. The fixed widths
    // matter because UI_ShowNotice compares this text for equality with the stored one.
    std::snprintf(buf, sizeof buf, "%04d_%02d_%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return buf;
}

NoticeSource noticeSource() {
    // The target is tested before the channel, so an iOS build gets the iOS path whatever Game_SDK
    // is. UC has its own page only together with the matching version name; otherwise it falls
    // through to the common one.
    if (Game_Tgt == "IOS") {
        return {true, Game_IOS_DEBUG ? "apple_apiln/noticegs.php" : "apple_apiln/notice.php"};
    }
    if (Game_SDK == "易接") return {false, "YiSDK/notice/notice_YiJie.php"};
    if (Game_SDK == "UC" && Game_Ver_Name == "岚渊纪") return {false, "notice/notice_UC.php"};
    return {false, "notice.php"};
}

engine::Node* UI_ShowNotice(bool force) {
    const bool today = Load_Local_Data(0, "ShowDate") == noticeToday();
    // The stored choice counts only when the stored date is today's, so a "true" kept yesterday no
    // longer silences the notice.
    const bool notToday = today && Load_Local_Data(0, "isNotShowToday") == "true";
    if (!force && notToday) return nullptr;
    if (notice().isOpen()) return nullptr;
    engine::Node* root = notice().open("no notice");
    if (!root) return nullptr;
    // Set before InitUI_ShowNotice, which draws the tick from it. With force, a notice that is
    // silenced for today opens with the tick already on. This also discards a toggle that was
    // flipped earlier but not kept.
    g_notToday = notToday;
    InitUI_ShowNotice();
    return root;
}

void InitUI_ShowNotice() {
    ScreenSlot& screen = notice();
    if (!screen.isOpen()) return;
    screen.onTap(kNoticeToggleTag, onNoticeToggle);
    screen.onTap(kNoticeCloseTag, onNoticeClose);
    screen.onTap(kNoticeKeepTag, onNoticeKeep);
    showTick();
    if (Game_SDK == "无") {
        fill(kOfflineNoticeText);
        return;
    }
    // Remembers which opening of the screen asked. If the notice is closed and opened again before
    // the reply, the roots differ and the old reply is dropped; the new opening has sent its own
    // request.
    const engine::NodeHandle open(screen.root());
    engine::HttpRequest request;
    request.url = noticeUrl();
    request.timeoutSeconds = kNoticeTimeoutSeconds;
    engine::http().send(std::move(request), [open](const engine::HttpResponse& r) {
        if (!notice().isOpen() || notice().root() != open.get()) return;  // closed meanwhile
        if (!r.ok) engine::logWarn(kTag, "the notice could not be fetched: ", r.error);
        // An error page is laid out as it comes; the markup is checked as received text.
        fill(RichText_Validate(r.ok ? r.body : std::string(), kRichTextNotice));
    });
}

void UpdateUI_ShowNotice() {}

void CloseUI_ShowNotice() { notice().close(); }

void SetVisibleUI_ShowNotice(bool show) { notice().setVisible(show); }

std::optional<bool> GetVisibleUI_ShowNotice() { return notice().visible(); }

engine::Node* noticeRoot() { return notice().root(); }

bool noticeNotToday() { return g_notToday; }

void onNoticeToggle() {
    playButtonSound();
    g_notToday = !g_notToday;
    showTick();
}

// Closes without storing anything: a flipped toggle has no effect on the next opening.
void onNoticeClose() {
    playButtonSound();
    CloseUI_ShowNotice();
}

void onNoticeKeep() {
    playButtonSound();
    // The choice is read before the close, and the date is stored with it, since UI_ShowNotice
    // needs both. With the toggle off, "false" is written, which also lifts a silence kept earlier
    // the same day.
    const bool notToday = g_notToday;
    CloseUI_ShowNotice();
    Save_Local_Data(0, "ShowDate", noticeToday());
    Save_Local_Data(0, "isNotShowToday", notToday ? "true" : "false");
}

// Built anew on each call, so a changed customerServiceGroup appears the next time the ban notice
// is opened.
std::string banAccountText() {
    return "我们检查出您是第三方黑卡充值账号，暂被关进“小黑屋”，请联系客服补请欠款！官方QQ群：" +
           loginSettings().customerServiceGroup + "（被第三方黑掉的损失可直接申请退款或差评）";
}

engine::Node* UI_BanAccount() {
    if (ban().isOpen()) return nullptr;
    engine::Node* root = ban().open("no ban notice");
    if (!root) return nullptr;
    // Lifts the ban notice above siblings with a lower order, whichever was added later.
    root->setLocalZOrder(kBanZOrder);
    InitUI_BanAccount();
    return root;
}

void InitUI_BanAccount() {
    if (!ban().isOpen()) return;
    if (engine::Node* backdrop = ban().find(kBanBackdropTag)) backdrop->setOpacity(255);
    engine::Node* text = ban().find(kBanTextTag);
    if (!text) {
        // The ban screen stays open even without its text; only the text is skipped.
        engine::logWarn(kTag, "ban notice: the text area is missing");
        return;
    }
    MMR_EditRichText_Plus(text, banAccountText(), "", std::nullopt, std::nullopt, kBanTextWidth);
}

void UpdateUI_BanAccount() {}

void CloseUI_BanAccount() { ban().close(); }

void SetVisibleUI_BanAccount(bool show) { ban().setVisible(show); }

std::optional<bool> GetVisibleUI_BanAccount() { return ban().visible(); }

engine::Node* banAccountRoot() { return ban().root(); }

// Leaves the stored date and choice alone, so a silence kept for today outlives the reset.
void resetNotice() {
    CloseUI_ShowNotice();
    CloseUI_BanAccount();
    g_notToday = false;
}

}  // namespace client
