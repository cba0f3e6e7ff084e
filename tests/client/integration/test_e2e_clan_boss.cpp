// The clan boss end to end against the clan-boss scenario: the boss tab feeds and buys
// inspiration, summons through the selection and the confirmation, the invitation enters, the
// instance HUD counts and ranks on the boss map, a death there revives at once, leaving closes
// the HUD on the switch to town and the participation popup shows the last ranking.
#include "about_clan_3.pb.h"
#include "about_fight.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/JiaZuBFBoss.h"
#include "client/clan/JiaZuBoss.h"
#include "client/clan/JiaZuInspire.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuSelBoss.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/TimeManager.h"
#include "client/hud/Revive.h"
#include "client/support/NodeText.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

// Widget tags, resolved with FindWidByTagEx under the root of the screen that holds them; kBossMap
// alone is a map id.
constexpr int kFeed = 76108, kSummon = 76107, kInspireArea = 76110, kExpText = 76116;
constexpr int kInspire = 76402, kInspireClose = 76401;
constexpr int kCardModel = 77101, kCallOk = 76205, kTellOk = 76305;
constexpr int kCounter = 77401, kOwnPlace = 77408, kLeave = 77403;
constexpr int kRewardPlace = 77503, kRewardPrestige = 77504;
constexpr int kBossMap = 8400;

class ClanBossEndToEndTest : public e2e::ClientPeerTest {
protected:
    // Every wait here is a precondition of the step after it: the member list before the HUD
    // button, the window before the tab. The fatal assertions only leave this helper, so the test
    // wraps the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void openBossTab() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("clan-boss.json"));
        keepShown({380219, 380220});
        ASSERT_TRUE(until([] { return JiaZu_Data().Menber.size() == 5; }));
        ASSERT_NO_FATAL_FAILURE(tapHudClanButton());
        // The window may stand before the clan record has its level, so both are awaited before
        // the tab is switched.
        ASSERT_TRUE(until([] { return getJiaZuMainNode() != nullptr && Player_JiaZu_Data().stClanDB.dwLevel == 3; }));
        JiaZu_Main_CurDisplay(JIAZU_CATEGORY.Boss);
        ASSERT_TRUE(until([] { return getJiaZuBossNode() != nullptr; }));
        run(0.1);
    }
    static std::string text(engine::Node* root, int tag) { return testsupport::textUnder(FindWidByTagEx(root, tag)); }
    // The server clock in the summoning hours (20:00 at UTC+8).
    static void evening() { TimeManager.SynServerTimeSeconds(20000LL * 86400 + 12 * 3600); }
};

TEST_F(ClanBossEndToEndTest, TheTabFeedsInspiresSummonsAndTheInvitationEntersTheFight) {
    ASSERT_NO_FATAL_FAILURE(openBossTab());
    // This pointer is used until the invitation is accepted; that closes the main window, and
    // nothing below reads the tab afterwards.
    engine::Node* tab = getJiaZuBossNode();
    EXPECT_EQ(text(tab, kExpText), "1200/3000");

    tap(FindWidByTagEx(tab, kFeed));
    ASSERT_TRUE(peerGot(cmd(6, 53)));
    // The message and the record are awaited in one condition, so their order does not matter:
    // 1200 fed by 100 gives 1300. The label has its own wait, because the record can change before
    // the tab redraws.
    ASSERT_TRUE(until([] { return shown(380219) && Player_JiaZu_Data().stClanDB.bossexp == 1300; }));
    EXPECT_EQ(Player_JiaZu_Data().dwNowExp64, 830);
    ASSERT_TRUE(until([tab] { return text(tab, kExpText) == "1300/3000"; }));

    // The balance is written straight into the client's actor record, not sent by the peer, and
    // has to be there before the inspiration is bought.
    Player_GetPlayers()->yb = 100;
    tap(FindWidByTagEx(tab, kInspireArea));
    ASSERT_TRUE(getJiaZuZhanYiGuWuAddNode());
    tap(FindWidByTagEx(getJiaZuZhanYiGuWuAddNode(), kInspire));
    ASSERT_TRUE(peerGot(cmd(6, 63)));
    ASSERT_TRUE(until([] { return shown(380220) && Player_JiaZu_Data().stClanDB.statuslev == 2; }));
    EXPECT_EQ(jiaZuInspireLevel(), 2);
    tap(FindWidByTagEx(getJiaZuZhanYiGuWuAddNode(), kInspireClose));

    // The helper's sum is 20000 whole days plus 12 hours, 1728043200 seconds, which is noon UTC.
    // It is set right before the summoning, the step that depends on the hour.
    evening();
    tap(FindWidByTagEx(tab, kSummon));
    ASSERT_TRUE(getJiaZuSelBossNode());
    run(0.5);
    tap(FindWidByTagEx(jiaZuSelBossCard(0), kCardModel));
    ASSERT_TRUE(getJiaZuZhaoHuanBossNode());
    tap(FindWidByTagEx(getJiaZuZhaoHuanBossNode(), kCallOk));
    ASSERT_TRUE(peerGot(cmd(6, 57)));
    // The first card's monster id must survive the whole path: 70201 goes out in the call and
    // comes back as the clan record's bossid.
    EXPECT_EQ(lastBody<netData::stClanBossCall>(cmd(6, 57)).monsterid(), 70201);
    EXPECT_FALSE(getJiaZuSelBossNode());
    ASSERT_TRUE(until([] { return getJiaZuTellBossNode() != nullptr; }));
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.bossid, 70201);
    ASSERT_TRUE(until([tab] { return !text(tab, 76114).empty() && text(tab, 76114) == "赤炎魔君 等级：50"; }));

    tap(FindWidByTagEx(getJiaZuTellBossNode(), kTellOk));
    EXPECT_FALSE(getJiaZuMainNode());
    ASSERT_TRUE(peerGot(cmd(6, 60)));
    // The flag and the map id may change in different frames, so neither alone proves that the
    // role is inside.
    ASSERT_TRUE(until([] { return g_isInJiaZuBossFuBen() && GameScene_GetNowMapID() == kBossMap; }));
    // The ranking and the counter are awaited as data first; only then are the HUD's texts
    // compared, with 7 as the first half of "7/12".
    ASSERT_TRUE(until([] { return g_getPlayerRankValue().size() == 2 && jiaZuBossCounter().first == 7; }));
    engine::Node* hudRoot = getJiaZuBFBossNode();
    ASSERT_TRUE(hudRoot) << "the switch onto the boss map leaves the HUD open";
    EXPECT_EQ(text(hudRoot, kCounter), "7/12");
    EXPECT_EQ(text(hudRoot, kOwnPlace), "当前排名：2");
    // The test taps nothing for this: the scenario plays the death and the client answers it by
    // itself with a revive request.
    ASSERT_TRUE(peerGot(cmd(7, 13)));
    EXPECT_EQ(lastBody<netData::stFightRelive>(cmd(7, 13)).relivetype(), 1) << "a death here revives at once";
    EXPECT_EQ(reviveViewRoot(), nullptr) << "no revive dialog";

    ASSERT_TRUE(until([] { return mapShown(); })) << "the boss map's loading screen takes the taps until it goes";
    tap(FindWidByTagEx(hudRoot, kLeave));
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    ASSERT_TRUE(until([] { return !g_isInJiaZuBossFuBen(); }));
    // The clan-boss revive rule has to end with the instance, or a later death elsewhere would
    // still be treated as one in here.
    EXPECT_FALSE(revivePlaces().clanBoss());
    ASSERT_TRUE(until([] { return getJiaZuBossRewardNewNode() != nullptr; }));
    // The popup opens after the HUD has gone, so the second place it shows must come from the
    // ranking kept from the fight.
    EXPECT_EQ(text(getJiaZuBossRewardNewNode(), kRewardPlace), "伤害排行榜:第2名");
    EXPECT_EQ(text(getJiaZuBossRewardNewNode(), kRewardPrestige), "个人威望：+40");
}

}  // namespace
