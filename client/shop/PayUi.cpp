/*
 * Shows the recharge tiers, starts a payment for the one tapped and keeps what the server reports
 * about them. A tap runs from a cell's touch layer to payTierChosen, which picks the refusal
 * message, the iOS bridge or the delayed channel call by platform and Game_SDK. CallBack_2_73
 * stores the tier records and repaints; they outlive the screen, so a message that comes while it
 * is closed shows at the next opening. The button cells exist only from InitUI_PayUi to
 * CloseUI_PayUi. loadPayUiModule must run for the server's message to be handled.
 */
#include "client/shop/PayUi.h"

#include <cstdio>

#include "about_logic_4.pb.h"
#include "bridge/PhoneBridge.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/Dialogs.h"
#include "client/kit/FullScreen.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/login/Channel.h"
#include "client/login/LoginCalls.h"
#include "client/shop/ShopRefresh.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "shop";
constexpr float kPressScale = 0.95f;
constexpr float kPressSeconds = 0.07f;
constexpr double kChannelDelay = 1.0;
constexpr const char* kController = "AppController";

ScreenSlot& page() {
    static ScreenSlot slot("充值面板", {.logTag = kTag,
                                        .namedLookups = true,
                                        .missing = SlotMissingLine::isMissing("recharge widget")});
    return slot;
}

std::string msgText(int id) {
    const SysMsgRow* row = findSysMsgRow(id);
    return row ? row->CONTENT : "";
}

struct PayState {
    std::vector<PayRecord> records;
    // Counts the recharge messages handled so far; CallBack_2_73 uses it to decide whether to
    // announce an arrival.
    int receipts = 0;
    // Price of the tier last sent for payment, kept for the arrival notice, since the handler does
    // not take the price from the message.
    int lastPrice = 0;
    std::vector<PayButtonCell> buttons;
};
PayState& state() {
    static PayState s;
    return s;
}

// Tiers count from 1, so tier 1 is element 0. There is no range check here; payTierChosen makes it
// before any payment starts.
const PayTier& tierOf(int tier) { return kPayTiers[static_cast<size_t>(tier - 1)]; }

// Works byte by byte: letters, digits and - _ . ~ pass, anything else becomes % and two hex
// digits. A comma gives %2C, and a Chinese character, three bytes in UTF-8, gives three such
// groups.
std::string percentEncode(const std::string& value) {
    std::string out;
    // The unsigned type matters: a negative char would widen to FFFFFFxx and overflow the two
    // digits the buffer has room for.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string selectedServerId() { return std::to_string(getServerListInfo().id); }

// The match is exact. UC is not in the list because channelPay handles it first, by its own native
// call.
bool isPayChannel(const std::string& sdk) {
    for (const char* name : {"易接", "华为", "安智", "39", "征游", "九度", "木蚂蚁", "腾讯"})
        if (sdk == name) return true;
    return false;
}

// The channel's call, one second after the tap; the timer outlives the screen.
void channelPay(int tier) {
    const PayTier& t = tierOf(tier);
    // Game_SDK is read when the timer fires, not when the tier was tapped.
    state().lastPrice = t.price;
    if (Game_SDK == "UC") {
        engine::logInfo(kTag, "tier ", tier, ": channel UC native payment");
        const BridgeResult r = bridge::phone().callNativeFunction(t.ucNative, {});
        if (!r.ok) engine::logWarn(kTag, "tier ", tier, ": the native payment failed, code ", r.code);
    } else if (isPayChannel(Game_SDK)) {
        engine::logInfo(kTag, "tier ", tier, ": channel payment");
        SDK_Pay(t.price);
    }
}

void showFailure(const std::string& text) { PushUI(UI_FuBen_Trips(text, nullptr, nullptr)); }

// The callback does nothing, so the outcome of the page is not followed here; only whether the
// bridge took the call is logged.
void openWebCharge(int tier) {
    BridgeArgs args;
    args.values["url"] = payWebChargeUrl(tier);
    args.callback = [](const BridgeRecord&) {};
    const BridgeResult r = g_luaoc_instance().callStaticMethod(kController, "gotoAppStorePageRaisal", args);
    engine::logInfo(kTag, "tier ", tier, ": web charge page ", r.ok ? "asked" : "refused");
}

// The callback of the iOS payment methods; the waiting screen, when one was pushed, goes first.
void iosResult(int tier, const std::string& sdk, bool waited, const BridgeRecord& record) {
    if (waited) CloseUI_Waiting();
    const auto it = record.find("info");
    // A record without "info" becomes an empty optional, which equals none of the texts below and
    // so ends as a failure.
    const std::optional<std::string> info = it == record.end() ? std::nullopt : std::optional(it->second);
    engine::logInfo(kTag, "tier ", tier, ": ", sdk == "GGOD" ? "store" : "channel", " payment result ",
                    info.value_or("(none)"));
    // Success shows nothing here; the arrival notice comes from CallBack_2_73.
    if (info == "success") return;
    if (sdk != "GGOD") {
        showFailure(kPayFailText);
        return;
    }
    if (info == "payFail") {
        showFailure(msgText(kPayStoreFailMsg));
    } else if (info == "haveNoProduct") {
        // When the store does not have the product, the player is sent to the web charge page
        // instead of seeing an error.
        openWebCharge(tier);
    } else {
        // The code comes from the native side and is shown as rich text, so it is escaped to keep
        // it from being read as markup. Without one the text ends in 1000.
        showFailure(std::string(kPayFailText) + ", 错误:" + RichText_Escape(info.value_or("1000")));
    }
}

// Each branch chooses the native method, its arguments and whether a waiting screen covers the
// call. An unlisted channel returns before the last price is touched or a screen is pushed.
void iosPay(int tier) {
    const PayTier& t = tierOf(tier);
    std::string method;
    bool wait = false;
    BridgeArgs args;
    if (Game_SDK == "易接") {
        method = "gamePayJailBreak";
        wait = true;
        args.values = {{"name", payItemName(t.price)}, {"price", std::to_string(t.yuanbao)}, {"url", ""}};
    } else if (Game_SDK == "LJ") {
        method = "lengJingPay";
        args.values = {{"customParams", "ljPay"},
                       {"itemName", "元宝"},
                       {"server", selectedServerId()},
                       {"amount", std::to_string(t.ljFen)},
                       {"count", std::to_string(t.ljFen / 10)}};
    } else if (Game_SDK == "GGOD") {
        method = "gamePay";
        wait = true;
        args.values = {{"appstore", "1"},
                       {"sandbox", Game_IOS_DEBUG ? "sandbox" : "appstore"},
                       {"serverId", selectedServerId() + "-" + std::to_string(Get_NowSer_Page())},
                       {"product", payStoreProduct(tier)}};
    } else {
        engine::logInfo(kTag, "tier ", tier, ": no iOS payment for this channel");
        return;
    }
    state().lastPrice = t.price;
    // Copied so that the result is judged by the channel the payment began with.
    const std::string sdk = Game_SDK;
    args.callback = [tier, sdk, wait](const BridgeRecord& record) { iosResult(tier, sdk, wait, record); };
    // Pushed before the call, because a result delivered during the call would otherwise find no
    // waiting screen to close, and it would then stay.
    if (wait) PushUI(UI_Waiting());
    engine::logInfo(kTag, "tier ", tier, ": iOS payment ", method);
    const BridgeResult r = g_luaoc_instance().callStaticMethod(kController, method, args);
    if (!r.ok) {
        // A refused call is never called back: the waiting screen must not stay over the game.
        engine::logWarn(kTag, "tier ", tier, ": ", method, " refused, code ", r.code);
        if (wait) CloseUI_Waiting();
    }
}

void refresh() {
    if (!page().isOpen()) return;
    if (auto* balance = page().need<engine::Text>(kPayBalance)) {
        const Actor_Data* role = Player_GetPlayers();
        balance->setString(std::to_string(role ? role->yb : 0));
    }
    const std::vector<PayRecord>& records = state().records;
    std::vector<PayButtonCell>& buttons = state().buttons;
    // Records and buttons are paired by position, up to the shorter list. Before the first message
    // there are no records and the badges stay as the layout has them.
    for (size_t n = 0; n < records.size() && n < buttons.size(); ++n) {
        // Status 0 shows the first-time badge and 1 the double badge; a record without a status
        // changes neither.
        if (records[n].nStatus == 0) buttons[n].showFirst();
        if (records[n].nStatus == 1) buttons[n].showDouble();
    }
}

}  // namespace

void PayButtonCell::ctor() {
    uMainLayer = uFirst = uDouble = nullptr;
    touch = nullptr;
    nId = 0;
}

// The touch layer captures this, so the cell must not move or be destroyed while the layer can
// still be touched. With a null widget the cell stays empty and its show methods do nothing.
void PayButtonCell::create(engine::Node* widget, int firstBadgeTag, int doubleBadgeTag, int id) {
    uMainLayer = widget;
    nId = id;
    if (!widget) return;
    const engine::Size size = widget->getContentSize();
    const engine::Vec2 anchor = widget->getAnchorPoint();
    const engine::Vec2 at = widget->getPosition();
    widget->setAnchorPoint({0.5f, 0.5f});
    // Moves the anchor to the middle without shifting the widget, so the press shrinks it around
    // its centre. At scale 1, a 100 by 50 widget at (10, 20) with anchor (0, 0) goes to (60, 45).
    widget->setPosition(at.x + (0.5f - anchor.x) * size.width * widget->getScaleX(),
                        at.y + (0.5f - anchor.y) * size.height * widget->getScaleY());
    engine::Ref<engine::Layout> layer = engine::Layout::create(size);
    layer->setTouchEnabled(true);
    layer->addTouchEventListener([this](engine::Widget*, int phase) {
        if (phase == engine::kTouchBegan) down();
        // A cancelled touch only restores the size; the payment starts when the touch ends.
        if (phase == engine::kTouchCancelled) up();
        if (phase == engine::kTouchEnded) {
            up();
            payTierChosen(nId);
        }
    });
    // The layer is as large as the button and placed at order 100, above its other parts, so a tap
    // anywhere on the button reaches it.
    widget->addChild(layer.get(), 100);
    touch = layer.get();
    uFirst = FindWidByTag(widget, firstBadgeTag);
    uDouble = FindWidByTag(widget, doubleBadgeTag);
}

void PayButtonCell::down() {
    if (uMainLayer) engine::runAction(uMainLayer, engine::ScaleTo(kPressSeconds, kPressScale));
}

void PayButtonCell::up() {
    if (uMainLayer) engine::runAction(uMainLayer, engine::ScaleTo(kPressSeconds, 1.0f));
}

void PayButtonCell::showFirst() {
    if (uFirst) uFirst->setVisible(true);
    if (uDouble) uDouble->setVisible(false);
}

void PayButtonCell::showDouble() {
    if (uFirst) uFirst->setVisible(false);
    if (uDouble) uDouble->setVisible(true);
}

void PayButtonCell::showNot() {
    if (uFirst) uFirst->setVisible(false);
    if (uDouble) uDouble->setVisible(false);
}

engine::Node* UI_PayUi() {
    // An open screen is closed and built anew, so this call also works as a restart.
    CloseUI_PayUi();
    engine::Layout* root = page().open("the recharge screen does not open");
    if (!root) return nullptr;
    page().onTap(kPayClose, CloseUI_PayUi, {.enableTouch = true});
    page().onTap(kPayVip, [] { PushUI(UI_VIP_Info()); }, {.enableTouch = true});
    InitUI_PayUi();
    // Set only once the page has opened; CloseUI_PayUi takes it back.
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_PayUi() {
    if (!page().isOpen()) return;
    std::vector<PayButtonCell>& buttons = state().buttons;
    buttons.clear();
    // Reserved first: each cell's touch layer keeps a pointer to its cell.
    buttons.reserve(kPayTiers.size());
    for (int n = 1; n <= static_cast<int>(kPayTiers.size()); ++n) {
        buttons.emplace_back();
        // Tier n finds its button and both badges by adding n to the three base tags, and n is
        // also the id a tap passes on.
        buttons.back().create(page().need(kPayTierBase + n), kPayFirstBase + n, kPayDoubleBase + n, n);
    }
    refresh();
}

void UpdateUI_PayUi() { refresh(); }

void CloseUI_PayUi() {
    // UI_PayUi calls this even when nothing is open; the check keeps that call from switching off
    // the full-screen mode.
    if (!page().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    state().buttons.clear();
    page().close();
}

void SetVisibleUI_PayUi(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_PayUi() { return page().visible(); }

// The order decides: Windows has no payment, iOS goes through the bridge whatever the channel, and
// elsewhere an empty channel or "无" gets the no-path message.
void payTierChosen(int tier) {
    if (tier < 1 || tier > static_cast<int>(kPayTiers.size())) return;
    if (b_IsWindows()) {
        pushMsg(kPayNoPathMsg);
        return;
    }
    if (engine::isIOS()) {
        iosPay(tier);
        return;
    }
    if (Game_SDK.empty() || Game_SDK == "无") {
        pushMsg(kPayNoPathMsg);
        return;
    }
    // The VIP screen comes up at once while the payment waits a second. The handler holds only the
    // tier number, so closing this screen does not disturb it.
    Timer_Create([tier](double) { channelPay(tier); }, kChannelDelay, 0, "充值");
    PushUI(UI_VIP_Info());
}

// The default list serves when IOS_CHANNEL is not a number or has no list of its own. Channel 24
// with the second app id is tested first, since a lookup by channel alone could not tell the two
// apps apart.
std::string payStoreProduct(int tier) {
    const StoreSettings& s = storeSettings();
    const StoreProductList* list = &s.defaultList;
    if (IOS_CHANNEL.isNumber()) {
        const int64_t channel = IOS_CHANNEL.number;
        if (channel == 24 && IOS_APP_ID == s.channel24SecondAppId) {
            list = &s.channel24Second;
        } else if (auto it = s.byChannel.find(channel); it != s.byChannel.end()) {
            list = &it->second;
        }
    }
    return (*list)[static_cast<size_t>(tier - 1)];
}

std::string payWebChargeUrl(int tier) {
    const PayTier& t = tierOf(tier);
    std::string name = SDK_NEED_INFO_DATA.roleName;
    // Drops everything up to the first ']': "[S1]Hero" becomes "Hero", and a name without one is
    // sent whole.
    if (const size_t cut = name.find(']'); cut != std::string::npos) name = name.substr(cut + 1);
    // Each value is encoded on its own, so an & or = inside a name cannot split the query. A price
    // of 6 with web index 1 is sent as 6%2C1.
    return storeSettings().webChargeHost + "/charge/Lyj?user_id=" + percentEncode(getAccout()) +
           "&player_name=" + percentEncode(name) + "&server_id=" + percentEncode(selectedServerId()) +
           "&charge_info=" + percentEncode(std::to_string(t.price) + "," + std::to_string(t.webIndex));
}

void CallBack_2_73(const netData::stYBRechargeInfo& msg) {
    PayState& s = state();
    // The count is raised at the end of the handler, so the first two messages are silent and the
    // third is the first to be announced.
    if (s.receipts > 1)
        pushMsg(kPayArrivedMsg, fillPlaceholders(msgText(kPayArrivedMsg), {std::to_string(s.lastPrice)}));
    std::vector<int64_t> bits = Get_Bin(msg.logs(), 32);
    // The first value belongs to no tier; without it, entry p of the message has its status at
    // bits[p - 1].
    bits.erase(bits.begin());
    std::vector<PayRecord> kept;
    for (int p = 1; p <= msg.infos_size(); ++p) {
        const netData::stSingleYBRechargeInfo& info = msg.infos(p - 1);
        // A skipped entry still uses up its p, so the statuses after it stay aligned: with entry 2
        // skipped, entry 3 still reads bits[2].
        if (info.index() > static_cast<int>(kPayTiers.size())) continue;
        PayRecord r{info.index(), info.needmoney(), info.getingot(), info.giveyb(), info.firstgive(), std::nullopt};
        if (static_cast<size_t>(p) <= bits.size()) r.nStatus = bits[static_cast<size_t>(p - 1)];
        kept.push_back(r);
    }
    s.records = std::move(kept);
    ++s.receipts;
    // Does nothing while the screen is closed; InitUI_PayUi paints the stored records later.
    refresh();
}

const std::vector<PayRecord>& payRecords() { return state().records; }
int payReceiptCount() { return state().receipts; }
int payLastPrice() { return state().lastPrice; }
const std::vector<PayButtonCell>& payButtons() { return state().buttons; }

// Forgets the records, the count and the price but leaves an open page open.
void resetPayUi() {
    PayState& s = state();
    s.records.clear();
    s.receipts = 0;
    s.lastPrice = 0;
    s.buttons.clear();
}

void loadPayUiModule() { registerHandler("CallBack_2_73", CallBack_2_73); }

}  // namespace client
