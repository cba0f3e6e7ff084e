// The clan shop: the goods from the table in panels of three, their counts from 6-49, the
// colours of prices and of what is left, the exchange button's guard, the exchange and its
// three kinds of result, and the buttons.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ItemColor.h"
#include "client/clan/JiaZuRiZhi.h"
#include "client/clan/JiaZuShop.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/items/ItemBase.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

// Tags of widgets found under the shop's root. The tags inside a good's cell come from
// JiaZu_ItemModel instead, see cell().
constexpr int kList = 74402, kContribution = 74404, kLog = 74409, kListButton = 74410;
// The sample goods 968111 to 968118: levels 1, 1, 2, 2, 3, 3, 4, 5; prices 5, 50, 99, 100, 500,
// 999, 1000, 60; limits 10, 5, 1500, 3, 20, 1, 2, 8.
constexpr int64_t kFirst = 968111;

// Drives the real shop screen through fed messages and taps. The tests read the drawn widgets
// through panel() and cell(), so open() must have set root_ before either is used.
class ClanShopTest : public clantest::ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        for (const char* f : {"clan_shop.json", "clan_log.json"}) {
            // A layout that fails to load ends SetUp() here, and gtest then skips the test body,
            // so no test runs against half a screen. The log's layout is needed because one test
            // leaves the shop for the log.
            ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + f), 2);
        }
        ASSERT_TRUE(loadItemBaseTable());
        loadDataTable(kClanMallTable);
        bindMsg(6, 49, CallBack_6_49);
        bindMsg(6, 23, CallBack_6_23);
        // Held by reference, so the two values below land in the shared record. Level 3 and
        // contribution 500 sit on the edge for the fifth good (level 3, price 500) and below the
        // seventh (level 4, price 1000).
        JiaZuData& r = Player_JiaZu_Data();
        r.stClanDB.dwLevel = 3;
        r.stClanMember.stMemberDB.CurrentContribution = 500;
    }
    // Feeds a 6-49 with pairs of item id and number already exchanged, then lets ten frames pass
    // for the redraw. An empty list sends a message without entries, which the shop treats
    // differently from an entry with count 0.
    void counts(const std::vector<std::pair<int64_t, int>>& exchanged) {
        netData::stClanMallCount msg;
        for (const auto& [id, n] : exchanged) {
            netData::MallCountData* d = msg.add_infos();
            d->set_itemid(static_cast<int32_t>(id));
            d->set_count(n);
        }
        socket.feed(make_cmd(6, 49), msg);
        frames(10);
    }
    engine::Node* open() {
        root_ = UI_JiaZu_Shop();
        if (root_) PushUI(root_);
        frames(10);
        return root_;
    }
    // Returns null past the last panel, which lets a test assert that a panel does not exist. Only
    // works after open(), as it searches under root_.
    engine::Widget* panel(size_t i) {
        const auto items = dynamic_cast<engine::ListView*>(under(root_, kList))->getItems();
        return i < items.size() ? items[i] : nullptr;
    }
    // Good number panelIndex * 3 + k, counted from 0: cell(1, 2) is good 5, id 968116. The member
    // pointer picks which tag of place k is looked up, so one helper serves the name, price, count
    // and button.
    engine::Node* cell(size_t panelIndex, size_t k, int JiaZu_ShopCellTags::*part) {
        return deep(panel(panelIndex), JiaZu_ItemModel[k].*part);
    }
    // Needs both signs of an active button, touch enabled and no HD shader. A false result
    // therefore means that at least one of them says disabled, not necessarily both.
    bool usable(size_t p, size_t k) {
        auto* button = dynamic_cast<engine::Widget*>(cell(p, k, &JiaZu_ShopCellTags::DuiHuanbg));
        return button->isTouchEnabled() && !wears(button, ShaderKey::HD);
    }
    engine::Node* root_ = nullptr;
};

TEST_F(ClanShopTest, EightGoodsMakeThreePanelsAfterTheFirstCounts) {
    open();
    EXPECT_TRUE(getJiaZuItemList().empty()) << "no goods before the first 6-49";
    EXPECT_FALSE(panel(0));
    // Count 0 leaves the third good its whole limit; the entry is there so that the message is not
    // empty.
    counts({{kFirst + 2, 0}});
    ASSERT_EQ(getJiaZuItemList().size(), 3u);
    // Eight goods fill 3 + 3 + 2 places, so the last panel's third place has no good. Item id 0
    // marks it, and its cell has to be hidden rather than left with stale content.
    EXPECT_EQ(getJiaZuItemList()[2].tbl3.ItemId, 0);
    ASSERT_TRUE(panel(2));
    EXPECT_TRUE(cell(2, 1, &JiaZu_ShopCellTags::ParentTag)->isVisible());
    EXPECT_FALSE(cell(2, 2, &JiaZu_ShopCellTags::ParentTag)->isVisible());
    EXPECT_EQ(textOf(root_, kContribution), "500");
    // The good of 1500 shows 999 in purple; the price of 99 is blue.
    auto* left = dynamic_cast<engine::Text*>(cell(0, 2, &JiaZu_ShopCellTags::CanChange));
    // Limit 1500 minus 0 exchanged leaves 1500, and the text is capped at three digits.
    EXPECT_EQ(left->getString(), "999");
    EXPECT_EQ(left->getColor(), g_color.Purple);
    EXPECT_EQ(cell(0, 2, &JiaZu_ShopCellTags::PersonContr)->getColor(), g_color.Blue);
    // Panel 2, place 0 is good 968117 with price 1000, the first value above the purple range.
    EXPECT_EQ(cell(2, 0, &JiaZu_ShopCellTags::PersonContr)->getColor(), g_color.BightOrange);
    auto* name = dynamic_cast<engine::Text*>(cell(0, 0, &JiaZu_ShopCellTags::Name));
    EXPECT_EQ(name->getString(), "家族木符");
    EXPECT_EQ(name->getColor(), Item_Color(kFirst));
    // This good is of level 4 while the clan is at 3, and it wears another background than the
    // level 1 good checked last. The number image follows the good's own level.
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(cell(2, 0, &JiaZu_ShopCellTags::JiaZuLevelBgIcon))->getFile(),
              "res/UIEditor/zerarurezudare/faction/jsp_02.png");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(cell(2, 0, &JiaZu_ShopCellTags::JiaZuLevel))->getFile(),
              "res/UIEditor/zerarurezudare/faction/jsp_03_4.png");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(cell(0, 0, &JiaZu_ShopCellTags::JiaZuLevelBgIcon))->getFile(),
              "res/UIEditor/zerarurezudare/faction/jsp_01.png");
}

TEST_F(ClanShopTest, TheButtonGuardsCountContributionAndClanLevel) {
    // Fed before the shop opens: the list keeps the counts, and open() draws from them. Good
    // 968116 has limit 1 and 1 exchanged, so 0 are left.
    counts({{kFirst + 5, 1}});
    open();
    EXPECT_TRUE(usable(0, 0));
    // Nothing left: 0 in red and a disabled button.
    EXPECT_EQ(dynamic_cast<engine::Text*>(cell(1, 2, &JiaZu_ShopCellTags::CanChange))->getString(), "0");
    EXPECT_EQ(cell(1, 2, &JiaZu_ShopCellTags::CanChange)->getColor(), g_color.Red);
    EXPECT_FALSE(usable(1, 2));
    EXPECT_FALSE(usable(2, 0)) << "clan level 3 below 4";
    // Good 968115 sits on both limits at once, level 3 at clan level 3 and price 500 with 500
    // owned, so both comparisons must include equality.
    EXPECT_TRUE(usable(1, 1)) << "500 covers 500";
    // Changing the record redraws nothing by itself; the cells follow with the next 6-49 that has
    // entries. Level 5 takes the clan level out of play, so that the contribution alone decides
    // below.
    Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution = 50;
    Player_JiaZu_Data().stClanDB.dwLevel = 5;
    counts({});
    EXPECT_EQ(getJiaZuItemList()[1].tbl3.canDuiHuan, 1) << "the full limits again";
    EXPECT_EQ(dynamic_cast<engine::Text*>(cell(1, 2, &JiaZu_ShopCellTags::CanChange))->getString(), "0")
        << "an empty 6-49 leaves the open shop as drawn";
    // One entry is enough to redraw the whole shop, including cells the message does not name.
    counts({{kFirst, 0}});
    EXPECT_EQ(dynamic_cast<engine::Text*>(cell(1, 2, &JiaZu_ShopCellTags::CanChange))->getString(), "1");
    EXPECT_FALSE(usable(2, 1)) << "50 below the price of 60";
    EXPECT_TRUE(usable(0, 1));
    EXPECT_EQ(textOf(root_, kContribution), "50");
    // A tap asks for one piece of the good in the tapped cell, here the second, 968112, whose
    // price of 50 equals what is owned.
    tap(cell(0, 1, &JiaZu_ShopCellTags::DuiHuanbg));
    const auto asked = socket.last<netData::stQueryClanMall>(make_cmd(6, 22));
    EXPECT_EQ(asked.itemid(), kFirst + 1);
    EXPECT_EQ(asked.num(), 1);
}

// The shop is never opened here: the reply's message does not depend on the screen. A code left
// unset is 0, the success case.
TEST_F(ClanShopTest, TheResultsShowTheirMessages) {
    netData::stQueryClanMall_Ret ret;
    ret.set_itemid(static_cast<int32_t>(kFirst + 3));
    ret.set_num(2);
    socket.feed(make_cmd(6, 23), ret);
    EXPECT_EQ(lastMsgId(), 380143);
    const std::string orange(g_rich_color.BightOrange);
    // The expected text switches to the item's own colour for its name and back to orange, so the
    // amount after it is orange again.
    const std::string run = "</F1,20," + orange + ",noneF/>获得</F1,20," + std::string(Item_RichColor(kFirst + 3)) +
                            ",noneF/>家族紫符</F1,20," + orange + ",noneF/>";
    EXPECT_EQ(lastMsgText(), "兑换成功，" + run + "×2");
    // The expected run above is built with the same Item_RichColor, so a wrong colour would match
    // itself there. This line pins the actual value.
    EXPECT_EQ(Item_RichColor(kFirst + 3), g_rich_color.Purple);
    for (auto [code, id] : {std::pair{99, 92007}, std::pair{8, 92007}, std::pair{1, 92000}}) {
        ret.set_thecode(code);
        socket.feed(make_cmd(6, 23), ret);
        EXPECT_EQ(lastMsgId(), id) << code;
    }
}

TEST_F(ClanShopTest, ColoursFollowTheirRanges) {
    struct Case {
        int64_t value;
        engine::Color3B price, left;
    };
    // Both sides of each border are listed. The two functions differ at the ends: a price of 1000
    // or more turns orange while a count stays purple, and -1 falls through to orange as a price
    // but is red like 0 as a count.
    for (const Case& c : std::vector<Case>{{0, g_color.Green, g_color.Red},
                                           {9, g_color.Green, g_color.Green},
                                           {10, g_color.Blue, g_color.Blue},
                                           {99, g_color.Blue, g_color.Blue},
                                           {100, g_color.Purple, g_color.Purple},
                                           {999, g_color.Purple, g_color.Purple},
                                           {1000, g_color.BightOrange, g_color.Purple},
                                           {-1, g_color.BightOrange, g_color.Red}}) {
        EXPECT_EQ(clanShopPriceColour(c.value), c.price) << c.value;
        EXPECT_EQ(clanShopLeftColour(c.value), c.left) << c.value;
    }
}

TEST_F(ClanShopTest, TheLogButtonClosesTheShopAndTheListButtonKeepsIt) {
    open();
    tap(under(root_, kListButton));
    EXPECT_TRUE(getJiaZuShopMainNode());
    // This tap closes the shop, so the checks after it go through the global getters and no longer
    // through root_. Opening the log also has to ask the server for its entries, exactly once.
    tap(under(root_, kLog));
    EXPECT_FALSE(getJiaZuShopMainNode());
    EXPECT_TRUE(GetVisibleUI_JiaZu_RiZhi());
    EXPECT_EQ(socket.count(make_cmd(6, 125)), 1);
}

}  // namespace
