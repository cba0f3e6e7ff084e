// The martial soul drawn by the window backend at the design size: its screen at rest on a mid
// step, on a level's eighth step and with every step complete, the appearance pages on a
// middle page with both arrows, and the three older pages stacked together.
#include <gtest/gtest.h>

#include "client/frame/ScreenStack.h"
#include "client/realm/WuHunAppearance.h"
#include "client/realm/WuHunPages.h"
#include "client/realm/WuHunScreen.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The step tables and the martial-soul modules on the shipped data, a main role at a step.
class SoulData {
public:
    explicit SoulData(int64_t step) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::randomSource().seed(58);
        rendertest::requireModules({"src/config/mydb_Sysmsg_tbl", "src/config/mydb_wuhun_tbl",
                                    "src/config/mydb_wuhun_waiguan_tbl",
                                    "res/NewEffect/Effect_LL_Ani_3", "src/Main/PackageInfo",
                                    "src/Main/Item", "res/UIEditor/Code/newWuHun",
                                    "res/UIEditor/Code/wuHun03"});
        rendertest::addMainRole(50);
        Player_GetPlayers()->tWuHunInfo = WuHunInfo{.dwID = step, .dwSpeed = 60};
        Player_GetPlayers()->nWuhunMoney = 1500;
    }
    ~SoulData() { engine::files().setResourceRoot({}); }
};

void openScreen() { PushUI(UI_newWuHun()); }

TEST_F(render_pictures, WuHunScreenAtRestOnAMidStep) {
    rendertest::ScreenFrame frame;
    SoulData data(12);
    openScreen();
    frames(60 + 30 * 4 + 40);
    expectScreen("wuhun_mid_step", 2);
}

TEST_F(render_pictures, WuHunScreenOnALevelsEighthStep) {
    rendertest::ScreenFrame frame;
    SoulData data(8);
    openScreen();
    frames(60 + 30 * 8 + 40);
    expectScreen("wuhun_step_eight", 2);
}

TEST_F(render_pictures, WuHunScreenWithEveryStepComplete) {
    rendertest::ScreenFrame frame;
    SoulData data(81);
    openScreen();
    frames(60 + 30 * 9 + 40);
    expectScreen("wuhun_complete", 2);
}

TEST_F(render_pictures, WuHunAppearancePagesOnAMiddlePage) {
    rendertest::ScreenFrame frame;
    SoulData data(81);
    PushUI(UI_newWuHun02());
    newWuHun02Strip()->moveRight();
    frames(70);
    newWuHun02Strip()->moveRight();
    frames(70);
    ASSERT_EQ(newWuHun02Strip()->currID, 7);
    expectScreen("wuhun_pages_middle", 2);
}

TEST_F(render_pictures, WuHunOldPagesStackedTogether) {
    rendertest::ScreenFrame frame;
    SoulData data(12);
    __wuHuHunSrc = 1;
    __wuHuHunSrcSc = 1;
    engine::Ref<engine::Node> layer = setWuHunSysUEN(nullptr, ENUM_WU_HUN_SHOW.NON, 12);
    ASSERT_TRUE(layer);
    // The attribute page beside the two stacked pages, as the bag's soul tab places it.
    if (engine::Node* attributes = layer->getChildByTag(kWuHunAttributeTag)) attributes->setPositionX(400);
    PushUI(layer.get());
    frames(120);
    expectScreen("wuhun_old_pages", 2);
}

}  // namespace
