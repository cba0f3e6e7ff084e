/*
 * Runs two purchase dialogs, each with a count, a total and hold-to-repeat buttons. The newer one
 * fills a shared record from the call and the shop tables, lets its buttons change the count
 * there, and on confirmation sends the request that fits the shop kind. The older one keeps its
 * own state and hands the chosen count to a callback. Both use the same stepping rules and timer
 * code, and each stops its timers before its page closes.
 */
#include "client/shop/ConvenienceBuy.h"

#include <algorithm>
#include <memory>

#include "about_trade.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemMsg.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopCells.h"
#include "client/shop/ShopGoods.h"
#include "client/shop/SMShop.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "shop";
constexpr int64_t kMysteryFallback = 9999;
constexpr int64_t kOldMax = 99999;
constexpr int kOldTextMsg = 320006;

ScreenSlot& page() {
    static ScreenSlot slot("统一购买界面", {.logTag = kTag,
                                           .namedLookups = true,
                                           .missing = SlotMissingLine::isMissing("buy dialog widget")});
    return slot;
}

ScreenSlot& oldPage() {
    static ScreenSlot slot("商城03", {.logTag = kTag,
                                      .namedLookups = true,
                                      .missing = SlotMissingLine::isMissing("old buy dialog widget")});
    return slot;
}

ConvenienceBuyRecord& record() {
    static ConvenienceBuyRecord r;
    return r;
}

// The arguments as they were passed, before any gap is filled from the tables.
std::optional<ConvenienceBuyCall>& lastCall() {
    static std::optional<ConvenienceBuyCall> call;
    return call;
}

std::string msgText(int id) {
    const SysMsgRow* row = findSysMsgRow(id);
    // An id without a row gives an empty text.
    return row ? row->CONTENT : "";
}

// The balance a cost type reads, or nothing for a code without a check.
std::optional<int64_t> balanceOf(int64_t costType) {
    const Actor_Data* role = Player_GetPlayers();
    // Without a role there is no balance, so shortOf() reports no shortage and the count is held
    // by the maximum alone.
    if (!role) return std::nullopt;
    switch (costType) {
        case 0: return role->yb;
        case 1: return role->bindyb;
        case 3: return role->LingShi;
        case 5: return role->dwGold;
        default: return std::nullopt;
    }
}

int shortfallCode(int64_t costType) {
    switch (costType) {
        case 0: return kBuyNoYbMsg;
        case 1: return kBuyNoBindYbMsg;
        case 3: return kBuyNoLingShiMsg;
        // Reached only after shortOf() has found a balance, so of the codes balanceOf() knows only
        // 5 is left for this case.
        default: return kBuyNoGoldMsg;
    }
}

// Whether count units at price exceed the balance of the cost type (64-bit arithmetic).
bool shortOf(int64_t costType, int64_t count, int64_t price) {
    const std::optional<int64_t> balance = balanceOf(costType);
    // Spending the exact balance is allowed: 4 at 25 passes with 100 held, 5 at 25 does not.
    return balance && count * price > *balance;
}

// One step up: count += s, held to the maximum (30007), then taken back by s on a shortfall
// unless that leaves nothing.
// The older dialog checks no spirit stones and always takes the step back.
int increase(int64_t& count, int64_t s, int64_t maximum, int64_t costType, int64_t price, bool older = false) {
    // The count changes even when the result is not kBuyStepOk. With 100 held and price 10, 5 + 10
    // = 15 costs 150, so the count returns to 5 with the shortfall code.
    count += s;
    int code = kBuyStepOk;
    if (count > maximum) {
        count = maximum;
        code = kBuyOverMaxMsg;
    }
    if ((!older || costType != 3) && shortOf(costType, count, price)) {
        // A shortage replaces the over-maximum code, so the caller reports one reason only.
        code = shortfallCode(costType);
        count -= s;
        // Clamping can make the step larger than what is left: from 1 by 10 with maximum 5, the
        // count is 5, a shortage takes it to -5, and this puts it back to 5.
        if (count <= 0 && !older) count += s;
    }
    return code;
}

// Never goes below 1: 7 less 10 gives 1.
void decrease(int64_t& count, int64_t s) { count = std::max<int64_t>(1, count - s); }

void askForSpiritStones() {
    PushUI(UI_FuBen_Trips(msgText(kBuyNoLingShiMsg),
                          [] { PushUI(UI_AcitivityInfo(kActivityTabTimed, std::nullopt, nullptr)); }, nullptr));
}

// Two of the shortages open a prompt of their own; every other code is shown as a system message.
void report(int code) {
    if (code == kBuyStepOk) return;
    if (code == kBuyNoYbMsg) {
        PushUI(UI_DaoHu_BuyTips_NoYb());
    } else if (code == kBuyNoLingShiMsg) {
        askForSpiritStones();
    } else {
        pushMsg(code);
    }
}

void setCostIcons(ScreenSlot& slot, std::initializer_list<int> tags, int64_t costType) {
    const char* icon = buyCostIcon(costType);
    // A cost type without an icon leaves the images as they are.
    if (!icon) return;
    for (int tag : tags)
        if (auto* image = slot.need<engine::ImageView>(tag)) image->loadTexture(icon);
}

// The hold-to-repeat buttons: a 0.6 s delay, then a step every 0.1 s until the step stops
// itself; a release stops both timers and applies one step more.
struct HoldTimers {
    // 0 in either field means that timer is not running.
    int delay = 0;
    int repeat = 0;
};

void stopHold(ScreenSlot& slot, HoldTimers& timers) {
    slot.deleteTimer(timers.delay);
    slot.deleteTimer(timers.repeat);
    // The ids are forgotten along with the timers, so a second stop does not name the deleted ones
    // again.
    timers = {};
}

// step() applies one step and says whether the repeat may go on; release() is the ended phase.
void bindHold(ScreenSlot& slot, HoldTimers& timers, int tag, std::function<bool()> step, std::function<void()> release) {
    auto* button = slot.need<engine::Widget>(tag);
    if (!button) return;
    button->setTouchEnabled(true);
    // The listener keeps references to slot and timers, so both must outlive the button; the
    // callers pass function-level statics. step and release are copied in.
    button->addTouchEventListener([&slot, &timers, step, release](engine::Widget*, int phase) {
        if (phase == engine::kTouchBegan) {
            // A new press ends whatever was still repeating. The newer dialog's four buttons share
            // one pair of timers, so pressing one also stops another's hold.
            stopHold(slot, timers);
            timers.delay = slot.timer(
                [&slot, &timers, step] {
                    timers.delay = 0;
                    timers.repeat = slot.timer(
                        [&timers, step] {
                            if (step()) return true;
                            // Returning false ends this timer, so its id is dropped first and a
                            // later stopHold() does not use it.
                            timers.repeat = 0;
                            return false;
                        },
                        kBuyHoldRepeat, std::nullopt, "购买数量连续");
                },
                kBuyHoldDelay, 0, "购买数量长按");
        } else if (phase == engine::kTouchCancelled) {
            // A cancelled touch ends the hold without the extra step.
            stopHold(slot, timers);
        } else if (phase == engine::kTouchEnded) {
            stopHold(slot, timers);
            // A tap shorter than the delay never starts the repeat, so this call is its one and
            // only step.
            release();
        }
    });
}

// One pair serves all count buttons of the newer dialog; the older dialog has its own in
// OldDialog.
HoldTimers& holdTimers() {
    static HoldTimers t;
    return t;
}

void drawCountAndTotal() {
    const ConvenienceBuyRecord& r = record();
    if (auto* count = page().need<engine::Text>(kBuyCount)) count->setString(std::to_string(r.itemNum));
    if (auto* total = page().need<engine::Text>(kBuyTotal)) total->setString(" " + std::to_string(r.itemNum * r.itemPrice));
}

// The missing values of the record from the shop's table; false (logged) when one is missing
// and the id has no row.
bool complete(const ConvenienceBuyCall& call) {
    ConvenienceBuyRecord& r = record();
    // With all four values passed in, a missing table row is no obstacle: the dialog opens and the
    // goods id is used as the item id.
    const bool allGiven = call.name && call.price && call.costType && call.maxCount;
    // The two table-backed kinds replace this with their row's item id; for any other kind the
    // goods id is itself the item id.
    int64_t itemId = call.goodsId;
    std::optional<int64_t> price, cost;
    if (call.shopType == g_shopType.SS_SHOP) {
        const DataTable* table = findDataTable(kPShopTable);
        const DataRow* row = table ? table->row(call.goodsId) : nullptr;
        if (!row && !allGiven) {
            engine::logDebug(kTag, "the buy dialog: portable-shop row ", call.goodsId, " is missing; nothing opens");
            return false;
        }
        if (row) {
            itemId = row->integer("nItemID");
            price = row->integer("Price");
            cost = row->integer("btChargeUnit");
        }
    } else if (call.shopType == g_shopType.SHOP) {
        const std::optional<ShopMallRow> row = shopMallRow(call.goodsId);
        if (!row && !allGiven) {
            engine::logDebug(kTag, "the buy dialog: mall goods ", call.goodsId, " is missing; nothing opens");
            return false;
        }
        if (row) {
            itemId = row->nItemID;
            price = row->nCurrCost;
            cost = row->btPriceType;
        }
    } else {
        // These kinds have no table to ask, so a price left out of the call shows as 9999 and a
        // cost type left out counts as 0.
        price = kMysteryFallback;
        cost = 0;
        if (!allGiven) engine::logDebug(kTag, "the buy dialog: a mystery-shop value is missing; its fallback shows");
    }
    const Item_Base_Data* item = findItemBase(itemId);
    r.iconID = itemId;
    // The call's name wins. Without it the mystery shop shows "9999", and the other kinds show the
    // item's name, or nothing when the item has no row.
    r.itemName = call.name ? *call.name
                           : (call.shopType == g_shopType.SM_SHOP ? std::to_string(kMysteryFallback)
                                                                   : (item ? item->szName : std::string()));
    // For each value the call comes before the row, and 0 is used when neither has one.
    r.itemPrice = call.price ? *call.price : price.value_or(0);
    r.itemCoseType = call.costType ? *call.costType : cost.value_or(0);
    // The shop row has no say in the limit: without one from the call, the item's own dwMaxCount
    // applies.
    r.buyLimit = call.maxCount ? *call.maxCount : (item ? item->dwMaxCount : 0);
    return true;
}

void confirm() {
    const ConvenienceBuyRecord r = record();
    engine::logInfo(kTag, "buy ", r.itemNum, " of ", r.itemId, " (kind ", r.shopType, ")");
    // The record's kind picks the request: the mystery shop's also carries the shop's npc, the
    // portable shop has its own sender, and any other kind goes out as a mall purchase.
    if (r.shopType == g_shopType.SM_SHOP) {
        netData::stSMShopBuyItem m;
        m.set_npcid(static_cast<int32_t>(SM_ShopNpc));
        m.set_itemid(static_cast<int32_t>(r.itemId));
        m.set_cout(static_cast<int32_t>(r.itemNum));
        send_msg(make_cmd(4, 120), m);
    } else if (r.shopType == g_shopType.SS_SHOP) {
        sendMsg_BuyPShopItem(r.itemId, r.itemNum);
    } else {
        netData::stMallBuyItem m;
        m.set_dwgoodsid(static_cast<int32_t>(r.itemId));
        m.set_ncount(static_cast<int32_t>(r.itemNum));
        send_msg(make_cmd(4, 62), m);
    }
    // Closes at once without waiting for the server's answer. The record keeps its values until
    // the next opening or reset.
    CloseUI_ConvenienceBuy();
}

void bindCountButton(int tag, int64_t s, bool up) {
    bindHold(
        page(), holdTimers(), tag,
        [s, up] {
            if (up) {
                // A held plus stops at the first step that is not clean and says nothing; the
                // reason is reported on release, when the step is tried once more.
                const bool ok = convenienceBuyIncrease(s) == kBuyStepOk;
                UpdateUI_ConvenienceBuy();
                return ok;
            }
            convenienceBuyDecrease(s);
            UpdateUI_ConvenienceBuy();
            // A held minus stops on reaching 1: by tens, 25 goes to 15, 5 and 1.
            return record().itemNum > 1;
        },
        [s, up] {
            if (up) {
                const int code = convenienceBuyIncrease(s);
                // The count is redrawn before report(), which may push another screen.
                UpdateUI_ConvenienceBuy();
                report(code);
            } else {
                convenienceBuyDecrease(s);
                UpdateUI_ConvenienceBuy();
            }
        });
}

// The old dialog's state.
struct OldDialog {
    int64_t count = 1;
    int64_t costType = 0;
    int64_t price = 0;
    int64_t maximum = 0;
    std::function<void(int64_t)> onConfirm;
    HoldTimers timers;
};
OldDialog& old() {
    static OldDialog d;
    return d;
}

void drawOld() {
    const OldDialog& d = old();
    if (auto* count = oldPage().need<engine::Text>(kOldBuyCount)) count->setString(std::to_string(d.count));
    if (auto* total = oldPage().need<engine::Text>(kOldBuyTotal)) total->setString(std::to_string(d.count * d.price));
}

}  // namespace

// Knows the same four cost types as balanceOf(); any other gives null, which setCostIcons() takes
// as nothing to draw.
const char* buyCostIcon(int64_t costType) {
    switch (costType) {
        case 0: return "res/UIEditor/zerarurezudare/shop/ssh_07_2.png";
        case 1: return "res/UIEditor/zerarurezudare/shop/ssh_07.png";
        case 3: return "res/UIEditor/zerarurezudare/shop/ssh_07_3_23.png";
        case 5: return "res/UIEditor/zerarurezudare/shop/ssh_07_3.png";
        default: return nullptr;
    }
}

engine::Node* UI_ConvenienceBuy(std::optional<int> shopType, std::optional<int64_t> id, std::optional<std::string> name,
                                std::optional<int64_t> price, std::optional<int64_t> costType,
                                std::optional<int64_t> maxCount) {
    engine::logDebug(kTag, "UI_ConvenienceBuy ", shopType.value_or(-1), " goods ", id.value_or(-1));
    // An open dialog is left as it is: the new call is refused before it can touch the record.
    if (page().isOpen() || !shopType || !id) return nullptr;
    const ConvenienceBuyCall call{*shopType, *id, std::move(name), price, costType, maxCount};
    // Stored before the values are looked up, so lastConvenienceBuy() also tells of a call that
    // opened nothing.
    lastCall() = call;
    ConvenienceBuyRecord& r = record();
    // The kind and id are written before complete() runs, so the old record is kept to undo them
    // when the goods are not found.
    const ConvenienceBuyRecord before = r;
    r.shopType = call.shopType;
    r.itemId = call.goodsId;
    if (!complete(call)) {
        r = before;
        return nullptr;
    }
    engine::Layout* root = page().open("the buy dialog does not open");
    if (!root) return nullptr;
    page().onTap(kBuyClose, CloseUI_ConvenienceBuy, {.enableTouch = true});
    page().onTap(kBuyConfirm, confirm, {.enableTouch = true});
    bindCountButton(kBuyMinus10, 10, false);
    bindCountButton(kBuyMinus1, 1, false);
    bindCountButton(kBuyPlus1, 1, true);
    bindCountButton(kBuyPlus10, 10, true);
    // Comes last because it draws from the record, which is complete by now, into the page opened
    // above.
    InitUI_ConvenienceBuy();
    return root;
}

void InitUI_ConvenienceBuy() {
    if (!page().isOpen()) return;
    // The count starts again at 1, so a hold still running must not go on adding to it.
    stopHold(page(), holdTimers());
    ConvenienceBuyRecord& r = record();
    r.itemNum = 1;
    setCostIcons(page(), {kBuyPriceIcon, kBuyTotalIcon}, r.itemCoseType);
    placeItemCell(page().need(kBuyIconSlot), r.iconID, kBuyCellTag);
    if (auto* label = page().need<engine::Text>(kBuyName)) label->setString(r.itemName);
    if (auto* label = page().need<engine::Text>(kBuyPrice)) label->setString(std::to_string(r.itemPrice));
    if (auto* label = page().need<engine::Text>(kBuyMax)) label->setString(std::to_string(r.buyLimit));
    drawCountAndTotal();
}

void UpdateUI_ConvenienceBuy() {
    // Only the count and the total change while the dialog is open; the rest is drawn once by
    // InitUI_ConvenienceBuy().
    if (page().isOpen()) drawCountAndTotal();
}

void CloseUI_ConvenienceBuy() {
    if (!page().isOpen()) return;
    // Stopped before the page goes, so that no repeat step is left running for a closed dialog.
    stopHold(page(), holdTimers());
    page().close();
}

void SetVisibleUI_ConvenienceBuy(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_ConvenienceBuy() { return page().visible(); }

const ConvenienceBuyRecord& convenienceBuyRecord() { return record(); }
engine::Node* convenienceBuyRoot() { return page().root(); }

// Changes the record only; the caller follows with UpdateUI_ConvenienceBuy() to show it and
// decides what to do with the code.
int convenienceBuyIncrease(int64_t s) {
    ConvenienceBuyRecord& r = record();
    return increase(r.itemNum, s, r.buyLimit, r.itemCoseType, r.itemPrice);
}

void convenienceBuyDecrease(int64_t s) { decrease(record().itemNum, s); }

const std::optional<ConvenienceBuyCall>& lastConvenienceBuy() { return lastCall(); }

// Only the stored state is cleared: no page is closed and no timer deleted here.
void resetConvenienceBuy() {
    lastCall().reset();
    record() = ConvenienceBuyRecord();
    holdTimers() = {};
    old() = OldDialog();
}

engine::Node* UI_PurchaseWnd(const std::string& text, std::function<void(int64_t)> onConfirm, int64_t costType,
                             int64_t unitPrice, int64_t maxCount) {
    // Unlike the newer dialog, a second call replaces the one that is open. Closing comes before
    // the state is renewed below, because stopping a hold needs the old timer ids.
    CloseUI_PurchaseWnd();
    engine::Layout* root = oldPage().open("the old buy dialog does not open");
    if (!root) return nullptr;
    OldDialog& d = old();
    // Assigned in place, so the references to d.timers held by button listeners stay valid.
    d = OldDialog();
    d.costType = costType;
    d.price = unitPrice;
    d.maximum = maxCount;
    d.onConfirm = std::move(onConfirm);
    MMR_EditRichText_Plus(oldPage().need(kOldBuyText), text, "居中");
    // Cost type 3 has an icon in buyCostIcon() but is left out here, so that image stays as the
    // layout has it.
    if (costType == 0 || costType == 1 || costType == 5) setCostIcons(oldPage(), {kOldBuyIcon}, costType);
    bindHold(
        oldPage(), d.timers, kOldBuyMinus,
        [] {
            decrease(old().count, 1);
            drawOld();
            return old().count > 1;
        },
        [] {
            decrease(old().count, 1);
            drawOld();
        });
    // Shared by the held and the released plus: both take the step and redraw, but only the
    // release shows the code, as a plain message without the newer dialog's prompts. The result
    // tells the repeat whether to go on.
    auto up = [](bool release) {
        OldDialog& o = old();
        const int code = increase(o.count, 1, o.maximum, o.costType, o.price, true);
        drawOld();
        if (release && code != kBuyStepOk) pushMsg(code);
        return code == kBuyStepOk;
    };
    bindHold(oldPage(), d.timers, kOldBuyPlus, [up] { return up(false); }, [up] { up(true); });
    oldPage().onTap(kOldBuyConfirm,
                    [] {
                        // The count and the callback are copied out before closing. The callback
                        // may open this dialog again, which renews the state and would destroy the
                        // stored function while it runs.
                        const int64_t count = old().count;
                        std::function<void(int64_t)> done = old().onConfirm;
                        CloseUI_PurchaseWnd();
                        if (done) done(count);
                    },
                    {.enableTouch = true, .sound = playButtonSound});
    oldPage().onTap(kOldBuyClose, CloseUI_PurchaseWnd, {.enableTouch = true});
    oldPage().onTap(kOldBuyCancel, CloseUI_PurchaseWnd, {.enableTouch = true});
    drawOld();
    return root;
}

engine::Node* PurchaseWnd_EX(int64_t goodsId) {
    const std::optional<ShopMallRow> row = shopMallRow(goodsId);
    // The item is looked up only when the goods row exists, so both misses end in the one check
    // below.
    const Item_Base_Data* item = row ? findItemBase(row->nItemID) : nullptr;
    if (!row || !item) {
        engine::logWarn(kTag, "PurchaseWnd_EX: goods ", goodsId, " or its item has no row; nothing opens");
        return nullptr;
    }
    const char* word = row->btPriceType == 0 ? "元宝" : row->btPriceType == 1 ? "绑定元宝" : row->btPriceType == 5 ? "金币" : "";
    // The text is shown as rich text, so the item's name is escaped to keep its characters from
    // being read as markup.
    const std::string text = fillPlaceholders(msgText(kOldTextMsg), {word, RichText_Escape(item->szName)});
    return UI_PurchaseWnd(
        text,
        [goodsId](int64_t count) {
            netData::stMallBuyItem m;
            m.set_dwgoodsid(static_cast<int32_t>(goodsId));
            m.set_ncount(static_cast<int32_t>(count));
            send_msg(make_cmd(4, 62), m);
        },
        row->btPriceType, row->nCurrCost, kOldMax);
}

void CloseUI_PurchaseWnd() {
    if (!oldPage().isOpen()) return;
    // The older dialog's own timers, not the pair from holdTimers().
    stopHold(oldPage(), old().timers);
    oldPage().close();
}

// Still answers after the dialog has closed, until the next opening or reset puts it back to 1.
int64_t purchaseWndCount() { return old().count; }

}  // namespace client
