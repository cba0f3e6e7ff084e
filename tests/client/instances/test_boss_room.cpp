// The boss rooms: the server's entry-cost question and its answers, the two dialogs in both
// modes, and the boss-room panel with its refresh line, skills box, slide and leave question.
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "about_activities.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/BossRoom.h"
#include "engine/ui/Widget.h"

namespace {

using namespace client;

// Tags inside the leave question's layout, the same numbers as kPromptOk, kPromptCancel and
// kPromptText of PersonalFixture; a change to that layout's tags touches both places.
constexpr int kQuestionOk = 8299, kQuestionCancel = 49733, kQuestionText = 17120;

// Server messages are played by calling their callbacks directly, the player by taps on widgets,
// and the results are read from the socket and the drawn texts. Command 2-118 runs both ways with
// one message type: ask() delivers the question without touching the socket, so each 2-118 counted
// there is an answer of the client.
class BossRoomTest : public testsupport::BossFixture {
protected:
    // Sets just the map id, so the boss and the cost that the dialog shows have to come from the
    // client's own tables.
    static void ask(int mapId) {
        netData::stSendExpendBoaaShowBox msg;
        msg.set_mapid(mapId);
        CallBack_2_118(msg);
    }
    // Reads the latest answer alone; with several in one test, check each before provoking the
    // next.
    netData::stSendExpendBoaaShowBox answer() {
        return socket.last<netData::stSendExpendBoaaShowBox>(make_cmd(2, 118));
    }
    // Searches from the game scene because the leave question is not a child of the panel. Null
    // means that no question is up.
    static engine::Node* onScene(int tag) {
        return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }
    // Fetched anew at each use, since opening another boss's room replaces the panel and a kept
    // pointer would refer to the old one.
    engine::Node* panel() { return getChallengeBossInfoNode(); }
    std::string text(int tag) { return texts(under(panel(), tag)); }
    engine::Node* open(int boss) {
        engine::Node* root = UI_ChallengeBoss_Info(boss);
        PushUI(root);
        return root;
    }
    // One phase of a touch on the middle of a node.
    static void touch(engine::Node* node, int phase) {
        // All phases use touch id 0, so separate calls make up one touch and a test can look at
        // the screen while it is still held.
        const engine::Vec2 at = centre(node);
        switch (phase) {
            case engine::kTouchBegan: engine::input().touchBegan(0, at); break;
            case engine::kTouchMoved: engine::input().touchMoved(0, at); break;
            case engine::kTouchEnded: engine::input().touchEnded(0, at); break;
            default: engine::input().touchCancelled(0, at); break;
        }
    }
};

TEST_F(BossRoomTest, TheQuestionOpensTheDialogItsCostAsksAndIsAnsweredByItsButtons) {
    // Neither id belongs to a boss room; such a question must pass without a dialog and without an
    // answer.
    ask(1001);
    ask(424242);
    EXPECT_EQ(getChallengeBossChoose1Node(), nullptr);
    EXPECT_EQ(getChallengeBossChoose2Node(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(2, 118)), 0) << "no boss room: no answer";

    // Short by one ticket: the missing-item dialog; its cancel declines.
    ask(8011);
    EXPECT_EQ(challengeBossSelected(), 3602) << "the room's boss becomes the list's selection";
    ASSERT_NE(getChallengeBossChoose1Node(), nullptr);
    // The room costs one ticket and the bag holds none, so 1 is missing.
    EXPECT_EQ(texts(under(getChallengeBossChoose1Node(), kMissingNeed)), "1");
    EXPECT_NE(under(getChallengeBossChoose1Node(), kMissingCell)->getChildByTag(1), nullptr);
    ask(8011);
    EXPECT_EQ(socket.count(make_cmd(2, 118)), 0) << "a question meeting an open dialog goes unanswered";
    tap(under(getChallengeBossChoose1Node(), kMissingGetItem));
    EXPECT_EQ(socket.count(make_cmd(2, 118)), 0) << "get-item never answers";
    tap(under(getChallengeBossChoose1Node(), kMissingCancel));
    EXPECT_EQ(getChallengeBossChoose1Node(), nullptr);
    EXPECT_EQ(answer().mapid(), 8011);
    EXPECT_EQ(answer().isconfirm(), 0);

    // A free room still asks, showing 0; confirming accepts.
    ask(8010);
    // A cost of 0 is covered by an empty bag, which is why this room gets the confirm dialog and
    // not the missing-item one.
    ASSERT_NE(getChallengeBossChoose2Node(), nullptr);
    EXPECT_EQ(texts(under(getChallengeBossChoose2Node(), kConfirmNeed)), "0");
    EXPECT_EQ(texts(under(getChallengeBossChoose2Node(), kConfirmQuestion)), "进入【赤焰谷】地图？");
    tap(under(getChallengeBossChoose2Node(), kConfirmYes));
    EXPECT_EQ(answer().mapid(), 8010);
    EXPECT_EQ(answer().isconfirm(), 1);
    // In question mode the yes button answers with 2-118; the go-to request 22-11 belongs to the
    // list mode, tested next.
    EXPECT_EQ(socket.count(make_cmd(22, 11)), 0);

    // With enough tickets the paid room confirms too; cancel declines.
    holdInBag(kBossTicket, 1);
    // The same room that was one ticket short now has 1 of 1: holding exactly the cost is enough
    // to get the confirm dialog.
    ask(8011);
    tap(under(getChallengeBossChoose2Node(), kConfirmNo));
    // The answer before this one carried 1, so reading 0 proves that the cancel sent a new one.
    EXPECT_EQ(answer().isconfirm(), 0);
}

TEST_F(BossRoomTest, TheListModeConfirmGoesToTheBossAndItsCancelSendsNothing) {
    // Opened directly with a boss id and no 2-118 question before it; that is what makes its
    // buttons work in list mode.
    PushUI(UI_ChallengeBoss_choose2(3, 3604));
    EXPECT_EQ(texts(under(getChallengeBossChoose2Node(), kConfirmQuestion)), "进入【幽冥殿】地图？");
    tap(under(getChallengeBossChoose2Node(), kConfirmNo));
    // Counts cannot be negative, so a sum of 0 rules out both commands at once.
    EXPECT_EQ(socket.count(make_cmd(22, 11)) + socket.count(make_cmd(2, 118)), 0);
    PushUI(UI_ChallengeBoss_choose2(3, 3604));
    tap(under(getChallengeBossChoose2Node(), kConfirmYes));
    EXPECT_EQ(socket.last<netData::stBossBorithNoticeGo>(make_cmd(22, 11)).monsterid(), 3604);
    EXPECT_EQ(socket.count(make_cmd(2, 118)), 0);
}

TEST_F(BossRoomTest, ThePanelShowsTheBossAndItsRefreshLineFollowsTheSelectedBoss) {
    ASSERT_NE(open(3604), nullptr);
    EXPECT_EQ(text(kRoomRefresh), "Boss已刷新") << "on arrival, whatever the boss's state";
    EXPECT_EQ(text(kRoomName1), "幽冥鬼王");
    EXPECT_EQ(text(kRoomName2), "幽冥鬼王");
    EXPECT_EQ(text(kRoomHp), "300000");
    EXPECT_EQ(under(panel(), kRoomFace1)->getOpacity(), 0);
    EXPECT_EQ(under(panel(), kRoomFace2)->getOpacity(), 0);

    // The refresh line follows the selected boss, so the selection has to be set before the reply
    // that should change the line.
    setChallengeBossSelected(3604);
    reply({boss(3604, 0, 8, 5)});
    EXPECT_EQ(text(kRoomRefresh), "下次刷新时间:8时5分");
    // 3601 is alive, but 3604 is selected: the line must keep its time and not turn to the
    // refreshed text.
    update(boss(3601, 1));
    EXPECT_EQ(text(kRoomRefresh), "下次刷新时间:8时5分") << "only the selected boss";
    update(boss(3604, 1));
    EXPECT_EQ(text(kRoomRefresh), "Boss已刷新");
    // Without an alive flag the line stays as it was; the text "x" passed along does not show up.
    setRefreshCurBoss(std::nullopt, "x");
    EXPECT_EQ(text(kRoomRefresh), "Boss已刷新");

    // Another boss room rebuilds it: what the old panel showed goes with it.
    reply({boss(3604, 0, 8, 5)});
    // The old panel has to show a time first. Otherwise the arrival text checked below could
    // simply be left over from before the switch.
    ASSERT_EQ(text(kRoomRefresh), "下次刷新时间:8时5分");
    ASSERT_NE(open(3602), nullptr);
    EXPECT_EQ(text(kRoomRefresh), "Boss已刷新") << "the new panel's arrival line";
    EXPECT_EQ(text(kRoomName1), "玄冰蛟");
    EXPECT_EQ(text(kRoomName2), "玄冰蛟");
    CloseUI_ChallengeBoss_Info();
    EXPECT_EQ(panel(), nullptr);
    setRefreshCurBoss(true);  // nothing while closed
}

TEST_F(BossRoomTest, TheSkillsBoxStacksTheSkillsAndShowsWhileHeld) {
    open(3602);  // skills one, three and five
    engine::Node* anchor = under(panel(), kRoomSkillsAnchor);
    engine::Node* box = nullptr;
    // The box is recognised by its shape: a sibling of the anchor with three children, one for
    // each of this boss's skills. A boss with another number of skills would not be found this
    // way.
    for (const auto& child : anchor->getParent()->getChildren()) {
        if (child->getChildren().size() == 3 && child.get() != anchor) box = child.get();
    }
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FLOAT_EQ(box->getContentSize().width, 347);
    for (const auto& t : box->getChildren()) EXPECT_FLOAT_EQ(t->getPositionX(), 21);
    EXPECT_FLOAT_EQ(box->getPositionY(), anchor->getPositionY() + 58);
    // The first skill sits 15 below the box's top edge, since y grows upwards; the box itself
    // stands 58 above its anchor.
    EXPECT_FLOAT_EQ(box->getChildren().front()->getPositionY(), box->getContentSize().height - 15);
    engine::Node* skills = under(panel(), kRoomSkills);
    touch(skills, engine::kTouchBegan);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(under(panel(), kRoomSkillsLight)->isVisible());
    // Moving the finger must not close the box; the cancel below must, or the box would stay open
    // after a touch that got no regular end.
    touch(skills, engine::kTouchMoved);
    EXPECT_TRUE(box->isVisible());
    touch(skills, engine::kTouchCancelled);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(under(panel(), kRoomSkillsLight)->isVisible());
}

TEST_F(BossRoomTest, TheToggleAndTheMenusSlideThePanelByItsWidth) {
    open(3601);
    engine::Node* body = under(panel(), kRoomPanel);
    engine::Node* toggle = under(panel(), kRoomToggle);
    // Read before the first slide, as all later positions are compared with these.
    const float home = body->getPositionX(), toggleHome = toggle->getPositionX();
    const float width = body->getContentSize().width;
    tap(toggle);
    EXPECT_EQ(challengeBossInfoSlidIn(), false);
    // One step of 0.05 s at 2000 px a second is 100 px, which catches the panel in mid-slide; the
    // 30 frames after it let the slide finish.
    frames(1, 0.05f);
    EXPECT_FLOAT_EQ(body->getPositionX(), home + 100) << "2000 px a second";
    frames(30);
    EXPECT_FLOAT_EQ(body->getPositionX(), home + width);
    EXPECT_FLOAT_EQ(toggle->getPositionX(), toggleHome + width);
    tap(toggle);
    frames(30);
    EXPECT_EQ(challengeBossInfoSlidIn(), true);
    EXPECT_FLOAT_EQ(body->getPositionX(), home);
    EXPECT_FLOAT_EQ(toggle->getPositionX(), toggleHome);

    // The menu opening slides it out and hides the toggle; folding shows the toggle only.
    UIBossInfo_MoveRight(true);
    // The panel was back home before this call, so its new position comes from the menu and not
    // from the earlier toggle.
    frames(30);
    EXPECT_FLOAT_EQ(body->getPositionX(), home + width);
    EXPECT_FALSE(toggle->isVisible());
    // Folding the menu does not undo the slide; the toggle reappears so that the player can bring
    // the panel back.
    UIBossInfo_MoveRight(false);
    frames(30);
    EXPECT_TRUE(toggle->isVisible());
    EXPECT_FLOAT_EQ(body->getPositionX(), home + width) << "it stays out";
}

TEST_F(BossRoomTest, TheLeaveQuestionSendsTheQuitOnConfirmOnly) {
    open(3601);
    tap(under(panel(), kRoomLeave));
    ASSERT_NE(onScene(kQuestionText), nullptr);
    EXPECT_EQ(texts(onScene(kQuestionText)), "是否退出BOSS房间?");
    tap(onScene(kQuestionCancel));
    EXPECT_EQ(onScene(kQuestionText), nullptr);
    EXPECT_EQ(socket.count(make_cmd(28, 136)), 0);
    tap(under(panel(), kRoomLeave));
    tap(onScene(kQuestionOk));
    // The count covers both rounds: one quit in total means that the cancelled round added none.
    EXPECT_EQ(socket.count(make_cmd(28, 136)), 1);
    EXPECT_EQ(onScene(kQuestionText), nullptr);
}

}  // namespace
