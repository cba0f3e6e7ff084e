// The portable shop: the buy-back request at every opening, the buy list in key order in lines
// of two, the tabs, the buy-back entries with their counts and positions, the buy dialog's
// arguments, a 4-113 while closed, and the tip of a sold item by its kind.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "about_trade.pb.h"
#include "client/equip/EquipTip.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GodWeapon.h"
#include "client/items/ItemTips.h"
#include "client/items/BagCell.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/PShop.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// The fixture opens the shop and reads it through its widgets, as a player would see it. Server
// replies are passed straight to UpdateUI_PShop(), while requests are checked on the fixture's
// socket.
class PShopTest : public shoptest::ShopFixture {
protected:
    PShopTest()
        : ShopFixture({"pshop.json", "convenience_buy.json", "equip_tip.json", "godweapons.json", "item_tip.json"}) {}
    void SetUp() override {
        ShopFixture::SetUp();
        // The buy list comes from this table, so it has to be loaded before the first opening.
        loadDataTable(kPShopTable);
        role()->dwGold = 4321;
    }
    // The tests end with different screens open, the first with the buy dialog and the last with
    // the item tip. The tips and the dialog are closed before the shop they were opened from.
    void TearDown() override {
        CloseUI_EquipmentInfoNewLayout();
        CloseUI_GodWeaponView();
        CloseUI_ItemInfoView();
        CloseUI_ConvenienceBuy();
        CloseUI_PShop();
        ShopFixture::TearDown();
    }
    void open() {
        PushUI(UI_PShop());
        frames(3);
    }
    static engine::Node* widget(int tag) { return FindWidByTag(pShopRoot(), tag, "随身商店01"); }
    // The cells share one layout and so the same tags; the search must start at the cell itself to
    // find that cell's part.
    static engine::Node* cellPart(engine::Widget* cell, int tag) { return FindWidByTag(cell, tag, kPShopCellLayout); }
    // pShopCells() also holds hidden cells, such as the unused half of a last line, so a count of
    // goods has to go by visibility.
    static std::vector<engine::Widget*> shown() {
        std::vector<engine::Widget*> out;
        for (engine::Widget* c : pShopCells())
            if (c->isVisible()) out.push_back(c);
        return out;
    }
    // The index is the entry's position in the buy-back list, counted from 0. The base id is
    // written to both the entry and its item data, and the price is 10 a piece, so three pieces
    // give 30.
    static Repurchase_Data sold(int64_t item, int64_t num, int index) {
        Repurchase_Data r;
        r.dwBaseID = item;
        r.nNum = num;
        r.salePrice = 10 * num;
        r.index = index;
        r.itemData.dwBaseID = item;
        return r;
    }
    static std::string nameOf(engine::Widget* cell) {
        return dynamic_cast<engine::Text*>(cellPart(cell, kPCellName))->getString();
    }
};

TEST_F(PShopTest, TheBuyTabListsEveryGoodsInKeyOrderInLinesOfTwo) {
    open();
    EXPECT_EQ(socket.count(make_cmd(4, 112)), 1) << "every opening asks for the buy-back list";
    // While the shop is open, asking for it again returns no new screen and must not repeat the
    // buy-back request.
    EXPECT_EQ(UI_PShop(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(4, 112)), 1) << "nothing sent while open";
    const std::vector<PShopGoods>& goods = pShopBuyList();
    ASSERT_FALSE(goods.empty());
    // The strict comparison rules out a repeated key as well as a wrong order.
    for (size_t i = 1; i < goods.size(); ++i) EXPECT_LT(goods[i - 1].index, goods[i].index);
    EXPECT_EQ(pShopTab(), kPShopTabBuy);
    // The table's first rows are the rune shop's goods (10001 on), which name no nItemID: they
    // are left out, and every goods listed has its item.
    ASSERT_NE(findDataTable(kPShopTable)->row(10001), nullptr);
    // The row was just shown to exist in the table, so its absence from the list proves that it
    // was filtered out and not merely missing from the data.
    for (const PShopGoods& g : goods) {
        EXPECT_NE(g.index, 10001);
        EXPECT_NE(findItemBase(g.nItemID), nullptr) << g.index;
    }
    const std::vector<engine::Widget*> cells = shown();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(nameOf(cells[0]), findItemBase(goods[0].nItemID)->szName);
    EXPECT_TRUE(cellPart(cells[0], kPCellBuy)->isVisible());
    EXPECT_FALSE(cellPart(cells[0], kPCellBuyBack)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(widget(kPShopGold))->getString(), "4321");
    tap(cellPart(cells[0], kPCellBuy));
    frames(1);
    ASSERT_TRUE(lastConvenienceBuy());
    EXPECT_EQ(lastConvenienceBuy()->shopType, g_shopType.SS_SHOP);
    // The dialog gets the goods' key in the shop table, not the item id; the item only supplies
    // the largest count.
    EXPECT_EQ(lastConvenienceBuy()->goodsId, goods[0].index);
    EXPECT_EQ(lastConvenienceBuy()->price, goods[0].Price);
    EXPECT_EQ(lastConvenienceBuy()->maxCount, findItemBase(goods[0].nItemID)->dwMaxCount);
}

TEST_F(PShopTest, TheBuyBackTabShowsTheReplysEntriesByPositionAndKeepsThemToTheNextOpening) {
    open();
    tap(widget(kPShopRepurchaseTab));
    frames(3);
    EXPECT_EQ(pShopTab(), kPShopTabRepurchase);
    EXPECT_TRUE(shown().empty()) << "before any reply";
    // The entries arrive as positions 1, 0, 2 and must be shown as 0, 1, 2: one 1001001, three
    // 1001002, two 1001001. Three entries fill one line and half of the next.
    UpdateUI_PShop(std::vector<Repurchase_Data>{sold(1001002, 3, 1), sold(1001001, 1, 0), sold(1001001, 2, 2)});
    frames(3);
    const std::vector<engine::Widget*> cells = shown();
    ASSERT_EQ(cells.size(), 3u) << "an odd count leaves the last line's second cell hidden";
    auto* first = dynamic_cast<CBagCell*>(cellPart(cells[0], kPCellIcon)->getChildByTag(kPCellIconTag));
    auto* second = dynamic_cast<CBagCell*>(cellPart(cells[1], kPCellIcon)->getChildByTag(kPCellIconTag));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->modelId(), 1001001) << "sorted by position";
    EXPECT_FALSE(first->num()->isVisible()) << "a count of 1 is hidden";
    EXPECT_TRUE(second->num()->isVisible());
    EXPECT_EQ(second->num()->getString(), "3");
    EXPECT_TRUE(cellPart(cells[0], kPCellBuyBack)->isVisible());
    tap(cellPart(cells[0], kPCellBuyBack));
    frames(1);
    ASSERT_EQ(socket.count(make_cmd(4, 110)), 1);
    // The request names the position because the item id would be ambiguous: 1001001 is in the
    // list twice, at positions 0 and 2.
    EXPECT_EQ(socket.last<netData::stQueryBuySelledItem>(make_cmd(4, 110)).nnum(), 0) << "the first entry's position";

    // Tapping the selected tab does nothing; reopening selects Buy and keeps the old list.
    const size_t sent = socket.sent().size();
    tap(widget(kPShopRepurchaseTab));
    frames(1);
    EXPECT_EQ(socket.sent().size(), sent);
    CloseUI_PShop();
    // An empty reply would clear the list if it were accepted, so the three entries still held
    // afterwards show that it was ignored.
    UpdateUI_PShop(std::vector<Repurchase_Data>{});
    EXPECT_EQ(pShopBuyBackList().size(), 3u) << "a reply while closed is dropped";
    open();
    EXPECT_EQ(pShopTab(), kPShopTabBuy);
    tap(widget(kPShopRepurchaseTab));
    frames(3);
    EXPECT_EQ(shown().size(), 3u) << "the kept list until the new reply";
    // The same empty reply that was dropped while closed is accepted now that the shop is open.
    UpdateUI_PShop(std::vector<Repurchase_Data>{});
    frames(3);
    EXPECT_TRUE(shown().empty()) << "an empty reply empties the tab";
}

TEST_F(PShopTest, ASoldItemsTipFollowsItsKind) {
    // The table must be loaded before the armour's attributes are looked up in it below.
    loadDataTable("mydb_item_equip_tbl");
    open();
    tap(widget(kPShopRepurchaseTab));
    // Positions 0, 1 and 2 fix the cell order, so iconOf(0) is the armour, iconOf(1) the weapon
    // and iconOf(2) the pill.
    Repurchase_Data armour = sold(944010, 1, 0), weapon = sold(980000, 1, 1), pill = sold(1001001, 2, 2);
    // The two pieces of gear get distinct instance ids, and the armour also carries its table row
    // as attributes. The pill needs neither for its tip.
    armour.itemData.i64ItemID = armour.itemData.id = 7001;
    if (const DataRow* row = findDataTable("mydb_item_equip_tbl")->row(944010)) armour.itemData.E_Attribute = *row;
    weapon.itemData.i64ItemID = weapon.itemData.id = 7002;
    UpdateUI_PShop(std::vector<Repurchase_Data>{armour, weapon, pill});
    frames(3);
    const std::vector<engine::Widget*> cells = shown();
    ASSERT_EQ(cells.size(), 3u);
    auto iconOf = [&](size_t k) { return cellPart(cells[k], kPCellIcon)->getChildByTag(kPCellIconTag); };

    tap(iconOf(0));
    frames(2);
    EXPECT_TRUE(equipTipLayer()) << "equipment: the equipment tip";
    EXPECT_FALSE(getItemInfoViewNode());
    ASSERT_FALSE(equipTipViews().empty());
    EXPECT_TRUE(equipTipViews()[0].buttons.empty()) << "an item outside the bag offers nothing";
    // Each tip is closed before the next tap, because the later checks require that the other
    // kinds of tip are not open.
    CloseUI_EquipmentInfoNewLayout();

    tap(iconOf(1));
    frames(2);
    EXPECT_TRUE(GetVisibleUI_GodWeaponView()) << "a god weapon: the god-weapon tip";
    EXPECT_FALSE(getItemInfoViewNode());
    CloseUI_GodWeaponView();

    tap(iconOf(2));
    frames(2);
    EXPECT_TRUE(getItemInfoViewNode()) << "anything else: the item tip";
    EXPECT_FALSE(equipTipLayer());
}

}  // namespace
