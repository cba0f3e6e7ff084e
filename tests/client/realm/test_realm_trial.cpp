// The realm trial HUD: the panel 2-47 opens with its recommendations, the countdown with its
// colours and 20-second warning, the damage line from the boss's lost life, the welcome word
// of the step's trial row, the leave button, 2-53's pointer and the closing that reopens the
// realm screen.
#include <gtest/gtest.h>

#include <tuple>

#include "RealmFixture.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/realm/RealmPointer.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTrial.h"

namespace {

using namespace client;
using namespace client::realmtag;
using testsupport::RealmFixture;

// These tests run the trial panel on simulated time, mostly in frames of 0.1 s, and read its
// texts, colours and pointers. The panel takes its recommendations from the step in the client's
// state, so the step has to be set before the panel is built; 2-47 then supplies the seconds and
// starts the countdown. Each frame lowers the time left and renews the damage average while the
// boss can be found. Closing the panel clears the welcome word and brings the realm screen back.
class RealmTrialTest : public RealmFixture {
protected:
    static void start(int seconds) {
        netData::stNoticeInstanceTime m;
        m.set_dwtime(seconds);
        CallBack_2_47(m);
    }
    engine::Text* countdown() const { return dynamic_cast<engine::Text*>(at(root_, kTrialCountdown)); }
    // The panel built on the step, then its start (which pushes nothing more).
    void open(int realm, int subLevel, int seconds) {
        mainRole();
        panel(realm, subLevel);
        engine::Node* root = UI_JingJie_FuBen();
        // A failed ASSERT returns from this helper only, not from the test that called it. The
        // macro also requires the helper to return void, so the root is passed on through root_.
        ASSERT_TRUE(root);
        scene->addChild(root);
        root_ = root;
        start(seconds);
    }
    std::string dps() const { return textAt(root_, kTrialDps); }
    engine::Node* root_ = nullptr;
};

TEST_F(RealmTrialTest, TheCountdownTurnsRedAndWarnsOnceAtTwentySeconds) {
    open(3, 2, 180);
    EXPECT_EQ(textAt(root_, kTrialPower), "9000") << "the step (3, 2), key 9";
    EXPECT_EQ(textAt(root_, kTrialDamage), "720");
    EXPECT_EQ(UI_JingJie_FuBen(), nullptr) << "nothing while open";
    // 180 - 0.2 = 179.8 s, shown as 2 minutes 59 because the fraction is dropped.
    frames(2, 0.1f);
    EXPECT_EQ(countdown()->getString(), "2分59秒");
    EXPECT_EQ(countdown()->getColor(), g_color.Green);
    // 1594 frames take off 159.4 s more. The 20.4 s left read as 20, which already brings the red
    // colour, the warning and the pointer.
    frames(1594, 0.1f);  // about 20.4 s left
    EXPECT_EQ(countdown()->getString(), "20秒");
    EXPECT_EQ(countdown()->getColor(), g_color.Red);
    EXPECT_TRUE(shown(330000));
    EXPECT_TRUE(countdown()->getChildByTag(kRealmPointerTag)) << "the pointer on the countdown line";
    // These 30 s outlast the time left. The countdown stops just under 0, and the text stays at 0
    // seconds.
    frames(300, 0.1f);
    EXPECT_EQ(countdown()->getString(), "0秒");
    EXPECT_LT(realmTrialTimeLeft(), 0) << "stopped below 0";

    // The new time is stored, but the 2 s of frames below don't lower it, since the countdown
    // stopped for good when it ran out.
    start(30);
    EXPECT_EQ(realmTrialTimeLeft(), 30) << "a second 2-47 resets the time";
    frames(20, 0.1f);
    EXPECT_EQ(realmTrialTimeLeft(), 30) << "but does not restart a stopped countdown";
}

TEST_F(RealmTrialTest, AShortTrialIsRedFromTheStartWithoutWarning) {
    // 15 s is already below the 20-second mark, so the mark is never crossed on the way down and
    // no warning appears, even once the time has run out.
    open(1, 1, 15);
    frames(2, 0.1f);
    EXPECT_EQ(countdown()->getString(), "14秒");
    EXPECT_EQ(countdown()->getColor(), g_color.Red);
    frames(200, 0.1f);
    EXPECT_FALSE(shown(330000));
}

TEST_F(RealmTrialTest, TheDamageLineAveragesTheBossesLostLifeOverTheTrial) {
    open(1, 1, 180);
    Actor_Data boss;
    boss.Attribute = std::make_shared<Actor_Attribute>();
    boss.Attribute->HPMax = 10000;
    boss.Attribute->HP = 10000;
    // The boss needs attributes of its own, since its lost life is the maximum less the current
    // life.
    Player_AddPlayer("Monster-7", boss);
    setBoss("Monster-7");
    setBoss("Monster-8");
    EXPECT_EQ(getBoss(), ActorKey("Monster-7")) << "the first monster is the boss";
    frames(10, 0.1f);
    EXPECT_EQ(dps(), "0");
    // Life is changed on the stored actor, looked up by key, because that is the one the panel
    // reads. 10000 - 6995 = 3005 lost.
    Player_GetPlayers("Monster-7")->Attribute->HP = 6995;
    frames(90, 0.1f);
    // 3005 over about 10 s, the fraction dropped: an average over the whole trial.
    const int64_t average = std::stoll(dps());
    // About 10 s have run: 10 frames before the loss and 90 after it. 3005 / 10 is 300, and the
    // bounds leave room for how the elapsed time is summed. Dividing by the 9 s since the loss
    // would give 333.
    EXPECT_GE(average, 298);
    EXPECT_LE(average, 310);
    Player_Delete(ActorKey("Monster-7"));
    // Had the average still been computed, 2 more seconds would have lowered it to about 250.
    frames(20, 0.1f);
    EXPECT_EQ(dps(), std::to_string(average)) << "the last value once the boss is gone";
}

TEST_F(RealmTrialTest, TheWelcomeWordComesFromTheStepsTrialRow) {
    using Step = std::tuple<int, int, std::optional<int64_t>>;
    // (7, 9) and (8, 1) have neighbouring rows, while (12, 5) lies only four rows after (8, 1), as
    // one row per realm from realm 8 on would give. (15, 1) has no trial.
    for (const auto& [r, s, id] : {Step{3, 2, 6209}, Step{7, 9, 6242}, Step{8, 1, 6243}, Step{12, 5, 6247},
                                   Step{15, 1, std::nullopt}}) {
        EXPECT_EQ(realmTrialInstance(r, s), id) << r << "-" << s;
    }
    open(3, 2, 180);
    ASSERT_TRUE(Welcome_Node.get());
    EXPECT_EQ(Welcome_Node.get()->getLocalZOrder(), 20);
    CloseUI_JingJie_FuBen();
    EXPECT_FALSE(Welcome_Node.get());
    EXPECT_FALSE(Is_In_JingJieFuBen());
    EXPECT_TRUE(GetVisibleUI_Mian_JingJie().has_value()) << "the realm screen reopens";
    // Closing the trial has reopened the realm screen. It is closed here and given 30 frames to go
    // before the next panel is built.
    CloseUI_Mian_JingJie();
    frames(30);

    panel(3, 3);  // row 6210 reads "0"
    ASSERT_TRUE(UI_JingJie_FuBen());
    EXPECT_FALSE(Welcome_Node.get());
}

TEST_F(RealmTrialTest, LeavingAsksTheServerAndTheCompletionMarksTheButton) {
    open(1, 1, 180);
    tap(at(root_, kTrialLeave));
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
    EXPECT_TRUE(Is_In_JingJieFuBen()) << "the panel stays until the map changes";
    // The pointer must come from 2-53, the completion, and not from the tap on the button.
    EXPECT_FALSE(at(root_, kTrialLeave)->getChildByTag(kRealmPointerTag));
    CallBack_2_53();
    EXPECT_TRUE(at(root_, kTrialLeave)->getChildByTag(kRealmPointerTag));
    const size_t children = at(root_, kTrialLeave)->getChildren().size();
    // Repeated completions must not pile up pointers, so the child count after 100 more calls
    // equals the count after the first.
    for (int i = 0; i < 100; ++i) CallBack_2_53();
    EXPECT_EQ(at(root_, kTrialLeave)->getChildren().size(), children) << "the button keeps its one pointer";
    CloseUI_JingJie_FuBen();
    // With the panel closed, a late 2-53 must be harmless and a monster must not be kept as the
    // boss; the key stays at 0.
    CallBack_2_53();
    setBoss("Monster-9");
    EXPECT_EQ(getBoss(), ActorKey(int64_t{0})) << "nothing while closed";
}

}  // namespace
