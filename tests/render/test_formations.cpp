// The formation screens drawn by the window backend at the design size: the main screen with
// nothing active at level 30 and with two active formations, their skills, a locked third slot
// and the lottery dot; the setup screen with set, take-off and not-active rows and a locked
// slot; the upgrade screen of a level-0 formation, of a ready one and of a top level with five
// locks; the next-level preview; a frame of the slide with both cards.
#include <gtest/gtest.h>

#include <vector>

#include "about_equip.pb.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/TreasureScreens.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "client/support/TapWidget.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The formations on the shipped tables, a main role, the function open and no free draw.
class FormationData {
public:
    // Order matters here: the tables are loaded before the formation manager is initialised, and
    // the hooks are saved before one is replaced. The tests vary just the role's level. state()
    // and record() work on the manager made here, so a FormationData must exist before either is
    // called.
    explicit FormationData(int64_t level) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
                                    "src/config/mydb_ZFaConfig", "src/config/mydb_skill_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "src/Main/Item",
                                    "res/NewEffect/Effect_LL_Ani_3"});
        rendertest::addMainRole(level);
        // A new manager for each fixture, so formations activated by an earlier test do not carry
        // over.
        DeployInfoManage = CDeployInfo::create();
        DeployInfoManage->init();
        saved_ = deployHudHooks();
        // Answers true for every function id, so the role's level cannot keep the formation
        // function closed.
        deployHudHooks().functionLearned = [](int) { return true; };
        FaBao_Info = {};
        // Keeps the free draw from being due; the lottery dot test sets it to 0 instead.
        FaBao_Info.freecdybtime = 2000000000;
    }
    ~FormationData() {
        // Puts back the whole hook set, as the lambda above would otherwise stay in force for
        // later tests.
        deployHudHooks() = saved_;
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    FormationData(const FormationData&) = delete;
    FormationData& operator=(const FormationData&) = delete;

    // Feeds one formation's state through the same sync call that takes a StratagemData message.
    // inlay is a bit mask with a bit per slot: 31 is 0b11111, all five filled, and 5 is 0b101, the
    // first and third.
    static void state(int id, int level, int inlay = 0, int skill = 0) {
        netData::StratagemData d;
        d.set_nstratagemid(id);
        d.set_nlevel(level);
        d.set_ninlayflag(inlay);
        d.set_nifskillused(skill);
        DeployInfoManage->syncDeployInfo(&d);
    }
    // Gives each template its own item with a count of 1, even when a template repeats. Ids start
    // at 800001 and the bag index is the offset from it, so the third item is 800003 at index 2. A
    // second call would start again at the same ids and indexes, so pass everything in one call.
    static void bag(const std::vector<int64_t>& templates) {
        int64_t id = 800001;
        for (int64_t t : templates) {
            Item_Data& item = Item_Create(id, t);
            item.btLocation = LOC.BAG;
            item.btIndex = static_cast<int>(id - 800001);
            item.dwCount = 1;
            ++id;
        }
    }
    // The record belongs to the manager; callers must not delete it.
    static Deploy_Data* record(int64_t id) { return DeployInfoManage->find(id); }

private:
    DeployHudHooks saved_;
};

}  // namespace

TEST_F(render_pictures, FormationMainScreenWithNothingActive) {
    rendertest::ScreenFrame frame;
    FormationData data(30);
    PushUI(UI_DeployMain(nullptr));
    frames(12);
    expectScreen("formation_main_empty", 2);
    CloseUI_DeployMain();
}

TEST_F(render_pictures, FormationMainScreenWithTwoActiveSkillsAndTheLotteryDot) {
    rendertest::ScreenFrame frame;
    FormationData data(86);
    FormationData::state(10001, 2, 0, 1);
    FormationData::state(10005, 10, 0, 1);
    // Has to come after the constructor, which would overwrite it, and before the push, so that
    // the screen is built with the draw due.
    FaBao_Info.freecdybtime = 0;
    PushUI(UI_DeployMain(nullptr));
    frames(12);
    expectScreen("formation_main_active", 2);
    CloseUI_DeployMain();
}

TEST_F(render_pictures, FormationSetupWithSetTakeOffAndNotActiveRows) {
    rendertest::ScreenFrame frame;
    FormationData data(86);
    FormationData::state(10001, 2, 0, 1);
    // Level 1 with its skill unused gives the row that can be set, 10001 with its skill in use
    // gives the take-off row, and formations without a state stay not active.
    FormationData::state(10002, 1);
    PushUI(UI_setDeploySkill());
    frames(12);
    expectScreen("formation_setup", 2);
    CloseUI_setDeploySkill();
}

TEST_F(render_pictures, FormationUpgradeAtLevelZeroWithAnInlayButton) {
    rendertest::ScreenFrame frame;
    FormationData data(30);
    FormationData::bag({918004});
    // No state is fed for 10002, so its record is as the manager's init left it, at level 0; the
    // item put in the bag is what the inlay button needs.
    PushUI(UI_NewDeployUpgrade(FormationData::record(10002)));
    frames(6);
    expectScreen("formation_upgrade_level0", 2);
    CloseUI_NewDeployUpgrade();
}

TEST_F(render_pictures, FormationUpgradeReadyWithItsEffect) {
    rendertest::ScreenFrame frame;
    FormationData data(30);
    // All five slots are filled at level 1, which makes the upgrade ready.
    FormationData::state(10001, 1, 31);
    PushUI(UI_NewDeployUpgrade(FormationData::record(10001)));
    frames(6);
    expectScreen("formation_upgrade_ready", 2);
    CloseUI_NewDeployUpgrade();
}

TEST_F(render_pictures, FormationUpgradeAtTheTopLevelWithFiveLocks) {
    rendertest::ScreenFrame frame;
    FormationData data(30);
    // The top level depends on the formation: 3 is the top for 10003, while the main screen test
    // holds 10005 at 10.
    FormationData::state(10003, 3);
    PushUI(UI_NewDeployUpgrade(FormationData::record(10003)));
    frames(6);
    expectScreen("formation_upgrade_top", 2);
    CloseUI_NewDeployUpgrade();
}

TEST_F(render_pictures, FormationNextLevelPreviewWithThirteenLines) {
    rendertest::ScreenFrame frame;
    FormationData data(30);
    FormationData::state(10007, 1);
    PushUI(UI_DeployNextProperty(FormationData::record(10007)));
    frames(6);
    expectScreen("formation_preview", 2);
    CloseUI_DeployNextProperty();
}

TEST_F(render_pictures, FormationSlideWithBothCards) {
    rendertest::ScreenFrame frame;
    FormationData data(30);
    FormationData::state(10001, 2, 5);
    engine::Node* root = UI_NewDeployUpgrade(FormationData::record(10001));
    PushUI(root);
    // The screen gets two frames on the stack before the tap reaches its button.
    frames(2);
    testsupport::tapWidget(root, kDeployUpNext);
    frames(5);
    // The picture is only meaningful mid-slide, with both cards in view. If the slide's timing
    // changes so that it ends within five frames, the test stops here rather than at a confusing
    // picture difference.
    ASSERT_TRUE(deploySlideRunning());
    expectScreen("formation_slide", 0);
    CloseUI_NewDeployUpgrade();
}
