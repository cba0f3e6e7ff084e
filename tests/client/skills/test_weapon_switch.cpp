// The weapon switch: the requests of the three buttons with their refusals, the server's reply,
// applying a switch (first report, silent, toggle, banner, cooldown, switch cast), and the
// weapon-change widget with its switched-off tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillBarFixture.h"
#include "about_package.pb.h"
#include "client/frame/Commands.h"
#include "client/world/GameScene.h"

namespace {

using namespace client;
using testsupport::SkillBarFixture;

// Follows a weapon switch from the button to the server's reply and on to the weapon in hand. A
// button normally only sends a request, and the weapon changes when a reply is fed; the story
// instance is the exception and switches at once. An applied switch starts the cooldown, redraws
// the bar and, unless it is silent, casts the other weapon's switch skill. The weapon, the
// cooldown and the first-report flag are globals, so SetUp brings them to a known start: sword in
// hand and the first report used up.
const int kSwitchCmd = make_cmd(3, 27);

class WeaponSwitchTest : public SkillBarFixture {
protected:
    void SetUp() override {
        SkillBarFixture::SetUp();
        learn(swordAndStaff());
        openBar();
        // Records the kind of each banner in order: 1 for the sword, 2 for the staff.
        skillBarHooks().weaponBanner = [this](int kind) { banners.push_back(kind); };
        // The first report of the run (2-64 at login) only sets the weapon.
        ChangeWeapon_UI_Main_Skill(kSwordWeaponPos, true);
        // With the first report spent and no cooldown running, the next change in a test counts as
        // a real switch.
        ASSERT_EQ(FirstWeaponInit, 0);
        ASSERT_EQ(WeaponChangeCD, 0);
    }
    void TearDown() override {
        // The banner hook holds this fixture's pointer, and one test adds a hook that refers to a
        // local variable. Both must be gone before those objects are.
        skillBarHooks() = {};
        SkillBarFixture::TearDown();
    }
    void reply(int errorcode, std::optional<int> pos) {
        netData::stActiveWeaponChange body;
        body.set_errorcode(errorcode);
        if (pos) body.set_activepos(*pos);
        socket.feed(kSwitchCmd, body);
    }
    engine::Node* switchButton() { return widget(kWeaponSwitchButtonTag); }

    std::vector<int> banners;
};

TEST_F(WeaponSwitchTest, TheFirstReportOnlySetsTheWeapon) {
    // Undoes the report made in SetUp, so that the next call is treated as the first of the run
    // again.
    resetActiveWeapon();
    ChangeWeapon_UI_Main_Skill(kStaffWeaponPos, true);
    EXPECT_EQ(GetNowWeapon(), kWeaponStaff);
    EXPECT_EQ(WeaponChangeCD, 0);
    EXPECT_EQ(FirstWeaponInit, 0);
    EXPECT_TRUE(GetShowSkilList().empty()) << "no refresh yet";

    // A later silent report switches with cooldown and redraw, but without banner or cast.
    ChangeWeapon_UI_Main_Skill(kSwordWeaponPos, true);
    EXPECT_EQ(GetNowWeapon(), kWeaponSword);
    EXPECT_EQ(WeaponChangeCD, kWeaponChangeCooldown);
    EXPECT_EQ(GetShowSkilList().size(), 4u);
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(usedSkills().empty());
}

TEST_F(WeaponSwitchTest, TheReplyAppliesTheServersWeaponOrShowsItsRefusal) {
    reply(2, kStaffWeaponPos);
    // With a non-zero error code the position in the reply is ignored: it names the staff, but the
    // sword stays.
    EXPECT_EQ(shownMessages(), std::vector<int>{25002});
    EXPECT_EQ(GetNowWeapon(), kWeaponSword);

    // Shown on purpose, because only a visible button can prove that the switch hides it.
    widget(kTransformSkillButtonTag)->setVisible(true);
    role().ActionLevel = 2;
    reply(0, kStaffWeaponPos);
    EXPECT_EQ(GetNowWeapon(), kWeaponStaff);
    EXPECT_EQ(WeaponChangeCD, kWeaponChangeCooldown);
    EXPECT_EQ(banners, std::vector<int>{2});
    EXPECT_FALSE(widget(kTransformSkillButtonTag)->isVisible());
    EXPECT_LT(role().ActionLevel, 6) << "the switch cast passed the action test and plays";
    // The staff's switch skill at the sword's specialization level (1).
    EXPECT_EQ(usedSkills(), std::vector<int64_t>{20000001});
    EXPECT_EQ(picture(switchButton()), "res/img/skill_icon/13902.png");
    EXPECT_TRUE(Shader_CD_Running(switchButton()));
    EXPECT_EQ(GetShowSkilList(), (SkillBarSlots{{1, 4}})) << "the bar shows the staff's slots";

    // A reply naming the active weapon repeats the banner and the cast.
    reply(0, kStaffWeaponPos);
    EXPECT_EQ(banners, (std::vector<int>{2, 2}));
    EXPECT_EQ(usedSkills().size(), 2u);

    // A position that names no weapon leaves the weapon.
    reply(0, 7);
    EXPECT_EQ(GetNowWeapon(), kWeaponStaff);
}

TEST_F(WeaponSwitchTest, ToggleWinsAndTheQuietFormsSkipTheBanner) {
    // With the toggle set, the position is ignored: the sword is in hand and the call names the
    // sword, but the staff comes out. The next call does the same the other way round.
    ChangeWeapon_UI_Main_Skill(kSwordWeaponPos, false, true);
    EXPECT_EQ(GetNowWeapon(), kWeaponStaff);
    ChangeWeapon_UI_Main_Skill(kStaffWeaponPos, false, true);
    EXPECT_EQ(GetNowWeapon(), kWeaponSword);
    EXPECT_EQ(banners, (std::vector<int>{2, 1}));
    // The sword's switch skill is cast at the staff's level.
    EXPECT_EQ(usedSkills().back(), 10000001);

    ChangeWeapon_UI_Main_Skill_SpecialWithoutShake(kStaffWeaponPos);
    EXPECT_EQ(GetNowWeapon(), kWeaponStaff);
    // A global flag, so it is set back right after the one call that needs it.
    Test_OffLine_Mode = true;
    ChangeWeapon_UI_Main_Skill(kSwordWeaponPos);
    Test_OffLine_Mode = false;
    EXPECT_EQ(GetNowWeapon(), kWeaponSword);
    EXPECT_EQ(banners, (std::vector<int>{2, 1})) << "no banner without shake nor offline";
    // Two casts come from the toggles above and two from the quiet forms.
    EXPECT_EQ(usedSkills().size(), 4u) << "both still cast";
}

TEST_F(WeaponSwitchTest, TheBarsSwitchButtonSendsThenChecksTheLevel) {
    struct Case {
        const char* what;
        int level;
        int stun;
        double cooldown;
        int action;
        bool storyMap;
        bool sent;
        std::optional<int> message;
    };
    const Case cases[] = {
        {"unlocked", 30, 0, 0, 7, false, true, std::nullopt},
        {"stunned", 30, 1, 0, 7, false, false, 200048},
        {"cooling", 30, 0, 4, 7, false, false, 200010},
        {"casting", 30, 0, 0, 3, false, false, std::nullopt},
        {"below the unlock level", 29, 0, 0, 7, false, true, 380118},
    };
    for (const Case& c : cases) {
        // The counts and messages below are exact, so what the case before left behind has to go.
        socket.clear();
        resetSysMsg();
        role().Attribute->Level = c.level;
        role().Stun = c.stun;
        role().ActionLevel = c.action;
        // Written in each case, so the 4 of the cooling case does not leak into the next one.
        WeaponChangeCD = c.cooldown;
        touch(switchButton());
        EXPECT_EQ(socket.count(kSwitchCmd), c.sent ? 1 : 0) << c.what;
        if (c.sent) {
            const auto request = socket.last<netData::stActiveWeaponChange>(kSwitchCmd);
            // The field is set explicitly to 0. The widget's plain button leaves it out, so the
            // two requests differ even though both read as 0.
            EXPECT_TRUE(request.has_errorcode()) << c.what;
            EXPECT_EQ(request.errorcode(), 0) << c.what;
        }
        EXPECT_EQ(shownMessages(), c.message ? std::vector<int>{*c.message} : std::vector<int>{})
            << c.what;
        // Even an accepted press leaves the sword in hand until a reply arrives.
        EXPECT_EQ(GetNowWeapon(), kWeaponSword) << c.what << ": the reply decides";
    }
}

TEST_F(WeaponSwitchTest, TheStoryInstanceSwitchesAtOnceBelowTheUnlockLevel) {
    role().Attribute->Level = 10;
    // Set to the sword's model first, so that the change to the staff's model can be seen.
    role().WuQi_Ani_ID = kSwordWeaponModel;
    GameScene_SetNowMapID(kPrologueMap);
    std::vector<std::string> cancels;
    skillBarHooks().cancelAimedCast = [&] { cancels.push_back("cancel"); };
    g_31015_Click();
    EXPECT_EQ(socket.count(kSwitchCmd), 1) << "the request still leaves";
    // No reply has been fed yet, so the switch was made by the client alone, and at level 10,
    // where the bar's button would normally show its refusal.
    EXPECT_EQ(GetNowWeapon(), kWeaponStaff);
    EXPECT_EQ(role().WuQi_Ani_ID, kStaffWeaponModel);
    EXPECT_EQ(cancels.size(), 1u);
    // A reply on top applies the server's weapon.
    reply(0, kSwordWeaponPos);
    EXPECT_EQ(GetNowWeapon(), kWeaponSword);
}

TEST_F(WeaponSwitchTest, TheWidgetsButtonsSendWithoutTheLevelTest) {
    engine::Node* change = Get_UI_Main_WeaponChange();
    ASSERT_NE(change, nullptr);
    engine::Node* plain = FindWidByTag(change, kWeaponWidgetButtonTag);
    engine::Node* guide = FindWidByTag(change, kWeaponWidgetButtonVisibleTag);
    ASSERT_TRUE(plain && guide);
    // Far below the level of 30 that the bar's button asks for, so a level test in this path would
    // show up as a message.
    role().Attribute->Level = 1;
    role().ActionLevel = 2;

    touch(plain);
    ASSERT_EQ(socket.count(kSwitchCmd), 1);
    EXPECT_FALSE(socket.last<netData::stActiveWeaponChange>(kSwitchCmd).has_errorcode())
        << "14216 sets no field";
    EXPECT_TRUE(shownMessages().empty()) << "no unlock test";

    // Called directly, with 2 as the release phase, to reach the handler while its button is still
    // hidden.
    pressWeaponWidgetButton(kWeaponWidgetButtonVisibleTag, 2, guide);
    EXPECT_EQ(socket.count(kSwitchCmd), 1) << "62183 only while it is visible";
    guide->setVisible(true);
    touch(guide);
    ASSERT_EQ(socket.count(kSwitchCmd), 2);
    EXPECT_TRUE(socket.last<netData::stActiveWeaponChange>(kSwitchCmd).has_errorcode());

    // Every phase zooms and tests the stun; the cooldown is tested on release.
    pressWeaponWidgetButton(kWeaponWidgetButtonTag, 0, plain);
    EXPECT_FLOAT_EQ(plain->getScale(), 1.2f);
    role().Stun = 1;
    pressWeaponWidgetButton(kWeaponWidgetButtonTag, 1, plain);
    EXPECT_EQ(shownMessages(), std::vector<int>{200048});
    role().Stun = 0;
    // Drops the stun message, so the next check sees only what the release shows.
    resetSysMsg();
    WeaponChangeCD = 12;
    pressWeaponWidgetButton(kWeaponWidgetButtonTag, 2, plain);
    // The release sets the size back even though the cooldown refuses the switch, so a refused
    // press does not leave the button enlarged.
    EXPECT_FLOAT_EQ(plain->getScale(), 1.0f);
    EXPECT_EQ(shownMessages(), std::vector<int>{200010});
    EXPECT_EQ(socket.count(kSwitchCmd), 2);
}

TEST_F(WeaponSwitchTest, ASwitchRightAfterAnotherWaitsThirtySeconds) {
    reply(0, kStaffWeaponPos);
    resetSysMsg();
    // 60 frames make a second, so this is 1740 frames or 29 seconds, one short of the end of the
    // cooldown.
    frames(60 * 29);
    g_31015_Click();
    EXPECT_EQ(shownMessages(), std::vector<int>{200010});
    EXPECT_EQ(socket.count(kSwitchCmd), 0);
    // Brings the total to 1830 frames, 30.5 seconds. The cooldown stops at exactly 0 and does not
    // run below it.
    frames(90);
    EXPECT_EQ(WeaponChangeCD, 0);
    g_31015_Click();
    // The first click was refused without sending, so this is the only request of the test.
    EXPECT_EQ(socket.count(kSwitchCmd), 1);
}

// Uses no fixture, so no bar has been opened and the widget does not exist.
TEST(WeaponChangeWidget, ItIsNotThereBeforeTheBarAndTheTipShowsNothing) {
    EXPECT_EQ(Get_UI_Main_WeaponChange(), nullptr);
    EXPECT_EQ(GetVisibleUI_Main_WeaponChange(), std::nullopt);
    // Has to pass without effect when there is no widget to show or hide.
    SetVisibleUI_Main_WeaponChange(false);
    // The tip gives null with a name and with an empty text alike, and nothing is left visible
    // afterwards.
    EXPECT_EQ(UI_Weapon_Change_Tips("剑"), nullptr);
    EXPECT_EQ(UI_Weapon_Change_Tips(""), nullptr);
    EXPECT_EQ(GetVisibleUI_Weapon_Change_Tips(), std::nullopt);
}

}  // namespace
