// Intensify: the view of the selected slot (values, steps, gold line, one-click price and ready
// marks), the two buttons, the reply 20-37 with its animation and redraw, and the fight value
// of the worn equipment.
#include <gtest/gtest.h>

#include <cmath>

#include "HubFixture.h"
#include "client/equip/FvCalc.h"
#include "client/hud/HudTags.h"
#include "client/kit/RichText.h"
#include "engine/ui/Text.h"

using namespace client;
using namespace testsupport;

namespace {

// Drives the intensify page against a fake socket and checks what it shows, what it sends and what
// a reply changes. The tests dress the role first and write levels and gold straight into the
// stored data, then open the page or select a slot so that the view reads them. Taps become 20-36
// requests; a 20-37 reply updates the store at once, while the view changes only after frames has
// run the animation. The fight value and the grade picture are checked by direct calls, without
// opening the hub.
class IntensifyTest : public HubFixture {
protected:
    std::string text(int tag) { return textOf(w(tag)); }
    // The colour of the first piece laid out under a widget, as "r-g-b-a".
    static std::string firstColour(engine::Node* widget) {
        // A missing widget, a missing or empty container and a first piece that is not text give
        // "(none)", so a wrong layout fails the colour comparison instead of dereferencing null.
        engine::Node* container = widget ? widget->getChildByTag(kRichTextContainerTag) : nullptr;
        if (!container || container->getChildren().empty()) return "(none)";
        auto* piece = dynamic_cast<engine::Text*>(container->getChildren().front().get());
        if (!piece) return "(none)";
        const engine::Color4B c = piece->getTextColor();
        return std::to_string(c.r) + "-" + std::to_string(c.g) + "-" + std::to_string(c.b) + "-" + std::to_string(c.a);
    }
    // Tests that change intenLev or the worn items under an open page call this afterwards, so
    // that the view reads the store again.
    void selectSlot(int fn) { update_SelectEquip(fn, true); }
};

TEST_F(IntensifyTest, TheViewShowsTheBaseValueAndTheNextStep) {
    wearSet();
    ASSERT_TRUE(open());  // the sword at level 0
    EXPECT_EQ(text(kIntenNameTag), "青霜剑");
    EXPECT_EQ(text(kIntenLevelCaptionTag), "强化等级:");
    EXPECT_EQ(text(kIntenLevelTag), "0");
    EXPECT_EQ(text(kIntenLevelStepTag), "1");
    EXPECT_EQ(text(kIntenAttrCaptionTag), "攻击:");
    EXPECT_EQ(text(kIntenAttrTag), "100") << "the base value alone: row 0 is left out";
    EXPECT_EQ(text(kIntenAttrStepTag), "10") << "all of row 1";
    EXPECT_FALSE(w(kIntenFirstViewTag)->isVisible());
    auto* grade = dynamic_cast<engine::ImageView*>(w(kIntenGradeTag));
    EXPECT_EQ(grade->getFile(), "res/UIEditor/zerarurezudare/beibao/qh_02_4.png");
    engine::Node* icon = w(kIntenPictureTag)->getChildByTag(kIntenIconTag);
    ASSERT_NE(icon, nullptr);

    Item_GetItem(kSwordId)->intenLev = 5;
    selectSlot(50);
    EXPECT_EQ(text(kIntenAttrTag), "150") << "base 100 + row 5's 50";
    EXPECT_EQ(text(kIntenAttrStepTag), "10") << "row 6 minus row 5";
}

TEST_F(IntensifyTest, PercentBonusesShowInHundredthsInTheirShortestForm) {
    wearSet();
    Item_GetItem(kBraceletId)->intenLev = 5;
    ASSERT_TRUE(open("装备", 43));
    EXPECT_EQ(text(kIntenAttrCaptionTag), "伤害加成:");
    // 200 + 250 = 450 hundredths is 4.50, shown without its trailing zero. The 325 hundredths
    // further down need both decimals and stay 3.25.
    EXPECT_EQ(text(kIntenAttrTag), "4.5%") << "200 + 250 hundredths";
    EXPECT_EQ(text(kIntenAttrStepTag), "0.5%");
    worn({{kSuitId, kSuitT, 1}});
    Item_GetItem(kSuitId)->intenLev = 5;  // 200 + 125 hundredths
    InitRoleEquip(0);
    selectSlot(41);
    EXPECT_EQ(text(kIntenAttrTag), "3.25%");
}

// One row is the gold held and everything expected from it. In sent, 0 stands for the plain button
// and 1 for the one-click button, in tap order; an empty list means that both taps were refused.
struct GoldCase {
    const char* name;
    int64_t gold;
    const char* goldColour;
    bool ready, oneKeyReady;
    engine::Color3B oneKeyColour;
    std::vector<int> sent;  // OneKey of the requests the two taps send
};

TEST_F(IntensifyTest, TheGoldDecidesTheLineColoursTheMarksAndWhatTheButtonsSend) {
    // The sword at level 2: row 3 costs 300; the one-click price is 3000.
    const GoldCase cases[] = {
        {"exactly the cost", 300, "255-173-0-255", true, false, g_color.LightRed, {0}},
        {"below the cost", 299, "252-0-0-255", false, false, g_color.LightRed, {}},
        {"the one-click price too", 3000, "255-173-0-255", true, true, g_color.PaleGold, {0, 1}},
    };
    wearSet();
    Item_GetItem(kSwordId)->intenLev = 2;
    // Every pass clears the messages and the socket, opens the page and closes it again, so the
    // counts below belong to one row alone.
    for (const GoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetSysMsg();
        socket.clear();
        // The gold is set before the page opens, as nothing later in the pass asks for a redraw.
        me().dwGold = c.gold;
        ASSERT_TRUE(open("装备", 50));
        EXPECT_EQ(text(kIntenGoldTag), std::to_string(c.gold) + "/300");
        EXPECT_EQ(firstColour(w(kIntenGoldTag)), c.goldColour);
        EXPECT_EQ(w(kIntenReadyTag)->isVisible(), c.ready);
        EXPECT_EQ(w(kIntenOneKeyReadyTag)->isVisible(), c.oneKeyReady);
        auto* cost = dynamic_cast<engine::Text*>(w(kIntenOneKeyCostTag));
        EXPECT_EQ(cost->getString(), "3000");
        EXPECT_EQ(cost->getColor(), c.oneKeyColour);
        tapWidget(getEquipDevelopNode(), kHubIntensifyTag);
        tapWidget(getEquipDevelopNode(), kHubOneKeyTag);
        std::vector<int> sent;
        for (const auto& s : socket.sent()) {
            // Other commands on the socket are passed over; only intensify requests count.
            if (s.cmd != make_cmd(20, 36)) continue;
            netData::stIntensifyEquip m;
            ASSERT_TRUE(m.ParseFromString(s.body));
            EXPECT_EQ(m.equipguid(), kSwordId);
            sent.push_back(m.onekey());
        }
        EXPECT_EQ(sent, c.sent);
        // Two taps are made, so the refusals are two minus the requests: 300 gold sends one and
        // shows one message, 299 shows two, 3000 none.
        EXPECT_EQ(shown().size(), 2 - c.sent.size()) << "each refused tap shows 45004";
        CloseUI_Equip_Develop();
    }
}

TEST_F(IntensifyTest, TheOneClickPriceIsTheCurrentLevelsRowForTheMarkAndTheButtonAlike) {
    // The staff prices the one-click by level: row 4 asks 1800, row 5 asks 2000.
    wearSet(4);
    // 1900 lies between the two prices. If the mark or the button read row 5, the mark would be
    // hidden or the tap refused.
    me().dwGold = 1900;
    ASSERT_TRUE(open("装备", 51));
    EXPECT_EQ(dynamic_cast<engine::Text*>(w(kIntenOneKeyCostTag))->getString(), "1800");
    EXPECT_TRUE(w(kIntenOneKeyReadyTag)->isVisible());
    tapWidget(getEquipDevelopNode(), kHubOneKeyTag);
    EXPECT_EQ(socket.last<netData::stIntensifyEquip>(make_cmd(20, 36)).onekey(), 1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(IntensifyTest, ASuccessRedrawsAfterItsAnimationAndTheLastLevelTurnsToTheUpgradePage) {
    wearSet();
    Item_GetItem(kSwordId)->intenLev = 8;
    ASSERT_TRUE(open());
    // The first argument is the result code, 0 for success. The store and the slot list take level
    // 9 immediately.
    reply20_37(0, kSwordId, 9);
    EXPECT_EQ(Item_GetItem(kSwordId)->intenLev, 9);
    EXPECT_EQ(textOf(w(kHubSlotLevelTagBase + 50)), "+9") << "the slot list at once";
    EXPECT_EQ(text(kIntenLevelTag), "8") << "the view waits for the animation";
    frames(120);
    EXPECT_EQ(text(kIntenLevelTag), "9");

    // Level 10 is the last one. The intensify panel must stay until the animation ends, and only
    // then does the upgrade page replace it, with the sword still selected.
    reply20_37(0, kSwordId, 10);
    EXPECT_TRUE(visible(w(kHubIntensifyPanelTag)));
    frames(120);
    EXPECT_FALSE(visible(w(kHubIntensifyPanelTag)));
    EXPECT_EQ(GetVisibleUI_Equip_Upgrade(), true);
    EXPECT_EQ(EquipInfo()->id, kSwordId);
}

TEST_F(IntensifyTest, ABurstOfSuccessesInOneFramePlaysOnceForTheLastReply) {
    wearSet();
    ASSERT_TRUE(open());
    // The effect is counted as a new child of this node, so the count is taken before any reply
    // arrives.
    engine::Node* area = w(kHubPageAreaTag) ? w(kHubPageAreaTag) : getEquipDevelopNode();
    const size_t before = area->getChildrenCount();
    for (int level = 1; level <= 5; ++level) {
        netData::stIntensifyEquipRet m;
        m.set_equipguid(kSwordId);
        m.set_level(level);
        // The callback is called directly so that no frame passes between the five replies; their
        // redraws stay marked until runMarkedRedraws.
        CallBack_20_37(m);
    }
    EXPECT_EQ(Item_GetItem(kSwordId)->intenLev, 5) << "the store takes every reply at once";
    runMarkedRedraws();
    EXPECT_EQ(area->getChildrenCount(), before + 1) << "one page effect for the frame";
    EXPECT_EQ(textOf(w(kHubSlotLevelTagBase + 50)), "+5");
    frames(120);
    EXPECT_EQ(text(kIntenLevelTag), "5");
}

TEST_F(IntensifyTest, ARefusalShowsItsMessageAndAReplyWhileClosedOnlyUpdatesTheStore) {
    wearSet();
    ASSERT_TRUE(open());
    // The refusal carries level 1, yet the stored level must stay 0.
    reply20_37(3, kSwordId, 1);
    EXPECT_EQ(shown(), std::vector<int>{45003});
    EXPECT_EQ(Item_GetItem(kSwordId)->intenLev, 0);
    CloseUI_Equip_Develop();
    me().dwGold = 0;
    // Starting at 9 lets the next reply bring the sword to 10, the level at which the upgrade flag
    // is expected.
    Item_GetItem(kSwordId)->intenLev = 9;
    bag({{20, kStone}, {21, kStone}, {22, kJade}});
    reply20_37(0, kSwordId, 10);
    EXPECT_EQ(Item_GetItem(kSwordId)->intenLev, 10);
    EXPECT_TRUE(equipRedFlags().upgrade) << "the red points follow while the hub is closed";
    EXPECT_TRUE(dots[hudtag::kEquipment]);
    reply20_37(0, 999, 1);  // an item the store does not hold
    EXPECT_EQ(getEquipDevelopNode(), nullptr);
}

TEST_F(IntensifyTest, TheFightValueOfTheWornEquipmentSumsEveryWornKindRoundedUp) {
    EXPECT_EQ(g_GetEquipFightValue(), 0);
    worn({{kSwordId, kFrostSword, 10}, {kGourdId, kGourd, 8}, {kHelmId, kCloudHelm, 0}});
    double sum = 0;
    for (int64_t id : {kSwordId, kGourdId, kHelmId}) sum += FvCalc::Val(*Item_GetItem(id), true);
    // The values are added as doubles and rounded up once. Rounding each item first could give
    // more: 10.4 + 10.4 is 20.8 and rounds to 21, while 11 + 11 makes 22.
    EXPECT_EQ(g_GetEquipFightValue(), static_cast<int64_t>(std::ceil(sum))) << "the talisman counts too";
    // Without this check, a gourd worth nothing would let the sum pass even if talismans were
    // skipped.
    EXPECT_GT(FvCalc::Val(*Item_GetItem(kGourdId), true), 0);
}

TEST(IntensifyGrade, GradePicturesComeFromWholeOrders) {
    // Order 1 has no suffix and order 3 adds _3. Zero and negative orders fall back to the plain
    // picture.
    EXPECT_EQ(intensifyGradeImage(1), "res/UIEditor/zerarurezudare/beibao/qh_02.png");
    EXPECT_EQ(intensifyGradeImage(3), "res/UIEditor/zerarurezudare/beibao/qh_02_3.png");
    EXPECT_EQ(intensifyGradeImage(0), "res/UIEditor/zerarurezudare/beibao/qh_02.png");
    EXPECT_EQ(intensifyGradeImage(-4), "res/UIEditor/zerarurezudare/beibao/qh_02.png");
}

}  // namespace
