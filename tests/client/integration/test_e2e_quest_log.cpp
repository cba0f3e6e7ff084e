// The quest log and the daily bounty end to end against the peer (quest-log.json). The bounty
// state arrives after 2-9 and lights the red dot on the tracker's bounty button; a one-quest
// update follows; the button opens the tier list, a tier's detail opens, the claim sends 9-53,
// and the reply with the next state clears the dot. The quest log opens through the tracker's
// button on the main-line quest the server sent (9-2), and its action button teleports: 2-141
// to the quest's monster, granted by 2-68, after which the landed role starts the quest fight.
#include "about_logic_3.pb.h"
#include "about_logic_4.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionMain.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/TrackerActions.h"
#include "client/quests/OfferReward.h"
#include "client/quests/QuestArrival.h"
#include "client/quests/QuestHud.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

class QuestLogE2ETest : public e2e::ClientPeerTest {
protected:
    static bool dotLit() {
        engine::Node* dot = missionListWidget(kBountyDotTag);
        return dot && dot->isVisible();
    }
};

TEST_F(QuestLogE2ETest, BountyTiersRedDotClaimAndTheQuestLogsTeleport) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("quest-log.json"));
    run(3);

    // 9-52: tier 1 complete, tier 2 one of two, tier 4 none of one.
    ASSERT_TRUE(until([] { return g_GetOR_QualityData().size() == 5; }, 10));
    EXPECT_TRUE(getOfferRewardRedDot());
    ASSERT_TRUE(getMissionListNode());
    EXPECT_TRUE(dotLit()) << "the tracker's bounty button shows the dot";
    ASSERT_TRUE(until([] { return g_GetOR_QualityData().back().dwCurrTimes == 1; }, 10));
    ASSERT_EQ(offerRewardTiers().size(), 3u);
    EXPECT_EQ(offerRewardTiers()[0].dwCurrTimes, 3);
    EXPECT_EQ(offerRewardTiers()[1].dwTotalTimes, 2);

    // The tracker's bounty button, shown once function 53 opened, opens the tier list.
    engine::Node* bounty = missionListWidget(kBountyTag);
    ASSERT_TRUE(bounty && bounty->isVisible());
    tap(bounty);
    run(0.5);
    ASSERT_TRUE(GetVisibleUI_OfferReward().has_value());
    ASSERT_TRUE(UI_OfferReward_Element(1));
    tap(FindWidByTag(UI_OfferReward_Element(1), 21711));
    ASSERT_TRUE(GetVisibleUI_OfferReward_Tar().has_value());
    tap(onScene(33489));
    ASSERT_TRUE(peerGot(cmd(9, 53), 1, 5));
    netData::stWantedQuestReward claim;
    ASSERT_TRUE(claim.ParseFromString(peer_->messages(cmd(9, 53)).back().body));
    EXPECT_EQ(claim.dwquality(), 1);
    ASSERT_TRUE(until([] { return offerRewardTiers()[0].bGet; }, 10));
    EXPECT_TRUE(shown(kOfferRewardClaimMsgBase));
    EXPECT_FALSE(getOfferRewardRedDot());
    EXPECT_FALSE(dotLit()) << "the claim clears the dot";
    EXPECT_TRUE(onScene(770)->isVisible());
    CloseAll_UI_List();
    EXPECT_FALSE(GetVisibleUI_OfferReward().has_value());

    // The quest log on the main line the server sent; its action teleports to the quest.
    ASSERT_TRUE(until([] { return getMissionTotal().size() == 2; }, 5));
    int64_t main = -1;
    for (size_t i = 0; i < getMissionTotal().size(); ++i) {
        if (getMissionTotal()[i].MissionCategory == MainLine) main = static_cast<int64_t>(i);
    }
    ASSERT_GE(main, 0);
    ASSERT_EQ(getMissionTotal()[static_cast<size_t>(main)].dwID, 108);
    const int flies = flyToRequests();
    tap(missionListWidget(kQuestLogTag));
    run(0.2);
    ASSERT_TRUE(GetVisibleUI_MissionMain().has_value()) << "the tracker's quest log button";
    ASSERT_EQ(missionMainSelected(), main);
    EXPECT_EQ(missionMainSelectedKind(), MainLine);
    tap(onScene(29394));
    EXPECT_EQ(flyToRequests(), flies + 1);
    EXPECT_EQ(getTouchIndex(), main + 1);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchQuestFight) << "two of five kills: fight on arrival";
    EXPECT_FALSE(GetVisibleUI_MissionMain().has_value());

    ASSERT_TRUE(peerGot(cmd(2, 141), 1, 5));
    netData::stMomentMove move;
    ASSERT_TRUE(move.ParseFromString(peer_->messages(cmd(2, 141)).back().body));
    EXPECT_EQ(move.dwmapid(), 1004);
    EXPECT_EQ(move.dwnpcid(), 1404) << "the quest's monster, its kills not done";
    EXPECT_EQ(move.swx(), 40);
    EXPECT_EQ(move.swy(), 30);
    EXPECT_EQ(move.dwtargettype(), 1);
    ASSERT_TRUE(until([] { return questArrivalWaiting(); }, 5)) << "2-68 granted it";
    const size_t fights = missionAutoFightCalls().size();
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1004 && !Is_Loading_2(); }, 10));
    ASSERT_TRUE(until([fights] { return missionAutoFightCalls().size() > fights; }, 10))
        << "the landed role starts the quest fight";
    EXPECT_EQ(missionAutoFightCalls().back().kind, MainLine);
}

}  // namespace
