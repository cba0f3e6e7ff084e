// The soul-banner lobby end to end against the copies scenario: the list opened as the daily
// activity list opens it shows the rooms the filter allows, the started one greyed; a row tap
// joins with the leader's name and the room notice opens the member's room screen over the
// closing list; a refused quick join shows its message; a creation opens the leader's screen.
#include "about_activities_3.pb.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int kRoomList = 60609, kQuickJoin = 60603, kCreate = 60605, kConfirm = 61002;
constexpr int kRowTouch = 60701, kRowNumber = 60702, kRowLeader = 60704, kKick2 = 60852;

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

}  // namespace
