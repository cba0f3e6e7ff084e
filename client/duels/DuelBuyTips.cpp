/*
 * Opens and closes the two popups around buying duel challenges, each on its own ScreenSlot
 * created at first use. An opener returns null when its page is already open or does not open;
 * otherwise it fills the texts, binds the taps and returns the root. The confirmation reads the
 * purchase record once while opening, so a later 2-15 does not change the texts of an open popup.
 */
#include "client/duels/DuelBuyTips.h"

#include "about_fight.pb.h"
#include "client/duels/DailyCounts.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopRefresh.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr float kQuestionWidth = 393;

ScreenSlot& confirmPage() {
    static ScreenSlot slot("道湖争锋14", {.logTag = "duels", .missing = SlotMissingLine::isMissing("buy tip widget")});
    return slot;
}
ScreenSlot& upsellPage() {
    static ScreenSlot slot("道湖争锋15", {.logTag = "duels", .missing = SlotMissingLine::isMissing("upsell widget")});
    return slot;
}

// The tick is drawn at opacity 0 while the flag is 1 (ask) and at 255 once it is -1, so a visible
// tick means that no question is wanted.
void showTick() {
    if (engine::Node* tick = confirmPage().find(kBuyTipsTick)) tick->setOpacity(getBoolDengLuTips() == 1 ? 0 : 255);
}

}  // namespace

engine::Node* UI_DaoHu_BuyTips() {
    if (confirmPage().isOpen()) return nullptr;
    engine::Layout* root = confirmPage().open("the duel's purchase confirmation does not open");
    if (!root) return nullptr;
    const DaoHuBuyTips& tips = getDaoHu_BuyTips();
    const std::string question = "</F01,22," + std::string(g_rich_color.ShiningGold) + ",noneF/>这是你今天第" +
                                 std::to_string(tips.BuyTimes) + "次购买道湖争锋挑战次数，是否消耗" + kDuelTryPrice +
                                 "元宝增加1次？";
    if (engine::Node* at = confirmPage().need(kBuyTipsQuestion)) {
        // The rich text comes back as separate nodes, so the font look is applied to each piece;
        // if nothing was laid out there is nothing to style.
        if (const auto laid = MMR_EditRichText_Plus(at, question, {}, std::nullopt, std::nullopt, kQuestionWidth))
            for (const auto& piece : laid->nodes) FUN_Shader_Font(piece.get());
    }
    if (auto* left = confirmPage().need<engine::Text>(kBuyTipsLeft)) {
        left->setString("今日还可购买" + std::to_string(tips.LeftTimes) + "次");
        FUN_Shader_Font(left);
    }
    showTick();
    confirmPage().onTap(kBuyTipsNoAsk,
                        [] {
                            // The flag is flipped before the redraw because showTick reads it. The
                            // choice takes effect with this tap and stays even if the purchase is
                            // then cancelled.
                            negateDengLuTips();
                            showTick();
                        },
                        {.enableTouch = true});
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    confirmPage().onTap(kBuyTipsConfirm,
                        [] {
                            // The popup closes before the request goes out, without waiting for an
                            // answer.
                            CloseUI_DaoHu_BuyTips();
                            // The message is sent with no field set, so neither the price nor the
                            // purchase number shown in the question goes with it.
                            send_msg(make_cmd(7, 76), netData::stQueryBuyRaceTimes_Ret());
                        },
                        sound);
    confirmPage().onTap(kBuyTipsCancel, CloseUI_DaoHu_BuyTips, sound);
    return root;
}

void CloseUI_DaoHu_BuyTips() { confirmPage().close(); }

engine::Node* UI_DaoHu_BuyMoreTips() {
    if (upsellPage().isOpen()) return nullptr;
    engine::Layout* root = upsellPage().open("the duel's VIP upsell does not open");
    if (!root) return nullptr;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    upsellPage().onTap(kBuyMoreVip,
                       [] {
                           PushUI(UI_VIP_Info());
                           CloseUI_DaoHu_BuyMoreTips();
                       },
                       sound);
    upsellPage().onTap(kBuyMoreClose, CloseUI_DaoHu_BuyMoreTips, sound);
    return root;
}

void CloseUI_DaoHu_BuyMoreTips() { upsellPage().close(); }

}  // namespace client
