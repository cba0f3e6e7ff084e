// Treasure-map digging end to end against the treasure-dig scenario, on the client as the
// program wires it: the ordinary map used from its item tip opens the treasure-map screen,
// whose use names the spot; the fly there lands on the spot's map and the dig follows, its bar
// filling in 5 s to 28-175, whose items pop up and fly to the bag once. The second fly is
// refused and the role walks to the spot the treasure map handed to the quests' fly, where the
// dig starts again; a step breaks it and the spot stays, so the screen's use walks there again
// and the third dig ends with its rare-find message.
#include "about_activities_2.pb.h"
#include "about_logic_1.pb.h"
#include "client/activities/TreasureDig.h"
#include "client/activities/TreasureMap.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/HudCalls.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/quests/FlyTo.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "client/world/Movement.h"
#include "e2e_fixture.h"
#include "engine/core/Director.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Layout.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kOrdinaryItem = 9007199254740993;  // above 2^53: a double would change it
constexpr int kUse1 = 107, kFly1 = 105;
constexpr int kDigBar = 37406, kDigEnding = 37408;
constexpr int kRewardClose = 2, kRewardCellFirst = 11;
constexpr int kRefusedFlyMsg = 380140;
// The real-time bound of a wait over a walk or a whole dig, hundreds of frames on a loaded machine.
constexpr double kLongWait = 90;

class TreasureDigEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* mapWidget(int tag) {
        engine::Node* root = getFindTreasureNode();
        return root ? FindWidByTag(root, tag, "寻宝01") : nullptr;
    }
    static engine::Node* digWidget(int tag) {
        engine::Node* root = getBeginWaBaoNode();
        return root ? FindWidByTag(root, tag, kDigLayout) : nullptr;
    }
    // A widget of the reward popup "寻宝03".
    static engine::Node* rewardWidget(int tag) {
        return onScreen("寻宝03", tag);
    }
    static bool flyShown() {
        engine::Node* fly = mapWidget(kFly1);
        return fly && fly->isVisible();
    }
    // Icons in flight to the bag: holders of one item sprite just above the scene's screens.
    static size_t flyingIcons() {
        size_t n = 0;
        for (const auto& c : engine::Director::instance().runningScene()->getChildren()) {
            const auto& inside = c->getChildren();
            n += c->getLocalZOrder() == 1 && dynamic_cast<engine::Layout*>(c.get()) && inside.size() == 1 &&
                 dynamic_cast<engine::Sprite*>(inside.front().get());
        }
        return n;
    }
    // The use button once the spot of slot 1 shows, its found animation over.
    void useKnownSpot() {
        ASSERT_TRUE(until(flyShown));
        tap(mapWidget(kUse1));
    }
};

TEST_F(TreasureDigEndToEndTest, UseFlyDigAndARefusedFlyWalkingToTheSpot) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("treasure-dig.json"));
    keepShown({kDigRareMsg, kRefusedFlyMsg});
    ASSERT_TRUE(until([] { return Item_GetItemNumByModelID(kOrdinaryMap) == 2 && PackageInfo.roleBagGridNum() > 0; }));
    ASSERT_TRUE(until([] { return !loadingRoot(); })) << "the loading screen covers the world";
    ASSERT_EQ(GameScene_GetNowMapID(), 1004);

    // The item tip's use opens the screen; its use button asks for the spot.
    PushUI(UI_BagWnd());
    run(0.2);
    tap(cellOf(getBagWndNode(), kOrdinaryItem));
    ASSERT_TRUE(getItemInfoViewNode());
    tap(FindWidByTagEx(getItemInfoViewNode(), kTipUse));
    ASSERT_TRUE(until([] { return getFindTreasureNode() != nullptr; }));
    CloseUI_BagWnd();
    run(0.2);
    tap(mapWidget(kUse1));
    ASSERT_TRUE(peerGot(cmd(2, 108)));
    EXPECT_EQ(lastBody<netData::stCretGetUseItem>(cmd(2, 108)).i64id(), kOrdinaryItem) << "bit for bit";
    ASSERT_TRUE(until(flyShown)) << "the spot shows after the found animation";
    EXPECT_EQ(getWaBao()[0].MapId, 1001);

    // The fly lands on 1001 and the dig request follows the arrival.
    tap(mapWidget(kFly1));
    ASSERT_TRUE(peerGot(cmd(2, 141)));
    EXPECT_FALSE(getFindTreasureNode());
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && mapShown(); }, kLongWait));
    ASSERT_TRUE(peerGot(cmd(28, 173), 1, kLongWait));
    EXPECT_EQ(lastBody<netData::stStartTreasureReq>(cmd(28, 173)).tmpid(), kOrdinaryItem);
    ASSERT_TRUE(until([] { return getBeginWaBaoNode() != nullptr; }));
    run(1.5);
    const float part = digWidget(kDigBar)->getContentSize().width;
    EXPECT_GT(part, 0.f);
    EXPECT_LT(part, kDigBarWidth) << "the bar fills on its 0.05 s steps";
    EXPECT_EQ(peer_->messages(cmd(28, 175)).size(), 0u);
    ASSERT_TRUE(peerGot(cmd(28, 175), 1, kLongWait));
    EXPECT_EQ(lastBody<netData::stEndTreasureRet>(cmd(28, 175)).tmpid(), kOrdinaryItem);
    EXPECT_EQ(getWaBao()[0].state, 0) << "a finished dig sets the slot idle";

    // The items pop up; the close flies them once, one icon per item.
    ASSERT_TRUE(until([] { return GetVisibleUI_UI_Treasure_Reward().value_or(false); }));
    int cells = 0;
    for (int n = 0; n < 6; ++n) {
        engine::Node* cell = rewardWidget(kRewardCellFirst + n);
        ASSERT_TRUE(cell);
        cells += cell->isVisible();
    }
    EXPECT_EQ(cells, 2) << "the trailing empty entry shows no cell";
    ASSERT_TRUE(until([] { return digWidget(kDigEnding) && digWidget(kDigEnding)->isVisible(); }))
        << "ending 4 shows its panel";
    EXPECT_EQ(flyingIcons(), 0u);
    tap(rewardWidget(kRewardClose));
    run(0.1);
    EXPECT_FALSE(GetVisibleUI_UI_Treasure_Reward().value_or(false));
    EXPECT_EQ(flyingIcons(), 2u) << "the kept icons fly";
    run(3);
    EXPECT_EQ(flyingIcons(), 0u) << "flown once";
    ASSERT_TRUE(until([] { return getBeginWaBaoNode() == nullptr; }, kLongWait)) << "closed after its ending panel";

    // The second fly is refused: the role walks to the spot the screen handed to the fly.
    PlayerHead_WaBaoTap();
    ASSERT_TRUE(until([] { return getFindTreasureNode() != nullptr; }));
    tap(mapWidget(kUse1));
    ASSERT_TRUE(peerGot(cmd(2, 108), 2));
    ASSERT_TRUE(until([] { return getWaBao()[0].nx == 55; }));
    ASSERT_TRUE(until(flyShown));
    tap(mapWidget(kFly1));
    ASSERT_TRUE(peerGot(cmd(2, 141), 2));
    ASSERT_TRUE(until([] { return shown(kRefusedFlyMsg); }));
    EXPECT_FALSE(Player_AStar(Player_GetMainRole()).empty()) << "the refused fly walks to the spot";
    ASSERT_TRUE(peerGot(cmd(28, 173), 2, kLongWait)) << "the dig on arrival";
    EXPECT_EQ(*Player_GetPlayers()->LogicPos, (CellPos{55, 38})) << "on the spot";

    // A step breaks the dig: nothing is sent and the spot stays.
    ASSERT_TRUE(until([] { return getBeginWaBaoNode() != nullptr; }));
    run(1);
    Player_RunMap_To(1001, 1001, Player_GetMainRole(), 54, 38);
    ASSERT_TRUE(until([] { return getBeginWaBaoNode() == nullptr; }, kLongWait));
    EXPECT_EQ(peer_->messages(cmd(28, 175)).size(), 1u);
    EXPECT_EQ(getWaBao()[0].state, 1) << "an interrupted dig keeps its spot";
    run(1);

    // The known spot's use walks back; ending 3 adds its message at the bar's end.
    PlayerHead_WaBaoTap();
    ASSERT_TRUE(until([] { return getFindTreasureNode() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(useKnownSpot());
    EXPECT_FALSE(getFindTreasureNode());
    ASSERT_TRUE(peerGot(cmd(28, 173), 3, kLongWait));
    ASSERT_TRUE(peerGot(cmd(28, 175), 2, kLongWait));
    ASSERT_TRUE(until([] { return shown(kDigRareMsg); }));
    ASSERT_TRUE(until([] { return GetVisibleUI_UI_Treasure_Reward().value_or(false); }));
    EXPECT_EQ(peer_->messages(cmd(2, 108)).size(), 2u) << "a known spot asks for no new one";
}

}  // namespace
