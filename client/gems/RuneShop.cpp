// The rune shop: ten goods of mydb_Shop_tbl rows 10001 to 10010 with their icons, names and
// prices against the rune currency; the purchase dialog with its count, total and the lock
// that holds every tap until the purchase's reply (or its time-out); the rune bag grid.
#include <cmath>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/RuneScreens.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/NoTouchableLayer.h"
#include "client/kit/Placeholders.h"
#include "client/kit/Ticker.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/CommonShopManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "gems";
constexpr const char* kShopTable = "mydb_Shop_tbl";
// The %s takes the rune name alone; count and total have labels of their own.
constexpr const char* kConfirmText = "是否确定花费星魂兑换符(%s)";
constexpr const char* kNameFont = "Arial";
constexpr int kNameSize = 20;
// Distance from the top edge of a goods background down to the middle of its name.
constexpr float kNameBelowTop = 30;
// Both bases are added to the goods number: goods 1 has NewBtn25 and NewLAB41, goods 10 has
// NewBtn34 and NewLAB50.
constexpr int kButtonNumberBase = 24;
constexpr int kPriceNumberBase = 40;

// Built on the first call and shared from then on, so constructor, destructor and root() all work
// on the same slot.
ScreenSlot& shopSlot() {
    static ScreenSlot slot(kRuneShopLayout, {.logTag = kTag,
                                             .missing = SlotMissingLine::layoutHasNo(kRuneShopLayout, "widget"),
                                             .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
// The dialog's slot holds its touch-swallowing background, which holds the dialog.
ScreenSlot& dialogSlot() {
    static ScreenSlot slot(std::string(), {.logTag = kTag});
    return slot;
}

RuneWordsManager& manager() { return RuneWordsManager::get_instance(); }

// Null stands for a missing table as well as a missing row, so callers test one pointer.
const DataRow* goodsRow(int goods) {
    const DataTable* table = findDataTable(kShopTable);
    return table ? table->row(kRuneGoodsKeyBase + goods) : nullptr;
}

std::string itemName(int64_t templateId) {
    const Item_Base_Data* b = findItemBase(templateId);
    return b ? b->szName : std::string();
}

// A null node or one that is no Text is passed over in silence, which lets callers hand in a
// lookup result untested.
void setText(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::Text*>(node)) t->setString(text);
}

// The goods of a buy button's name: "NewBtn" and two digits, 25 to 34 for goods 1 to 10.
std::optional<int> goodsOfButton(const std::string& name) {
    const std::string prefix = "NewBtn";
    // The exact length is tested first, which keeps the two digit reads below inside the string;
    // "NewBtn5" and "NewBtn125" both fail here.
    if (name.size() != prefix.size() + 2 || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const char a = name[prefix.size()], b = name[prefix.size() + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    // "NewBtn27" gives 2 * 10 + 7 - 24 = goods 3; "NewBtn24" gives 0 and is refused by the range
    // test.
    const int goods = (a - '0') * 10 + (b - '0') - kButtonNumberBase;
    if (goods < 1 || goods > kRuneShopGoods) return std::nullopt;
    return goods;
}

}  // namespace

// Handed out by reference so that it can be changed at run time. lock() reads it when it starts
// its timer, so a new value counts from the next lock on.
double& runePurchaseReplyTimeout() {
    static double seconds = 15;
    return seconds;
}

// ---- The bag grid ----

BagViewShower::BagViewShower() = default;

BagViewShower::~BagViewShower() {
    // The scroll view hangs under the host's parent, so dropping the member reference alone would
    // leave the grid on screen with taps that point to this object.
    if (the_scroll_view && the_scroll_view->getParent()) the_scroll_view->removeFromParent();
}

// Refills the grid from scratch: the old scroll view goes with its cells and items, then a new one
// is built over the host. The items come by value, so they stay referenced while the old list is
// cleared.
void BagViewShower::update_bag(engine::Widget* host, std::vector<engine::Ref<engine::Node>> items, int per_row,
                               float width, float height, ClickCallback callback) {
    origin_list_view = host;
    // adjust_position() divides by this count, so zero or less becomes 1.
    count_in_row = per_row > 0 ? per_row : 1;
    item_width = width;
    item_height = height;
    click_item_callback = std::move(callback);
    if (the_scroll_view && the_scroll_view->getParent()) the_scroll_view->removeFromParent();
    the_scroll_view = nullptr;
    all_backgrounds.clear();
    all_items.clear();
    // With nothing to attach to, the scroll view stays null, and add_one_item() and
    // adjust_position() then return at once.
    if (!host || !host->getParent()) return;
    the_scroll_view = engine::ScrollView::create();
    the_scroll_view->setDirection(engine::ScrollDirection::Vertical);
    the_scroll_view->setTouchEnabled(true);
    the_scroll_view->setBounceEnabled(true);
    the_scroll_view->setContentSize(host->getContentSize());
    the_scroll_view->setAnchorPoint(host->getAnchorPoint());
    the_scroll_view->setPosition(host->getPosition());
    // Sits beside the host with its size, anchor and position, one step above it in z order; the
    // host itself is only a placeholder.
    host->getParent()->addChild(the_scroll_view.get(), host->getLocalZOrder() + 1);
    for (engine::Ref<engine::Node>& item : items) add_one_item(item.get());
    adjust_position();
}

// Neither places nor numbers the item: adjust_position() must follow, or a tap reports whatever
// tag the item came with. An item that is no Widget is shown but takes no taps.
void BagViewShower::add_one_item(engine::Node* item) {
    if (!item || !the_scroll_view) return;
    item->setAnchorPoint({0.5f, 0.5f});
    the_scroll_view->getInnerContainer()->addChild(item, 1);
    all_items.emplace_back(item);
    if (auto* widget = dynamic_cast<engine::Widget*>(item)) {
        ScreenSlot::bindTap(widget, [this, widget] {
            // The tag is read at the tap, not when binding, so after removeItem() the item reports
            // its new cell number.
            if (click_item_callback) click_item_callback(widget->getTag());
        }, {.enableTouch = true});
    }
}

// Lays out backgrounds and items from the top down. With 8 per row and cells of 60 x 60 there are
// 100 / 8 = 12 rows, so the content is 720 high, or as high as the view if that is more; a short
// grid thus still starts at the top edge.
void BagViewShower::adjust_position() {
    if (!the_scroll_view) return;
    const engine::Size view = the_scroll_view->getContentSize();
    const int rows = 100 / count_in_row;
    const float content = std::max(rows * item_height, view.height);
    the_scroll_view->setInnerContainerSize({view.width, content});
    engine::Node* inner = the_scroll_view->getInnerContainer();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= count_in_row; ++c) {
            // Cells count from 1, row by row: row 2, column 3 at 8 per row is cell 11.
            const int n = (r - 1) * count_in_row + c;
            // Backgrounds are loaded once and only moved on later calls. A failed load leaves an
            // empty entry, which the next call tries again.
            engine::Ref<engine::Node>& cell = all_backgrounds[n];
            if (!cell) {
                cell = LoadUI(kRuneCellLayout);
                if (!cell) continue;
                inner->addChild(cell.get(), 0);
            }
            cell->setPosition({(c - 1) * item_width, content - r * item_height});
        }
    }
    for (size_t i = 0; i < all_items.size(); ++i) {
        const int n = static_cast<int>(i);
        engine::Node* item = all_items[i].get();
        // Items are placed by their centre, 3 left of and 3 below the cell's middle. In the 8 by
        // 60 x 60 example with content 720, cell 11 (n = 10) lies at x = 2 * 60 + 30 - 3 = 147 and
        // y = 720 - (60 + 30) - 3 = 627.
        item->setPosition({static_cast<float>(n % count_in_row) * item_width + item_width / 2 - 3,
                           content - (static_cast<float>(n / count_in_row) * item_height + item_height / 2) - 3});
        // This number is what the click callback receives.
        item->setTag(n + 1);
    }
}

void BagViewShower::removeItem(int index) {
    if (index < 1 || index > static_cast<int>(all_items.size())) return;
    // A reference of its own keeps the item alive between the erase and its removal from the
    // parent.
    engine::Ref<engine::Node> item = all_items[static_cast<size_t>(index - 1)];
    all_items.erase(all_items.begin() + (index - 1));
    if (item->getParent()) item->removeFromParent();
    adjust_position();
}

// ---- The purchase dialog ----

BuyRuneConfirmDlg::BuyRuneConfirmDlg() {
    engine::Ref<engine::Layout> panel = LoadUI(kRuneBuyLayout);
    if (!panel) {
        engine::logError(kTag, "layout \"", kRuneBuyLayout, "\" is missing; no purchase dialog");
        return;
    }
    panel_ = panel;
    engine::Ref<NoTouchableLayer> back = create_with_notouch_background(panel.get(), [this] {
        // A tap beside the panel closes the dialog like cancel, but not while a purchase waits for
        // its reply.
        if (!locked() && close_callback) close_callback();
    });
    dialogSlot().hold(back.get());
    const auto bind = [&](int tag, std::function<void()> action) {
        auto* button = FindWidByTag<engine::Widget>(panel.get(), tag, kRuneBuyLayout);
        // A missing button costs a warning and its own function; the others are still bound.
        if (!button) return engine::logWarn(kTag, "layout \"", kRuneBuyLayout, "\" has no widget ", tag);
        ScreenSlot::bindTap(button, std::move(action), {.enableTouch = true, .sound = playButtonSound});
    };
    bind(kRuneBuyCancelTag, [this] {
        // The shop's callback destroys this dialog, so nothing may touch a member after the call.
        if (close_callback) close_callback();
    });
    bind(kRuneBuyConfirmTag, [this] {
        // The lock comes first so that an unlock arriving from within the callback finds it; the
        // other way round the dialog would stay locked until the time-out.
        lock();
        if (call_back) call_back(cur_count);
    });
    bind(kRuneBuyMinusTag, [this] {
        if (cur_count <= 1) return;
        --cur_count;
        update_dlg();
    });
    bind(kRuneBuyPlusTag, [this] {
        if (cur_count >= kRuneBuyMaxCount) return;
        ++cur_count;
        update_dlg();
    });
    // Lets the panel take taps on its own area, which would otherwise reach the background and
    // close the dialog.
    if (auto* p = FindWidByTag<engine::Widget>(panel.get(), kRuneBuyPanelTag, kRuneBuyLayout)) p->setTouchEnabled(true);
    update_dlg();
}

// The slot is shared by all purchase dialogs, so one must be destroyed before the next is built.
BuyRuneConfirmDlg::~BuyRuneConfirmDlg() { dialogSlot().close(); }

engine::Node* BuyRuneConfirmDlg::root() const { return dialogSlot().root(); }

engine::Node* BuyRuneConfirmDlg::widget(int tag) const {
    return panel_ ? FindWidByTag(panel_.get(), tag, kRuneBuyLayout) : nullptr;
}

// A second call while locked changes nothing and does not restart the time-out. The layer lies at
// 100, above the panel, and so also covers cancel and the count buttons.
void BuyRuneConfirmDlg::lock() {
    engine::Node* back = root();
    if (!back || no_touch_layer) return;
    engine::Ref<NoTouchableLayer> layer = NoTouchableLayer::create();
    back->addChild(layer.get(), 100);
    no_touch_layer = layer.get();
    // Without a reply the dialog unlocks after the time-out and stays open with its count.
    timeout_ = dialogSlot().timer(
        [this](double) {
            // Cleared before unlock(), which would otherwise delete the timer whose callback is
            // still running.
            timeout_ = 0;
            engine::logWarn(kTag, "no reply to the rune purchase within ", runePurchaseReplyTimeout(),
                            " s; the dialog unlocks");
            unlock();
            return false;
        },
        runePurchaseReplyTimeout(), 0.0, "符文购买等待回复");
}

void BuyRuneConfirmDlg::unlock() {
    // A timer left over from an answered purchase would release the lock of the next one too
    // early.
    if (timeout_) dialogSlot().deleteTimer(timeout_);
    timeout_ = 0;
    if (!no_touch_layer) return;
    no_touch_layer->removeFromParent();
    no_touch_layer = nullptr;
}

void BuyRuneConfirmDlg::set_price(int64_t price, std::string name) {
    one_price = price;
    rune_name = std::move(name);
    update_dlg();
}

// Redraws count, total and text from the fields, so each change of them must be followed by a
// call: count 3 at price 200 shows 600.
void BuyRuneConfirmDlg::update_dlg() {
    if (!panel_) return;
    setText(widget(kRuneBuyCountTag), std::to_string(cur_count));
    // In 64 bits: the count may reach the largest 4-65 count.
    setText(widget(kRuneBuyTotalTag), std::to_string(cur_count * one_price));
    setText(widget(kRuneBuyTextTag), fillPlaceholders(kConfirmText, {rune_name}));
    if (auto* minus = dynamic_cast<engine::Widget*>(widget(kRuneBuyMinusTag))) {
        // At count 1 the minus button is switched off, matching the lower bound its tap action
        // keeps.
        const bool can = cur_count > 1;
        if (can) FUN_Shader_Close(minus);
        else FUN_Shader_HD(minus);
        minus->setTouchEnabled(can);
    }
}

// ---- The shop ----

RuneShopLayer::RuneShopLayer() {
    ScreenSlot& slot = shopSlot();
    if (slot.isOpen()) slot.close();
    // If the slot does not open, the widget arrays stay null, which set_show_data() tests for each
    // goods.
    if (!slot.open("the rune shop does not open")) return;
    slot.onTap(kRuneShopCloseTag, [] { manager().on_click_close_shop(); });
    slot.need(kRuneShopCurrencyTag);
    for (int i = 1; i <= kRuneShopGoods; ++i) {
        item_backgrounds[static_cast<size_t>(i - 1)] = slot.need<engine::Widget>(kRuneShopGoodsTag + i);
        const std::string name = "NewBtn" + std::to_string(kButtonNumberBase + i);
        auto* button = dynamic_cast<engine::Widget*>(FindWidgetByName(slot.root(), name));
        buy_btns[static_cast<size_t>(i - 1)] = button;
        if (!button) {
            engine::logError(kTag, "layout \"", kRuneShopLayout, "\" has no button ", name);
            continue;
        }
        ScreenSlot::bindTap(button, [this, button] { on_click_buy_btn(button); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
}

RuneShopLayer::~RuneShopLayer() {
    // The dialog's callbacks point to this shop, so it goes first; as a plain member it would
    // outlive the closing of the shop's slot.
    buy_dlg.reset();
    shopSlot().close();
}

engine::Node* RuneShopLayer::root() const { return shopSlot().root(); }

void RuneShopLayer::clean_up() { close_buy_dlg(); }

// Can be called again at any time: icons and names of the last fill are removed before new ones
// are added, and prices are overwritten.
void RuneShopLayer::set_show_data() {
    const int64_t currency = manager().get_rune_currency();
    for (int i = 1; i <= kRuneShopGoods; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        const DataRow* row = goodsRow(i);
        if (item_icons[k]) item_icons[k]->removeFromParent();
        if (item_name_labels[k]) item_name_labels[k]->removeFromParent();
        // The arrays hold bare pointers to children of the backgrounds, so they are cleared
        // together with the removal.
        item_icons[k] = nullptr;
        item_name_labels[k] = nullptr;
        if (!row) {
            engine::logWarn(kTag, kShopTable, " has no row ", kRuneGoodsKeyBase + i, "; rune goods ", i, " is empty");
            continue;
        }
        const int64_t item = row->integer("ItemID");
        const int64_t cost = row->integer("Cost");
        engine::Widget* back = item_backgrounds[k];
        if (back) {
            const engine::Size size = back->getContentSize();
            engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(item, true);
            if (icon) {
                icon->setTag(i);
                icon->setAnchorPoint({0.5f, 0.5f});
                icon->setPosition({size.width / 2, size.height / 2});
                back->addChild(icon.get(), 1);
                ScreenSlot::bindTap(icon.get(), [item] { manager().show_rune_info_introduce_normal(item); },
                                    {.enableTouch = true});
                item_icons[k] = icon.get();
            }
            engine::Ref<engine::Text> name = engine::Text::create(itemName(item), kNameFont, kNameSize);
            name->setColor({255, 255, 0});
            name->setAnchorPoint({0.5f, 0.5f});
            name->setPosition({size.width / 2, size.height - kNameBelowTop});
            back->addChild(name.get(), 2);
            item_name_labels[k] = name.get();
        }
        engine::Widget* button = buy_btns[k];
        if (!button) continue;
        const std::string label = "NewLAB" + std::to_string(kPriceNumberBase + i);
        if (auto* price = dynamic_cast<engine::Text*>(FindWidgetByName(button, label))) {
            price->setString(std::to_string(cost));
            // Red means too poor for one piece; currency equal to the cost stays white, as
            // on_click_buy_btn() also lets it through. The colour is from this fill:
            // update_currency() changes the currency label alone.
            price->setColor(currency < cost ? engine::Color3B{255, 0, 0} : engine::Color3B{255, 255, 255});
            // The label lies on the button, so it gives up touches for the button to get them.
            price->setTouchEnabled(false);
        } else {
            engine::logWarn(kTag, "layout \"", kRuneShopLayout, "\" has no price label ", label);
        }
    }
}

void RuneShopLayer::update_currency() {
    setText(shopSlot().need(kRuneShopCurrencyTag), std::to_string(manager().get_rune_currency()));
}

void RuneShopLayer::unlock_confirm_buy_dlg() {
    // The dialog may already be gone when the reply comes, for example through clean_up().
    // Unlocking leaves it open with its count.
    if (buy_dlg) buy_dlg->unlock();
}

void RuneShopLayer::on_click_buy_btn(engine::Widget* button) {
    const std::optional<int> goods = button ? goodsOfButton(button->getName()) : std::nullopt;
    if (!goods) {
        engine::logWarn(kTag, "buy button \"", button ? button->getName() : std::string(), "\" names no rune goods");
        return;
    }
    const DataRow* row = goodsRow(*goods);
    if (!row) {
        engine::logWarn(kTag, kShopTable, " has no row ", kRuneGoodsKeyBase + *goods, "; nothing to buy");
        return;
    }
    const int64_t cost = row->integer("Cost");
    // The currency is read afresh at the tap, since the price colour may be older. The test is for
    // one piece; the count is chosen later in the dialog.
    if (manager().get_rune_currency() < cost) return g_push_msg_by_id(kRuneTooPoorMsg);
    // Assigning over an open dialog would build the new one first, and the old one's destructor
    // would then close the slot both share.
    if (buy_dlg) return;
    buy_dlg = std::make_unique<BuyRuneConfirmDlg>();
    if (!buy_dlg->root()) {
        buy_dlg.reset();
        return;
    }
    PushUI(buy_dlg->root());
    buy_dlg->set_price(cost, itemName(row->integer("ItemID")));
    buy_dlg->set_sel_ok_callback([this](int64_t count) { buy_dlg_confirmed(count); });
    buy_dlg->set_close_callback([this] { close_buy_dlg(); });
    // Despite its name this is the key of the shop row, not the row's ItemID: goods 3 stores
    // 10003. buy_dlg_confirmed() passes it on.
    cur_sel_item_id_for_confirm_dlg = kRuneGoodsKeyBase + *goods;
}

void RuneShopLayer::close_buy_dlg() { buy_dlg.reset(); }

// Only sends the purchase. The dialog stays open and locked until unlock_confirm_buy_dlg() or the
// time-out.
void RuneShopLayer::buy_dlg_confirmed(int64_t count) {
    CommonShopManager::get_instance().on_choose_by_rune(cur_sel_item_id_for_confirm_dlg, count);
}


}  // namespace client
