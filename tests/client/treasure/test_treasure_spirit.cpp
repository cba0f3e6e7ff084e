// Spirit training: the pending store filled before and while the tab is open, the current and
// pending rows against their caps, the effect before the forced redraw, the two requests and
// the three replies.
#include <gtest/gtest.h>

#include "about_equip_2.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/treasure/TreasureFixture.h"
#include "client/treasure/TreasureTabs.h"

namespace {

using namespace client;
using namespace testsupport;

constexpr int64_t kMaterial = 967102;  // 灵性石, two a training

// kGold's training row (quality 0, gold): caps attack 500, code 5 300, code 20 (a percent)
// 300 and code 3 200; 1000 gold a training.
class SpiritTest : public TreasureTabFixture {
protected:
    // The effect table is loaded here because a result that arrives while the tab is open plays an
    // animation first, and the pending rows are redrawn only when that animation ends.
    void SetUp() override {
        TreasureTabFixture::SetUp();
        ASSERT_TRUE(loadEffectAniTable(std::string(CLIENT_SOURCE_DIR) + "/res/NewEffect/Effect_LL_Ani_3.json"));
    }
    // Feeds the 18-28 notice straight into the socket. The first string belongs to slot 1, the
    // second to slot 2 and so on; each holds "type-value" entries joined by "|". It needs no open
    // tab, so tests call it both before and after openSpirit().
    void results(std::vector<std::string> attrs) {
        netData::stTrainLXAttrUpdate m;
        for (const std::string& a : attrs) m.add_attrs(a);
        socket.feed(make_cmd(18, 28), m);
    }
    // Wears gold in slot 1 and wood in slot 2, with five materials in the bag, then opens the tab.
    // Affix types are one below the attribute codes, so {0, 100} and {4, 300} show as codes 1 and
    // 5.
    void openSpirit(int64_t gold = 5000) {
        role().dwGold = gold;
        items({treasure(1, kGold, LOC.PRECIOUS, 1, 0, {{0, 100}, {4, 300}}),
               treasure(2, kWood, LOC.PRECIOUS, 1), inBag(20, kMaterial, 3, 5)});
        PushUI(UI_WuXingMain(3));
        ASSERT_NE(tab(), nullptr);
    }
    // A row's widgets are found by offset from its base tag: the name at base + i, the value text
    // at base + 10 + i and the bar at base + 20 + i. The same offsets serve the current and the
    // pending rows.
    float barScale(int base, int i) { return at(base + 20 + i)->getScaleX(); }
    std::string value(int base, int i) { return text(base + 10 + i); }
};

TEST_F(SpiritTest, AResultStoredBeforeAnyScreenShowsOnTheFirstOpeningAgainstItsCaps) {
    results({"0-250|19-150|4-600", "2-5"});
    openSpirit();
    EXPECT_EQ(spiritSelectedSlot(), 1);
    EXPECT_EQ(spiritGoldCost(), 1000);
    EXPECT_EQ(text(kSpiritCurName + 1), AffixexToAttrTypeStr.at(1));
    EXPECT_EQ(value(kSpiritCurName, 1), "100/500");
    EXPECT_EQ(value(kSpiritCurName, 2), "300/300");
    EXPECT_FALSE(shownTag(kSpiritCurName + 3));
    // The scale is value over cap: 100 / 500 gives 0.2, and 300 / 300 gives a full bar.
    EXPECT_FLOAT_EQ(barScale(kSpiritCurName, 1), 0.2f);
    EXPECT_FLOAT_EQ(barScale(kSpiritCurName, 2), 1.0f);
    const float barX = at(kSpiritCurBar + 1)->getPositionX();
    // The mark sits at the bar's filled end: 192 wide times 0.2 is 38.4, less 6, so 32.4 to the
    // right of the bar's start.
    EXPECT_FLOAT_EQ(at(kSpiritCurMark + 1)->getPositionX(), barX + 192 * 0.2f - 6);

    EXPECT_TRUE(shownTag(kSpiritPending));
    EXPECT_TRUE(shownTag(kSpiritReplace));
    EXPECT_FALSE(shownTag(kSpiritNoResult));
    EXPECT_EQ(value(kSpiritPendName, 1), "250/500");
    // Type 19 is code 20, a percent: both figures are divided by 100, so 150 of 300 reads 1.5% of
    // 3%.
    EXPECT_EQ(value(kSpiritPendName, 2), "1.5%/3%");
    EXPECT_EQ(value(kSpiritPendName, 3), "600/300");
    // A pending value above its cap is not clamped: 600 / 300 scales the bar to 2.
    EXPECT_FLOAT_EQ(barScale(kSpiritPendName, 3), 2.0f);
    EXPECT_FALSE(shownTag(kSpiritPendName + 4));
    EXPECT_EQ(text(kSpiritCostName), "灵性石");
    EXPECT_EQ(text(kSpiritCostCount), "5/2");
    // A result that was already stored when the tab opened is drawn directly; the effect belongs
    // to results that arrive while it is open.
    EXPECT_EQ(FindWidByTagEx(at(kSpiritPanel), kSpiritEffectOwner), nullptr);

    // Slot 2 shows slot 2's string, against the wood row's caps (code 3 has none there: 0).
    tapWidget(tab(), kSpiritSlot + 2);
    EXPECT_EQ(spiritSelectedSlot(), 2);
    EXPECT_EQ(spiritGoldCost(), 2000);
    EXPECT_EQ(value(kSpiritPendName, 1), "5/0");
    // With a cap of 0 the scale has to be 0, not the outcome of dividing 5 by 0.
    EXPECT_FLOAT_EQ(barScale(kSpiritPendName, 1), 0.0f);
}

TEST_F(SpiritTest, PendingStringsThatDoNotReadShowNoPanelAndEntriesPastTheFifthAreLeftOut) {
    // One unreadable entry spoils its whole string: slot 1 starts with an empty entry and slot 2
    // with a code that is no number, and the readable entries after them do not bring the panel
    // up. The sixth string has no slot.
    results({"|0-250", "x-5|0-1", "0-1", "0-1", "0-1", "0-999"});
    // The store keeps the raw string; whether it reads is decided when the tab draws it.
    EXPECT_EQ(spiritPending(1), "|0-250");
    EXPECT_EQ(spiritPending(5), "0-1");
    openSpirit();
    EXPECT_FALSE(shownTag(kSpiritPending));
    EXPECT_TRUE(shownTag(kSpiritNoResult));
    EXPECT_FALSE(shownTag(kSpiritReplace));
    tapWidget(tab(), kSpiritSlot + 2);
    EXPECT_FALSE(shownTag(kSpiritPending));
}

TEST_F(SpiritTest, TrainingAsksForTheGoldAndTheServersRefusalsNameTheMaterial) {
    openSpirit(999);
    tapWidget(tab(), kSpiritTrain);
    // One gold short is refused on the client, so no 18-26 leaves.
    EXPECT_EQ(shown(), (std::vector<int>{kSpiritNoGoldMsg}));
    EXPECT_EQ(socket.count(make_cmd(18, 26)), 0);
    role().dwGold = 1000;  // exactly enough
    // The cost is compared with the role's gold at the moment of the tap: the tab was not reopened
    // after the gold changed.
    tapWidget(tab(), kSpiritTrain);
    EXPECT_EQ(socket.last<netData::stQueryTrainLX>(make_cmd(18, 26)).itemid(), 1);

    // Code 0 adds no message, while 5 and 3 each show their own. The list checked below still
    // begins with the earlier gold refusal, since shown() accumulates over the test.
    for (int code : {0, 5, 3}) {
        netData::stQueryTrainLX_Ret ret;
        ret.set_thecode(code);
        socket.feed(make_cmd(18, 27), ret);
    }
    EXPECT_EQ(shown(), (std::vector<int>{kSpiritNoGoldMsg, 89005, 89003}));
    EXPECT_EQ(shownText(89005), "灵性石不足");
}

TEST_F(SpiritTest, ANewResultPlaysTheEffectOnceAndItsEndRedrawsThePendingRows) {
    openSpirit();
    EXPECT_FALSE(shownTag(kSpiritPending));
    results({"0-400"});
    // The hint for "no result" goes as soon as the notice arrives, but the pending panel waits for
    // the effect, so for a while neither is shown.
    EXPECT_FALSE(shownTag(kSpiritNoResult));
    // The effect is appended to the panel, which makes it the last child.
    engine::Node* effect = at(kSpiritPanel)->getChildren().back().get();
    EXPECT_FLOAT_EQ(effect->getScale(), 2.0f);
    EXPECT_FALSE(shownTag(kSpiritPending));
    // Six seconds in small steps, enough for the animation to run out and trigger the redraw.
    frames(120, 0.05f);
    EXPECT_TRUE(shownTag(kSpiritPending));
    EXPECT_EQ(value(kSpiritPendName, 1), "400/500");

    // An empty string for the selected slot redraws at once, without an effect.
    const size_t children = at(kSpiritPanel)->getChildren().size();
    results({""});
    // An unchanged child count shows that no effect node was added.
    EXPECT_EQ(at(kSpiritPanel)->getChildren().size(), children);
    EXPECT_FALSE(shownTag(kSpiritPending));
}

TEST_F(SpiritTest, ASuccessfulReplacementCopiesTheAffixesAndKeepsThePendingRows) {
    results({"0-450|4-50"});
    openSpirit();
    tapWidget(tab(), kSpiritReplace);
    EXPECT_EQ(socket.last<netData::stQueryConvertLXAttr>(make_cmd(18, 29)).itemid(), 1);

    // The refusal carries a record with a different affix on purpose: the row must stay at 100, so
    // the record may be used only when the code is 0.
    netData::stQueryConverTLXAttrRet refused;
    refused.set_thecode(1);
    refused.set_itemid(1);
    *refused.mutable_itemdata() = treasure(1, kGold, LOC.PRECIOUS, 1, 0, {{0, 1}});
    socket.feed(make_cmd(18, 30), refused);
    EXPECT_EQ(value(kSpiritCurName, 1), "100/500");

    netData::stQueryConverTLXAttrRet ok;
    ok.set_thecode(0);
    ok.set_itemid(1);
    netData::stItem record = treasure(1, kGold, LOC.PRECIOUS, 1, 0, {{0, 450}, {4, 50}});
    record.add_affix(7);  // longer than the stored list: the list grows
    *ok.mutable_itemdata() = record;
    socket.feed(make_cmd(18, 30), ok);
    // The refusal showed 90001 and the success 90000, in the order of the replies.
    EXPECT_EQ(shown(), (std::vector<int>{90001, 90000}));
    // The reply only marks the tab for redrawing; until the marked redraws run, the rows would
    // still show the old affixes.
    runMarkedRedraws();
    EXPECT_EQ(value(kSpiritCurName, 1), "450/500");
    EXPECT_EQ(value(kSpiritCurName, 2), "50/300");
    EXPECT_EQ(Item_GetItem(1)->affix.size(), 13u);
    // The replacement does not use up the pending string, so the same result stays on offer.
    EXPECT_TRUE(shownTag(kSpiritPending));
    EXPECT_TRUE(shownTag(kSpiritReplace));
}

TEST_F(SpiritTest, AnEmptySlotShowsOnlyItsHintAndClosingKeepsTheStore) {
    role();
    items({treasure(2, kWood, LOC.PRECIOUS, 1)});
    // Slot 1 has a stored result but no treasure, and the tab still opens on it, so the result
    // must stay hidden.
    results({"0-1", "0-2"});
    PushUI(UI_WuXingMain(3));
    EXPECT_TRUE(shownTag(kSpiritNoTreasure));
    for (int tag : {kSpiritPanel, kSpiritPending, kSpiritNoResult, kSpiritTrain, kSpiritReplace}) {
        EXPECT_FALSE(shownTag(tag)) << tag;
    }
    // Tapping the hidden button must not send a request either, as there is no item id to train.
    tapWidget(tab(), kSpiritTrain);
    EXPECT_EQ(socket.count(make_cmd(18, 26)), 0);
    tapWidget(tab(), kSpiritSlot + 2);
    EXPECT_FALSE(shownTag(kSpiritNoTreasure));
    EXPECT_TRUE(shownTag(kSpiritPending));
    CloseUI_WuXingMain();
    // Closing drops the selection, which belongs to the tab, but not the pending strings, which
    // arrive by notice and must survive until the next opening.
    EXPECT_FALSE(spiritSelectedSlot().has_value());
    EXPECT_EQ(spiritPending(2), "0-2");
}

}  // namespace
