// The skill star-up screen and the skill popups drawn by the window backend at the design
// size: the sword tab with four stars lit and the bar part full, the bond tab, the skill
// detail popup with a one-line and a five-line description, and the star-limit popup.
#include <gtest/gtest.h>

#include <string>

#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/pets/PetDataManage.h"
#include "client/skills/Breakthrough.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillOverview.h"
#include "client/skills/SkillPopups.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The client on the shipped rows and layouts with a main role that knows three sword skills
// (the first at stage 3 with four stars and half a star's experience) and two bond skills.
class StarUpFrame {
public:
    StarUpFrame() {
        EXPECT_TRUE(loadEffectAniTable());
        loadDataTable(kSkillTable);
        loadDataTable(kSkillLearnTable);
        loadDataTable("mydb_item_base_tbl");
        loadDataTable("mydb_chongwu_tbl");
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        Actor_Data role;
        role.Attribute->Level = 40;
        role.dwGold = 5000;
        role.yb = 10;
        Actor_Skill_Data first{.nID = 100100, .nLevel = 3};
        first.nSkillGradeLevel = 4;
        first.nSkillGradevalue = 170;
        role.Attribute->Skill = {first, Actor_Skill_Data{.nID = 100200, .nLevel = 1},
                                 Actor_Skill_Data{.nID = 100300, .nLevel = 1},
                                 Actor_Skill_Data{.nID = 50000, .nLevel = 2, .nSkillBelong = 10},
                                 Actor_Skill_Data{.nID = 50001, .nLevel = 1, .nSkillBelong = 10}};
        Player_AddPlayer(playerActorKey(1), std::move(role), true);
    }
    ~StarUpFrame() { engine::textureCache().removeAll(); }
    StarUpFrame(const StarUpFrame&) = delete;
    StarUpFrame& operator=(const StarUpFrame&) = delete;

private:
    rendertest::ScreenFrame screen_;
};

}  // namespace

TEST_F(render_pictures, SkillStarUpSwordAndBondTabs) {
    struct Case {
        int tab;
        const char* picture;
    };
    for (const Case& c : {Case{16219, "skill_star_up_sword"}, Case{44974, "skill_star_up_bond"}}) {
        SCOPED_TRACE(c.picture);
        StarUpFrame frame;
        PushUI(UI_Skill_LVUP());
        ASSERT_NE(getSkillLvUpNode(), nullptr);
        settle();
        rendertest::tapCentre(FindWidByTag(getSkillLvUpNode(), c.tab));
        // The bar eases to half of star five's 340 experience.
        frames(120);
        settle();
        rendertest::expectPicture(c.picture, renderRunning());
        CloseUI_Skill_LVUP();
    }
}

TEST_F(render_pictures, SkillDetailPopupAtTwoTextHeights) {
    struct Case {
        int64_t skill;
        int64_t level;
        const char* picture;
    };
    for (const Case& c : {Case{100100, 1, "skill_detail_short"}, Case{940001, 3, "skill_detail_tall"}}) {
        SCOPED_TRACE(c.picture);
        StarUpFrame frame;
        Item_ClickEvent_SkillInfo(*FindSkillIndexByIDandLevel(c.skill, c.level));
        settle();
        rendertest::expectPicture(c.picture, renderRunning());
        Close_SkillInfo();
    }
}

TEST_F(render_pictures, SkillStarLimitPopup) {
    StarUpFrame frame;
    PushUI(UI_Skill_Info(0));
    settle();
    rendertest::expectPicture("skill_star_limit", renderRunning());
    CloseUI_Skill_Info();
}

TEST_F(render_pictures, SkillBreakthroughOverviewAndSwordDialog) {
    StarUpFrame frame;
    loadDataTable(kSpecializationTable);
    PushUI(UI_new_All_Skill_1());
    settle();
    rendertest::expectPicture("skill_breakthrough_overview", renderRunning());
    PushUI(UI_SwordUp(getSwordLevel()));
    settle();
    rendertest::expectPicture("skill_breakthrough_sword", renderRunning());
    CloseUI_SwordUp();
    CloseUI_new_All_Skill_1();
}

TEST_F(render_pictures, SkillOverviewWingTabWithAnOddNumberOfSkills) {
    StarUpFrame frame;
    PushUI(UI_All_Skill_2());
    settle();
    rendertest::expectPicture("skill_overview_wings", renderRunning());
    CloseUI_All_Skill_2();
}
