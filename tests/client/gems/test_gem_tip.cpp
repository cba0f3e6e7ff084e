// The gem tip in its three modes, its blocks and its buttons.
#include <gtest/gtest.h>

#include "GemFixture.h"
#include "client/equip/EquipHub.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemInfoView.h"
#include "client/gems/GemScreens.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemTips.h"

using namespace testsupport;
using namespace client;

namespace {

// Opens the gem tip by item id, by template id or on a record handed in, and reads the result from
// the gemTipView snapshot. A new call replaces the tip that is open, so tests open several in a
// row without closing. Tests that tap a button push the layer first and then check the packet sent
// or the screen opened. TearDown also closes the equipment hub, which the use button opens.
class GemTip : public GemFixture {
protected:
    void TearDown() override {
        CloseUI_GemInfoView();
        CloseUI_Equip_Develop();
        GemFixture::TearDown();
    }
};

TEST_F(GemTip, ItemModeShowsBaseSpecialAndScoreBlocks) {
    gemBag({{71, kFive1, 1, 1}, {72, kFive2, 1, 1}});
    ASSERT_TRUE(UI_GemInfoView(71, false, std::nullopt, nullptr));
    auto v = gemTipView();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->mode, GemTipView::Mode::Item);
    EXPECT_EQ(v->baseRows, (std::vector<std::string>{"攻击：10", "防御：10", "生命：10", "内力：10", "暴击：10"}));
    EXPECT_EQ(v->specialRows, (std::vector<std::string>{"对精英伤害加成：1%", "对BOSS伤害加成：1%", "暴伤加成：1%"}));
    // 20 + 7 x 20 + 5 x 20 + 65.
    EXPECT_FLOAT_EQ(v->areaHeight, 325);
    // 325 px fits the limit of 340. One more base row adds 20 and makes 345, so the second gem's
    // area is cut to 340 and scrolls.
    EXPECT_FALSE(v->scrolls);
    EXPECT_TRUE(v->score);
    ASSERT_TRUE(UI_GemInfoView(72, false, std::nullopt, nullptr));
    EXPECT_TRUE(gemTipView()->scrolls) << "a sixth base row makes 345 px";
    EXPECT_FLOAT_EQ(gemTipView()->areaHeight, 340);
}

TEST_F(GemTip, PercentCodesReadAsPercentInEveryMode) {
    gemBag({{73, kKing1, 1, 1}, {74, kGuard1, 1, 1}});
    ASSERT_TRUE(UI_GemInfoView(73, false, std::nullopt, nullptr));
    // All three of the king gem's attributes go to the special block, which leaves the base block
    // empty.
    EXPECT_TRUE(gemTipView()->baseRows.empty());
    EXPECT_EQ(gemTipView()->specialRows,
              (std::vector<std::string>{"对所有怪物伤害加成：1%", "对玩家伤害加成：2%", "暴伤加成：5%"}));
    // 3.4 x 500.
    EXPECT_EQ(gemTipView()->scoreValue, 1700);
    for (bool model : {false, true}) {
        // The second argument decides how the first is read: false takes it as an item id, true as
        // a template id. Both paths must print the guard gem's raw value as 3%.
        ASSERT_TRUE(UI_GemInfoView(model ? kGuard1 : 74, model, std::nullopt, nullptr));
        EXPECT_EQ(gemTipView()->baseRows, std::vector<std::string>{"PVP减伤：3%"});
    }
}

TEST_F(GemTip, TemplateAndRecordModesHaveNoButtons) {
    ASSERT_TRUE(UI_GemInfoView(kAtk1, true, std::nullopt, nullptr));
    EXPECT_EQ(gemTipView()->mode, GemTipView::Mode::Template);
    // A bare template shows no score, unlike a stored item or a record.
    EXPECT_FALSE(gemTipView()->score);
    EXPECT_TRUE(gemTipView()->buttons.empty());
    EXPECT_EQ(UI_GemInfoView(kSword, true, std::nullopt, nullptr), nullptr) << "not a gem";
    EXPECT_EQ(UI_GemInfoView(999, false, std::nullopt, nullptr), nullptr) << "no such item";
    // A record the store does not hold.
    Item_Data record;
    record.id = 555;
    record.dwBaseID = kAtk3;
    record.dwCount = 5;
    // The record never went through the store, so its attributes are copied from the ability table
    // by hand. The base rows and the score below come from them.
    record.E_Attribute = *findDataTable(kGemAbilityTable)->row(kAtk3);
    ASSERT_TRUE(UI_GemInfoView(555, false, std::nullopt, &record));
    EXPECT_EQ(gemTipView()->mode, GemTipView::Mode::Record);
    EXPECT_EQ(gemTipView()->baseRows, std::vector<std::string>{"攻击：100"});
    // 1.85 x 100 attack = 185.
    EXPECT_EQ(gemTipView()->scoreValue, 185);
    EXPECT_TRUE(gemTipView()->buttons.empty());
    EXPECT_NE(textOf(gemTipPanel()).find("宝石等级:3"), std::string::npos);
}

TEST_F(GemTip, ButtonsFillThePlacesFromTheFirst) {
    gemBag({{81, kAtk1, 1, 3}, {82, kHp2, 1, 1}, {83, kAtk2, 1, 1}});
    struct Case {
        int64_t id;
        // Being set at all is what hides the buttons: false removes them just as true does. Only
        // nullopt leaves them in.
        std::optional<bool> noButtons;
        std::vector<int> buttons;
    };
    // Gem 81 is a stack of 3 and gets split. Gem 83 is a single level 2 gem and gets batch in that
    // place. Gem 82 has use alone, so use moves up to the first place.
    for (const Case& c : {Case{81, std::nullopt, {kGemTipSellTag, kGemTipUseTag, kGemTipSplitTag}},
                          Case{82, std::nullopt, {kGemTipUseTag}},
                          Case{83, std::nullopt, {kGemTipSellTag, kGemTipUseTag, kGemTipBatchTag}},
                          Case{81, false, {}}, Case{81, true, {}}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(UI_GemInfoView(c.id, false, c.noButtons, nullptr));
        EXPECT_EQ(gemTipView()->buttons, c.buttons);
    }
    ASSERT_TRUE(UI_GemInfoView(81, false, std::nullopt, nullptr));
    // The first three places, in the layout's order, hold sell, use and split.
    EXPECT_FLOAT_EQ(gemTipButton(kGemTipSellTag)->getPosition().y, 300);
    EXPECT_FLOAT_EQ(gemTipButton(kGemTipUseTag)->getPosition().y, 240);
    EXPECT_FLOAT_EQ(gemTipButton(kGemTipSplitTag)->getPosition().y, 180);
}

TEST_F(GemTip, UseOpensTheHubOnItsGemTabAndSellSellsAtOnce) {
    gemBag({{84, kAtk1, 1, 1}});
    engine::Node* layer = UI_GemInfoView(84, false, std::nullopt, nullptr);
    ASSERT_TRUE(layer);
    PushUI(layer);
    tapNode(gemTipButton(kGemTipUseTag));
    // Use closes the tip itself and opens the hub with the gem tab showing.
    EXPECT_FALSE(gemTipView());
    ASSERT_TRUE(getEquipDevelopNode());
    // The visibility is an optional that is empty while the tab does not exist, hence the fallback
    // to false.
    EXPECT_TRUE(GetVisibleUI_Gem_Main().value_or(false));
    layer = UI_GemInfoView(84, false, std::nullopt, nullptr);
    PushUI(layer);
    tapNode(gemTipButton(kGemTipSellTag));
    // One sale packet without a dialog in between, and the tip closes with it.
    EXPECT_EQ(socket.count(make_cmd(4, 38)), 1);
    EXPECT_FALSE(gemTipView());
}

TEST_F(GemTip, TheItemTipHandsGemsOver) {
    gemBag({{85, kAtk2, 1, 1}});
    // The general item click is given just the id; for a gem it must end in the gem tip, not the
    // ordinary one.
    g_Item_ClickEvent(85);
    ASSERT_TRUE(gemTipView());
    EXPECT_EQ(gemTipView()->baseRows, std::vector<std::string>{"攻击：60"});
}

}  // namespace
