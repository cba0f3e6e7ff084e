// The lucky stars: the duration text, the lucky star's items and its buttons that follow the
// status message with the HUD's button, dot and caption, every claim answer, lucky star 2's row,
// items and claim state, and its one HUD countdown.
#include <gtest/gtest.h>

#include <limits>

#include "BoardFixture.h"
#include "about_activities_2.pb.h"
#include "about_activities_5.pb.h"
#include "client/frame/Timer.h"
#include "client/items/BagCell.h"
#include "client/lottery/LotteryHud.h"
#include "client/lottery/LuckyStar.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Each test plays the server: it fills a protobuf message, hands it straight to the CallBack_28_*
// handler, then reads the widgets, the captured socket and the values that the HUD hooks recorded
// here.
class LuckyStarTest : public lotterytest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadEventScreens());
        // The lucky star state lives outside the screens, so it is reset here and again in
        // TearDown; otherwise a countdown or status from one test could reach the next.
        resetLuckyStars();
        keep(kLuckyStarResultBase);
        keep(kLuckyStarResultBase + 3);
        // The four hooks capture this, so they must not outlive the fixture object; TearDown puts
        // default hooks back before the object is destroyed.
        lotteryHudHooks().setLuckyStar = [this](bool on) { button = on; };
        lotteryHudHooks().setLuckyTime = [this](const std::string& t) { caption = t; };
        lotteryHudHooks().setLucky2Time = [this](const std::string& t) { captions2.push_back(t); };
        lotteryHudHooks().functionTipsShow = [this](int tag, bool on) { dots.emplace_back(tag, on); };
    }
    void TearDown() override {
        CloseUI_LuckyStar();
        CloseUI_LuckyStar2();
        lotteryHudHooks() = LotteryHudHooks();
        resetLuckyStars();
        BoardFixture::TearDown();
    }
    static void status(int open, int dot, int end) {
        netData::stLuckStarStatusBack m;
        m.set_isopen(open);
        m.set_hasreddot(dot);
        m.set_endtime(end);
        CallBack_28_214(m);
    }
    static engine::Node* at(engine::Node* root, int tag) { return root ? FindWidByTag(root, tag, "") : nullptr; }
    // Slots count from 1, so slot 1 is the holder tagged kStarSlot1 itself. The result is null
    // both for a missing holder and for a holder without a cell, which is how the tests recognise
    // an empty slot.
    static CBagCell* cellIn(engine::Node* root, int slot) {
        engine::Node* holder = at(root, kStarSlot1 + slot - 1);
        return holder ? dynamic_cast<CBagCell*>(holder->getChildByTag(kStarCellTag)) : nullptr;
    }
    // Empty until the hook runs, so a comparison with false also proves that the HUD was really
    // told to hide the button.
    std::optional<bool> button;
    // Starts with a text no duration produces, so finding an empty caption later means the hook
    // was called with an empty string.
    std::string caption = "old";
    std::vector<std::string> captions2;
    std::vector<std::pair<int, bool>> dots;
};

TEST_F(LuckyStarTest, TheDurationTextNamesDaysHoursAndMinutes) {
    // Zero parts are dropped except the hours after a day: 3600 gives 1时 without minutes, while
    // 86400 keeps 0时. Seconds are cut off, so 59 gives nothing and 7140 gives 1时59分. A negative
    // time also gives an empty text.
    const std::pair<int64_t, const char*> cases[] = {
        {86400 + 3600 + 60, "1天1时1分"}, {3600, "1时"}, {86400, "1天0时"}, {59, ""}, {7200 - 60, "1时59分"}, {-5, ""},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(luckyDuration(s), text) << s;
}

TEST_F(LuckyStarTest, TheLuckyStarShowsItsItemsAndFollowsTheStatusMessage) {
    netData::stLuckStarUIBack ui;
    ui.set_needrechargeyb(980);
    auto add = [&ui](int item, int count, std::optional<int> index) {
        auto* e = ui.add_iteminfos();
        e->set_itemid(item);
        e->set_itemcount(count);
        // A missing index leaves the field unset rather than 0, which is a separate case for the
        // handler to skip.
        if (index) e->set_index(*index);
    };
    add(908001, 3, 1);
    add(908002, 1, 5);
    add(908003, 1, 6);
    add(908005, 1, std::nullopt);
    CallBack_28_213(ui);
    engine::Node* root = luckyStarRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(root, kStarAmount))->getString(), "980");
    ASSERT_TRUE(cellIn(root, 1));
    EXPECT_EQ(cellIn(root, 1)->num()->getString(), "3");
    EXPECT_EQ(cellIn(root, 5)->modelId(), 908002);
    for (int s : {2, 3, 4}) EXPECT_FALSE(cellIn(root, s)) << "slot 6 and no slot are skipped";
    EXPECT_TRUE(at(root, kStarRecharge)->isVisible());
    EXPECT_FALSE(at(root, kStarClaim)->isVisible());

    // The end time is passed as seconds left: 86400 + 3600 + 60 = 90060, one of each unit, so a
    // swapped or lost part would show in the caption.
    status(1, 1, 86400 + 3600 + 60);
    EXPECT_EQ(button, true);
    EXPECT_EQ(dots.back(), std::make_pair(61359, true));
    EXPECT_EQ(caption, "1天1时1分");
    EXPECT_TRUE(at(root, kStarClaim)->isVisible()) << "the open screen swaps its buttons";
    EXPECT_FALSE(at(root, kStarRecharge)->isVisible());
    socket.clear();
    tap(at(root, kStarClaim));
    EXPECT_EQ(socket.count(make_cmd(28, 215)), 1);

    for (int code : {0, 3}) {
        netData::stQueryGetLuckStarPrize_Ret r;
        r.set_thecode(code);
        CallBack_28_216(r);
        EXPECT_TRUE(showed(kLuckyStarResultBase + code)) << code;
    }
    EXPECT_TRUE(at(root, kStarClaim)->isVisible()) << "an answer changes no button";

    // The 30 seconds are under a minute, so the caption becomes empty, while the open flag of 0
    // hides the HUD button and closes the screen that was still up.
    status(0, 0, 30);
    EXPECT_EQ(button, false);
    EXPECT_FALSE(luckyStarRoot()) << "closed with its event";
    EXPECT_EQ(caption, "") << "the HUD itself keeps its text for an empty one";
}

TEST_F(LuckyStarTest, LuckyStarTwoShowsItsLineAndItsClaimStateFromTheDetail) {
    ASSERT_EQ(luckyStar2Row(), 901);
    socket.clear();
    // Opening the screen sends the detail request by itself; the socket was cleared just before,
    // so the request read below comes from this opening.
    PushUI(UI_LuckyStar2());
    engine::Node* root = luckyStar2Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(root, kStarAmount))->getString(), "648");
    for (int s = 1; s <= 5; ++s) EXPECT_TRUE(cellIn(root, s)) << s;
    EXPECT_EQ(cellIn(root, 1)->num()->getString(), "5");
    const auto asked = socket.last<netData::stQueryDetailOAInfo>(make_cmd(28, 129));
    EXPECT_EQ(asked.mainid(), 9);
    EXPECT_EQ(asked.subid(), 901);

    struct Case {
        int can, awarded;
        bool recharge, claim, claimed;
    };
    // The claimable bit wins over the awarded one: with both set, only the claim button shows.
    // Awarded alone shows the claimed mark, and neither bit shows the recharge button.
    const Case cases[] = {{1, 1, false, true, false}, {0, 1, false, false, true}, {0, 0, true, false, false}};
    for (const Case& c : cases) {
        // The trace reads as two digits, claimable then awarded: 11, 1 and 0 for the three cases.
        SCOPED_TRACE(c.can * 10 + c.awarded);
        netData::stQueryDetailOAInfo_RET d;
        d.set_canawardbit(c.can);
        d.set_awardedbit(c.awarded);
        UpdateUI_LuckyStar2(&d);
        EXPECT_EQ(at(root, kStarRecharge)->isVisible(), c.recharge);
        EXPECT_EQ(at(root, kStarClaim)->isVisible(), c.claim);
        EXPECT_EQ(at(root, kStarClaimed)->isVisible(), c.claimed);
    }
    // The last case left the recharge button showing, so a null detail must neither crash nor
    // change that choice.
    UpdateUI_LuckyStar2(nullptr);
    EXPECT_TRUE(at(root, kStarRecharge)->isVisible()) << "no detail: as it was";
    socket.clear();
    netData::stQueryDetailOAInfo_RET can;
    can.set_canawardbit(1);
    UpdateUI_LuckyStar2(&can);
    tap(at(root, kStarClaim));
    const auto claim = socket.last<netData::stClickOAItem>(make_cmd(28, 38));
    // The row number moves between the two requests: the detail query carries it as subid under
    // mainid 9, but the claim carries it as mainid with subid 1.
    EXPECT_EQ(claim.mainid(), 901);
    EXPECT_EQ(claim.subid(), 1);
}

TEST_F(LuckyStarTest, LuckyStarTwosCountdownWritesTheHudEveryHalfSecond) {
    netData::stOALuckStarInfo m;
    m.set_lefttime(7200);
    CallBack_28_236(m);
    // Slightly more than the half-second period, so exactly one tick is due and rounding in the
    // frame steps cannot miss it.
    seconds(0.55);
    ASSERT_FALSE(captions2.empty());
    EXPECT_EQ(captions2.back(), "2时");
    seconds(60);
    EXPECT_EQ(captions2.back(), "1时59分");
    m.set_lefttime(0);
    CallBack_28_236(m);
    const size_t written = captions2.size();
    seconds(1.05);
    EXPECT_GT(captions2.size(), written) << "a 0 leaves the running countdown";

    m.set_lefttime(90);
    CallBack_28_236(m);
    // Two ticks fit in 1.05 seconds. About 89 of the 90 seconds remain, so the caption reads 1分,
    // and time left over from the earlier 7200 would show at once in both checks.
    seconds(1.05);
    EXPECT_EQ(captions2.back(), "1分") << "replaced, not doubled";
    EXPECT_NEAR(luckyStar2SecondsLeft(), 89, 0.1);
}

TEST_F(LuckyStarTest, TheLuckyStarDrawsTheFirstEntryOfEachSlotOnly) {
    netData::stLuckStarUIBack ui;
    auto add = [&ui](int item, int index) {
        auto* e = ui.add_iteminfos();
        e->set_itemid(item);
        e->set_itemcount(1);
        e->set_index(index);
    };
    add(908001, 1);
    // A thousand repeats for slot 1 stand between its first entry and the one for slot 2, so the
    // handler must skip them without stopping the loop or stacking cells.
    for (int n = 0; n < 1000; ++n) add(908002, 1);
    add(908003, 2);
    CallBack_28_213(ui);
    engine::Node* root = luckyStarRoot();
    ASSERT_TRUE(root);
    ASSERT_TRUE(cellIn(root, 1) && cellIn(root, 2));
    EXPECT_EQ(cellIn(root, 1)->modelId(), 908001) << "a later entry for a filled slot is skipped";
    EXPECT_EQ(cellIn(root, 2)->modelId(), 908003);
}

// The countdown's timer, found by its comment in the timer table.
bool star2CountdownRuns() {
    for (const auto& [id, timer] : Timer_GetAllInfo())
        if (timer.cinfo.find("幸运星2 倒计时") != std::string::npos) return true;
    return false;
}

TEST_F(LuckyStarTest, LuckyStarTwosCountdownFromTheLongestTimeEndsAtZeroAndWithTheState) {
    netData::stOALuckStarInfo m;
    // The largest int32 is 2147483647 seconds, nearly 24855 days. The countdown holds it to at
    // most 100 days, 8640000 seconds, and the caption tops out one minute below that.
    m.set_lefttime(std::numeric_limits<int32_t>::max());
    CallBack_28_236(m);
    seconds(0.55);
    ASSERT_FALSE(captions2.empty());
    EXPECT_EQ(captions2.back(), "99天23时59分") << "the caption's largest value";
    EXPECT_LE(luckyStar2SecondsLeft(), 100.0 * 86400);
    ASSERT_TRUE(star2CountdownRuns());
    // A hundred days in three long frames: the time left reaches 0, and the next tick ends the
    // timer.
    frames(3, 40.0f * 86400);
    // Three frames of 40 days add up to 120 days, more than the 100-day ceiling, so the time left
    // must have run out whatever the exact start was.
    EXPECT_LE(luckyStar2SecondsLeft(), 0);
    seconds(0.55);
    EXPECT_FALSE(star2CountdownRuns()) << "the countdown ends at 0";

    // The message still holds the largest time, so this starts a fresh countdown after the first
    // one ended by itself; the reset below then has a running timer to stop.
    CallBack_28_236(m);
    seconds(0.55);
    ASSERT_TRUE(star2CountdownRuns());
    resetLuckyStars();
    EXPECT_FALSE(star2CountdownRuns()) << "the countdown ends with the state";
    const size_t written = captions2.size();
    // Two seconds would hold about four ticks, so an unchanged count shows that no timer writes to
    // the HUD after the reset.
    seconds(2);
    EXPECT_EQ(captions2.size(), written);
}

}  // namespace
