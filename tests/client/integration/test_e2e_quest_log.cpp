// The quest log and the daily bounty end to end against the peer (quest-log.json). The bounty
// state arrives after 2-9 and lights the tracker's red dot; a one-quest update follows; the tier
// list and a tier's detail open, the claim sends 9-53, and the reply with the next state clears
// the dot. The quest log opens through the tracker's button on the main-line quest, and its
// action button hands the quest to the teleport.
#include "about_logic_4.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionMain.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/TrackerActions.h"
#include "client/quests/OfferReward.h"
#include "e2e_fixture.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

class QuestLogE2ETest : public e2e::ClientPeerTest {
protected:
    static engine::Node* onScene(int tag) {
        return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }
    static bool shown(int id) {
        for (const auto& m : sysMsgRecentList()) {
            if (m._nMsgId == id) return true;
        }
        return false;
    }
};

TEST_F(QuestLogE2ETest, BountyTiersRedDotClaimAndTheQuestLogsTeleport) {
    startPeer("quest-log.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(2, 9)));
    run(3);

    // 9-52: tier 1 complete, tier 2 one of two, tier 4 none of one.
    ASSERT_TRUE(until([] { return g_GetOR_QualityData().size() == 5; }, 10));
    EXPECT_TRUE(getOfferRewardRedDot());
    ASSERT_TRUE(until([] { return g_GetOR_QualityData().back().dwCurrTimes == 1; }, 10));
    ASSERT_EQ(offerRewardTiers().size(), 3u);
    EXPECT_EQ(offerRewardTiers()[0].dwCurrTimes, 3);
    EXPECT_EQ(offerRewardTiers()[1].dwTotalTimes, 2);

    PushUI(UI_OfferReward());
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
    EXPECT_TRUE(onScene(770)->isVisible());
    CloseAll_UI_List();
    EXPECT_FALSE(GetVisibleUI_OfferReward().has_value());

    // The quest log on the main line; its action hands the quest to the teleport.
    Mission_Track_Data branch;
    branch.MissionCategory = BraLine;
    branch.nQuestId = 1301;
    Mission_Track_Data main;
    main.MissionCategory = MainLine;
    main.dwID = 108;
    main.MissionTargetType = 1;
    main.ShouldMonsterNum = 5;
    main.EnableTransform = 1;
    getMissionTotal() = {branch, main};
    const int flies = flyToRequests();
    pushMainMission();
    run(0.2);
    ASSERT_EQ(missionMainSelected(), 1);
    tap(onScene(29394));
    EXPECT_EQ(flyToRequests(), flies + 1);
    EXPECT_EQ(getTouchIndex(), 2);
    EXPECT_FALSE(GetVisibleUI_MissionMain().has_value());
}

}  // namespace
