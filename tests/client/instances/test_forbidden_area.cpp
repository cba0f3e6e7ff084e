// The seven-day forbidden area: the event state and the stage screen, the HUD icon, the short
// time text, the stage HUD, the claim screen and the reward preview.
#include <gtest/gtest.h>

#include <limits>

#include "InstanceFixture.h"
#include "about_equip.pb.h"
#include "about_logic_4.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/ForbiddenArea.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;

// Plays the server and the player against the forbidden area: a message goes straight into its
// CallBack handler or a tap into a control, frames run, and the node texts, visibility and socket
// requests are read back. Two bare nodes offered through the instance hooks act as the HUD, so the
// icon and the claim screen can be tried with and without one. The screens share client-wide
// state, so a notice from one step still stands in the next until another replaces it. Stages run
// from 1 to 14.
class ForbiddenAreaTest : public testsupport::InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/forbidden_area.json");
        // loadDataTable takes just a name, so the tables have to be declared first.
        declareForbidTables();
        loadDataTable(kForbidTable);
        loadDataTable(kForbidFigureTable);
        loadForbiddenAreaModule();
        // The hooks are one shared object changed in place, so the set found here is copied before
        // its members are replaced.
        saved_ = instanceHudHooks();
        hudIcon = engine::Node::create();
        hudLabel = engine::Node::create();
        // The lambdas read hud and feature when they are called, so a test can take the HUD away
        // or flip the switch midway by setting the field.
        instanceHudHooks().hudExists = [this] { return hud; };
        instanceHudHooks().forbiddenAreaIcon = [this] { return hud ? hudIcon.get() : nullptr; };
        instanceHudHooks().forbiddenAreaLabel = [this] { return hud ? hudLabel.get() : nullptr; };
        instanceHudHooks().sortTopRow = [this] { ++sorts; };
        instanceHudHooks().featureSwitch = [this] { return feature; };
    }
    void TearDown() override {
        // The test's hooks capture this fixture, so they must be gone before it is destroyed, or
        // later callers would reach a dead object.
        instanceHudHooks() = saved_;
        InstanceFixture::TearDown();
    }
    int64_t now() const { return clock.epochSeconds(); }
    // The stage due is cleared + 1. A reward waits while notGot is below cleared: notice(3, end,
    // 2) leaves stage 3 to claim, notice(1, end, 1) leaves nothing. A high of 1 asks for the super
    // reward. The redraws must run before the checks, which would otherwise read the screen as it
    // was before the message.
    static void notice(int cleared, int64_t end, int notGot, int high = 0) {
        netData::stNoticeForbidArea msg;
        msg.set_currentindex(cleared);
        msg.set_endtime(static_cast<int32_t>(end));
        msg.set_notgotprizeindex(notGot);
        msg.set_ishighprize(high);
        CallBack_2_124(msg);
        runMarkedRedraws();  // the frame's redraws, as after a read
    }
    static engine::Node* stage() { return getKFFuBenMainNode(); }
    // A tag that is absent counts as not shown, the same as a hidden node.
    static bool shownIn(engine::Node* root, int tag) { return under(root, tag) && under(root, tag)->isVisible(); }
    // Code 0 lets the role in; another code is a refusal.
    static netData::stQueryEnterForbidArea_Ret entered(int index, int code = 0) {
        netData::stQueryEnterForbidArea_Ret ret;
        ret.set_thecode(code);
        ret.set_index(index);
        return ret;
    }

    bool hud = true;
    // The icon may show with this value; the icon test sets 1 to see it hidden.
    int64_t feature = 11;
    int sorts = 0;
    // Held by reference here because the hooks hand out bare pointers.
    engine::Ref<engine::Node> hudIcon, hudLabel;

private:
    InstanceHudHooks saved_;
};

// A unit appears only when the time is greater than it, not equal: 86400 is not above a day and
// reads as 24 hours, 86401 would start the days. Smaller rests are cut, not rounded: 61 gives 1分
// and 59.9 gives 59秒.
TEST_F(ForbiddenAreaTest, TheShortTimeTextDropsItsUnitsByTheStrictRule) {
    for (const auto& [seconds, text] : std::vector<std::pair<double, std::string>>{
             {86400 + 3600 + 60 + 1, "1天1时1分"}, {86400, "24时0分"}, {3600, "60分"}, {3601, "1时0分"},
             {61, "1分"}, {60, "60秒"}, {59.9, "59秒"}}) {
        EXPECT_EQ(Return_XiaoXiaoTime_All(seconds), text) << seconds;
    }
}

TEST_F(ForbiddenAreaTest, TheScreenAsksFirstAndShowsTheDueStageOnTheReply) {
    engine::Node* root = UI_KF_FuBen_Main();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    // A second opening while the screen is up gives no node, yet it still sends its request, hence
    // the two below.
    EXPECT_EQ(UI_KF_FuBen_Main(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(2, 125)), 2) << "2-125 in every case";

    const int64_t end = now() + 3 * 86400;
    notice(0, end, 0);
    EXPECT_EQ(kfShownStage(), 1);
    EXPECT_FALSE(shownIn(root, kKFPrev));
    EXPECT_TRUE(shownIn(root, kKFNext));
    EXPECT_TRUE(shownIn(root, kKFChallenge));
    EXPECT_FALSE(shownIn(root, kKFLevel));
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(under(root, kKFStage))->getFile(),
              "res/UIEditor/zerarurezudare/huodong/kffb_05_01.png");
    // Stage 1's super reward (timelimit 1) ends six days before the end: long past.
    EXPECT_EQ(getFuWuQiTime(), end - 6 * 86400);
    EXPECT_EQ(texts(under(root, kKFDeadline)), "剩余:已过期(通关后仅可领取普通奖励)");
    auto* super = dynamic_cast<engine::ListView*>(under(root, kKFSuper));
    EXPECT_EQ(super->getItems().size(), 6u) << "three rewards padded to six cells";
    tap(under(root, kKFChallenge));
    EXPECT_EQ(socket.last<netData::stQueryEnterForbidArea>(make_cmd(2, 122)).index(), 1);

    // Stage 2 is due but above the role's level.
    notice(1, end, 1);
    EXPECT_TRUE(shownIn(root, kKFChallenge));
    // The button stays in view but takes no touch, which tells a stage barred by level from one
    // that is not due, where the button is gone.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(under(root, kKFChallenge))->isTouchEnabled());
    EXPECT_EQ(texts(under(root, kKFLevel)), "80级开启");
    tap(under(root, kKFPrev));
    EXPECT_TRUE(shownIn(root, kKFCleared));
    EXPECT_FALSE(shownIn(root, kKFChallenge));
    tap(under(root, kKFNext));
    // Back from 2 to 1, then on twice to 3. Stage 3 is beyond the due stage, so it has neither the
    // button, the cleared mark nor the level line.
    tap(under(root, kKFNext));
    EXPECT_EQ(kfShownStage(), 3);
    EXPECT_FALSE(shownIn(root, kKFChallenge));
    EXPECT_FALSE(shownIn(root, kKFCleared));
    EXPECT_FALSE(shownIn(root, kKFLevel));
    // Stage 3 (timelimit 2): the end less five days; the line counts down each second.
    EXPECT_EQ(getKFLeftTime(), end - 5 * 86400 - now());

    // Ten days ahead puts the deadline in the future even after the days are taken off, so the
    // line counts down instead of reading expired.
    const int64_t later = now() + 10 * 86400;
    notice(1, later, 1);
    const int64_t left = getKFLeftTime();
    EXPECT_EQ(texts(under(root, kKFDeadline)), "剩余:" + Return_BigTime_All(static_cast<double>(left)) +
                                                   "(倒计时结束前通关可获得价值200元宝的超级奖励)");
    frames(1, 1.01f);
    EXPECT_EQ(getKFLeftTime(), left - 1);
    // Frames of 0.4 s fire the 1 s countdown five times in 6 s: six seconds off.
    frames(15, 0.4f);
    // The countdown fires on each third frame, with 1.2 s gone: 5 x 1.2 = 6. Taking off one second
    // per firing would give left - 6 here, counting the second already gone.
    EXPECT_EQ(getKFLeftTime(), left - 7);

    notice(14, later, 14);
    EXPECT_EQ(kfShownStage(), 14) << "stage 15 read as 14";
    EXPECT_TRUE(shownIn(root, kKFCleared));
    EXPECT_FALSE(shownIn(root, kKFNext));
    tap(under(root, kKFClose));
    EXPECT_EQ(stage(), nullptr);
}

TEST_F(ForbiddenAreaTest, TheHudIconShowsInsideSevenDaysAndCountsDown) {
    notice(0, now() + 5, 0);
    // Five seconds ahead is inside the seven days, so the notice alone brings the icon up.
    EXPECT_TRUE(hudIcon->isVisible());
    frames(1, 1.01f);
    EXPECT_EQ(texts(hudLabel.get()), " 4秒");
    frames(5, 1.01f);
    EXPECT_FALSE(hudIcon->isVisible()) << "hidden at 0";

    notice(0, now() + 8 * 86400, 0);
    EXPECT_FALSE(hudIcon->isVisible()) << "more than seven days away";
    feature = 1;
    // The eight-day notice has already hidden the icon. It is shown by hand so that the next check
    // proves a fresh hiding.
    hudIcon->setVisible(true);
    const int before = sorts;
    FUN_OpenKFIcon();
    EXPECT_FALSE(hudIcon->isVisible()) << "the feature switch hides it";
    // The top row is sorted again after a hiding too, since the icon's place in it falls free.
    EXPECT_EQ(sorts, before + 1);
}

TEST_F(ForbiddenAreaTest, ADueRewardOpensTheClaimScreenWhileTheHudExists) {
    // Stage 3 is cleared and 2 is the last one claimed, so the claim is for 3.
    notice(3, now() + 86400, 2, 1);
    ASSERT_NE(getKFFuBenCompleteNode(), nullptr);
    engine::Node* root = getKFFuBenCompleteNode();
    // Stage 3's super reward: three slots in one row, centred, 20 px apart.
    int filled = 0;
    for (int i = 0; i < 6; ++i) filled += shownIn(root, kKFCSlot1 + i);
    EXPECT_EQ(filled, 3);
    // Positions are measured after the opening animation, as it could still be moving or scaling
    // the slots.
    frames(20);  // the pop-in
    const float x1 = under(root, kKFCSlot1)->convertToWorldSpace({0, 0}).x;
    const float x3 = under(root, kKFCSlot1 + 2)->convertToWorldSpace({0, 0}).x;
    EXPECT_FLOAT_EQ(x3 - x1, 2 * (82 + 20));
    // Three slots of 82 and two gaps of 20 make 286, so the row runs from 337 to 623. Its two
    // outer edges average to 480.
    EXPECT_FLOAT_EQ((x1 + x3 + 82) / 2, 480);
    EXPECT_EQ(kfCompleteIcons().size(), 3u);
    EXPECT_EQ(texts(under(root, kKFCCountdown)), "20秒后自动领取");

    // No tap: one 2-126 some 20 s later, the screen staying until the reply.
    frames(19, 1.01f);
    // Nineteen of these frames add 19.19 s, short of the twenty; one more passes it and sends the
    // claim.
    EXPECT_EQ(socket.count(make_cmd(2, 126)), 0);
    frames(1, 1.01f);
    EXPECT_EQ(texts(under(root, kKFCCountdown)), "0秒后自动领取");
    EXPECT_EQ(socket.count(make_cmd(2, 126)), 1);
    EXPECT_EQ(socket.last<netData::stForbidArea_QueryPrize>(make_cmd(2, 126)).index(), 3);
    tap(under(root, kKFCClaim));
    EXPECT_EQ(socket.count(make_cmd(2, 126)), 2) << "each tap asks again";

    netData::stForbidArea_QueryPrize_Ret ret;
    ret.set_thecode(0);
    CallBack_2_127(ret);
    EXPECT_EQ(shown(), std::vector<int>{102000});
    EXPECT_EQ(getKFFuBenCompleteNode(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 0) << "outside the stage only the screen closes";

    hud = false;
    FUN_OpenRewardUI();
    EXPECT_EQ(getKFFuBenCompleteNode(), nullptr) << "no HUD, no claim screen";
    // The stage number is checked at both ends, 1 to 14, before a screen is built.
    EXPECT_EQ(UI_KF_FuBen_Complete(15, 1), nullptr) << "no stage 15";
    EXPECT_EQ(UI_KF_FuBen_Complete(0, 1), nullptr);

    // Indices at the integer's limit, with the stage screen open: no stage follows them.
    hud = true;
    PushUI(UI_KF_FuBen_Main());
    const int top = std::numeric_limits<int32_t>::max();
    // Both sums with one leave the int32 range or the stage list: cleared + 1 has no value, and
    // notGot + 1 names a stage that does not exist. The stage screen falls back to 14.
    notice(top, now() + 86400, top - 1);
    EXPECT_EQ(getKFFuBenCompleteNode(), nullptr) << "no stage after the last index";
    EXPECT_EQ(kfShownStage(), 14);
    // Now the claimed index is at the limit, so the stage after it cannot be formed, and no claim
    // may come from a wrapped number.
    notice(3, now() + 86400, top);
    EXPECT_EQ(getKFFuBenCompleteNode(), nullptr);
}

TEST_F(ForbiddenAreaTest, TheStageHudFollowsTimeAndDamageAndAClaimInsideLeavesTheStage) {
    netData::stQueryEnterForbidArea_Ret refused = entered(2, 3);
    CallBack_2_123(refused);
    EXPECT_EQ(shown(), std::vector<int>{101003});
    // A refusal shows its message and stops there; no HUD is built.
    EXPECT_EQ(getKFFuBenFight_MainNode(), nullptr);

    PushUI(UI_KF_FuBen_Main());
    CallBack_2_123(entered(2));
    engine::Node* hudRoot = getKFFuBenFight_MainNode();
    ASSERT_NE(hudRoot, nullptr);
    EXPECT_EQ(getKFFuBenMainNode(), nullptr) << "the stage screen closes";
    EXPECT_EQ(getKFFuBen().NowFloor, 2);
    // The reply carries only the code and the index, so these figures are looked up on the client
    // by the stage number.
    EXPECT_EQ(getKFFuBen().ZhanLi, 10000);
    EXPECT_EQ(getKFFuBen().MiaoShang, 1600);
    EXPECT_EQ(texts(under(hudRoot, kKFLineStage)), "2/14");
    // Entering starts no countdown; the time comes with 2-128.
    EXPECT_EQ(texts(under(hudRoot, kKFLineTime)), "0分0秒");

    netData::stForbidAreaLeftTime time;
    time.set_leftsec(100);
    CallBack_2_128(time);
    frames(3, 1.01f);
    EXPECT_EQ(texts(under(hudRoot, kKFLineTime)), Return_BigTime_All(97));
    // Frames of 0.4 s fire the 1 s countdown five times in 6 s: six seconds off.
    frames(15, 0.4f);
    EXPECT_EQ(texts(under(hudRoot, kKFLineTime)), Return_BigTime_All(91));
    // A new 2-128 replaces the running time at once. From 1 the line passes through 0 in the long
    // form, then a plain 0秒, and the counter rests at -1 when it has ended.
    time.set_leftsec(1);
    CallBack_2_128(time);
    EXPECT_EQ(texts(under(hudRoot, kKFLineTime)), Return_BigTime_All(1));
    frames(1, 1.01f);
    EXPECT_EQ(texts(under(hudRoot, kKFLineTime)), Return_BigTime_All(0));
    frames(1, 1.01f);
    EXPECT_EQ(texts(under(hudRoot, kKFLineTime)), "0秒");
    frames(2, 1.01f);
    EXPECT_EQ(kfFightSecondsLeft(), -1) << "the countdown ended";

    netData::stForbidSecDamage damage;
    damage.set_damage(1600);
    CallBack_2_131(damage);
    EXPECT_NE(texts(under(hudRoot, kKFLineDamage)).find("1600"), std::string::npos);

    // The preview of the stage, and leaving asks first.
    tap(under(hudRoot, kKFPreview));
    ASSERT_NE(getKFFuBenReWardNode(), nullptr);
    EXPECT_EQ(texts(under(getKFFuBenReWardNode(), kKFPCountdown)), "已过期") << "no deadline stored yet";
    tap(under(getKFFuBenReWardNode(), kKFPClose));
    tap(under(hudRoot, kKFLeave));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_NE(lastFuBenTrips()->text.find("确定退出封妖境地副本？"), std::string::npos);
    // The tap only asks. The leave request 7-51 waits for the answer.
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 0);

    PushUI(UI_KF_FuBen_Complete(2, 0));
    netData::stForbidArea_QueryPrize_Ret ret;
    ret.set_thecode(0);
    CallBack_2_127(ret);
    // The same claim reply as outside the stage, but with the stage HUD open it also sends the
    // leave request.
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
    EXPECT_NE(getKFFuBenMainNode(), nullptr) << "the stage screen opens again";

    CloseUI_KFFuBen_Fight();
    EXPECT_EQ(getKFFuBenReWardNode(), nullptr) << "the preview goes with the HUD";
    // Closing removes the nodes and leaves the stage number readable for code that asks later.
    EXPECT_EQ(getKFFuBen().NowFloor, 2) << "the record stays";
}

TEST_F(ForbiddenAreaTest, ThePreviewCountsDownFromTheDeviceClock) {
    notice(0, now() + 3, 0);  // the stored deadline: the end, until a stage is shown
    PushUI(UI_KF_FuBen_ReWard(1));
    engine::Node* root = getKFFuBenReWardNode();
    EXPECT_EQ(texts(under(root, kKFPCountdown)), Return_BigTime_All(3));
    EXPECT_EQ(dynamic_cast<engine::ListView*>(under(root, kKFPSuper))->getItems().size(), 6u);
    frames(1, 1.01f);
    EXPECT_EQ(texts(under(root, kKFPCountdown)), Return_BigTime_All(2));
    clock.advance(2);
    frames(1, 1.01f);
    // 1.01 + 2 + 1.01 s have passed against a deadline of 3. A counter stepping once per tick
    // would still stand at 1.
    EXPECT_EQ(texts(under(root, kKFPCountdown)), "已过期") << "read from the clock, not counted";
    EXPECT_EQ(texts(under(root, kKFPCountdown)), "已过期");
    tap(under(root, kKFPClose));
    EXPECT_EQ(getKFFuBenReWardNode(), nullptr);
}

}  // namespace
