// The dreamland's screens drawn by the window backend at the design size, the engine's random
// source seeded: the scene choice with locked and open scenes, the progress screen on a mid
// page with a shaking chest, the refill line and the figure on its node, the all-passed mask,
// the fight-or-flee dialog, the fight HUD with its pointer, a fight's reward popup with three
// cells, the card screen with glowing and plain cards, the chest preview and the attempt item.
#include <gtest/gtest.h>

#include "about_logic_4.pb.h"
#include "client/effects/Particles.h"
#include "client/frame/Colors.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"
#include "client/realm/RealmScreens.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The dreamland on the shipped tables, with a main role of level 90, realm 3.
class DreamlandData {
public:
    DreamlandData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules(
            {"src/config/mydb_item_base_tbl", "src/config/mydb_FantasyEvent_tbl",
             "src/config/mydb_FantasyPlayerExterior_tbl", "src/config/mydb_VipConfig_tbl",
             "src/config/mydb_FunctionOpen_tbl", "src/config/mydb_Sysmsg_tbl",
             "res/NewEffect/Effect_LL_Ani_3", "res/NewEffect/Effect_LL_Ani_4",
             "res/UIEditor/Code/DreamlandChildNode"});
        engine::randomSource().seed(57);
        seedParticleRandom(57);
        rendertest::addMainRole(90);
        Actor_Data* role = Player_GetPlayers();
        role->nRealmLvl = 3;
        role->VIPLevel = 2;
        role->YiFu_Ani_ID = 201002;
        role->WuQi_Ani_ID = 60003;
    }
    ~DreamlandData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    DreamlandData(const DreamlandData&) = delete;
    DreamlandData& operator=(const DreamlandData&) = delete;

    static void info(int scene, int level, int times, int eventId, int64_t next = 0) {
        updateDreamlandData(scene, level, times, eventId, next);
    }
};

}  // namespace

TEST_F(render_pictures, DreamlandSceneChoice) {
    rendertest::ScreenFrame frame;
    DreamlandData data;
    PushUI(UI_Dreamland());
    frames(20);
    expectScreen("dreamland_scene_choice", 2);
    CloseUI_Dreamland();
}

TEST_F(render_pictures, DreamlandProgressOnAMidPage) {
    rendertest::ScreenFrame frame;
    DreamlandData data;
    const int64_t now = engine::clock().epochSeconds();
    DreamlandData::info(2, 24, 21, 42, now + 3725);
    InitRewardBox({1, 0, 0, 0, 0});
    PushUI(UI_Dreamland());
    frames(40);
    expectScreen("dreamland_progress", 2);
    CloseUI_DreamlandHurdles();
}

TEST_F(render_pictures, DreamlandAllPassed) {
    rendertest::ScreenFrame frame;
    DreamlandData data;
    DreamlandData::info(2, 50, 30, 0);
    InitRewardBox({0, 0, 0, 0, 0});
    PushUI(UI_Dreamland());
    frames(30);
    expectScreen("dreamland_all_passed", 2);
    CloseUI_DreamlandHurdles();
}

TEST_F(render_pictures, DreamlandFightOrFlee) {
    rendertest::ScreenFrame frame;
    DreamlandData data;
    DreamlandData::info(2, 14, 20, 41);
    PushUI(UI_Dreamland());
    tapDreamlandCurrentNode();
    expectScreen("dreamland_fight_or_flee", 2);
    CloseUI_DreamlandRunAway();
    CloseUI_DreamlandHurdles();
}

TEST_F(render_pictures, DreamlandFightHudWithItsPointer) {
    rendertest::ScreenFrame frame;
    DreamlandData data;
    GameScene_SetNowMapID(5101);
    PushUI(UI_DreamlandFuben());
    frames(70);
    g_setFubenHavePassed(true);
    checkPointer();
    frames(5);
    expectScreen("dreamland_fight_hud", 2);
    CloseUI_DreamlandFuben();
}

TEST_F(render_pictures, DreamlandRewardPopupOfAFight) {
    rendertest::ScreenFrame frame;
    DreamlandData data;
    PushUI(UI_DreamlandPassReward({{957001, 5}, {957002, 1}, {957003, 2}, {16000124, 1}}, 5000, 12));
    frames(10);
    expectScreen("dreamland_reward_popup", 2);
    CloseUI_DreamlandPassReward();
}

TEST_F(render_pictures, DreamlandCardsGlowingAndPlain) {
    rendertest::ScreenFrame frame;
    DreamlandData data;
    PushUI(UI_DreamlandReward({{957001, 5, 0}, {957002, 1, 1}, {957003, 1, 2}}, 1, 5));
    frames(40);
    expectScreen("dreamland_cards", 2);
    CloseUI_DreamlandReward();
}

TEST_F(render_pictures, DreamlandChestPreview) {
    rendertest::ScreenFrame frame;
    DreamlandData data;
    engine::Node* view = UI_DreamRewardView(2, 4);
    ASSERT_NE(view, nullptr);
    PushUI(view);
    view->setPosition(300, 200);
    expectScreen("dreamland_chest_preview", 2);
    CloseUI_DreamRewardView();
}

TEST_F(render_pictures, DreamlandAttemptItem) {
    rendertest::ScreenFrame frame;
    DreamlandData data;
    PushUI(UI_DreamlandUsingItem());
    expectScreen("dreamland_attempt_item", 2);
    CloseUI_DreamlandUsingItem();
}
