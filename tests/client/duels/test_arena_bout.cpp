// The arena bout: the wait screen's count and cancel, the start countdown's four pictures,
// the bout timer's text and a second announcement, the result popup's kinds, its auto-close
// and close with the reopening of the arena, and the give-up confirm.
#include <gtest/gtest.h>

#include <string>

#include "client/duels/ArenaFixture.h"
#include "client/duels/DuelScreens.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;
using namespace arena_bout;

// Plays the life of an arena bout by feeding the server's begin and end messages and moving time
// on by frames. Begin (28-165) opens the start countdown or the bout timer depending on its
// seconds, and end (28-144) replaces the timer with the result popup. Closing the popup sends the
// quit 9-13 and brings the arena's main screen back after a delay. The tests count sent messages
// on the shared socket, so a count covers the whole test so far.
class ArenaBoutTest : public testsupport::ArenaFixture {
protected:
    void begin(int secs) {
        netData::stArFightBegin m;
        m.set_secs(secs);
        socket.feed(make_cmd(28, 165), m);
    }
    // Seconds of frames of a quarter second: exact on the timers' sums.
    void seconds(double s) { frames(static_cast<int>(s * 4), 0.25f); }
    void end(int type, int prize) {
        netData::stArFightEnd m;
        m.set_type(type);
        m.set_prizegx(prize);
        socket.feed(make_cmd(28, 144), m);
    }
    // A missing widget or one that is not an image gives an empty string, so a comparison with a
    // picture fails instead of crashing.
    static std::string file(int tag) {
        auto* image = dynamic_cast<engine::ImageView*>(widget(tag));
        return image ? image->getFile() : std::string();
    }
};

TEST_F(ArenaBoutTest, WaitCountsUpAndCancelStopsTheSearch) {
    openMain();
    netData::stArSignUp_Ret ok;
    // The reply is sent with its code unset, which the handler takes as an accepted sign-up and
    // opens the wait screen.
    socket.feed(make_cmd(28, 63), ok);
    EXPECT_EQ(shownText(kWaitCount), "00分00秒");
    seconds(59);
    EXPECT_EQ(shownText(kWaitCount), "00分59秒");
    seconds(1);
    EXPECT_EQ(shownText(kWaitCount), "01分00秒");
    // Frames of 0.4 s fire the 1 s count five times in 6 s: six seconds on.
    frames(15, 0.4f);
    EXPECT_EQ(shownText(kWaitCount), "01分06秒");
    EXPECT_NE(arenaCarousel().timer, 0);
    tap(kCancel);
    // The cancel sends 28-164 and closes the wait and the carousel at once; no reply is fed here.
    EXPECT_EQ(socket.count(make_cmd(28, 164)), 1);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Compele());
    EXPECT_EQ(arenaCarousel().timer, 0);
}

TEST_F(ArenaBoutTest, StartCountdownShowsFourPicturesAndClosesTheArena) {
    openMain();
    begin(5);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Main());
    ASSERT_TRUE(GetVisibleUI_LeiTai_DJS());
    for (const char* picture : kArenaCountdownPictures) {
        // One frame of an eighth of a second shows the picture and seven more complete its second,
        // so the next round starts on the next picture. Four pictures take 32 frames, and the
        // frame after the loop closes the countdown.
        frames(1, 0.125f);
        EXPECT_EQ(file(kCountImage), picture);
        frames(7, 0.125f);
    }
    frames(1, 0.125f);
    EXPECT_FALSE(GetVisibleUI_LeiTai_DJS());
    EXPECT_FALSE(GetUI_LeiTai_Battle_State());
}

TEST_F(ArenaBoutTest, CountdownPictureShrinksFromThreeToOneInAFifth) {
    begin(5);
    auto* image = widget(kCountImage);
    ASSERT_TRUE(image);
    EXPECT_FLOAT_EQ(image->getScale(), 3.0f);
    // Two frames make 0.1 s, half of the 0.2 s shrink, so the scale is halfway from 3 to 1. The
    // checks allow a small difference because the steps are summed in floating point.
    frames(2, 0.05f);
    EXPECT_NEAR(image->getScale(), 2.0f, 0.001f);
    frames(2, 0.05f);
    EXPECT_NEAR(image->getScale(), 1.0f, 0.001f);
    // Half a second more is still within the first picture's second, so the scale must rest at 1
    // and not run below it.
    frames(10, 0.05f);
    EXPECT_FLOAT_EQ(image->getScale(), 1.0f);
}

TEST_F(ArenaBoutTest, BoutTimerShowsTheSecondsAndTakesANewValue) {
    // Exactly 60 seconds stays in seconds, while 180 is split into minutes, and 3600 reads as 60
    // minutes because the text has no hours.
    for (auto [secs, text] : std::vector<std::pair<int, std::string>>{{180, "3分0秒"}, {60, "60秒"}, {3600, "60分0秒"}}) {
        begin(secs);
        EXPECT_TRUE(GetUI_LeiTai_Battle_State());
        EXPECT_EQ(shownText(kBoutTime), text) << secs;
        // Closing the timer lets the next begin open a new one; with it still open, begin would
        // just hand over a new value, as below.
        CloseUI_LeiTai_Batter();
    }
    begin(120);
    seconds(1);
    EXPECT_EQ(shownText(kBoutTime), "1分59秒");
    // A second begin while the timer runs changes the value but not the text. The next tick takes
    // one from 90 and draws 89 seconds, 1分29秒.
    begin(90);
    EXPECT_EQ(shownText(kBoutTime), "1分59秒");
    seconds(1);
    EXPECT_EQ(shownText(kBoutTime), "1分29秒");
    // This runs well past the 89 seconds left. The text stops at 0 and the bout stays open, since
    // it is the end message that closes it.
    seconds(120);
    EXPECT_EQ(shownText(kBoutTime), "0秒");
    EXPECT_TRUE(GetUI_LeiTai_Battle_State());
}

TEST_F(ArenaBoutTest, ResultShowsItsKindAndClosesItselfAfterTenSeconds) {
    begin(120);
    end(1, 12);
    EXPECT_FALSE(GetUI_LeiTai_Battle_State());
    EXPECT_EQ(file(kBanner), "res/UIEditor/zerarurezudare/daohu/hu_13.png");
    EXPECT_EQ(file(kSecond), "res/UIEditor/zerarurezudare/leitai/LT_17_4.png");
    EXPECT_EQ(shownText(kPrizeLabel), "12");
    EXPECT_EQ(shownText(kAutoClose), "10秒后自动退出");
    seconds(1);
    EXPECT_EQ(shownText(kAutoClose), "9秒后自动退出");
    seconds(8);
    EXPECT_EQ(shownText(kAutoClose), "1秒后自动退出");
    EXPECT_EQ(socket.count(make_cmd(9, 13)), 0);
    // The tenth second closes the popup and sends the quit without a tap.
    seconds(1);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Result());
    EXPECT_EQ(socket.count(make_cmd(9, 13)), 1);
    // The arena returns two seconds after the close: 1.75 s is one quarter-second frame short of
    // it, and the next frame reaches it.
    seconds(1.75);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Main());
    seconds(0.25);
    EXPECT_TRUE(GetVisibleUI_LeiTai_Main());
    EXPECT_EQ(socket.count(make_cmd(9, 13)), 1);
}

TEST_F(ArenaBoutTest, ResultKindsPickTheirPictures) {
    struct Case {
        int type;
        std::string banner, second;
    };
    for (const Case& c : {Case{0, "res/UIEditor/zerarurezudare/daohu/hu_13_2.png", "res/UIEditor/zerarurezudare/leitai/LT_17.png"},
                          Case{2, "res/UIEditor/zerarurezudare/leitai/LT_17_2.png", "res/UIEditor/zerarurezudare/leitai/LT_17_3.png"},
                          Case{5, "res/UIEditor/zerarurezudare/leitai/LT_13_banner.png", "res/UIEditor/zerarurezudare/leitai/LT_13_second.png"}}) {
        end(c.type, 3);
        EXPECT_EQ(file(kBanner), c.banner) << c.type;
        EXPECT_EQ(file(kSecond), c.second) << c.type;
        // The popup is closed so that the next end message builds a new one with its own pictures.
        CloseUI_LeiTai_Result();
    }
}

TEST_F(ArenaBoutTest, ClosingTheResultAtOnceSendsOneQuitAndReopensTwoSecondsLater) {
    end(0, 8);
    tap(kResultClose);
    EXPECT_EQ(socket.count(make_cmd(9, 13)), 1);
    // The popup is already closed by the tap, so this second close must not send another quit.
    CloseUI_LeiTai_Result();
    seconds(1.75);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Main());
    seconds(0.25);
    EXPECT_TRUE(GetVisibleUI_LeiTai_Main());
    // Twelve seconds pass the popup's ten-second auto-close; a timer left running after the tap
    // would send a second quit here.
    seconds(12);
    EXPECT_EQ(socket.count(make_cmd(9, 13)), 1);
}

TEST_F(ArenaBoutTest, GiveUpLeavesOnlyOnOk) {
    begin(120);
    PushUI(UI_LeiTai_Giveup());
    frames(1);
    // While the confirm is shown, building it again gives null, so there is one at a time.
    EXPECT_EQ(UI_LeiTai_Giveup(), nullptr);
    tap(kGiveupCancel);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Giveup());
    EXPECT_EQ(socket.count(make_cmd(9, 13)), 0);
    EXPECT_TRUE(GetUI_LeiTai_Battle_State());
    PushUI(UI_LeiTai_Giveup());
    frames(1);
    tap(kGiveupOk);
    EXPECT_EQ(socket.count(make_cmd(9, 13)), 1);
    EXPECT_FALSE(GetVisibleUI_LeiTai_Giveup());
    // OK sends the quit and closes the confirm, but the bout timer stays up.
    EXPECT_TRUE(GetUI_LeiTai_Battle_State());
}

}  // namespace
