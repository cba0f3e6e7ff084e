// The quest messages end to end against the scripted peer: the login list of main-line quests,
// a hand-in and a new quest updating it; a rebirth claim; the bounty loop at its NPC from the
// click through the offer, the accept, the kills and the hand-in to the next ring's offer; a
// clan ring from the accept through its kills and the claim to the request for the next.
#include <algorithm>

#include "about_quest.pb.h"
#include "client/frame/Commands.h"
#include "client/quests/BountyQuests.h"
#include "client/quests/ClanQuests.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestServices.h"
#include "client/quests/RebirthQuests.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr const char* kBountyNpc = "NPC-94701";

const Mission_Track_Data* tracked(int64_t kind) {
    for (const Mission_Track_Data& e : getMissionTotal()) {
        if (e.MissionCategory == kind) return &e;
    }
    return nullptr;
}
size_t trackedOf(int64_t kind) {
    const auto& list = getMissionTotal();
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [kind](const auto& e) {
        return e.MissionCategory == kind;
    }));
}
// The walks the quest messages start are not followed here: the role stays by the NPC.
void stopWalking() {
    setMissionListNum(4701);
    Player_StopMove();
}

class QuestsTest : public e2e::ClientPeerTest {};

TEST_F(QuestsTest, LoginListsBountyLoopClanRingAndRebirthClaim) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("quests.json"));

    // The login list, then 107 handed in and 108 given.
    ASSERT_TRUE(until([] { return tracked(MainLine) != nullptr; }));
    EXPECT_EQ(tracked(MainLine)->dwID, 107);
    ASSERT_TRUE(until([] { return tracked(MainLine) && tracked(MainLine)->dwID == 108; }));
    EXPECT_EQ(trackedOf(MainLine), 1u);
    EXPECT_EQ(tracked(MainLine)->ShouldMonsterNum, 5);
    EXPECT_EQ(tracked(MainLine)->EnableTransform, 1);

    // The rebirth ring is done: its claim removes it.
    ASSERT_TRUE(getZhuanShengMission());
    EXPECT_EQ(tracked(ZShengLine)->byQuestStatus, ZhuanShengDone);
    SendMsg_9_96();
    ASSERT_TRUE(until([] { return !getZhuanShengMission(); }));
    EXPECT_EQ(trackedOf(ZShengLine), 0u);

    // The bounty loop at its NPC.
    ASSERT_TRUE(until([] { return Player_GetPlayers(kBountyNpc) != nullptr; }));
    NPC_ClickEvent(kBountyNpc, true);
    ASSERT_TRUE(peerGot(cmd(4, 40)));
    ASSERT_TRUE(until([] { return getRiMission().nQuestId == 1; }));
    EXPECT_EQ(getRiMission().QuestState, BountyOffered);
    EXPECT_FALSE(touchRiChangNpc()) << "the offer opened the NPC's dialog";
    netData::stNewLoopStateLink accept;  // the accept dialog's request
    accept.set_clinktype(1);
    send_msg(make_cmd(9, 58), accept);
    ASSERT_TRUE(until([] { return getRiMission().QuestState == BountyTaken; }));
    stopWalking();
    ASSERT_TRUE(until([] { return getRiMission().QuestState == BountyKillsDone; }));
    EXPECT_EQ(tracked(RewardLine)->NowMonsterNum, 5);
    EXPECT_EQ(getRiChang_surplusNum(), 1);
    send_msg(make_cmd(9, 59));  // the hand-in dialog's request
    ASSERT_TRUE(peerGot(cmd(4, 40), 2)) << "the NPC beside the role is asked for the next ring";
    ASSERT_TRUE(until([] { return getRiMission().nQuestId == 2; }));
    EXPECT_EQ(getRiChang_surplusNum(), 2);
    EXPECT_EQ(trackedOf(RewardLine), 1u);

    // A clan ring from the accept to the claim.
    ASSERT_TRUE(tracked(JiaZuLine));
    EXPECT_EQ(tracked(JiaZuLine)->nQuestId, 1301);
    SendMsg_9_84();
    ASSERT_TRUE(until([] {
        return tracked(JiaZuLine) && tracked(JiaZuLine)->byQuestStatus == JiaZuFinished;
    }));
    stopWalking();
    EXPECT_EQ(tracked(JiaZuLine)->NowMonsterNum, 5);
    SendMsg_9_81(tracked(JiaZuLine)->QuestLevel);
    ASSERT_TRUE(peerGot(cmd(9, 83))) << "the reward taken asks for the next ring";
    ASSERT_TRUE(until([] { return getJiaZuMisInfo().byQuestStatus == JiaZuEnd; }));
    EXPECT_EQ(trackedOf(JiaZuLine), 0u);
}

}  // namespace
