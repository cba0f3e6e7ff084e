// The spirit-stone shop tab: the mall goods of shop type 5 two to a row, from the goods state
// the shop keeps, with the spirit-stone balance; each cell's buy button refuses what cannot be
// bought and opens the shared buy dialog. Also the treasure gift popup, which nothing opens.
#include <algorithm>
#include <memory>
#include <string>

#include "client/activities/ActivityScreens.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/BagFullPrompt.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/items/PackageInfo.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/shop/ShopGoods.h"
#include "client/shop/ShopRefresh.h"
#include "client/shop/ShopScreens.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureRefresh.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr const char* kMallTable = "mydb_ShopMall_tbl";
constexpr float kCellGap = 10;

using Row = std::vector<Mall_StockData>;

// Built on first use and shared by the tab's functions; it takes its log options from the helper
// the slot screen uses.
ScreenSlot& page() {
    static ScreenSlot slot(kShopLayout, wuXingSlotOptions(kShopLayout));
    return slot;
}

ScreenSlot& gift() {
    static ScreenSlot slot(kZBZSLayout, wuXingSlotOptions(kZBZSLayout));
    return slot;
}

struct State {
    // The balance last written to the label. -1 means not drawn yet, which keeps a real balance of
    // 0 from being mistaken for one already shown.
    int64_t drawn = -1;
    std::unique_ptr<AutoListViewHandler<Row>> list;
};

// The list handler holds list views of the tab: it goes with the frame's reset and the exit.
State& state() {
    static State s;
    static ReleaseHook hook([] { s.list.reset(); });
    return s;
}

// Null when either the table or the row is missing, so callers need just one test.
const DataRow* goodsRow(int64_t goodsId) {
    const DataTable* table = findDataTable(kMallTable);
    return table ? table->row(goodsId) : nullptr;
}

// Equipmentquality for equipment (treasures included), else nQuality; 0 without a row.
int64_t qualityOf(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    if (!base) return 0;
    if (itemClassOfKind(base->dwType) == g_ItemType.Type_Equip) {
        const DataTable* equip = findDataTable("mydb_item_equip_tbl");
        if (const DataRow* row = equip ? equip->row(templateId) : nullptr) return row->integer("Equipmentquality");
    }
    // Equipment without a row of its own in the equipment table also ends up here and uses the
    // base quality.
    return base->nQuality;
}

struct Listed {
    Mall_StockData state;
    // Points into the mall table and is not owned. The state beside it is a copy, and the quality
    // is worked out once so that the sort does not look it up for each comparison.
    const DataRow* row;
    int64_t quality;
};

std::vector<Listed> goodsList() {
    const Actor_Data* role = Player_GetPlayers();
    // Without a role or its attributes the level is 0, so goods with a level limit above 0 are
    // left out.
    const int64_t level = role && role->Attribute ? role->Attribute->Level : 0;
    std::vector<Listed> out;
    for (const Mall_StockData& goods : ShopInfoManager.getShopItemList()) {
        const DataRow* row = goodsRow(goods.nGoodsID);
        if (!row) {
            engine::logDebug(kTag, "goods ", goods.nGoodsID, " is not in the mall table; not listed");
            continue;
        }
        // Sale flag, level and shop type decide what is listed. The VIP limit does not: such goods
        // are shown and buy() refuses them.
        if (row->integer("btOnSale") != 1 || level < row->integer("dwLvLimit") ||
            row->integer("btShopType") != kShopShopType) {
            continue;
        }
        out.push_back({goods, row, qualityOf(row->integer("nItemID"))});
    }
    // The order is btType ascending, then each later key descending, starting with quality. The
    // sort is stable, so goods equal in all keys keep the order of the shop state.
    std::stable_sort(out.begin(), out.end(), [](const Listed& a, const Listed& b) {
        const DataRow& x = *a.row;
        const DataRow& y = *b.row;
        auto key = [](const DataRow& r, const char* field) { return r.integer(field); };
        if (key(x, "btType") != key(y, "btType")) return key(x, "btType") < key(y, "btType");
        if (a.quality != b.quality) return a.quality > b.quality;
        for (const char* field : {"dwVipLvLimit", "btTimeLimit", "tEndTime", "btServNumLimt"}) {
            if (key(x, field) != key(y, field)) return key(x, field) > key(y, field);
        }
        // The difference is negative for reduced goods and the larger one comes first: 80 against
        // 100 gives -20 and precedes 50 against 100, which gives -50. Equal differences fall back
        // to the higher current price.
        const int64_t dx = key(x, "nCurrCost") - key(x, "nPrimeCost");
        const int64_t dy = key(y, "nCurrCost") - key(y, "nPrimeCost");
        if (dx != dy) return dx > dy;
        return key(x, "nCurrCost") > key(y, "nCurrCost");
    });
    return out;
}

// The one source for drawing, refreshing and buying, so a purchase is checked against the same
// filter that filled the list.
std::vector<Mall_StockData> goodsStates() {
    std::vector<Mall_StockData> out;
    for (const Listed& l : goodsList()) out.push_back(l.state);
    return out;
}

void setImage(engine::Node* node, const std::string& path) {
    // The cast yields null for a missing node as well as for one of another type, so both are
    // ignored. An empty path keeps the picture already there.
    if (auto* image = dynamic_cast<engine::ImageView*>(node); image && !path.empty()) image->loadTexture(path);
}

void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

void showNode(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The goods are ignored on purpose: a row is built with two blank cells and fillRow puts the
// content in, so one row can serve different goods.
engine::Ref<engine::Widget> makeRow(const Row&) {
    engine::Ref<engine::Widget> row = engine::Layout::create();
    float x = 0;
    float height = 0;
    for (int tag : {1, 2}) {
        engine::Ref<CWXShopCell> cell = CWXShopCell::create();
        cell->setTag(tag);
        cell->setPosition(x, 0);
        x += cell->getContentSize().width + kCellGap;
        height = std::max(height, cell->getContentSize().height);
        row->addChild(cell.get());
    }
    // The loop adds a gap after each cell, so the last one is taken off: two cells 300 wide bring
    // x to 620, and the row becomes 610 wide.
    row->setContentSize({x - kCellGap, height});
    return row;
}

engine::Widget* fillRow(engine::Widget* row, const Row& goods) {
    for (int tag : {1, 2}) {
        auto* cell = dynamic_cast<CWXShopCell*>(row->getChildByTag(tag));
        if (!cell) continue;
        // Hidden first, so that a reused cell does not keep old goods on view. With five goods the
        // last row holds one, and its second cell stays hidden here.
        cell->setVisible(false);
        const size_t index = static_cast<size_t>(tag - 1);
        if (index >= goods.size()) continue;
        cell->setName(std::to_string(goods[index].nGoodsID));
        cell->setVisible(true);
        // Runs after the cell is made visible; if the goods cannot be resolved, the cell remains
        // on screen with what it had.
        cell->setCellData(goods[index]);
    }
    return row;
}

}  // namespace

// Integer division drops the remainder, so the text never overstates the balance: 12999 becomes
// "1万", 250000000 becomes "2亿", and 9999 is printed in full.
std::string wuXingShopBalanceText(int64_t value) {
    if (value >= 100000000) return std::to_string(value / 100000000) + "亿";
    if (value >= 10000) return std::to_string(value / 10000) + "万";
    return std::to_string(value);
}

// Takes seconds and returns an empty text for 0 or less. The first minute reads as one minute, so
// a running offer does not show zero.
std::string wuXingShopTimeLeft(int64_t r) {
    if (r <= 0) return {};
    if (r <= 60) return "剩余1分";
    if (r <= 3600) return "剩余" + std::to_string(r / 60) + "分";
    // Up to a whole day is given in hours and minutes, with zero minutes left out: 5400 gives
    // "剩余1小时30分", 7200 gives "剩余2小时".
    if (r <= 86400) {
        const int64_t h = r / 3600;
        const int64_t m = (r - 3600 * h) / 60;
        return "剩余" + std::to_string(h) + "小时" + (m != 0 ? std::to_string(m) + "分" : "");
    }
    // Beyond a day the minutes are dropped: 90000 seconds are 1 day and 1 hour, and 86401 reads as
    // just one day.
    const int64_t d = r / 86400;
    const int64_t h = (r - 86400 * d) / 3600;
    return "剩余" + std::to_string(d) + "天" + (h != 0 ? std::to_string(h) + "小时" : "");
}

engine::Ref<CWXShopCell> CWXShopCell::create() {
    engine::Ref<CWXShopCell> cell = engine::make<CWXShopCell>();
    cell->setAnchorPoint({0, 0});
    engine::Ref<engine::Layout> layout = LoadUI(kShopCellLayout);
    if (!layout) {
        engine::logError(kTag, "layout \"", kShopCellLayout, "\" is missing; the goods cell is empty");
        // The cell is returned all the same, with its nodes unset; the drawing helpers accept null
        // nodes, so the row can still be built.
        return cell;
    }
    layout->setPosition(0, 0);
    cell->setContentSize(layout->getContentSize());
    cell->addChild(layout.get());
    auto find = [&](int tag) { return FindWidByTag(layout.get(), tag, kShopCellLayout); };
    cell->iconBg = find(kShopCellIconBg);
    cell->img_back = find(kShopCellBack);
    cell->lbl_name = find(kShopCellName);
    cell->lbl_oldPrice = find(kShopCellOldPrice);
    cell->lbl_nowPrice = find(kShopCellNowPrice);
    cell->lbl_yuanJia = find(kShopCellYuanJia);
    cell->lbl_xianJia = find(kShopCellXianJia);
    cell->img_oldMoney = find(kShopCellOldMoney);
    cell->img_newMoney = find(kShopCellNewMoney);
    cell->img_line = find(kShopCellLine);
    cell->lbl_info1 = find(kShopCellInfo1);
    cell->img_info1 = find(kShopCellInfo1Image);
    cell->lbl_info2 = find(kShopCellInfo2);
    cell->img_info2 = find(kShopCellInfo2Image);
    cell->img_info3 = find(kShopCellInfo3);
    cell->img_new = find(kShopCellNew);
    cell->btn_buy = find(kShopCellBuy);
    // The limit line's designed height is remembered here, because setCellData moves that line and
    // has to be able to put it back.
    if (cell->lbl_info1) cell->info1Y_ = cell->lbl_info1->getPositionY();
    if (cell->img_info1) cell->info1ImageY_ = cell->img_info1->getPositionY();
    if (cell->iconBg) {
        engine::Ref<CBagCell> icon = CBagCell::create();
        const engine::Size size = cell->iconBg->getContentSize();
        // Centres the icon by its lower-left corner, leaving half of the spare room on each side.
        icon->setPosition((size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2);
        cell->iconBg->addChild(icon.get());
        cell->icon = icon.get();
    }
    // The button lies inside the cell, so the tap captures a bare pointer; a counting reference
    // here would make the cell hold itself alive.
    CWXShopCell* self = cell.get();
    if (auto* button = dynamic_cast<engine::Widget*>(cell->btn_buy)) {
        ScreenSlot::bindTap(button, [self] { self->buy(); }, {.enableTouch = true});
    }
    return cell;
}

void CWXShopCell::setCellData(const std::optional<Mall_StockData>& row) {
    // Stored before any check, since buy() works from it. An empty value therefore disables
    // buying, while the drawn content is left alone.
    goodData = row;
    if (!row) return;
    const DataRow* goods = goodsRow(row->nGoodsID);
    const Item_Base_Data* base = goods ? findItemBase(goods->integer("nItemID")) : nullptr;
    if (!goods || !base) {
        engine::logDebug(kTag, "goods ", row->nGoodsID, " or its item is missing; the cell stays");
        return;
    }
    // The optional parts are all hidden first and then shown case by case below, because the same
    // cell is filled again with other goods.
    for (engine::Node* node : {lbl_oldPrice, lbl_nowPrice, lbl_yuanJia, lbl_xianJia, img_oldMoney, img_newMoney,
                               img_line, lbl_info1, img_info1, lbl_info2, img_info2, img_info3, img_new}) {
        showNode(node, false);
    }
    showNode(img_back, true);
    if (auto* name = dynamic_cast<engine::Text*>(lbl_name)) {
        name->setString(base->szName);
        // A quality without a colour of its own falls back to white.
        name->setColor(g_quality_color[base->nQuality].value_or(g_color.White));
    }
    if (auto* cell = dynamic_cast<CBagCell*>(icon)) {
        cell->setItem(goods->integer("nItemID"));
        cell->setTouchEnabled(true);
        cell->setTouchEvent();
        if (engine::Sprite* mark = cell->bind()) mark->setVisible(false);
        // The number on the icon is how many items one purchase contains. It appears from 2
        // upwards; for a single item the text is emptied and hidden.
        const int64_t count = goods->integer("btItemNum");
        if (engine::Text* num = cell->num()) {
            num->setString(count > 1 ? std::to_string(count) : "");
            num->setVisible(count > 1);
        }
    }
    const int64_t prime = goods->integer("nPrimeCost");
    const int64_t now = goods->integer("nCurrCost");
    const std::string money = mallPriceIcon(goods->integer("btPriceType"));
    setLabel(lbl_oldPrice, std::to_string(prime));
    setLabel(lbl_nowPrice, std::to_string(now));
    setImage(img_oldMoney, money);
    setImage(img_newMoney, money);
    // The original price, its caption, icon and strike line appear only for a real reduction. At
    // 80 against 100 both prices are shown; at 100 against 100 just the current one.
    const bool discount = now < prime;
    for (engine::Node* node : {lbl_oldPrice, lbl_yuanJia, img_oldMoney, img_line}) showNode(node, discount);
    for (engine::Node* node : {lbl_nowPrice, lbl_xianJia, img_newMoney}) showNode(node, true);

    std::string limit;
    const int64_t servLimit = goods->integer("btServNumLimt");
    const int64_t perLimit = goods->integer("btPerNumLimt");
    // Writes the limit in pale gold, then what is left of it in the given colour: a limit of 5
    // with 3 left reads "5个(3/5)".
    auto line = [](int64_t l, std::string_view colour, int64_t n) {
        return "</F1,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" + std::to_string(l) + "个" +
               "</F1,20," + std::string(colour) + ",noneF/>(" + std::to_string(n) + "/" + std::to_string(l) + ")";
    };
    if (row->btServNum > 0) limit = line(servLimit, g_rich_color.Green, row->btServNum);
    if (row->nStock > 0 && row->nStock > row->btServNum) limit = line(perLimit, g_rich_color.Green, row->nStock);
    // Zero in either count means sold out and replaces whatever line was chosen above with a red
    // one. If both are zero, btServNum decides which limit is named.
    if (row->btServNum == 0 || row->nStock == 0) {
        limit = line(row->btServNum == 0 ? servLimit : perLimit, g_rich_color.Red, 0);
    }
    if (!limit.empty()) {
        growthRich(lbl_info1, limit);
        showNode(lbl_info1, true);
        showNode(img_info1, true);
    }
    bool timeShown = false;
    const int64_t end = goods->integer("tEndTime");
    if (goods->integer("btTimeLimit") != 0 && end > 0) {
        // A negative rest means the end has passed, the same bound at which buy() refuses the
        // purchase.
        const int64_t left = end - TimeManager.GetServerTimeSeconds();
        setLabel(lbl_info2, left < 0 ? "已过期" : wuXingShopTimeLeft(left));
        showNode(lbl_info2, true);
        showNode(img_info2, true);
        timeShown = true;
    }
    // Alone, the limit line takes the lower place of the time line.
    if (lbl_info1 && img_info1 && lbl_info2 && img_info2) {
        const bool lower = !limit.empty() && !timeShown;
        // Written on each fill, in both directions, so that a cell once moved down returns to its
        // designed height when it gets goods with a time line.
        lbl_info1->setPositionY(lower ? lbl_info2->getPositionY() : info1Y_);
        img_info1->setPositionY(lower ? img_info2->getPositionY() : info1ImageY_);
    }
    // For both counts -1 stands for no limit, so a count at 0 or above earns the stock badge. That
    // badge takes precedence; the time badge is used for timed goods without a stock limit.
    if (row->btServNum != -1 || row->nStock > -1) {
        setImage(img_new, kShopStockBadge);
        showNode(img_new, true);
    } else if (goods->integer("btTimeLimit") != 0) {
        setImage(img_new, kShopTimeBadge);
        showNode(img_new, true);
    }
}

void CWXShopCell::buy() {
    if (!goodData) return;
    const int64_t goodsId = goodData->nGoodsID;
    // The list is built anew at the tap, since stock, level or sale state may have changed after
    // the cell was drawn. The cell's own copy supplies nothing but the id.
    const std::vector<Mall_StockData> listed = goodsStates();
    const auto it = std::find_if(listed.begin(), listed.end(),
                                 [goodsId](const Mall_StockData& g) { return g.nGoodsID == goodsId; });
    const DataRow* goods = goodsRow(goodsId);
    if (it == listed.end() || !goods) {
        engine::logDebug(kTag, "goods ", goodsId, " is no longer in the shop; no purchase");
        return;
    }
    const Mall_StockData& state = *it;
    const int64_t end = goods->integer("tEndTime");
    // Refusals run from the goods to the player: expired, sold out, VIP level, money, bag space.
    // The first that applies is the one the player sees.
    if (goods->integer("btTimeLimit") != 0 && end > 0 && TimeManager.GetServerTimeSeconds() > end) {
        pushMsg(kShopExpiredMsg);
        return;
    }
    if (state.btServNum == 0 || state.nStock == 0) {
        pushMsg(kShopSoldOutMsg);
        return;
    }
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    if (goods->integer("dwVipLvLimit") > role->VIPLevel) {
        pushMsg(kShopVipMsg);
        return;
    }
    // The checks below compare the price of one unit with the purse that matches the price type: 0
    // uses yb, 1 bindyb, 3 LingShi and 5 dwGold. Other types pass on to the dialog without a
    // balance check.
    const int64_t price = goods->integer("nCurrCost");
    const int type = static_cast<int>(goods->integer("btPriceType"));
    if (type == 0 && role->yb < price) {
        UI_DaoHu_BuyTips_NoYb();
        return;
    }
    if (type == 1 && role->bindyb < price) {
        pushMsg(kShopBindYbMsg);
        return;
    }
    if (type == 5 && role->dwGold < price) {
        pushMsg(kShopGoldMsg);
        return;
    }
    if (type == 3 && role->LingShi < price) {
        const SysMsgRow* row = findSysMsgRow(kShopLingShiMsg);
        // Too little LingShi opens a prompt instead of a plain message, and its callback leads to
        // the timed activities.
        PushUI(UI_FuBen_Trips(row ? row->CONTENT : "",
                              [] { PushUI(UI_AcitivityInfo(kActivityTabTimed, std::nullopt, nullptr)); }, nullptr));
        return;
    }
    if (PackageInfo.roleBagIsFull()) {
        g_MsgBox_BagIsFull();
        return;
    }
    const Item_Base_Data* base = findItemBase(goods->integer("nItemID"));
    // Upper bound for the amount: the item's dwMaxCount, replaced by btServNum when that is
    // positive, then lowered to nStock if smaller. With 99, 20 and 5 the result is 5; with both
    // counts at -1 it stays 99. Zero cannot occur here, as sold-out goods were refused above.
    int64_t most = base ? base->dwMaxCount : 0;
    if (state.btServNum > 0) most = state.btServNum;
    if (state.nStock > 0 && state.nStock < most) most = state.nStock;
    PushUI(UI_ConvenienceBuy(g_shopType.SHOP, goodsId, std::nullopt, price, type, most));
}

engine::Node* UI_WuXing_Shop() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the spirit-stone shop does not open");
    if (!root) return nullptr;
    InitUI_WuXing_Shop();
    UpdateUI_WuXing_Shop();
    return root;
}

void InitUI_WuXing_Shop() {
    State& s = state();
    // Forces the first money update to draw, even if the balance equals the one shown at the last
    // opening.
    s.drawn = -1;
    page().need(kShopMoney);
    // A handler from an earlier opening is released before a new one is set up on the current list
    // area.
    s.list.reset();
    auto* area = page().need<engine::Widget>(kShopList);
    if (!area) return;
    s.list = std::make_unique<AutoListViewHandler<Row>>();
    s.list->set_items_margin(0);
    const std::vector<Mall_StockData> goods = goodsStates();
    // Goods are split into pairs to match the two cells of a row, so five goods make rows of 2, 2
    // and 1.
    s.list->init(area, engine::ScrollDirection::Vertical, fillRow, makeRow, SplitTable(&goods, 2));
}

void UpdateUI_WuXing_Shop() {
    if (!page().isOpen()) return;
    const std::vector<Mall_StockData> goods = goodsStates();
    // The handler is missing when the layout has no list area; the balance is still updated then.
    if (state().list) state().list->refresh_all_item(SplitTable(&goods, 2));
    UpdateUI_WuXing_ShopMoney();
}

void UpdateUI_WuXing_ShopMoney() {
    if (!page().isOpen()) return;
    const Actor_Data* role = Player_GetPlayers();
    const int64_t value = role ? role->LingShi : 0;
    State& s = state();
    // The raw balance is compared, so an unchanged value costs no rebuild of the rich text.
    if (value == s.drawn) return;
    s.drawn = value;
    growthRich(page().need(kShopMoney), growthRun(g_rich_color.BightOrange, wuXingShopBalanceText(value)), true);
}

void CloseUI_WuXing_Shop() {
    if (!page().isOpen()) return;
    // The handler holds views on this page, so it is released before the page closes.
    state().list.reset();
    page().close();
}

void SetVisibleUI_WuXing_Shop(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Shop() { return page().visible(); }

std::vector<int64_t> wuXingShopGoods() {
    std::vector<int64_t> out;
    for (const Mall_StockData& g : goodsStates()) out.push_back(g.nGoodsID);
    return out;
}

int64_t wuXingShopDrawnBalance() { return state().drawn; }

void resetWuXingShopState() {
    state().list.reset();
    // Returns to the undrawn mark, so the next money update writes the label again.
    state().drawn = -1;
}

// Gift popup.

engine::Node* UI_ZBZS() {
    if (gift().isOpen()) return nullptr;
    engine::Node* root = gift().open("the treasure gift popup does not open");
    if (!root) return nullptr;
    gift().onTap(kZBZSClose, CloseUI_ZBZS);
    gift().onTap(kZBZSPay, [] {
        // The popup closes before the payment screen is pushed, so the two are not open together.
        CloseUI_ZBZS();
        PushUI(UI_PayUi());
    });
    InitUI_ZBZS();
    return root;
}

void InitUI_ZBZS() {
    engine::Node* frame = gift().need(kZBZSIcon);
    if (!frame) return;
    // Cleared first, so that a repeated call replaces the icon instead of stacking a second one on
    // top.
    frame->removeAllChildren();
    engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(kZBZSItem);
    if (!icon) return;
    const engine::Size size = frame->getContentSize();
    // Centres the icon from its own size, as a lower-left position: a 60 wide icon in a 100 wide
    // frame starts at 20.
    icon->setPosition((size.width - icon->getContentSize().width) / 2, (size.height - icon->getContentSize().height) / 2);
    frame->addChild(icon.get());
}

void UpdateUI_ZBZS() {}

void CloseUI_ZBZS() { gift().close(); }

void SetVisibleUI_ZBZS(bool visible) { gift().setVisible(visible); }

std::optional<bool> GetVisibleUI_ZBZS() { return gift().visible(); }

}  // namespace client
