// The duel points: the 7-73 steps (store, title, refusal, the open shop's quiet reply, goods
// rebuilt and counted down, the main screen's label and countdown), the shop's rows in pairs,
// and the title popup's stacked bonuses mid-table and at the top.
#include <gtest/gtest.h>

#include "client/duels/DuelPoints.h"
#include "client/duels/RankingDuel.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "DuelFixture.h"

namespace {

using namespace client;

// Drives the points through 7-73 replies and checks what each one changes: the stored points and
// title, the goods, and the labels of whichever screen is open. The reply's code and its ui flag
// decide how far it goes, so a reply may update the stored values and still leave the screen
// untouched. The title popup is tested apart from the replies, with the points passed in directly.
class DuelPointsTest : public testsupport::DuelFixture {
protected:
    // A code of 0 is success. A ui of 0 makes the reply quiet, with no message. Each pair in infos
    // is an item id and the times it was exchanged, and an id may occur more than once.
    static netData::stQueryRaceJFexhcange_Ret reply(int code, int ui, int jf, int history,
                                                    std::vector<std::pair<int, int>> infos = {}) {
        netData::stQueryRaceJFexhcange_Ret msg;
        msg.set__code(code);
        msg.set__uiret(ui);
        msg.set__jf(jf);
        msg.set__historyjf(history);
        for (auto [id, times] : infos) {
            auto* e = msg.add_infos();
            e->set_itemid(id);
            e->set_times(times);
        }
        return msg;
    }
    static std::string rich(engine::Node* root, int tag) {
        engine::Node* label = under(root, tag);
        return texts(label ? label->getChildByTag(kRichTextContainerTag) : nullptr);
    }
    // The pointer leads into the goods list, which a successful reply rebuilds, so look the goods
    // up again after every reply.
    const JiFenGoods* goods(int64_t id) {
        for (const auto& g : duelGoods())
            if (g.itemID == id) return &g;
        return nullptr;
    }
};

TEST_F(DuelPointsTest, AReplyStoresThePointsTitleAndGoods) {
    EXPECT_EQ(getChengHaoString(), "");
    EXPECT_TRUE(duelGoods().empty()) << "the shop is empty until the first reply";
    // Item 1001001 is listed with 2 and then 1, so 3 must come off its daily count, not just the
    // last value. Id 777 matches no goods and must not add any: the list stays at five.
    CallBack_7_73(reply(0, 1, 120, 300, {{1001001, 2}, {3000101, 1}, {1001001, 1}, {777, 1}}));
    EXPECT_EQ(Temp_Player_7_73()._Jf, 120);
    EXPECT_EQ(Temp_Player_7_73()._HistoryJf, 300);
    EXPECT_EQ(getChengHaoString(), "初入道湖2重") << "300 reaches the row of 300 exactly";
    EXPECT_EQ(shown().back(), 380016);
    ASSERT_EQ(duelGoods().size(), 5u);
    for (size_t i = 0; i + 1 < duelGoods().size(); ++i) EXPECT_LE(duelGoods()[i].theindex, duelGoods()[i + 1].theindex);
    EXPECT_EQ(goods(1001001)->daytime, 2) << "both counts of a goods listed twice";
    EXPECT_EQ(goods(3000101)->daytime, 9);
    ASSERT_EQ(duelGoodsPairs().size(), 3u);
    EXPECT_FALSE(duelGoodsPairs()[2].tbl2) << "five goods: the third pair has one";
    // The pairs hold copies, so they have to be made after the counting down. Made earlier, they
    // would still show the full daily count.
    EXPECT_EQ(duelGoodsPairs()[0].tbl1.daytime, 2) << "the pair holds the counted-down copy";

    // Code 2 is a refusal. The history drops to 50, below the first title at 100, so the title
    // must go as well.
    CallBack_7_73(reply(2, 1, 100, 50));
    EXPECT_EQ(shown().back(), 380018);
    EXPECT_EQ(Temp_Player_7_73()._Jf, 100) << "a refusal still stores the points";
    EXPECT_EQ(getChengHaoString(), "") << "below the first title";
    EXPECT_EQ(goods(1001001)->daytime, 2) << "and does not rebuild the goods";
}

TEST_F(DuelPointsTest, TheOpenShopIgnoresAQuietReplyAndShowsAnExchange) {
    CallBack_7_73(reply(0, 1, 120, 300));
    engine::Node* shop = UI_DaoHu_JiFen_Shop();
    ASSERT_NE(shop, nullptr);
    PushUI(shop);
    frames(10);
    EXPECT_EQ(texts(under(shop, kShopPoints)), "120");
    const size_t messages = shown().size();
    // The quiet reply still updates the stored title, though the points label keeps its 120.
    // Stored state and screen differ until a reply with ui 1 arrives.
    CallBack_7_73(reply(0, 0, 90, 900));
    EXPECT_EQ(shown().size(), messages) << "no message";
    EXPECT_EQ(texts(under(shop, kShopPoints)), "120") << "the open shop keeps its labels";
    EXPECT_EQ(getChengHaoString(), "初入道湖5重");
    CallBack_7_73(reply(0, 1, 70, 900, {{908001, 1}}));
    EXPECT_EQ(texts(under(shop, kShopPoints)), "70");
    EXPECT_EQ(texts(under(shop, kShopHistory)), "900");
    frames(10);
    const auto* data = findListViewData(dynamic_cast<engine::Widget*>(under(shop, kShopList)));
    ASSERT_NE(data, nullptr);
    engine::Widget* third = data->NewFUN(3, false);
    ASSERT_NE(third, nullptr);
    // Each row shows two goods, and the widgets of the right one carry the left one's tags plus
    // kShopSecondHalf. Row 3 holds the fifth goods alone, so its right half is hidden.
    EXPECT_FALSE(under(third, kShopHalf + kShopSecondHalf)->isVisible());
    EXPECT_EQ(texts(under(third, kShopLimit)), "每日兑换限制: 0");
    EXPECT_EQ(texts(under(third, kShopName)), "小还丹");
    // Clearing the sent messages ensures that the 7-72 read below comes from this tap.
    socket.clear();
    engine::Widget* first = data->NewFUN(1, false);
    // The tap is on the right half of row 1, so the request must name the second goods of the
    // first pair.
    tap(under(first, kShopExchange + kShopSecondHalf));
    EXPECT_EQ(socket.last<netData::stQueryRaceJFexchange>(make_cmd(7, 72))._itemid(), 1001002);
}

TEST_F(DuelPointsTest, WithOnlyTheMainScreenOpenTheCountdownRestartsAtTenMinutes) {
    panel({fighter("我", 5)}, 3, 5, 30);
    frames(1);
    CallBack_7_73(reply(0, 0, 321, 0));
    EXPECT_EQ(texts(under(getDaoHuMainNode(), kDuelMainPoints)), "321");
    // One frame of half a second takes the countdown from 600 to 599.5 s, shown with the fraction
    // cut as 9 minutes 59.
    frames(1, 0.5f);
    engine::Node* label = under(getDaoHuMainNode(), kDuelMainCountDown);
    EXPECT_EQ(texts(label->getChildByTag(kRichTextContainerTag)), "09分59秒(+40)");
}

TEST_F(DuelPointsTest, TitleIndexesAndThePopupMidTableAndAtTheTop) {
    // The index is that of the highest row whose points are reached, and 0 means no title. The
    // pairs sit on both sides of a threshold: 9699 stays at 48 and 9700 gives 49. Points far
    // beyond the table stay at 50.
    for (auto [points, index] : std::vector<std::pair<int, int>>{{0, 0}, {99, 0}, {100, 1}, {299, 1}, {9699, 48},
                                                                 {9700, 49}, {9900, 50}, {1000000, 50}})
        EXPECT_EQ(FindChengHaoInfo(points), index) << points;
    engine::Node* root = UI_DaoHu_ChengHao_Info(9700);
    ASSERT_NE(root, nullptr);
    PushUI(root);
    EXPECT_EQ(UI_DaoHu_ChengHao_Info(1), nullptr);
    // Rows 1 to 49: atk 10 i, def 5 i, life 50 i; row 50 adds 500, 250 and 2500.
    EXPECT_EQ(rich(root, kTitleAtk), " 攻击:  12250");
    EXPECT_EQ(rich(root, kTitleNext), " 道湖战神5重(9900积分)");
    // The current sum is 1225 x 50 = 61250, and the part after the plus is what row 50 alone would
    // add.
    EXPECT_EQ(rich(root, kTitleNextLife), " 血量:  61250 +2500");
    EXPECT_TRUE(under(root, kTitleNextPanel)->isVisible());
    CloseUI_DaoHu_ChengHao_Info();

    root = UI_DaoHu_ChengHao_Info(9900);
    PushUI(root);
    // At the last row there is no next title, so the panel for it is hidden and a label with the
    // top title takes over.
    EXPECT_FALSE(under(root, kTitleNextPanel)->isVisible());
    EXPECT_EQ(texts(under(root, kTitleTop)), "道湖战神5重");
    // All 50 rows count here: 1225 x 5 + 250 = 6375.
    EXPECT_EQ(rich(root, kTitleDef), " 防御:  6375");
    CloseUI_DaoHu_ChengHao_Info();

    root = UI_DaoHu_ChengHao_Info(0);
    PushUI(root);
    EXPECT_EQ(rich(root, kTitleCurrent), " ") << "no title yet";
    EXPECT_EQ(rich(root, kTitleNext), " 初入道湖1重(100积分)");
}

TEST_F(DuelPointsTest, AShortTitleTableShowsTheTopAtItsLastRow) {
    writeTable("mydb_jifenchenhao_tbl",
               R"({"1": {"needPoint": 10, "pointTitle": "一", "addAtk": 1, "addDef": 2, "addLife": 3},
                   "2": {"needPoint": 20, "pointTitle": "二", "addAtk": 1, "addDef": 2, "addLife": 3}})");
    // With 25 points both rows are reached, and life is 3 + 3 = 6. The top is found from the
    // table's own last row, not from a fixed 50.
    engine::Node* root = UI_DaoHu_ChengHao_Info(25);
    PushUI(root);
    EXPECT_FALSE(under(root, kTitleNextPanel)->isVisible());
    EXPECT_EQ(texts(under(root, kTitleTop)), "二");
    EXPECT_EQ(rich(root, kTitleLife), " 血量:  6");
}

}  // namespace

namespace {

TEST_F(DuelPointsTest, TheUncalledGoodsListAndTwoPairRedraw) {
    const auto table = getItemData();
    ASSERT_EQ(table.size(), 5u);
    // The first table entry is 908001, while the shop sorts its copy by theindex.
    EXPECT_EQ(table[0].itemID, 908001) << "table order, not the shop's";
    CallBack_7_73(reply(0, 1, 120, 300));
    engine::Node* shop = UI_DaoHu_JiFen_Shop();
    PushUI(shop);
    UpdateUI_DaoHu_JiFen_Shop_TwoPairs();
    frames(10);
    const auto* data = findListViewData(dynamic_cast<engine::Widget*>(under(shop, kShopList)));
    ASSERT_NE(data, nullptr);
    // Five goods make three pairs, and two pairs per row round up to two rows, so asking for row 3
    // gives nullptr.
    EXPECT_EQ(data->_Count, 2) << "two pairs side by side";
    EXPECT_NE(data->NewFUN(1, false), nullptr);
    EXPECT_EQ(data->NewFUN(3, false), nullptr) << "three pairs make two rows";
}

}  // namespace
