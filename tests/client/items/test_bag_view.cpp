// The older role-and-bag screen: its live entry points do nothing while it is closed; opened by
// its constructors it packs the filtered tabs, keeps All positional, writes money in 万 and 亿,
// gates the soul tab at level 105, sorts under the shared 30 s cooldown and shows the currency
// buttons' notices and tips.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BagDialogsFixture.h"
#include "about_equip.pb.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagDialogs.h"
#include "client/items/BagRefresh.h"
#include "client/items/BagView.h"
#include "client/kit/SysMsg.h"
#include "client/support/TapWidget.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

constexpr int kBag = 3;

class BagViewTest : public testsupport::BagDialogsFixture {
protected:
    void SetUp() override {
        BagDialogsFixture::SetUp();
        loadLayouts({{"bag_view.json", 1}});
        saved_ = bagViewRole();
        bagViewRole().level = [this] { return level; };
        bagViewRole().money = [](int which) -> int64_t {
            return which == 0 ? 9999 : which == 1 ? 123456 : 250000000;
        };
    }
    void TearDown() override {
        resetBagView();
        TimeManager.RemoveSchedulerFunction(kSortCooldownKey);
        bagViewRole() = saved_;
        BagDialogsFixture::TearDown();
    }
    static std::string text(int tag) {
        auto* t = dynamic_cast<engine::Text*>(FindWidByTag(getBagViewNode(), tag));
        return t ? t->getString() : "(none)";
    }
    int64_t level = 104;
    BagViewRole saved_;
};

TEST_F(BagViewTest, TheLiveEntryPointsDoNothingWhileClosed) {
    EXPECT_FALSE(getBagViewNode());
    UpdateUI_BagView();
    UpdateUI_BagView_Right();
    UpdateUI_BagView_Money();
    UpdateUI_BagMoney();
    CloseUI_BagView();
    EXPECT_FALSE(getBagViewNode());
    EXPECT_TRUE(socket.sent().empty());
}

TEST_F(BagViewTest, TabsPackFilteredItemsAndAllKeepsSlots) {
    // A 40-slot bag with an item at slot 3 and equipment at slot 7 (slots count from 0 here).
    netData::stCretPackCellCountS sizes;
    sizes.set_btbagtype(1);
    sizes.set_btbagcount(40);
    socket.feed(make_cmd(3, 19), sizes);
    list(kBag, {wire(801, testsupport::kScroll, kBag, 1, 0, 2),
                wire(802, testsupport::kHelmet, kBag, 1, 0, 6)});
    PushUI(UI_BagView());
    ASSERT_TRUE(getBagViewNode());
    std::vector<int64_t> all = bagViewSlots();
    ASSERT_EQ(all.size(), 40u);
    EXPECT_EQ(all[2], 801);
    EXPECT_EQ(all[6], 802);
    testsupport::tapWidget(getBagViewNode(), kBagViewBagTabTags[1]);
    EXPECT_EQ(bagViewTab(), kBagViewTab.Equip);
    EXPECT_EQ(bagViewSlots().front(), 802);
    testsupport::tapWidget(getBagViewNode(), kBagViewBagTabTags[2]);
    EXPECT_EQ(bagViewSlots().front(), 801);
    EXPECT_EQ(bagViewSlots()[1], -1);
    EXPECT_EQ(text(kBagViewFillTag), "2/40");
}

TEST_F(BagViewTest, MoneyUsesItsOwnThresholds) {
    EXPECT_EQ(bagViewMoneyText(9999), "9999");
    EXPECT_EQ(bagViewMoneyText(10000), "1万");
    EXPECT_EQ(bagViewMoneyText(123456), "12万");
    EXPECT_EQ(bagViewMoneyText(250000000), "2亿");
    PushUI(UI_BagView());
    EXPECT_EQ(text(kBagViewMoneyTags[0]), "9999");
    EXPECT_EQ(text(kBagViewMoneyTags[1]), "12万");
    EXPECT_EQ(text(kBagViewMoneyTags[2]), "2亿");
    // The world's money message redraws the rows of the open screen.
    bagViewRole().money = [](int which) -> int64_t { return which == 0 ? 12 : 123456; };
    UpdateUI_BagMoney();
    EXPECT_EQ(text(kBagViewMoneyTags[0]), "12");
    EXPECT_EQ(text(kBagViewMoneyTags[2]), "12万");
}

TEST_F(BagViewTest, TheSoulTabNeedsLevel105AndAsksForTheLockedItems) {
    PushUI(UI_BagView());
    socket.clear();
    testsupport::tapWidget(getBagViewNode(), kBagViewInfoTabTags[2]);
    EXPECT_EQ(bagViewInfoTab(), kBagViewInfoTab.Role);
    EXPECT_EQ(shown(), std::vector<int>{kBagViewLevelMsg});
    EXPECT_EQ(shownText(kBagViewLevelMsg), "角色达到105级开启");
    EXPECT_TRUE(socket.sent().empty());
    EXPECT_FALSE(UI_BagViewEX1()) << "refused below 105";
    level = 105;
    testsupport::tapWidget(getBagViewNode(), kBagViewInfoTabTags[2]);
    EXPECT_EQ(bagViewInfoTab(), kBagViewInfoTab.Soul);
    EXPECT_EQ(socket.count(make_cmd(18, 16)), 1);
    PushUI(UI_BagViewEX1());
    EXPECT_EQ(bagViewInfoTab(), kBagViewInfoTab.Soul);
    EXPECT_EQ(socket.count(make_cmd(18, 16)), 2);
}

TEST_F(BagViewTest, SortWaitsThirtySecondsAcrossAReopen) {
    TimeManager.SynServerTimeSeconds(1000);
    PushUI(UI_BagView());
    testsupport::tapWidget(getBagViewNode(), kBagViewSortTag);
    EXPECT_EQ(socket.count(make_cmd(3, 5)), 1);
    EXPECT_TRUE(TimeManager.hasSchedulerFunction(kSortCooldownKey));
    auto* sort = dynamic_cast<engine::Widget*>(FindWidByTag(getBagViewNode(), kBagViewSortTag));
    EXPECT_FALSE(sort->isTouchEnabled()) << "disabled while the cooldown runs";
    CloseUI_BagView();
    TimeManager.SynServerTimeSeconds(1010);
    PushUI(UI_BagView());
    sort = dynamic_cast<engine::Widget*>(FindWidByTag(getBagViewNode(), kBagViewSortTag));
    EXPECT_FALSE(sort->isTouchEnabled()) << "the cooldown survives the close";
    TimeManager.SynServerTimeSeconds(1029);
    PushUI(UI_BagView());
    TimeManager.Timer();  // second 1030: the cooldown ends
    EXPECT_TRUE(sort = dynamic_cast<engine::Widget*>(FindWidByTag(getBagViewNode(), kBagViewSortTag)));
    EXPECT_TRUE(sort->isTouchEnabled());
    EXPECT_FALSE(TimeManager.hasSchedulerFunction(kSortCooldownKey));
}

TEST_F(BagViewTest, CurrencyButtonsSayWhatTheyWillDoAndShowTheirTipAboveThemselves) {
    PushUI(UI_BagView());
    engine::Node* button = FindWidByTag(getBagViewNode(), kBagViewCurrencyButtonTags[1]);
    ASSERT_TRUE(button);
    engine::Node* parent = button->getParent();
    const size_t before = parent->getChildrenCount();
    testsupport::tapWidget(getBagViewNode(), kBagViewCurrencyButtonTags[1]);
    EXPECT_EQ(shown(), std::vector<int>{32003});
    EXPECT_EQ(shownText(32003), "这里要弹出元宝兑换金币的功能");
    ASSERT_EQ(parent->getChildrenCount(), before + 1);
    engine::Node* tip = parent->getChildren().back().get();
    std::string words;
    std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
        if (auto* t = dynamic_cast<engine::Text*>(n)) words += t->getString();
        for (const auto& c : n->getChildren()) collect(c.get());
    };
    collect(tip);
    EXPECT_EQ(words, findSysMsgRow(300001)->CONTENT) << "the exchange button's tip";
    EXPECT_FLOAT_EQ(tip->getPositionY(),
                    button->getPositionY() +
                        (1 - button->getAnchorPoint().y) * button->getContentSize().height)
        << "standing on the button's top";
    const engine::Size size = tip->getContentSize();
    engine::input().tap(tip->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_EQ(parent->getChildrenCount(), before) << "a tap closes the tip";
}

}  // namespace
