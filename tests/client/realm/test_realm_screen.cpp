// The realm main screen: the opening and its wait for 2-101, the overview and the realm pages'
// values, the jump to the current realm's page, the challenge with its level check and power
// rule, the three cases of a successful break-through and the refusals, and the closing.
#include <gtest/gtest.h>

#include <cmath>

#include "RealmFixture.h"
#include "client/frame/Commands.h"
#include "client/events/FunctionJump.h"
#include "client/instances/InstanceCalls.h"
#include "client/realm/RealmBrowser.h"
#include "client/realm/RealmLvUp.h"
#include "client/realm/RealmPages.h"
#include "client/realm/RealmPointer.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTalent.h"
#include "engine/ui/Button.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;
using namespace client::realmtag;
using testsupport::RealmFixture;

// These tests follow the realm screen from its request for the panel, through the overview and
// realm pages, to break-throughs and closing. The screen opens on the overview and stays inert
// until the panel reply supplies the player's step; page, button and bonus checks therefore come
// after that reply. The step names the one being worked on, so the bonuses reached belong to the
// step before it. Break-through replies advance the client's stored step, and an open screen then
// follows that state. The helpers look nodes up by tag under the root of the last opening.
class RealmScreenTest : public RealmFixture {
protected:
    // The root is placed in the scene at once. The close animation depends on that, as a root
    // outside the scene closes without one.
    engine::Node* open(bool jump = false, std::function<void()> onClose = nullptr) {
        root_ = UI_Mian_JingJie(jump, std::move(onClose));
        if (root_) scene->addChild(root_);
        return root_;
    }
    // The seven bonus lines have consecutive tags, so line i is the first tag plus i, from 0 for
    // life to 6 for critical resistance.
    std::string line(int i) const { return textAt(root_, kMainValueFirst + i); }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (int i = 0; i < 7; ++i) out.push_back(line(i));
        return out;
    }
    std::string imageOf(int tag) const {
        auto* image = dynamic_cast<engine::ImageView*>(at(root_, tag));
        return image ? image->getFile() : "<none>";
    }
    bool shownTag(int tag) const { return visibleAt(root_, tag); }
    void tapTag(int tag) { tap(at(root_, tag)); }
    engine::Node* root_ = nullptr;
};

TEST_F(RealmScreenTest, OpeningAsksForThePanelAndWaitsForItsReply) {
    mainRole();
    ASSERT_TRUE(open());
    EXPECT_EQ(UI_Mian_JingJie(false, nullptr), nullptr) << "nothing while open";
    EXPECT_EQ(socket.count(make_cmd(2, 100)), 1);
    EXPECT_FALSE(shownTag(kMainBack));
    EXPECT_EQ(at(root_, kMainBack)->getPositionY(), -900);
    EXPECT_TRUE(at(root_, kMainBreak)->getChildByTag(kRealmPointerTag)) << "the pointer on the break-through button";
    EXPECT_TRUE(GetVisibleUI_JingJie_Sub_new().has_value()) << "the browser in its area";
    EXPECT_TRUE(at(at(root_, kMainBrowserArea), kBrowserPicture));
    // Before the reply the talent button and the browser's picture do nothing.
    tapTag(kMainTalent);
    EXPECT_FALSE(GetVisibleUI_TianFu().has_value());
    Click_Btns(1);
    EXPECT_FALSE(realmStagePageRoot(1));

    // With (3, 2) current, the last step passed is (3, 1). Its key is 8: three steps in realm 1,
    // four in realm 2 and one in realm 3. Rows are cumulative, so life 1680 includes the 960 that
    // realm 2 gives.
    panel(3, 2);
    EXPECT_EQ(realmBrowserShown(), 3) << "the overview moves the browser to the current realm";
    // The reached bonuses: the row (3, 1), key 8, which adds realm 3's first step to realm 2's end.
    EXPECT_EQ(lines(), (std::vector<std::string>{"生命：1680", "防御：168", "攻击：210", "命中：42",
                                                 "闪避：28", "暴击：28", "抗暴：14"}));
    EXPECT_EQ(textAt(root_, kMainPower), std::to_string(realmPower(realmState().reached)));
    tapTag(kMainTalent);
    EXPECT_TRUE(GetVisibleUI_TianFu().has_value()) << "the talent button acts once the panel is ready";
}

TEST_F(RealmScreenTest, RealmPagesShowWhatTheirRealmAdds) {
    mainRole();
    ASSERT_TRUE(open());
    panel(3, 1);
    // Nothing of realm 3 has been passed at sub-level 1, so its page shows zeros, although the
    // player already holds the bonuses of realms 1 and 2.
    UpdateUI_Mian_JingJie(3);
    EXPECT_EQ(line(0), "生命：0") << "the current realm at sub-level 1";
    UpdateUI_Mian_JingJie(2);
    // Realm 2's four steps: 4 x (240, 24, 30, 6, 4, 4, 2).
    EXPECT_EQ(lines(), (std::vector<std::string>{"生命：960", "防御：96", "攻击：120", "命中：24",
                                                 "闪避：16", "暴击：16", "抗暴：8"}));
    // A realm already completed is named by its last step, the fourth of realm 2.
    EXPECT_EQ(textAt(root_, kMainName), "筑基四层");
    // The player is moved back to (1, 3). Two steps of realm 1 have been passed at 120 life each,
    // which gives 240. The third, still current, supplies only the name and the picture for a last
    // step.
    panel(1, 3);
    UpdateUI_Mian_JingJie(1);
    EXPECT_EQ(line(0), "生命：240") << "the row (1, 2) while the player is in realm 1";
    EXPECT_EQ(textAt(root_, kMainName), "凝气三层") << "the current step's name on its own realm's page";
    EXPECT_EQ(imageOf(kMainStepKind), "res/UIEditor/zerarurezudare/State/JJ_39.png") << "the realm's last step";
}

TEST_F(RealmScreenTest, TheJumpToCurrentOpensTheCurrentPageWhenTheReplyComes) {
    mainRole();
    ASSERT_TRUE(open(true));
    EXPECT_FALSE(realmStagePageRoot(2));
    // The third argument reports the trial as passed, so the page offers the break-through in
    // place of the challenge. The jump asked for at opening has to wait for this reply, because
    // only then is the current realm known.
    panel(2, 2, true);
    ASSERT_TRUE(realmStagePageRoot(2));
    EXPECT_TRUE(shownTag(kMainBreak));
    EXPECT_FALSE(shownTag(kMainChallenge));
    EXPECT_TRUE(shownTag(kMainBack));
    EXPECT_FALSE(shownTag(kMainTalent));
    EXPECT_FALSE(shownTag(kMainBrowserArea));
    EXPECT_EQ(imageOf(kMainFrame), "res/UIEditor/zerarurezudare/State/JJ_07.png");
    EXPECT_EQ(imageOf(kMainRealmTitle), "res/UIEditor/zerarurezudare/State/JJ_19_01.png");
    EXPECT_EQ(imageOf(kMainBadge), "res/UIEditor/zerarurezudare/State/JJ_07_2.png");

    // The close button goes back first, then closes.
    tapTag(kMainClose);
    EXPECT_FALSE(realmStagePageRoot(2));
    EXPECT_TRUE(shownTag(kMainBrowserArea));
    EXPECT_FALSE(shownTag(kMainBreak));
    EXPECT_FALSE(shownTag(kMainBadge));
    EXPECT_EQ(imageOf(kMainFrame), "res/UIEditor/zerarurezudare/State/JJ_01.png");
    // The same reply again, now from the overview. The jump request was used up by the first one,
    // so a later reply can't pull the player off the overview.
    panel(2, 2, true);
    EXPECT_FALSE(realmStagePageRoot(2)) << "the jump is used once";
}

TEST_F(RealmScreenTest, AtTheRealmsLastStepThePageOffersTheBreakThroughWithoutATrial) {
    mainRole();
    ASSERT_TRUE(open());
    // The reply says the trial is not passed, yet the state reads passed: sub-level 4 is realm 2's
    // last and needs no trial.
    panel(2, 4, false);
    Click_Btns(2);
    EXPECT_TRUE(realmState().trialPassed);
    EXPECT_TRUE(shownTag(kMainBreak));
    EXPECT_FALSE(shownTag(kMainChallenge));
    tapTag(kMainClose);
    Click_Btns(1);
    EXPECT_FALSE(shownTag(kMainBreak)) << "another realm's page offers neither";
    EXPECT_FALSE(shownTag(kMainChallenge));
    tapTag(kMainClose);
    // Realm 15 has no page. The check looks at page 14 to show that the number is not lowered to
    // the last realm that has one.
    Click_Btns(15);
    EXPECT_FALSE(realmStagePageRoot(14)) << "a realm without a page opens nothing";
    // The other form of the call takes a node and reads the realm from its tag: 103 - 100 = 3.
    // Realm 3 is ahead of the player's realm 2, and its page opens all the same.
    engine::Ref<engine::Node> button = engine::Node::create();
    button->setTag(103);
    Click_Btns(button.get());
    EXPECT_TRUE(realmStagePageRoot(3)) << "a button tagged 100 + realm";
}

TEST_F(RealmScreenTest, TheChallengeChecksTheLevelAndAsksWhenUnderpowered) {
    // The role starts at level 11 with a fight score of 899, just short of both limits. The level
    // is checked first, so the first tap gives only the level message.
    Actor_Data& role = mainRole(11, 899);
    ASSERT_TRUE(open());
    panel(1, 1);
    Click_Btns(1);
    ASSERT_TRUE(shownTag(kMainChallenge));
    tapTag(kMainChallenge);
    EXPECT_EQ(shownText(36001), "人物所需等级不足，需要12级");
    EXPECT_EQ(socket.count(make_cmd(2, 102)), 0);

    // The attributes are changed in place, so the next tap sees level 12. The shortfall is then
    // 101 / 1001, about 0.1009, and the player is asked. The request goes out only after the
    // prompt is confirmed.
    role.Attribute->Level = 12;
    tapTag(kMainChallenge);
    ASSERT_TRUE(lastFuBenTrips().has_value()) << "(1000 - 899) / 1001 is above 0.1";
    EXPECT_EQ(lastFuBenTrips()->text, "当前角色战斗力低于挑战推荐战斗力，是否继续挑战？");
    EXPECT_EQ(socket.count(make_cmd(2, 102)), 0);
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_EQ(socket.count(make_cmd(2, 102)), 1);
    EXPECT_EQ(socket.last<netData::stRealmPracticeChallengeInstance>(make_cmd(2, 102)).bindex(), 1);

    role.Attribute->FightScore = 900;
    // The count is taken before the tap because the earlier prompt is already in it. An unchanged
    // count shows that no second question was asked.
    const int asked = fuBenTripsCount();
    tapTag(kMainChallenge);
    EXPECT_EQ(fuBenTripsCount(), asked) << "100 / 1001 is below 0.1: sent at once";
    EXPECT_EQ(socket.count(make_cmd(2, 102)), 2);

    // The reply has the same command and message type as the request, with berr as its result.
    // Code 3 gives message 35003 and leaves the screen open for another try.
    netData::stRealmPracticeChallengeInstance refused;
    refused.set_berr(3);
    CallBack_2_102(refused);
    EXPECT_TRUE(shown(35003));
    EXPECT_FALSE(realmMainClosing());
    netData::stRealmPracticeChallengeInstance accepted;
    accepted.set_berr(0);
    CallBack_2_102(accepted);
    EXPECT_TRUE(realmMainClosing()) << "an accepted trial closes the screen";
}

TEST_F(RealmScreenTest, ASubLevelBreakThroughMovesThePageAndShowsThePopup) {
    mainRole();
    ASSERT_TRUE(open());
    panel(2, 3, true);
    Click_Btns(2);
    tapTag(kMainBreak);
    EXPECT_EQ(socket.count(make_cmd(2, 12)), 1);
    // Code 0 moves the state from (2, 3) to (2, 4). Sub-level 4 is the realm's last, so the
    // break-through button stays and no new trial is asked for.
    breakReply(0);
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{2, 4}));
    EXPECT_TRUE(realmState().trialPassed) << "the realm's last sub-level";
    EXPECT_TRUE(shownTag(kMainBreak));
    EXPECT_FALSE(shownTag(kMainChallenge));
    EXPECT_EQ(imageOf(kMainStepKind), "res/UIEditor/zerarurezudare/State/JJ_39.png");
    EXPECT_TRUE(GetVisibleUI_JingJie_LvUp().has_value());
    EXPECT_FALSE(shown(36000)) << "no message for a sub-level";
    // Step buttons on a page are tagged 100 + sub-level, so 103 is step 3, the one just completed.
    auto* node3 = dynamic_cast<engine::Button*>(at(realmStagePageRoot(2), 103));
    EXPECT_EQ(node3->getNormalFile(), kRealmDoneImage) << "the step just passed";

    // Code 4 shows message 36004 and must leave the step where it was, since the client advances
    // only on success.
    breakReply(4);
    EXPECT_TRUE(shown(36004));
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{2, 4})) << "a refusal changes nothing";
}

TEST_F(RealmScreenTest, ARealmBreakThroughOpensTheNextRealmsPage) {
    mainRole();
    ASSERT_TRUE(open());
    panel(2, 4, true);
    Click_Btns(2);
    // The area may already hold children, so the test compares counts and expects exactly one
    // more.
    const size_t effects = at(root_, kMainEffectArea)->getChildrenCount();
    // Success at a realm's last step goes to sub-level 1 of the next realm. Page 2 gives way to
    // page 3, which starts with the challenge because the new step's trial is still to be passed.
    breakReply(0);
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{3, 1}));
    EXPECT_FALSE(realmStagePageRoot(2));
    EXPECT_TRUE(realmStagePageRoot(3));
    EXPECT_TRUE(shownTag(kMainChallenge));
    EXPECT_TRUE(shown(36000));
    // The bonuses reached are now realm 2's last row, as nothing of realm 3 has been passed yet.
    EXPECT_EQ(realmState().reached, bonusesOfRow(lastRowOfRealm(2)));
    EXPECT_EQ(at(root_, kMainEffectArea)->getChildrenCount(), effects + 1) << "the advance animation";
    EXPECT_TRUE(GetVisibleUI_JingJie_LvUp().has_value());
}

TEST_F(RealmScreenTest, TheLastBreakThroughCompletesTheRealmsWithoutPopup) {
    mainRole();
    ASSERT_TRUE(open());
    panel(14, 9, true);
    Click_Btns(14);
    // (14, 9) is the last step of all. The state moves on to (15, 1), which stands for every realm
    // completed and has no page of its own.
    breakReply(0);
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{15, 1}));
    EXPECT_FALSE(GetVisibleUI_JingJie_LvUp().has_value());
    EXPECT_TRUE(shown(36000));
    EXPECT_FALSE(realmStagePageRoot(14));
    EXPECT_FALSE(shownTag(kMainBreak));
    EXPECT_FALSE(shownTag(kMainChallenge));
    // Tapping the hidden challenge button must not send a request for a step that doesn't exist.
    tapTag(kMainChallenge);
    EXPECT_EQ(socket.count(make_cmd(2, 102)), 0);
    // With realm 15 current, the jump falls back to page 14, and that page offers neither button.
    JumpToJingJiePage();
    EXPECT_TRUE(realmStagePageRoot(14));
    EXPECT_FALSE(shownTag(kMainBreak));
    EXPECT_FALSE(shownTag(kMainChallenge));
}

// No screen is opened here. The step, the reached bonuses, the message and the popup must all
// follow from the stored state alone. (4, 6) is realm 4's last step, so the next is (5, 1).
TEST_F(RealmScreenTest, ABreakThroughAfterClosingStillAdvancesTheState) {
    mainRole();
    panel(4, 6, true);
    breakReply(0);
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{5, 1}));
    EXPECT_EQ(realmState().reached, bonusesOfRow(lastRowOfRealm(4)));
    EXPECT_TRUE(shown(36000));
    EXPECT_TRUE(GetVisibleUI_JingJie_LvUp().has_value());
}

TEST_F(RealmScreenTest, ClosingRunsTheActionAtOnceAndRemovesTheRootAfterItsAnimation) {
    mainRole();
    int closed = 0;
    ASSERT_TRUE(open(false, [&closed] { ++closed; }));
    panel(1, 1);
    tapTag(kMainClose);
    // The action has already run before any frame passes, while the root is still there and
    // closing. A new opening is refused until the 30 frames below have let the animation finish.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(realmMainClosing());
    EXPECT_EQ(UI_Mian_JingJie(false, nullptr), nullptr) << "nothing during the close animation";
    frames(30);
    EXPECT_FALSE(GetVisibleUI_Mian_JingJie().has_value());
    EXPECT_FALSE(GetVisibleUI_JingJie_Sub_new().has_value());
    EXPECT_TRUE(open()) << "open again once it has gone";

    // A root never placed closes at once: there is no animation to wait for.
    tapTag(kMainClose);
    frames(30);
    // The returned root is deliberately not added to the scene. Closing it must take effect in the
    // same call, without frames.
    ASSERT_TRUE(UI_Mian_JingJie(false, nullptr));
    CloseUI_Mian_JingJie();
    EXPECT_FALSE(GetVisibleUI_Mian_JingJie().has_value());
}

TEST_F(RealmScreenTest, ThePointerTurnsThenSways) {
    mainRole();
    ASSERT_TRUE(open());
    engine::Node* pointer = at(root_, kMainBreak)->getChildByTag(kRealmPointerTag);
    ASSERT_TRUE(pointer);
    // The resting position is read before any frame runs, because the frame counts below start
    // from the opening.
    const float x = pointer->getPositionX();
    // Each frame covers a tenth of the angle left to 90, so after n frames the rotation is 90 - 90
    // x 0.9^n. That gives about 87.97 after 36 frames and 88.17 after 37, on either side of 88.1.
    // The position must not change during the turn.
    frames(36);
    EXPECT_LT(pointer->getRotation(), 88.1f);
    EXPECT_EQ(pointer->getPositionX(), x) << "still turning";
    frames(1);
    EXPECT_NEAR(pointer->getRotation(), 90 - 90 * std::pow(0.9, 37), 1e-3);
    // Ten more frames must have moved the pointer sideways, by no more than 5 from where it
    // rested.
    frames(10);
    EXPECT_NE(pointer->getPositionX(), x) << "swaying";
    EXPECT_LE(std::abs(pointer->getPositionX() - x), 5.0f);
}

TEST_F(RealmScreenTest, TheGoToTableOpensTheRealmScreenForFunction13) {
    mainRole();
    // The hook is replaced so that function 13 counts as listed. The result is kept and the hook
    // reset before the checks, so the replacement doesn't stay in place for other tests.
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{.listed = true}; };
    const bool opened = g_OpenFunctionByFunID(13);
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{}; };
    EXPECT_TRUE(opened);
    EXPECT_TRUE(GetVisibleUI_Mian_JingJie().has_value());
    EXPECT_EQ(socket.count(make_cmd(2, 100)), 1);
}

TEST_F(RealmScreenTest, ServerValuesOutsideTheTableOpenNothing) {
    mainRole();
    ASSERT_TRUE(open(true));
    // The jump is still pending when realm 99 arrives, so this also shows that a realm without a
    // page can't be jumped to. The bad value is logged once and every lookup falls back to zeros.
    panel(99, 3, true);
    for (const RealmStagePage& p : kRealmStagePages) EXPECT_FALSE(realmStagePageRoot(p.realm)) << p.layout;
    EXPECT_EQ(log.count("2-101 names realm 99"), 1);
    EXPECT_EQ(realmState().reached, RealmBonuses{}) << "no row: zeros";
    EXPECT_EQ(Get_NeedFV(), (std::pair<int64_t, int64_t>{0, 0}));
    // A success code has no next step to find from (99, 3), so the stored pair stays and no popup
    // opens.
    breakReply(0);
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{99, 3})) << "no step to advance";
    EXPECT_FALSE(GetVisibleUI_JingJie_LvUp().has_value());
    // (15, 1) is a valid state, but there is nothing after it, so a further success leaves it
    // unchanged.
    panel(15, 1);
    breakReply(0);
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{15, 1})) << "all realms complete";
}

}  // namespace
