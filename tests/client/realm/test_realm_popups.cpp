// The break-through popup (its gains, ring and auto close), the no-talent-point prompt, and the
// talent and reset screens with 2-29 and 2-147.
#include <gtest/gtest.h>

#include "RealmFixture.h"
#include "client/frame/Commands.h"
#include "client/realm/RealmLvUp.h"
#include "client/realm/RealmPages.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTalent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using namespace client::realmtag;
using testsupport::RealmFixture;

// These tests drive the popup and talent screens the way the client does: server replies go
// straight into their handlers, buttons are tapped, and the results are read back from node texts,
// client state and the fake socket. The helpers build a screen through its UI function and add the
// returned root to the scene, because frames and taps act on what is placed there. A UI function
// returns null when it refuses to open, so a null root is a result some tests expect. The root is
// kept so that later lookups by tag start from it.
class RealmPopupTest : public RealmFixture {
protected:
    engine::Node* popup(int realm, int subLevel) {
        root_ = UI_JingJie_LvUp(realm, subLevel);
        if (root_) scene->addChild(root_);
        return root_;
    }
    // Collects the bonus rows in list order, so the comparison covers both order and text. The
    // list is used without a null check, so a popup must be open.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        auto* list = dynamic_cast<engine::ListView*>(at(root_, kLvUpList));
        for (engine::Widget* row : list->getItems()) out.push_back(textAt(row, kLvUpRowText));
        return out;
    }
    engine::Node* root_ = nullptr;
};

// The arguments name the step now reached, while the popup describes the one before it. (3, 1)
// follows (2, 4), which is key 7: three steps in realm 1 plus four in realm 2. Table rows are
// cumulative, so the step's own power is row 7's less row 6's.
TEST_F(RealmPopupTest, ThePopupListsWhatTheStepJustPassedGave) {
    ASSERT_TRUE(popup(3, 1));
    EXPECT_EQ(laidAt(root_, kLvUpTalent), "天赋点数+2") << "the last row of realm 2's own dwPoint";
    EXPECT_EQ(laidAt(root_, kLvUpReincarnation), "转生次数+1");
    EXPECT_EQ(rows(), (std::vector<std::string>{"生命：240", "防御：24", "攻击：30", "命中：6", "闪避：4",
                                                "暴击：4", "抗暴：2"}));
    EXPECT_EQ(textAt(root_, kLvUpPower),
              std::to_string(realmPower(bonusesOfRow(realmRowOfKey(7))) - realmPower(bonusesOfRow(realmRowOfKey(6)))));
    EXPECT_EQ(UI_JingJie_LvUp(3, 2), nullptr) << "no second popup while one is open";
}

// Reaching (1, 2) means step (1, 1) was passed. Key 1 has no row before it, so its whole power
// counts as the gain.
TEST_F(RealmPopupTest, TheFirstStepsPopupComparesWithNothing) {
    ASSERT_TRUE(popup(1, 2));
    EXPECT_EQ(laidAt(root_, kLvUpReincarnation), "转生次数+0");
    EXPECT_EQ(rows().front(), "生命：120");
    EXPECT_EQ(textAt(root_, kLvUpPower), std::to_string(realmPower(bonusesOfRow(realmRowOfKey(1)))));
    // Closed first, because an open popup would also make the next call return null and hide the
    // reason being tested.
    CloseUI_JingJie_LvUp();
    EXPECT_EQ(popup(1, 1), nullptr) << "no step before the first";
}

TEST_F(RealmPopupTest, TheRingTurnsAndThePopupClosesItselfAfterFourSeconds) {
    ASSERT_TRUE(popup(2, 2));
    engine::Node* ring = at(root_, kLvUpRing);
    frames(10);
    // Ten frames turn the ring by 30 degrees, which is 3 a frame.
    EXPECT_FLOAT_EQ(ring->getRotation(), 30);
    // The totals at the checks are 65, 125, 185 and 245 frames. Each lies five frames past a whole
    // second, so a small rounding in the summed frame times can't change the text.
    frames(55);  // past one second
    EXPECT_EQ(laidAt(root_, kLvUpCountdown), "3秒后自动关闭");
    frames(60);
    EXPECT_EQ(laidAt(root_, kLvUpCountdown), "2秒后自动关闭");
    frames(60);
    EXPECT_EQ(laidAt(root_, kLvUpCountdown), "1秒后自动关闭");
    EXPECT_TRUE(GetVisibleUI_JingJie_LvUp().has_value());
    frames(60);
    EXPECT_FALSE(GetVisibleUI_JingJie_LvUp().has_value());
}

class RealmTalentTest : public RealmFixture {
protected:
    // Feeds 2-29 directly to its handler: weapon1 is the sword's points, weapon2 the staff's and
    // canuse the unspent ones.
    static void points(int sword, int staff, int unspent) {
        netData::stSendPlayerRealmProperty m;
        m.set_weapon1(sword);
        m.set_weapon2(staff);
        m.set_canuse(unspent);
        CallBack_2_29(m);
    }
    engine::Node* talent() {
        root_ = UI_TianFu();
        if (root_) scene->addChild(root_);
        return root_;
    }
    engine::Node* root_ = nullptr;
};

TEST_F(RealmTalentTest, TheScreenShowsThePointsAndChangesOnlyWith229) {
    points(35, 3, 0);
    ASSERT_TRUE(talent());
    EXPECT_EQ(textAt(root_, kTalentSwordPoints), "35");
    EXPECT_EQ(textAt(root_, kTalentSwordPercent), "34%");
    EXPECT_EQ(textAt(root_, kTalentStaffPercent), "3%");
    EXPECT_EQ(textAt(root_, kTalentUnspent), "0");
    // With nothing to spend, the add button opens the prompt that leads to the realm screen and
    // sends no request.
    tap(at(root_, kTalentSwordAdd));
    EXPECT_EQ(socket.count(make_cmd(2, 145)), 0) << "no unspent point";
    EXPECT_TRUE(GetVisibleUI_GoToJingJie().has_value());
    CloseUI_GoToJingJie();

    // The open screen takes the new values from the reply itself, with no update call in between.
    points(35, 3, 1);
    EXPECT_EQ(textAt(root_, kTalentUnspent), "1");
    tap(at(root_, kTalentStaffAdd));
    ASSERT_EQ(socket.count(make_cmd(2, 145)), 1);
    const auto sent = socket.last<netData::stQueryAddRealmSkillPoint>(make_cmd(2, 145));
    // The request carries the points to add, not the new totals: 0 for the sword and 1 for the
    // staff, although the staff already has 3.
    EXPECT_EQ(std::pair(sent.weapon1(), sent.weapon2()), std::pair(0, 1));
    EXPECT_EQ(textAt(root_, kTalentUnspent), "1") << "only 2-29 changes the values";
    EXPECT_EQ(get_LeftTianFuDian(), 1);
}

TEST_F(RealmTalentTest, TheResetCostsAHundredYuanbao) {
    Actor_Data& role = mainRole();
    role.yb = 99;
    ASSERT_TRUE(talent());
    tap(at(root_, kTalentReset));
    // The tap above has already opened the reset screen, so this call returns null. It is closed
    // and opened again to get hold of its root.
    engine::Node* reset = UI_Rebuild_TianFu();
    EXPECT_EQ(reset, nullptr) << "already open";
    ASSERT_TRUE(GetVisibleUI_Rebuild_TianFu().has_value());
    CloseUI_Rebuild_TianFu();
    reset = UI_Rebuild_TianFu();
    ASSERT_TRUE(reset);
    scene->addChild(reset);
    EXPECT_EQ(textAt(reset, kResetCost), "100元宝");
    // 99 is one short of the cost: message 36006 appears, nothing is sent and the screen closes.
    tap(at(reset, kResetConfirm));
    EXPECT_TRUE(shown(36006));
    EXPECT_EQ(socket.count(make_cmd(2, 146)), 0);
    EXPECT_FALSE(GetVisibleUI_Rebuild_TianFu().has_value());

    // Exactly 100 is enough, which fixes the comparison at the boundary.
    role.yb = 100;
    reset = UI_Rebuild_TianFu();
    scene->addChild(reset);
    tap(at(reset, kResetConfirm));
    EXPECT_EQ(socket.count(make_cmd(2, 146)), 1);

    reset = UI_Rebuild_TianFu();
    netData::stQueryResetRealmSkillPointRet ret;
    // A reply with error code 2 gives message 36007 and leaves no reset screen open.
    ret.set__errorcode(2);
    CallBack_2_147(ret);
    EXPECT_TRUE(shown(36007));
    EXPECT_FALSE(GetVisibleUI_Rebuild_TianFu().has_value());
}

TEST_F(RealmTalentTest, ThePromptsGoButtonTurnsTheRealmScreenToTheCurrentPage) {
    mainRole();
    engine::Node* main = UI_Mian_JingJie(false, nullptr);
    ASSERT_TRUE(main);
    scene->addChild(main);
    // The panel reply must come before the tap, since it tells the realm screen which page is
    // current, here realm 2.
    panel(2, 2);
    points(0, 0, 0);
    ASSERT_TRUE(talent());
    engine::Node* prompt = UI_GoToJingJie();
    ASSERT_TRUE(prompt);
    scene->addChild(prompt);
    // One tap closes the prompt and the talent screen and opens realm 2's page on the realm screen
    // below. The challenge button shows because the trial of (2, 2) has not been passed.
    tap(at(prompt, kPromptGo));
    EXPECT_FALSE(GetVisibleUI_GoToJingJie().has_value());
    EXPECT_FALSE(GetVisibleUI_TianFu().has_value());
    EXPECT_TRUE(realmStagePageRoot(2));
    EXPECT_TRUE(visibleAt(main, kMainChallenge));
}

TEST_F(RealmTalentTest, TheRealmScreensTalentButtonGlowsWhilePointsRemain) {
    mainRole();
    engine::Node* main = UI_Mian_JingJie(false, nullptr);
    ASSERT_TRUE(main);
    scene->addChild(main);
    panel(1, 1);
    auto* button = dynamic_cast<engine::Button*>(at(main, kMainTalent));
    EXPECT_EQ(button->getRendererNormal()->getOpacity(), 255) << "no unspent points";
    points(0, 0, 2);
    // The update redraws the main screen from the points 2-29 has just stored. While points
    // remain, the button's normal picture is fully transparent, so opacity 0 is the sign of the
    // glow.
    UpdateUI_Mian_JingJie(0);
    EXPECT_EQ(button->getRendererNormal()->getOpacity(), 0);
}

}  // namespace
