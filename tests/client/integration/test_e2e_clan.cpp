// The clan end to end against the clan scenario: the HUD's clan button opens the main window
// on the info tab, the leader edits the notice, donates and transfers fortune; the member
// tab lists the members in member order, the leader handles applications, hands the leadership
// over with its confirmation, removes and impeaches, sets the entry level and auto-accept; and
// quitting closes every clan screen.
#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/JiaZuDonation.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuMenber.h"
#include "client/clan/JiaZuMenu.h"
#include "client/clan/JiaZuSure.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/support/NodeText.h"
#include "e2e_fixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int kNoticeInput = 72422, kNotice = 72421, kTransfer = 72429, kDonate = 72439, kMembersButton = 72435;
constexpr int kDonateGold = 73515, kDonateClose = 73501;
constexpr int kMemberList = 72517, kApply = 72509, kApplyList = 72519, kAuto = 72513, kEnterLevel = 72511,
              kQuit = 72508, kEnterLevelText = 72512, kAutoMark = 72514;
constexpr int kRowButton = 72602, kRowName = 72604, kRowState = 72608;
constexpr int kAccept = 73705, kRefuse = 73706;
constexpr int kMenuPosition = 72805, kMenuRemove = 72811, kOption = 72702, kConfirm = 72708;
constexpr int kSureOk = 73601, kLimitOption = 73901;

class ClanEndToEndTest : public e2e::ClientPeerTest {
protected:
    void openClan() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("clan.json"));
        keepShown({50026, 50033, 50040, 50041, 50072, 51000, 51002, 52000});
        ASSERT_TRUE(peerGot(cmd(6, 26)));
        ASSERT_TRUE(until([] { return JiaZu_Data().Menber.size() == 5; }));
        ASSERT_NO_FATAL_FAILURE(tapHudClanButton());
        ASSERT_TRUE(peerGot(cmd(6, 28)));
        ASSERT_TRUE(until([] { return getJiaZuInfoNode() != nullptr; }));
        run(0.3);
    }
    static std::vector<engine::Widget*> rows(int tag) {
        auto* list = dynamic_cast<engine::ListView*>(onScene(tag));
        return list ? list->getItems() : std::vector<engine::Widget*>{};
    }
    static engine::Widget* rowOf(const std::string& shownName) {
        for (engine::Widget* row : rows(kMemberList)) {
            if (testsupport::textUnder(FindWidByTagEx(row, kRowName)) == shownName) return row;
        }
        return nullptr;
    }
    void openMembers() {
        tap(onScene(kMembersButton));
        // Both at once: the member list the opening asks for again rebuilds the rows over a few
        // frames, which may fall between two separate waits.
        ASSERT_TRUE(until([] {
            return getJiaZuMenberNode() != nullptr && rows(kMemberList).size() == 5 &&
                   JiaZu_Data().Apply.size() == 2;
        }));
    }
};

TEST_F(ClanEndToEndTest, TheHudOpensTheInfoTabWhereTheLeaderEditsDonatesAndTransfers) {
    ASSERT_NO_FATAL_FAILURE(openClan());
    EXPECT_TRUE(getJiaZuMainNode());
    EXPECT_TRUE(peerGot(cmd(6, 72)));
    EXPECT_EQ(testsupport::textUnder(onScene(kNotice)),
              "让我们一起，把名字留在岚渊世界的大地！我们是世界梦想的战士！");

    dynamic_cast<engine::EditBox*>(onScene(kNoticeInput))->setText("明日攻城");
    ASSERT_TRUE(peerGot(cmd(6, 13)));
    EXPECT_EQ(Return_UTF8(lastBody<netData::stCertChangeNotice>(cmd(6, 13)).sznotice()), "明日攻城");
    EXPECT_EQ(testsupport::textUnder(onScene(kNotice)), "明日攻城");

    tap(onScene(kDonate));
    ASSERT_TRUE(getJuanXianMainNode());
    tap(onScene(kDonateGold));
    ASSERT_TRUE(until([] { return shown(50040) && shown(50072); }));
    EXPECT_EQ(Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution, 140);
    EXPECT_EQ(Player_JiaZu_Data().dwNowExp64, 420);
    tap(onScene(kDonateGold));
    ASSERT_TRUE(until([] { return shown(50041); }));
    tap(onScene(kDonateClose));

    tap(onScene(kTransfer));
    ASSERT_TRUE(until([] { return shown(51000); }));
    ASSERT_TRUE(until([] { return Player_JiaZu_Data().dwNowExp64 == 430; }));
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.nClanFortune, 100);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.dwFortuneID, 503);
    EXPECT_FALSE(jiaZuTransferPending());
    tap(onScene(kTransfer));
    ASSERT_TRUE(until([] { return shown(51002); }));
}

TEST_F(ClanEndToEndTest, TheLeaderListsMembersHandlesApplicationsAndPositionsAndQuitsLast) {
    ASSERT_NO_FATAL_FAILURE(openClan());
    ASSERT_NO_FATAL_FAILURE(openMembers());
    const std::vector<engine::Widget*> list = rows(kMemberList);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(list[0], kRowName)), "云中君");
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(list[1], kRowName)), "副手");
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(list[2], kRowName)), "老友");
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(list[3], kRowName)), "远客");
    EXPECT_EQ(testsupport::textUnder(FindWidByTagEx(list[3], kRowState)), "离线7天");

    // The applications: one accepted, one refused.
    tap(onScene(kApply));
    ASSERT_TRUE(until([] { return rows(kApplyList).size() == 2; }));
    tap(FindWidByTagEx(rows(kApplyList)[1], kRefuse));
    ASSERT_TRUE(peerGot(cmd(6, 34)));
    ASSERT_TRUE(until([] { return JiaZu_Data().Apply.size() == 1; }));
    ASSERT_TRUE(until([] { return rows(kApplyList).size() == 1; }));
    tap(FindWidByTagEx(rows(kApplyList)[0], kAccept));
    // The new member (6-38) comes first; the result (6-1) after it makes the screen ask for the
    // lists again, and the scenario's member list has no 新人, so the member is checked before
    // that reply and the result's queued message after it.
    ASSERT_TRUE(until([] { return GetJiaZuMenberInfo("新人") != nullptr; }));
    EXPECT_TRUE(JiaZu_Data().Apply.empty());
    ASSERT_TRUE(until([] { return shown(50033); }));
    ASSERT_TRUE(peerGot(cmd(6, 26), 4)) << "the result asks for the members again";

    // Entry level and auto-accept follow their replies.
    tap(onScene(kAuto));
    ASSERT_TRUE(until([] { return jiaZuAutoAccept(); }));
    EXPECT_TRUE(onScene(kAutoMark)->isVisible());
    tap(onScene(kEnterLevel));
    tap(onScene(kLimitOption + 3));
    ASSERT_TRUE(until([] { return Player_JiaZu_Data().stClanDB.nEnterLevel == 100; }));
    EXPECT_EQ(testsupport::textUnder(onScene(kEnterLevelText)), "100级");

    // Removal moves the list once the server confirms it.
    ASSERT_TRUE(until([] { return rowOf("久别") != nullptr; }));
    tap(FindWidByTagEx(rowOf("久别"), kRowButton));
    ASSERT_TRUE(until([] { return getJiaZuMenuNode() != nullptr; }));
    ASSERT_TRUE(peerGot(cmd(2, 168)));
    tap(onScene(kMenuRemove));
    ASSERT_TRUE(until([] { return GetJiaZuMenberInfo("久别") == nullptr; }));

    // The hand-over asks first and then makes the leader a member.
    ASSERT_TRUE(until([] { return rowOf("老友") != nullptr; }));
    tap(FindWidByTagEx(rowOf("老友"), kRowButton));
    ASSERT_TRUE(until([] { return getJiaZuMenuNode() != nullptr; }));
    tap(onScene(kMenuPosition));
    ASSERT_TRUE(until([] { return getJiaZuPowerNode() != nullptr; }));
    tap(onScene(kOption + 4));
    tap(onScene(kConfirm));
    ASSERT_TRUE(GetVisibleUI_JiaZu_SURE());
    tap(onScene(kSureOk));
    ASSERT_TRUE(until([] { return shown(50026); }));
    EXPECT_EQ(GetJiaZuMenberInfo("老友")->btClanPower, 4);
    EXPECT_EQ(GetJiaZuMenberInfo("云中君")->btClanPower, 0);
    EXPECT_FALSE(getJiaZuPowerNode());

    // A member now: quitting through the confirmation closes every clan screen.
    ASSERT_TRUE(until([] { return onScene(kQuit) && onScene(kQuit)->isVisible(); }));
    tap(onScene(kQuit));
    ASSERT_TRUE(GetVisibleUI_JiaZu_SURE());
    tap(onScene(kSureOk));
    ASSERT_TRUE(peerGot(cmd(6, 19)));
    ASSERT_TRUE(until([] { return getJiaZuMenberNode() == nullptr; }));
    EXPECT_FALSE(getJiaZuMainNode());
    EXPECT_FALSE(getJiaZuMenuNode());
    EXPECT_FALSE(JiaZu_Data().Menber.empty()) << "the lists stay";

    // The impeachment the member screen's button sends takes the leader out and makes the
    // player leader.
    send_msg(cmd(6, 24), netData::stQueryAccuse{});
    ASSERT_TRUE(until([] { return shown(52000); }));
    EXPECT_EQ(GetJiaZuMenberInfo("云中君")->btClanPower, 4);
    EXPECT_FALSE(GetJiaZuMenberInfo("老友"));
}

}  // namespace
