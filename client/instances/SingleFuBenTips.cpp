// The ticket purchase of the personal instances (layout "个人副本03"): one ticket for 20
// yuanbao with 4-122, within the day's purchases of the VIP level. Nothing in play opens it.
#include <string>

#include "about_trade.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/instances/SinglePersonal.h"
#include "client/items/ItemIcons.h"
#include "client/items/PackageInfo.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopRefresh.h"
#include "client/world/Actors.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
// Both the yuanbao check in buy() and the price shown in the dialog read this constant. The price
// argument of UI_Single_FuBenTips is ignored and buy() puts no price in its message, so changing
// what a caller passes has no effect.
constexpr int64_t kPrice = 20;
constexpr int kBagFull = 366000;
constexpr float kCellScale = 0.7f;
constexpr const char* kLimitReached = "今日购买次数已达上限，请明日再来。";
constexpr const char* kAskVip = "您今日购买次数不足，是否提高VIP等级获取更多的购买次数？";
constexpr const char* kAskPay = "您的元宝不足，无法购买。是否前往充值购买更多的元宝？";

// Built on the first call and kept for the life of the program, so opening, tapping and closing
// all work on one slot.
ScreenSlot& page() {
    static ScreenSlot slot(kSingleTipsLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("ticket dialog control")});
    return slot;
}

// Carries the item from opening to buying: InitUI_Single_FuBenTips writes it and buy() reads it.
// Closing leaves it in place, and the next opening overwrites it.
struct State {
    int64_t item = 0;
};
State& state() {
    static State s;
    return s;
}

std::string paleGold(const std::string& text) { return personalRun(1, 22, g_rich_color.PaleGold, text); }

void centred(int tag, const std::string& text, float width) {
    if (engine::Node* n = page().find(tag)) MMR_EditRichText_Plus(n, paleGold(text), "居中", 0, std::nullopt, width);
}

// Each path ends with the dialog closed, so a further ticket needs a new opening. Nothing here
// takes yuanbao or raises the day's count; the function only sends the request.
void buy() {
    // The bag is checked ahead of the yuanbao, so a player short of both sees only the bag
    // message.
    if (PackageInfo.roleBagIsFull()) {
        pushMsg(kBagFull);
        CloseUI_Single_FuBenTips();
        return;
    }
    const Actor_Data* me = Player_GetPlayers();
    // Exactly 20 yuanbao is enough and 19 is not. Without a player record the recharge prompt
    // appears and nothing is sent.
    if (me && kPrice <= me->yb) {
        netData::stQuickBuyItem msg;
        msg.set_itemid(static_cast<int32_t>(state().item));
        msg.set_itemnum(1);
        msg.set_retcode(0);
        send_msg(make_cmd(4, 122), msg);
    } else {
        PushUI(UI_FuBen_Trips(paleGold(kAskPay), [] { PushUI(UI_PayUi()); }, nullptr));
    }
    CloseUI_Single_FuBenTips();
}

}  // namespace

void GetSingleFTticket() {
    const SingleTicketsBought& bought = singleTicketsBought();
    const int64_t allowed = personalVipValue("nStoryBuyTime");
    // Both counts are summed against the allowance: with 3 allowed, counts of 2 and 0 pass, while
    // 2 and 1 do not. A missing VIP row gives an allowance of 0, which leads to the prompts below.
    if (allowed > bought.today + bought.sinceHub) {
        PushUI(UI_Single_FuBenTips(bought.today + 1, singleTicketItem(), kPrice, allowed - bought.today));
        return;
    }
    // Raising VIP is offered only when the table has a next level; otherwise the player just gets
    // the limit notice.
    if (!hasHigherVip()) {
        PushUI(UI_FuBen_Trips(paleGold(kLimitReached), nullptr, nullptr));
        return;
    }
    PushUI(UI_FuBen_Trips(paleGold(kAskVip), [] {
        CloseUI_Single_FuBen_Enter();
        PushUI(UI_VIP_Info());
    }, nullptr));
}

engine::Node* UI_Single_FuBenTips(int64_t ordinal, int64_t itemId, int64_t /*price*/, int64_t left) {
    // An open dialog keeps its item and figures: a second call returns null before
    // InitUI_Single_FuBenTips can replace them.
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the ticket dialog does not open");
    if (!root) return nullptr;
    page().onTap(kSTBuy, buy, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kSTCancel, CloseUI_Single_FuBenTips, {.enableTouch = true, .sound = playButtonSound});
    InitUI_Single_FuBenTips(ordinal, itemId, left);
    return root;
}

void InitUI_Single_FuBenTips(int64_t ordinal, int64_t itemId, int64_t left) {
    if (!page().isOpen()) return;
    state().item = itemId;
    centred(kSTOrdinal, std::to_string(ordinal), 50);
    centred(kSTPrice, std::to_string(kPrice), 61);
    centred(kSTLeft, std::to_string(left), 50);
    putItemCell(page().find(kSTCell), itemId, std::nullopt, kCellScale);
    // The tick control does nothing and its tick stays hidden.
    if (engine::Node* mark = page().find(kSTTickMark)) mark->setVisible(false);
}

void UpdateUI_Single_FuBenTips() {}
void CloseUI_Single_FuBenTips() { page().close(); }
void SetVisibleUI_Single_FuBenTips(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Single_FuBenTips() { return page().visible(); }

}  // namespace client
