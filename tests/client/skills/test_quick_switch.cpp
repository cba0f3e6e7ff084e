// The quick-switch bar: the fold and its slide, the pet and bond-skill sub-lists with their
// choices, the weapon entry's refusals, request and switch cast, the main panel's drawing and
// the pet revive countdown that the pet-died message sets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SkillBarFixture.h"
#include "about_package.pb.h"
#include "about_pet.pb.h"
#include "client/effects/CooldownWipe.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/pets/PetCalls.h"
#include "client/support/PetRecords.h"
#include "client/skills/QuickSwitch.h"
#include "client/world/ControlPin.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::SkillBarFixture;

// Each id pairs with one message type below: stActiveWeaponChange for the switch, stSummonPet for
// the summon and stActPetSkill for the bond choice. The socket fixture counts and decodes sent
// messages by these ids.
const int kSwitchCmd = make_cmd(3, 27);
const int kSummonCmd = make_cmd(19, 4);
const int kBondCmd = make_cmd(19, 24);

// Builds one pet record. The defaults give a recruited pet that is not out; state 1 marks the pet
// that is out. The picture follows the number, so pet 1 gets HeadID 4201 and is drawn from
// res/img/Face/4201.png.
Pet_Data pet(int64_t guid, int64_t number, bool employed = true, int state = 0) {
    Pet_Data p;
    p._I64Guid = guid;
    p._Petnumber = number;
    p.isEmployed = employed;
    p._State = state;
    p.petMonsterInfo.HeadID = 4200 + number;
    p.petMonsterInfo.MonsterName = "宠物" + std::to_string(number);
    return p;
}

// The hooks and the revive listener live outside the fixture, so each test saves them, installs
// its own and puts the old ones back. The other helpers find widgets by tag in the three layouts
// 切换01, 切换02 and 切换03.
class QuickSwitchTest : public SkillBarFixture {
protected:
    void SetUp() override {
        SkillBarFixture::SetUp();
        // Saved before the layout assertion: a fatal failure in SetUp still leads to TearDown,
        // which must then have the real hooks to put back.
        savedHud_ = quickSwitchHudHooks();
        savedListener_ = petReviveListener();
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        ASSERT_EQ(loadLayoutFile(layouts + "quick_switch.json"), 3);
        // Both lambdas capture this and append to the fixture's vectors, so they must be replaced
        // before the fixture object goes away.
        quickSwitchHudHooks() = {.shopIcon = [this](bool v) { shop.push_back(v); },
                                 .firstPayIcon = [this](bool v) { firstPay.push_back(v); }};
        // Passes the seconds and the pet id on to Pet_X_X, which lets a fed pet-died message start
        // the bar's countdown.
        petReviveListener() = [](double s, int64_t id) { Pet_X_X(s, id); };
    }
    void TearDown() override {
        quickSwitchHudHooks() = savedHud_;
        petReviveListener() = savedListener_;
        SkillBarFixture::TearDown();
    }
    // Builds the frame, pushes it on the screen and runs one frame before a test looks at it. The
    // null check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value.
    engine::Node* openFrame() {
        engine::Node* root = UI_KuaiJieFangShi();
        EXPECT_NE(root, nullptr);
        PushUI(root);
        frames(1);
        return root;
    }
    static engine::Node* frameWidget(int tag) {
        return FindWidByTag(Get_KUAIJIEFANGSHI(), tag, "切换01");
    }
    static engine::Node* panelWidget(int tag) { return FindWidByTag(Get_KJFS_Main(), tag, "切换02"); }
    static engine::Node* subWidget(int tag) { return FindWidByTag(Get_KJFS_SUB(), tag, "切换03"); }
    static engine::ListView* list() {
        return dynamic_cast<engine::ListView*>(frameWidget(kKJFSListTag));
    }
    // A null node and a node of another type both give "<no label>", so a wrong tag shows up as a
    // failed comparison and not as a crash.
    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::Text*>(node);
        return label ? label->getString() : std::string("<no label>");
    }
    // The x of the screen's left edge when a 960-wide design is centred. A visible width of 1160,
    // for example, gives -(1160 - 960) / 2 = -100.
    static float designLeft() { return -(visibleSize.width - 960) / 2; }
    // The names the visible choice entries show, in order.
    static std::vector<std::string> shownChoices() {
        std::vector<std::string> names;
        for (int i = 0; i < 4; ++i) {
            if (subWidget(kKJFSChoiceTags[i])->isVisible())
                names.push_back(text(subWidget(kKJFSChoiceNameTags[i])));
        }
        return names;
    }
    // A skill entry with nSkillBelong 10, the value that puts it among the bond skills; leftMs is
    // its remaining cooldown in milliseconds.
    static Actor_Skill_Data bond(int64_t id, int64_t leftMs = 0) {
        Actor_Skill_Data s = skill(id, 1, leftMs);
        s.nSkillBelong = 10;
        return s;
    }

    // The values the two icon hooks received, oldest first, so a test can check the number of
    // calls as well as the last state.
    std::vector<bool> shop;
    std::vector<bool> firstPay;

private:
    QuickSwitchHudHooks savedHud_;
    std::function<void(double, int64_t)> savedListener_;
};

TEST_F(QuickSwitchTest, TheFoldSlidesOutAndBackFromWhereverTheOffsetStands) {
    openFrame();
    ASSERT_NE(Get_KJFS_Main(), nullptr);
    EXPECT_EQ(list()->getItemCount(), 1u) << "the main panel sits in the list";
    EXPECT_EQ(frameWidget(kKJFSFoldButtonTag)->getPositionX(), designLeft());

    touch(frameWidget(kKJFSFoldButtonTag));
    EXPECT_EQ(KuaiJieFangShi_getState(), 1);
    EXPECT_FALSE(isPushBarEnabled());
    EXPECT_EQ(shop, std::vector<bool>{false});
    EXPECT_EQ(firstPay, std::vector<bool>{false});
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(frameWidget(kKJFSArrowTag))->getFile(),
              "res/UIEditor/zerarurezudare/mainUI/10140_3.png");
    // The slide moves 15 units a frame, so three frames bring the offset from 0 to 45. The fold
    // button is placed at that offset plus the screen's left edge.
    frames(3);
    EXPECT_EQ(KuaiJieFangShi_getOffset(), 45);
    EXPECT_EQ(frameWidget(kKJFSFoldButtonTag)->getPositionX(), 45 + designLeft());

    // A second release reverses the slide from 45.
    Change_UI_KJFS_Main();
    EXPECT_EQ(KuaiJieFangShi_getState(), 0);
    EXPECT_TRUE(isPushBarEnabled());
    EXPECT_EQ(shop, (std::vector<bool>{false, true}));
    // One frame takes the offset from 45 back to 30, which shows that the reversal goes on from
    // where it stood. Two more frames would reach 0; the five run next also prove that it stops
    // there.
    frames(1);
    EXPECT_EQ(KuaiJieFangShi_getOffset(), 30);
    frames(5);
    EXPECT_EQ(KuaiJieFangShi_getOffset(), 0);

    g_press_btn_KJFS_50330();
    // Twenty steps of 15 would come to 300. The tenth step would already pass 143, so the end
    // position has to be clamped.
    frames(20);
    EXPECT_EQ(KuaiJieFangShi_getOffset(), kKJFSSlideOpen) << "the slide stops at 143";

    // Offline, the HUD's icons stay as they are.
    Test_OffLine_Mode = true;
    g_press_btn_KJFS_50330();
    // The flag is global, so it is cleared before the check. The three recorded calls are the
    // open, the fold and the second open; the offline press adds none.
    Test_OffLine_Mode = false;
    EXPECT_EQ(shop.size(), 3u);
}

TEST_F(QuickSwitchTest, WithoutTheFrameTheOpenersDoNothingButTheWeaponEntryStillRuns) {
    // With a recruited pet on record there is something to offer, so the missing sub-list below
    // can be put down to the missing frame.
    testsupport::setPetRecords({pet(11, 1)});
    g_press_btn_KJFS_50330();
    Add_PetList_UI_KJFS();
    EXPECT_EQ(KuaiJieFangShi_getState(), 0);
    EXPECT_EQ(Get_KJFS_SUB(), nullptr);
    EXPECT_TRUE(isPushBarEnabled());

    g_qiehuanwuqi();
    EXPECT_EQ(socket.count(kSwitchCmd), 1);
    EXPECT_EQ(socket.last<netData::stActiveWeaponChange>(kSwitchCmd).errorcode(), 0);
    // The sword is out: the staff's switch skill at the staff's specialization level (1).
    EXPECT_EQ(usedSkills(), std::vector<int64_t>{20000001});
}

TEST_F(QuickSwitchTest, ThePetListOffersTheRecruitedPetsThatAreNotOut) {
    struct Case {
        const char* what;
        std::vector<Pet_Data> pets;
        std::vector<std::string> shown;
    };
    // Records are given out of order on purpose: the expected names are sorted by pet number. Pet
    // 2 in the first case is not recruited and must be left out.
    const Case cases[] = {
        {"none out: every recruited pet, by number",
         {pet(13, 3), pet(11, 1), pet(12, 2, false)},
         {"宠物1", "宠物3"}},
        {"one out: the others", {pet(11, 1, true, 1), pet(12, 2), pet(13, 3)}, {"宠物2", "宠物3"}},
        {"more than four: the first four",
         {pet(15, 5), pet(11, 1), pet(12, 2), pet(13, 3), pet(14, 4)},
         {"宠物1", "宠物2", "宠物3", "宠物4"}},
    };
    openFrame();
    g_press_btn_KJFS_50330();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::setPetRecords(c.pets);
        Add_PetList_UI_KJFS();
        ASSERT_NE(Get_KJFS_SUB(), nullptr);
        // The two items are the main panel and the current sub-list. Without the replacement the
        // count would grow with each case.
        EXPECT_EQ(list()->getItemCount(), 2u) << "a new sub-list replaces the old one";
        EXPECT_EQ(shownChoices(), c.shown);
    }
    // The records of the last case still apply here, so the first entry is pet 1 with HeadID 4201.
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(subWidget(kKJFSChoiceIconTags[0]))->getFile(),
              "res/img/Face/4201.png");

    // The choice calls the pet out and folds the bar, which takes the sub-list away.
    pressKJFSChoice(2);
    // Choices count from 1 while the tag arrays count from 0: choice 2 of 宠物1 to 宠物4 is pet 2,
    // whose guid is 12.
    EXPECT_EQ(socket.last<netData::stSummonPet>(kSummonCmd)._petguid(), 12);
    EXPECT_EQ(KuaiJieFangShi_getState(), 0);
    EXPECT_EQ(Get_KJFS_SUB(), nullptr);
    EXPECT_EQ(list()->getItemCount(), 1u);

    // Only the pet out is recruited: 350001 and no sub-list.
    testsupport::setPetRecords({pet(11, 1, true, 1), pet(12, 2, false)});
    Add_PetList_UI_KJFS();
    EXPECT_TRUE(shown(350001));
    EXPECT_EQ(Get_KJFS_SUB(), nullptr);
}

TEST_F(QuickSwitchTest, TheBondListLeavesOutTheActiveSkillAndSendsTheChoice) {
    // Of the four skills, 100100 is no bond skill and 50000 is the active one, which leaves 50002
    // and 50003. As 50002 comes first and has 4 s left, the wipe is expected on the first icon.
    learn({skill(100100, 1), bond(50000), bond(50002, 4000), bond(50003)});
    role().Attribute->petJiBanSkillID = 50000;
    openFrame();
    g_press_btn_KJFS_50330();
    Add_JBList_UI_KJFS();
    ASSERT_NE(Get_KJFS_SUB(), nullptr);
    EXPECT_EQ(shownChoices(), (std::vector<std::string>{"羁绊技3", "羁绊技4"}));
    EXPECT_TRUE(Shader_CD_Running(subWidget(kKJFSChoiceIconTags[0])));
    frames(7);  // the 0.1-s delay, then the scroll to the list's end
    pressKJFSChoice(1);
    EXPECT_EQ(socket.last<netData::stActPetSkill>(kBondCmd).skillid(), 50002);
    EXPECT_EQ(Get_KJFS_SUB(), nullptr);

    // A choice entry that holds nothing sends nothing.
    socket.clear();
    // The choice above folded the bar, so this press opens it again before the weapon sub-list is
    // added.
    g_press_btn_KJFS_50330();
    Add_WPList_UI_KJFS();
    EXPECT_EQ(shownChoices(), std::vector<std::string>{}) << "weapons show nothing";
    g_press_btn_KJFS_7276();
    EXPECT_TRUE(socket.sent().empty());

    learn({bond(50000)});
    g_press_btn_KJFS_50330();
    Add_JBList_UI_KJFS();
    EXPECT_TRUE(shown(350002));
    EXPECT_EQ(Get_KJFS_SUB(), nullptr);
}

TEST_F(QuickSwitchTest, TheWeaponEntryRefusesThenSendsCastsAndFolds) {
    openFrame();
    role().Stun = 1;
    g_qiehuanwuqi();
    role().Stun = 0;
    WeaponChangeCD = 5;
    g_qiehuanwuqi();
    WeaponChangeCD = 0;
    role().ActionLevel = 3;
    g_qiehuanwuqi();
    // Each condition is cleared before the next is set, so the three refusals are tested one by
    // one. Together they give two messages and send no request.
    EXPECT_EQ(shownMessages(), (std::vector<int>{200048, 200010}));
    EXPECT_EQ(socket.count(kSwitchCmd), 0);

    role().ActionLevel = 7;
    role().Attribute->Level = 20;
    g_qiehuanwuqi();
    EXPECT_EQ(socket.count(kSwitchCmd), 1) << "the request goes before the unlock test";
    EXPECT_TRUE(shown(380118));
    EXPECT_TRUE(usedSkills().empty());
    // One press that got past the refusals moved the state from 0 to 1. Had the three refused
    // presses toggled the fold as well, four toggles would have brought it back to 0.
    EXPECT_EQ(KuaiJieFangShi_getState(), 1) << "the entry acts as a fold-button release";

    // Offline, the switch is applied at once.
    role().Attribute->Level = 40;
    Test_OffLine_Mode = true;
    g_qiehuanwuqi();
    Test_OffLine_Mode = false;
    EXPECT_EQ(GetNowWeapon(), kWeaponStaff);
}

TEST_F(QuickSwitchTest, TheMainPanelShowsThePetTheBondSkillAndTheWeaponAtEachFold) {
    learn({bond(50000, 8000)});
    openFrame();
    EXPECT_EQ(text(panelWidget(kKJFSPetNameTag)), "无");
    EXPECT_EQ(text(panelWidget(kKJFSBondNameTag)), "无");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(panelWidget(kKJFSPetHeadTag))->getFile(),
              "res/img/ept.png");
    // The label and the icon stand for the weapon the player would switch to: with the sword out
    // the panel names the staff, and after the change to the staff it names the sword.
    EXPECT_EQ(text(panelWidget(kKJFSWeaponLabelTag)), "杖系技能");
    EXPECT_FALSE(Shader_CD_Running(panelWidget(kKJFSWeaponIconTag))) << "the shine, no sweep";

    // Changes wait for the next fold-button release.
    testsupport::setPetRecords({pet(11, 1, true, 1)});
    Pet_X_X(100);
    role().Attribute->petJiBanSkillID = 50000;
    WeaponType = kWeaponStaff;
    WeaponChangeCD = 12;
    EXPECT_EQ(text(panelWidget(kKJFSPetNameTag)), "无");
    // The release redraws the panel from the current pet record, active bond skill, weapon and
    // cooldowns, which is why the old text was still there one line earlier.
    g_press_btn_KJFS_50330();
    EXPECT_EQ(text(panelWidget(kKJFSPetNameTag)), "宠物1");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(panelWidget(kKJFSPetHeadTag))->getFile(),
              "res/img/Face/4201.png");
    EXPECT_EQ(text(panelWidget(kKJFSBondNameTag)), "羁绊技1");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(panelWidget(kKJFSBondIconTag))->getFile(),
              "res/img/skill_icon/50000.png");
    EXPECT_TRUE(Shader_CD_Running(panelWidget(kKJFSBondIconTag)));
    EXPECT_EQ(text(panelWidget(kKJFSWeaponLabelTag)), "剑系技能");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(panelWidget(kKJFSWeaponIconTag))->getFile(),
              "res/UIEditor/zerarurezudare/mainUI/10001.png");
    EXPECT_TRUE(Shader_CD_Running(panelWidget(kKJFSWeaponIconTag)));
    EXPECT_TRUE(Shader_CD_Running(panelWidget(kKJFSPetHeadTag))) << "the revive sweep";
}

TEST_F(QuickSwitchTest, TheReviveCountdownRunsFromThePetDiedMessageToZero) {
    loadPetMsgModule();
    // The registrar is looked up by name and run by hand so that the handler for command (19, 15)
    // is in place before the message is fed.
    findRegistrar("Pet_RegisterMsg")();
    netData::stNoticeFightPetDie notice;
    notice.set_dwpetid(42);
    notice.set_dwrelivecd(3);
    socket.feed(make_cmd(19, 15), notice);
    EXPECT_EQ(petReviveCountdown(), 3);
    ASSERT_TRUE(petReviveAt().has_value());

    frames(61);  // a little over one second
    EXPECT_NEAR(petReviveCountdown(), 2, 0.05);
    // The new value replaces the old while the same timer goes on. A second timer would count
    // twice as fast and leave about 8 after the next 61 frames, outside the tolerance around 9.
    Pet_X_X(10);  // while the timer runs: only the value
    frames(61);
    EXPECT_NEAR(petReviveCountdown(), 9, 0.05);
    Pet_X_X(1);
    frames(130);
    EXPECT_EQ(petReviveCountdown(), 0) << "the countdown stops at 0";
    // The timer has ended: a new call starts a new one.
    Pet_X_X(2);
    frames(61);
    EXPECT_NEAR(petReviveCountdown(), 1, 0.05);
}

}  // namespace
