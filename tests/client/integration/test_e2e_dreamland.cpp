// The dreamland end to end against dreamland.json: the skill bar's call opens the scene
// choice; a locked scene's message; an open scene chosen (2-114) opens the progress screen at
// once, which follows 2-138 and 2-143; the chests claim (2-144) or preview; the guarded level
// is fought (2-139) under the fight HUD on 5101, where the guardian wears the clone's look; the
// reward popup passes the HUD, its close opens the card screen, whose cards, buy-all and
// finish are sent; leaving (7-51) asks nothing and opens the progress screen; on 5102 a clone's
// look waits for its monster, and a death revives in town at once; a flight (2-136), a cave, a
// refused entry, the attempt item (3-63) and the server's reset (bIsRest).
#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "about_logic_4.pb.h"
#include "about_package.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/Revive.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"
#include "client/skills/SkillBarPanel.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/support/NodeText.h"
#include "e2e_fixture.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

// Widgets of the dreamland's layouts.
constexpr int kLockedScene = 57114, kOpenScene = 57112;
constexpr int kPageText = 57205, kTimesText = 57211, kPassedText = 57210, kItemButton = 57202;
constexpr int kChest = 57220;
constexpr int kNode = 57310;
constexpr int kFight = 57502, kFlee = 57503;
constexpr int kLeave = 64001, kPointer = 57407;
constexpr int kPopupClose = 57604;
constexpr int kCard = 57710, kCardSlot = 57720, kFinish = 57701, kBuyAll = 57702;
constexpr int kUse = 57912;

class DreamlandE2ETest : public e2e::ClientPeerTest {
protected:
    static bool open(int tag) { return onScene(tag) != nullptr; }
    // Closes the open reward popup.
    void closePopup() {
        ASSERT_TRUE(until([] { return open(kPopupClose); }, 10)) << "no reward popup";
        tap(onScene(kPopupClose));
        ASSERT_FALSE(open(kPopupClose));
    }
    // Whether the card screen shows an item at a place (0 to 4): the server's 2-142 put it there.
    static bool cardShown(int place) {
        engine::Node* slot = onScene(kCardSlot + place + 1);
        return slot && dreamlandCellOf(slot);
    }
    // A tap on a node of the path once its scroll has settled.
    void tapNode(int node) {
        run(0.5);
        tap(onScene(kNode + node));
    }
};

TEST_F(DreamlandE2ETest, ARunThroughTheDreamland) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("dreamland.json"));
    keepShown({380204, 138002});

    // The call: the skill bar's icon, its question, the scene choice.
    ASSERT_TRUE(until([] { return dreamlandIconShown() && mainRoleLevel() == 90; }, 10))
        << "icon " << dreamlandIconShown() << " level " << mainRoleLevel() << " attempts "
        << g_getLeftTimes() << " 2-138s " << peer_->messages(cmd(2, 138)).size();
    tapDreamlandIcon();
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(until([] { return open(kOpenScene); }, 5)) << "the scene choice";
    tap(onScene(kLockedScene));
    EXPECT_TRUE(shown(380204));
    tap(onScene(kOpenScene));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(2, 114)));
    EXPECT_EQ(lastBody<netData::stQueryFanstasyChoose>(cmd(2, 114)).nsceneid(), 2);
    EXPECT_TRUE(open(kPageText)) << "the progress screen opens before the answer";
    EXPECT_FALSE(open(kOpenScene));

    // The progress follows 2-138 and 2-143.
    ASSERT_TRUE(until([] { return dreamlandData().selectLevel == 15; }, 10));
    run(0.5);
    EXPECT_EQ(testsupport::textUnder(onScene(kPageText)), "2/5");
    EXPECT_EQ(testsupport::textUnder(onScene(kTimesText)), "12/30");
    EXPECT_EQ(testsupport::textUnder(onScene(kPassedText)), "14已通关次数");
    EXPECT_NE(testsupport::textUnder(onScene(57212)).find("后增加1次挑战次数"), std::string::npos)
        << "the refill line counts down";
    EXPECT_EQ(dreamlandPathState().node, 5);
    EXPECT_NE(onScene(kNode + 5)->getChildByTag(57342), nullptr) << "the figure on node 5";
    ASSERT_TRUE(until([] { return dreamlandData().chestStates.size() == 5 &&
                                  dreamlandData().chestStates[1] == 1; }, 5));

    // The chests: the claimable one claims, one not reached previews.
    tap(onScene(kChest + 2));
    ASSERT_TRUE(peerGot(cmd(2, 144)));
    EXPECT_EQ(lastBody<netData::stQueryChestBoxReward>(cmd(2, 144)).nindex(), 1);
    ASSERT_NO_FATAL_FAILURE(closePopup());
    tap(onScene(kChest + 3));
    EXPECT_TRUE(open(57811)) << "the preview of chest 3";
    CloseUI_DreamRewardView();

    // The guarded level: the dialog, the fight, the fight HUD, the clone's look.
    tapNode(5);
    ASSERT_TRUE(open(kFight));
    tap(onScene(kFight));
    ASSERT_TRUE(peerGot(cmd(2, 139)));
    EXPECT_FALSE(open(kPageText)) << "the fight closes the progress screen";
    ASSERT_TRUE(until([] { return open(kLeave) && GameScene_GetNowMapID() == 5101; }, 10));
    const auto guardianDressed = [] {
        const Actor_Data* a = Player_GetPlayers(ActorKey("Monster-95101"));
        return a && a->Name == "虚弱的剑痴";
    };
    ASSERT_TRUE(until(guardianDressed, 10)) << [] {
        const Actor_Data* a = Player_GetPlayers(ActorKey("Monster-95101"));
        return a ? a->Name + " " + std::to_string(a->TableModelID) : std::string("no monster");
    }();
    EXPECT_EQ(Player_GetPlayers(ActorKey("Monster-95101"))->YiFu_Ani_ID, 202002);

    // The reward popup passes the HUD; its close opens the card screen.
    ASSERT_TRUE(until([] { return open(kPopupClose); }, 10));
    EXPECT_TRUE(dreamlandFubenPassed());
    EXPECT_NE(onScene(kLeave)->getParent()->getChildByTag(kPointer), nullptr);
    run(0.5);
    EXPECT_FALSE(open(kFinish)) << "the cards wait for the popup";
    ASSERT_TRUE(until([] { return dreamlandStoredCards().has_value(); }, 5)) << "the cards wait";
    ASSERT_NO_FATAL_FAILURE(closePopup());
    ASSERT_TRUE(open(kFinish));
    run(0.5);
    tap(onScene(kCard + 2));
    ASSERT_TRUE(peerGot(cmd(2, 132)));
    EXPECT_EQ(lastBody<netData::stQueryFlopReward>(cmd(2, 132)).npos(), 1);
    // Each flip's answer is shown before the next step: an answer that came after the finish
    // would wait for the next reward popup and open the cards over the path.
    ASSERT_TRUE(until([] { return cardShown(0); }, 5)) << "the flip's 2-142";
    EXPECT_FALSE(cardShown(3));
    tap(onScene(kBuyAll));
    ASSERT_TRUE(peerGot(cmd(2, 132), 2));
    EXPECT_TRUE(lastBody<netData::stQueryFlopReward>(cmd(2, 132)).bgetall());
    ASSERT_TRUE(until([] { return cardShown(3); }, 5)) << "the buy-all's 2-142";
    run(0.5);
    tap(onScene(kFinish));
    ASSERT_TRUE(peerGot(cmd(2, 133)));
    EXPECT_FALSE(open(kFinish));

    // Leaving a won fight asks nothing and opens the progress screen.
    tap(onScene(kLeave));
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    EXPECT_TRUE(open(kPageText));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && !open(kLeave); }, 10));
    ASSERT_TRUE(until([] { return dreamlandData().selectLevel == 16; }, 10));

    // The clone's fight: a death on the fight map revives in town at once.
    if (!open(kPageText)) PushUI(UI_Dreamland());
    tapNode(6);
    ASSERT_TRUE(open(kFight));
    tap(onScene(kFight));
    ASSERT_TRUE(peerGot(cmd(2, 139), 2));
    // The look came before its monster: the world dresses the monster as it creates it.
    const auto cloneDressed = [] {
        const Actor_Data* a = Player_GetPlayers(ActorKey("Monster-95102"));
        return a && a->Name == "虚弱的[三区]刀客";
    };
    ASSERT_TRUE(until(cloneDressed, 10));
    EXPECT_EQ(Player_GetPlayers(ActorKey("Monster-95102"))->WuQi_Ani_ID, 61005);
    ASSERT_TRUE(peerGot(cmd(7, 13)));
    netData::stFightRelive relive = lastBody<netData::stFightRelive>(cmd(7, 13));
    EXPECT_EQ(relive.relivetype(), 1);
    EXPECT_EQ(reviveViewRoot(), nullptr) << "no revive dialog";
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && !open(kLeave); }, 10));

    // The flight asks, is sent and keeps the screen.
    PushUI(UI_Dreamland());
    ASSERT_TRUE(open(kPageText));
    tapNode(6);
    ASSERT_TRUE(open(kFlee));
    tap(onScene(kFlee));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(2, 136)));
    EXPECT_TRUE(open(kPageText));
    ASSERT_NO_FATAL_FAILURE(closePopup());
    ASSERT_TRUE(until([] { return dreamlandData().selectLevel == 17; }, 10));

    // The cave goes at once; a later entry is refused and changes nothing.
    tapNode(7);
    ASSERT_TRUE(peerGot(cmd(2, 139), 3));
    EXPECT_FALSE(open(kFight));
    ASSERT_NO_FATAL_FAILURE(closePopup());
    const bool iconBefore = dreamlandIconShown();
    tapNode(7);
    ASSERT_TRUE(peerGot(cmd(2, 139), 4));
    ASSERT_TRUE(until([] { return shown(138002); }, 5));
    EXPECT_FALSE(open(kLeave));
    EXPECT_EQ(dreamlandIconShown(), iconBefore);

    // The attempt item, then the server's reset closes the progress screen.
    tap(onScene(kItemButton));
    ASSERT_TRUE(open(kUse));
    tap(onScene(kUse));
    ASSERT_TRUE(peerGot(cmd(3, 63)));
    EXPECT_EQ(lastBody<netData::stBatchUseItem>(cmd(3, 63)).nitemid(), 7000000000123);
    ASSERT_TRUE(until([] { return !open(kPageText); }, 5)) << "bIsRest closes the screen";
}

}  // namespace
