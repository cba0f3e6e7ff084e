/*
 * Runs the shared tip for too little yuanbao and passes the duel reset on to the tournament state.
 * The tip lives in a single ScreenSlot, so a second call while it is open returns null, and both
 * of its buttons end in the same close function.
 */
#include "client/duels/DuelCalls.h"

#include "client/duels/TournamentCalls.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopRefresh.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr int kRecharge = 63851, kClose = 53624;

ScreenSlot& tipPage() {
    static ScreenSlot slot("道湖争锋13", {.logTag = "duels"});
    return slot;
}

}  // namespace

engine::Node* UI_DaoHu_BuyTips_NoYb() {
    engine::logDebug("duels", "UI_DaoHu_BuyTips_NoYb");
    if (tipPage().isOpen()) return nullptr;
    engine::Layout* root = tipPage().open("the not-enough-yuanbao tip does not open");
    if (!root) return nullptr;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    tipPage().onTap(kRecharge,
                    [] {
                        PushUI(UI_PayUi());
                        CloseUI_DaoHu_BuyTips_NoYb();
                    },
                    sound);
    tipPage().onTap(kClose, CloseUI_DaoHu_BuyTips_NoYb, sound);
    return root;
}

void CloseUI_DaoHu_BuyTips_NoYb() { tipPage().close(); }
// Only the tournament state is reset here; a tip that is open is not closed by this call.
void resetDuelCalls() { resetTournamentCalls(); }

}  // namespace client
