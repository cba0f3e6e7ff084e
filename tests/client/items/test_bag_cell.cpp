/*
 * Gives a bag cell an item id and checks what it then draws: count, corner marks, quality frame,
 * cooldown sweep and comparison arrow, and which tip a tap opens. Items reach the store as update
 * messages fed through the socket, and the cell looks them up by id, taking a stored item first
 * and a template of that number otherwise. The cooldown tests work on the shared tables g_item_cd
 * and g_item_cd_max and on the server clock. After changing the store, the clock or a switch, a
 * test calls setItem or setCellData so that the cell redraws.
 */
#include <gtest/gtest.h>

#include "client/frame/TimeManager.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemsFixture.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/texture/TextureCache.h"

namespace client {
namespace {

using namespace testsupport;

class BagCellTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // ItemsFixture does not load this table, so it is required here before a cell is drawn.
        ASSERT_TRUE(require("src/config/mydb_precious_tbl"));
        // Cooldown ends are absolute server seconds, so the clock has to stand at kNow for an end
        // of kNow + 19 to mean 19 seconds left.
        TimeManager.SynServerTimeSeconds(kNow);
    }
    void TearDown() override {
        // The comparison test installs a function that captures its local variables by reference.
        // It has to go before the next test, or a later redraw could call into a finished stack
        // frame.
        setCellFightValue(nullptr);
        ItemsFixture::TearDown();
    }
    // isCanSell is set before setItem because setItem already draws the marks; set afterwards, it
    // would need another redraw to show.
    engine::Ref<CBagCell> shown(int64_t id, bool canSell = false) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->isCanSell = canSell;
        cell->setItem(id);
        return cell;
    }
    // The point is given in the cell's own space and converted, so the tap follows the cell
    // wherever it is placed. The cell must already be in a scene that receives input.
    static void tapCell(CBagCell* cell) {
        engine::input().tap(cell->convertToWorldSpace({41, 41}));
    }
    static constexpr int64_t kNow = 100000;
};

TEST_F(BagCellTest, IdsBelowOneAndUnknownIdsHideTheCell) {
    update(wire(5, kSmallPotion, LOC.BAG, 3));
    // The braced list needs a single element type, hence the cast of kNoRow to int beside the
    // plain literals.
    for (int64_t id : {0, -1, -2, static_cast<int>(kNoRow)}) {
        // Starting from a cell that visibly shows item 5 proves that the bad id hides it, and not
        // that it was never shown.
        engine::Ref<CBagCell> cell = shown(5);
        ASSERT_TRUE(cell->isVisible());
        cell->setItem(id);
        EXPECT_FALSE(cell->isVisible()) << id;
    }
}

// Items 1 and 2 share a template and differ in binding and count: the bound one loses the
// tradeable mark even with isCanSell on. Items 3 and 4 are the same fragment, where ten in the bag
// can compose and nine in the warehouse cannot, while both keep the fragment mask.
TEST_F(BagCellTest, CountsAndCornerMarks) {
    netData::stItem bound = wire(1, kSmallPotion, LOC.BAG, 1);
    bound.set_btbinding(1);
    update(bound);
    update(wire(2, kSmallPotion, LOC.BAG, 2));
    update(wire(3, kFragment, LOC.BAG, 10));
    update(wire(4, kFragment, LOC.WAREHOUSE, 9));
    update(wire(6, kFashion, LOC.BAG, 1));  // not tradeable, no use
    struct Case {
        int64_t id;
        bool num;
        const char* text;
        bool bind, sell, use, compose, frag;
    } cases[] = {
        {1, false, "", true, false, true, false, false},
        {2, true, "2", false, true, true, false, false},
        {3, true, "10", false, true, false, true, true},
        {4, true, "9", false, true, false, false, true},
        {6, false, "", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        engine::Ref<CBagCell> cell = shown(c.id, true);
        EXPECT_TRUE(cell->isVisible()) << c.id;
        EXPECT_EQ(cell->num()->isVisible(), c.num) << c.id;
        if (c.num) {
            EXPECT_EQ(cell->num()->getString(), c.text) << c.id;
        }
        EXPECT_EQ(cell->bind()->isVisible(), c.bind) << c.id;
        EXPECT_EQ(cell->sell()->isVisible(), c.sell) << c.id;
        EXPECT_EQ(cell->use()->isVisible(), c.use) << c.id;
        EXPECT_EQ(cell->compose()->isVisible(), c.compose) << c.id;
        EXPECT_EQ(cell->fragMask()->isVisible(), c.frag) << c.id;
    }
    // Without isCanSell no tradeable mark; without numShow no count.
    engine::Ref<CBagCell> plain = shown(2);
    EXPECT_FALSE(plain->sell()->isVisible());
    plain->setNumVisible(false);
    // The switch is followed by a redraw, which is what hides a count already on display.
    plain->setCellData();
    EXPECT_FALSE(plain->num()->isVisible());
}

TEST_F(BagCellTest, QualityFramesByKind) {
    netData::stItem treasure = wire(7, kTreasure, LOC.BAG);
    update(treasure);
    // The wire helper carries no level, so it is written straight into the stored item, which the
    // cell reads when it is drawn.
    Item_GetItem(7)->EatLevel = 1;
    update(wire(8, kSword, LOC.BAG));
    update(wire(9, kBigPotion, LOC.BAG));
    struct Case {
        int64_t id;
        int quality;
    } cases[] = {
        {kScroll, 0},     // a model: nQuality
        {kBracelet, 5},   // an equipment model: its equipment row
        {kTreasure, 2},   // a treasure model: the first level row, quality + 1
        {7, 4},           // a stored treasure: the row of its level
        {8, 4},           // stored equipment: its copied equipment row
        {9, 1},           // a stored potion: nQuality
    };
    for (const Case& c : cases) {
        // A new cell per case keeps the quality of the case before from leaking into this one.
        engine::Ref<CBagCell> cell = shown(c.id);
        EXPECT_EQ(cell->qualityValue(), c.quality) << c.id;
        EXPECT_EQ(cell->getFile(), cellart::frameOf(c.quality)) << c.id;
        ASSERT_NE(cell->quality(), nullptr);
        EXPECT_EQ(cell->quality()->getTag(), CBagCell::kQualityTag);
    }
    // A treasure at a level without a row keeps the value a fresh cell has: no frame.
    Item_GetItem(7)->EatLevel = 9;
    engine::Ref<CBagCell> fresh = shown(7);
    EXPECT_EQ(fresh->qualityValue(), -1);
    EXPECT_EQ(fresh->quality(), nullptr);
}

TEST_F(BagCellTest, ModelsShowTheFragmentMaskButLeaveTheCountToTheScreen) {
    engine::Ref<CBagCell> cell = shown(kFragment);
    EXPECT_TRUE(cell->isModel());
    EXPECT_EQ(cell->modelId(), kFragment);
    EXPECT_TRUE(cell->fragMask()->isVisible());
    EXPECT_EQ(cell->num()->getString(), "");
    EXPECT_FALSE(cell->compose()->isVisible());
    EXPECT_FALSE(cell->use()->isVisible());
    // A stored item wins over a template of the same number.
    update(wire(kFragment, kSmallPotion, LOC.BAG, 4));
    // The same number now resolves to the stored potion with its stack of 4, so the cell stops
    // being a model on the next setItem.
    cell->setItem(kFragment);
    EXPECT_FALSE(cell->isModel());
    EXPECT_EQ(cell->num()->getString(), "4");
}

TEST_F(BagCellTest, AnItemWithoutTemplateShowsFrameAndCountAndOpensNoTip) {
    update(wire(11, kNoRow, LOC.BAG, 3));
    engine::Ref<CBagCell> cell = shown(11);
    // The cell hangs in the running scene so that the tap can reach it; otherwise the missing tip
    // below would prove nothing.
    engine::Director::instance().runningScene()->addChild(cell.get());
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->getFile(), cellart::frameOf(0));
    EXPECT_EQ(cell->icon()->getTexture(), nullptr);
    EXPECT_EQ(cell->num()->getString(), "3");
    cell->setTouchEvent();
    tapCell(cell.get());
    EXPECT_EQ(log.count("item tip"), 0);
    cell->removeFromParent();
}

TEST_F(BagCellTest, TapsOnlyAfterAnItemAndRetargetWithTheItem) {
    update(wire(21, kSmallPotion, LOC.BAG, 2));
    engine::Ref<CBagCell> cell = CBagCell::create();
    engine::Director::instance().runningScene()->addChild(cell.get());
    // Without an item this call leaves touch off, so it has to be repeated once setItem has run.
    cell->setTouchEvent();
    EXPECT_FALSE(cell->isTouchEnabled());
    cell->setItem(21);
    cell->setTouchEvent();
    tapCell(cell.get());
    EXPECT_EQ(log.count("item tip: 21 (item)"), 1);
    // setTouchEvent is not called again: the tap handler follows the cell's current item, here a
    // template without a stored item.
    cell->setItem(kScroll);
    tapCell(cell.get());
    EXPECT_EQ(log.count("item tip: 908004 (template)"), 1);
    cell->removeFromParent();
}

TEST_F(BagCellTest, RedrawsLoadNoIconOrMarkTextureAgain) {
    update(wire(31, kSmallPotion, LOC.BAG, 2));
    engine::Ref<CBagCell> cell = shown(31, true);
    const engine::TexturePtr icon = cell->icon()->getTexture();
    // The held icon outlives the emptied cache. From here on a texture asked for again shows up
    // either as a cache entry or as a missing file, which is why the last check adds both numbers.
    engine::textureCache().removeAll();
    engine::textureCache().resetReports();
    update(wire(31, kSmallPotion, LOC.BAG, 5));
    cell->setItem(31);
    EXPECT_EQ(cell->num()->getString(), "5");
    EXPECT_EQ(cell->icon()->getTexture(), icon);
    // Quality 0: only the frame is asked for again.
    EXPECT_LE(engine::textureCache().count() + engine::textureCache().missingSinceSummary(), 1u);
}

TEST_F(BagCellTest, CooldownSweepMovesOnlyWhenTenPointsOff) {
    update(wire(41, kSmallPotion, LOC.BAG, 2));
    // Cooldowns are keyed by template id, not by item id 41. With 19 of 20 seconds left the sweep
    // starts at 19 / 20 = 95 percent.
    g_item_cd[kSmallPotion] = kNow + 19;
    g_item_cd_max[kSmallPotion] = 20;
    engine::Ref<CBagCell> cell = shown(41);
    scene->addChild(cell.get());
    engine::RadialProgress* sweep = cell->timeCD();
    EXPECT_TRUE(sweep->isVisible());
    EXPECT_FLOAT_EQ(sweep->getPercentage(), 95);
    EXPECT_EQ(engine::numberOfRunningActions(sweep), 1u);
    // 100 is within ten points of 95: the running sweep goes on untouched.
    g_item_cd[kSmallPotion] = kNow + 20;
    cell->setCellData();
    EXPECT_FLOAT_EQ(sweep->getPercentage(), 95);
    // 25 is not: the sweep jumps.
    g_item_cd[kSmallPotion] = kNow + 5;
    // 5 / 20 = 25 percent is 70 points away from the drawn 95, so the sweep is set anew. The
    // action count below stays at 1 because the old action is replaced, not joined by a second.
    cell->setCellData();
    EXPECT_FLOAT_EQ(sweep->getPercentage(), 25);
    EXPECT_EQ(engine::numberOfRunningActions(sweep), 1u);
    frames(60, 0.5f);
    EXPECT_FLOAT_EQ(sweep->getPercentage(), 0);
    // Run out: hidden at the next redraw.
    TimeManager.SynServerTimeSeconds(kNow + 5);
    // The end second itself counts as run out: kNow + 5 against an end of kNow + 5 leaves 0
    // seconds.
    cell->setCellData();
    EXPECT_FALSE(sweep->isVisible());
}

TEST_F(BagCellTest, CooldownLengthsAndSwitches) {
    update(wire(51, kSmallPotion, LOC.BAG, 2));
    // No full length is stored, so the 8 seconds left serve as the length too and give 8 / 8 = 100
    // percent.
    g_item_cd[kSmallPotion] = kNow + 8;
    // Known only from the server's list: the remaining time is the whole.
    engine::Ref<CBagCell> unknown = shown(51);
    EXPECT_TRUE(unknown->timeCD()->isVisible());
    EXPECT_FLOAT_EQ(unknown->timeCD()->getPercentage(), 100);
    // A full length of 0 or less: no sweep.
    g_item_cd_max[kSmallPotion] = 0;
    // A stored 0 is treated differently from a missing entry: it switches the sweep off instead of
    // falling back to the remaining time.
    EXPECT_FALSE(shown(51)->timeCD()->isVisible());
    // A remaining time longer than the full length is drawn full.
    g_item_cd_max[kSmallPotion] = 4;
    // 8 seconds left of 4 would be 200 percent and is capped at 100.
    EXPECT_FLOAT_EQ(shown(51)->timeCD()->getPercentage(), 100);
    // Switched off before the redraw: no sweep.
    engine::Ref<CBagCell> off = CBagCell::create();
    off->setCDVisible(false);
    off->setItem(51);
    EXPECT_FALSE(off->timeCD()->isVisible());
    // Models never sweep.
    EXPECT_FALSE(shown(kSmallPotion)->timeCD()->isVisible());
}

TEST_F(BagCellTest, ComparisonArrowAgainstTheWornPiece) {
    update(wire(61, kSword, LOC.BAG));
    update(wire(62, kSword, LOC.EQUIP, 1, 0, EquipPosition.EQUIP_POS_WEAPON));
    double mine = 10, worn = 5;
    // Both values are captured by reference, so the loop below changes the worn piece's value by
    // assigning to worn. Item 61 is told apart by its id; any other record counts as the worn one.
    setCellFightValue([&](const Item_Data& r) { return r.id == 61 ? mine : worn; });
    engine::Ref<CBagCell> cell = shown(61);
    EXPECT_FALSE(cell->imgStr()->isVisible()) << "off unless asked";
    cell->setStrVisible(true);
    struct Case {
        double worn;
        bool visible;
        // Against the bag sword's 10, a worn 5 shows the better picture, a worn 20 the worse one,
        // and an equal 10 hides the arrow.
        const char* picture;
    } cases[] = {{5, true, cellart::kBetter}, {20, true, cellart::kWorse}, {10, false, ""}};
    for (const Case& c : cases) {
        worn = c.worn;
        cell->setCellData();
        EXPECT_EQ(cell->imgStr()->isVisible(), c.visible) << c.worn;
        if (c.visible) {
            EXPECT_EQ(cell->imgStr()->getFile(), c.picture) << c.worn;
        }
    }
    cell->setStrVisible(false);
    cell->setCellData();
    EXPECT_FALSE(cell->imgStr()->isVisible());
}

}  // namespace
}  // namespace client
