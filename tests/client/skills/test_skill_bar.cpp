// The HUD's skill bar: its creation, the slots by weapon, the refresh of locks, pictures and
// wipes, the countdown, learned skills, the presses with their guard, and the prologue pointer.
#include <gtest/gtest.h>

#include <string>

#include "SkillBarFixture.h"
#include "client/frame/Commands.h"
#include "client/world/GameScene.h"
#include "client/world/WorldHooks.h"

namespace {

using namespace client;
using testsupport::SkillBarFixture;

// Adds nothing to the shared fixture; the separate name groups the tests that open the bar
// themselves.
class SkillBarTest : public SkillBarFixture {};

TEST_F(SkillBarTest, TheBarIsBuiltOnceAfterItsWeaponWidget) {
    EXPECT_EQ(Get_UI_Main_WeaponChange(), nullptr);
    EXPECT_EQ(Get_MainSkill_MainNode(), nullptr);
    UpdateUI_Main_Skill(true);  // nothing before the bar exists
    SetVisibleUI_Main_Skill(false);
    // The getter returns an optional, and this checks that it is empty because there is no bar. A
    // bar that is hidden gives an optional holding false, which would fail here; later lines
    // therefore compare the whole optional.
    EXPECT_FALSE(GetVisibleUI_Main_Skill());

    engine::Node* root = openBar();
    ASSERT_NE(Get_UI_Main_WeaponChange(), nullptr);
    EXPECT_EQ(Get_UI_Main_WeaponChange()->getParent(), root->getParent())
        << "the weapon widget is a screen of its own";
    EXPECT_LT(Get_UI_Main_WeaponChange()->orderOfArrival(), root->orderOfArrival())
        << "the weapon widget is pushed first";
    // Both builders return null once their widget exists, so a second call cannot put another bar
    // on the screen.
    EXPECT_EQ(UI_Main_Skill(), nullptr);
    EXPECT_EQ(UI_Main_WeaponChange(), nullptr);
    for (int tag : {29972, 15480, 20, 21, 16}) EXPECT_FALSE(widget(tag)->isVisible()) << tag;

    // Hiding moves the bar away; the weapon widget keeps its visibility.
    SetVisibleUI_Main_Skill_EX(false);
    EXPECT_EQ(GetVisibleUI_Main_Skill(), std::optional<bool>(false));
    // The bar is hidden by moving it to y 9999 and shown again by moving it back to 0. The weapon
    // widget is not its child, so it does not move along.
    EXPECT_EQ(root->getPositionY(), 9999);
    EXPECT_EQ(GetVisibleUI_Main_WeaponChange(), std::optional<bool>(true));
    SetVisibleUI_Main_Skill(true);
    EXPECT_EQ(root->getPositionY(), 0);
    EXPECT_EQ(GetVisibleUI_Main_Skill(), std::optional<bool>(true));
}

TEST_F(SkillBarTest, SlotsHoldTheActiveWeaponsBarSkillsByOrder) {
    // Bond skill 50000 is a sword bar skill of skillBelong 10; 110200 no bar skill; 999999 no row.
    learn({skill(50000, 1), skill(100300, 1), skill(999999, 1), skill(100100, 2), skill(200100, 1),
           skill(110200, 1), skill(100200, 1)});
    openBar();
    UpdateUI_Main_Skill();
    const SkillBarSlots sword = GetShowSkilList();
    // Each pair is a slot and an index into the learned list. Counting from 0, 100100 stands at 3,
    // 100200 at 6 and 100300 at 1, so the slots follow the skills' order and not the order of
    // learning.
    EXPECT_EQ(sword, (SkillBarSlots{{1, 3}, {2, 6}, {3, 1}}));
    const std::string main = "res/UIEditor/zerarurezudare/mainUI/";
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_FALSE(locked(slotButton(slot))) << slot;
        EXPECT_EQ(picture(slotButton(slot)), main + "_0022_" + std::to_string(slot) + ".png")
            << slot;
    }
    EXPECT_TRUE(locked(slotButton(4)));
    EXPECT_EQ(picture(slotButton(4)), "res/img/skill_icon/19312.png");
    EXPECT_EQ(picture(widget(kWeaponSwitchButtonTag)), "res/img/skill_icon/13904.png");
    EXPECT_FALSE(locked(widget(kWeaponSwitchButtonTag)));

    // The staff: its one skill in slot 1, locks and placeholders on 2 to 4, its switch picture.
    WeaponType = kWeaponStaff;
    UpdateUI_Main_Skill();
    // Index 4 is skill 200100 in the same learned list; the list has not changed, just the weapon
    // by which it is filtered.
    EXPECT_EQ(GetShowSkilList(), (SkillBarSlots{{1, 4}}));
    EXPECT_EQ(picture(slotButton(1)), main + "_0023_1.png");
    EXPECT_FALSE(locked(slotButton(1)));
    for (int slot = 2; slot <= 4; ++slot) {
        EXPECT_TRUE(locked(slotButton(slot))) << slot;
        // The placeholder number is 19310 plus the slot less 2, so slot 4 shows 19312, the same
        // picture it had under the sword.
        EXPECT_EQ(picture(slotButton(slot)),
                  "res/img/skill_icon/1931" + std::to_string(slot - 2) + ".png");
    }
    EXPECT_EQ(picture(widget(kWeaponSwitchButtonTag)), "res/img/skill_icon/13902.png");

    // The server replaces the list with a shorter one: the old index counts as an empty slot
    // until the next rebuild.
    learn({skill(100100, 1)});
    // The slot map still says index 4 while the new list has one entry. The lookup has to check
    // the range before it reads the list.
    EXPECT_EQ(skillOfSlot(1), nullptr);
    UpdateUI_Main_Skill(true);
    // The staff is still active and 100100 is a sword skill, so the rebuild finds nothing to show.
    EXPECT_EQ(GetShowSkilList(), SkillBarSlots{});
    EXPECT_TRUE(locked(slotButton(1)));
    EXPECT_EQ(picture(slotButton(1)), main + "_0023_1.png") << "slot 1 keeps its picture";
}

TEST_F(SkillBarTest, TheSwitchButtonIsLockedBelowItsLevelExceptInTheStoryInstance) {
    role().Attribute->Level = 29;
    openBar();
    UpdateUI_Main_Skill();
    engine::Node* button = widget(kWeaponSwitchButtonTag);
    EXPECT_TRUE(locked(button));
    EXPECT_EQ(picture(button), "res/img/skill_icon/13902.png");
    // The map alone changes here. The level stays at 29, so the unlocked button and its other
    // picture come from the prologue map's exception.
    GameScene_SetNowMapID(kPrologueMap);
    UpdateUI_Main_Skill();
    EXPECT_FALSE(locked(button));
    EXPECT_EQ(picture(button), "res/img/skill_icon/13904.png");
}

TEST_F(SkillBarTest, ABarSkillWithoutAStageRowEndsTheRefresh) {
    // This lookup has to come before the tables are cleared: it needs the skill rows, and it makes
    // sure that a later lookup by id and level still works without them.
    ASSERT_NE(FindSkillByIDandLevel(100200, 1), nullptr);  // the index outlives the tables
    clearDataTables();
    // Just the function-opening table is loaded again. The stage table stays empty, so the first
    // bar skill the refresh meets has no stage row.
    loadDataTable("mydb_FunctionOpen_tbl");
    learn({skill(100200, 1), skill(100100, 1)});
    openBar();
    UpdateUI_Main_Skill();
    // Nothing is kept from the broken-off refresh: the slot map is empty, and the buttons have
    // neither locks nor new pictures.
    EXPECT_TRUE(GetShowSkilList().empty());
    EXPECT_FALSE(locked(widget(kWeaponSwitchButtonTag))) << "nothing was drawn";
    EXPECT_FALSE(locked(slotButton(4)));
    EXPECT_TRUE(log.count("skill 100200 level 1 has no stage row") > 0);
}

TEST_F(SkillBarTest, WipesStartForNewCooldownsOnSlotsTwoToFour) {
    // Slot 1 and slot 2 cooling, slot 3 under a group cooldown, slot 4 ready.
    learn({skill(100100, 1, 700), skill(100200, 1, 4000), skill(100300, 1, 1000, 1),
           skill(100400, 1)});
    openBar();
    UpdateUI_Main_Skill();
    EXPECT_FALSE(Shader_CD_Running(slotButton(1))) << "slot 1 never shows a wipe";
    EXPECT_TRUE(Shader_CD_Running(slotButton(2)));
    EXPECT_TRUE(Shader_CD_Running(slotButton(3)));
    // The entry was learned with CDType 1. The refresh that starts its wipe sets the type to 0,
    // and from then on the cooldown is handled like one of the skill's own.
    EXPECT_EQ(role().Attribute->Skill[2].CDType, 0) << "a group cooldown counts as the skill's own";
    EXPECT_FALSE(Shader_CD_Running(slotButton(4)));

    // The countdown lowers the cooldowns by the wall clock; the switch cooldown too.
    WeaponChangeCD = 0.5;
    // Eighty frames are about 1.33 s. Skill 100200 goes from 4000 to about 2670 ms, while the 700
    // ms, the 1000 ms and the 0.5 s switch cooldown run out and must stop at exactly 0.
    frames(80);
    const auto& skills = role().Attribute->Skill;
    EXPECT_EQ(skills[0].leftMs, 0);
    EXPECT_GT(skills[1].leftMs, 2500);
    EXPECT_LT(skills[1].leftMs, 3000);
    EXPECT_EQ(skills[2].leftMs, 0);
    EXPECT_EQ(WeaponChangeCD, 0);

    // A refresh after the group cooldown ran out puts the plain look back.
    UpdateUI_Main_Skill();
    frames(1);
    EXPECT_FALSE(Shader_CD_Running(slotButton(3)));
    EXPECT_TRUE(Shader_CD_Running(slotButton(2)));
}

TEST_F(SkillBarTest, LearnedSkillsTakeTheirLevelOrJoinTheList) {
    learn({client::Actor_Skill_Data{
        .nID = 100100, .nLevel = 1, .nSkillGradeLevel = 5, .nSkillGradevalue = 40}});
    openBar();
    UpdateUI_Main_Skill();
    // The skill is in the list already, so its entry is changed in place: the level becomes 2, and
    // the grade level 5 and grade value 40 of the old level go back to 0.
    LearnNewSkill_UI_Main_Skill(100100, 2);
    ASSERT_EQ(role().Attribute->Skill.size(), 1u);
    EXPECT_EQ(role().Attribute->Skill[0].nLevel, 2);
    EXPECT_EQ(role().Attribute->Skill[0].nSkillGradeLevel, 0);
    EXPECT_EQ(role().Attribute->Skill[0].nSkillGradevalue, 0);

    LearnNewSkill_UI_Main_Skill(100200, 1);
    // The third argument is stored as nSkillBelong. With the value 10 the skill joins the list at
    // index 2 but takes no slot on the bar.
    LearnNewSkill_UI_Main_Skill(50002, 1, 10);
    ASSERT_EQ(role().Attribute->Skill.size(), 3u);
    EXPECT_EQ(role().Attribute->Skill[2].nSkillBelong, 10);
    EXPECT_EQ(GetShowSkilList(), (SkillBarSlots{{1, 0}, {2, 1}})) << "the slots were rebuilt";
    EXPECT_FALSE(locked(slotButton(2)));
}

TEST_F(SkillBarTest, ALearntSkillTheTableLacksIsNotAdded) {
    learn({skill(100100, 1)});
    openBar();
    // The learn reply's hook as the wiring installs it.
    valueHooks().skillLearnt(999999, 1);
    EXPECT_EQ(role().Attribute->Skill.size(), 1u);
    valueHooks().skillLearnt(100200, 1);
    ASSERT_EQ(role().Attribute->Skill.size(), 2u);
    EXPECT_EQ(role().Attribute->Skill[1].nID, 100200);
}

// Starts each test with the sword's slots 1 to 3 filled and slot 4 empty. Slot 3 is cooling for 3
// s, so one fixture serves the cast, the empty-slot and the cooldown cases.
class SkillButtonPressTest : public SkillBarFixture {
protected:
    void SetUp() override {
        SkillBarFixture::SetUp();
        learn({skill(100100, 1), skill(100200, 1), skill(100300, 1, 3000)});
        openBar();
        UpdateUI_Main_Skill();
    }
    static std::vector<int64_t> casts() { return usedSkills(); }
};

TEST_F(SkillButtonPressTest, AReleaseCastsTheSlotsRowOnceUntilTheGuardIsFree) {
    touch(slotButton(1));
    // A cast is recorded by its table row, which is the skill id times 100 plus the level: 100100
    // at level 1 gives 10010001.
    EXPECT_EQ(casts(), (std::vector<int64_t>{10010001}));
    EXPECT_FALSE(CanUseSkillNow);
    touch(slotButton(2));
    EXPECT_EQ(casts().size(), 1u) << "a second tap within 0.1 s casts nothing";

    // The cooldown reply frees the guard at once.
    CanUseSkillNow = true;
    touch(slotButton(2));
    EXPECT_EQ(casts(), (std::vector<int64_t>{10010001, 10020001}));

    // A cooling skill is refused silently, but takes the guard first.
    frames(8);
    ASSERT_TRUE(CanUseSkillNow) << "the guard frees itself after 0.1 s";
    const std::vector<int> before = shownMessages();
    touch(slotButton(3));
    EXPECT_EQ(casts().size(), 2u);
    // The guard is taken before the cooldown is tested, so a refused tap also blocks the other
    // buttons for 0.1 s.
    EXPECT_FALSE(CanUseSkillNow);
    EXPECT_EQ(shownMessages(), before);
}

TEST_F(SkillButtonPressTest, RefusalsOfEmptyStunnedAndHiddenButtons) {
    struct Case {
        const char* what;
        int slot;
        int stun;
        bool hidden;
        int phase;
        std::optional<int> message;
    };
    // Phase 0 is the touch-down and phase 2 the release. An empty slot speaks up on the touch-down
    // alone, a stun on both, and a hidden button on neither.
    const Case cases[] = {
        {"empty slot 4, touch-down", 4, 0, false, 0, 380128},
        {"empty slot 4, release", 4, 0, false, 2, std::nullopt},
        {"stunned, touch-down", 1, 1, false, 0, 200048},
        {"stunned, release", 2, 1, false, 2, 200048},
        {"hidden button", 1, 0, true, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        resetSysMsg();
        role().Stun = c.stun;
        slotButton(c.slot)->setVisible(!c.hidden);
        pressSkillButton(c.slot, c.phase);
        EXPECT_TRUE(casts().empty()) << c.what;
        // These refusals come before the guard is taken, unlike the cooldown refusal, so the next
        // tap can cast at once.
        EXPECT_TRUE(CanUseSkillNow) << c.what << ": the guard stays free";
        if (c.message) {
            ASSERT_EQ(shownMessages(), std::vector<int>{*c.message}) << c.what;
        } else {
            EXPECT_TRUE(shownMessages().empty()) << c.what;
        }
        // Undoes the hidden case, so that each row starts with its button showing.
        slotButton(c.slot)->setVisible(true);
    }
    role().Stun = 0;
    resetSysMsg();
    pressSkillButton(4, 0);
    EXPECT_EQ(lastMessageText(), std::optional<std::string>("该技能18级开启"));
}

TEST_F(SkillButtonPressTest, ButtonsTwoToFourZoomWhileDownAndShowTheGroundMarker) {
    std::vector<std::string> calls;
    skillBarHooks().showSkillArea = [&](int64_t row) {
        calls.push_back("show " + std::to_string(row));
    };
    skillBarHooks().hideSkillArea = [&] { calls.push_back("hide"); };
    skillBarHooks().cancelAimedCast = [&] { calls.push_back("cancel"); };
    engine::Node* two = slotButton(2);
    pressSkillButton(2, 0);
    EXPECT_FLOAT_EQ(two->getScale(), 1.2f);
    // The anchor sits in the middle so that the button grows evenly to all sides while it is held.
    EXPECT_EQ(two->getAnchorPoint().x, 0.5f);
    pressSkillButton(2, 3);
    EXPECT_FLOAT_EQ(two->getScale(), 1.0f);
    // Touch-down and phase 3 together give two shows and one hide. There is no cancel, which
    // phases 1 and 2 do call below.
    EXPECT_EQ(calls, (std::vector<std::string>{"show 10020001", "show 10020001", "hide"}));
    calls.clear();
    pressSkillButton(1, 0);
    EXPECT_FLOAT_EQ(slotButton(1)->getScale(), 1.0f) << "button 1 does not zoom";
    pressSkillButton(1, 2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"show 10010001", "show 10010001", "hide", "cancel"}));
    calls.clear();
    // The release of button 1 took the guard; it is freed by hand so that the press of button 3
    // starts from a free guard.
    CanUseSkillNow = true;
    pressSkillButton(3, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"show 10030001", "cancel"}));
    // The hooks hold references to the local calls vector, so they must be emptied before the test
    // returns.
    skillBarHooks() = {};
}

TEST_F(SkillButtonPressTest, SimulatedPressesCastAsReleases) {
    g_click_6566();
    // The guard is freed between the presses because all three run in the same frame and the
    // second would otherwise be swallowed.
    CanUseSkillNow = true;
    Use_HUOSHESHU_SINGLE();
    CanUseSkillNow = true;
    g_SimulateUseSkill(2);
    EXPECT_EQ(casts(), (std::vector<int64_t>{10010001, 10020001, 10020001}));
    // A simulated press goes straight to the release, so the button must not be left at the zoomed
    // scale of 1.2.
    EXPECT_FLOAT_EQ(slotButton(2)->getScale(), 1.0f);
}

TEST_F(SkillButtonPressTest, TheProloguePointerMovesForwardOnly) {
    g_AddSkillTips(1);
    EXPECT_EQ(skillTipsPointer(), nullptr) << "only on the prologue map";
    GameScene_SetNowMapID(kPrologueMap);
    g_AddSkillTips(1);
    ASSERT_NE(skillTipsPointer(), nullptr);
    EXPECT_EQ(skillTipsPointer()->getParent(), slotButton(1));
    // The x is kept before the frames run, because the shake moves the pointer inside its button
    // without changing the parent.
    const float x = skillTipsPointer()->getPositionX();
    frames(10);
    EXPECT_NE(skillTipsPointer()->getPositionX(), x) << "the pointer shakes";

    // The first skill's release points at the second; the second's touch at the third; the
    // third's touch removes the pointer.
    pressSkillButton(1, 2);
    EXPECT_EQ(skillTipsPointer()->getParent(), slotButton(2));
    pressSkillButton(2, 0);
    EXPECT_EQ(skillTipsPointer()->getParent(), slotButton(3));
    pressSkillButton(3, 0);
    EXPECT_EQ(skillTipsPointer(), nullptr);
    // Step 3 was reached before the pointer was removed. The highest step is remembered apart from
    // the pointer, so an old step cannot bring it back.
    g_AddSkillTips(3);
    EXPECT_EQ(skillTipsPointer(), nullptr) << "a step not above the highest shown is ignored";
}

TEST_F(SkillButtonPressTest, TheNewSkillRingShowsUntilItsSlotIsTouched) {
    // Marks are kept for each weapon and slot. With the sword out, the mark on slot 2 is drawn,
    // while the staff's mark on slot 3 waits and outlasts the touch on slot 2.
    setNewSkillMark(kWeaponSword, 2, true);
    setNewSkillMark(kWeaponStaff, 3, true);
    UpdateUI_Main_Skill();
    EXPECT_NE(slotButton(2)->getChildByTag(kNewSkillRingTag), nullptr);
    EXPECT_EQ(slotButton(3)->getChildByTag(kNewSkillRingTag), nullptr) << "the staff's mark";
    pressSkillButton(2, 0);
    EXPECT_EQ(slotButton(2)->getChildByTag(kNewSkillRingTag), nullptr);
    EXPECT_FALSE(newSkillMark(kWeaponSword, 2));
    EXPECT_TRUE(newSkillMark(kWeaponStaff, 3));
}

}  // namespace
