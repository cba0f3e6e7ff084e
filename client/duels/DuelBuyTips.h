// The popups around the duel's try purchase: the confirmation before buying one more challenge
// ("道湖争锋14"), the VIP upsell when the day's purchases are used up ("道湖争锋15") and, in
// DuelCalls.h, the shared not-enough-yuanbao tip ("道湖争锋13"). Each constructor returns the
// root for PushUI, or nothing while its popup is open.
#pragma once

#include "client/duels/DuelCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr int kBuyTipsQuestion = 1401, kBuyTipsLeft = 1402, kBuyTipsNoAsk = 1403, kBuyTipsTick = 1404,
                     kBuyTipsConfirm = 1405, kBuyTipsCancel = 1406;
inline constexpr int kBuyMoreVip = 1501, kBuyMoreClose = 1502;
// The price the question names; the server decides what is charged.
inline constexpr const char* kDuelTryPrice = "20";

// The question with the purchase record of the daily counts; confirm sends 7-76; the check box
// negates the ask-before-buying flag.
engine::Node* UI_DaoHu_BuyTips();
void CloseUI_DaoHu_BuyTips();
// Go to VIP opens the VIP screen, then closes the upsell.
engine::Node* UI_DaoHu_BuyMoreTips();
void CloseUI_DaoHu_BuyMoreTips();

}  // namespace client
