// The arena's side screens: the buy button's three branches, the purchase confirm's text,
// tick, yuanbao check and the skip flag, the purchase reply, the prompt, the grade panel on
// the last row and another, the step gifts by threshold, the history rows and the rules.
#include <gtest/gtest.h>

#include <string>

#include "client/duels/ArenaFixture.h"
#include "client/kit/RichTextSafety.h"
#include "engine/input/Input.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using namespace arena_side;

// Opens the arena's side popups, from the main screen's buttons or directly through push, and
// checks their texts and the messages they send. The purchase runs through several of them: the
// buy button picks the confirm, the prompt or a limit message, the confirm's OK sends 28-145 or
// prompts for a recharge, and the 28-146 reply updates the record. The skip flag ticked in the
// confirm outlives that popup and changes what the next one does. Most builders give null while
// their popup is shown, so tests close one before opening the next.
class ArenaSideTest : public testsupport::ArenaFixture {
protected:
    void push(engine::Node* root) {
        // A null root means the popup was refused. The assertion leaves push before PushUI, but
        // the calling test goes on.
        ASSERT_TRUE(root);
        PushUI(root);
        frames(1);
    }
    void buyReply(int code) {
        netData::stQueryBuyArDayTimesRet r;
        r.set_code(code);
        socket.feed(make_cmd(28, 146), r);
    }
};

TEST_F(ArenaSideTest, BuyButtonConfirmsPromptsOrSaysTheLimit) {
    engine::Node* root = openMain();
    // VIP 1 may buy 3 a day; the top VIP level is 10.
    feedRecord(5, 2, 2);
    testsupport::tapWidget(root, arena_main::kBuy);
    frames(1);
    EXPECT_TRUE(GetVisibleUI_LeiTai_BuyTime());
    CloseUI_LeiTai_BuyTime();

    // The day's purchases are used up, but VIP 1 is below the top level, so the prompt opens
    // instead of a plain limit message.
    feedRecord(5, 2, 3);
    testsupport::tapWidget(root, arena_main::kBuy);
    frames(1);
    EXPECT_FALSE(GetVisibleUI_LeiTai_BuyTime());
    EXPECT_TRUE(GetVisibleUI_LeiTai_Tips());
    CloseUI_LeiTai_Tips();

    // Level 13 is above the top level of 10 and is treated as the top, so a used-up limit gives
    // just the message.
    me().viplvl = 13;
    feedRecord(5, 2, 99);
    testsupport::tapWidget(root, arena_main::kBuy);
    frames(1);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Tips());
    EXPECT_TRUE(sentMsg(kArenaTopVipMsg));
}

TEST_F(ArenaSideTest, ConfirmTextNamesTheNextPurchaseAndTheDayLimit) {
    // The argument is the number already bought: 0 makes this the first purchase, priced at 40.
    EXPECT_EQ(arenaBuyText(0),
              "</F0,22,246-208-162-255,noneF/>这是您今天第1次购买战斗次数，是否消耗</F0,22,239-116-3-255,noneF/>40元宝"
              "</F0,22,246-208-162-255,noneF/>增加</F0,22,239-116-3-255,noneF/>1次"
              "</F0,22,246-208-162-255,noneF/>战斗次数？\n</F0,20,22-210-53-255,noneF/>(今天可购买3次)");
    push(UI_LeiTai_BuyTime(0, 2));
    // The shown text has lost the style tags and the line break, as it is joined from the pieces
    // of the rich text.
    EXPECT_EQ(shownText(kBuyText), "这是您今天第1次购买战斗次数，是否消耗40元宝增加1次战斗次数？(今天可购买3次)");
    EXPECT_FALSE(widget(kTick)->isVisible());
}

TEST_F(ArenaSideTest, OkBuysWithEnoughYuanbaoElsePromptsTheRecharge) {
    // The price of the first purchase is 40, so 40 is just enough and 39 is one short.
    for (auto [yb, buys] : std::vector<std::pair<int64_t, bool>>{{40, true}, {39, false}}) {
        me().yb = yb;
        // The socket keeps its count over both rounds, so the difference to this value shows what
        // the round sent.
        const int before = socket.count(make_cmd(28, 145));
        push(UI_LeiTai_BuyTime(0, 0));
        tap(kBuyOk);
        EXPECT_FALSE(GetVisibleUI_LeiTai_BuyTime());
        EXPECT_EQ(socket.count(make_cmd(28, 145)) - before, buys ? 1 : 0) << yb;
        EXPECT_EQ(GetVisibleUI_LeiTai_Tips().has_value(), !buys) << yb;
        CloseUI_LeiTai_Tips();
    }
}

TEST_F(ArenaSideTest, SkipFlagBuysAtOnceUntilACancelClearsIt) {
    push(UI_LeiTai_BuyTime(0, 0));
    tap(kTickBox);
    // The tick sets the flag at once, before OK or cancel is chosen.
    EXPECT_TRUE(arenaSkipConfirm());
    EXPECT_TRUE(widget(kTick)->isVisible());
    // With no yuanbao, OK opens the recharge prompt and sends nothing, and the flag stays set.
    me().yb = 0;
    tap(kBuyOk);
    EXPECT_TRUE(arenaSkipConfirm());
    CloseUI_LeiTai_Tips();
    // With the flag set the builder sends the purchase itself and gives null in place of a popup.
    // The count of 1 below is this call's.
    EXPECT_EQ(UI_LeiTai_BuyTime(1, 0), nullptr);
    EXPECT_EQ(socket.count(make_cmd(28, 145)), 1);
    EXPECT_FALSE(GetVisibleUI_LeiTai_BuyTime());

    // A refused purchase leaves the fights left as they were; a granted one adds one.
    engine::Node* root = openMain();
    // The fights left start at 10 + 1 - 2 = 9. The granted reply raises the bought count to 2,
    // which makes 10.
    feedRecord(5, 2, 1);
    buyReply(1);
    EXPECT_EQ(text(root, arena_main::kFightsLeft), "9");
    buyReply(0);
    EXPECT_EQ(text(root, arena_main::kFightsLeft), "10");
    EXPECT_EQ(Get_LeiTai_DATA().buyedTime, 2);
}

TEST_F(ArenaSideTest, CancelClearsTheSkipFlag) {
    push(UI_LeiTai_BuyTime(0, 0));
    tap(kTickBox);
    tap(kBuyCancel);
    EXPECT_FALSE(arenaSkipConfirm());
    EXPECT_FALSE(GetVisibleUI_LeiTai_BuyTime());
}

TEST_F(ArenaSideTest, PromptKeepsItsFirstActions) {
    int first = 0, second = 0;
    push(UI_LeiTai_Tips("</F0,22,239-116-3-255,noneF/>甲", [&first] { ++first; }, nullptr));
    // While the first prompt is shown, the second call gives null and its text and actions are
    // dropped, so OK runs the first action.
    EXPECT_EQ(UI_LeiTai_Tips("乙", [&second] { ++second; }, nullptr), nullptr);
    EXPECT_EQ(shownText(kTipsText), "甲");
    tap(kTipsOk);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Tips());
}

TEST_F(ArenaSideTest, GradePanelOnTheLastRowAndAnother) {
    me().dwARBattlePoint = 2300;
    // Grade 5 is the last row, so the text congratulates instead of naming a next grade. The best
    // merit reads 2300, the role's own, although 0 is passed.
    push(UI_LeiTai_SCORE(5, 0));
    EXPECT_EQ(shownText(kScoreBest), "历史最高功勋:2300");
    EXPECT_EQ(shownText(kScoreGrade), "当前段位:王者恭喜！你已达到最高段位");
    CloseUI_LeiTai_SCORE();
    // The merit rose past the next grade since the record set grade 2: the rest is below 0.
    me().dwARBattlePoint = 320;
    push(UI_LeiTai_SCORE(2, 0));
    EXPECT_EQ(shownText(kScoreGrade), "当前段位:白银下一段位:黄金还差功勋:-20");
}

TEST_F(ArenaSideTest, StepGiftsShowTheFirstStepStrictlyAboveTheMerit) {
    // A step is its threshold, a bar and a list of item and count pairs. The second step has a
    // pair whose item is not a number; it is skipped, so that step gives two cells from three
    // entries.
    writeTable(kArenaGradeTable, R"({"1": {"lowGx": 0, "highGx": 2000, "kill": "甲",
        "cStepPrize1": "100|908001,1", "cStepPrize2": "300|908002,2;x,1;908003,3",
        "cStepPrize3": "600|908004,1", "cStepPrize4": "1000|908005,1"}})");
    struct Case {
        ArenaMerit merit;
        std::string text;
        int cells;
    };
    // 250 is below 300, which leaves 50. The text "300" is read as a number and is not below the
    // 300 step, so the next is 600 and 300 are left. No step lies above 1000, so the list is
    // empty.
    for (const Case& c : {Case{int64_t{250}, "再获得50功勋，可以获得。", 2}, Case{std::string("300"), "再获得300功勋，可以获得。", 1},
                          Case{int64_t{1000}, "已领取全部阶段奖励", 0}}) {
        push(UI_LeiTai_TargetGife(1, c.merit));
        frames(5);
        EXPECT_EQ(shownText(kGiftText), c.text);
        auto* list = dynamic_cast<engine::ListView*>(widget(kGiftList));
        ASSERT_TRUE(list);
        EXPECT_EQ(static_cast<int>(list->getItems().size()), c.cells);
        CloseUI_LeiTai_TargetGife();
    }
}

TEST_F(ArenaSideTest, HistoryRowsReadTheFightInTheirColours) {
    // The date is printed in local time: 1700000000 is 22:13 on 14 November in UTC, but already
    // the 15th in this zone.
    setenv("TZ", "Asia/Shanghai", 1);
    // The last three values are the result, the merit won and whether the grade rose; here a lost
    // fight with 3 merit and a rise. The name has angle brackets to show that it is escaped and
    // not read as a tag.
    const ARRec lost{1700000000, "A<b>", 0, 3, 1};
    EXPECT_EQ(arenaHistoryLine(lost),
              "</F0,20,239-116-3-255,noneF/>2023-11-15\n</F0,20,246-208-162-255,noneF/>你对阵"
              "</F0,20,22-210-53-255,noneF/>" + RichText_Escape("A<b>") +
                  "</F0,20,246-208-162-255,noneF/>,失败了！获得功勋</F0,20,22-210-53-255,noneF/>3,段位提升！");
    const ARRec won{1700000000, "B", 1, 7, 0};
    // The comparison runs to the end of the line, so it also shows that no grade rise is added
    // when the last value is 0.
    EXPECT_EQ(arenaHistoryLine(won).substr(arenaHistoryLine(won).find(",获得")),
              ",获得胜利！获得功勋</F0,20,22-210-53-255,noneF/>7");
    push(UI_LeiTai_History({lost, won}));
    frames(5);
    auto* list = dynamic_cast<engine::ListView*>(widget(kHistoryList));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getItems().size(), 2u);
    // A tap on the dim layer beside the panel closes the list.
    engine::input().tap({5, 5});
    frames(1);
    EXPECT_FALSE(GetVisibleUI_LeiTai_History());
    // An empty history still opens the popup, with no rows in its list.
    push(UI_LeiTai_History({}));
    frames(5);
    EXPECT_TRUE(dynamic_cast<engine::ListView*>(widget(kHistoryList))->getItems().empty());
    unsetenv("TZ");
}

TEST_F(ArenaSideTest, RulesReadTheActivityRow) {
    push(UI_LeiTai_Rule());
    EXPECT_EQ(shownText(kRuleText), "每周一至周日 20:00-22:00");
    tap(kRuleClose);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Rule());
}

TEST_F(ArenaSideTest, RankGiftOpensNothingForRankZero) {
    // Rank 0 means no rank, so there is no gift to show; 15 is past the ranks shown by number but
    // still opens the popup.
    EXPECT_EQ(UI_LeiTai_RankGift(0), nullptr);
    push(UI_LeiTai_RankGift(15));
    EXPECT_TRUE(GetVisibleUI_LeiTai_RankGift());
}

}  // namespace
