#include "client/duels/DuelCalls.h"

#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopRefresh.h"
#include "engine/core/Log.h"

namespace client {
namespace {

int64_t g_stage = 0;
int64_t g_area = 0;
int64_t g_matchType = 0;
int g_requests = 0;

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
int64_t Return_TournamentsMatchTime() { return g_stage; }
int64_t Return_TournamentsRaceArea() { return g_area; }
void setTournamentsStage(int64_t stage, int64_t raceArea) {
    g_stage = stage;
    g_area = raceArea;
}
void setCurMatchType(int64_t type) { g_matchType = type; }
int64_t curMatchType() { return g_matchType; }
int bracketRequests() { return g_requests; }
void SendMsg_30_4(int64_t area) {
    ++g_requests;
    engine::logDebug("duels", "SendMsg_30_4 ", area);
}
void resetDuelCalls() {
    g_stage = 0;
    g_area = 0;
    g_matchType = 0;
    g_requests = 0;
}

void Tournaments_DisIcon(engine::Node* hud, bool shown) {
    engine::logDebug("duels", "Tournaments_DisIcon");
}

}  // namespace client
