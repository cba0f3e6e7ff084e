// The new multiplayer copies end to end against the new-copies scenario: the lobby opened as
// the daily activity list opens it polls the selected copy and moves the poll with a tap; a row
// joins its room and the record opens the member's view. A creation opens the leader's view;
// the leader kicks, recruits (the echoed line's link joins the room) and starts: a refusal
// names the away member, then on the copy map the HUD fights by itself, warns of the boss
// skill, takes a loot offer whose give-up goes out as 28-204 and whose answer brings the roll
// reports to the near chat, follows the waves, stamps the victory, opens the reward popup whose
// claim flies the icons, and the auto-exit leaves once; the recruit line's link asks to join
// again.
#include "about_activities_4.pb.h"
#include "client/copies/Dice.h"
#include "client/copies/NewCopies.h"
#include "client/copies/NewCopyHud.h"
#include "client/copies/NewCopyList.h"
#include "client/copies/NewMultiReward.h"
#include "client/copies/NewRoomScreen.h"
#include "client/copies/RoomCreate.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/AutoFight.h"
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

constexpr int kCopyList = 60310, kRoomList = 60313, kRowPicture = 60402, kRoomButton = 60604, kCreate = 60305,
              kConfirm = 61002;
constexpr int kGiveUp = 67106;
constexpr int kKick2 = 60122, kRecruit3 = 60133, kStart = 60104;
constexpr int kWaveText = 61052, kWarning = 61055, kAutoExit = 61057, kClaim = 54755;

class NewCopiesEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("new-copies.json"));
        keepShown({173000, 176004, 380007});
        // The daily activity list's go button (type 34).
        ASSERT_FALSE(getbNewHaveRoom());
        Player_bHaveNewMultiply_Room();
        ASSERT_TRUE(until([] { return getSelectNewMultiItem().RoomInfo.size() == 3; }));
    }
    static engine::Node* list(int tag) { return FindWidByTag(getNewMultiFuBen(), tag); }
    static std::vector<engine::Widget*> rows(int tag) {
        auto* view = dynamic_cast<engine::ListView*>(list(tag));
        return view ? view->getItems() : std::vector<engine::Widget*>{};
    }
    static engine::Node* room(int tag) { return FindWidByTag(getNewMultiplayerNode(), tag); }
    static std::optional<std::string> shownText(int id) {
        for (const SysMsgRecent& m : sysMsgRecentList()) {
            if (m._nMsgId == id) return m._sMsg.value_or("");
        }
        return std::nullopt;
    }
};

TEST_F(NewCopiesEndToEndTest, TheListPollsTheSelectedCopyAndARowJoinsItsRoom) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(lastBody<netData::stQueryMulRoomInfo>(cmd(28, 189)).copyid(), 6601);
    ASSERT_TRUE(until([] { return rows(kRoomList).size() == 3; })) << "the filter is off";
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(FindWidByTagEx(rows(kRoomList)[0], kRoomButton))->isTouchEnabled())
        << "the started room";

    // A tap on the third copy moves the poll there (the list makes its rows one a frame).
    ASSERT_TRUE(until([] { return rows(kCopyList).size() >= 3; }));
    const size_t polled = peer_->messages(cmd(28, 189)).size();
    tap(FindWidByTagEx(rows(kCopyList)[2], kRowPicture));
    ASSERT_TRUE(peerGot(cmd(28, 189), polled + 1));
    EXPECT_EQ(lastBody<netData::stQueryMulRoomInfo>(cmd(28, 189)).copyid(), 6611);
    ASSERT_TRUE(until([] { return getSelectNewMultiItem().MapId == 6611; }));
    EXPECT_TRUE(rows(kRoomList).empty());
    ASSERT_TRUE(peerGot(cmd(28, 189), polled + 2, 10)) << "polled again 6 s later";
    EXPECT_EQ(lastBody<netData::stQueryMulRoomInfo>(cmd(28, 189)).copyid(), 6611);

    // Back on copy 1, the room without a leader joins.
    tap(FindWidByTagEx(rows(kCopyList)[0], kRowPicture));
    ASSERT_TRUE(until([] { return getSelectNewMultiItem().MapId == 6601 && !getSelectNewMultiItem().RoomInfo.empty(); }));
    tap(FindWidByTagEx(rows(kRoomList)[2], kRoomButton));
    ASSERT_TRUE(peerGot(cmd(28, 197)));
    EXPECT_EQ(lastBody<netData::stQueryEnterMulRoom>(cmd(28, 197)).index(), 3);
    ASSERT_TRUE(until([] { return getNewMultiplayerNode() != nullptr; }));
    EXPECT_EQ(getNewMultiFuBen(), nullptr);
    EXPECT_FALSE(getbNewMultiMuster()) << "the member's view";
    EXPECT_EQ(getMusterName(), "领队");
    EXPECT_FALSE(room(kStart)->isVisible());
}

TEST_F(NewCopiesEndToEndTest, TheLeaderKicksRecruitsAndStartsAndTheHudPlaysTheCopyToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(enter());
    GameScene_SetNowMapID(kCreateRoomMap);
    tap(list(kCreate));
    run(0.1);
    tap(onScene(kConfirm));
    ASSERT_TRUE(peerGot(cmd(28, 191)));
    ASSERT_TRUE(until([] { return getNewMultiplayerNode() != nullptr; }));
    EXPECT_TRUE(getbNewMultiMuster());
    ASSERT_TRUE(until([] { return newRoomState().slots[1].has_value(); })) << "a second member";

    // Kick the member.
    tap(room(kKick2));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(28, 193)));
    EXPECT_EQ(Return_UTF8(lastBody<netData::stQueryKickPlayer>(cmd(28, 193)).szname()), "同伴");
    ASSERT_TRUE(until([] { return shown(173000); }));
    EXPECT_FALSE(newRoomState().slots[1].has_value());

    // Recruit: the echoed world line carries the link.
    const size_t lines = chatWorldList().size();
    tap(room(kRecruit3));
    ASSERT_TRUE(until([&] { return chatWorldList().size() > lines; }));
    const std::string line = chatWorldList().front().szChatMsg;
    const std::string head = "</S多人副本-立即加入-";
    const size_t at = line.find(head);
    ASSERT_NE(at, std::string::npos) << line;
    const std::string link = line.substr(at + head.size(), line.size() - 3 - at - head.size());
    EXPECT_EQ(link, "7|6601");

    // Start: two members ask first; the first answer names the away member.
    tap(room(kStart));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(until([] { return shown(176004); }));
    EXPECT_EQ(shownText(176004), "成员同伴不在主城，无法进入");
    tap(room(kStart));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(until([] { return getNewMultiFightNode() != nullptr; }));
    EXPECT_EQ(getNewMultiplayerNode(), nullptr) << "the HUD closed the room screen";
    EXPECT_FALSE(getbNewHaveRoom());
    ASSERT_TRUE(until([] { return GetIsAutoFight(); })) << "Botting 1 starts auto-fight";

    auto hud = [](int tag) { return FindWidByTag(getNewMultiFightNode(), tag); };
    ASSERT_TRUE(until([&] { return hud(kWarning)->isVisible(); })) << "the boss skill's warning";

    // The loot offer, given up: its answer brings the other member's roll and win.
    ASSERT_TRUE(until([] { return diceRows().size() == 1; }));
    run(0.5);
    tap(FindWidByTagEx(diceRows()[0].Main_Node.get(), kGiveUp));
    ASSERT_TRUE(peerGot(cmd(28, 204)));
    EXPECT_EQ(lastBody<netData::stMulCopyGotRollItem>(cmd(28, 204)).index(), 80);
    EXPECT_EQ(lastBody<netData::stMulCopyGotRollItem>(cmd(28, 204)).giveup(), 1);
    EXPECT_TRUE(diceRows().empty());
    const auto nearHas = [](const std::string& part) {
        for (const auto& l : chatNearList()) {
            if (l.szChatMsg.find(part) != std::string::npos) return true;
        }
        return false;
    };
    ASSERT_TRUE(until([&] { return shown(380007) && nearHas("同伴掷出3点") && nearHas("被同伴以5点赢得"); }))
        << "the roll reports in the near chat and the win as a message";
    ASSERT_TRUE(until([&] { return testsupport::textUnder(hud(kWaveText)) == "3/3"; }));
    ASSERT_TRUE(until([&] { return hud(kAutoExit)->isVisible(); })) << "the stamps have ended";
    ASSERT_TRUE(until([] { return getNewMultiRewardNode() != nullptr; }));
    EXPECT_EQ(newMultiRewardIcons().size(), 1u);
    tap(FindWidByTag(getNewMultiRewardNode(), kClaim));
    EXPECT_EQ(getNewMultiRewardNode(), nullptr) << "claimed; its icon flies to the bag";
    run(31);
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    ASSERT_TRUE(until([] { return getNewMultiFightNode() == nullptr; })) << "moved back";
    run(2);
    EXPECT_EQ(peer_->messages(cmd(7, 51)).size(), 1u);

    // The recruit line's link asks to join the room.
    Rich_TextBox_Function(std::string("多人副本"), link);
    ASSERT_TRUE(peerGot(cmd(28, 197)));
    EXPECT_EQ(lastBody<netData::stQueryEnterMulRoom>(cmd(28, 197)).index(), 7);
    EXPECT_EQ(lastBody<netData::stQueryEnterMulRoom>(cmd(28, 197)).ncopyid(), 6601);
}

}  // namespace
