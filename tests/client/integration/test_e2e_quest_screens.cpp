// The quest tracker end to end against the scripted peer: the HUD builds and pushes it on
// entering the world, the server's get-stronger advice shows its bubble, the main-line quest
// (9-2) shows on its single row, whose tap walks towards the quest's NPC and whose teleport
// goes through 2-141 and 2-68 and talks to the NPC beside the landed role; the branch quests
// (9-41) switch it to its list, the toggle slides the rows out and back, a tap on a row walks
// and a row's teleport button flies again; a done branch quest's claim (9-67) takes it off.
#include <string>
#include <vector>

#include "about_logic_3.pb.h"
#include "about_quest.pb.h"
#include "about_trade.pb.h"

#include "client/frame/DevScreens.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/MainHud.h"
#include "client/kit/RichText.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MapWalker.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/TrackerActions.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

std::string laid(engine::Node* widget) {
    engine::Node* box = widget ? widget->getChildByTag(kRichTextContainerTag) : nullptr;
    std::string out;
    if (!box) return out;
    for (const auto& piece : box->getChildren()) {
        if (auto* t = dynamic_cast<engine::Text*>(piece.get())) out += t->getString();
    }
    return out;
}

bool trackerShows(int tag) {
    engine::Node* w = missionListWidget(tag);
    return w && w->isVisible();
}

class QuestScreensE2eTest : public e2e::ClientPeerTest {
protected:
    void enter() { ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("quest-screens.json")); }
    // The last teleport request the peer received.
    netData::stMomentMove lastMove() const { return lastBody<netData::stMomentMove>(cmd(2, 141)); }
    netData::stToNpcVisit lastVisit() const { return lastBody<netData::stToNpcVisit>(cmd(4, 40)); }
};

// The tracker row (from 1) of the main-line quest; 0 when none.
int mainRow() {
    const std::vector<Mission_Track_Data>& rows = getT_MissionItem();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].MissionCategory == MainLine) return static_cast<int>(i) + 1;
    }
    return 0;
}

TEST_F(QuestScreensE2eTest, TheTrackerFollowsTheQuestsWalksAndTeleports) {
    enter();
    engine::Node* root = getMissionListNode();
    ASSERT_TRUE(root) << "the HUD builds the tracker";
    EXPECT_TRUE(root->getParent()) << "and pushes it";
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);
    ASSERT_TRUE(until([] { return trackerShows(kHintBubbleTag); }, 5)) << "2-58 shows the hint";
    EXPECT_TRUE(until([] { return missionUserConfig()[0] && missionUserConfig()[2]; }, 5));
    ASSERT_TRUE(until([] { return routeTreeLevel() == 30; })) << "the walker's map graph";

    // 9-2: one quest, on the single row.
    ASSERT_TRUE(until([] { return getMissionTotal().size() == 1; }, 10));
    run(0.2);
    EXPECT_TRUE(trackerShows(kSingleRowTag));
    EXPECT_FALSE(trackerShows(kManyRowFrameTag));
    EXPECT_NE(laid(missionListWidget(kSingleTitleTag)).find("[主] 回复:"), std::string::npos);
    EXPECT_NE(laid(missionListWidget(kSingleCountTag)).find("5/5"), std::string::npos);
    ASSERT_TRUE(trackerShows(kSingleFlyTag)) << "quest 108 may teleport";

    // The single row's tap walks from (57, 41) towards the hand-in NPC at (30, 28).
    ASSERT_EQ(GameScene_GetNowMapID(), 1004);
    const size_t walks = findRoadCalls().size();
    tap(missionListWidget(kSingleRowTag));
    ASSERT_TRUE(until([walks] { return findRoadCalls().size() > walks; }, 2));
    EXPECT_EQ(findRoadCalls().back(), (FindRoadCall{1, true}));
    ASSERT_TRUE(until([] { return !Player_AStar(Player_GetMainRole()).empty(); }, 2))
        << "the role walks";
    ASSERT_TRUE(peerGot(cmd(2, 30), 1, 5)) << "the server hears the role's steps";

    // Its teleport: 2-141 to the NPC's cell, granted by 2-68; the landed role talks to the NPC.
    tap(missionListWidget(kSingleFlyTag));
    ASSERT_TRUE(peerGot(cmd(2, 141), 1, 5));
    EXPECT_EQ(lastMove().dwmapid(), 1004);
    EXPECT_EQ(lastMove().dwnpcid(), 60001);
    EXPECT_EQ(lastMove().swx(), 30);
    EXPECT_EQ(lastMove().swy(), 28);
    EXPECT_EQ(getTouchIndex(), 1);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchClickNpc) << "the kills are done: hand in";
    ASSERT_TRUE(peerGot(cmd(4, 40), 1, 10)) << "the NPC beside the landed role is visited";
    EXPECT_EQ(lastVisit().dwtmpid(), 95601u);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchNone) << "the arrival action is used";

    // 9-41: three quests, in the list.
    ASSERT_TRUE(until([] { return getMissionTotal().size() == 3; }, 10));
    ASSERT_TRUE(until([] { return missionRow(3) != nullptr; }, 5)) << "the list's rows";
    EXPECT_FALSE(trackerShows(kSingleRowTag));
    EXPECT_TRUE(trackerShows(kRowListTag));
    EXPECT_TRUE(trackerShows(kManyRowFrameTag));
    EXPECT_TRUE(trackerShows(kToggleTag));

    // The toggle slides the list out by the row's width and back.
    engine::Node* list = missionListWidget(kRowListTag);
    const float x0 = list->getPositionX();
    const float width = missionListWidget(kSingleRowTag)->getContentSize().width;
    ASSERT_GT(width, 0);
    tap(missionListWidget(kToggleTag));
    ASSERT_TRUE(until([] { return !get_bExtend(); }, 2));
    run(0.5);
    EXPECT_FLOAT_EQ(list->getPositionX(), x0 + width) << "collapsed";
    tap(missionListWidget(kToggleTag));
    ASSERT_TRUE(until([] { return get_bExtend(); }, 2));
    run(0.5);
    EXPECT_FLOAT_EQ(list->getPositionX(), x0) << "expanded again";

    // A tap on the main quest's row walks to it; its teleport button flies again.
    const int row = mainRow();
    ASSERT_GT(row, 0);
    ASSERT_TRUE(missionRow(row));
    const size_t rowWalks = findRoadCalls().size();
    tap(FindWidByTag(missionRow(row), kRowButtonTag));
    ASSERT_TRUE(until([rowWalks] { return findRoadCalls().size() > rowWalks; }, 2));
    EXPECT_EQ(findRoadCalls().back(), (FindRoadCall{row, false}));

    engine::Node* fly = FindWidByTag(missionRow(row), kRowFlyTag);
    ASSERT_TRUE(fly && fly->isVisible());
    tap(fly);
    ASSERT_TRUE(peerGot(cmd(2, 141), 2, 5));
    EXPECT_EQ(lastMove().dwnpcid(), 60001);
    EXPECT_EQ(getTouchIndex(), row);

    // The done branch quest's claim button: 9-67, whose answer takes it off the list.
    int done = 0;
    for (size_t i = 0; i < getT_MissionItem().size(); ++i) {
        if (getT_MissionItem()[i].nQuestId == 1302) done = static_cast<int>(i) + 1;
    }
    ASSERT_GT(done, 0);
    engine::Node* claim = FindWidByTag(missionRow(done), kRowClaimTag);
    ASSERT_TRUE(claim && claim->isVisible());
    tap(claim);
    ASSERT_TRUE(peerGot(cmd(9, 67), 1, 5));
    netData::stGetBranchAward award;
    ASSERT_TRUE(award.ParseFromString(peer_->messages(cmd(9, 67)).back().body));
    EXPECT_EQ(award._questid(), 1302);
    ASSERT_TRUE(until([] { return getMissionTotal().size() == 2; }, 5));
    run(0.2);
    EXPECT_TRUE(trackerShows(kTwoRowFrameTag)) << "two rows left";
    EXPECT_FALSE(trackerShows(kManyRowFrameTag));
}

}  // namespace
