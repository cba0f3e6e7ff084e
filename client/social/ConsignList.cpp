/*
 * Runs the selling side's two screens: a picker showing the bag items that may be sold, and a
 * dialog that sets the price of one item. CallBack_11_13 opens the dialog for the item the server
 * names; a timer there turns the typed text into a price, and consignListItem sends it as 11-4.
 * When CallBack_11_5 reports success, the dialog closes and the picker is refilled. The dialog's
 * item, count and price live in one shared Dialog, which is reset at each opening.
 */
#include "client/social/ConsignList.h"

#include <cmath>
#include <memory>
#include <regex>
#include <string>

#include "client/clan/ClanData.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/items/PackageInfo.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/social/ConsignBuy.h"
#include "client/social/ConsignSell.h"
#include "client/social/ConsignTax.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "consign";
constexpr int kReplyBase = 95000;
constexpr int kNoPriceMsg = 96003, kStallFullMsg = 96004, kPriceTooHighMsg = 96007;
constexpr int kTaxFontSize = 18;
constexpr float kTaxWrap = 380;
constexpr int kGridPerRow = 5;

ScreenSlot& picker() {
    static ScreenSlot slot(kJiShouKjbgLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kJiShouKjbgLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

ScreenSlot& dialog() {
    static ScreenSlot slot(kJiShouSJiaLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kJiShouSJiaLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// The picker's grid holds list views of the picker: it goes with the reset and the exit.
std::unique_ptr<CBagPackage> g_grid;
ReleaseHook g_gridRelease([] { g_grid.reset(); });

// What the open dialog is about to list. The count is the whole stack as it was when the dialog
// opened. The input is kept as a handle, and consignPriceWatch resolves it anew on each tick.
struct Dialog {
    std::optional<int64_t> item;
    int64_t count = 0;
    int64_t price = 0;
    // The price the label and the tax line show.
    int64_t drawn = 0;
    engine::NodeHandle input;
};

Dialog& state() {
    static Dialog d;
    return d;
}

std::string fontRun(std::string_view colour, const std::string& text) {
    return consignFontRun(kTaxFontSize, colour, text);
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

void drawPrice() {
    Dialog& d = state();
    d.drawn = d.price;
    setText(dialog().find(kSJiaPrice), std::to_string(d.price));
    Update_TradeTax();
}

}  // namespace

// An item qualifies if it lies in the bag, is not bound (btBinding 1) and its template has
// bCanNotTrade 0, where 0 means that trading is allowed. The returned list holds the pointers from
// Item_GetAllItems, not copies of the records.
ItemList consignSellableItems() {
    ItemList out;
    for (Item_Data* record : Item_GetAllItems()) {
        if (!record || record->btLocation != ItemDef::LOC.BAG || record->btBinding == 1) continue;
        const Item_Base_Data* base = record->Attribute();
        if (!base) {
            engine::logWarn(kTag, "bag item ", record->id, " has no template ", record->dwBaseID,
                            "; not offered for sale");
            continue;
        }
        if (base->bCanNotTrade == 0) out.push_back(record);
    }
    return out;
}

engine::Node* UI_JiShou_Kjbg() {
    if (picker().isOpen()) return nullptr;
    engine::Node* root = picker().open("no item picker");
    if (!root) return nullptr;
    picker().onTap(kJiShouKjbgClose, CloseUI_JiShou_Kjbg);
    InitUI_JiShou_Kjbg();
    return root;
}

void InitUI_JiShou_Kjbg() {
    auto* container = picker().need<engine::Widget>(kJiShouKjbgGrid);
    if (!container) return;
    g_grid = std::make_unique<CBagPackage>();
    g_grid->setJiShouType(true);
    g_grid->init(container, consignSellableItems(), nullptr, true, std::nullopt, kGridPerRow,
                 g_PackageType.Bag);
}

// Closes the picker once nothing sellable is left, for instance after the last such item was
// listed. InitUI_JiShou_Kjbg makes no such check, so the picker can open with an empty grid.
void UpdateUI_JiShou_Kjbg() {
    if (!picker().isOpen()) return;
    const ItemList items = consignSellableItems();
    if (items.empty()) {
        CloseUI_JiShou_Kjbg();
        return;
    }
    if (g_grid) g_grid->updateItemList(items, picker().find<engine::Widget>(kJiShouKjbgGrid));
}

void CloseUI_JiShou_Kjbg() {
    if (!picker().isOpen()) return;
    g_grid.reset();
    picker().close();
}

void SetVisibleUI_JiShou_Kjbg(bool visible) { picker().setVisible(visible); }
std::optional<bool> GetVisibleUI_JiShou_Kjbg() { return picker().visible(); }
CBagPackage* consignPickerGrid() { return g_grid.get(); }

// Opens only for an item that Item_GetItem finds. The shared state is replaced after the screen
// has opened, so a failed attempt leaves it as it was.
engine::Node* UI_JiShou_SJia(int64_t itemId) {
    if (dialog().isOpen()) return nullptr;
    const Item_Data* record = Item_GetItem(itemId);
    if (!record) {
        engine::logWarn(kTag, "item ", itemId, " to list is not in the bag; no dialog");
        return nullptr;
    }
    engine::Node* root = dialog().open("no listing dialog");
    if (!root) return nullptr;
    Dialog& d = state();
    d = Dialog();
    d.item = itemId;
    d.count = record->dwCount;
    ScreenSlot& s = dialog();
    // The minus and plus buttons are hidden because the count is not adjustable: the dialog lists
    // the whole stack. Cancel and close share consignWithdraw, so both tell the server that the
    // item is withdrawn.
    for (int tag : {kSJiaMinus, kSJiaPlus})
        if (engine::Node* button = s.need(tag)) button->setVisible(false);
    s.onTap(kSJiaList, consignListItem);
    s.onTap(kSJiaCancel, consignWithdraw);
    s.onTap(kSJiaClose, consignWithdraw);
    InitUI_JiShou_SJia();
    return root;
}

void InitUI_JiShou_SJia() {
    ScreenSlot& s = dialog();
    Dialog& d = state();
    // The record is fetched again by its id rather than passed in, and nothing is drawn if it has
    // gone in the meantime.
    const Item_Data* record = d.item ? Item_GetItem(*d.item) : nullptr;
    if (!s.isOpen() || !record) return;
    if (engine::Node* holder = s.need(kSJiaIcon)) {
        holder->removeAllChildren();
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(record->id, false, d.count)) {
            if (auto* cell = dynamic_cast<CBagCell*>(icon.get()); cell && cell->bind())
                cell->bind()->setVisible(false);
            holder->addChild(icon.get());
        }
    }
    if (auto* name = s.need<engine::Text>(kSJiaName)) {
        const Item_Base_Data* base = record->Attribute();
        name->setString(base ? base->szName : std::string());
        name->setColor(Item_Color(record->dwBaseID));
    }
    if (auto* count = s.need<engine::Text>(kSJiaCount)) {
        count->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        count->setString(std::to_string(d.count));
    }
    setText(s.need(kSJiaPrice), "0");
    SJia_Price(s.need<engine::EditBox>(kSJiaInput));
    Update_TradeTax();
}

void UpdateUI_JiShou_SJia() {}

void CloseUI_JiShou_SJia() {
    if (!dialog().isOpen()) return;
    // Only the price is cleared, so consignDialogItem and consignDialogCount still give the last
    // item until the next opening or a reset.
    state().price = 0;
    dialog().close();
}

void SetVisibleUI_JiShou_SJia(bool visible) { dialog().setVisible(visible); }
std::optional<bool> GetVisibleUI_JiShou_SJia() { return dialog().visible(); }

// The edit box is emptied and made fully transparent: it only takes the typing, while the
// kSJiaPrice label shows the resulting price. No edit callback is set; the timer polls the box
// through consignPriceWatch.
void SJia_Price(engine::EditBox* input) {
    if (!input) return;
    input->setText("");
    setOpacity(input, 0);
    state().input = engine::NodeHandle(input);
    dialog().timer(
        [](double) {
            consignPriceWatch();
            return true;
        },
        kSJiaWatchComment);
}

void Update_TradeTax() {
    const int64_t tax = Calculate_TradeTax(state().price, consignStampDuty());
    MMR_EditRichText_Plus(dialog().find(kSJiaTaxLine), consignDialogTaxLine(tax), "居中", std::nullopt,
                          std::nullopt, kTaxWrap);
}

std::string consignDialogTaxLine(int64_t tax) {
    return fontRun(g_rich_color.Orange, "成功卖出后收取卖方【") +
           fontRun(g_rich_color.Green, std::to_string(tax)) +
           fontRun(g_rich_color.Orange, "】元宝交易税\n") +
           fontRun(g_rich_color.Red, "由于交易税的存在，最低售价为") + fontRun(g_rich_color.Red, "2") +
           fontRun(g_rich_color.Red, "元宝");
}

// The pattern accepts plain decimals with an optional sign and surrounding blanks, such as "12",
// "12.", ".5" or "+3". It is checked first because strtod alone would also take "1e5", "0x10" or
// "inf" and would stop silently at trailing letters.
std::optional<double> consignPriceNumber(const std::string& text) {
    static const std::regex number(R"(^[ \t]*[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)[ \t]*$)");
    if (!std::regex_match(text, number)) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

void consignPriceWatch() {
    Dialog& d = state();
    auto* input = dynamic_cast<engine::EditBox*>(d.input.get());
    if (!input || !dialog().isOpen()) return;
    const std::string& text = input->getText();
    if (text == std::to_string(d.price)) return;
    const std::optional<double> value = consignPriceNumber(text);
    if (!value || *value <= 0) {
        d.price = 0;
        return;
    }
    const double whole = std::floor(*value);
    // Compared as a double before the cast, because converting a double too large for int64_t is
    // undefined. The limit itself is already refused; the box is emptied along with the price, so
    // the message is not repeated on the next tick.
    if (whole >= static_cast<double>(kConsignPriceLimit)) {
        d.price = 0;
        input->setText("");
        pushMsg(kPriceTooHighMsg);
        return;
    }
    // Fractions are cut off: "12.9" becomes 12, and "0.5" becomes 0, which consignListItem
    // refuses. Since "12.9" never equals "12", the early return above does not apply and the text
    // is parsed on each tick; comparing with drawn avoids redrawing the label and the tax line
    // every time.
    d.price = static_cast<int64_t>(whole);
    if (d.price != d.drawn) drawPrice();
}

// Without a price the dialog stays open so that one can be typed, whereas a full stall closes it,
// as no price would help. After sending, the dialog remains until CallBack_11_5 reports success,
// so a refused listing can be tried again.
void consignListItem() {
    Dialog& d = state();
    if (d.price == 0) {
        pushMsg(kNoPriceMsg);
        return;
    }
    if (getJiShou_TotalItem().size() >= static_cast<size_t>(kConsignStallLimit)) {
        pushMsg(kStallFullMsg);
        CloseUI_JiShou_SJia();
        return;
    }
    netData::stConsignSellItem sell;
    sell.set_i64id(d.item.value_or(0));
    sell.set_dwprice(static_cast<int32_t>(d.price));
    sell.set_dwcount(static_cast<int32_t>(d.count));
    sell.set_dwpriceg(0);
    send_msg(make_cmd(11, 4), sell);
}

void consignWithdraw() {
    send_msg(make_cmd(11, 14), netData::stConsignRemoveItem());
    CloseUI_JiShou_SJia();
}

int64_t consignDialogPrice() { return state().price; }
std::optional<int64_t> consignDialogItem() { return state().item; }
int64_t consignDialogCount() { return state().count; }

void CallBack_11_13(const netData::stConsignAddItemRet& ret) {
    if (ret.bterrorcode() != 0) {
        pushMsg(sysMsgIdOfCode(kReplyBase, ret.bterrorcode()));
        return;
    }
    PushUI(UI_JiShou_SJia(ret.i64id()));
}

// On an error only the message appears and both screens stay as they are. On success the picker is
// rebuilt from the bag as it stands at this moment, and does nothing if it is not open.
void CallBack_11_5(const netData::stConsignSellItemRet& ret) {
    if (ret.bterrorcode() != 0) {
        pushMsg(sysMsgIdOfCode(kReplyBase, ret.bterrorcode()));
        return;
    }
    CloseUI_JiShou_SJia();
    UpdateUI_JiShou_Kjbg();
}

void loadConsignListModule() {
    registerHandler("CallBack_11_13", CallBack_11_13);
    registerHandler("CallBack_11_5", CallBack_11_5);
}

// The grid goes first because it holds list views of the picker. The fresh Dialog also drops the
// item, the count and the input handle.
void resetConsignList() {
    g_grid.reset();
    picker().release();
    dialog().release();
    state() = Dialog();
}

}  // namespace client
