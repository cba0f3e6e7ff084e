/*
 * Runs the dialog that buys a chosen count of one mall goods. UI_PetBuy checks the goods and opens
 * the page, InitUI_PetBuy looks up price and item, the minus and plus buttons change the count by
 * tap or hold, and buy sends request 4-62 and closes. All of them share one BuyState, whose filled
 * flag keeps the count and purchase controls idle until the price is known.
 */
#include "client/pets/PetBuy.h"

#include <limits>

#include "about_trade.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";
constexpr const char* kMallTable = "mydb_ShopMall_tbl";
constexpr int kName = 5360, kPrice = 59173, kLimit = 32990, kCell = 45907, kCount = 29523,
              kTotal = 41186, kMinus = 60735, kPlus = 20902, kBuy = 31471, kClose = 36556;
constexpr int kMsgNoYuanbao = 30003;
constexpr double kHoldDelay = 0.6;
constexpr double kHoldStep = 0.1;
// The largest count the request's nCount carries.
constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

ScreenSlot& page() {
    static ScreenSlot slot("宠物界面08", {.logTag = kTag});
    return slot;
}

struct BuyState {
    int64_t goods = 0;
    int64_t count = 0;
    int64_t price = 0;
    // Set once both the goods row and its item are found; until then count and price mean nothing,
    // and redraw, the held buttons and buy return early.
    bool filled = false;
    // The held button's timers: the delay, then the repeat.
    int delayTimer = 0;
    // Stays nonzero after the repeat ends by itself, which tells the release that the hold has
    // already stepped.
    int repeatTimer = 0;
};

BuyState& state() {
    static BuyState s;
    return s;
}

void setText(int tag, const std::string& text) {
    if (auto* t = page().find<engine::Text>(tag)) t->setString(text);
}

void redraw() {
    if (!state().filled) return;
    setText(kCount, std::to_string(state().count));
    // In 64 bits: the count and price are each below 2^31.
    setText(kTotal, std::to_string(state().count * state().price));
}

// One step of a held or tapped button; false when minus is at 1.
bool step(int delta) {
    BuyState& s = state();
    if (delta < 0 && s.count <= 1) return false;
    // Stopping at 2147483647 keeps the count within the 32-bit field buy casts it to.
    if (delta > 0 && s.count >= kMaxCount) return false;
    s.count += delta;
    redraw();
    return true;
}

void stopHold() {
    page().deleteTimer(state().delayTimer);
    page().deleteTimer(state().repeatTimer);
    state().delayTimer = state().repeatTimer = 0;
}

// A press starts a 0.6 second delay, after which the count steps every 0.1 second; a release
// before that counts as one tap. Holding minus from 3 goes to 2, then 1, where step returns false
// and the repeat is deleted.
void bindHeld(int tag, int delta) {
    auto* button = page().find<engine::Widget>(tag);
    if (!button) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener([delta](engine::Widget*, int phase) {
        if (!state().filled) return;
        switch (phase) {
            case engine::kTouchBegan:
                stopHold();
                state().delayTimer = page().timer(
                    [delta] {
                        // The delay has fired, so its id is dropped before the repeat takes over.
                        state().delayTimer = 0;
                        state().repeatTimer = page().timer(
                            [delta] {
                                if (!step(delta)) page().deleteTimer(state().repeatTimer);
                            },
                            kHoldStep, std::nullopt, "宠物购买连续调整");
                    },
                    kHoldDelay, 0, "宠物购买长按");
                break;
            // A cancelled touch ends the hold without the single step a release would make.
            case engine::kTouchCancelled:
                stopHold();
                break;
            case engine::kTouchEnded: {
                playButtonSound();
                // Read before stopHold, which zeroes the id; otherwise each long hold would add
                // one more step on release.
                const bool repeated = state().repeatTimer != 0;
                stopHold();
                if (!repeated) step(delta);
                redraw();
                break;
            }
            default:
                break;
        }
    });
}

// A missing player counts as 0 yb. The total may equal the balance: 3 at 50 needs 150, so 149 is
// refused and 150 goes through. The dialog closes right after sending, without waiting for a
// reply.
void buy() {
    const BuyState& s = state();
    if (!s.filled) return;
    const Actor_Data* me = Player_GetPlayers();
    const int64_t yb = me ? me->yb : 0;
    if (s.count * s.price > yb) {
        pushMsg(kMsgNoYuanbao);
        return;
    }
    netData::stMallBuyItem body;
    body.set_dwgoodsid(static_cast<int32_t>(s.goods));
    body.set_ncount(static_cast<int32_t>(s.count));
    send_msg(make_cmd(4, 62), body);
    CloseUI_PetBuy();
}

const DataRow* goodsRow(int64_t goods) {
    const DataTable* mall = findDataTable(kMallTable);
    return mall ? mall->row(goods) : nullptr;
}

}  // namespace

engine::Node* UI_PetBuy(std::optional<int64_t> goodsId) {
    if (page().isOpen() || !goodsId) return nullptr;
    // Checked before the page opens, so unknown goods leave no empty dialog behind.
    if (!goodsRow(*goodsId)) {
        engine::logWarn(kTag, "the pet purchase names goods ", *goodsId, ", which the mall lacks");
        return nullptr;
    }
    engine::Layout* root = page().open();
    if (!root) return nullptr;
    // Starts from a clean state holding just the goods id, which InitUI_PetBuy reads to find the
    // row.
    state() = BuyState{.goods = *goodsId};
    page().onTap(kBuy, buy, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kClose, CloseUI_PetBuy, {.enableTouch = true, .sound = playButtonSound});
    bindHeld(kMinus, -1);
    bindHeld(kPlus, +1);
    InitUI_PetBuy();
    return root;
}

void InitUI_PetBuy() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "宠物购买打开音效",
                 ScreenSlot::TimerEnd::NextTick);
    const DataRow* goods = goodsRow(state().goods);
    const int64_t itemId = goods ? goods->integer("nItemID") : 0;
    const Item_Base_Data* item = findItemBase(itemId);
    // Either row missing leaves the page open with filled still false: the close button works, the
    // others do nothing.
    if (!goods || !item) {
        engine::logWarn(kTag, "the pet purchase's goods ", state().goods, " name item ", itemId,
                        ", which has no row; the dialog stays empty");
        return;
    }
    BuyState& s = state();
    s.filled = true;
    s.count = 1;
    s.price = goods->integer("nCurrCost");
    setText(kName, item->szName);
    setText(kPrice, std::to_string(s.price));
    setText(kLimit, std::to_string(item->dwMaxCount));
    if (auto* holder = page().find<engine::Node>(kCell)) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(itemId);
        holder->addChild(cell.get(), 1);
    }
    if (auto* count = page().find<engine::Text>(kCount)) {
        count->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    redraw();
}

void UpdateUI_PetBuy() {
    if (page().isOpen()) redraw();
}

void CloseUI_PetBuy() {
    if (!page().isOpen()) return;
    // Must come before the state is reset, since the ids of the running timers are kept there.
    stopHold();
    page().close();
    state() = BuyState();
}

void SetVisibleUI_PetBuy(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetBuy() { return page().visible(); }

int64_t petBuyCount() { return page().isOpen() ? state().count : 0; }

void resetPetBuy() { state() = BuyState(); }

}  // namespace client
