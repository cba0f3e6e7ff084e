// The member screen: the rows in member order with their offline texts, the own row, the
// officer views and the controls each position gets, and the replies that fill the lists.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "about_logic_3.pb.h"
#include "client/clan/JiaZuApply.h"
#include "client/clan/JiaZuSure.h"
#include "client/effects/NodeLooks.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

constexpr int kQuit = 72508, kApply = 72509, kBack = 72510, kEnterLevel = 72511, kEnterLevelText = 72512,
              kAuto = 72513, kAutoMark = 72514, kDeputyImpeach = 72515, kImpeach = 72516, kMemberList = 72517,
              kApplyPanel = 72518, kApplyList = 72519, kBadge = 72520, kViewImage = 72521, kOfficerBar = 72522;
// Tags inside a member row, read through one element of rows().
constexpr int kRowBack = 72601, kRowButton = 72602, kRowName = 72604, kRowPosition = 72607, kRowState = 72608;
constexpr int kApplyName = 73702;
constexpr int kSureText = 73603, kSureOk = 73601;

// open() fills the member list and shows the screen for a given position of the player. The tests
// then feed server messages through the socket and read visibility, texts and images back from the
// screen's nodes.
class ClanMembersTest : public clantest::ClanFixture {
protected:
    // Builds five members for a player of the given position. 掌门 gets 4 unless the player has it,
    // and then 3, so the list holds exactly one leader whichever position is tested.
    engine::Node* open(int power) {
        // Taken from the test clock, so the offline spans below are exact: 30 seconds, 3601
        // seconds and 40 days.
        const int now = static_cast<int>(clock.now());
        feedMembers({{"[S2]远客", 0, false, 0, now - 30},
                     {clantest::kMe, power, true, 10},
                     {"老友", 2, false, 0, now - 3601},
                     {"掌门", power == 4 ? 3 : 4, true, 0},
                     {"久别", 1, false, 0, now - 40 * 86400}});
        // Written straight into the clan data before the screen is built, because the entry-level
        // text is filled from it: 50 shows as 50级.
        Player_JiaZu_Data().stClanDB.nEnterLevel = 50;
        engine::Node* root = UI_JiaZu_Menber();
        PushUI(root);
        frames(8);
        return root;
    }
    std::vector<engine::Widget*> rows(int list = kMemberList) {
        auto* view = dynamic_cast<engine::ListView*>(under(getJiaZuMenberNode(), list));
        return view ? view->getItems() : std::vector<engine::Widget*>{};
    }
    // Needs an open member screen and an existing tag, since the node is used without a null
    // check.
    bool shown(int tag) { return under(getJiaZuMenberNode(), tag)->isVisible(); }
    // Message 6-8 carries the applicants and the auto-accept type together. An empty name list
    // therefore serves to set the type alone.
    void applications(std::vector<std::string> names, int autoType = 0) {
        netData::stCertGetApplyPlayerRet msg;
        msg.set_nautoagreetype(autoType);
        for (const auto& n : names) {
            netData::stInviteMsg* a = msg.add_msg();
            a->set_szinvitename(Return_ASC(n));
            a->set_dwlevel(60);
            a->set_fightability(3000);
        }
        socket.feed(make_cmd(6, 8), msg);
        frames(1);
    }
    std::string image(int tag) {
        return dynamic_cast<engine::ImageView*>(under(getJiaZuMenberNode(), tag))->getFile();
    }
};

TEST_F(ClanMembersTest, RowsStandInMemberOrderWithOfflineTimesAndTheOwnRowIsNotTappable) {
    open(4);
    const auto list = rows();
    ASSERT_EQ(list.size(), 5u);
    // The members were fed in another order; the rows run by position 4, 3, 2, 1, 0. The texts
    // traced: 3601 seconds give one hour, 30 seconds read as under an hour, and 40 days show as 7
    // days, the day count being capped. The [S2] prefix is dropped from the name.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"我", "在线"}, {"掌门", "在线"}, {"老友", "离线1时"}, {"久别", "离线7天"}, {"远客", "离线小于1时"}};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(deepText(list[i], kRowName), expected[i].first) << i;
        EXPECT_EQ(deepText(list[i], kRowState), expected[i].second) << i;
    }
    EXPECT_EQ(deepText(list[1], kRowPosition), "副族长");
    auto* ownBack = dynamic_cast<engine::Widget*>(deep(list[0], kRowBack));
    EXPECT_FALSE(ownBack->isTouchEnabled());
    EXPECT_TRUE(wears(ownBack, ShaderKey::HD));
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(deep(list[0], kRowButton))->isTouchEnabled());
    // A tap on another member's row asks the server for that player and remembers the name for the
    // menu. The sent name is in the server's encoding and is converted back before comparing.
    tap(deep(list[2], kRowButton));
    EXPECT_EQ(Return_UTF8(socket.last<netData::stCretViewPlayer>(make_cmd(2, 168)).szname()), "老友");
    EXPECT_EQ(jiaZuMenuMember(), "老友");
}

TEST_F(ClanMembersTest, TheLeaderHasEntrySettingsAndNoQuitOrImpeachment) {
    open(4);
    // Opening the screen sends one request 6-26 and one 6-7.
    EXPECT_EQ(socket.count(make_cmd(6, 26)), 1);
    EXPECT_EQ(socket.count(make_cmd(6, 7)), 1);
    EXPECT_FALSE(shown(kQuit));
    EXPECT_FALSE(shown(kImpeach));
    EXPECT_FALSE(shown(kDeputyImpeach));
    EXPECT_TRUE(shown(kEnterLevel));
    EXPECT_TRUE(shown(kAuto));
    EXPECT_EQ(textOf(getJiaZuMenberNode(), kEnterLevelText), "50级");
    EXPECT_TRUE(shown(kApply));
    EXPECT_FALSE(shown(kBack));
    EXPECT_EQ(image(kOfficerBar), "res/UIEditor/zerarurezudare/faction/bp_21_2.png");
    // For the leader the applications button stands level with the entry-level control; for a
    // deputy it stands level with the back button instead.
    EXPECT_EQ(under(getJiaZuMenberNode(), kApply)->getPositionY(),
              under(getJiaZuMenberNode(), kEnterLevel)->getPositionY());
    EXPECT_FALSE(shown(kBadge));

    applications({"新人"});
    EXPECT_TRUE(shown(kBadge));
    EXPECT_EQ(textOf(getJiaZuMenberNode(), kBadge), "1");
    // Switches from the member view to the applications view: the lists swap, the back button
    // appears and the view image changes.
    tap(under(getJiaZuMenberNode(), kApply));
    frames(3);
    EXPECT_FALSE(shown(kMemberList));
    EXPECT_TRUE(shown(kApplyList));
    EXPECT_TRUE(shown(kBack));
    EXPECT_EQ(image(kViewImage), "res/UIEditor/zerarurezudare/faction/bp_21_5.png");
    ASSERT_EQ(rows(kApplyList).size(), 1u);
    EXPECT_EQ(deepText(rows(kApplyList)[0], kApplyName), "新人");

    // The applicant is now reported as a member. The message has to drop the application, which
    // hides the badge, and add a sixth row.
    netData::stCertSendOneMemberMsgRet joined;
    *joined.mutable_msg() = clantest::memberEntry({"新人", 0, true, 0});
    socket.feed(make_cmd(6, 38), joined);
    frames(1);
    EXPECT_TRUE(shown(kMemberList)) << "a redraw from outside returns to the member view";
    EXPECT_FALSE(shown(kBadge));
    frames(8);
    EXPECT_EQ(rows().size(), 6u);
}

TEST_F(ClanMembersTest, RemovalsOfOneFrameLeaveTheOpenListAtTheFrame) {
    open(4);
    ASSERT_EQ(rows().size(), 5u);
    // Three removals arrive without a frame between them. The last names nobody and must change
    // nothing, so 5 members become 3.
    for (const char* name : {"老友", "久别", "无此人"}) {
        netData::stCertClanDelMember del;
        del.set_szclanmmembername(Return_ASC(name));
        socket.feed(make_cmd(6, 18), del);
    }
    EXPECT_EQ(GetJiaZuMenberInfo("老友"), nullptr) << "the member leaves the list with its message";
    EXPECT_EQ(JiaZu_Data().Menber.size(), 3u);
    // The data was already right before this line; the open list is compared after the frames have
    // run.
    frames(8);
    // This local vector hides the fixture's shown() for the rest of the test.
    std::vector<std::string> shown;
    for (engine::Widget* row : rows()) shown.push_back(deepText(row, kRowName));
    EXPECT_EQ(shown, (std::vector<std::string>{clantest::kMe, "掌门", "远客"}));
}

TEST_F(ClanMembersTest, ADeputySeesQuitAndItsImpeachButtonButNoEntrySettings) {
    open(3);
    EXPECT_TRUE(shown(kQuit));
    EXPECT_TRUE(shown(kDeputyImpeach));
    EXPECT_FALSE(shown(kImpeach));
    EXPECT_FALSE(shown(kEnterLevel));
    EXPECT_FALSE(shown(kAuto));
    EXPECT_EQ(image(kOfficerBar), "res/UIEditor/zerarurezudare/faction/bp_21.png");
    EXPECT_EQ(under(getJiaZuMenberNode(), kApply)->getPosition().y,
              under(getJiaZuMenberNode(), kBack)->getPosition().y);
    // The deputy's button and the one shown to lower members are different nodes but send the same
    // request, 6-24.
    tap(under(getJiaZuMenberNode(), kDeputyImpeach));
    EXPECT_EQ(socket.count(make_cmd(6, 24)), 1);
}

TEST_F(ClanMembersTest, AMemberBelowDeputyQuitsThroughTheConfirmationAndImpeaches) {
    open(1);
    EXPECT_TRUE(shown(kQuit));
    // Below deputy there is no access to applications: the button and its panel are both hidden.
    EXPECT_FALSE(shown(kApply));
    EXPECT_FALSE(shown(kApplyPanel));
    EXPECT_TRUE(shown(kImpeach));
    tap(under(getJiaZuMenberNode(), kImpeach));
    EXPECT_EQ(socket.count(make_cmd(6, 24)), 1);
    tap(under(getJiaZuMenberNode(), kQuit));
    ASSERT_TRUE(GetVisibleUI_JiaZu_SURE());
    // The tap on quit has only opened the confirmation. The request 6-19 goes out with its OK
    // button.
    EXPECT_EQ(socket.count(make_cmd(6, 19)), 0);
    // The confirmation is looked up from the running scene, not under the member screen's node.
    engine::Node* scene = engine::Director::instance().runningScene();
    EXPECT_EQ(deepText(scene, kSureText), "确定要退出家族另寻他处吗？");
    tap(deep(scene, kSureOk));
    EXPECT_EQ(socket.count(make_cmd(6, 19)), 1);
}

TEST_F(ClanMembersTest, AutoAcceptFollowsOnlyItsRepliesAndTheEntryLevelItsEcho) {
    open(4);
    applications({}, 1);
    EXPECT_TRUE(jiaZuAutoAccept());
    EXPECT_TRUE(shown(kAutoMark));
    // Both taps ask for 0, because no reply has come and the state is still on. If a tap flipped
    // the state locally, the second would ask for 1.
    tap(under(getJiaZuMenberNode(), kAuto));
    tap(under(getJiaZuMenberNode(), kAuto));
    EXPECT_EQ(socket.count(make_cmd(6, 122)), 2);
    EXPECT_EQ(socket.last<netData::stCretClanSetAuto>(make_cmd(6, 122))._autotype(), 0);
    netData::stCretClanSetAuto_Ret ret;
    ret.set_code(2);
    ret.set__autotype(0);
    socket.feed(make_cmd(6, 123), ret);
    EXPECT_TRUE(jiaZuAutoAccept()) << "a refusal changes nothing";
    ret.set_code(0);
    socket.feed(make_cmd(6, 123), ret);
    EXPECT_FALSE(jiaZuAutoAccept());
    EXPECT_FALSE(shown(kAutoMark));
    // A successful reply with a type other than 0 or 1 does not switch auto-accept on.
    ret.set__autotype(7);
    socket.feed(make_cmd(6, 123), ret);
    EXPECT_FALSE(jiaZuAutoAccept());

    tap(under(getJiaZuMenberNode(), kEnterLevel));
    ASSERT_TRUE(GetVisibleUI_JiaZu_Add_Limit());
    // The reply 6-14 carries a code and the level. Code 0 applies 150 to the label and the data;
    // code 1 with level 40 leaves 150 in place.
    netData::stCretClanSetEnterLevel echo;
    echo.set_code(0);
    echo.set_nlevel(150);
    socket.feed(make_cmd(6, 14), echo);
    EXPECT_EQ(textOf(getJiaZuMenberNode(), kEnterLevelText), "150级");
    echo.set_code(1);
    echo.set_nlevel(40);
    socket.feed(make_cmd(6, 14), echo);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.nEnterLevel, 150);
}

}  // namespace
