// The cross-server tournament end to end against the tournament scenario: the HUD's button
// asks for the bracket and the reply opens it; the sign-up shows its prompt; the entry closes
// the bracket and the move to the battle map enters the cross-server mode (HUD widgets hidden,
// peace mode asked for) and opens the tournament HUD; the scoreboard draws and asks for the
// pairings, which open; the bout closes them and plays the replay, which ends in the bout
// result, whose close asks for the scoreboard; the knockout prompt opens before the next bout;
// leaving the map gives the HUD back exactly. The later brackets, the refused sign-up and the
// promotion list in a second run.
#include <map>

#include "about_quest.pb.h"

#include "client/duels/DuelReplay.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/TournamentBracket.h"
#include "client/duels/TournamentCalls.h"
#include "client/duels/TournamentHud.h"
#include "client/duels/TournamentLists.h"
#include "client/frame/Commands.h"
#include "client/hud/MainHud.h"
#include "client/hud/Tournament.h"
#include "client/kit/RichText.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

// The HUD head's widgets the mode hides.
constexpr int kHeadTags[] = {41663, 12397, 3556,  38623, 30573, 9427,
                             43775, 24465, 62325, 46902, 53982, 31301};

// Both tests share this fixture: each starts with enter(), then reads label text through rich().
// headState() serves only the first test, which compares the HUD before, during and after the
// mode.
class TournamentEndToEndTest : public e2e::ClientPeerTest {
protected:
    // The assertions here return only from this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("tournament.json"));
        // Reaching the HUD is not enough: the tests go on only once match time 1 and race area 5
        // have been taken in.
        ASSERT_TRUE(until([] {
            return Return_TournamentsMatchTime() == 1 && Return_TournamentsRaceArea() == 5;
        }));
    }
    // Joins the text pieces of a rich label in child order and skips children that are not text. A
    // missing label or container gives an empty string, so a wait can poll this before its screen
    // exists.
    static std::string rich(int tag) {
        engine::Node* label = onScene(tag);
        std::string out;
        engine::Node* box = label ? label->getChildByTag(kRichTextContainerTag) : nullptr;
        if (!box) return out;
        for (const auto& piece : box->getChildren())
            if (auto* t = dynamic_cast<engine::Text*>(piece.get())) out += t->getString();
        return out;
    }
    // Maps each head tag to its visibility. A tag that isn't found is left out rather than
    // recorded as hidden, so the map's size tells whether every widget was there.
    static std::map<int, bool> headState() {
        std::map<int, bool> out;
        for (int tag : kHeadTags)
            if (engine::Node* n = FindWidByTag(getPlayerHeadNode(), tag)) out[tag] = n->isVisible();
        return out;
    }
};

TEST_F(TournamentEndToEndTest, SignUpEnterTheBattleMapPlayABoutAndLeave) {
    ASSERT_NO_FATAL_FAILURE(enter());
    keepShown({193000});
    tapTournamentButton();
    ASSERT_TRUE(peerGot(cmd(30, 4)));
    ASSERT_TRUE(peerGot(cmd(30, 10)));
    ASSERT_TRUE(until([] { return GetVisibleUI_Tournaments_Main().has_value(); }))
        << "the reply opens the bracket";
    EXPECT_EQ(rich(kBracketSeat + 1), "虚位以待");

    tap(onScene(kBracketSignUp));
    ASSERT_TRUE(peerGot(cmd(30, 1)));
    ASSERT_TRUE(until([] { return onScene(kTipsText) != nullptr; })) << "the sign-up prompt";
    EXPECT_TRUE(shown(193000));
    tap(onScene(kTipsOk));
    ASSERT_TRUE(until([] { return rich(kBracketState) == "已报名"; }))
        << "the next 30-17 brings the flag";

    // Taken before the second tap, because entering the battle map changes these widgets.
    const std::map<int, bool> before = headState();
    // All 12 tags must be found here; otherwise the closing comparison could match two maps that
    // lack the same widget.
    ASSERT_EQ(before.size(), std::size(kHeadTags));
    // The same button has a second role: the first tap sent 30-1, and now that the role is signed
    // up it sends 2-165.
    tap(onScene(kBracketSignUp));
    ASSERT_TRUE(peerGot(cmd(2, 165)));
    ASSERT_TRUE(until([] { return !GetVisibleUI_Tournaments_Main().has_value(); }))
        << "the entry closes the bracket";
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 9200 && SpanService; }));
    // The binding named shown is the widget's visibility and hides the fixture's shown() inside
    // this loop.
    for (const auto& [tag, shown] : headState()) EXPECT_FALSE(shown) << tag;
    ASSERT_TRUE(peerGot(cmd(9, 33)));
    EXPECT_EQ(lastBody<netData::stQueryChangePKMode>(cmd(9, 33)).pkmode(), 0);
    ASSERT_TRUE(until([] { return GetVisibleUI_Tournaments_MainUI().has_value(); }));
    ASSERT_TRUE(peerGot(cmd(30, 20)));
    ASSERT_TRUE(until([] { return rich(kTourHudScore) == "当前积分: 6"; }));
    EXPECT_EQ(rich(kTourHudStage), "比赛阶段: 预赛");

    ASSERT_TRUE(peerGot(cmd(30, 6))) << "point bouts ask for the pairings";
    ASSERT_TRUE(until([] { return GetVisibleUI_Tournaments_BattleList().has_value(); }));
    EXPECT_EQ(tournamentPairings()[0].Player1.szPlayerName, "云中君");
    ASSERT_TRUE(until([] { return getDaoHuReplayNode() != nullptr; })) << "the bout plays";
    EXPECT_FALSE(GetVisibleUI_Tournaments_BattleList()) << "and closes the pairings";
    EXPECT_EQ(Player_PK()[0].winner, 0) << "the role won";
    // The result comes only after the whole replay, hence the longer bound of 60.
    ASSERT_TRUE(until([] { return GetVisibleUI_Tournaments_Win().has_value(); }, 60))
        << "the replay ends in the result";
    EXPECT_EQ(rich(kWinLineB), "获得积分:3");
    // A zero wait looks at what has already arrived. Checked before the tap, it ties the second
    // 30-20 to the closing of the result.
    EXPECT_FALSE(peerGot(cmd(30, 20), 2, 0)) << "one scoreboard request so far";
    tap(onScene(kWinButton));
    ASSERT_TRUE(peerGot(cmd(30, 20), 2)) << "the result's close asks for the scoreboard";
    EXPECT_EQ(getDaoHuReplayNode(), nullptr);
    // The same label changes from points to a bout score, so this text can't be left over from the
    // first scoreboard.
    ASSERT_TRUE(until([] { return rich(kTourHudScore) == "当前比分: 1/1"; }));
    ASSERT_TRUE(until([] { return GetVisibleUI_Tournament_TaoTaiMatch().has_value(); }))
        << "five ticks before the bout";
    // At 1/1 two bouts have been decided, so the prompt announces bout 3.
    EXPECT_EQ(rich(kTaoTaiBout), "3");
    EXPECT_EQ(rich(kTaoTaiOtherName), "对手");
    tap(onScene(kTaoTaiClose));

    tap(onScene(kTourHudLeave));
    ASSERT_TRUE(peerGot(cmd(2, 166)));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && !SpanService; }));
    // Compares tags and visibility together: a widget that was hidden before the entry must be
    // hidden again, so simply showing all of them would fail.
    EXPECT_EQ(headState(), before) << "the HUD is given back exactly";
    EXPECT_FALSE(GetVisibleUI_Tournaments_MainUI());
    ASSERT_TRUE(until([] {
        return Return_TournamentsMatchTime() == 3 && Return_TournamentsRaceType() == 2;
    })) << "the stage announcement moves to the peak";
}

TEST_F(TournamentEndToEndTest, TheLaterBracketsTheRefusedSignUpAndThePromotionList) {
    ASSERT_NO_FATAL_FAILURE(enter());
    keepShown({193000, 193003});
    tapTournamentButton();
    ASSERT_TRUE(until([] { return GetVisibleUI_Tournaments_Main().has_value(); }));
    tap(onScene(kBracketSignUp));
    ASSERT_TRUE(until([] { return onScene(kTipsText) != nullptr; }));
    tap(onScene(kTipsOk));
    ASSERT_TRUE(until([] { return bEnrol(); }));
    // Sent directly because the button of a signed-up role asks to enter the map instead of
    // signing up again.
    SendMsg_30_1();
    ASSERT_TRUE(until([] { return shown(193003); })) << "the second sign-up is refused";

    tap(onScene(kBracketGroupTab));
    // Counts add up over the test: opening the bracket made the first 30-4 request, so the tab's
    // is the second.
    ASSERT_TRUE(peerGot(cmd(30, 4), 2));
    ASSERT_TRUE(until([] { return curMatch() == 2; })) << "the semi-finals";
    EXPECT_EQ(rich(kBracketSeat + 16), "对手16");
    EXPECT_TRUE(onScene(kBracketReport8 + 1)->isVisible()) << "the quarter-finals are over";
    EXPECT_FALSE(onScene(kBracketReport4 + 1)->isVisible());
    tap(onScene(kBracketGroupTab));
    // The tab is tapped a second time, and curMatch must go from 2 to 0, so the semi-final bracket
    // still on screen can't satisfy this wait.
    ASSERT_TRUE(until([] { return curMatch() == 0 && rich(kBracketChampion) == "云中君"; }))
        << "the ended bracket";
    tap(onScene(kBracketReportFinal));
    ASSERT_TRUE(until([] { return GetVisibleUI_Tournaments_Champion().has_value(); }));
    CloseUI_Tournaments_Champion();

    tap(onScene(kBracketPeakTab));
    // The button may not exist yet while this polls, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(until(
        [] { return onScene(kBracketPromotion) && onScene(kBracketPromotion)->isVisible(); }));
    tap(onScene(kBracketPromotion));
    ASSERT_TRUE(peerGot(cmd(30, 18)));
    ASSERT_TRUE(until([] { return GetVisibleUI_Tournament_Promotion().has_value(); }));
    EXPECT_EQ(getListPromotionItem().size(), 2u);
    EXPECT_EQ(getListPromotionItem()[0].AllPlayerInfo[0].szPlayerName, "云中君");
}

}  // namespace
