/*
 * Shows the mall with its five tabs, two goods to a line, and the player's balances, and leads a
 * tap on a buy button through the purchase checks to the shared buy dialog. A refresh filters and
 * sorts the goods of ShopInfoManager into one list per shop type, pairs the open tab's goods into
 * lines and hands these to a list handler that fills the cells. The Special tab draws the hot
 * offers instead of its type's list. Tab, lists, shown balances and handler live in one shared
 * state, so the lists must be rebuilt before lines are made from them. A scheduler function,
 * present while the mall is open, redraws the Special tab's cells about once a minute.
 */
#include "client/shop/MallScreen.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/duels/DuelCalls.h"
#include "client/effects/NodeLooks.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagFullPrompt.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/FullScreen.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/QuestCalls.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/PayUi.h"
#include "client/shop/ShopRefresh.h"
#include "client/shop/ShopSale.h"
#include "client/shop/ShopScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "shop";
constexpr int kTabCount = 5;
// These child tags also give the place in a MallLine: fillLine reads the goods at tag - 1.
constexpr int kLineCellA = 1, kLineCellB = 2;
constexpr float kCellGap = 10;
constexpr float kStockLineWidth = 200;
constexpr float kHintWidth = 500;
constexpr double kOpenSoundDelay = 0.3;
constexpr int64_t kMinuteSeconds = 60;
constexpr const char* kBadgeFolder = "res/UIEditor/zerarurezudare/shop/";
// The discount badges of 1 to 9 tenths.
constexpr const char* kDiscountBadges[] = {"ssh_05_8.png", "ssh_05_7.png", "ssh_05_6.png", "ssh_05_5.png", "ssh_05_3.png",
                                           "ssh_05_4.png", "ssh_05_2.png", "ssh_05_1.png", "7.png"};
// The remaining-time forms, filled with their numbers.
constexpr const char* kLeftMinute = "剩余1分";
constexpr const char* kLeftMinutes = "剩余%d分";
constexpr const char* kLeftHoursMinutes = "剩余%d小时%d分";
constexpr const char* kLeftHours = "剩余%d小时";
constexpr const char* kLeftDaysHours = "剩余%d天%d小时";
constexpr const char* kLeftDays = "剩余%d天";
constexpr const char* kExpired = "已过期";

ScreenSlot& page() {
    static ScreenSlot slot(kMallLayout, {.logTag = kTag,
                                         .namedLookups = true,
                                         .missing = SlotMissingLine::isMissing("mall widget")});
    return slot;
}

struct MallState {
    int tab = g_shopTab.Special;
    // Indexed by shop type less one: the goods of type 1 are in lists[0].
    std::array<std::vector<Mall_StockData>, kTabCount> lists;
    // The values the gold, yuanbao, bound yuanbao and spirit-stone labels show (-1: not yet).
    std::array<int64_t, 4> shown{-1, -1, -1, -1};
    // Kept across openings: the minute refresh acts once a minute of the server clock.
    int64_t minuteMark = 0;
    std::unique_ptr<AutoListViewHandler<MallLine>> list;
};

// The list handler holds list views of the screen: it goes with the frame's reset and the exit.
MallState& state() {
    static MallState s;
    static ReleaseHook hook([] { s.list.reset(); });
    return s;
}

// Brings both kinds of row to one shape, so that the cell can draw a hot offer and a listed goods
// with the same code. In the result -1 stands for no limit, while 0 means sold out.
Mall_StockData stockOf(const MallCellRow& row) {
    if (const auto* stock = std::get_if<Mall_StockData>(&row)) return *stock;
    // A hot offer whose goods the stock list lacks reads as without limits.
    const auto& hot = std::get<Mall_HotData>(row);
    return {hot.nGoodsID, hot.nStock.value_or(-1), hot.btServNum.value_or(-1)};
}

int64_t goodsOf(const MallCellRow& row) {
    return std::visit([](const auto& r) { return r.nGoodsID; }, row);
}

// The cast gives null for a missing node or one of another kind, so callers can pass the result of
// a lookup without testing it.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

void setImage(engine::Node* node, const std::string& path) {
    auto* image = dynamic_cast<engine::ImageView*>(node);
    if (image && !path.empty()) image->loadTexture(path);
}

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Rich text laid out from the label's top-left corner down, in the width given.
void richIn(engine::Node* label, const std::string& text, const std::string& align, float width) {
    const float top = label ? label->getContentSize().height : 0;
    MMR_EditRichText_Plus(label, text, align, 0, top, width);
}

std::string font(std::string_view colour, const std::string& text) {
    return "</F1,20," + std::string(colour) + ",noneF/>" + text;
}

// A goods' mall row and item quality, read once per rebuild.
struct MallKey {
    ShopMallRow row;
    int64_t quality = 0;
};

// Looks goods up once and remembers the answer, including "no row", so that sorting does not go
// back to the tables for each comparison. It lives for one rebuild, so table values are never kept
// longer than that.
class MallKeys {
public:
    const MallKey* of(int64_t goods) {
        auto it = keys_.find(goods);
        if (it == keys_.end()) {
            std::optional<MallKey> key;
            if (std::optional<ShopMallRow> row = shopMallRow(goods)) key = MallKey{*row, mallItemQuality(row->nItemID)};
            it = keys_.emplace(goods, key).first;
        }
        // The pointer leads into the map. An unordered_map does not move its elements when it
        // grows, so before() can hold the first key while it loads the second.
        return it->second ? &*it->second : nullptr;
    }
    // Rows without a table row go last.
    bool before(int64_t a, int64_t b) {
        const MallKey* x = of(a);
        const MallKey* y = of(b);
        // Two goods without rows are equal: the answer is false both ways, as the sort requires of
        // its comparison.
        if (!x || !y) return x != nullptr && y == nullptr;
        return mallOrderBefore(x->row, x->quality, y->row, y->quality);
    }

private:
    std::unordered_map<int64_t, std::optional<MallKey>> keys_;
};

// Refills the five lists from the stock list. A goods needs a mall row, must be on sale, within
// the player's level and of a type from 1 to 5. Pointers from listedGoods do not survive this
// call.
void rebuildLists() {
    MallState& s = state();
    for (auto& list : s.lists) list.clear();
    const Actor_Data* role = Player_GetPlayers();
    // Without a player the level is 0, so goods with a level limit above 0 are left out.
    const int64_t level = role && role->Attribute ? role->Attribute->Level : 0;
    MallKeys keys;
    for (const Mall_StockData& goods : ShopInfoManager.getShopItemList()) {
        const MallKey* key = keys.of(goods.nGoodsID);
        if (!key) {
            engine::logDebug(kTag, "mall goods ", goods.nGoodsID, " has no row in ", kShopMallTable, "; not listed");
            continue;
        }
        const ShopMallRow& row = key->row;
        if (row.btOnSale != 1 || row.dwLvLimit > level) continue;
        if (row.btShopType < 1 || row.btShopType > kTabCount) continue;
        s.lists[static_cast<size_t>(row.btShopType - 1)].push_back(goods);
    }
    // The sort is stable: goods that tie on all keys stay in the order ShopInfoManager gave them.
    for (auto& list : s.lists)
        std::stable_sort(list.begin(), list.end(), [&keys](const Mall_StockData& a, const Mall_StockData& b) {
            return keys.before(a.nGoodsID, b.nGoodsID);
        });
    // The hot offers are sorted where ShopInfoManager holds them, with the same order and the same
    // cached keys. The sale and level filter above is not applied to them.
    ShopInfoManager.sortShopSpeicalItems(
        [&keys](const Mall_HotData& a, const Mall_HotData& b) { return keys.before(a.nGoodsID, b.nGoodsID); });
}

const std::vector<Mall_StockData>& listOfType(int type) {
    static const std::vector<Mall_StockData> none;
    // A type out of range gets a shared empty list, so the returned reference is valid for any
    // argument.
    if (type < 1 || type > kTabCount) return none;
    return state().lists[static_cast<size_t>(type - 1)];
}

// The stock row of a goods among the listed goods of a shop type.
const Mall_StockData* listedGoods(int type, int64_t goods) {
    const std::vector<Mall_StockData>& list = listOfType(type);
    const auto it = std::find_if(list.begin(), list.end(), [goods](const Mall_StockData& g) { return g.nGoodsID == goods; });
    return it == list.end() ? nullptr : &*it;
}

// Pairs the goods of the open tab in list order: five goods give lines of two, two and one. It
// reads the lists as they stand, so rebuildLists has to run first.
std::vector<MallLine> lines() {
    MallState& s = state();
    std::vector<MallCellRow> shown;
    if (s.tab == g_shopTab.Special) {
        for (const Mall_HotData& hot : ShopInfoManager.getShopSpeicalItemList()) shown.emplace_back(hot);
    } else {
        for (const Mall_StockData& goods : listOfType(s.tab)) shown.emplace_back(goods);
    }
    std::vector<MallLine> out;
    for (size_t i = 0; i < shown.size(); i += 2)
        out.push_back(i + 1 < shown.size() ? MallLine{shown[i], shown[i + 1]} : MallLine{shown[i]});
    return out;
}

// Builds an empty line of two cells side by side. The goods are ignored here because fillLine sets
// them, also when a line is used again for other goods.
engine::Ref<engine::Widget> makeLine(const MallLine&) {
    engine::Ref<engine::Layout> line = engine::Layout::create();
    float x = 0;
    float height = 0;
    for (int tag : {kLineCellA, kLineCellB}) {
        engine::Ref<CShopCell> cell = CShopCell::create();
        cell->setPosition(x, 0);
        x += cell->getContentSize().width + kCellGap;
        height = std::max(height, cell->getContentSize().height);
        line->addChild(cell.get(), 0, tag);
    }
    // The loop adds a gap after the last cell too, which is taken off again. For cells of width w,
    // x ends at 2w + 20 and the line is 2w + 10 wide.
    line->setContentSize({x - kCellGap, height});
    return line;
}

engine::Widget* fillLine(engine::Widget* line, const MallLine& goods) {
    for (int tag : {kLineCellA, kLineCellB}) {
        auto* cell = dynamic_cast<CShopCell*>(line->getChildByTag(tag));
        if (!cell) continue;
        const size_t at = static_cast<size_t>(tag - 1);
        if (at < goods.size()) {
            cell->setCellData(goods[at]);
        } else {
            // An odd count leaves the last line with one goods. Its second cell loses the data as
            // well as its visibility, since a recycled cell would otherwise keep the goods it held
            // before.
            cell->data.reset();
            cell->setVisible(false);
        }
    }
    return line;
}

void paintTabs() {
    const int tab = state().tab;
    for (int n = 1; n <= kTabCount; ++n) {
        for (int tag : {kMallTabBase + n, kMallTabTextBase + n}) {
            engine::Node* node = page().need(tag);
            if (!node) continue;
            // All tabs are painted first and the open one is then undone, so the tab just left
            // changes back without anyone having to remember which it was.
            FUN_Shader_Paint(node);
            if (n == tab) FUN_Shader_Close(node);
        }
    }
    const bool special = tab == g_shopTab.Special;
    for (int tag : {kMallHintLabel, kMallRefresh, kMallSpecialMark}) show(page().need(tag), special);
    const bool stone = tab == g_shopTab.Stone;
    for (int tag : {kMallRecharge, kMallRechargeSide}) show(page().need(tag), !stone);
    show(page().need(kMallStoneMark), stone);
}

void drawMoney() {
    const Actor_Data* role = Player_GetPlayers();
    const std::array<int64_t, 4> values = role ? std::array<int64_t, 4>{role->dwGold, role->yb, role->bindyb, role->LingShi}
                                               : std::array<int64_t, 4>{0, 0, 0, 0};
    // Labels, values and the shown array share one order; a change to one must be made in all
    // three.
    constexpr std::array<int, 4> kLabels{kMallGold, kMallYb, kMallBindYb, kMallLingShi};
    MallState& s = state();
    for (size_t i = 0; i < values.size(); ++i) {
        // A label is rewritten only when its value differs from what it shows. InitUI_Shop sets
        // the shown values to -1, so even a balance of 0 is written after opening.
        if (values[i] == s.shown[i]) continue;
        s.shown[i] = values[i];
        setText(page().need(kLabels[i]), Change_Num(values[i]));
    }
}

// The balance a price type is paid from; nothing for a type the mall does not check.
std::optional<int64_t> balanceOf(const Actor_Data& role, int64_t priceType) {
    switch (priceType) {
        case 0: return role.yb;
        case 1: return role.bindyb;
        case 3: return role.LingShi;
        case 5: return role.dwGold;
        default: return std::nullopt;
    }
}

// Covers the same four price types as balanceOf. A type added there needs an answer here too, or
// buy() would stop without telling the player why.
void reportShortfall(int64_t priceType) {
    if (priceType == 0) PushUI(UI_DaoHu_BuyTips_NoYb());
    if (priceType == 1) pushMsg(kMallBindYbMsg);
    if (priceType == 3) askForSpiritStones();
    if (priceType == 5) pushMsg(kMallGoldMsg);
}

void selectTab(int tab) {
    MallState& s = state();
    // A tap on the open tab changes nothing and does not rebuild the list.
    if (s.tab == tab) return;
    s.tab = tab;
    paintTabs();
    // The lists must be fresh before lines() reads them on the next step. Balances do not depend
    // on the tab and are not redrawn.
    rebuildLists();
    if (s.list) s.list->refresh_all_item(lines());
}

}  // namespace

std::optional<FreshHotMallRow> freshHotMallRow(int64_t row) {
    const DataTable* table = findDataTable(kFreshHotMallTable);
    const DataRow* r = table ? table->row(row) : nullptr;
    if (!r) return std::nullopt;
    return FreshHotMallRow{r->integer("NeedYB"), r->integer("FreshTimes")};
}

// Equipment takes its quality from its own table and falls back to the base quality when it has no
// row there. An unknown item counts as 0.
int64_t mallItemQuality(int64_t itemId) {
    const Item_Base_Data* base = findItemBase(itemId);
    if (!base) return 0;
    if (itemClassOfKind(base->dwType) != g_ItemType.Type_Equip) return base->nQuality;
    const DataTable* equip = findDataTable("mydb_item_equip_tbl");
    const DataRow* row = equip ? equip->row(itemId) : nullptr;
    return row ? row->integer("Equipmentquality") : base->nQuality;
}

// The lower btType comes first, and after that the first differing key decides. With equal earlier
// keys, costs of 80 against 100 give -20 and rank before 50 against 100, which give -50.
bool mallOrderBefore(const ShopMallRow& a, int64_t qualityA, const ShopMallRow& b, int64_t qualityB) {
    if (a.btType != b.btType) return a.btType < b.btType;
    // Every later key: the higher first.
    const std::array<std::pair<int64_t, int64_t>, 7> keys{{
        {qualityA, qualityB},
        {a.dwVipLvLimit, b.dwVipLvLimit},
        {a.btTimeLimit, b.btTimeLimit},
        {a.tEndTime, b.tEndTime},
        {a.btServNumLimt, b.btServNumLimt},
        {a.nCurrCost - a.nPrimeCost, b.nCurrCost - b.nPrimeCost},
        {a.nCurrCost, b.nCurrCost},
    }};
    for (const auto& [x, y] : keys)
        if (x != y) return x > y;
    // Rows equal in all keys come neither before nor after each other, which leaves their order to
    // the stable sort.
    return false;
}

// Picks the two largest units that fit, rounds down and drops a second unit of zero. The bounds
// belong to the smaller form: 3600 gives 60 minutes, 3700 gives 1 hour 1 minute, 86400 gives 24
// hours, and 90000 gives 1 day 1 hour.
std::string mallTimeLeft(int64_t r) {
    if (r <= 0) return {};
    if (r <= 60) return kLeftMinute;
    if (r <= 3600) return fillPlaceholders(kLeftMinutes, {std::to_string(r / 60)});
    if (r <= 86400) {
        const int64_t h = r / 3600;
        const int64_t m = (r - 3600 * h) / 60;
        if (m != 0) return fillPlaceholders(kLeftHoursMinutes, {std::to_string(h), std::to_string(m)});
        return fillPlaceholders(kLeftHours, {std::to_string(h)});
    }
    const int64_t d = r / 86400;
    const int64_t h = (r - 86400 * d) / 3600;
    if (h != 0) return fillPlaceholders(kLeftDaysHours, {std::to_string(d), std::to_string(h)});
    return fillPlaceholders(kLeftDays, {std::to_string(d)});
}

std::optional<int> mallDiscount(int64_t currCost, int64_t primeCost) {
    // Without a positive old price there is nothing to compare with, and the division below would
    // not be possible.
    if (primeCost <= 0) return std::nullopt;
    // 10 x curr / prime to the nearest whole number, halves up, in integers.
    const int64_t d = (20 * currCost + primeCost) / (2 * primeCost);
    // A result of 10 is too close to full price for a badge. With an old price of 100, a cost of
    // 94 gives 1980 / 200 = 9, while 95 gives 2000 / 200 = 10 and no badge.
    if (d < 1 || d > 9) return std::nullopt;
    return static_cast<int>(d);
}

// Chooses one limit to show, the later tests replacing the earlier ones. When both counts are -1
// there is no limit and the line is empty, which the cell takes as nothing to draw.
std::string mallStockLine(const ShopMallRow& row, const Mall_StockData& stock) {
    auto line = [](int64_t limit, std::string_view colour, int64_t left) {
        const std::string l = std::to_string(limit);
        return font(g_rich_color.PaleGold, l + "个") + font(colour, "(" + std::to_string(left) + "/" + l + ")");
    };
    std::string out;
    if (stock.btServNum > 0) out = line(row.btServNumLimt, g_rich_color.Green, stock.btServNum);
    // The nStock line wins only when its count is the larger. With btServNum 5, an nStock of 8
    // replaces the line and an nStock of 3 leaves it.
    if (stock.nStock > 0 && stock.nStock > stock.btServNum) out = line(row.btPerNumLimt, g_rich_color.Green, stock.nStock);
    // A count of 0 outranks any positive one and is shown in red. If both are 0, the limit of
    // btServNum is the one named.
    if (stock.btServNum == 0 || stock.nStock == 0)
        out = line(stock.btServNum == 0 ? row.btServNumLimt : row.btPerNumLimt, g_rich_color.Red, 0);
    return out;
}

engine::Ref<CShopCell> CShopCell::create() {
    engine::Ref<CShopCell> cell = engine::make<CShopCell>();
    cell->ctor();
    return cell;
}

void CShopCell::ctor() {
    setAnchorPoint({0, 0});
    engine::Ref<engine::Layout> layout = LoadUI(kMallCellLayout);
    if (!layout) {
        engine::logError(kTag, "layout \"", kMallCellLayout, "\" is missing; the goods cell is empty");
        return;
    }
    layout->setPosition(0, 0);
    setContentSize(layout->getContentSize());
    addChild(layout.get());
    auto find = [&](int tag) { return FindWidByTag(layout.get(), tag, kMallCellLayout); };
    iconBg = find(kMallCellIconBg);
    lbl_name = find(kMallCellName);
    lbl_oldCaption = find(kMallCellOldCaption);
    lbl_oldPrice = find(kMallCellOldPrice);
    img_oldMoney = find(kMallCellOldMoney);
    img_line = find(kMallCellLine);
    lbl_nowCaption = find(kMallCellNowCaption);
    lbl_nowPrice = find(kMallCellNowPrice);
    img_newMoney = find(kMallCellNowMoney);
    lbl_info1 = find(kMallCellInfo1);
    img_info1 = find(kMallCellInfo1Image);
    lbl_info2 = find(kMallCellInfo2);
    img_info2 = find(kMallCellInfo2Image);
    img_vip = find(kMallCellVip);
    img_badge = find(kMallCellBadge);
    btn_buy = find(kMallCellBuy);
    // The heights from the layout are kept because setCellData moves this line, and a recycled
    // cell must be able to put it back.
    if (lbl_info1) info1Y_ = lbl_info1->getPositionY();
    if (img_info1) info1ImageY_ = img_info1->getPositionY();
    if (iconBg) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        const engine::Size size = iconBg->getContentSize();
        cell->setPosition((size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2);
        iconBg->addChild(cell.get());
        // The child list of iconBg keeps the cell alive; icon is a plain pointer into it.
        icon = cell.get();
    }
    if (auto* button = dynamic_cast<engine::Widget*>(btn_buy)) {
        ScreenSlot::bindTap(button, [this] { buy(); }, {.enableTouch = true});
    }
}

void CShopCell::setCellData(const std::optional<MallCellRow>& row) {
    // The row is stored even when its goods cannot be drawn. The cell is then hidden, so code that
    // walks the cells must test visibility as well as data.
    data = row;
    const std::optional<ShopMallRow> goods = row ? shopMallRow(goodsOf(*row)) : std::nullopt;
    const Item_Base_Data* item = goods ? findItemBase(goods->nItemID) : nullptr;
    if (!item) {
        // Hidden, so a recycled cell never shows the goods it showed before.
        engine::logDebug(kTag, "mall cell: ", row ? "goods " + std::to_string(goodsOf(*row)) + " or its item has no row" : "no goods",
                         "; not drawn");
        setVisible(false);
        return;
    }
    setVisible(true);
    const Mall_StockData stock = stockOf(*row);
    // Everything optional is hidden first and the steps below show what this goods needs. Without
    // this a recycled cell would keep badges or lines of its former goods.
    for (engine::Node* node : {lbl_oldCaption, lbl_oldPrice, lbl_nowCaption, lbl_nowPrice, img_oldMoney, img_newMoney,
                               img_line, lbl_info1, img_info1, lbl_info2, img_info2, img_vip, img_badge})
        show(node, false);

    if (auto* name = dynamic_cast<engine::Text*>(lbl_name)) {
        name->setString(item->szName);
        name->setColor(g_quality_color[item->nQuality].value_or(g_color.White));
    }
    if (icon) {
        icon->setItem(goods->nItemID);
        icon->setTouchEnabled(true);
        icon->setTouchEvent();
        if (engine::Sprite* mark = icon->bind()) mark->setVisible(false);
        if (engine::Text* num = icon->num()) {
            // A count is shown only for goods sold in lots of more than one.
            num->setString(goods->btItemNum > 1 ? std::to_string(goods->btItemNum) : "");
            num->setVisible(goods->btItemNum > 1);
        }
    }

    setText(lbl_oldPrice, std::to_string(goods->nPrimeCost));
    setText(lbl_nowPrice, std::to_string(goods->nCurrCost));
    const std::string money = mallPriceIcon(goods->btPriceType);
    setImage(img_oldMoney, money);
    setImage(img_newMoney, money);
    const bool discounted = goods->nCurrCost < goods->nPrimeCost;
    // The old price with its caption, coin and strike line appears only when the current cost is
    // really lower.
    for (engine::Node* node : {lbl_oldCaption, lbl_oldPrice, img_oldMoney, img_line}) show(node, discounted);
    for (engine::Node* node : {lbl_nowCaption, lbl_nowPrice, img_newMoney}) show(node, true);

    const std::string stockLine = mallStockLine(*goods, stock);
    if (!stockLine.empty()) {
        richIn(lbl_info1, stockLine, {}, kStockLineWidth);
        show(lbl_info1, true);
        show(img_info1, true);
    }
    bool second = false;
    if (goods->btTimeLimit != 0 && goods->tEndTime > 0) {
        // The time left is worked out when the cell is drawn and does not count down by itself.
        const int64_t left = goods->tEndTime - TimeManager.GetServerTimeSeconds();
        setText(lbl_info2, left < 0 ? kExpired : mallTimeLeft(left));
        show(lbl_info2, true);
        show(img_info2, true);
        second = true;
    }
    const int tab = state().tab;
    // The VIP line uses the same label as the time left. On the VIP tab it replaces that text and
    // swaps the picture beside it.
    if (tab == g_shopTab.VIP && goods->dwVipLvLimit > 0) {
        setText(lbl_info2, "VIP" + std::to_string(goods->dwVipLvLimit));
        show(lbl_info2, true);
        show(img_info2, false);
        show(img_vip, true);
        second = true;
    }
    // Alone, the stock line takes the second line's place; over a time or VIP line it stays.
    if (lbl_info1 && img_info1 && lbl_info2 && img_info2) {
        const bool lower = !stockLine.empty() && !second;
        lbl_info1->setPositionY(lower ? lbl_info2->getPositionY() : info1Y_);
        img_info1->setPositionY(lower ? img_info2->getPositionY() : info1ImageY_);
    }

    if (tab == g_shopTab.Special) {
        if (const std::optional<int> d = mallDiscount(goods->nCurrCost, goods->nPrimeCost)) {
            // mallDiscount returns 1 to 9, so d - 1 stays within the nine badges.
            setImage(img_badge, std::string(kBadgeFolder) + kDiscountBadges[*d - 1]);
            show(img_badge, true);
        }
    } else if (stock.btServNum != -1 || stock.nStock > -1) {
        // Outside the Special tab a limited stock, even one sold out, takes the badge before a
        // time limit does.
        setImage(img_badge, kMallStockBadge);
        show(img_badge, true);
    } else if (goods->btTimeLimit != 0) {
        setImage(img_badge, kMallTimeBadge);
        show(img_badge, true);
    }
}

// Checks the purchase again at the moment of the tap, against the current lists, clock and
// balances, not what the cell shows. The first failing check gives its message and ends the
// purchase, in the order expiry, stock, VIP level, balance, bag.
void CShopCell::buy() const {
    if (!data) return;
    const int64_t goodsId = goodsOf(*data);
    const int tab = state().tab;
    // On the Special tab the listed goods of shop type 1, not the hot list.
    const Mall_StockData* stock = listedGoods(tab, goodsId);
    const std::optional<ShopMallRow> goods = shopMallRow(goodsId);
    if (!stock || !goods) {
        engine::logDebug(kTag, "mall goods ", goodsId, " is not a listed goods of the tab; no purchase");
        return;
    }
    // Goods can still be bought in the very second of tEndTime and expire after it. Without a time
    // limit or an end time the clock is not looked at.
    if (goods->btTimeLimit != 0 && goods->tEndTime > 0 && TimeManager.GetServerTimeSeconds() > goods->tEndTime) {
        pushMsg(kMallExpiredMsg);
        return;
    }
    if (stock->btServNum == 0 || stock->nStock == 0) {
        pushMsg(kMallSoldOutMsg);
        return;
    }
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    if (goods->dwVipLvLimit > role->VIPLevel) {
        pushMsg(kMallVipMsg);
        return;
    }
    const int64_t price = goods->nCurrCost;
    // This asks for the price of one purchase only. A price type without a balance here passes on
    // to the next check.
    if (const std::optional<int64_t> balance = balanceOf(*role, goods->btPriceType); balance && *balance < price) {
        reportShortfall(goods->btPriceType);
        return;
    }
    if (PackageInfo.roleBagIsFull()) {
        g_MsgBox_BagIsFull();
        return;
    }
    const Item_Base_Data* item = findItemBase(goods->nItemID);
    // The most that can be bought starts at the item's dwMaxCount, is replaced by a positive
    // btServNum and then lowered by a smaller positive nStock. With 99, 20 and 5 it goes from 99
    // to 20 to 5; counts of -1 leave 99.
    int64_t most = item ? item->dwMaxCount : 0;
    if (stock->btServNum > 0) most = stock->btServNum;
    if (stock->nStock > 0 && stock->nStock < most) most = stock->nStock;
    PushUI(UI_ConvenienceBuy(g_shopType.SHOP, goodsId, std::nullopt, price, goods->btPriceType, most));
}

engine::Node* UI_Shop() { return UI_Shop(g_shopTab.Special); }

engine::Node* UI_Shop(int tab) {
    engine::logDebug(kTag, "UI_Shop ", tab);
    if (tab < g_shopTab.Special || tab > g_shopTab.Stone) {
        engine::logWarn(kTag, "the mall has no tab ", tab, "; it opens on the Special tab");
        tab = g_shopTab.Special;
    }
    // A mall already open is closed first, so calling this again switches to the wanted tab with a
    // newly built screen.
    CloseUI_Shop();
    engine::Layout* root = page().open("the mall does not open");
    // A failed opening returns before full-screen mode is switched on, so nothing is left to undo.
    if (!root) return nullptr;
    page().onTap(kMallClose, CloseUI_Shop, {.enableTouch = true, .sound = playButtonSound});
    for (int n = 1; n <= kTabCount; ++n) {
        // The Special, Normal and VIP tabs click; the Bind and Stone tabs do not.
        page().onTap(kMallTabBase + n, [n] { selectTab(n); },
                     {.enableTouch = true, .sound = n <= g_shopTab.VIP ? playButtonSound : nullptr});
    }
    page().onTap(kMallRecharge, [] { PushUI(UI_PayUi()); }, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kMallRefresh, mallFreshHotList, {.enableTouch = true});
    // Only the button is hidden: the Stone tab can still be opened by passing it as the argument,
    // which the range test above allows.
    show(page().need(kMallTabBase + g_shopTab.Stone), false);
    // InitUI_Shop sets the tab and creates the list handler that UpdateUI_Shop fills, so their
    // order matters.
    InitUI_Shop(tab);
    UpdateUI_Shop();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_Shop(int tab) {
    if (!page().isOpen()) return;
    MallState& s = state();
    s.tab = tab;
    s.shown = {-1, -1, -1, -1};
    page().timer([] { playEffect(kInterfaceSound); }, kOpenSoundDelay, 0, "商城打开音效");
    richIn(page().need(kMallHintLabel), kMallHint, "居中", kHintWidth);
    // The old handler goes before the list area is looked up. If the area is missing the handler
    // stays null, which the other functions test for.
    s.list.reset();
    if (auto* area = page().need<engine::Widget>(kMallList)) {
        s.list = std::make_unique<AutoListViewHandler<MallLine>>();
        s.list->set_items_margin(0);
        s.list->init(area, engine::ScrollDirection::Vertical, fillLine, makeLine, {});
    }
    TimeManager.AddSchedulerFunction(kMallSchedulerKey, shopScheduler);
}

// Redraws tabs, goods and balances from current data; it does nothing while the mall is closed.
// The jump to the top is made on request, on the Special tab, and needs at least one line.
void UpdateUI_Shop(bool scrollTop) {
    if (!page().isOpen()) return;
    MallState& s = state();
    paintTabs();
    rebuildLists();
    if (s.list) {
        s.list->refresh_all_item(lines());
        if (scrollTop && s.tab == g_shopTab.Special && s.list->entryCount() > 0) s.list->jump_to_item(1);
    }
    drawMoney();
}

void UpdateUI_Shop_Money() {
    if (!page().isOpen()) return;
    drawMoney();
}

void CloseUI_Shop() {
    // Without this test, closing a mall that is not open would switch off full-screen mode that
    // another screen may be using.
    if (!page().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    MallState& s = state();
    // The handler refers to list views inside the screen, so it is released while they still
    // exist, before the page closes.
    if (s.list) {
        s.list->release();
        s.list.reset();
    }
    page().close();
    TimeManager.RemoveSchedulerFunction(kMallSchedulerKey);
}

void SetVisibleUI_Shop(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Shop() { return page().visible(); }

void mallFreshHotList() {
    const Actor_Data* role = Player_GetPlayers();
    const int64_t vip = role ? role->viplvl : 0;
    // The table rows are one above the VIP level: level 0 reads row 1.
    const std::optional<FreshHotMallRow> row = freshHotMallRow(vip + 1);
    if (!row) engine::logWarn(kTag, kFreshHotMallTable, " has no row for VIP level ", vip, "; no refresh left");
    // The refreshes left are the allowance less those used: 3 allowed and 1 used leave 2. Without
    // a row the allowance is 0, so the return below comes before row is read for the price.
    const int64_t left = (row ? row->FreshTimes : 0) - ShopInfoManager.getShopSpeicalFreshTimes();
    if (left <= 0) {
        pushMsg(kMallNoRefreshMsg);
        return;
    }
    const std::string text = "/dj刷新商城物品需要消耗" + std::to_string(row->NeedYB) + "元宝,是否继续?（今日还可以刷新" +
                             std::to_string(left) + "次）";
    // The refresh is requested from the confirm callback, so opening the prompt costs nothing.
    PushUI(UI_FuBen_Trips(text, [] { g_freshShopSpeical(); }, nullptr));
}

void shopScheduler() {
    MallState& s = state();
    const int64_t now = TimeManager.GetServerTimeSeconds();
    if (now - s.minuteMark < kMinuteSeconds) return;
    // The mark moves before the tab is tested, so the minute also counts as used when the mall is
    // closed or shows another tab. As it starts at 0, the first call of a run acts at once.
    s.minuteMark = now;
    if (!page().isOpen() || s.tab != g_shopTab.Special) return;
    for (CShopCell* cell : mallCells()) {
        if (!cell->isVisible() || !cell->data) continue;
        // The cell is redrawn from the listed stock row, which replaces its hot-offer row and also
        // renews the time left. A goods not among the listed ones keeps its drawing.
        if (const Mall_StockData* stock = listedGoods(g_shopTab.Special, goodsOf(*cell->data))) cell->setCellData(*stock);
    }
}

int mallTab() { return state().tab; }
engine::Node* mallRoot() { return page().root(); }
const std::vector<Mall_StockData>& mallTabList(int shopType) { return listOfType(shopType); }
int64_t mallMinuteMark() { return state().minuteMark; }

// Collects both cells of each line, including hidden ones. The pointers belong to the list and are
// good only until it is rebuilt or released.
std::vector<CShopCell*> mallCells() {
    std::vector<CShopCell*> out;
    MallState& s = state();
    if (!s.list || !s.list->list_view) return out;
    for (engine::Widget* line : s.list->list_view->getItems())
        for (int tag : {kLineCellA, kLineCellB})
            if (auto* cell = dynamic_cast<CShopCell*>(line->getChildByTag(tag))) out.push_back(cell);
    return out;
}

// Returns tab, lists, shown balances and minute mark to their starting values and stops the
// scheduler. It does not close the page.
void resetMallScreen() {
    MallState& s = state();
    s.list.reset();
    s = MallState();
    TimeManager.RemoveSchedulerFunction(kMallSchedulerKey);
}

}  // namespace client
