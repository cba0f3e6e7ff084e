// The older role-and-bag screen: its live entry points do nothing while it is closed; opened by
// its constructors it packs the filtered tabs, keeps All positional, writes money in 万 and 亿,
// gates the soul tab at level 105, sorts under the shared 30 s cooldown and shows the currency
// buttons' notices and tips. Its left half holds the role equipment panel or the older
// martial-soul pages at the placeholder's place, kept while their tab stays current.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BagDialogsFixture.h"
#include "about_equip.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagDialogs.h"
#include "client/items/BagRefresh.h"
#include "client/items/BagView.h"
#include "client/kit/SysMsg.h"
#include "client/realm/WuHunPages.h"
#include "client/support/TapWidget.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// The location number passed to list() and wire(). The bag-size message in the packing test names
// its bag by another number, btbagtype 1, so the two must not be swapped.
constexpr int kBag = 3;

// The screen reads the role through the callbacks in bagViewRole(), and the fixture points these
// at its own fields. A test can therefore change level or soulStep midway and the next tap or
// opening sees the new value without installing anything again.
class BagViewTest : public testsupport::BagDialogsFixture {
protected:
    // saved_ has to be copied before the callbacks are replaced, because TearDown puts that copy
    // back. The new lambdas for level and soulStep capture this and must not outlive the fixture
    // object.
    void SetUp() override {
        BagDialogsFixture::SetUp();
        loadLayouts({{"bag_view.json", 1}, {"role_panel.json", 4}, {"wuhun.json", 5}});
        saved_ = bagViewRole();
        bagViewRole().level = [this] { return level; };
        // One amount for each way of writing money: 9999 stays plain, 123456 falls in the 万 range
        // and 250000000 in the 亿 range. The index is the row number in kBagViewMoneyTags.
        bagViewRole().money = [](int which) -> int64_t {
            return which == 0 ? 9999 : which == 1 ? 123456 : 250000000;
        };
        bagViewRole().soulStep = [this] { return soulStep; };
        loadDataTable(kWuHunStepTable);  // eighty steps
        savedSize_ = visibleSize;
    }
    // The sort cooldown outlives a closed screen, so its scheduler entry has to be removed by key
    // as well. The saved callbacks go back after the screen is reset, and the base class is torn
    // down last, in the reverse order of SetUp.
    void TearDown() override {
        visibleSize = savedSize_;
        resetBagView();
        resetBagViewRole();
        resetWuHunPages();
        TimeManager.RemoveSchedulerFunction(kSortCooldownKey);
        bagViewRole() = saved_;
        BagDialogsFixture::TearDown();
    }
    // A missing tag or a widget of another class gives "(none)", so a comparison fails with a
    // readable value instead of a null dereference.
    static std::string text(int tag) {
        auto* t = dynamic_cast<engine::Text*>(FindWidByTag(getBagViewNode(), tag));
        return t ? t->getString() : "(none)";
    }
    // Finds what currently stands in the left half. The panel is a sibling of the placeholder, not
    // its child, so the search goes through the placeholder's parent. Null means that there is no
    // placeholder or that the current tab has no panel.
    static engine::Node* left() {
        engine::Node* place = FindWidByTag(getBagViewNode(), kBagViewLeftTag);
        if (!place || !place->getParent()) return nullptr;
        // The panel is named with its info tab number.
        for (const char* name : {"1", "2", "3", "4"}) {
            engine::Node* panel = place->getParent()->getChildByName(name);
            // The name alone could match an unrelated sibling, so the panel must also have the
            // z-order reserved for the left half.
            if (panel && panel->getLocalZOrder() == kBagViewLeftZOrder) return panel;
        }
        return nullptr;
    }
    // Info tabs count from 1 and the tag table from 0. The soul tab, whose panel is named "3", is
    // therefore entry 2, the same entry the level test taps directly.
    void tapInfo(int tab) {
        testsupport::tapWidget(getBagViewNode(), kBagViewInfoTabTags[tab - 1]);
    }
    static std::string title() {
        auto* image = dynamic_cast<engine::ImageView*>(FindWidByTag(getBagViewNode(), kBagViewTitleTag));
        return image ? image->getFile() : "(none)";
    }
    // One below the soul tab's gate, so a test that needs the tab open has to raise it to 105
    // first.
    int64_t level = 104;
    // An empty value means that the role has no step yet; the pages then show the attributes of
    // step 1.
    std::optional<int64_t> soulStep = 3;
    BagViewRole saved_;
    engine::Size savedSize_;
};

TEST_F(BagViewTest, TheLiveEntryPointsDoNothingWhileClosed) {
    EXPECT_FALSE(getBagViewNode());
    UpdateUI_BagView();
    UpdateUI_BagView_Right();
    UpdateUI_BagView_Money();
    UpdateUI_BagMoney();
    CloseUI_BagView();
    // Checked a second time because an update or close call could have opened the screen as a side
    // effect.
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
    // On All the index is the slot, so item 801 with wire slot 2 is at all[2] and item 802 with
    // wire slot 6 at all[6]. The list has one entry per slot of the 40-slot bag, filled or not.
    std::vector<int64_t> all = bagViewSlots();
    ASSERT_EQ(all.size(), 40u);
    EXPECT_EQ(all[2], 801);
    EXPECT_EQ(all[6], 802);
    testsupport::tapWidget(getBagViewNode(), kBagViewBagTabTags[1]);
    EXPECT_EQ(bagViewTab(), kBagViewTab.Equip);
    // A filtered tab packs its matches to the front: the helmet moves from index 6 to index 0.
    EXPECT_EQ(bagViewSlots().front(), 802);
    testsupport::tapWidget(getBagViewNode(), kBagViewBagTabTags[2]);
    EXPECT_EQ(bagViewSlots().front(), 801);
    // -1 marks an empty cell. The helmet does not match this tab, so nothing follows the scroll.
    EXPECT_EQ(bagViewSlots()[1], -1);
    // The fill label counts the whole bag: it reads 2 although the current tab lists one item.
    EXPECT_EQ(text(kBagViewFillTag), "2/40");
}

// The fraction is cut off, not rounded: 123456 / 10000 is 12.3 and reads 12万, and 250000000 is
// 2.5亿 but reads 2亿. The first 万 amount is exactly 10000.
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
    // Drops whatever the opening sent, so that the request checks below see the taps alone.
    socket.clear();
    // A NodeHandle tells whether the node still lives. Comparing raw pointers would not be enough,
    // since a rebuilt panel could get the same address.
    const engine::NodeHandle role(g_getRolePage());
    testsupport::tapWidget(getBagViewNode(), kBagViewInfoTabTags[2]);
    EXPECT_EQ(bagViewInfoTab(), kBagViewInfoTab.Role);
    EXPECT_TRUE(role.alive() && left() == role.get()) << "the role panel stays";
    EXPECT_EQ(shown(), std::vector<int>{kBagViewLevelMsg});
    EXPECT_EQ(shownText(kBagViewLevelMsg), "角色达到105级开启");
    EXPECT_TRUE(socket.sent().empty());
    EXPECT_FALSE(UI_BagViewEX1()) << "refused below 105";
    // The gate is evaluated on every tap, so the same open screen now accepts the tab.
    level = 105;
    testsupport::tapWidget(getBagViewNode(), kBagViewInfoTabTags[2]);
    EXPECT_EQ(bagViewInfoTab(), kBagViewInfoTab.Soul);
    EXPECT_EQ(socket.count(make_cmd(18, 16)), 1);
    // Opening straight on the soul tab sends 18-16 too, hence the second request.
    PushUI(UI_BagViewEX1());
    EXPECT_EQ(bagViewInfoTab(), kBagViewInfoTab.Soul);
    EXPECT_EQ(socket.count(make_cmd(18, 16)), 2);
}

TEST_F(BagViewTest, SortWaitsThirtySecondsAcrossAReopen) {
    // Fixes the server clock. A sort at 1000 blocks the button until 1030.
    TimeManager.SynServerTimeSeconds(1000);
    PushUI(UI_BagView());
    testsupport::tapWidget(getBagViewNode(), kBagViewSortTag);
    EXPECT_EQ(socket.count(make_cmd(3, 5)), 1);
    EXPECT_TRUE(TimeManager.hasSchedulerFunction(kSortCooldownKey));
    auto* sort = dynamic_cast<engine::Widget*>(FindWidByTag(getBagViewNode(), kBagViewSortTag));
    EXPECT_FALSE(sort->isTouchEnabled()) << "disabled while the cooldown runs";
    CloseUI_BagView();
    // Ten of the thirty seconds have passed, so the reopened screen must pick up a cooldown with
    // 20 left instead of starting ready.
    TimeManager.SynServerTimeSeconds(1010);
    PushUI(UI_BagView());
    // The earlier pointer belonged to the closed screen, so the button has to be looked up again
    // after a reopen.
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
    // The tip becomes a sibling of the button. It is recognised as the one extra child, added
    // last.
    const size_t before = parent->getChildrenCount();
    testsupport::tapWidget(getBagViewNode(), kBagViewCurrencyButtonTags[1]);
    EXPECT_EQ(shown(), std::vector<int>{32003});
    EXPECT_EQ(shownText(32003), "这里要弹出元宝兑换金币的功能");
    ASSERT_EQ(parent->getChildrenCount(), before + 1);
    engine::Node* tip = parent->getChildren().back().get();
    std::string words;
    // Joins every Text below the tip in depth-first order, because the message may be split over
    // several nodes. It is a std::function since the lambda has to call itself by name.
    std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
        if (auto* t = dynamic_cast<engine::Text*>(n)) words += t->getString();
        for (const auto& c : n->getChildren()) collect(c.get());
    };
    collect(tip);
    EXPECT_EQ(words, findSysMsgRow(300001)->CONTENT) << "the exchange button's tip";
    // The expected height is the button's top edge in its parent's space. With an anchor of 0.5
    // and a height of 40, for instance, that edge lies 20 above the button's position.
    EXPECT_FLOAT_EQ(tip->getPositionY(),
                    button->getPositionY() +
                        (1 - button->getAnchorPoint().y) * button->getContentSize().height)
        << "standing on the button's top";
    const engine::Size size = tip->getContentSize();
    // Input takes world coordinates, so the tip's centre is converted before the tap.
    engine::input().tap(tip->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_EQ(parent->getChildrenCount(), before) << "a tap closes the tip";
}

}  // namespace

namespace {

TEST_F(BagViewTest, TheRoleTabPlacesTheRolePanelAndARepeatTapKeepsIt) {
    PushUI(UI_BagView());
    engine::Node* place = FindWidByTag(getBagViewNode(), kBagViewLeftTag);
    ASSERT_TRUE(place);
    engine::Node* panel = g_getRolePage();
    ASSERT_TRUE(panel);
    EXPECT_EQ(left(), panel);
    // The placeholder stays in the tree and lends its parent, position and anchor. Moving it in
    // the layout therefore moves the panel.
    EXPECT_EQ(panel->getParent(), place->getParent());
    EXPECT_EQ(panel->getPosition(), place->getPosition());
    EXPECT_EQ(panel->getAnchorPoint(), place->getAnchorPoint());
    EXPECT_EQ(panel->getName(), "1");
    EXPECT_EQ(title(), "res/UIEditor/zerarurezudare/beibao/10100.png");
    EXPECT_FALSE(getRoleAttributePage()) << "UI_BagView shows the panel alone";
    const engine::NodeHandle first(panel);
    tapInfo(kBagViewInfoTab.Role);
    EXPECT_TRUE(first.alive());
    EXPECT_EQ(left(), first.get()) << "the panel of the current tab is not rebuilt";

    // This way of opening adds the attribute page as a child of the role panel, whereas
    // UI_BagView() above leaves it out.
    PushUI(UI_BagViewEX());
    ASSERT_TRUE(g_getRolePage());
    EXPECT_FALSE(first.alive()) << "the reopening built a new panel";
    ASSERT_TRUE(getRoleAttributePage());
    EXPECT_EQ(getRoleAttributePage()->getParent(), g_getRolePage());

    level = 105;
    tapInfo(kBagViewInfoTab.Title);
    EXPECT_FALSE(g_getRolePage()) << "the title tab removes the role panel";
    EXPECT_FALSE(left());
    EXPECT_EQ(title(), "res/UIEditor/zerarurezudare/beibao/10100.png") << "the title image stays";
    // The screen remembers how it was opened: leaving the role tab destroyed the panel, and the
    // rebuilt one gets its attribute page again.
    tapInfo(kBagViewInfoTab.Role);
    EXPECT_TRUE(getRoleAttributePage()) << "this opening's role panel has its attribute page";
}

TEST_F(BagViewTest, TheSoulTabStacksTheMartialSoulPages) {
    level = 105;
    // Set before the opening, because the attribute page's offset depends on the visible width.
    // TearDown restores it.
    visibleSize = engine::Size{1136, 640};
    PushUI(UI_BagView());
    socket.clear();
    const engine::NodeHandle role(g_getRolePage());
    tapInfo(kBagViewInfoTab.Soul);
    EXPECT_FALSE(role.alive()) << "the role panel is removed";
    EXPECT_EQ(socket.count(make_cmd(18, 16)), 1);
    EXPECT_EQ(title(), "res/UIEditor/zerarurezudare/wuhun/wh_00.png");
    engine::Node* soul = left();
    ASSERT_TRUE(soul);
    engine::Node* place = FindWidByTag(getBagViewNode(), kBagViewLeftTag);
    EXPECT_EQ(soul->getPosition(), place->getPosition());
    EXPECT_EQ(soul->getName(), "3");
    EXPECT_EQ(__wuHuHunSrc, 1);
    EXPECT_EQ(__wuHuHunSrcSc, 1);
    EXPECT_EQ(g_wuHunMaxLv, 0) << "step 3 of 80";
    ASSERT_TRUE(_wuhunSysWuHun01.alive());
    ASSERT_TRUE(_wuhunSysWuHun02.alive());
    EXPECT_EQ(_wuhunSysWuHun01.get()->getParent(), soul);
    EXPECT_EQ(_wuhunSysWuHun02.get()->getParent(), soul);
    EXPECT_EQ(_wuhunSysWuHun01.get()->getPosition(), _wuhunSysWuHun02.get()->getPosition())
        << "stacked in one place";
    EXPECT_EQ(wuHunAttributeStep(), 3);
    // The attribute page's layer: right of the progress page's widget 14300, and 90 points
    // further on a visible area 176 points wider than the design.
    engine::Node* attributes = nullptr;
    // The layer is recognised by the page it holds, found one level down by kWuHunAttributeTag.
    for (const auto& child : soul->getChildren()) {
        if (child->getChildByTag(kWuHunAttributeTag)) attributes = child.get();
    }
    ASSERT_TRUE(attributes);
    const float progressWidth =
        FindWidByTagEx(_wuhunSysWuHun02.get(), kWuHunProgressWidthTag)->getContentSize().width;
    EXPECT_FLOAT_EQ(attributes->getPositionX(), progressWidth + 90);

    const engine::NodeHandle pages(soul);
    tapInfo(kBagViewInfoTab.Soul);
    EXPECT_TRUE(pages.alive());
    EXPECT_EQ(left(), pages.get()) << "a repeat tap keeps the pages";
    EXPECT_EQ(socket.count(make_cmd(18, 16)), 2) << "choosing the soul tab asks again";
    // Switching tabs destroys the pages together with the layout that holds them, so the global
    // handles turn dead and callers must test alive() before get().
    tapInfo(kBagViewInfoTab.Jade);
    EXPECT_FALSE(pages.alive());
    EXPECT_FALSE(_wuhunSysWuHun02.alive()) << "the pages go with their layout";
    tapInfo(kBagViewInfoTab.Soul);
    EXPECT_TRUE(_wuhunSysWuHun02.alive()) << "and are built anew";
}

TEST_F(BagViewTest, TheLastStepRaisesTheMaximumFlag) {
    level = 105;
    // Only the exact last step counts as the maximum. 79 is one short, 81 lies past the table of
    // eighty, and a missing step gives 0 as well.
    const struct {
        std::optional<int64_t> step;
        int maxLv;
    } cases[] = {{std::nullopt, 0}, {79, 0}, {81, 0}, {80, 1}};
    for (const auto& c : cases) {
        // Clears the pages and flags left by the previous case, so each expectation depends on its
        // own step.
        resetWuHunPages();
        soulStep = c.step;
        PushUI(UI_BagViewEX1());
        // The -1 merely labels the missing step in a failure message.
        EXPECT_EQ(g_wuHunMaxLv, c.maxLv) << "step " << c.step.value_or(-1);
        EXPECT_EQ(wuHunAttributeStep(), c.step.value_or(1));
    }
}

}  // namespace
