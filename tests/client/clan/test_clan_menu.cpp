// The member menu, the position dialog with the hand-over confirmation, removal and
// impeachment.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "about_relation.pb.h"
#include "client/clan/JiaZuSure.h"
#include "client/effects/NodeLooks.h"
#include "engine/core/Director.h"

namespace {

using namespace client;

constexpr int kMenuPanel = 72802, kPosition = 72805, kPositionLabel = 72806, kRemove = 72811, kFriend = 72807;
// Option and mark tags are a base plus the position: for position 4 they are 72706 and 72714. The
// confirm tag 72708 lies outside the option range.
constexpr int kOption = 72702, kMark = 72710, kConfirm = 72708;
constexpr int kSureText = 73603, kSureOk = 73601;

// The tests walk one path: member list, menu for a member, position dialog, request on the socket,
// then a server result that changes the list and closes the windows.
class ClanMenuTest : public clantest::ClanFixture {
protected:
    // 掌门 is leader unless the player is, and then becomes deputy, so there is one leader in each
    // setup. 老友 holds position 2 throughout and is the usual target.
    void members(int myPower) {
        feedMembers({{clantest::kMe, myPower, true, 0}, {"老友", 2, true, 0}, {"掌门", myPower == 4 ? 3 : 4, true, 0}});
    }
    // The name must be in the member list, because the looked-up entry is dereferenced at once.
    engine::Node* menuFor(const std::string& name) {
        PushUI(UI_JiaZu_Menu(*GetJiaZuMenberInfo(name)));
        frames(1);
        return getJiaZuMenuNode();
    }
    // Opens a new menu for the member and reaches the dialog through its position button, as a
    // player would. The result is whatever dialog node exists afterwards.
    engine::Node* positionDialog(const std::string& name) {
        tap(under(menuFor(name), kPosition));
        frames(1);
        return getJiaZuPowerNode();
    }
    // Feeds the generic clan result 6-1, whose kind alone decides what happens to the dialog and
    // the list.
    void result(int kind) {
        netData::stCertClanRet ret;
        ret.set_bttype(kind);
        socket.feed(make_cmd(6, 1), ret);
    }
    static engine::Node* scene() { return engine::Director::instance().runningScene(); }
    netData::stCertClanChangePower lastChange() {
        return socket.last<netData::stCertClanChangePower>(make_cmd(6, 16));
    }
};

TEST_F(ClanMenuTest, MembersBelowDeputyGetPositionAndRemovalDisabled) {
    members(1);
    engine::Node* menu = menuFor("老友");
    for (int tag : {kPosition, kPositionLabel, kRemove}) {
        EXPECT_TRUE(wears(under(menu, tag), ShaderKey::HD)) << tag;
    }
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(under(menu, kPosition))->isTouchEnabled());
    tap(under(menu, kFriend));
    // The friend request identifies the player by name; the type and the id stay 0.
    const auto ask = socket.last<netData::stRelationAdd>(make_cmd(10, 3));
    EXPECT_EQ(Return_UTF8(ask.szname()), "老友");
    EXPECT_EQ(ask.bttype(), 0);
    EXPECT_EQ(ask.dwonlyid(), 0u);
}

TEST_F(ClanMenuTest, TheLeaderHandsOverAfterTheConfirmationAndBecomesAMember) {
    members(4);
    // The panel's x before the dialog opens. With the dialog up it must end 316 to the right, and
    // it is measured after 30 frames, when it has reached that place.
    const float home = under(menuFor("老友"), kMenuPanel)->getPositionX();
    engine::Node* dialog = positionDialog("老友");
    ASSERT_TRUE(dialog);
    // The dialog starts on the member's present position, 2: its mark shows and its option looks
    // disabled.
    EXPECT_TRUE(under(dialog, kMark + 2)->isVisible());
    EXPECT_TRUE(wears(under(dialog, kOption + 2), ShaderKey::HD));
    frames(30);
    EXPECT_NEAR(under(getJiaZuMenuNode(), kMenuPanel)->getPositionX(), home + 316, 1);
    tap(under(dialog, kOption + 4));
    EXPECT_TRUE(under(dialog, kMark + 4)->isVisible());
    EXPECT_FALSE(under(dialog, kMark + 2)->isVisible());
    tap(under(dialog, kConfirm));
    // Choosing 4 as leader gives the own position away, so confirm sends nothing yet and a second
    // question comes first.
    EXPECT_EQ(socket.count(make_cmd(6, 16)), 0);
    EXPECT_EQ(deepText(scene(), kSureText), "您确定将族长职位禅让给老友吗？");
    tap(deep(scene(), kSureOk));
    EXPECT_EQ(Return_UTF8(lastChange().szchangename()), "老友");
    EXPECT_EQ(lastChange().btclanpower(), 4);

    // Kind 26 applies the change locally: the old leader goes from 4 to 0 and the target from 2 to
    // 4, while 掌门 keeps 3. The message id is 50000 plus the kind.
    result(26);
    EXPECT_EQ(GetJiaZuMenberInfo(clantest::kMe)->btClanPower, 0);
    EXPECT_EQ(GetJiaZuMenberInfo("老友")->btClanPower, 4);
    EXPECT_EQ(GetJiaZuMenberInfo("掌门")->btClanPower, 3);
    EXPECT_FALSE(getJiaZuPowerNode());
    EXPECT_FALSE(getJiaZuMenuNode());
    EXPECT_EQ(lastMsgId(), 50026);
}

TEST_F(ClanMenuTest, ADeputySendsAtOnceAndARefusalKeepsTheDialog) {
    members(3);
    engine::Node* dialog = positionDialog("老友");
    tap(under(dialog, kConfirm));
    EXPECT_EQ(lastChange().btclanpower(), 2) << "the member's own position may be sent";
    tap(under(dialog, kOption + 4));
    tap(under(dialog, kConfirm));
    // Position 4 from a deputy goes out at once, since the hand-over question belongs to the
    // leader.
    EXPECT_EQ(lastChange().btclanpower(), 4);
    EXPECT_FALSE(GetVisibleUI_JiaZu_SURE());
    result(38);
    EXPECT_TRUE(getJiaZuPowerNode());
    // Kind 33 closes the dialog without touching the position, whereas 38 above leaves it open for
    // another try.
    result(33);
    EXPECT_FALSE(getJiaZuPowerNode());
    EXPECT_EQ(GetJiaZuMenberInfo("老友")->btClanPower, 2);
}

TEST_F(ClanMenuTest, RemovalWaitsForTheServerAndTheMenuKeepsItsMemberThroughAResort) {
    members(4);
    engine::Node* menu = menuFor("老友");
    // The member's entry changes to offline while the menu is open. The menu must still act on 老友
    // afterwards, so it cannot depend on where the entry stood in the list.
    netData::stCertSendOneMemberMsgRet changed;
    *changed.mutable_msg() = clantest::memberEntry({"老友", 2, false, 0});
    socket.feed(make_cmd(6, 38), changed);
    tap(under(menu, kRemove));
    EXPECT_EQ(Return_UTF8(socket.last<netData::stCertClanDelMember>(make_cmd(6, 18)).szclanmmembername()), "老友");
    EXPECT_TRUE(GetJiaZuMenberInfo("老友"));
    // The server confirms with the same message 6-18 that carried the request. The member and the
    // menu go away at this point, not at the tap.
    netData::stCertClanDelMember removed;
    removed.set_szclanmmembername(Return_ASC("老友"));
    socket.feed(make_cmd(6, 18), removed);
    EXPECT_FALSE(GetJiaZuMenberInfo("老友"));
    EXPECT_FALSE(getJiaZuMenuNode());
}

TEST_F(ClanMenuTest, ASuccessfulImpeachmentMakesThePlayerTheOnlyLeader) {
    members(2);
    netData::stQueryAccuse_Ret ret;
    // Any outcome shows message 52000 plus the code: 2 gives 52002 and leaves the leader in place,
    // 0 gives 52000.
    ret.set_code(2);
    socket.feed(make_cmd(6, 25), ret);
    EXPECT_EQ(lastMsgId(), 52002);
    EXPECT_TRUE(GetJiaZuMenberInfo("掌门"));
    frames(1);
    ret.set_code(0);
    socket.feed(make_cmd(6, 25), ret);
    EXPECT_EQ(lastMsgId(), 52000);
    EXPECT_FALSE(GetJiaZuMenberInfo("掌门"));
    EXPECT_EQ(GetJiaZuMenberInfo(clantest::kMe)->btClanPower, 4);
    // With position 4 the player also moves to the front, so the list was sorted again after the
    // change.
    EXPECT_EQ(JiaZu_Data().Menber.front().szName, clantest::kMe);
    // A list without position 4. The same successful reply must neither remove anyone nor raise
    // the player from 2.
    feedMembers({{clantest::kMe, 2}, {"老友", 2}});
    socket.feed(make_cmd(6, 25), ret);  // no leader to take out: nothing changes
    EXPECT_EQ(JiaZu_Data().Menber.size(), 2u);
    EXPECT_EQ(GetJiaZuMenberInfo(clantest::kMe)->btClanPower, 2);
}

}  // namespace
