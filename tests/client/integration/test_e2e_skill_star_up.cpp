// The skill star-up screen end to end: in the demo world the main role learns two staff
// skills, opens the screen and taps its buttons; the peer's 7-28 replies give a plain and a
// critical gain, a silent refusal, a refusal with its message and a stage completed by a
// one-key tap; the specialization cap opens the star-limit popup, whose go button closes the
// screen and leads to the sword's breakthrough, which the peer grants; the closing writes the
// stars into the role's list and the stars' fight value follows.
#include "about_fight.pb.h"
#include "about_logic_4.pb.h"
#include "client/hud/FunctionMenu.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/skills/ActiveWeapon.h"
#include "client/skills/Breakthrough.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillPopups.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

class SkillStarUpTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* w(int tag) {
        engine::Node* root = getSkillLvUpNode();
        return root ? FindWidByTag(root, tag) : nullptr;
    }
    // A tap on a star-up button, past the throttle of the tap before.
    void press(int tag, size_t requests) {
        run(1.1);
        tap(w(tag));
        ASSERT_TRUE(peerGot(cmd(7, 27), requests, 5)) << "request " << requests;
    }
};

TEST_F(SkillStarUpTest, StarsGrowWithPlainAndCriticalGainsUntilTheCapLeadsAway) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("skill-star-up.json"));
    run(3);  // the map's loading screen goes
    Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    Actor_Skill_Data nearlyFull{.nID = 200200, .nLevel = 1};
    nearlyFull.nSkillGradeLevel = 9;
    role->Attribute->Skill = {{.nID = 200100, .nLevel = 1}, nearlyFull};
    const int64_t before = Get_Skill_FV();
    // The star-up function is open for this role.
    Lock_Function_List()[8].Learned = true;
    Lock_Function_List()[2].Learned = true;  // and the sword's specialization

    PushUI(UI_Skill_LVUP());
    ASSERT_TRUE(getSkillLvUpNode());
    press(57610, 1);
    ASSERT_TRUE(until([] { return skillStarCopy(200100)->nSkillGradeLevel == 1; }, 5)) << "plain 100";
    press(57610, 2);
    ASSERT_TRUE(until([] { return skillStarCopy(200100)->nSkillGradeLevel == 2; }, 5)) << "critical 180";
    press(57610, 3);
    run(0.5);
    EXPECT_FALSE(shown(40004)) << "code 4 is silent";
    press(57610, 4);
    ASSERT_TRUE(until([] { return shown(40003); }, 5));

    update_Skill_UI(nullptr, 2);
    press(56754, 5);
    ASSERT_TRUE(until([] { return skillStarCopy(200200)->nLevel == 2; }, 5)) << "the stage completed";
    EXPECT_EQ(skillStarCopy(200200)->nSkillGradeLevel, 0);
    EXPECT_EQ(Get_Skill_FV(), before) << "the role's list waits for the closing";

    press(57610, 6);
    ASSERT_TRUE(until([] { return GetVisibleUI_Skill_Info().has_value(); }, 5)) << "the cap";
    engine::Node* popup = nullptr;
    ASSERT_TRUE(until([&] {
        popup = FindWidByTag(native::GameDirector::getInstance().get_game_scene(), 47327);
        return popup != nullptr;
    }, 2));
    tap(popup);
    EXPECT_FALSE(GetVisibleUI_Skill_Info().has_value());
    EXPECT_EQ(getSkillLvUpNode(), nullptr) << "the go button closes the star-up screen";
    ASSERT_TRUE(until([] { return GetVisibleUI_SwordUp().has_value(); }, 2))
        << "and leads to the sword's breakthrough";

    // The breakthrough: with the level and the material its confirm asks the server (7-25);
    // granted, the dialog closes and the new levels arrive.
    role->Attribute->Level = 40;
    Item_Data& material = Item_Create(941001000001, 941001);
    material.btLocation = LOC.BAG;
    material.dwCount = 2;
    engine::Node* confirm = nullptr;
    ASSERT_TRUE(until([&] {
        confirm = FindWidByTag(native::GameDirector::getInstance().get_game_scene(),
                               kDialogConfirmTag);
        return confirm != nullptr;
    }, 2));
    run(0.5);
    tap(confirm);
    ASSERT_TRUE(peerGot(cmd(7, 25), 1, 5));
    netData::stSkillBreakThrough asked;
    ASSERT_TRUE(asked.ParseFromString(peer_->messages(cmd(7, 25)).front().body));
    EXPECT_EQ(asked.skilltype(), kWeaponSword);
    ASSERT_TRUE(until([] { return getSwordLevel() == 2; }, 5)) << "7-30's new levels";
    EXPECT_FALSE(GetVisibleUI_SwordUp().has_value()) << "the success closed the dialog";
    EXPECT_EQ(role->Attribute->Skill[0].nSkillGradeLevel, 2);
    EXPECT_EQ(role->Attribute->Skill[1].nLevel, 2);
    EXPECT_EQ(Get_Skill_FV(), skillStarFightValue(200100, 1, 2) + skillStarFightValue(200200, 2, 0));
    EXPECT_GT(Get_Skill_FV(), before);
}

}  // namespace
