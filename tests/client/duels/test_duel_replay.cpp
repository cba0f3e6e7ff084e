// The duel replay: the tilt, the countdown, the timelines by weapon kind, the blows, the three
// ends of a bout with the one 7-83, the quick end at and below the gate, the tournament mode,
// the wing rule and the floating numbers.
#include <gtest/gtest.h>

#include "client/duels/DuelReplay.h"
#include "client/duels/TournamentLists.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "DuelFixture.h"
#include "engine/platform/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

namespace {

using namespace client;

// Their table rows give kind 0 for the staff and kind 1 for the sword.
constexpr int64_t kStaff = 60003, kSword = 61005;

// Runs whole bouts in simulated time and checks the fighters, the screen and the 7-83 messages
// sent. The winner is fixed by the flag passed at opening, and the replay only has to act it out:
// blows lower the HP, and one end message follows when the bout is over. The left fighter is taken
// from role(), the right one from the data passed in. Player_PK() is shared state that outlives a
// screen, so a test that opens a second replay closes the first.
class DuelReplayTest : public testsupport::DuelFixture {
protected:
    // The player gets the same HP and score as opponent() gives by default, so in a plain bout the
    // flag and the weapons make the difference.
    void SetUp() override {
        DuelFixture::SetUp();
        role().YiFu_Ani_ID = 201002;
        role().WuQi_Ani_ID = kStaff;
        role().Attribute->HP = 5000;
        role().Attribute->FightScore = 3000;
    }
    static Duel_Fighter_Data opponent(int64_t weapon, int64_t hp = 5000, int64_t score = 3000, int64_t wing = 0) {
        Duel_Fighter_Data d;
        d.suitid = 202002;
        d.equipid = weapon;
        d.wingid = wing;
        d.sex = 0;
        d.hp = hp;
        d.fightscore = score;
        return d;
    }
    // A winFlag of 1 lets the player on the left win, and 0 lets the opponent win.
    engine::Node* open(const Duel_Fighter_Data& enemy, int winFlag) {
        engine::Node* root = UI_DaoHu_TiaoZhan_Main(enemy, winFlag);
        PushUI(root);
        return root;
    }
    // Time runs in frames of 1/60 s. The 0.5 rounds to the nearest frame, as a product just under
    // a whole number would otherwise lose one: 0.45 s is 27 frames.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5), 1.0f / 60); }
    // Collects the isquick value of every 7-83 still held by the socket, in sending order. Its
    // size therefore also counts the end messages, across bouts too unless the socket is cleared.
    std::vector<int> quickFlags() {
        std::vector<int> out;
        for (const auto& sent : socket.sent()) {
            if (sent.cmd != make_cmd(7, 83)) continue;
            netData::stEndRaceBattle end;
            end.ParseFromString(sent.body);
            out.push_back(end.isquick());
        }
        return out;
    }
    DuelPKFighter& left() { return Player_PK()[0]; }
    DuelPKFighter& right() { return Player_PK()[1]; }
};

TEST_F(DuelReplayTest, TheWinnerEmptiesTheLoserAndOneEndMessageFollows) {
    // All four weapon pairings are played, because the timelines and the share of HP a blow takes
    // depend on the weapon kind.
    for (int64_t weapon : {kStaff, kSword}) {
        for (int64_t mine : {kStaff, kSword}) {
            SCOPED_TRACE(testing::Message() << "player " << mine << " against " << weapon);
            socket.clear();
            role().WuQi_Ani_ID = mine;
            ASSERT_NE(open(opponent(weapon), 1), nullptr);
            // The field reads the other way round from the flag: 0 marks the side that wins and 1
            // the side that loses.
            EXPECT_EQ(left().winner, 0);
            EXPECT_EQ(right().winner, 1);
            // The tilt is at most 5 per cent in favour of the chosen winner: 3000 x 1.05 = 3150 on
            // the left and 3000 x 0.95 = 2850 on the right.
            EXPECT_GT(left().FightScore, 3000.0) << "the winner's tilt";
            EXPECT_LE(left().FightScore, 3150.0);
            EXPECT_GT(right().FightScore, 2850.0) << "the loser's tilt";
            EXPECT_LE(right().FightScore, 3000.0);
            seconds(3.9);
            EXPECT_EQ(right().HP, 5000.0) << "nothing lands during the countdown";
            seconds(6);
            EXPECT_EQ(right().HP, 0.0);
            EXPECT_GT(left().HP, 0.0);
            // The winner keeps at least 1 per cent, here 50 HP, however the loser's random blows
            // fall.
            EXPECT_GE(left().HP, 0.01 * 5000);
            EXPECT_EQ(quickFlags(), std::vector<int>{0});
            EXPECT_NE(getDaoHuReplayNode(), nullptr) << "the replay waits for its result";
            // The replay does not close itself here, and the next pass could not open one over it.
            CloseUI_DaoHu_TiaoZhan_Main();
            EXPECT_EQ(PlayerHP_Timer(), 0);
        }
    }
}

TEST_F(DuelReplayTest, AStrongerLoserKeepsItsBarYetLiesDeadAtTheEnd) {
    // With a tilt of 5 per cent the score ratio is at most 3150 / 28500, about 0.11, so the
    // winner's blows are too weak to empty the opponent.
    ASSERT_NE(open(opponent(kStaff, 5000, 30000), 1), nullptr);
    seconds(10);
    EXPECT_GT(right().HP, 0.0) << "the score ratio keeps the opponent's bar above zero";
    // The bar is at zero while the HP is not: the closing picture follows the win flag and not the
    // computed HP.
    EXPECT_FLOAT_EQ(getDaoHuReplayNode() ? FindWidByTagEx(getDaoHuReplayNode(), kReplayRightBar)->getScaleX() : -1, 0)
        << "the final bars show the loser empty";
    EXPECT_EQ(quickFlags(), std::vector<int>{0});
    EXPECT_GT(left().HP, 0.0);
    EXPECT_LT(left().HP, 0.06 * 5000) << "the loser's blows leave the winner 1 to 5 per cent";
}

TEST_F(DuelReplayTest, AnOpponentWithNoHpEndsTheBoutInTheFirstFrame) {
    ASSERT_NE(open(opponent(kSword, 0), 1), nullptr);
    // This frame lets the watch see the empty HP, well before the countdown is over. The delay is
    // then bracketed: nothing after 0.45 s, the message by 0.55 s.
    frames(1);
    seconds(0.45);
    EXPECT_TRUE(quickFlags().empty());
    seconds(0.1);
    EXPECT_EQ(quickFlags(), std::vector<int>{0}) << "0.5 s after the watch fired";
    // Ten more seconds pass the point where the timelines would have ended the bout, which must
    // not send a second 7-83.
    seconds(10);
    EXPECT_EQ(quickFlags().size(), 1u) << "the timelines' ends send nothing more";
}

TEST_F(DuelReplayTest, TheQuickEndAtTheGateSkipsTheFightBelowItOnlyTells) {
    ASSERT_NE(open(opponent(kSword), 0), nullptr);
    engine::Node* requirement = FindWidByTagEx(getDaoHuReplayNode(), kReplayRequirement);
    EXPECT_TRUE(requirement->isVisible());
    EXPECT_EQ(texts(requirement), "VIP3级或主角40级");
    seconds(1);
    // The role meets neither condition yet, so the tap gives only the message and the replay
    // carries on.
    duelQuickEndTap();
    EXPECT_EQ(shown().back(), 380099);
    EXPECT_EQ(sysMsgQueue(2).back().sMsg.value_or(""), "VIP3级或主角40级可跳过战斗");
    seconds(5);
    EXPECT_LT(left().HP, 5000.0) << "below the gate the replay goes on";
    CloseUI_DaoHu_TiaoZhan_Main();

    // Either condition is enough, so VIP level 3 alone opens the quick end.
    role().viplvl = 3;
    ASSERT_NE(open(opponent(kSword), 0), nullptr);
    EXPECT_FALSE(FindWidByTagEx(getDaoHuReplayNode(), kReplayRequirement)->isVisible());
    // At 1.5 s the countdown is still running, so the tap has to cancel the fight before its first
    // blow.
    seconds(1.5);
    duelQuickEndTap();
    auto* countdown = FindWidByTagEx(getDaoHuReplayNode(), kReplayCountdown);
    frames(1);
    EXPECT_FALSE(countdown->isVisible());
    seconds(0.5);
    // The socket was not cleared since the first replay, so a single entry also shows that closing
    // that one after 6 s sent no 7-83.
    EXPECT_EQ(quickFlags(), std::vector<int>{1});
    seconds(8);
    EXPECT_EQ(left().HP, 5000.0) << "the fight never started";
    EXPECT_EQ(quickFlags().size(), 1u);
    // The HP is still full, but the bar goes to zero because the flag names the player as the
    // loser.
    EXPECT_FLOAT_EQ(FindWidByTagEx(getDaoHuReplayNode(), kReplayLeftBar)->getScaleX(), 0) << "the player lost";
}

TEST_F(DuelReplayTest, ATournamentBoutShowsItsResultAndSendsNothing) {
    // The result that opens over the replay at the end takes its widgets from this layout, so it
    // is loaded first.
    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/tournament.json");
    Duel_Fighter_Data me = opponent(kStaff);
    me.Name = "甲";
    Duel_Fighter_Data enemy = opponent(kStaff);
    enemy.Name = "乙";
    // In this mode the left fighter comes from me and not from role(), as the names checked at the
    // end show.
    engine::Node* root = UI_DaoHu_TiaoZhan_Main(enemy, 1, true, &me);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(UI_DaoHu_TiaoZhan_Main(enemy, 1, true, &me), nullptr) << "one replay at a time";
    EXPECT_FALSE(FindWidByTagEx(root, kReplayQuick)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(root, kReplayRequirement)->isVisible());
    seconds(12);
    EXPECT_TRUE(quickFlags().empty());
    ASSERT_TRUE(GetVisibleUI_Tournaments_Win()) << "the bout result opens over the replay";
    EXPECT_EQ(Player_PK()[0].Name, "甲");
    EXPECT_EQ(Player_PK()[1].Name, "乙");
}

TEST_F(DuelReplayTest, BlowsFollowTheScoresAndNeverPassTheHpLeft) {
    DuelPKFighter a, t;
    a.Category = 1;
    t.Category = 2;
    ASSERT_NE(open(opponent(kStaff), 1), nullptr);
    // The target is made by hand and borrows the node of the open replay's right fighter.
    t.Sender = right().Sender;
    a.winner = 0;
    a.FightScore = 2000;
    t.FightScore = 1000;
    t.MaxHp = t.HP = 8100;
    t.WeaponType = 0;
    // A winner's blow is MaxHp over the divisor of the target's weapon kind, times attacker score
    // over target score. For a staff target that is 8100 / 8.1 x 2000 / 1000 = 2000.
    Calculation_HP(a, t, 8.1, 1, 7.5);
    EXPECT_DOUBLE_EQ(t.HP, 8100 - 2000.0) << "base 1000 times the ratio 2";
    t.WeaponType = 1;
    Calculation_HP(a, t, 8.1, 1, 7.5);
    // 8100 / 7.5 = 1080, doubled to 2160, which leaves 3940.
    EXPECT_NEAR(t.HP, 6100 - 8100 / 7.5 * 2, 1e-9) << "a sword target takes the sword divisor";
    t.WeaponType = 2;
    const double before = t.HP;
    Calculation_HP(a, t, 8.1, 1, 7.5);
    EXPECT_EQ(t.HP, before) << "a target of another kind takes nothing";
    // The kind has to go back to 0 first, since kind 2 takes no damage and would hide the case. A
    // score of 0 cannot serve as a divisor, so it has its own rule.
    t.WeaponType = 0;
    t.FightScore = 0;
    Calculation_HP(a, t, 8.1, 1, 7.5);
    EXPECT_EQ(t.HP, 0.0) << "a target score of 0 takes the whole HP";
    // From here the attacker is the loser, whose blows ignore the scores: the target's score is
    // still 0 and yet its HP is not all taken. A blow is 10000 / 10 = 1000 times a random factor
    // from 0.9501 to 0.99, so ten of them leave the winner 1 to 5 per cent.
    a.winner = 1;
    for (int i = 0; i < 50; ++i) {
        // The HP is refilled on each pass, because a blow is cut to the HP left and the lower
        // bound would fail once it ran short.
        t.HP = t.MaxHp = 10000;
        Calculation_HP(a, t, 10, 1, 10);
        EXPECT_GE(10000 - t.HP, 950.1 - 1e-9);
        EXPECT_LE(10000 - t.HP, 990.0 + 1e-9);
    }
    // The blow of at least 950 is cut to the 5 left, so the HP stops at 0 and does not turn
    // negative.
    t.HP = 5;
    Calculation_HP(a, t, 10, 1, 10);
    EXPECT_EQ(t.HP, 0.0);
}

TEST_F(DuelReplayTest, ANumberRisesHoldsDriftsAndGoes) {
    ASSERT_NE(open(opponent(kStaff), 1), nullptr);
    engine::Node* node = right().Sender.get();
    const size_t before = node->getChildrenCount();
    // The sign is dropped and the fraction cut, not rounded: -12.7 shows as 12.
    Player_NumDisplay_DaoHu(2, {0, 1}, 0, -12.7);
    Player_NumDisplay_DaoHu(2, {0, 1}, 0, std::nullopt);
    ASSERT_EQ(node->getChildrenCount(), before + 2);
    std::vector<engine::TextAtlas*> numbers;
    for (const auto& child : node->getChildren())
        if (auto* n = dynamic_cast<engine::TextAtlas*>(child.get())) numbers.push_back(n);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->getString(), "12");
    EXPECT_EQ(numbers[1]->getString(), "0") << "absent counts as 0";
    for (auto* n : numbers) {
        EXPECT_GE(n->getPositionX(), right().posx - 50);
        EXPECT_LE(n->getPositionX(), right().posx + 50);
        EXPECT_GE(n->getPositionY(), right().posy + 201);
        EXPECT_LE(n->getPositionY(), right().posy + 220);
        EXPECT_EQ(n->getLocalZOrder(), kNumberZ);
    }
    seconds(0.3);
    EXPECT_FLOAT_EQ(numbers[0]->getScale(), 1);
    // At 1.4 s both numbers are still there, and at 1.7 s they are gone. The pointers in numbers
    // must not be used after that.
    seconds(1.1);
    EXPECT_EQ(node->getChildrenCount(), before + 2);
    seconds(0.3);
    EXPECT_EQ(node->getChildrenCount(), before) << "1.6 s in all";
    // A number is still running when the screen closes, and the frames that follow must not touch
    // the removed node.
    Player_NumDisplay_DaoHu(2, {0, 1}, 0, 7);
    CloseUI_DaoHu_TiaoZhan_Main();
    frames(2);
    EXPECT_EQ(right().Sender.get(), nullptr) << "the number went with the screen";
}

TEST_F(DuelReplayTest, TheWingRuleAndWeaponKinds) {
    struct Case {
        int64_t sex, code, first, second;
        int shader;
    };
    // Sex 0 takes the code and the code plus 1000, sex 1 the code minus 1000 and the code. In
    // 40133 and 40173 the tens digit selects the shader, 3 giving 8 and 7 giving 12, and becomes 0
    // in the wing ids. Codes 10 and 0 mean no wings.
    for (const Case& c : {Case{0, 921305, 921305, 922305, 0}, Case{1, 921305, 920305, 921305, 0},
                          Case{0, 40133, 40103, 41103, 8}, Case{0, 40173, 40103, 41103, 12},
                          Case{0, 10, 0, 0, 0}, Case{1, 0, 0, 0, 0}}) {
        const WingHalves w = CalculateWinId(c.sex, c.code);
        EXPECT_EQ(w.first, c.first) << c.code;
        EXPECT_EQ(w.second, c.second) << c.code;
        EXPECT_EQ(w.firstShader, c.shader) << c.code;
        EXPECT_EQ(w.secondShader, c.shader) << c.code;
    }
    EXPECT_EQ(duelWeaponKind(kSword), 1);
    EXPECT_EQ(duelWeaponKind(kStaff), 0);
    EXPECT_EQ(duelWeaponKind(12345), 0) << "a missing row plays as a staff";
    ASSERT_NE(FindIndexByWeaponType(kSword), nullptr);
    EXPECT_EQ(FindIndexByWeaponType(kSword)->integer("Type"), 1);
    EXPECT_EQ(FindIndexByWeaponType(12345), nullptr);
    EXPECT_EQ(FindActionLevelString("_run"), 6);
    EXPECT_EQ(FindActionLevelString("_fly"), 0);
    // The result uses the same marks as the winner field, 0 for the winner. Thirty runs show that
    // chance does not overturn a score twice as high.
    for (int i = 0; i < 30; ++i) {
        const auto [a, b] = PK_ZhanLi(1000, 2000);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 0);
    }
    EXPECT_EQ(PK_ZhanLi(3000, 1000).second, 1);
}

TEST_F(DuelReplayTest, AWingedOpponentGetsItsHalvesAndAPlainOneNone) {
    ASSERT_NE(open(opponent(kSword, 5000, 3000, 40133), 1), nullptr);
    EXPECT_EQ(right().L_WingID, 40103);
    EXPECT_EQ(right().R_WingID, 41103);
    EXPECT_EQ(right().L_WingShaderID, 8);
    engine::Node* node = right().Sender.get();
    ASSERT_NE(node->getChildByTag(kLayerClothes), nullptr);
    // The weapon at 8 is drawn over the second wing half at 5.
    EXPECT_EQ(node->getChildByTag(kLayerWeapon)->getLocalZOrder(), 8);
    ASSERT_NE(node->getChildByTag(kLayerWingFirst), nullptr);
    EXPECT_EQ(node->getChildByTag(kLayerWingSecond)->getLocalZOrder(), 5);
    CloseUI_DaoHu_TiaoZhan_Main();
    ASSERT_NE(open(opponent(kSword), 1), nullptr);
    // The fighter record outlives the screen, so the wing ids of the bout before must be reset, or
    // this opponent would inherit them.
    EXPECT_EQ(right().L_WingID, 0);
    EXPECT_EQ(right().Sender.get()->getChildByTag(kLayerWingFirst), nullptr);
}

}  // namespace

#include "client/duels/DuelResult.h"

namespace {

TEST_F(DuelReplayTest, TheUncalledEntriesStillWork) {
    ASSERT_NE(open(opponent(kStaff), 1), nullptr);
    SetVisibleUI_DaoHu_TiaoZhan_Main(false);
    EXPECT_EQ(GetVisibleUI_DaoHu_TiaoZhan_Main(), false);
    UpdateUI_DaoHu_TiaoZhan_Main();
    engine::Node* node = right().Sender.get();
    const size_t before = node->getChildrenCount();
    Player_NumDisplay_DaoHu(2, {0, 1}, 0, 5);
    // This stops the number's animation without removing it, so the child is still counted after 3
    // s, though a running number is gone after 1.6 s.
    Player_NumDisplay_Close_DaoHu(2);
    seconds(3);
    EXPECT_EQ(node->getChildrenCount(), before + 1) << "a stopped number stays where it was";
    CloseUI_DaoHu_TiaoZhan_Main();
    EXPECT_FALSE(GetVisibleUI_DaoHu_TiaoZhan_Main());

    PushUI(UI_DaoHu_Win(1, 1, 1, 0));
    SetVisibleUI_DaoHu_Win(false);
    EXPECT_EQ(GetVisibleUI_DaoHu_Win(), false);
    // Only the win screen is open at this point, so the getter of the defeat screen must not
    // answer for it.
    EXPECT_FALSE(GetVisibleUI_DaoHu_ShiBai());
    PushUI(UI_DaoHu_ShiBai(1, 1, 1, 0));
    SetVisibleUI_DaoHu_ShiBai(false);
    EXPECT_EQ(GetVisibleUI_DaoHu_ShiBai(), false);
}

}  // namespace
