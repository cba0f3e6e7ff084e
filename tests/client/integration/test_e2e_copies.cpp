// The soul-banner lobby end to end against the copies scenario: the list opened as the daily
// activity list opens it shows the rooms the filter allows, the started one greyed; a row tap
// joins with the leader's name and the room notice opens the member's room screen over the
// closing list; a refused quick join shows its message; a creation opens the leader's screen.
// Started, the room goes into the soul-banner copy: a refusal names the member, then the HUD
// follows the waves, the dice take three offers and queue the fourth, a roll and a give-up answer
// two of them and their reports reach the near chat, the victory's auto-exit leaves once, and the
// re-entry prompt asks back. The leader kicks the second member, recruits (the echoed line's link
// answers the room with the whole name) and changes the condition; the call that follows
// teleports by itself onto the idle map, whose countdown restarts with 2-117.
#include "about_activities_3.pb.h"
#include "about_logic_1.pb.h"
#include "client/copies/CopyHud.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/Dice.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/social/ChatFiling.h"
#include "client/support/NodeText.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int kRoomList = 60609, kQuickJoin = 60603, kCreate = 60605, kConfirm = 61002;
constexpr int kRowTouch = 60701, kRowNumber = 60702, kRowLeader = 60704, kKick2 = 60852, kStart = 60883;
constexpr int kWaveText = 67001, kBossWarning = 67010, kMonsterWarning = 67011, kAutoExit = 67013, kGiveUp = 67106,
              kRoll = 67107;
constexpr int kTipsConfirm = 9175;
constexpr int kRecruit3 = 60863, kAlter = 60884, kConditionBox = 61004, kConditionLabel = 60802, kIdleTime = 67004;

class CopiesEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("copies.json"));
        keepShown({116003});
        // The daily activity list's go button: the lobby while the player has no room.
        ASSERT_FALSE(getbHaveRoom());
        PushUI(UI_Multiplayer_FuBen_Enter());
        ASSERT_TRUE(until([] { return shownRooms().size() == 3; }));
    }
    static std::vector<engine::Widget*> rows() {
        auto* list = dynamic_cast<engine::ListView*>(onScene(kRoomList));
        return list ? list->getItems() : std::vector<engine::Widget*>{};
    }
};

TEST_F(CopiesEndToEndTest, TheListShowsTheAllowedRoomsAndARowJoinsItsRoom) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const std::vector<engine::Widget*> r = rows();
    ASSERT_EQ(r.size(), 3u) << "the room above the fight score is filtered out";
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(r[0], kRowNumber)), "1");
    auto* started = dynamic_cast<engine::Widget*>(FindWidByTagEx(r[0], kRowTouch));
    EXPECT_FALSE(started->isTouchEnabled()) << "the started room is greyed";
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(r[1], kRowLeader)), "蚩尤");
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(r[2], kRowLeader)), "领队");

    tap(FindWidByTagEx(r[2], kRowTouch));
    ASSERT_TRUE(peerGot(cmd(28, 87)));
    const auto join = lastBody<netData::stRoomAnswerCall>(cmd(28, 87));
    EXPECT_EQ(join.index(), 3);
    EXPECT_EQ(Return_UTF8(join.leadername()), "领队");
    ASSERT_TRUE(until([] { return getMultiplayerNode() != nullptr; }));
    EXPECT_FALSE(getMultiplayerFuBenEnterNode()) << "the accepted join closed the list";
    EXPECT_FALSE(getbMuster());
    EXPECT_FALSE(onScene(kKick2)->isVisible()) << "a member's view";
    EXPECT_TRUE(getbHaveRoom());
}

TEST_F(CopiesEndToEndTest, QuickJoinIsRefusedAndACreatedRoomOpensAsTheLeaders) {
    ASSERT_NO_FATAL_FAILURE(enter());
    tap(onScene(kQuickJoin));
    ASSERT_TRUE(until([] { return shown(116003); }));
    EXPECT_TRUE(getMultiplayerFuBenEnterNode()) << "the list stays";

    GameScene_SetNowMapID(kCreateRoomMap);
    tap(onScene(kCreate));
    ASSERT_TRUE(GetVisibleUI_Multiplayer_FuBen_CreateFighting());
    run(0.1);
    tap(onScene(kConfirm));
    ASSERT_TRUE(peerGot(cmd(28, 89)));
    EXPECT_EQ(lastBody<netData::stCreateKillFlagRoom>(cmd(28, 89)).fightscore(), 0);
    ASSERT_TRUE(until([] { return getMultiplayerNode() != nullptr; }));
    EXPECT_FALSE(getMultiplayerFuBenEnterNode());
    EXPECT_TRUE(getbMuster());
}

TEST_F(CopiesEndToEndTest, TheStartedRoomFightsTheWavesRollsTheDiceAndLeavesOnce) {
    ASSERT_NO_FATAL_FAILURE(enter());
    keepShown({118002, 380007, 154000});
    GameScene_SetNowMapID(kCreateRoomMap);
    tap(onScene(kCreate));
    run(0.1);
    tap(onScene(kConfirm));
    ASSERT_TRUE(until([] { return getMultiplayerNode() != nullptr; }));

    // Fewer than three members: asked first; the first start is refused for a member.
    tap(onScene(kStart));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(until([] { return shown(118002); }));
    bool named = false;
    for (const SysMsgRecent& m : sysMsgRecentList()) {
        named |= m._nMsgId == 118002 && m._sMsg && m._sMsg->find("同伴") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the refusal names the member";
    tap(onScene(kStart));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(until([] { return getMultiplayerFightNode() != nullptr; }));
    EXPECT_FALSE(getMultiplayerNode()) << "the HUD closed the room screen";
    EXPECT_TRUE(multiplayerFightIsFlagCopy());

    ASSERT_TRUE(until([] { return lastFightWave() == 5; }));
    EXPECT_EQ(testsupport::textUnder(onScene(kWaveText)), "5/60");
    EXPECT_TRUE(onScene(kBossWarning)->isVisible());
    ASSERT_TRUE(until([] { return onScene(kMonsterWarning)->isVisible(); }));

    // Four offers: three slots and one waiting; a roll frees a slot for it.
    ASSERT_TRUE(until([] { return diceRows().size() == 4; }));
    EXPECT_EQ(diceRows()[3].NowInSort, 0);
    run(0.5);
    tap(FindWidByTagEx(diceRows()[0].Main_Node.get(), kRoll));
    ASSERT_TRUE(peerGot(cmd(28, 107)));
    EXPECT_EQ(lastBody<netData::stKillFlagQueryRoll>(cmd(28, 107)).index(), 70);
    ASSERT_EQ(diceRows().size(), 3u);
    EXPECT_EQ(diceRows()[2].NowInSort, 1) << "the queued offer took the freed slot";
    ASSERT_TRUE(until([] { return shown(380007); }));
    bool rolled = false, won = false;
    for (const auto& line : chatNearList()) {
        rolled |= line.szChatMsg.find("您掷出4点") != std::string::npos;
        won |= line.szChatMsg.find("被同伴以6点赢得") != std::string::npos;
    }
    EXPECT_TRUE(rolled);
    EXPECT_TRUE(won);

    // The next offer given up: its answer reports the other player's win.
    const int givenUp = diceRows()[0].Senditemindex;
    tap(FindWidByTagEx(diceRows()[0].Main_Node.get(), kGiveUp));
    ASSERT_TRUE(until([this] { return peer_->messages(cmd(28, 107)).size() == 2; }));
    EXPECT_EQ(lastBody<netData::stKillFlagQueryRoll>(cmd(28, 107)).index(), givenUp);
    EXPECT_EQ(lastBody<netData::stKillFlagQueryRoll>(cmd(28, 107)).giveup(), 1);
    EXPECT_EQ(diceRows().size(), 2u);
    ASSERT_TRUE(until([] {
        for (const auto& line : chatNearList()) {
            if (line.szChatMsg.find("被同伴以2点赢得") != std::string::npos) return true;
        }
        return false;
    })) << "the give-up's report";

    // The victory, then the auto-exit's one leave and the move back.
    ASSERT_TRUE(until([] { return onScene(kAutoExit) && onScene(kAutoExit)->isVisible(); }));
    EXPECT_EQ(testsupport::textUnder(onScene(kWaveText)), "60/60");
    run(31);
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    ASSERT_TRUE(until([] { return getMultiplayerFightNode() == nullptr; }));
    EXPECT_TRUE(diceRows().empty()) << "leaving drops the rows";
    run(2);
    EXPECT_EQ(peer_->messages(cmd(7, 51)).size(), 1u);

    // Asked back into the copy: the confirm sends 28-155 and its answer shows.
    ASSERT_TRUE(until([] { return onScene(kTipsConfirm) != nullptr; }));
    tap(onScene(kTipsConfirm));
    ASSERT_TRUE(peerGot(cmd(28, 155)));
    ASSERT_TRUE(until([] { return shown(154000); }));
}

TEST_F(CopiesEndToEndTest, TheLeaderKicksRecruitsAndChangesTheConditionAndTheCallTakesHimToTheIdleMap) {
    ASSERT_NO_FATAL_FAILURE(enter());
    keepShown({115000, 117000});
    GameScene_SetNowMapID(kCreateRoomMap);
    tap(onScene(kCreate));
    run(0.1);
    tap(onScene(kConfirm));
    ASSERT_TRUE(until([] { return getMultiplayerNode() != nullptr; }));
    ASSERT_TRUE(until([] { return roomSlot(2).has_value(); })) << "a second member";

    // The kick names the member; its answer empties the slot.
    tap(onScene(kKick2));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(28, 93)));
    EXPECT_EQ(Return_UTF8(lastBody<netData::stRoomKickPlayerFromRoom>(cmd(28, 93)).name()), "同伴");
    ASSERT_TRUE(until([] { return shown(115000); }));
    EXPECT_FALSE(roomSlot(2).has_value());

    // The recruit line comes back as a world line whose link answers the room with the whole name.
    const size_t lines = chatWorldList().size();
    tap(onScene(kRecruit3));
    ASSERT_TRUE(until([&] { return chatWorldList().size() > lines; }));
    const std::string line = chatWorldList().front().szChatMsg;
    const std::string head = "</S招魂幡-立即加入-";
    const size_t at = line.find(head);
    ASSERT_NE(at, std::string::npos) << line;
    Rich_TextBox_Function(std::string("招魂幡"), line.substr(at + head.size(), line.size() - 3 - at - head.size()));
    ASSERT_TRUE(peerGot(cmd(28, 87)));
    EXPECT_EQ(lastBody<netData::stRoomAnswerCall>(cmd(28, 87)).index(), 5);
    EXPECT_EQ(Return_UTF8(lastBody<netData::stRoomAnswerCall>(cmd(28, 87)).leadername()), "云中君");

    // The condition change: its answer, then the leader's call, which teleports by itself off
    // the event maps; on the idle map the idle time restarts with 2-117.
    tap(onScene(kAlter));
    run(0.1);
    type(onScene(kConditionBox), "800");
    tap(onScene(kConfirm));
    ASSERT_TRUE(peerGot(cmd(28, 91)));
    EXPECT_EQ(lastBody<netData::stRoomSetContdition>(cmd(28, 91)).fightscore(), 800);
    ASSERT_TRUE(until([] { return shown(117000); }));
    EXPECT_EQ(testsupport::textUnder(onScene(kConditionLabel)), "800");
    ASSERT_TRUE(until([] { return callPopupNode() != nullptr; }));
    ASSERT_TRUE(peerGot(cmd(2, 63), 1, 30)) << "teleported by itself";
    EXPECT_EQ(lastBody<netData::stQueryFlyMove>(cmd(2, 63)).parmvalue(), 102);
    ASSERT_TRUE(until([] { return idleMapCounting(); }));
    auto idleText = [] { return testsupport::textUnder(onScene(kIdleTime)); };
    ASSERT_TRUE(until([&] { return idleText() == "0时10分0秒"; })) << "2-117's ten minutes: " << idleText();
    ASSERT_TRUE(until([&] { return idleText() == "0时9分59秒"; })) << "counting down: " << idleText();
    EXPECT_TRUE(idleMapCounting());
}

}  // namespace
