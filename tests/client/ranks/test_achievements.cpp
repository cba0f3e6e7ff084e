// The target achievements: the model from the table, its sort and the claimable targets by
// list order and group; 9-74 with one popup at most, claims answered and refused, 9-76 while
// the window shows or not; the window's tabs, rows and dots; the popup's lines, its 3 s and its
// tap into the window.
#include <gtest/gtest.h>

#include "RanksFixture.h"
#include "support/LogCapture.h"
#include "about_quest.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemRefresh.h"
#include "client/ranks/AchieveInfo.h"
#include "client/ranks/AchieveView.h"
#include "client/ranks/RankScreens.h"
#include "client/ranks/TitleInfo.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;
using namespace rankstest;
using testsupport::laidWords;

namespace {

// Messages go in through the socket, and the tests then look at the model, the popup, the window
// and two counters. The counters are raised by hooks: one for each redraw of the head's dot, one
// for each refresh of the role panel.
class AchievementsTest : public RanksFixture {
protected:
    void SetUp() override {
        RanksFixture::SetUp();
        // The table has to be there before the module is required, as the model's rows come from
        // it. The registrar is then run so that the 9-74, 9-75 and 9-76 messages fed by the
        // helpers are handled.
        loadDataTable(kAchieveTable);
        ASSERT_TRUE(require("src/Achieve/AchieveMsg"));
        ASSERT_TRUE(findRegistrar("Achieve_RegisterMsg"));
        findRegistrar("Achieve_RegisterMsg")();
        titleHeadEffectHook() = [this] { ++dots; };
        registerItemHook("UpdateUI_BagView_Role", [this](const ItemHookArgs&) { ++rolePanel; });
    }
    // The popup and the window are closed while the scene still exists. The dot hook captures this
    // test object, so it is emptied before the object goes away.
    void TearDown() override {
        CloseUI_AchieveAccomplish();
        CloseUI_AchieveView();
        titleHeadEffectHook() = nullptr;
        RanksFixture::TearDown();
    }
    static netData::stTarget target(int subId, int state, int curNum = 0) {
        netData::stTarget t;
        t.set_subid(subId);
        t.set_state(state);
        t.set_curnum(curNum);
        return t;
    }
    void all(std::initializer_list<netData::stTarget> targets) {
        netData::stAllTargetInfo m;
        for (const auto& t : targets) *m.add_infos() = t;
        socket.feed(make_cmd(9, 74), m);
    }
    void update(const netData::stTarget& t) {
        netData::stUpdateTargetInfo m;
        *m.mutable_upinfo() = t;
        socket.feed(make_cmd(9, 76), m);
    }
    // The reply uses the same message type and command as the claim request, with errorret
    // carrying the result: 0 accepts the claim.
    void claimed(int subId, int code) {
        netData::stLNTargetAWard m;
        m.set_subid(subId);
        m.set_errorret(code);
        socket.feed(make_cmd(9, 75), m);
    }
    static std::vector<int64_t> order() {
        std::vector<int64_t> out;
        for (const Achieve_Data& a : AchieveInfoManage->achieveInfoList) out.push_back(a.subId);
        return out;
    }
    static engine::Node* popupPart(int tag) { return FindWidByTag(achievePopupRoot(), tag, kAchievePopupLayout); }
    int dots = 0;
    int rolePanel = 0;
};

TEST_F(AchievementsTest, TheModelSortsClaimableOpenTakenAndFindsTheFirstClaimable) {
    ASSERT_TRUE(AchieveInfoManage);
    ASSERT_EQ(AchieveInfoManage->achieveInfoList.size(), 10u);
    const Achieve_Data* first = AchieveInfoManage->find(101);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->dwMainId, 1);
    EXPECT_EQ(first->rewardId, 1001001);
    EXPECT_EQ(first->rewardCount, 5);
    EXPECT_EQ(first->state, Incomplete);
    EXPECT_FALSE(haveAccomplishAchieve());

    // The list is sent out of order and mixes in two odd entries: 999 has no row and is ignored,
    // and 301 has a state that is not known.
    all({target(102, BeReceived), target(501, Accomplish, 3), target(201, Accomplish), target(999, Accomplish),
         target(301, 7)});
    EXPECT_EQ(AchieveInfoManage->find(301)->state, Incomplete) << "an unknown state reads as open";
    // Claimable targets come first, then the open ones, then the taken one, each part by rising
    // id. So 201 stands before 501 although it was sent later, and 102 ends up last.
    EXPECT_EQ(order(), (std::vector<int64_t>{201, 501, 101, 202, 301, 401, 601, 701, 702, 102}));
    EXPECT_EQ(haveAccomplishAchieve(), 201);
    EXPECT_EQ(AchieveInfoManage->haveAccomplishAchieveByGroup(5), 501);
    // Group 1 holds 101, which is open, and 102, which is already taken, so it has nothing to
    // claim.
    EXPECT_FALSE(AchieveInfoManage->haveAccomplishAchieveByGroup(1));
    EXPECT_EQ(dots, 0) << "the head's dot waits for the frame";
    runMarkedRedraws();
    EXPECT_EQ(dots, 1);

    // The condition with and without the progress; the reward of a known and an unknown item.
    Achieve_Data a = *AchieveInfoManage->find(501);
    // The progress is put into the table's text: 501 was sent with 3, so it reads 3 wins. The text
    // of 601 has no place for a number and is shown as it stands.
    EXPECT_EQ(achieveCondition(a), "竞技场胜利3次");
    EXPECT_EQ(achieveCondition(*AchieveInfoManage->find(601)), "强化一件装备到10级");
    EXPECT_EQ(achieveRewardText(*AchieveInfoManage->find(101)), "回春丹*5");
    EXPECT_FALSE(achieveRewardText(*AchieveInfoManage->find(702)));
    EXPECT_EQ(achieveIconPath(a), "res/img/icon/18200.png");
}

TEST_F(AchievementsTest, A974OpensOnePopupForTheFirstClaimableAndClaimsAreAnswered) {
    // Two targets are claimable but a single popup opens, for 201, because the first claimable one
    // is looked up in the sorted list and not in the order sent.
    all({target(501, Accomplish), target(201, Accomplish)});
    ASSERT_TRUE(GetVisibleUI_AchieveAccomplish().value_or(false));
    EXPECT_EQ(textOf(popupPart(kAVPopupName)), "战力初显");
    EXPECT_EQ(laidWords(popupPart(kAVPopupCondition)), "条件：战斗力达到0");
    EXPECT_EQ(laidWords(popupPart(kAVPopupReward)), "奖励：进阶石*3");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(popupPart(kAVPopupIcon))->getFile(), "res/img/icon/18101.png");
    // It closes itself after 3 s.
    frames(1, 2.9f);
    EXPECT_TRUE(GetVisibleUI_AchieveAccomplish().has_value());
    // The two steps add up to 3.1 s, so the popup is still there at 2.9 s and gone just after the
    // 3 s mark.
    frames(1, 0.2f);
    EXPECT_FALSE(GetVisibleUI_AchieveAccomplish().has_value());

    // A claim sends the target and its group; a refusal shows its message and changes nothing.
    sendMsg_AchieveReceive(201);
    const auto sent = socket.last<netData::stLNTargetAWard>(make_cmd(9, 75));
    EXPECT_EQ(sent.subid(), 201);
    // The caller passes the target's id alone; the group 2 is looked up from its row.
    EXPECT_EQ(sent.mainid(), 2);
    claimed(201, 1);
    EXPECT_EQ(shown(), std::vector<int>{63001});
    EXPECT_EQ(AchieveInfoManage->find(201)->state, Accomplish);
    claimed(201, 0);
    EXPECT_EQ(AchieveInfoManage->find(201)->state, BeReceived);
    // An accepted claim for a target without a row has nothing to change and must not break the
    // handler.
    claimed(404, 0);
    runMarkedRedraws();
    EXPECT_EQ(dots, 2) << "the head's dot once a frame, for the first list and for both claims";
}

TEST_F(AchievementsTest, AListsUnknownTargetsAndStatesAreToldInOneLineEachAndTheRestTaken) {
    testsupport::LogCapture log;
    netData::stAllTargetInfo m;
    // The list has 1002 entries: 1000 without a row, one known target with an unknown state, and a
    // valid one at the very end. The valid one shows that the bad entries before it do not stop
    // the loop.
    for (int i = 0; i < 1000; ++i) *m.add_infos() = target(900000 + i, Accomplish);
    netData::stTarget odd = target(501, Incomplete);
    odd.set_state(77);
    *m.add_infos() = odd;
    *m.add_infos() = target(201, BeReceived);
    socket.feed(make_cmd(9, 74), m);
    EXPECT_EQ(log.count("1000 targets have no row (the first 900000); ignored"), 1);
    EXPECT_EQ(log.count("no row"), 1) << "one line for the list, not one an entry";
    EXPECT_EQ(log.count("1 targets have an unknown state (the first 501 state 77); kept as open"), 1);
    // A bad state is treated differently from a missing row: the target is kept and falls back to
    // open, so it cannot be claimed by mistake.
    EXPECT_EQ(AchieveInfoManage->find(501)->state, Incomplete);
    EXPECT_EQ(AchieveInfoManage->find(201)->state, BeReceived);
}

TEST_F(AchievementsTest, ThePopupsTapOpensTheWindowAtItsGroupAndNoPopupShowsOverTheWindow) {
    // A single update opens the popup just as a list does, as long as the target is reached and
    // the window is closed.
    update(target(401, Accomplish, 5));
    ASSERT_TRUE(GetVisibleUI_AchieveAccomplish().value_or(false));
    EXPECT_EQ(laidWords(popupPart(kAVPopupCondition)), "条件：成为VIP5");
    tapNode(popupPart(kAVPopupPanel));
    EXPECT_FALSE(GetVisibleUI_AchieveAccomplish().has_value());
    ASSERT_TRUE(GetVisibleUI_AchieveView());
    // The window opens at group 4 because the popup was for target 401, not at the first group.
    EXPECT_EQ(achieveViewGroup(), 4);
    // Runs past the popup's 3 s. Its timer was started before the tap, so it has to be cancelled
    // when the tap closes the popup.
    frames(1, 3.5f);
    EXPECT_TRUE(GetVisibleUI_AchieveView()) << "the cancelled close does not reach the window";

    // A target reached while the window shows: no popup, the window refreshes.
    update(target(402, Accomplish));
    update(target(701, Accomplish));
    EXPECT_FALSE(GetVisibleUI_AchieveAccomplish().has_value());
    // The refresh is marked and done with the frame, so the tabs are read after frames have run.
    frames(2);
    ASSERT_NE(achieveTab(7), nullptr);
    EXPECT_TRUE(achieveTab(7)->redDot()->isVisible());
    // This dot comes from 401, which was reached before the window opened; 402 is not among the
    // model's ten targets. Group 1 has nothing claimable and stays without a dot.
    EXPECT_TRUE(achieveTab(4)->redDot()->isVisible());
    EXPECT_FALSE(achieveTab(1)->redDot()->isVisible());
    // No popup for a state other than reached, nor for a target without a row.
    CloseUI_AchieveView();
    EXPECT_EQ(rolePanel, 1) << "the role panel redraws its dot";
    update(target(702, BeReceived));
    EXPECT_FALSE(GetVisibleUI_AchieveAccomplish().has_value());
    // Called directly, the popup returns null for a target without a row, so callers must be ready
    // for no window.
    EXPECT_EQ(UI_AchieveAccomplish(target(999, Accomplish)), nullptr);
    // A reward item the item table does not know: the reward line stays empty, label and all.
    update(target(702, Accomplish));
    // The popup still opens when its reward cannot be named: the condition is shown and just the
    // reward line is left empty.
    ASSERT_TRUE(GetVisibleUI_AchieveAccomplish().value_or(false));
    EXPECT_FALSE(laidWords(popupPart(kAVPopupCondition)).empty());
    EXPECT_EQ(laidWords(popupPart(kAVPopupReward)), "");
    EXPECT_EQ(textOf(popupPart(kAVPopupReward)), "");
}

TEST_F(AchievementsTest, TheWindowShowsTheGroupsRowsAndClaimsThem) {
    all({target(101, Accomplish, 12)});
    // The list above has already opened the popup for 101, so it is closed before the window is
    // pushed and tested by itself.
    CloseUI_AchieveAccomplish();
    PushUI(UI_AchieveView(std::nullopt));
    ASSERT_TRUE(GetVisibleUI_AchieveView());
    EXPECT_EQ(UI_AchieveView(201), nullptr) << "nothing while open";
    EXPECT_EQ(achieveViewGroup(), 1);
    frames(2);
    CAchieveCell01* grow = achieveTab(1);
    ASSERT_NE(grow, nullptr);
    EXPECT_TRUE(grow->selectedBackground()->isVisible());
    EXPECT_FALSE(grow->idleImage()->isVisible());
    // Groups count from 1 and the image array from 0, so group 1 uses entry 0 and group 4 uses
    // entry 3.
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(grow->groupImage())->getFile(), kAchieveGroupImages[0]);
    EXPECT_TRUE(grow->redDot()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(achieveTab(4)->groupImage())->getFile(), kAchieveGroupImages[3]);

    CAchieveCell02* open = achieveRow(101);
    ASSERT_NE(open, nullptr);
    // The progress of 12 sent with the target fills the text. Green marks a reached condition; the
    // open target in group 7 further down is red.
    EXPECT_EQ(textOf(open->part(kAVRowCondition)), "等级达到12级");
    EXPECT_EQ(dynamic_cast<engine::Text*>(open->part(kAVRowCondition))->getColor(), g_color.Green);
    EXPECT_EQ(textOf(open->part(kAVRowReward)), "回春丹*5");
    EXPECT_TRUE(open->part(kAVRowClaim)->isVisible());
    EXPECT_FALSE(open->part(kAVRowTaken)->isVisible());
    EXPECT_TRUE(open->part(kAVRowReached)->isVisible());

    // The claim, its answer: the target moves to the end with its taken button, the dot goes.
    socket.clear();
    tapNode(open->part(kAVRowClaim));
    EXPECT_EQ(socket.last<netData::stLNTargetAWard>(make_cmd(9, 75)).subid(), 101);
    claimed(101, 0);
    frames(2);
    // The taken state sorts the target behind the open ones. The row is looked up again from here
    // on, since the refresh may have put it into another cell.
    EXPECT_EQ(AchieveInfoManage->getAchieveInfo().back().subId, 101);
    EXPECT_TRUE(achieveRow(101)->part(kAVRowTaken)->isVisible());
    // The taken mark sits in the row in place of the claim button and must not react to taps, or a
    // finished target could send another claim.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(achieveRow(101)->part(kAVRowTaken))->isTouchEnabled());
    EXPECT_FALSE(achieveRow(101)->part(kAVRowClaim)->isVisible());
    EXPECT_FALSE(achieveTab(1)->redDot()->isVisible());

    // Another group: its rows; an open row's condition is red, an unknown reward keeps its text.
    tapNode(achieveTab(7)->idleImage());
    // The group changes with the tap itself, while its rows are there after the next frames.
    EXPECT_EQ(achieveViewGroup(), 7);
    frames(2);
    EXPECT_TRUE(achieveTab(7)->selectedBackground()->isVisible());
    EXPECT_FALSE(achieveTab(1)->selectedBackground()->isVisible());
    CAchieveCell02* lost = achieveRow(702);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Text*>(lost->part(kAVRowCondition))->getColor(), g_color.Red);
    EXPECT_FALSE(lost->part(kAVRowReached)->isVisible());
    // Counts the icon loads before an unchanged target is set again. Rows are refreshed often, so
    // the picture is loaded when its path changes and not on each refresh.
    const int loads = lost->iconLoads;
    lost->refreshData(lost->target);
    EXPECT_EQ(lost->iconLoads, loads) << "the same picture is not loaded again";
    tapNode(FindWidByTag(achieveViewRoot(), kAVClose, kAchieveViewLayout));
    EXPECT_FALSE(GetVisibleUI_AchieveView());
}

}  // namespace
