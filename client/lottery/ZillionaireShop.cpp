// The board game's shop with its rows of two items, and the gift reward popup of the gift and
// question-mark grids.
#include <algorithm>
#include <string>
#include <vector>

#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/lottery/LotteryText.h"
#include "client/lottery/Zillionaire.h"

#include <unordered_map>
#include "client/quests/QuestCalls.h"
#include "client/shop/ShopScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
constexpr int kCellTextSize = 18;
constexpr float kCellTextWidth = 180;
constexpr float kDesignWidth = 960;
constexpr float kSlotGap = 20;
constexpr int kCountdownSize = 20;

std::vector<Zillionaire_ShopEntry> g_entries;
std::vector<Zillionaire_ShopRow> g_rows;

ScreenSlot& shop() {
    static ScreenSlot slot("神秘商店04", {.logTag = kTag,
                                          .missing = SlotMissingLine::isMissing("board shop widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& reward() {
    static ScreenSlot slot("大富翁03", {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("gift reward widget"),
                                        .tap = {.enableTouch = true}});
    return slot;
}

// What the reward popup shows and hands over on claiming. icons and points run in parallel: entry
// k of both belongs to the same drawn prize, so one must not grow without the other.
struct RewardState {
    int64_t index = 0;
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    int secondsLeft = kZRewardSeconds;
};
RewardState g_reward;

engine::Node* cellPart(engine::Node* row, int tag) { return FindWidByTag(row, tag, kZShopRowLayout); }

void fillCell(engine::Node* row, int base, const Zillionaire_ShopEntry& e) {
    if (engine::Node* cell = cellPart(row, base)) cell->setVisible(true);
    // Part tags of the second cell lie as far from those of the first as the two cell tags do.
    // With cells tagged 100 and 200 the offset would be 0 or 100, added to each part's tag.
    const int offset = base - kZShopCell1;
    if (engine::Node* holder = cellPart(row, kZShopIcon + offset)) {
        // The old icon goes before the new one is looked up, so a refill does not stack icons, and
        // an entry without an icon leaves the holder empty instead of showing the previous item.
        holder->removeChildByTag(kZShopIconTag);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(e.nItemID)) {
            const engine::Size size = holder->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            holder->addChild(icon.get(), 1, kZShopIconTag);
        }
    }
    const Item_Base_Data* item = findItemBase(e.nItemID);
    // An unknown item takes quality 0, and a quality without a colour falls back to white below.
    const std::optional<engine::Color3B> quality = g_quality_color[item ? item->dwMaterialType : 0];
    if (auto* name = dynamic_cast<engine::Text*>(cellPart(row, kZShopName + offset))) {
        name->setString(item ? item->szName : "");
        name->setColor(quality.value_or(g_color.White));
    }
    if (auto* price = dynamic_cast<engine::Text*>(cellPart(row, kZShopPrice + offset)))
        price->setString(std::to_string(e.itemPrice));
    const std::string limit = std::to_string(e.limitTime);
    // A limit of 5 with 3 still to buy reads 5个(3/5).
    MMR_EditRichText_Plus(cellPart(row, kZShopLimit + offset),
                          lotteryRun(kCellTextSize, g_rich_color.Blue,
                                     limit + "个(" + std::to_string(e.CurCanBuy) + "/" + limit + ")"),
                          "居中", std::nullopt, std::nullopt, kCellTextWidth);
    if (auto* buy = dynamic_cast<engine::Widget*>(cellPart(row, kZShopBuy + offset))) {
        // The tap keeps its own copies of position and id, since e is a reference into the list's
        // rows, which need not outlive the button.
        const int64_t pos = e.itemPos, id = e.nItemID;
        ScreenSlot::bindTap(buy, [pos, id] { SendMsg_27_3(BIGRICH_BUSSINESS, pos, id); }, {.enableTouch = true});
    }
}

// Declared ahead because the two need each other: fillRow reads its data from the module, and the
// module is built with fillRow.
ListItemModule& rowModule();

void fillRow(engine::Widget* widget, int index) {
    const auto* rows = rowModule().data().get<Zillionaire_ShopRow>();
    // Row indexes count from 1, so index 1 is rows[0]. Index 0, an index past the end or absent
    // data leaves the widget as it is.
    if (!rows || index < 1 || index > static_cast<int>(rows->size())) return;
    const Zillionaire_ShopRow& r = (*rows)[static_cast<size_t>(index - 1)];
    fillCell(widget, kZShopCell1, r.tbl1);
    // With an odd number of entries the last row has no second item. Its cell is hidden, and
    // fillCell shows it again if the row is later filled with two.
    if (r.tbl2) {
        fillCell(widget, kZShopCell2, *r.tbl2);
    } else if (engine::Node* second = cellPart(widget, kZShopCell2)) {
        second->setVisible(false);
    }
}

ListItemModule& rowModule() {
    static ListItemModule module(kZShopRowLayout, fillRow);
    return module;
}

// The second module of the same form: its rows draw nothing.
ListItemModule& emptyRowModule() {
    static ListItemModule module("神秘商店05", [](engine::Widget*, int) {});
    return module;
}

void setMoney(int tag, int64_t value) {
    if (auto* label = shop().find<engine::Text>(tag)) {
        label->setString(Change_Num(value));
        label->setColor(g_color.PaleGold);
    }
}

void drawCountdown() {
    MMR_EditRichText_Plus(reward().find(kZRewardCountdown),
                          lotteryRun(kCountdownSize, g_rich_color.Green, std::to_string(g_reward.secondsLeft) + "秒") +
                              lotteryRun(kCountdownSize, g_rich_color.PaleGold, "后自动领取"),
                          "居中");
}

// Runs from the claim button and from the end of the countdown. The drops must start before the
// popup closes, because closing resets g_reward and with it the icons and points passed here.
void claimReward() {
    DropsManager::get_instance().RewardMoveToBag(g_reward.icons, g_reward.points);
    CloseUI_Zillionaire_Reward();
}

// Lays the prizes out as one centred row and records an icon id and a world point for each icon
// drawn. It appends to g_reward, so the caller resets that first.
void placeRewardSlots(const std::vector<std::pair<int64_t, int64_t>>& prizes) {
    engine::Node* root = reward().root();
    const int used = static_cast<int>(prizes.size());
    float width = 0;
    for (int k = 0; k < kZRewardSlots; ++k) {
        // All slots are hidden first so that unused ones stay hidden. The width of the last slot
        // found stands for all of them.
        if (engine::Node* slot = reward().find(kZRewardSlot1 + k)) {
            slot->setVisible(false);
            width = slot->getContentSize().width;
        }
    }
    // With three prizes and slots 100 wide the row is 3 × 100 + 2 × 20 = 340, so it starts at (960
    // - 340) / 2 = 310 and the slots land at 310, 430 and 550.
    const float row = static_cast<float>(used) * width + static_cast<float>(used - 1) * kSlotGap;
    const float first = (kDesignWidth - row) / 2;
    for (int k = 0; k < used; ++k) {
        engine::Node* slot = reward().find(kZRewardSlot1 + k);
        if (!slot) continue;
        slot->setVisible(true);
        // The slots sit in the root's space: the row is centred on the design area.
        const engine::Vec2 at = slot->getParent()->convertToNodeSpace(
            root->convertToWorldSpace({first + static_cast<float>(k) * (width + kSlotGap), 0}));
        slot->setPositionX(at.x);
        const auto& [item, count] = prizes[static_cast<size_t>(k)];
        engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(item, true, count);
        // A prize without an icon adds neither an id nor a point, while an item missing from the
        // item table still adds id 0 with its point. Both keep the two lists in step.
        if (!icon) continue;
        slot->removeChildByTag(kZRewardIconTag);
        const engine::Size size = slot->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        slot->addChild(icon.get(), 1, kZRewardIconTag);
        const Item_Base_Data* base = findItemBase(item);
        g_reward.icons.push_back(base ? base->IconID : 0);
        const float lift = icon->getContentSize().width / 2;
        // Taken after the slot has moved, since the point is in world space. It is the slot's
        // origin raised by half the icon's width: origin (310, 50) with an icon 80 wide gives
        // (310, 90).
        g_reward.points.push_back(slot->convertToWorldSpace({0, 0}) + engine::Vec2{0, lift});
    }
}

}  // namespace

// Rebuilds the goods of the current board level. Call it before opening the shop, which draws what
// g_rows holds and empties it on closing. The lists are cleared before the table lookup, so a
// missing table leaves an empty shop and no old goods.
void Init_ZillionaireSMShopItem() {
    g_entries.clear();
    g_rows.clear();
    const DataTable* t = findDataTable(kBigRichShopTable);
    if (!t) return;
    for (const auto& [id, row] : t->rows) {
        if (row.integer("gridType") != getZillionaireLevel()) continue;
        Zillionaire_ShopEntry e;
        e.row = id;
        e.gridType = row.integer("gridType");
        e.item = row.text("item");
        e.limitTime = row.integer("limitTime");
        const auto prize = bigRichPrizes(e.item, 1);
        // Only the first item of the prize text is sold. Text without one gives id 0, and the
        // entry still takes its place in the row.
        e.nItemID = prize.empty() ? 0 : prize[0].first;
        e.nLimit = e.limitTime;
        e.Index = row.integer("itemPos");
        e.itemPos = e.Index;
        e.itemPrice = row.integer("itemPrice");
        e.CurCanBuy = 2;
        g_entries.push_back(e);
        // The entry is already counted here, so an odd size starts a row and an even one completes
        // it: three entries give (1, 2) and (3, none). Rows hold copies, so a later change to an
        // entry must be made in its row too.
        if (g_entries.size() % 2 == 1) {
            g_rows.push_back({e, std::nullopt});
        } else {
            g_rows.back().tbl2 = e;
        }
    }
}

void ZillionaireSMShopItem_CurCanBuyChange(const std::vector<int64_t>& buyinfos) {
    if (g_entries.empty()) return;
    // The limit of position p is that of the first shop row of the board at p, read in one
    // pass over the table.
    std::unordered_map<int64_t, int64_t> limitAt;
    if (const DataTable* t = findDataTable(kBigRichShopTable)) {
        for (const auto& [id, row] : t->rows) {
            if (row.integer("gridType") == getZillionaireLevel())
                limitAt.try_emplace(row.integer("itemPos"), row.integer("limitTime"));
        }
    }
    for (size_t i = 0; i < g_entries.size(); ++i) {
        // The position comes from the place in g_entries, not from itemPos, so the table has to
        // list a board's goods in position order for the limits to match.
        const auto at = limitAt.find(static_cast<int64_t>(i + 1));
        const int64_t limit = at == limitAt.end() ? 0 : at->second;
        const int64_t bought = i < buyinfos.size() ? buyinfos[i] : 0;
        // The entry stores the number bought, while the row stores what remains, the figure
        // fillCell prints. With a limit of 5 and 2 bought the entry gets 2 and its row 3.
        g_entries[i].CurCanBuy = bought;
        Zillionaire_ShopRow& r = g_rows[i / 2];
        if (i % 2 == 0) {
            r.tbl1.CurCanBuy = limit - bought;
        } else if (r.tbl2) {
            r.tbl2->CurCanBuy = limit - bought;
        }
    }
    if (auto* list = shop().find<engine::Widget>(kZShopList)) MMR_ListView_Update(list, ListData(g_rows));
}

engine::Node* UI_Zillionaire_SMShop() {
    if (shop().isOpen()) return nullptr;
    engine::Node* root = shop().open("the board shop does not open");
    if (!root) return nullptr;
    shop().onTap(kZShopClose, CloseUI_Zillionaire_SMShop);
    shop().onTap(kZShopRecharge, [] { PushUI(UI_PayUi()); });
    if (auto* list = shop().need<engine::Widget>(kZShopList)) {
        Cls_MMR_ListView(list);
        MMR_ListView_Plus(list, ListView_Zill_ShopItem, 1, ListData(g_rows), 0, 1, 0);
    }
    UpdateUI_Zillionaire_SMShop();
    return root;
}

void UpdateUI_Zillionaire_SMShop() {
    if (!shop().isOpen()) return;
    const Actor_Data* me = Player_GetPlayers();
    setMoney(kZShopGold, me ? me->dwGold : 0);
    setMoney(kZShopYb, me ? me->yb : 0);
    setMoney(kZShopBindYb, me ? me->bindyb : 0);
}

// Does nothing while the shop is closed, so goods prepared by Init_ZillionaireSMShopItem ahead of
// an opening survive a stray call.
void CloseUI_Zillionaire_SMShop() {
    if (!shop().isOpen()) return;
    if (auto* list = shop().find<engine::Widget>(kZShopList)) Cls_MMR_ListView(list);
    g_entries.clear();
    g_rows.clear();
    shop().close();
}

void SetVisibleUI_Zillionaire_SMShop(bool visible) { shop().setVisible(visible); }
std::optional<bool> GetVisibleUI_Zillionaire_SMShop() { return shop().visible(); }
engine::Node* zillionaireShopRoot() { return shop().root(); }
const std::vector<Zillionaire_ShopEntry>& zillionaireShopEntries() { return g_entries; }
const std::vector<Zillionaire_ShopRow>& zillionaireShopRows() { return g_rows; }

ListView_ItemFUNs ListView_Zill_ShopItem() { return rowModule().functions(); }
engine::Widget* UI_Zill_ShopItem(int index, bool circular) { return rowModule().create(index, circular); }
void CloseUI_Zill_ShopItem() { rowModule().close(); }
void SetDataUI_Zill_ShopItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                             std::optional<float> gap) {
    rowModule().setData(data, mode, perRow, gap);
}
bool UpdateUI_Zill_ShopItem(int index) { return rowModule().update(index); }
engine::Widget* zillShopRow(int index) { return rowModule().cachedRow(index); }

engine::Widget* UI_Zillionaire_ShopItem(int index, bool circular) { return emptyRowModule().create(index, circular); }
void CloseUI_Zillionaire_ShopItem() { emptyRowModule().close(); }
void SetDataUI_Zillionaire_ShopItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                    std::optional<float> gap) {
    emptyRowModule().setData(data, mode, perRow, gap);
}
bool UpdateUI_Zillionaire_ShopItem(int index) { return emptyRowModule().update(index); }
ListView_ItemFUNs ListView_Zillionaire_ShopItem() {
    return {UI_Zillionaire_ShopItem, CloseUI_Zillionaire_ShopItem, SetDataUI_Zillionaire_ShopItem,
            UpdateUI_Zillionaire_ShopItem};
}

engine::Node* UI_Zillionaire_Reward(int64_t index, std::optional<int> source) {
    if (reward().isOpen()) return nullptr;
    // An empty source compares unequal to 1, so it picks the gift table.
    const char* table = source == 1 ? kBigRichQuestionTable : kBigRichGiftTable;
    const DataTable* t = findDataTable(table);
    const DataRow* row = t ? t->row(index) : nullptr;
    // The row is looked up before the popup opens, so a bad index leaves a warning in the log and
    // no empty popup on screen.
    if (!row) {
        engine::logWarn(kTag, table, " has no row ", index, "; no reward popup");
        return nullptr;
    }
    engine::Node* root = reward().open("the gift reward does not open");
    if (!root) return nullptr;
    // Restarts the countdown at kZRewardSeconds and empties the lists that placeRewardSlots
    // appends to, so it has to come before that call.
    g_reward = RewardState();
    g_reward.index = index;
    reward().onTap(kZRewardClaim, claimReward);
    placeRewardSlots(bigRichPrizes(row->text("prize"), kZRewardSlots));
    drawCountdown();
    reward().timer(
        [](double) {
            // With 3 seconds left the ticks draw 2, 1 and 0, and the third one claims. The claim
            // closes the popup from inside its own timer callback, which then returns false
            // instead of asking for another tick.
            g_reward.secondsLeft = std::max(g_reward.secondsLeft - 1, 0);
            drawCountdown();
            if (g_reward.secondsLeft > 0) return true;
            claimReward();
            return false;
        },
        1.0, std::nullopt, "大富翁奖励倒计时");
    return root;
}

// Resets the state even when the popup is not open, which also drops an index set through
// setRwdGiftIndex.
void CloseUI_Zillionaire_Reward() {
    g_reward = RewardState();
    reward().close();
}

void setRwdGiftIndex(int64_t index) { g_reward.index = index; }
void SetVisibleUI_Zillionaire_Reward(bool visible) { reward().setVisible(visible); }
std::optional<bool> GetVisibleUI_Zillionaire_Reward() { return reward().visible(); }
engine::Node* zillionaireRewardRoot() { return reward().root(); }
const std::vector<int>& zillionaireRewardIcons() { return g_reward.icons; }
const std::vector<engine::Vec2>& zillionaireRewardPoints() { return g_reward.points; }

// Clears the data only; open screens are not closed here.
void resetZillionaireShop() {
    g_entries.clear();
    g_rows.clear();
    g_reward = RewardState();
}

}  // namespace client
