// The board game: the record a 27-2 leaves, the board picture a requested one draws, the
// throw's roll and walk with the event of the grid it stops on, the question-mark events, the
// page turn past the last grid, refusals, and the board that is not the current one.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "client/support/LaidText.h"
#include "client/effects/NodeLooks.h"
#include "client/kit/SysMsg.h"
#include "engine/ui/ImageView.h"

using namespace client;

namespace {

class ZillionaireTest : public lotterytest::BoardFixture {
protected:
    // The throw tapped and answered with a face; the roll's animation and the face's second.
    void throwAndRoll(int face) {
        tap(board(kZilThrow));
        result({.op = BIGRICH_THROW_DICE, .dice = face});
    }
    static std::string imageOf(int tag) {
        auto* image = dynamic_cast<engine::ImageView*>(board(tag));
        return image ? image->getFile() : "";
    }
};

TEST_F(ZillionaireTest, AStateMessageFillsTheRecordAndOnlyARequestedOneRedrawsTheBoard) {
    state({.board = 2, .step = 7, .usedFree = 2, .boughtDice = 1, .leftBought = 3, .usedBought = 1, .boughtWish = 2});
    const ZillionaireRecord& r = Zillionaire_State();
    EXPECT_EQ(getZillionaireLevel(), 2);
    EXPECT_EQ(getTodayBuyDiceTime(), 1);
    EXPECT_EQ(getCanBuyDiceTime(), 2) << "three rows in the dice ladder";
    EXPECT_EQ(getTodayBuyWishTime(), 2);
    EXPECT_EQ(getCanBuyWishTime(), 0) << "two rows in the wish ladder";
    EXPECT_EQ(getCurBuyTime(), 2);
    EXPECT_EQ(r.diceLeft, 5 - 2 + 3 - 1 + 1) << "free throws of row 1 are 5";
    EXPECT_EQ(r.serverPosition, 7);
    EXPECT_EQ(r.drawnPosition, 7);
    EXPECT_EQ(r.shownBoard, 1) << "nothing asked for the board";

    openBoard({.board = 2, .step = 4});
    EXPECT_FALSE(Zillionaire_State().stateRequested);
    EXPECT_EQ(r.shownBoard, 2);
    EXPECT_EQ(markers(), std::vector<int>{4});
    EXPECT_EQ(imageOf(kZilBackground), "res/UIEditor/zerarurezudare/xubao/dfw_00_001.png");
    EXPECT_EQ(imageOf(kZilGrid1 + 2), "res/UIEditor/zerarurezudare/xubao/dfw_04_11.png") << "grid 3 is a shop";
    EXPECT_EQ(imageOf(kZilGrid1 + 3), "res/UIEditor/zerarurezudare/xubao/dfw_03_4.png") << "grid 4 a number";
    EXPECT_EQ(zillionaireGrids()[4].Btn_Status, TREVI);
    EXPECT_TRUE(board(kZilPrev)->isVisible());
    EXPECT_TRUE(board(kZilNext)->isVisible());
    EXPECT_TRUE(board(kZilEnd)->getChildByTag(kZilPrizeTag)) << "the final prize";
    EXPECT_EQ(testsupport::laidWords(board(kZilDiceLeft)), "5");

    // Unasked: counts change, the marker stays where the picture had it.
    state({.board = 2, .step = 9, .usedFree = 1});
    EXPECT_EQ(markers(), std::vector<int>{4});
    EXPECT_EQ(testsupport::laidWords(board(kZilDiceLeft)), "4");
    EXPECT_EQ(r.drawnPosition, 9);
}

TEST_F(ZillionaireTest, AThrowRollsThenWalksGridByGridAndOpensTheShopItStopsOn) {
    openBoard({.board = 1, .step = 0});
    socket.clear();
    throwAndRoll(3);
    EXPECT_EQ(opsSent(), std::vector<int>{BIGRICH_THROW_DICE});
    EXPECT_FALSE(touchable(kZilThrow)) << "the controls wait for the walk";
    EXPECT_FALSE(touchable(kZilNext));
    seconds(0.85);  // the roll's one repeat
    EXPECT_EQ(imageOf(kZilDiceFace), "res/UIEditor/zerarurezudare/xubao/dfw_06_3.png");
    seconds(1.2);
    EXPECT_FALSE(board(kZilDiceFace)->isVisible());
    seconds(3 * 0.255 + 0.1);
    EXPECT_EQ(markers(), std::vector<int>{3});
    EXPECT_FALSE(GetVisibleUI_Zillionaire_SMShop().has_value());
    seconds(0.5);
    EXPECT_TRUE(GetVisibleUI_Zillionaire_SMShop().value_or(false)) << "grid 3 is a shop";
    EXPECT_TRUE(touchable(kZilThrow));
    EXPECT_TRUE(touchable(kZilPrev));
}

TEST_F(ZillionaireTest, QuestionMarkEventsWalkGiveOrThrowAgain) {
    openBoard({.board = 1, .step = 8});
    keep(kBigRichNoticeMsg);
    // Forward two onto the gift grid 10, which asks for its gift.
    socket.clear();
    result({.op = BIGRICH_QUESTION_MARK, .step = 2, .event = 1});
    EXPECT_EQ(lastShown(kBigRichNoticeMsg), "向前移动2步");
    seconds(2 * 0.255 + 0.6);
    EXPECT_EQ(markers(), std::vector<int>{10});
    EXPECT_EQ(opsSent(), std::vector<int>{BIGRICH_GIFT});
    EXPECT_FALSE(touchable(kZilThrow)) << "until the gift's answer";

    // Back further than the start: it stops on the start, no event, the controls back.
    state({.board = 1, .step = 10});
    socket.clear();
    result({.op = BIGRICH_QUESTION_MARK, .step = 12, .event = 2});
    EXPECT_EQ(lastShown(kBigRichNoticeMsg), "向后移动12步");
    seconds(10 * 0.255 + 1);
    EXPECT_EQ(markers(), std::vector<int>{0});
    EXPECT_TRUE(opsSent().empty());
    EXPECT_TRUE(touchable(kZilThrow));

    // An automatic throw goes out at once, whatever the dice left.
    result({.op = BIGRICH_QUESTION_MARK, .event = 3});
    EXPECT_EQ(lastShown(kBigRichNoticeMsg), "获取自动掷骰子机会一次");
    EXPECT_EQ(opsSent(), std::vector<int>{BIGRICH_THROW_DICE});

    // Event 0: the question-mark table's row in the reward popup.
    result({.op = BIGRICH_QUESTION_MARK, .step = 2, .event = 0});
    EXPECT_EQ(zillionaireRewardIcons().size(), 2u);
}

TEST_F(ZillionaireTest, PassingTheLastGridTurnsToTheNextBoardExceptOnTheLast) {
    openBoard({.board = 1, .step = 23});
    socket.clear();
    throwAndRoll(4);
    seconds(2 + 4 * 0.255 + 1);
    EXPECT_EQ(Zillionaire_State().shownBoard, 2);
    EXPECT_TRUE(opsSent() == std::vector<int>{BIGRICH_THROW_DICE}) << "no grid event";
    EXPECT_TRUE(markers().empty()) << "the marker left grid 25; board 2 is not the current one yet";
    state({.board = 2, .step = 2});
    EXPECT_TRUE(markers().empty()) << "an unasked state keeps the picture";

    resetBoard();
    CloseUI_Activity_Zillionaire();
    openBoard({.board = 3, .step = 24});
    throwAndRoll(3);
    seconds(2 + 3 * 0.255 + 1);
    EXPECT_EQ(Zillionaire_State().shownBoard, 3);
    EXPECT_TRUE(markers().empty());
    EXPECT_FALSE(touchable(kZilThrow)) << "the controls stay off; close still works";
    tap(board(kZilClose));
    EXPECT_FALSE(zillionaireRoot());
}

TEST_F(ZillionaireTest, ARefusalSaysWhyAndGivesTheControlsBack) {
    openBoard({.board = 1, .step = 0});
    keep(kBigRichRefusedBase + 2);
    tap(board(kZilThrow));
    EXPECT_FALSE(touchable(kZilThrow));
    result({.op = BIGRICH_THROW_DICE, .code = 2});
    EXPECT_TRUE(showed(kBigRichRefusedBase + 2));
    EXPECT_TRUE(touchable(kZilThrow));
    EXPECT_EQ(markers(), std::vector<int>{0});

    // An unknown operation or event gives the controls back too.
    ZillionaireDirectBtn_isTouchEnabel(false);
    result({.op = 9});
    EXPECT_TRUE(touchable(kZilThrow));
    ZillionaireDirectBtn_isTouchEnabel(false);
    result({.op = BIGRICH_QUESTION_MARK, .event = 7});
    EXPECT_TRUE(touchable(kZilThrow));
}

TEST_F(ZillionaireTest, AnotherBoardShowsNoMarkerAndAGreyThrowAndItsPageButtons) {
    openBoard({.board = 2, .step = 6});
    tap(board(kZilNext));
    EXPECT_EQ(Zillionaire_State().shownBoard, 3);
    EXPECT_FALSE(board(kZilNext)->isVisible());
    EXPECT_TRUE(board(kZilPrev)->isVisible());
    EXPECT_TRUE(markers().empty());
    EXPECT_FALSE(touchable(kZilThrow));
    EXPECT_TRUE(wears(board(kZilThrow), ShaderKey::HD));
    tap(board(kZilPrev));
    tap(board(kZilPrev));
    EXPECT_EQ(Zillionaire_State().shownBoard, 1);
    EXPECT_FALSE(board(kZilPrev)->isVisible());
    tap(board(kZilNext));
    EXPECT_EQ(markers(), std::vector<int>{6});
    EXPECT_TRUE(touchable(kZilThrow));
    EXPECT_FALSE(wears(board(kZilThrow), ShaderKey::HD));

    // A board the game does not have: nothing painted, both page buttons hidden.
    Zillionaire_State().shownBoard = 5;
    UpdateUI_Activity_Zillionaire();
    EXPECT_FALSE(board(kZilPrev)->isVisible());
    EXPECT_FALSE(board(kZilNext)->isVisible());
    EXPECT_EQ(Zillionaire_State().shownBoard, 5);

    CloseUI_Activity_Zillionaire();
    EXPECT_EQ(Zillionaire_State().shownBoard, 1);
}

TEST_F(ZillionaireTest, AThrowWithNoDiceLeftIsSentAndKeepsTheThrowButton) {
    openBoard({.board = 1, .step = 0, .usedFree = 5});
    socket.clear();
    tap(board(kZilThrow));
    EXPECT_EQ(opsSent(), std::vector<int>{BIGRICH_THROW_DICE});
    EXPECT_TRUE(touchable(kZilThrow));
}

}  // namespace
