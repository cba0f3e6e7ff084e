// The siege fight HUD and kill ranking: the countdown with and without a holder, the holder's
// fade, the fold slide, the quit question, the close, and the ranking's places.
#include <gtest/gtest.h>

#include <string>

#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuSure.h"
#include "client/duels/SiegeFixture.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/FrameRedraw.h"

namespace {

using namespace client;
using namespace siege_fight;

class SiegeFightTest : public testsupport::SiegeFixture {
protected:
    void fresh(const std::string& clan, int own = 100, int end = 600, int win = 1800, int stay = 30) {
        netData::stFreshSiegeInfoToClient m;
        m.set_zone(2);
        m.set_owntime(own);
        m.set_guardnum(7);
        m.set_endtime(end);
        m.set_staytime(stay);
        m.set_wintime(win);
        m.set_clanname(Return_ASC(clan));
        socket.feed(make_cmd(7, 40), m);
        runMarkedRedraws();  // the open HUD redraws at the frame
    }
    void seconds(double s) { frames(static_cast<int>(s * 4), 0.25f); }
    void ranks(int n) {
        netData::stRefreshTopPlayerKillInfo m;
        for (int i = 0; i < n; ++i) {
            auto* e = m.add_infos();
            e->set_rankid(9 - i);
            e->set_killnum(20 - i);
            e->set_name(Return_ASC("杀手" + std::to_string(i + 1)));
        }
        socket.feed(make_cmd(7, 42), m);
        runMarkedRedraws();  // the open ranking redraws at the frame
    }
    static engine::Node* holderLabel() { return widget(kHolder); }
};

TEST_F(SiegeFightTest, WithoutAHolderTheTimesStayAtZeroAndTheWinIsWhole) {
    fresh("", 100, 600, 1800);
    EXPECT_TRUE(is_ON_WCZB());
    EXPECT_TRUE(GetVisibleUI_WCZB_Fighting());
    EXPECT_EQ(shownText(kHolder), kSiegeVacant);
    EXPECT_EQ(shownText(kGuards), "7");
    // The first tick comes one second after the drawing.
    EXPECT_EQ(shownText(kOwnTime), "");
    seconds(1);
    EXPECT_EQ(shownText(kOwnTime), "0秒");
    EXPECT_EQ(shownText(kEndTime), "0秒");
    EXPECT_EQ(shownText(kWinTime), "30分0秒");
    EXPECT_EQ(shownText(kStayTime), "31秒");
    seconds(2);
    EXPECT_EQ(shownText(kStayTime), "33秒");
    EXPECT_EQ(shownText(kOwnTime), "0秒");
    // Frames of 0.4 s fire the 1 s countdown five times in 6 s: six seconds on.
    frames(15, 0.4f);
    EXPECT_EQ(shownText(kStayTime), "39秒");
}

TEST_F(SiegeFightTest, WithAHolderTheTimesRunAndTheEndGoesBelowZero) {
    fresh("铁血", 1799, 2, 1800);
    seconds(1);
    EXPECT_EQ(shownText(kOwnTime), "30分0秒");
    EXPECT_EQ(shownText(kWinTime), "0秒");
    EXPECT_EQ(shownText(kEndTime), "1秒");
    seconds(3);
    EXPECT_EQ(shownText(kWinTime), "0秒");
    EXPECT_EQ(shownText(kEndTime), "-2秒");
    // A new record restarts the one countdown.
    fresh("铁血", 10, 100, 1800);
    seconds(1);
    EXPECT_EQ(shownText(kOwnTime), "11秒");
    EXPECT_EQ(shownText(kEndTime), "1分39秒");
}

TEST_F(SiegeFightTest, ANewHolderFadesOutAndIn) {
    fresh("");
    fresh("铁血");
    engine::Node* label = holderLabel();
    frames(29);
    EXPECT_EQ(shownText(kHolder), kSiegeVacant);
    EXPECT_GT(label->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(shownText(kHolder), "铁血");
    frames(33);
    EXPECT_LT(label->getOpacity(), 255);
    frames(2);
    EXPECT_EQ(label->getOpacity(), 255);
    // The same name again changes nothing.
    fresh("铁血");
    frames(1);
    EXPECT_EQ(label->getOpacity(), 255);
}

TEST_F(SiegeFightTest, FoldSlidesThePanelOutAndBack) {
    fresh("");
    engine::Node* panel = widget(kPanel);
    const float x = panel->getPositionX();
    tap(kFold);
    EXPECT_FALSE(siegePanelShown());
    frames(20);
    EXPECT_FLOAT_EQ(panel->getPositionX(), x + 324);
    tap(kFold);
    frames(20);
    EXPECT_FLOAT_EQ(panel->getPositionX(), x);
}

TEST_F(SiegeFightTest, QuitSendsOnlyOnConfirm) {
    fresh("");
    tap(kQuit);
    EXPECT_EQ(jiaZuSureText(), kSiegeQuitQuestion);
    EXPECT_EQ(socket.count(make_cmd(7, 41)), 0);
    jiaZuSureConfirm();
    EXPECT_EQ(socket.count(make_cmd(7, 41)), 1);
    EXPECT_TRUE(GetVisibleUI_WCZB_Fighting());
}

TEST_F(SiegeFightTest, ClosingEndsTheSiegeStateAndResetsTheClanPlate) {
    fresh("铁血");
    me().Last_ClanName = "青云";
    CloseUI_WCZB_Fighting();
    EXPECT_FALSE(is_ON_WCZB());
    EXPECT_EQ(me().Last_ClanName, std::string());
    seconds(2);
    EXPECT_FALSE(GetVisibleUI_WCZB_Fighting());
}

TEST_F(SiegeFightTest, RankingPlacesFollowTheMessageOrder) {
    ranks(1);
    ASSERT_TRUE(GetVisibleUI_WCZB_FightRank());
    EXPECT_EQ(shownText(kRankName[0]), "杀手1");
    EXPECT_EQ(shownText(kRankKills[0]), "20");
    for (int i : {1, 2}) {
        EXPECT_EQ(shownText(kRankName[i]), kSiegeVacant);
        EXPECT_EQ(shownText(kRankKills[i]), "0");
    }
    ranks(5);
    EXPECT_EQ(siegeRankPlaces().size(), 5u);
    EXPECT_EQ(siegeRankPlaces()[0].RankId, 9);
    EXPECT_EQ(shownText(kRankName[2]), "杀手3");
    tap(kRankFold);
    EXPECT_FALSE(shown(kRankBody));
    // Opened again, the body shows as its layout does while the flag stays folded: the first
    // tap then shows it.
    CloseUI_WCZB_FightRank();
    ranks(1);
    EXPECT_TRUE(shown(kRankBody));
    EXPECT_FALSE(siegeRankShown());
    tap(kRankFold);
    EXPECT_TRUE(shown(kRankBody));
    EXPECT_TRUE(siegeRankShown());
}

}  // namespace
