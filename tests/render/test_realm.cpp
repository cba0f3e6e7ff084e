// The realm screens drawn by the window backend at the design size on the shipped realm rows
// and layouts: the main screen's overview with the browser on an open and on a locked realm; a
// stage page with done nodes and the current node mid-pulse, with its back and break-through
// buttons; a node tip of a passed and of the current node; the trial HUD in red with the pointer
// and the welcome box; the break-through popup with its seven rows and countdown line; the
// talent screen with a capped percentage; the reincarnation page at level 0 and above; the cost
// screen mid-rise.
#include <gtest/gtest.h>

#include "about_logic_2.pb.h"
#include "about_pet_3.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/realm/RealmBrowser.h"
#include "client/realm/RealmLvUp.h"
#include "client/realm/RealmMsgs.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTalent.h"
#include "client/realm/RealmTrial.h"
#include "client/realm/Reincarnation.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The realm tables and layouts with a main role of a level.
class RealmData {
public:
    explicit RealmData(int64_t level = 40) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_jingjiexin_tbl", "src/config/mydb_rolllife_tbl",
                                    "src/config/mydb_InstanceInfo_tbl", "src/config/mydb_Sysmsg_tbl",
                                    "src/config/mydb_item_base_tbl", "res/NewEffect/Effect_LL_Ani_3"});
        rendertest::addMainRole(level);
    }
    ~RealmData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    RealmData(const RealmData&) = delete;
    RealmData& operator=(const RealmData&) = delete;

    static void panel(int realm, int subLevel, bool passed) {
        netData::stRealmPracticePanle_Ret m;
        m.set_nrealmlvl(realm);
        m.set_nlevel(subLevel);
        m.set_nrequire1(passed ? 1 : 0);
        CallBack_2_101(m);
    }
};

}  // namespace

TEST_F(render_pictures, RealmOverviewWithTheBrowserOnAnOpenRealm) {
    rendertest::ScreenFrame frame;
    RealmData data;
    PushUI(UI_Mian_JingJie(false, nullptr));
    RealmData::panel(3, 2, false);
    expectScreen("realm_overview_open", 40);
}

TEST_F(render_pictures, RealmOverviewWithTheBrowserOnALockedRealm) {
    rendertest::ScreenFrame frame;
    RealmData data;
    PushUI(UI_Mian_JingJie(false, nullptr));
    RealmData::panel(3, 2, false);
    UpdateUI_JingJie_Sub_new(5);
    expectScreen("realm_overview_locked", 40);
}

TEST_F(render_pictures, RealmStagePageWithTheCurrentNodePulsing) {
    rendertest::ScreenFrame frame;
    RealmData data;
    PushUI(UI_Mian_JingJie(true, nullptr));
    RealmData::panel(3, 3, true);
    expectScreen("realm_stage_page", 45);
}

TEST_F(render_pictures, RealmNodeTipsOfAPassedAndOfTheCurrentNode) {
    rendertest::ScreenFrame frame;
    RealmData data;
    RealmData::panel(3, 3, false);
    PushUI(UI_JingJie_Tips(nullptr, 3, 1));
    expectScreen("realm_tip_passed", 2);
    CloseUI_JingJie_Tips();
    PushUI(UI_JingJie_Tips(nullptr, 3, 3));
    expectScreen("realm_tip_current", 2);
}

TEST_F(render_pictures, RealmTrialHudInTheRedWithTheWelcomeBox) {
    rendertest::ScreenFrame frame;
    RealmData data;
    RealmData::panel(3, 2, false);
    netData::stNoticeInstanceTime start;
    start.set_dwtime(25);
    CallBack_2_47(start);
    frames(330, 1.0f / 60);  // 5.5 s: 19 s left, red, the pointer swaying
    expectScreen("realm_trial_hud", 2);
}

TEST_F(render_pictures, RealmBreakThroughPopupWithItsCountdown) {
    rendertest::ScreenFrame frame;
    RealmData data;
    PushUI(UI_JingJie_LvUp(3, 1));
    frames(70);
    expectScreen("realm_break_popup", 2);
}

TEST_F(render_pictures, RealmTalentScreenWithACappedPercentage) {
    rendertest::ScreenFrame frame;
    RealmData data;
    netData::stSendPlayerRealmProperty points;
    points.set_weapon1(40);
    points.set_weapon2(12);
    points.set_canuse(3);
    CallBack_2_29(points);
    PushUI(UI_TianFu());
    expectScreen("realm_talents", 2);
}

TEST_F(render_pictures, RealmReincarnationPageAtLevelZeroAndAbove) {
    rendertest::ScreenFrame frame;
    RealmData data;
    RealmData::panel(3, 1, false);
    setDataOfReincarnate(0, 0, 0);
    PushUI(UI_Reincarnate());
    expectScreen("realm_reincarnation_level0", 2);
    CloseUI_Reincarnate();
    setDataOfReincarnate(2, 0, 1);
    PushUI(UI_Reincarnate());
    expectScreen("realm_reincarnation_level2", 2);
}

TEST_F(render_pictures, RealmReincarnationCostMidRise) {
    rendertest::ScreenFrame frame;
    RealmData data;
    Player_GetPlayers()->Attribute->Exp = 80000;
    RealmData::panel(3, 1, false);
    setDataOfReincarnate(0, 30, 0);
    PushUI(UI_ReincarnateCost(0, 30));
    netData::stRollLifeRet failed;
    failed.set_thecode(7);
    failed.set_valuezf(150);
    CallBack_19_83(failed);
    frames(10);
    expectScreen("realm_reincarnation_cost_rise", 0);
}
