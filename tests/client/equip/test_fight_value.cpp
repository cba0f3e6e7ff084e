// The fight-score popup and the rolling digits: when a popup shows, what it rolls from and to,
// its arrow and change, the rise and close, and the rolling numbers' cells.
#include <gtest/gtest.h>

#include "EquipFixture.h"
#include "client/equip/FightValManager.h"
#include "client/equip/FvWidgets.h"
#include "engine/action/Action.h"

using namespace client;
using namespace testsupport;

namespace {

// A report sets the role's earlier score and hands the new total to FightValManager, which may
// raise a popup whose cells roll as frames() moves time on. battleValueView() tells what is up at
// that moment, with a null root when there is none, so the cases fetch it again after time has
// passed. The digits shown last outlive their popup and give the next one its starting offsets.
// The other cases drive a single cell, the gold number and the test pane without a report.
class FightValueTest : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        FightValManager::init();
    }
    void report(int64_t previous, int64_t now) {
        // The earlier score has to be on the role before the call, since the popup and its change
        // come from the difference between the two.
        Player_GetPlayers()->Attribute->FightScore = previous;
        FightValManager::updateFightPower(now);
    }
    // Collects tarY, the offset each cell rolls to and not the one it begins at, in the order of
    // the cells.
    static std::vector<float> starts(const BattleValueView& v) {
        std::vector<float> out;
        for (const DigitCell* c : v.cells) out.push_back(c->tarY);
        return out;
    }
};

TEST_F(FightValueTest, APopupRollsTheNewTotalWithItsArrowAndChange) {
    mainRole(30, 12000);
    report(12000, 12345);
    BattleValueView v = battleValueView();
    ASSERT_NE(v.root, nullptr);
    ASSERT_EQ(v.cells.size(), 5u);
    // A digit's offset is 33 times the digit, so 12345 ends at 33, 66, 99, 132 and 165.
    EXPECT_EQ(starts(v), (std::vector<float>{33, 66, 99, 132, 165}));
    EXPECT_EQ(v.arrowImage, "res/UIEditor/zerarurezudare/mainUI/17208_5.png");
    EXPECT_EQ(v.deltaText, "345");
    EXPECT_FALSE(v.arrow->isVisible());
    EXPECT_EQ(v.root->getPosition().y, 160);

    // The next popup rolls from the digits shown last; the position beyond it keeps its 5.
    report(10000, 9999);
    v = battleValueView();
    ASSERT_EQ(v.cells.size(), 4u);
    EXPECT_EQ(v.cells[0]->curY, 33) << "from the 1 of the previous popup";
    EXPECT_EQ(v.arrowImage, "res/UIEditor/zerarurezudare/mainUI/17208_7.png");
    // A fall carries its minus sign, while the rise of 345 above has no plus.
    EXPECT_EQ(v.deltaText, "-1");
    // 9999 overwrites the first four remembered digits only, so 1, 2, 3, 4, 5 has become 9, 9, 9,
    // 9, 5.
    EXPECT_EQ(battleValueDigits()[4], 5);
    report(9999, 123456);
    EXPECT_EQ(battleValueView().cells[4]->curY, 5 * 33);
}

TEST_F(FightValueTest, NoPopupWithoutAPositiveEarlierScoreOrAChange) {
    mainRole(30, 0);
    report(0, 5000);
    EXPECT_EQ(battleValueView().root, nullptr) << "the first report of a run";
    report(5000, 5000);
    EXPECT_EQ(battleValueView().root, nullptr);
    // The new total is taken over even though no popup was shown for it.
    EXPECT_EQ(FightValManager::shownScore(), 5000);
}

TEST_F(FightValueTest, AtRestTheChangeShowsRisesAndThePopupCloses) {
    mainRole(30, 100);
    report(100, 101);
    BattleValueView v = battleValueView();
    ASSERT_NE(v.root, nullptr);
    // Half a second is well over the 5 x 0.03 = 0.15 s of rolling, yet short enough to find the
    // popup still open.
    frames(30, 1.0f / 60);  // 0 to 1 takes five steps of 0.03 s
    v = battleValueView();
    ASSERT_NE(v.root, nullptr);
    for (const DigitCell* c : v.cells) EXPECT_TRUE(c->atRest());
    EXPECT_TRUE(v.arrow->isVisible());
    EXPECT_TRUE(v.delta->isVisible());
    EXPECT_FALSE(v.watching);
    frames(70, 1.0f / 60);
    EXPECT_EQ(battleValueView().root, nullptr) << "closed once the change has risen";
}

TEST_F(FightValueTest, ACellRollsEightEveryStepAndSnapsWithinTen) {
    engine::Ref<NewNumCell> cell = NewNumCell::create();
    game->addChild(cell.get());
    cell->run(0, 33);
    EXPECT_FALSE(cell->atRest());
    std::vector<float> seen;
    for (int i = 0; i < 10 && !cell->atRest(); ++i) {
        // Two frames make 0.032 s, just over one step of 0.03 s, so the first reading catches the
        // cell after a single step, at 8.
        frames(2, 0.016f);
        seen.push_back(cell->curY);
    }
    EXPECT_TRUE(cell->atRest());
    EXPECT_EQ(cell->curY, 33);
    EXPECT_EQ(seen.front(), 8);
    cell->run(66, 66);
    EXPECT_TRUE(cell->atRest()) << "equal offsets do not roll";
}

TEST_F(FightValueTest, RollingNumbersKeepTheirDigitsAndShowAtMostFourteen) {
    engine::Ref<GoldNum> gold = GoldNum::create();
    game->addChild(gold.get());
    gold->setValue(123);
    EXPECT_EQ(gold->numWidth(), 93);
    EXPECT_TRUE(gold->watching());
    gold->setValue(123);
    EXPECT_EQ(GoldNum::rememberedDigits()[0], 1);
    // A full second lets 123 settle, so a cell found moving after the next call is moving because
    // of 923.
    frames(60, 1.0f / 60);
    gold->setValue(923);
    EXPECT_FALSE(gold->cells[0]->atRest()) << "the changed digit rolls";
    EXPECT_TRUE(gold->cells[1]->atRest()) << "an unchanged digit does not roll";
    // Fifteen digits, one more than the number has room to show.
    gold->setValue(123456789012345);
    int shown = 0;
    for (const auto& c : gold->cells) shown += c->isVisible();
    EXPECT_EQ(shown, 14);
    EXPECT_EQ(FNum::rememberedDigits()[0], 0) << "each class remembers its own digits";
}

}  // namespace

namespace {

TEST_F(FightValueTest, TheTestPaneShowsTheChangeAndLeavesAfterItsTime) {
    FightValManager::changePopup(0);
    EXPECT_EQ(FightValManager::pane()->getParent(), nullptr);
    FightValManager::testShowPop();
    ASSERT_NE(FightValManager::pane()->getParent(), nullptr);
    EXPECT_EQ(FightValManager::fvn()->getValue(), 987654) << "the first of the pair, without its sign";
    EXPECT_NE(FightValManager::fvn()->TitleMark->getParent(), nullptr);
    frames(60, 0.04f);  // 2.4 s
    EXPECT_EQ(FightValManager::pane()->getParent(), nullptr);
    // The calls take turns between two changes: the first showed 987654 and this one shows
    // 1234567890.
    FightValManager::testShowPop();
    EXPECT_EQ(FightValManager::fvn()->getValue(), 1234567890);
}

}  // namespace

namespace {

TEST_F(FightValueTest, APopupStillRollingAfterFiveSecondsStaysWithoutItsChange) {
    // Builds the popup from a total and a change directly, since only its own watch over the cells
    // matters here.
    CreateBattleValueView(12345, 5);
    // The rolls are held up: the cells never come to rest.
    for (DigitCell* c : battleValueView().cells) engine::stopAllActions(c);
    frames(90, 0.05f);  // 4.5 s
    EXPECT_TRUE(battleValueView().watching);
    // Another 20 x 0.05 = 1 s brings the time to 5.5 s, past the five-second limit, and the watch
    // ends with the arrow still hidden.
    frames(20, 0.05f);
    const BattleValueView v = battleValueView();
    ASSERT_NE(v.root, nullptr) << "it stays until the next popup";
    EXPECT_FALSE(v.watching);
    EXPECT_FALSE(v.arrow->isVisible());
    CreateBattleValueView(12346, 1);
    // A popup that was given up does not hold back the next one, which gets a watch of its own.
    EXPECT_TRUE(battleValueView().watching);
}

}  // namespace
