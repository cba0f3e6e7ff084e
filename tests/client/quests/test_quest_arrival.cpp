// A granted quest teleport's arrival on the virtual clock: the NPC next to the role is clicked,
// the quest fight starts once the role is on the fight's map, the dig is asked for; the checks
// give up or end when the player has moved on; a refused quest or treasure fly walks instead.
#include <gtest/gtest.h>

#include <optional>

#include "about_logic_1.pb.h"
#include "client/activities/TreasureDig.h"
#include "client/items/ItemBase.h"
#include "client/quests/FlyReply.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionList.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/QuestArrival.h"
#include "client/support/QuestActionsFixture.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "engine/ui/ImageView.h"

using namespace client;

namespace {

class QuestArrivalTest : public testsupport::QuestActionsFixture {
protected:
    // Code 0 grants the teleport; the tests use 1 and 9 as refusals. The target map is 1004 in
    // either case.
    static void reply(int code) {
        netData::stQueryFlyMoveRet ret;
        ret.set_code(code);
        ret.set_dstmapid(1004);
        CallBack_2_68(ret);
    }
    // Seconds on the virtual clock, in frames of an eighth (which add up exactly).
    void wait(double seconds) { frames(static_cast<int>(seconds * 8 + 0.5), 0.125f); }
    // A landed teleport for row 1 with the touch action.
    void landFor(const Mission_Track_Data& e, int64_t action) {
        // Row, index and action must be in place before the reply, because the reply starts the
        // arrival from them.
        track({e});
        setTouchIndex(1);
        setTouchNpcOrMonster(action);
        reply(0);
    }
};

TEST_F(QuestArrivalTest, TheNpcsNextToTheRoleAreClickedOnce) {
    // Being within one cell of both x 11 and x 9 puts the role at x 10. A diagonal neighbour
    // therefore counts as near, while x 12 is two cells off.
    npcAt("NPC-1", 11, 41);
    npcAt("NPC-2", 9, 40);
    npcAt("NPC-3", 12, 40);
    landFor(mainQuest(107, 2), TouchClickNpc);
    // wait() rounds to whole frames: 0.8 s gives 6 frames or 0.75 s, and the next 0.5 s brings the
    // clock to 1.25 s, past the click due at 1.0 s.
    wait(0.8);
    EXPECT_EQ(npcClickOffers(), 0) << "the first check at 0.5 s asks for the click 0.5 s later";
    wait(0.5);
    EXPECT_EQ(npcClickOffers(), 2) << "both NPCs within one cell, not the one two cells away";
    EXPECT_EQ(getTouchNpcOrMonster(), TouchNone);
    wait(5);
    EXPECT_EQ(npcClickOffers(), 2);
    EXPECT_FALSE(questArrivalWaiting());
}

TEST_F(QuestArrivalTest, TheClickWaitsLongerForAnNpcOnAnotherMap) {
    npcAt("NPC-1", 11, 41);
    landFor(mainQuest(108, 2), TouchClickNpc);  // its end NPC stands on 1001
    // 14 frames, or 1.75 s: a click on the same map would have come by now. The next wait reaches
    // 2.25 s, so the longer delay ends between the two.
    wait(1.8);
    EXPECT_EQ(npcClickOffers(), 0);
    wait(0.5);
    EXPECT_EQ(npcClickOffers(), 1);
    wait(3);
    EXPECT_EQ(npcClickOffers(), 1) << "the checks' later clicks are not repeated";
    Mission_ClickNpc(true, 1001);
    // 22 frames make 2.75 s and the 3 frames after them 3.125 s, which brackets the 3 s delay.
    wait(2.8);
    EXPECT_EQ(npcClickOffers(), 1) << "the flagged form waits 3 s for another map";
    wait(0.4);
    EXPECT_EQ(npcClickOffers(), 2);
}

TEST_F(QuestArrivalTest, TheClickGivesUpWithoutAnNpcInReach) {
    landFor(mainQuest(107, 2), TouchClickNpc);
    // 78 frames make 9.75 s. Checks half a second apart put the 20th at 10 s, so the action is
    // still held here and dropped during the next second.
    wait(9.7);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchClickNpc);
    wait(1.0);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchNone) << "20 checks, then the action is dropped";
    EXPECT_FALSE(questArrivalWaiting());
    EXPECT_EQ(log.count("no NPC in reach after 20 checks"), 1);
    // An NPC that turns up after the checks have ended is not clicked.
    npcAt("NPC-1", 11, 41);
    wait(2);
    EXPECT_EQ(npcClickOffers(), 0);
}

TEST_F(QuestArrivalTest, ANewWalkOrTeleportEndsTheChecks) {
    npcAt("NPC-1", 11, 41);
    landFor(mainQuest(107, 2), TouchClickNpc);
    // At 0.75 s the first check has already asked for a click due at 1.0 s, so the new walk has to
    // cancel a pending click as well as the checks.
    wait(0.7);
    setMissionListNum(7);
    wait(3);
    EXPECT_EQ(npcClickOffers(), 0) << "a new walk: no click, not even the one asked for";
    EXPECT_FALSE(questArrivalWaiting());

    landFor(mainQuest(108, 1), TouchQuestFight);  // the monster's map is 1001
    wait(0.8);
    // The action is used up when the map check starts, so a cleared action does not mean that the
    // arrival is over.
    EXPECT_EQ(getTouchNpcOrMonster(), TouchNone);
    EXPECT_TRUE(questArrivalWaiting()) << "the map check waits for 1001";
    // The second reply carries no action and can start no fight itself. The role then reaches
    // 1001, where the first map check would have started one, so an empty call list proves that
    // check ended.
    setTouchNpcOrMonster(TouchNone);
    reply(0);
    GameScene_SetNowMapID(1001);
    wait(5);
    EXPECT_TRUE(missionAutoFightCalls().empty()) << "a newer teleport ended the map check";
}

TEST_F(QuestArrivalTest, TheFightStartsOnTheMonstersMap) {
    landFor(mainQuest(108, 1), TouchQuestFight);
    // After about 5 s on the wrong map no fight has started, but the check is still running and
    // picks up the map change below.
    wait(5.1);
    EXPECT_TRUE(missionAutoFightCalls().empty());
    GameScene_SetNowMapID(1001);
    wait(2.5);
    EXPECT_EQ(missionAutoFightCalls(), (std::vector<MissionAutoFightCall>{{1, MainLine}}));
    wait(5);
    EXPECT_EQ(missionAutoFightCalls().size(), 1U);

    Mission_Track_Data bounty = quest(RewardLine);
    // This monster is on the map the role is already on, so the fight needs no map change: nothing
    // at 0.75 s, started by 1.25 s.
    bounty.monId = 71;  // on the current map
    GameScene_SetNowMapID(1004);
    landFor(bounty, TouchQuestFight);
    wait(0.8);
    EXPECT_EQ(missionAutoFightCalls().size(), 1U);
    wait(0.5);
    EXPECT_EQ(missionAutoFightCalls().back(), (MissionAutoFightCall{1, RewardLine}));

    // The touch index is still 1 but no row is tracked, so no third fight is recorded, and the
    // action is cleared all the same.
    track({});
    setTouchNpcOrMonster(TouchQuestFight);
    reply(0);
    wait(2);
    EXPECT_EQ(missionAutoFightCalls().size(), 2U) << "an untracked row fights nothing";
    EXPECT_EQ(getTouchNpcOrMonster(), TouchNone);
}

TEST_F(QuestArrivalTest, TheDigIsAskedForAtOnceOrLater) {
    setTouchNpcOrMonster(TouchDig);
    reply(0);
    // Without a map in the bag the dig request logs that it is not sent.
    auto requests = [this] { return log.count("the dig is not asked for"); };
    wait(0.8);
    EXPECT_EQ(requests(), 1);
    // With this flag set the dig waits longer: no new request at 2.25 s, one by 2.875 s.
    setbTransOtherMap(true);
    setTouchNpcOrMonster(TouchDig);
    reply(0);
    wait(2.2);
    EXPECT_EQ(requests(), 1);
    wait(0.6);
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchNone);
}

TEST_F(QuestArrivalTest, AMapScreenFlyStartsNoArrival) {
    npcAt("NPC-1", 11, 41);
    // The reply consumes this flag and skips the arrival, so the touch action stays set, unlike in
    // the other landings.
    Mission_Change = true;
    landFor(mainQuest(107, 2), TouchClickNpc);
    wait(3);
    EXPECT_EQ(npcClickOffers(), 0);
    EXPECT_FALSE(Mission_Change);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchClickNpc);
}

TEST_F(QuestArrivalTest, ARefusedQuestFlyWalksToTheTrackersTarget) {
    track({mainQuest(108, 1)});
    setFlyFindTreasure(QuestFlyQuest);
    reply(1);
    ASSERT_EQ(walks.size(), 1U);
    EXPECT_EQ(getMissionListNum(), kSingleRowRoute) << "one quest: the single row's walk";
    EXPECT_EQ(getFlyFindTreasure(), QuestFlyNone);

    // The bounty comes first, so index 2 must pick the kill quest; its monster's map and cell in
    // the recorded walk show that the right row was used.
    track({quest(RewardLine), mainQuest(108, 1)});
    setFlyFindTreasure(QuestFlyQuest);
    setSelectedMissionIndex(2);
    reply(9);
    ASSERT_EQ(walks.size(), 2U);
    EXPECT_EQ(walks.back(), (QuestWalk{QuestWalkForm::Monster, 1001, 40, 42, std::nullopt}));
    EXPECT_EQ(getMissionListNum(), 2);
    // The first refusal cleared the purpose, so another one starts no second walk.
    reply(1);
    EXPECT_EQ(walks.size(), 2U) << "the purpose is used up";
}

TEST_F(QuestArrivalTest, ARefusedTreasureFlyWalksToTheDigPoint) {
    TreasureFly fly;
    fly.itemId = 16000062;
    fly.points[0] = {1004, 30, 30};
    fly.points[1] = {1004, 12, 41};
    setTreasureFly(fly);
    setFlyFindTreasure(QuestFlyTreasure);
    reply(1);
    const WayStack& stack = Player_AStar(mainKey);
    // At least two entries are needed: the dig marker, carried in the x field at the front, and a
    // step of the walk to reach it.
    ASSERT_GE(stack.size(), 2U);
    EXPECT_EQ(stack.front().x, kDigAction) << "the dig waits at the end of the walk";
    EXPECT_EQ(getFlyFindTreasure(), QuestFlyNone);
}

TEST_F(QuestArrivalTest, ARewardShowsTheItemsCellAndName) {
    // The return value is the number of items loaded; only 950001 exists, so 950002 below gives no
    // reward sprite.
    ASSERT_EQ(loadItemBaseText(R"({"950001": {"szName": "回春丹", "IconID": 12001}})", "test"), 1);
    const std::optional<RewardSprite> reward = RewardSprite_Display(950001, 3);
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->cell);
    EXPECT_EQ(reward->name, "回春丹");
    EXPECT_FALSE(RewardSprite_Display(950002, 1));
}

}  // namespace
