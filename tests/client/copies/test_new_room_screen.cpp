// The new copies' room screen: the leader's and the member's views from the room record, the
// blinking recruit, kick, start with its refusal naming a member, recruit with its chat link,
// leaving and the leave notices.
#include <gtest/gtest.h>

#include "about_logic_1.pb.h"
#include "client/copies/NewCopies.h"
#include "client/copies/RoomCalls.h"
#include "client/copies/RoomScreen.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichTextSafety.h"
#include "tests/client/copies/NewCopiesFixture.h"

namespace {

using namespace client;
using testsupport::newMember;
using testsupport::newRoom;
using testsupport::textUnder;

// Tags of the room screen's single widgets. Leaving has two of them: the tests read the position
// of kLeave and tap kLeave2.
constexpr int kTitle = 60101, kScore = 60102, kChangeScore = 60103, kStart = 60104, kLeave = 60105, kLeave2 = 60106;
// These are bases to which a slot from 1 to 3 is added: kKicks + 3 is 60123, the kick button of
// the third slot. The slots in newRoomState() count from 0, so the same member is slots[2].
constexpr int kHolders = 60110, kKicks = 60120, kRecruits = 60130, kEmptyMarks = 60140, kNameTexts = 60160,
              kFightTexts = 60170;
// 28-199 starts the copy and 28-193 kicks, each answered under its own number; 28-192 leaves and
// is answered by 28-194.
const int k28_199 = make_cmd(28, 199), k28_193 = make_cmd(28, 193), k28_192 = make_cmd(28, 192);

// Each test begins with a room record, from which the screen decides its view: the member named as
// the role is the player, and that member's leader flag selects the leader's or the member's
// controls.
class NewRoomScreenTest : public testsupport::NewCopiesFixture {
protected:
    static engine::Node* w(int tag) { return FindWidByTag(getNewMultiplayerNode(), tag); }
    // False covers a hidden widget, an absent one and a closed screen alike.
    static bool shown(int tag) { return w(tag) && w(tag)->isVisible(); }
    static std::string text(int tag) { return textUnder(w(tag)); }
    static std::string holder(int slot) {
        auto* image = dynamic_cast<engine::ImageView*>(w(kHolders + slot));
        return image ? image->getFile() : std::string();
    }
    // A drawn member is the child with tag 111 below the slot's holder, so null means an empty
    // slot. The holder itself has to exist.
    static engine::Node* figure(int slot) { return w(kHolders + slot)->getChildByTag(111); }
    // Feeds the record of room 7 in copy 6601 with one to three members, the player leading.
    // Calling it again updates the same room. The second name contains "<" so that unescaped
    // markup would show.
    void leaderRoom(int members) {
        std::vector<netData::stPlayerInfo> list = {newMember("我", true, 1, 6000)};
        if (members > 1) list.push_back(newMember("同<伴", false));
        if (members > 2) list.push_back(newMember("第三", false));
        roomRecord(newRoom(7, 6601, 3000, list));
    }
};

// For the leader an empty slot offers the recruit button, and neither the kick button nor the
// empty mark; a filled slot turns this round.
TEST_F(NewRoomScreenTest, TheLeaderSeesHisControlsAFilledSlotAndABlinkingRecruit) {
    leaderRoom(2);
    ASSERT_NE(getNewMultiplayerNode(), nullptr);
    EXPECT_TRUE(getbNewHaveRoom());
    EXPECT_TRUE(getbNewMultiMuster());
    EXPECT_EQ(text(kTitle), "蚩尤古冢    我的房间");
    EXPECT_EQ(text(kScore), "3000");
    EXPECT_FLOAT_EQ(w(kScore)->getPositionX(), 158);
    EXPECT_NE(figure(1), nullptr);
    EXPECT_NE(figure(2), nullptr);
    EXPECT_EQ(text(kNameTexts + 2), RichText_Escape("同<伴")) << "the name enters markup escaped";
    EXPECT_EQ(text(kFightTexts + 1), "战力:6000");
    EXPECT_TRUE(shown(kKicks + 2));
    EXPECT_FALSE(shown(kEmptyMarks + 2));
    EXPECT_EQ(holder(3), "res/UIEditor/zerarurezudare/leitai/LT_02_2.png");
    EXPECT_TRUE(shown(kRecruits + 3));
    EXPECT_FALSE(shown(kKicks + 3));
    EXPECT_FALSE(shown(kEmptyMarks + 3));
    EXPECT_EQ(figure(3), nullptr);
    // Ten frames of 0.05 s are half a second, where 255 sin(0.5) is about 122. Ten more bring it
    // to about 214 at one second. Much longer runs would pass the peak at 1.57, and the comparison
    // would no longer hold.
    frames(10, 0.05f);
    const int first = w(kRecruits + 3)->getOpacity();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 255);
    frames(10, 0.05f);
    EXPECT_GT(w(kRecruits + 3)->getOpacity(), first) << "|255 sin(t)| rises toward t = 1.57";
    EXPECT_TRUE(shown(kChangeScore));
    EXPECT_TRUE(shown(kStart));

    // A third member arrives: its slot is drawn and its recruit hidden.
    leaderRoom(3);
    EXPECT_FALSE(shown(kRecruits + 3));
    EXPECT_NE(figure(3), nullptr);
    // The count follows the new record, and the slot is filled in the screen already open.
    EXPECT_EQ(newRoomState().memberCount, 3);
}

TEST_F(NewRoomScreenTest, AMemberSeesNoLeaderControlsTheLeaveMovedAndTheEmptyMark) {
    roomRecord(newRoom(8, 6601, 100, {newMember("<F领队>", true), newMember("我", false)}));
    ASSERT_NE(getNewMultiplayerNode(), nullptr);
    EXPECT_FALSE(getbNewMultiMuster());
    EXPECT_EQ(getMusterName(), "<F领队>");
    EXPECT_EQ(text(kTitle), "蚩尤古冢    " + RichText_Escape("<F领队>") + "的房间") << "the name stays text";
    // The third slot is empty, but a member may not recruit, so the empty mark stands there in
    // place of the button.
    for (int tag : {kChangeScore, kStart, kKicks + 2, kKicks + 3, kRecruits + 3}) EXPECT_FALSE(shown(tag)) << tag;
    EXPECT_TRUE(shown(kEmptyMarks + 3));
    // Read after the first opening and compared after the second: a shift applied to the already
    // moved button would add up to 680 px.
    const float moved = w(kLeave)->getPositionX();
    CloseUI_UI_NewMultiFuBen_Home();
    roomRecord(newRoom(8, 6601, 100, {newMember("<F领队>", true), newMember("我", false)}));
    EXPECT_FLOAT_EQ(w(kLeave)->getPositionX(), moved) << "340 px from the laid-out place, once";

    socket.clear();
    tap(w(kLeave2));
    // The tap sends the request and changes nothing on screen; the notice fed below does the rest.
    EXPECT_EQ(socket.count(k28_192), 1);
    EXPECT_NE(getNewMultiplayerNode(), nullptr) << "the screen waits for 28-194";

    netData::stLeaveMulRoom left;
    // Player names travel in the encoding made by Return_ASC, so a name has to be converted before
    // it can match the role's.
    left.set_playername(Return_ASC("我"));
    left.set_reason(0);
    socket.feed(make_cmd(28, 194), left);
    EXPECT_EQ(lastMsg(), 120000);
    EXPECT_EQ(lastMsgText(), "行我");
    EXPECT_EQ(getNewMultiplayerNode(), nullptr);
    // The flag has to be cleared along with the screen, since the lobby entry would otherwise lead
    // back to the room.
    EXPECT_FALSE(getbNewHaveRoom());
    EXPECT_NE(getNewMultiFuBen(), nullptr) << "the copy list follows";
}

// The kick passes through a confirmation before anything is sent, and the slot is emptied by the
// answer, not by the request.
TEST_F(NewRoomScreenTest, KickAsksNamesTheMemberAndItsAnswerEmptiesTheSlot) {
    leaderRoom(3);
    socket.clear();
    tap(w(kKicks + 3));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text,
              "</F0,20,246-208-162-255,noneF/>你确定将</F0,20,239-116-3-255,noneF/>第三"
              "</F0,20,246-208-162-255,noneF/>踢出房间？");
    ASSERT_TRUE(fuBenTripsPress(true));
    const auto kick = socket.last<netData::stQueryKickPlayer>(k28_193);
    // The index is the room's, 7, not the slot's; the member is identified by name.
    EXPECT_EQ(kick.index(), 7);
    EXPECT_EQ(kick.szname(), Return_ASC("第三"));
    netData::stQueryKickPlayer answer;
    // A refusal leaves the slot as it is.
    answer.set_thecode(2);
    socket.feed(k28_193, answer);
    EXPECT_TRUE(newRoomState().slots[2].has_value());
    // The answer carries a code and no name, so the slot to empty is the one remembered from the
    // request. That memory also outlasts the refusal just before.
    answer.set_thecode(0);
    socket.feed(k28_193, answer);
    EXPECT_EQ(lastMsg(), 173000);
    EXPECT_FALSE(newRoomState().slots[2].has_value());
    EXPECT_TRUE(shown(kRecruits + 3));
    EXPECT_EQ(newRoomState().memberCount, 3) << "the count stays the last record's";
}

// With fewer than three members the start asks first and sends nothing until confirmed; with three
// it is sent by the tap itself.
TEST_F(NewRoomScreenTest, StartAsksBelowThreeAndTheRefusalNamesTheMember) {
    leaderRoom(2);
    socket.clear();
    tap(w(kStart));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text,
              "</F0,20,246-208-162-255,noneF/>当前房间不足</F0,20,239-116-3-255,noneF/>3人"
              "</F0,20,246-208-162-255,noneF/>,仍要开始战斗？");
    EXPECT_EQ(socket.count(k28_199), 0);
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(socket.count(k28_199), 1);

    netData::stQueryEnterMulCopy refused;
    refused.set_thecode(4);
    refused.set_name(Return_ASC("同<伴"));
    socket.feed(k28_199, refused);
    EXPECT_EQ(lastMsg(), 176004);
    EXPECT_EQ(lastMsgText(), "成员" + RichText_Escape("同<伴") + "不在主城，无法进入");
    // When the refusal names the player himself the text is empty, while another member's name is
    // put into the sentence.
    refused.set_name(Return_ASC("我"));
    socket.feed(k28_199, refused);
    EXPECT_EQ(lastMsgText(), "");
    refused.set_thecode(1);
    socket.feed(k28_199, refused);
    EXPECT_EQ(lastMsg(), 176001);

    leaderRoom(3);
    socket.clear();
    tap(w(kStart));
    EXPECT_EQ(socket.count(k28_199), 1) << "three members start at once";
    // Acceptance closes the screen and gives up the room as well, unlike a plain close, which
    // keeps the flag.
    refused.set_thecode(0);
    socket.feed(k28_199, refused);
    EXPECT_EQ(getNewMultiplayerNode(), nullptr);
    EXPECT_FALSE(getbNewHaveRoom());
}

// The link's argument is the room index and the copy id joined by "|". The same string is handed
// to the link handler below, which has to take it apart into the join request, so both sides must
// keep the order.
TEST_F(NewRoomScreenTest, RecruitPostsTheLineWhoseLinkJoinsTheRoom) {
    leaderRoom(1);
    socket.clear();
    tap(w(kRecruits + 2));
    const auto chat = socket.last<netData::stCretChat>(make_cmd(2, 57));
    // The chat text is sent in the converted encoding, so it is turned back before it is compared.
    const std::string line = Return_UTF8(chat.szchatmsg());
    EXPECT_EQ(chat.btchattype(), 7);
    EXPECT_EQ(line,
              "</F1,20,68-138-202-255,noneF/>我新开启了多人副本</F1,20,22-210-53-255,noneF/>[蚩尤古冢]"
              "</S多人副本-立即加入-7|6601S/>");
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(w(kRecruits + 2))->isTouchEnabled());
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(w(kRecruits + 3))->isTouchEnabled()) << "each its own cooldown";
    copyRoomLink("7|6601");
    const auto join = socket.last<netData::stQueryEnterMulRoom>(make_cmd(28, 197));
    EXPECT_EQ(join.index(), 7);
    EXPECT_EQ(join.ncopyid(), 6601);
}

// A record in which the player is not a member builds no screen, even though a leader is present.
TEST_F(NewRoomScreenTest, TheLeaderGetsNoLeaveTextAndARecordWithoutThePlayerOpensNothing) {
    roomRecord(newRoom(9, 6601, 0, {newMember("别人", true)}));
    EXPECT_EQ(getNewMultiplayerNode(), nullptr);
    leaderRoom(2);
    const auto before = lastMsg();
    netData::stLeaveMulRoom left;
    left.set_playername(Return_ASC("同<伴"));
    left.set_reason(0);
    // The one leaving is another member, so the leader's screen stays open and the last message is
    // unchanged.
    socket.feed(make_cmd(28, 194), left);
    EXPECT_EQ(lastMsg(), before);
    EXPECT_NE(getNewMultiplayerNode(), nullptr);
}

}  // namespace
