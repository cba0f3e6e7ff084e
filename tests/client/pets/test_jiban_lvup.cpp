// The bond skills screen: the tabs and the selected skill at its levels, the not-learned and
// top-level states, the material refresh, the upgrade request and the two replies.
#include <gtest/gtest.h>

#include "PetGrowthFixture.h"
#include "about_pet.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/pets/BondSkillReply.h"

namespace {

using namespace client;
using testsupport::PetGrowthFixture;

// Widget tags looked up under the open screen. The tests also use bare numbers that run in tens,
// one per skill: the last digit 1 stands for 50000, 2 for 50001 and so on, so 22 is the tab of
// 50001 and 41 the level text of 50000.
constexpr int kUpgrade = 34570, kGroup = 51768, kGetMaterial = 53263, kMaterialIcon = 31279, kCount = 10141,
              kDesc = 10586, kCooldown = 55058, kLevel = 3708, kNext = 4015, kNextDesc = 18125, kNextLevel = 63446,
              kMax1 = 26170, kMax2 = 2053, kNotLearned = 63540, kHint = 32807, kEffect = 63546;

// Five bond skills, 50000 to 50004, with five levels each. The player starts with 50000 at level 3
// and 50002 at level 5, which gives the tests a skill in progress, one at the top and three not
// learned.
class JiBanTest : public PetGrowthFixture {
protected:
    // Both tables are built in one pass, so a skill and level have the same row key in each. The
    // key runs on from skill to skill: 50001 at level 1 is row 6.
    void SetUp() override {
        PetGrowthFixture::SetUp();
        std::string skills = "{", learn = "{";
        int key = 1;
        for (int id = 50000; id <= 50004; ++id) {
            for (int level = 1; level <= 5; ++level, ++key) {
                // The two cooldowns test both forms of the seconds text: 2500 ms reads as 2.5 and
                // 30000 ms as a plain 30.
                const int cd = id == 50000 ? 2500 : 30000;
                // The first row takes no comma in front, which keeps the JSON valid. The
                // std::string around the quote is needed because two character pointers cannot be
                // added.
                skills += (key > 1 ? "," : "") + std::string("\"") + std::to_string(key) + "\": {\"nSkillID\": " +
                          std::to_string(id) + ", \"nSkillLev\": " + std::to_string(level) +
                          ", \"Skillsbigicon\": " + std::to_string(id) + ", \"DescID\": \"desc" +
                          std::to_string(id) + "-" + std::to_string(level) + "\", \"CoolDownTime\": " +
                          std::to_string(cd) + "}";
                // The cost is twice the level of its own row. The screen reads the row of the
                // level held, not of the next one: at level 3 the need is 6, where the row of
                // level 4 would give 8.
                learn += (key > 1 ? "," : "") + std::string("\"") + std::to_string(key) + "\": {\"nID\": " +
                         std::to_string(id) + ", \"level\": " + std::to_string(level) +
                         ", \"JBItemCount\": " + std::to_string(level * 2) + "}";
            }
        }
        writeTable("mydb_skill_tbl", skills + "}");
        writeTable("mydb_Skill_LearnConfig_tbl", learn + "}");
        // Only the second row names a bond skill, so the hint for 50001 has to come from there.
        // Its StepLevel and MaxStepLevel are both 3, so the 3 in the hint does not tell which of
        // the two was read.
        writeTable("mydb_chongwu_tbl", R"({
            "1": {"ID": 10101, "StepLevel": 1, "MaxStepLevel": 3, "Type": 1, "Name": "灵狐"},
            "2": {"ID": 10101, "StepLevel": 3, "MaxStepLevel": 3, "Type": 1, "Name": "灵狐", "JBSkillID": 50001}})");
        messageRows({{41002, "已满级"}, {41003, "材料不足"}});
        // The order matters: 50000 lands at index 0 and 50002 at index 1, and later tests read
        // Skill[0] directly.
        learned(50000, 3);
        learned(50002, 5);
    }
    // Appends without looking for an entry of the same id, so calling it twice for one skill
    // leaves two entries. The value 10 in nSkillBelong is the one update() sends as well.
    void learned(int64_t id, int64_t level) {
        Actor_Skill_Data skill;
        skill.nID = id;
        skill.nLevel = level;
        skill.nSkillBelong = 10;
        role().Attribute->Skill.push_back(skill);
    }
    // Keeps the new root for the lookups. UI_JiBan_LvUp() gives null while the screen is already
    // open, so a test has to close it before it opens it again.
    engine::Node* open() { return root_ = push(UI_JiBan_LvUp()); }
    // Builds a message with a single entry. The 1200 ms left is there so that a test can see the
    // time being stored along with the level.
    static netData::stPetJBSkillUpdate update(int id, int level) {
        netData::stPetJBSkillUpdate msg;
        netData::stSkillInfo* info = msg.add__skillinfos();
        info->set_nid(id);
        info->set_nlevel(level);
        info->set_leftms(1200);
        info->set_nskillbelong(10);
        return msg;
    }
    // Set by open() alone and not cleared by a close; after closing, call open() before using it
    // again.
    engine::Node* root_ = nullptr;
};

TEST_F(JiBanTest, ALearnedSkillShowsItsLevelThisAndTheNext) {
    // One short of the 6 that level 3 asks for, so the held count is drawn in red.
    holdInBag(10017, 5);
    ASSERT_TRUE(open());
    // A second call while the screen is open builds nothing, and getJiBanNode() still gives the
    // first root.
    EXPECT_EQ(UI_JiBan_LvUp(), nullptr);
    EXPECT_EQ(getJiBanNode(), root_);
    EXPECT_EQ(textAt(root_, 41), "3");
    EXPECT_TRUE(shown(root_, 31));
    EXPECT_FALSE(shown(root_, 11));
    EXPECT_TRUE(shown(root_, 12)) << "50001 is not learned";
    EXPECT_FALSE(shown(root_, 32));
    EXPECT_EQ(textAt(root_, kDesc), "desc50000-3");
    EXPECT_EQ(textAt(root_, kCooldown), "2.5秒");
    EXPECT_EQ(textAt(root_, kLevel), "3");
    EXPECT_TRUE(shown(root_, kNext));
    EXPECT_EQ(textAt(root_, kNextDesc), "desc50000-4");
    EXPECT_EQ(textAt(root_, kNextLevel), "4");
    EXPECT_TRUE(shown(root_, kGroup));
    EXPECT_FALSE(shown(root_, kNotLearned));
    EXPECT_EQ(textAt(root_, kCount), "5/6");
    EXPECT_EQ(colourOf(at(root_, kCount), "5"), g_color.Red);
    // This adds to the 5 already held. With 6 of 6 the count turns green.
    holdInBag(10017, 1);
    // The screen is neither reopened nor told of the change; it has to notice the bag by itself
    // while frames pass.
    frames(13);
    EXPECT_EQ(colourOf(at(root_, kCount), "6"), g_color.Green) << "within 0.2 s of the bag change";
    // The icon has been drawn at opening and again on the refresh. A refresh that added a new icon
    // without removing the old one would leave two children here.
    EXPECT_EQ(at(root_, kMaterialIcon)->getChildrenCount(), 1u);
    // The request goes out for the selected skill, which is the first tab as long as no other was
    // tapped.
    tap(at(root_, kUpgrade));
    const auto asked = socket.last<netData::stUpgradeJBSkill>(make_cmd(19, 27));
    EXPECT_EQ(asked.skillid(), 50000);
    EXPECT_EQ(asked.useyb(), 0);
}

// 50001 is missing from the player's list, so the screen falls back to the row of level 1 and
// takes level 2 as the next. The need is therefore level 1's 2, with none in the bag.
TEST_F(JiBanTest, ASkillNotLearnedShowsLevelOneAndTheHint) {
    ASSERT_TRUE(open());
    tap(at(root_, 22));
    EXPECT_EQ(textAt(root_, kDesc), "desc50001-1");
    EXPECT_EQ(textAt(root_, kCooldown), "30秒");
    EXPECT_EQ(textAt(root_, kNextDesc), "desc50001-2");
    EXPECT_EQ(textAt(root_, kCount), "0/2");
    EXPECT_TRUE(shown(root_, kNotLearned));
    EXPECT_EQ(textAt(root_, kHint), "将宠物灵狐培养到3级");
    EXPECT_EQ(colourOf(at(root_, kHint), "将宠物灵狐培养到3级"), g_color.Red);
    EXPECT_FALSE(shown(root_, kGroup));
    // No pet row carries 50004: the hint stays empty.
    tap(at(root_, 25));
    EXPECT_EQ(textAt(root_, kHint), "");
}

// 50002 is at level 5, the last row in the tables. There is no next level to describe and no cost,
// so those parts are hidden and the two top-level marks take their place.
TEST_F(JiBanTest, AtLevelFiveNothingIsAskedFor) {
    ASSERT_TRUE(open());
    tap(at(root_, 23));
    for (int tag : {kNext, kGroup, kMaterialIcon, kGetMaterial, kNotLearned}) EXPECT_FALSE(shown(root_, tag)) << tag;
    EXPECT_TRUE(shown(root_, kMax1));
    EXPECT_TRUE(shown(root_, kMax2));
    // Even shown by hand the upgrade refuses at level 5.
    at(root_, kGroup)->setVisible(true);
    tap(at(root_, kUpgrade));
    EXPECT_EQ(lastMsg(), 41002);
    // The refusal comes before anything is sent. The level check sits in the tap handler itself
    // and does not rely on the button being hidden.
    EXPECT_EQ(socket.count(make_cmd(19, 27)), 0);
}

// Follows one update through its two stages: the skill list is written when the message arrives,
// while the redraw and the effect wait for runMarkedRedraws().
TEST_F(JiBanTest, UpdatesWriteTheSkillListAndARiseWhileOpenPlaysTheEffect) {
    // A one-picture entry under the name the effect is looked up by.
    const std::string frame = R"({"Effect_Action/JN_01": {"mw": 64, "mh": 64, "mwc": 1, "mhc": 1,
                                  "group": [{"t": 6, "x": 0, "y": 0, "w": 64, "h": 64}]}})";
    ASSERT_EQ(loadEffectAniText(frame, "test"), 1);
    // Arrives before the screen exists. The level still goes from 3 to 4, so storing must not
    // depend on an open screen.
    CallBack_19_26(update(50000, 4));
    EXPECT_EQ(role().Attribute->Skill[0].nLevel, 4) << "closed: stored without an effect";
    ASSERT_TRUE(open());
    engine::Node* anchor = at(root_, kEffect);
    // Counted first because the anchor may already have children; the checks below look only at
    // the growth.
    const size_t before = anchor->getChildrenCount();
    CallBack_19_26(update(50000, 5));
    runMarkedRedraws();
    ASSERT_EQ(anchor->getChildrenCount(), before + 1);
    // The newest child is the last one, so this is the effect just added.
    const engine::Node* effect = anchor->getChildren().back().get();
    EXPECT_FLOAT_EQ(effect->getPositionX(), 459.5f);
    EXPECT_EQ(textAt(root_, 41), "5") << "levels read again and redrawn";
    EXPECT_EQ(role().Attribute->Skill[0].leftMs, 1200);
    EXPECT_EQ(role().Attribute->Skill[0].CDType, 0);
    // 50004 is not in the list yet, so the entry goes to the end. Learning a skill is not a rise
    // from a held level, hence no effect.
    CallBack_19_26(update(50004, 1));
    runMarkedRedraws();
    EXPECT_EQ(role().Attribute->Skill.back().nID, 50004) << "appended";
    EXPECT_EQ(anchor->getChildrenCount(), before + 1) << "an appended skill plays nothing";
    EXPECT_EQ(jiBanLevel(50004), 1);

    // One message naming skills several times: a later entry replaces the one the message
    // appended, and however many entries rose, the effect plays once.
    netData::stPetJBSkillUpdate many;
    // Entries apply in order. 50000 goes from 5 to 1 and then 3, 50003 is appended at 1 and then
    // becomes 2 and 4, and 50004 goes from 1 to 3. The final levels are 3, 4 and 3, and the list
    // grows by one entry only.
    for (auto [id, level] : {std::pair{50000, 1}, {50000, 3}, {50003, 1}, {50003, 2}, {50004, 3}, {50003, 4}}) {
        netData::stSkillInfo* info = many.add__skillinfos();
        info->set_nid(id);
        info->set_nlevel(level);
    }
    const size_t held = role().Attribute->Skill.size();
    CallBack_19_26(many);
    runMarkedRedraws();
    EXPECT_EQ(role().Attribute->Skill.size(), held + 1) << "50003 appended once";
    EXPECT_EQ(jiBanLevel(50000), 3);
    EXPECT_EQ(jiBanLevel(50003), 4);
    EXPECT_EQ(jiBanLevel(50004), 3);
    // The effect of the earlier rise is still attached, so two above the start means one more for
    // this message.
    EXPECT_EQ(anchor->getChildrenCount(), before + 2) << "one effect for the message";
    // The effect table is not part of the fixture; it is emptied here so that the entry does not
    // reach later tests.
    clearEffectAniTable();
}

// Two rises in one frame must share one redraw and one effect, and a rise still waiting for its
// frame belongs to the screen that was open when it came.
TEST_F(JiBanTest, ABurstOfRisesRedrawsAndPlaysOnceAFrameOnTheScreenItRoseOn) {
    const std::string frame = R"({"Effect_Action/JN_01": {"mw": 64, "mh": 64, "mwc": 1, "mhc": 1,
                                  "group": [{"t": 6, "x": 0, "y": 0, "w": 64, "h": 64}]}})";
    ASSERT_EQ(loadEffectAniText(frame, "test"), 1);
    ASSERT_TRUE(open());
    engine::Node* anchor = at(root_, kEffect);
    const size_t before = anchor->getChildrenCount();
    CallBack_19_26(update(50000, 4));
    CallBack_19_26(update(50000, 5));
    // Checked before the redraws run: reading the level must not wait for the frame.
    EXPECT_EQ(jiBanLevel(50000), 5) << "the level is taken per message";
    runMarkedRedraws();
    EXPECT_EQ(anchor->getChildrenCount(), before + 1) << "one effect for the frame";
    EXPECT_EQ(textAt(root_, 41), "5");

    // A rise on a screen closed before its frame plays on no screen opened after it.
    CallBack_19_26(update(50002, 6));
    // Closed while the rise of 50002 from 5 to 6 still waits for its redraw. Running the redraws
    // before this line would play the effect on the old screen and the case would test nothing.
    CloseUI_JiBan_LvUp();
    ASSERT_TRUE(open());
    // Looked up again, since the earlier anchor belonged to the closed screen.
    anchor = at(root_, kEffect);
    const size_t reopened = anchor->getChildrenCount();
    runMarkedRedraws();
    EXPECT_EQ(anchor->getChildrenCount(), reopened);
    clearEffectAniTable();
}

// The skills are found by id from message to message; a list the login or the story puts in
// its place is what the next update writes to.
TEST_F(JiBanTest, AnUpdateAfterTheSkillListIsReplacedWritesTheNewList) {
    // This first update finds 50000 at index 0. If a position were remembered, it would be
    // remembered here and be wrong after the swap of lists.
    CallBack_19_26(update(50000, 4));
    ASSERT_EQ(role().Attribute->Skill.size(), 2u);
    // 50000 moves from index 0 to index 2 and a foreign id takes its old place. Writing by the old
    // index would change entry 900, and a failed search would append a fourth entry.
    std::vector<Actor_Skill_Data> replaced(3);
    replaced[0].nID = 900;
    replaced[1].nID = 50002;
    replaced[1].nLevel = 2;
    replaced[2].nID = 50000;
    replaced[2].nLevel = 1;
    role().Attribute->Skill = replaced;
    CallBack_19_26(update(50000, 2));
    ASSERT_EQ(role().Attribute->Skill.size(), 3u) << "found, not appended";
    EXPECT_EQ(role().Attribute->Skill[2].nLevel, 2);
    EXPECT_EQ(jiBanLevel(50000), 2);

    // Replaced in its own storage with entries of other ids at the same places.
    std::vector<Actor_Skill_Data>& skills = role().Attribute->Skill;
    // Now 50000 is at index 1 and 50002 at index 2. Neither the storage nor the size changes, so
    // comparing those two would not reveal that the entries moved; the id at the place has to be
    // checked.
    std::swap(skills[1], skills[2]);
    CallBack_19_26(update(50000, 3));
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[1].nID, 50000);
    EXPECT_EQ(skills[1].nLevel, 3);
    EXPECT_EQ(skills[2].nLevel, 2) << "50002 untouched";
    // Moves 50002 to index 0 and 900 to index 2, with 50000 staying at index 1.
    std::swap(skills[0], skills[2]);
    CallBack_19_26(update(50000, 4));
    EXPECT_EQ(jiBanLevel(50002), 2) << "read where 50002 now is";
}

// Code 3 maps to message 41003. The listener gets the code on refusal and success alike, so a
// caller waiting for the reply is released in both cases.
TEST_F(JiBanTest, TheUpgradeReplyShowsARefusalAndAlwaysTellsTheListener) {
    std::vector<int> told;
    bondSkillUpgradeListener() = [&told](int code) { told.push_back(code); };
    netData::stUpgradeJBSkillRet ret;
    ret.set_code(3);
    CallBack_19_28(ret);
    EXPECT_EQ(lastMsg(), 41003);
    ret.set_code(0);
    CallBack_19_28(ret);
    EXPECT_EQ(told, (std::vector<int>{3, 0}));
    // The listener outlives this test and holds a reference to the local vector. Without the
    // reset, a later reply would write to a vector that is gone.
    bondSkillUpgradeListener() = nullptr;
}

}  // namespace
