/*
 * Runs four item dialogs: split a stack, sell, compose and batch use. Each has one ScreenSlot and
 * its own static state; its UI_ function checks the input, opens the slot, fills the state and
 * then calls the Init function, which binds the buttons. The Update functions redraw the parts
 * that change and return at once while their dialog is closed. Confirming hands the request to a
 * send function or a store hook, and resetBagDialogs closes all four and clears their state.
 */
#include "client/items/BagDialogs.h"

#include <algorithm>
#include <string>

#include "about_package.pb.h"
#include "about_trade.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemMsg.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemStoreHooks.h"
#include "client/items/ItemTips.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
constexpr const char* kSynthesisTable = "mydb_item_synthesis_tbl";
constexpr const char* kEquipTable = "mydb_item_equip_tbl";
constexpr engine::Color3B kPaleGold = g_color.PaleGold;

engine::Color4B opaque(engine::Color3B c) { return {c.r, c.g, c.b, 255}; }

// A quality without a colour of its own is shown in white.
engine::Color3B qualityColour(int quality) {
    return g_quality_color[quality].value_or(g_color.White);
}

// A label of the slot: its text, colour and size; width and centring when given.
void setLabel(const ScreenSlot& slot, int tag, const std::string& text, engine::Color3B colour,
              int size, float width, bool centred = false) {
    auto* label = slot.need<engine::Text>(tag);
    if (!label) return;
    label->setString(text);
    label->setTextColor(opaque(colour));
    label->setFontSize(size);
    label->setTextAreaSize({width, 0});
    // The alignment is only ever set to centred; without the flag the label keeps the one it has.
    if (centred) label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
}

// Disabled and grey, or active with the plain look.
void setButtonActive(const ScreenSlot& slot, int tag, bool active) {
    auto* button = slot.need<engine::Widget>(tag);
    if (!button) return;
    // Touch and enabled state change together with the look, so a grey button made here does not
    // react. The compose dialog greys its button without this function because that one must still
    // answer a tap.
    button->setTouchEnabled(active);
    button->setEnabled(active);
    if (active) {
        FUN_Shader_Close(button);
    } else {
        FUN_Shader_HD(button);
    }
}

// A fresh item cell in the host, centred in it when asked, else at the host's origin.
CBagCell* putCell(const ScreenSlot& slot, int hostTag, bool centred) {
    engine::Node* host = slot.need(hostTag);
    if (!host) return nullptr;
    // Empties the host first, so a repeated call replaces the cell instead of stacking a second
    // one on it. The host owns the cell, and the returned pointer is good only until the host is
    // emptied again.
    host->removeAllChildren();
    engine::Ref<CBagCell> cell = CBagCell::create();
    if (centred) {
        const engine::Size box = host->getContentSize();
        // The cell is anchored at its lower-left corner, so the offset is half of the free space:
        // a host 100 wide puts the cell at 9.
        cell->setPosition({(box.width - CBagCell::kSize) / 2, (box.height - CBagCell::kSize) / 2});
    }
    host->addChild(cell.get());
    return cell.get();
}

// --- split ---

struct Split {
    int64_t id = 0;
    // Size of the stack when the dialog opened; it is not refreshed while the dialog is open, and
    // the upper limit of count comes from it.
    int64_t stack = 0;
    // How many items go into the new stack, from 1 up to splitMax().
    int64_t count = 1;
};
Split& split() {
    static Split s;
    return s;
}
ScreenSlot& splitSlot() {
    static ScreenSlot s(kSplitLayout, {.logTag = kTag});
    return s;
}

// At least one item has to stay behind, so a stack of 12 allows 11. The lower bound of 1 keeps the
// range valid for a stack of 1.
int64_t splitMax() { return std::max<int64_t>(split().stack - 1, 1); }

void splitLess(int64_t by) {
    Split& s = split();
    // The message appears only when the count is already 1; going from 5 down by 10 stops at 1
    // silently.
    if (s.count == 1) pushMsg(kSplitAtLeastOneMsg);
    s.count = std::max<int64_t>(s.count - by, 1);
    UpdateUI_ItemSplit();
}

void splitMore(int64_t by) {
    Split& s = split();
    s.count += by;
    // With a stack of 12, adding 10 to 1 gives 11, which is allowed; adding 10 again gives 21,
    // which is cut back to 11 with a message.
    if (s.count > s.stack - 1) {
        s.count = splitMax();
        pushMsg(kSplitAtMostMsg);
    }
    UpdateUI_ItemSplit();
}

void splitConfirm() {
    // Id and count are copied before the dialog closes, so the request does not depend on the
    // state after the close.
    const Split s = split();
    CloseUI_ItemSplit();
    sendMsg_itemSplit(s.id, s.count);
}

// --- sell ---

std::optional<int64_t>& sellId() {
    static std::optional<int64_t> id;
    return id;
}
ScreenSlot& sellSlot() {
    static ScreenSlot s(kSellLayout, {.logTag = kTag});
    return s;
}

// --- compose ---

struct Compose {
    int64_t source = 0;
    // Sources used up by one composition. UI_composeView stores only values of 1 or more, which
    // composeAll relies on when it divides by it.
    int64_t need = 1;
    int64_t result = 0;
    // False when the result's dwMaxCount is 1; composeAll then refuses. A result without a
    // template row counts as stackable.
    bool resultStacks = true;
    // The source of the last 4-106 and of the dialog opened last.
    std::optional<int64_t> lastSent;
    std::optional<int64_t> lastOpened;
};
Compose& compose() {
    static Compose c;
    return c;
}
ScreenSlot& composeSlot() {
    static ScreenSlot s(kComposeLayout, {.logTag = kTag});
    return s;
}

void drawComposeCount(int64_t have) {
    const Compose& c = compose();
    setLabel(composeSlot(), kComposeCountTag,
             std::to_string(have) + "/" + std::to_string(c.need),
             have < c.need ? g_color.Red : g_color.Green, 20, 120, true);
}

// The result's colour: a treasure by its own quality, other equipment by its equipment row.
engine::Color3B composeResultColour(const Item_Base_Data& result) {
    if (result.dwType != ITEM_TYPE.ITEM_TYPE_PRECIOUS &&
        Item_GetItemTypeByBaseId(result.id) == g_ItemType.Type_Equip) {
        const DataTable* equip = findDataTable(kEquipTable);
        if (const DataRow* row = equip ? equip->row(result.id) : nullptr) {
            return qualityColour(static_cast<int>(row->integer("Equipmentquality")));
        }
        engine::logWarn(kTag, "compose: result ", result.id, " has no equipment row");
    }
    return qualityColour(result.nQuality);
}

// Asks for a single composition and leaves the dialog open, unlike composeAll, which closes it.
void composeOne() { g_sendComposeMsg(compose().source, 1); }

void composeAll() {
    const Compose& c = compose();
    if (!c.resultStacks) {
        pushMsg(kComposeNoStackMsg);
        return;
    }
    const int64_t have = Item_GetItemNumByModelID(c.source);
    // Whole compositions only: 17 held with 5 needed gives 3. When no more than the need is held,
    // the count is 1.
    const int64_t count = have > c.need ? have / c.need : 1;
    const int64_t source = c.source;
    CloseUI_composeView();
    g_sendComposeMsg(source, count);
}

// --- batch use ---

struct Batch {
    // The record's id goes into the request, while the owned number and the limits are worked out
    // from templateId.
    int64_t id = 0;
    int64_t templateId = 0;
    int64_t count = 1;
};
Batch& batch() {
    static Batch b;
    return b;
}
ScreenSlot& batchSlot() {
    static ScreenSlot s(kBatchUseLayout, {.logTag = kTag});
    return s;
}

// Asks the store at every call, so the limit follows the stock while the dialog is open.
int64_t batchOwned() { return Item_GetItemNumByModelID(batch().templateId); }

void batchSet(int64_t count) {
    // The upper bound is raised to at least 1, because std::clamp needs a low bound that is not
    // above the high one; with nothing owned the count becomes 1.
    batch().count = std::clamp<int64_t>(count, 1, std::max<int64_t>(batchOwned(), 1));
    UpdateUI_BatchUseView();
}

void batchConfirm() {
    const Batch b = batch();
    sendMsg_BatchUseItems(b.id, b.count);
    CloseUI_BatchUseView();
}

}  // namespace

// --- split ---

engine::Node* UI_ItemSplit(const Item_Data* record) {
    if (!record) {
        engine::logWarn(kTag, "split: no item record; nothing opened");
        return nullptr;
    }
    // A second call while the dialog is open is refused, and the split in progress keeps its item
    // and count.
    if (splitSlot().isOpen()) return nullptr;
    engine::Layout* root = splitSlot().open("no split dialog");
    if (!root) return nullptr;
    // Filled before InitUI_ItemSplit, which takes the item, the stack size and the first count
    // from it.
    split() = {record->id, record->dwCount, 1};
    InitUI_ItemSplit();
    return root;
}

void InitUI_ItemSplit() {
    ScreenSlot& s = splitSlot();
    const Split& state = split();
    const Item_Data* record = Item_GetItem(state.id, true, true);
    if (CBagCell* cell = putCell(s, kSplitCellHostTag, false)) {
        // The flags are set before setItem, because setItem draws at once and reads them.
        cell->isCanSell = false;
        cell->setLockVisible(false);
        cell->setItem(state.id);
    }
    const Item_Base_Data* base = record ? record->Attribute() : nullptr;
    setLabel(s, kSplitNameTag, base ? base->szName : std::string(),
             qualityColour(record ? record->quality() : 0), 23, 230);
    setLabel(s, kSplitStackTag, "道具数量: " + std::to_string(state.stack), kPaleGold, 20, 230);
    // Steps of ten are offered from a stack of 10 upwards. At exactly 10 the most that can be
    // split off is 9, so plus ten ends at that limit.
    const bool tens = state.stack >= 10;
    setButtonActive(s, kSplitMinus10Tag, tens);
    setButtonActive(s, kSplitPlus10Tag, tens);
    s.onTap(kSplitMinus10Tag, [] { splitLess(10); });
    s.onTap(kSplitMinus1Tag, [] { splitLess(1); });
    s.onTap(kSplitPlus1Tag, [] { splitMore(1); });
    s.onTap(kSplitPlus10Tag, [] { splitMore(10); });
    s.onTap(kSplitConfirmTag, splitConfirm);
    s.onTap(kSplitCancelTag, CloseUI_ItemSplit);
    UpdateUI_ItemSplit();
}

// Only the count label changes after opening, so the plus and minus buttons redraw nothing else.
void UpdateUI_ItemSplit() {
    if (!splitSlot().isOpen()) return;
    setLabel(splitSlot(), kSplitCountTag, std::to_string(split().count), kPaleGold, 23, 74, true);
}

void CloseUI_ItemSplit() { splitSlot().close(); }
void SetVisibleUI_ItemSplit(bool shown) { splitSlot().setVisible(shown); }
std::optional<bool> GetVisibleUI_ItemSplit() { return splitSlot().visible(); }
engine::Node* ItemSplit_Root() { return splitSlot().root(); }
std::optional<int64_t> ItemSplit_Count() {
    if (!splitSlot().isOpen()) return std::nullopt;
    return split().count;
}

// --- sell ---

engine::Node* UI_SellWnd(std::optional<int64_t> id) {
    // Unlike the split dialog, a new call replaces the open one. Closing comes first even if the
    // id then turns out to be unknown, so no dialog remains in that case.
    CloseUI_SellWnd();
    if (!id || !Item_GetItem(*id, true, true)) {
        engine::logWarn(kTag, "sell: no item ", id ? std::to_string(*id) : std::string("(none)"),
                        "; nothing opened");
        return nullptr;
    }
    engine::Layout* root = sellSlot().open("no sell dialog");
    if (!root) return nullptr;
    // Must come after the close above, which clears sellId, and before UpdateUI_SellWnd, which
    // returns without it.
    sellId() = id;
    InitUI_SellWnd();
    UpdateUI_SellWnd();
    return root;
}

void InitUI_SellWnd() {
    ScreenSlot& s = sellSlot();
    s.onTap(kSellConfirmTag,
            [] {
                // The hook is called before the close, because closing clears the id that it
                // needs.
                if (sellId()) itemStoreHooks().sellItem(*sellId());
                CloseUI_SellWnd();
            },
            {.sound = playButtonSound});
    s.onTap(kSellCancelTag, CloseUI_SellWnd, {.sound = playButtonSound});
}

void UpdateUI_SellWnd() {
    if (!sellSlot().isOpen() || !sellId()) return;
    const int64_t id = *sellId();
    const Item_Data* record = Item_GetItem(id, true, true);
    // If the item has gone from the store, the dialog keeps what it drew last.
    if (!record) return;
    if (CBagCell* cell = putCell(sellSlot(), kSellCellHostTag, true)) {
        cell->setItem(id);
        // The number is hidden on the cell, as the stack label below already gives the count.
        cell->setNumVisible(false);
        cell->setCDVisible(false);
        cell->setTouchEnabled(true);
        // The tap keeps its own copy of the id, so it opens the tip of the item drawn here
        // whatever sellId holds later.
        ScreenSlot::bindTap(cell, [id] { g_Item_ClickEvent(id, false, true); });
    }
    const Item_Base_Data* base = record->Attribute();
    setLabel(sellSlot(), kSellNameTag, base ? base->szName : std::string(),
             qualityColour(record->quality()), 22, 230);
    setLabel(sellSlot(), kSellStackTag, "本组剩余：" + std::to_string(record->dwCount),
             g_color.White, 20, 230);
}

void CloseUI_SellWnd() {
    sellSlot().close();
    sellId().reset();
}
engine::Node* SellWnd_Root() { return sellSlot().root(); }

// --- compose ---

engine::Node* UI_composeView(std::optional<int64_t> srcTemplateId) {
    CloseUI_composeView();
    if (!srcTemplateId) {
        engine::logWarn(kTag, "compose: no source template; nothing opened");
        return nullptr;
    }
    const DataTable* recipes = findDataTable(kSynthesisTable);
    const DataRow* recipe = recipes ? recipes->row(*srcTemplateId) : nullptr;
    if (!recipe) {
        engine::logWarn(kTag, "compose: source ", *srcTemplateId, " has no recipe; nothing opened");
        return nullptr;
    }
    const int64_t need = recipe->integer("m_unSrcItemNum");
    // A need below 1 would make the division in composeAll meaningless or divide by zero, so such
    // a recipe opens nothing.
    if (need < 1) {
        engine::logWarn(kTag, "compose: the recipe of ", *srcTemplateId, " needs ", need,
                        " sources; nothing opened");
        return nullptr;
    }
    engine::Layout* root = composeSlot().open("no compose dialog");
    if (!root) return nullptr;
    Compose& c = compose();
    c.source = *srcTemplateId;
    c.need = need;
    c.result = recipe->integer("m_unDestItemID");
    // Recorded only after the slot has opened, so a refused call leaves the earlier value in
    // place.
    c.lastOpened = c.source;
    const Item_Base_Data* result = findItemBase(c.result);
    c.resultStacks = !(result && result->dwMaxCount == 1);

    ScreenSlot& s = composeSlot();
    for (auto [host, templ] : {std::pair{kComposeSourceHostTag, c.source},
                               std::pair{kComposeResultHostTag, c.result}}) {
        if (CBagCell* cell = putCell(s, host, true)) {
            cell->setItem(templ);
            cell->setNumVisible(false);
            // Comes after setItem, because it does nothing on a cell without an item.
            cell->setTouchEvent();
        }
    }
    if (!result) engine::logWarn(kTag, "compose: result ", c.result, " has no template row");
    setLabel(s, kComposeNameTag, result ? result->szName : std::string(),
             result ? composeResultColour(*result) : g_color.White, 22, 200, true);
    setLabel(s, kComposeChanceTag,
             "成功率：" + std::to_string(recipe->integer("m_unSuccessProbability")) + "%",
             g_color.White, 20, 200, true);
    if (!c.resultStacks) {
        // Only the look turns grey. The button stays touchable, so that a tap reaches composeAll
        // and the player is told why it is refused.
        if (engine::Node* all = s.need(kComposeAllTag)) FUN_Shader_HD(all);
    }
    InitUI_composeView();
    UpdateUI_composeView();
    return root;
}

void InitUI_composeView() {
    ScreenSlot& s = composeSlot();
    s.onTap(kComposeOneTag, composeOne, {.sound = playButtonSound});
    s.onTap(kComposeAllTag, composeAll, {.sound = playButtonSound});
    s.onTap(kComposeCloseTag, CloseUI_composeView, {.sound = playButtonSound});
}

void UpdateUI_composeView() {
    if (!composeSlot().isOpen()) return;
    drawComposeCount(Item_GetItemNumByModelID(compose().source));
}

// Draws a number handed in by the caller instead of counting the store, as the version without an
// argument does.
void UpdateUI_composeView(int64_t remaining) {
    if (!composeSlot().isOpen()) return;
    drawComposeCount(remaining);
}

void CloseUI_composeView() { composeSlot().close(); }
engine::Node* composeView_Root() { return composeSlot().root(); }

void g_sendComposeMsg(int64_t srcTemplateId, int64_t count) {
    // Both values are narrowed to 32 bits for the message, so template ids and counts have to fit
    // into that range.
    netData::stBatchExchangeItem m;
    m.set_m_unsrcitemid(static_cast<int32_t>(srcTemplateId));
    m.set_m_undestitemnum(static_cast<int32_t>(count));
    // Noted for every sender, including callers outside the dialog; closing the dialog does not
    // clear it.
    compose().lastSent = srcTemplateId;
    send_msg(make_cmd(4, 106), m);
}

std::optional<int64_t> g_getComposeItemId() { return compose().lastSent; }
std::optional<int64_t> g_composeItemModelId() { return compose().lastOpened; }

// --- batch use ---

engine::Node* UI_BatchUseView(std::optional<int64_t> id) {
    if (batchSlot().isOpen()) return nullptr;
    const Item_Data* record = id ? Item_GetItem(*id, true, true) : nullptr;
    if (!record) {
        engine::logWarn(kTag, "batch use: no item ", id ? std::to_string(*id) : std::string("(none)"),
                        "; nothing opened");
        return nullptr;
    }
    engine::Layout* root = batchSlot().open("no batch-use dialog");
    if (!root) return nullptr;
    // The count starts at everything owned of the template, not just at the size of the tapped
    // stack.
    batch() = {record->id, record->dwBaseID, Item_GetItemNumByModelID(record->dwBaseID)};
    InitUI_BatchUseView();
    return root;
}

void InitUI_BatchUseView() {
    ScreenSlot& s = batchSlot();
    const Batch& b = batch();
    if (CBagCell* cell = putCell(s, kBatchCellHostTag, false)) {
        cell->setLockVisible(false);
        // The cell is given the template id and not the record's id; the total across stacks is
        // shown by the owned label.
        cell->setItem(b.templateId);
    }
    const Item_Base_Data* base = findItemBase(b.templateId);
    setLabel(s, kBatchNameTag, base ? base->szName : std::string(),
             qualityColour(base ? base->nQuality : 0), 22, 230);
    s.onTap(kBatchMinTag, [] { batchSet(1); });
    // No check is needed here: batchSet brings 0 back to 1 and anything above the owned number
    // back down to it.
    s.onTap(kBatchMinus1Tag, [] { batchSet(batch().count - 1); });
    s.onTap(kBatchPlus1Tag, [] { batchSet(batch().count + 1); });
    s.onTap(kBatchMaxTag, [] { batchSet(batchOwned()); });
    s.onTap(kBatchConfirmTag, batchConfirm);
    s.onTap(kBatchCancelTag, CloseUI_BatchUseView);
    UpdateUI_BatchUseView();
}

void UpdateUI_BatchUseView() {
    if (!batchSlot().isOpen()) return;
    const int64_t owned = batchOwned();
    Batch& b = batch();
    // The stock can shrink while the dialog is open: a count of 8 with 5 left becomes 5, and with
    // none left 1. A growing stock does not raise the count.
    if (b.count > owned) b.count = std::max<int64_t>(owned, 1);
    setLabel(batchSlot(), kBatchOwnedTag, "已拥有：" + std::to_string(owned), kPaleGold, 20, 230);
    setLabel(batchSlot(), kBatchCountTag, std::to_string(b.count), kPaleGold, 23, 74, true);
}

void CloseUI_BatchUseView() { batchSlot().close(); }
void SetVisibleUI_BatchUseView(bool shown) { batchSlot().setVisible(shown); }
std::optional<bool> GetVisibleUI_BatchUseView() { return batchSlot().visible(); }
engine::Node* BatchUseView_Root() { return batchSlot().root(); }
std::optional<int64_t> BatchUseView_Count() {
    if (!batchSlot().isOpen()) return std::nullopt;
    return batch().count;
}

// The dialogs are closed before their state is cleared. The sell id is not listed because
// CloseUI_SellWnd resets it; clearing the compose state also forgets the sources sent and opened
// last.
void resetBagDialogs() {
    CloseUI_ItemSplit();
    CloseUI_SellWnd();
    CloseUI_composeView();
    CloseUI_BatchUseView();
    split() = {};
    compose() = {};
    batch() = {};
}

}  // namespace client
