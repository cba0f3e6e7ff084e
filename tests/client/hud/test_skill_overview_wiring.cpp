// The skill overview's formation tab as the HUD wires it: the list is the formation manager's
// skill list, at each formation's level.
#include <gtest/gtest.h>

#include "about_equip.pb.h"
#include "client/frame/Modules.h"
#include "client/skills/SkillHooks.h"
#include "client/support/FrameFixture.h"
#include "client/treasure/DeployInfo.h"
#include "engine/platform/Files.h"

namespace {

using namespace client;

// The config tables are read from the source tree, so SetUp sets the resource root and defines the
// modules before it requires the two tables. TearDown clears the root again so that later tests
// don't read from it.
class SkillOverviewWiringTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        defineClientModules();
        for (const char* path : {"src/config/mydb_ZFaConfig", "src/config/mydb_skill_tbl"}) {
            ASSERT_TRUE(require(path)) << path;
        }
    }
    void TearDown() override {
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }
};

TEST_F(SkillOverviewWiringTest, TheFormationTabListsTheFormationManagersSkills) {
    // The hook has to cope with a manager that does not exist yet and return an empty list.
    EXPECT_TRUE(skillOverviewHooks().deploySkillList().empty()) << "no manager yet";
    DeployInfoManage = CDeployInfo::create();
    DeployInfoManage->init();
    netData::StratagemData state;
    // Only formation 10002 is synced, at level 2. The first entry belongs to a formation that was
    // not synced, so it shows level 0 and the text on how to activate it, while the second shows
    // level 2 and counts as obtained.
    state.set_nstratagemid(10002);
    state.set_nlevel(2);
    DeployInfoManage->syncDeployInfo(&state);
    const std::vector<Skill_List_Entry> list = skillOverviewHooks().deploySkillList();
    ASSERT_EQ(list.size(), DeployInfoManage->getAllDeploSkillList().size());
    // Guards the two indexed reads below.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0].skillID, 904131);
    EXPECT_EQ(list[0].level, 0);
    EXPECT_EQ(list[0].Condition, "激活阵法锋矢阵");
    EXPECT_EQ(list[1].skillID, 904132);
    EXPECT_EQ(list[1].level, 2);
    EXPECT_EQ(list[1].Condition, "已获取该技能");
    EXPECT_EQ(list[1].DescID, "阵法技能：全队防御提高10%");
}

}  // namespace
