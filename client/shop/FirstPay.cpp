/*
 * Runs the first-recharge gift screen and keeps one state value that decides what the screen
 * offers. Opening it builds a blinking speech bubble, a companion animation and the gift cells,
 * then shows the button face that fits the state. A tap either leads to the recharge screen or
 * sends the claim. The claim itself leaves the state alone; the server's replies move it, then
 * refresh the HUD and close or repaint the screen.
 */
#include "client/shop/FirstPay.h"

#include <string>
#include <vector>

#include "about_activities.pb.h"
#include "client/effects/Animation.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/DropsManager.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/shop/PayUi.h"
#include "client/shop/ShopCells.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "shop";
constexpr const char* kShowAnimation = "Effect_Action/440010/440010_show";
constexpr const char* kStandAnimation = "Effect_Action/440010/440010_stand";
constexpr float kBubbleWrap = 232;
constexpr std::string_view kBodyColour = "246-208-162-255";
constexpr std::string_view kHighlightColour = "22-210-53-255";
constexpr int kAnimationChild = 1;

ScreenSlot& page() {
    static ScreenSlot slot("首冲界面01", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("first-recharge widget")});
    return slot;
}

int g_state = kFirstPayNotYet;

// Gives a piece of text its own font tag, so that runs of different colours can be joined into one
// rich-text string. With the highlight colour and 中毒 the result is
// "</F01,20,22-210-53-255,noneF/>中毒".
std::string bubbleRun(std::string_view colour, const char* text) {
    return "</F01,20," + std::string(colour) + ",noneF/>" + text;
}

// Fade in 1 s, stay 10 s, fade out 1 s, hidden 5 s, without end, from fully transparent.
void blink(engine::Node* node) {
    if (!node) return;
    // The sequence begins with a fade-in, so the node has to start transparent or it would show
    // before the first cycle. One cycle lasts 1 + 10 + 1 + 5 = 17 seconds.
    node->setOpacity(0);
    engine::runAction(node, engine::RepeatForever(engine::Sequence(
                                {engine::FadeIn(1), engine::DelayTime(10), engine::FadeOut(1), engine::DelayTime(5)})));
}

void buildBubble() {
    engine::Node* bubble = page().need(kFirstPayBubble);
    engine::Node* label = page().need(kFirstPayBubbleText);
    blink(bubble);
    if (!label) return;
    const std::string text = bubbleRun(kBodyColour, "我的攻击可令敌人") + bubbleRun(kHighlightColour, "中毒") +
                             bubbleRun(kBodyColour, "，并") + bubbleRun(kHighlightColour, "无法自然回血") +
                             bubbleRun(kBodyColour, "。更能令主人短时间内") +
                             bubbleRun(kHighlightColour, "元神不灭") + bubbleRun(kBodyColour, "！残血反杀不是梦！");
    const std::optional<RichTextLayout> laid =
        MMR_EditRichText_Plus(label, text, {}, std::nullopt, std::nullopt, kBubbleWrap);
    if (!laid) return;
    // The text pieces get the same action as the bubble in the same call, so text and bubble fade
    // in step.
    for (const auto& piece : laid->nodes) blink(piece.get());
}

void buildCompanion() {
    engine::Node* area = page().need(kFirstPayCompanion);
    if (!area) return;
    engine::Ref<engine::Node> show = loadAnimation_Plus_s(
        kShowAnimation, 0.5, 0.5, 0, {}, AnimationOwner(1),
        [](const AnimationOwner&, int, int, const std::any&) {
            // This runs after the show animation, when the screen may already be closed. The
            // holder is therefore looked up again instead of capturing the area pointer, which
            // could dangle by then.
            engine::Node* place = page().find(kFirstPayCompanion);
            if (!place) return;
            if (engine::Ref<engine::Node> stand =
                    loadAnimation_Plus_s(kStandAnimation, 0.5, 0.5, -1, {}, AnimationOwner(1))) {
                const engine::Size size = place->getContentSize();
                stand->setPosition(size.width / 2, size.height / 2);
                place->addChild(stand.get(), 1, kAnimationChild);
            }
        });
    if (!show) return;
    const engine::Size size = area->getContentSize();
    show->setPosition(size.width / 2, size.height / 2);
    area->addChild(show.get(), 1, kAnimationChild);
}

std::vector<GiftItem> giftItems() {
    const DataTable* table = findDataTable(kFirstRechargeTable);
    const DataRow* row = table ? table->row(1) : nullptr;
    // A missing table or row gives an empty gift: the screen still opens, with no cells filled and
    // no icons to fly.
    if (!row) {
        engine::logWarn(kTag, kFirstRechargeTable, " has no row 1; the gift shows no items");
        return {};
    }
    return readGiftItems(row->text("reward"), '_', kFirstRechargeTable);
}

// The state picks the action: before a recharge the screen closes and the recharge screen takes
// its place, while a waiting gift is claimed with the screen left open for the reply. Once the
// gift is taken a tap does nothing.
void actionTapped() {
    if (g_state == kFirstPayNotYet) {
        CloseUI_firstPay();
        PushUI(UI_PayUi());
    } else if (g_state == kFirstPayWaiting) {
        netData::stApplyFirstChongZhi m;
        m.set_btindex(1);
        send_msg(make_cmd(28, 15), m);
    }
}

// One icon per gift item from the centre of its cell, in gift order.
void flyGift() {
    const std::vector<GiftItem> items = giftItems();
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    for (size_t n = 0; n < items.size(); ++n) {
        const Item_Base_Data* base = findItemBase(items[n].id);
        // The tag comes from the item's place in the gift, not from the count of icons so far, so
        // a skipped item does not shift the later ones. The third item (n = 2) is at 10 + 2 + 1 =
        // 13.
        engine::Node* holder = page().find(kFirstPayCellBase + static_cast<int>(n) + 1);
        if (!base || !holder) continue;
        // Icon and point are added together, which keeps the two lists equally long and matched by
        // index.
        icons.push_back(base->IconID);
        points.push_back(screenCentre(holder));
    }
    if (!icons.empty()) DropsManager::get_instance().RewardMoveToBag(icons, points);
}

}  // namespace

int g_getFirstRechargeStatus() { return g_state; }
void g_setFirstRechargeStatusN(int n) { g_state = n; }

engine::Node* UI_firstPay() {
    engine::logDebug(kTag, "UI_firstPay");
    // A second opening while the screen is up returns null and leaves the open screen as it is.
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the first-recharge gift does not open");
    if (!root) return nullptr;
    page().onTap(kFirstPayClose, CloseUI_firstPay, {.enableTouch = true});
    page().onTap(kFirstPayAction, actionTapped, {.enableTouch = true});
    InitUI_firstPay();
    return root;
}

void InitUI_firstPay() {
    if (!page().isOpen()) return;
    buildBubble();
    buildCompanion();
    const std::vector<GiftItem> items = giftItems();
    for (size_t n = 0; n < items.size(); ++n)
        placeGiftCell(page().need(kFirstPayCellBase + static_cast<int>(n) + 1), items[n], kFirstPayCellTag);
    UpdateUI_firstPay();
}

void UpdateUI_firstPay() {
    if (!page().isOpen()) return;
    engine::Node* recharge = page().need(kFirstPayRechargeFace);
    engine::Node* claim = page().need(kFirstPayClaimFace);
    // Exactly one face shows in these two states. In the taken state both faces keep the
    // visibility they had.
    if (g_state == kFirstPayNotYet || g_state == kFirstPayWaiting) {
        if (recharge) recharge->setVisible(g_state == kFirstPayNotYet);
        if (claim) claim->setVisible(g_state == kFirstPayWaiting);
    }
}

void CloseUI_firstPay() { page().close(); }
void SetVisibleUI_firstPay(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_firstPay() { return page().visible(); }

// Result 0 means the gift was granted. Result 2 reports a full bag and keeps the state, so the
// gift can be claimed again; other results are only logged.
void CallBack_28_16(const netData::stApplyFirstChongZhiRet& msg) {
    engine::logInfo(kTag, "first-recharge claim result ", msg.bytype());
    if (msg.bytype() == 0) {
        g_state = kFirstPayClaimed;
        if (page().isOpen()) {
            // The icons start from the cells of the open screen, so they must be sent off before
            // it closes.
            flyGift();
            CloseUI_firstPay();
        }
        firstPayHudHooks().g_upDateFirstPay();
    } else if (msg.bytype() == 2) {
        pushMsg(kFirstPayBagFullMsg);
    }
}

void CallBack_28_139(const netData::stNoticePopupFirstCZPanel& msg) {
    const int n = msg.nstate();
    // A state outside 0 to 2 is refused and the old one stays. The HUD and the screen are
    // refreshed in either case.
    if (n >= kFirstPayNotYet && n <= kFirstPayClaimed) {
        g_state = n;
    } else {
        engine::logWarn(kTag, "28-139 with the first-recharge state ", n, "; the state stays ", g_state);
    }
    firstPayHudHooks().g_upDateFirstPay();
    UpdateUI_firstPay();
}

FirstPayHudHooks& firstPayHudHooks() {
    static FirstPayHudHooks hooks;
    return hooks;
}

void resetFirstPay() { g_state = kFirstPayNotYet; }

void loadFirstPayModule() {
    registerHandler("CallBack_28_16", CallBack_28_16);
    registerHandler("CallBack_28_139", CallBack_28_139);
}

}  // namespace client
