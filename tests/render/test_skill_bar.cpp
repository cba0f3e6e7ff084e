// The HUD's skill bar drawn by the window backend at the design size and wide: the sword's
// four slots with slot 4 still locked, a wipe on slot 2 at 4 of its 6 seconds left, the
// weapon-switch button and the bar's other buttons at rest, with the weapon-change widget.
#include <gtest/gtest.h>

#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/skills/SkillBar.h"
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

// The client at a visible size on the shipped rows and layouts, with a main role of level 40
// that knows three sword skills; all of it goes back when it ends.
class SkillBarFrame {
public:
    explicit SkillBarFrame(engine::Size visible) : screen_(visible) {
        EXPECT_TRUE(loadEffectAniTable());
        loadDataTable(kSkillTable);
        loadDataTable(kSkillLearnTable);
        loadDataTable("mydb_FunctionOpen_tbl");
        Actor_Data role;
        role.Attribute->Level = 40;
        role.Attribute->Skill = {Actor_Skill_Data{.nID = 100100, .nLevel = 1},
                                 Actor_Skill_Data{.nID = 100200, .nLevel = 1, .leftMs = 6000},
                                 Actor_Skill_Data{.nID = 100300, .nLevel = 1}};
        Player_AddPlayer(playerActorKey(1), std::move(role), true);
    }
    ~SkillBarFrame() { engine::textureCache().removeAll(); }
    SkillBarFrame(const SkillBarFrame&) = delete;
    SkillBarFrame& operator=(const SkillBarFrame&) = delete;

private:
    rendertest::ScreenFrame screen_;
};

}  // namespace

TEST_F(render_pictures, SkillBarSwordWithALockedSlotAndAWipe) {
    struct Case {
        engine::Size visible;
        const char* picture;
    };
    const Case cases[] = {{{960, 640}, "skill_bar_960x640"}, {{1136, 640}, "skill_bar_1136x640"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        SkillBarFrame frame(c.visible);
        PushUI(UI_Main_Skill());
        ASSERT_NE(Get_MainSkill_MainNode(), nullptr);
        settle();
        UpdateUI_Main_Skill();
        settle();
        // Two seconds on: the wipe of slot 2 stands at 4.0 of 6 seconds.
        frames(117);
        rendertest::expectPicture(c.picture, renderRunningVisible());
    }
}
