// The prologue's screens drawn by the window backend at the design size, with the art the
// build draws: the story dialogue window half typed, the opening picture screen with three of
// its elements in, the bond-skill intro with its four elements, the reward screen with three
// cells, the line-up with its four figures in place, the weapon-switch hint with its label and
// hands, a skill banner at full width with its striker's name; and in a world on the story map
// the opening overlay with both clouds and the caption, and the starry setting with the cast
// placed.
#include <gtest/gtest.h>

#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/story/Overlays.h"
#include "client/story/PrologueScenes.h"
#include "client/story/RewardScreen.h"
#include "client/story/StagePieces.h"
#include "client/story/StoryPictures.h"
#include "client/story/Prologue.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoading.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/World.h"
#include "native/GameDirector.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// A main role of sex 0 named by the server, and the disciples of the line-up in their looks.
class PrologueData {
public:
    PrologueData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        loadDataTable("wx2_mydb_monster_tbl");
        EXPECT_TRUE(loadEffectAniTable());
        EXPECT_TRUE(loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second));
        rendertest::addMainRole(1);
        Actor_Data* me = Player_GetPlayers();
        me->Name = "[s1]云中君";
        me->sex = 0;
    }
    ~PrologueData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    PrologueData(const PrologueData&) = delete;
    PrologueData& operator=(const PrologueData&) = delete;

    static void disciples() {
        struct Look {
            const char* key;
            const char* name;
            int64_t fly, weapon, clothes, left, right;
        };
        for (const Look& l : {Look{"Player-5555551", "缥缈盼云", 200, 61017, 202022, 0, 0},
                              Look{"Player-5555552", "金寻凝", 500, 61017, 202022, 921305, 922305},
                              Look{"Player-5555553", "幻古月", 400, 60017, 201022, 911308, 912308}}) {
            Player_Create(ActorKey(l.key), 0);
            Actor_Data& a = *Player_GetPlayers(ActorKey(l.key));
            a.Name = l.name;
            a.FLY_ID = l.fly;
            a.WuQi_Ani_ID = l.weapon;
            a.YiFu_Ani_ID = l.clothes;
            a.L_ChiBang_Ani_ID = l.left;
            a.R_ChiBang_Ani_ID = l.right;
            Player_Update(ActorKey(l.key));
        }
    }
};

// The client on the shipped data with the story map's world: its tables, both frame tables,
// the story layouts and a fixed random source.
class StoryMapPictures {
public:
    StoryMapPictures() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        resetClientState();
        // A phone build: no developer log screen over the world.
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadTimerFacility();
        EXPECT_TRUE(loadMapInfoTable());
        loadDataTable("mydb_mapgate_tbl");
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl"}) loadDataTable(t);
        EXPECT_TRUE(loadEffectAniTable());
        EXPECT_TRUE(loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second));
        EXPECT_GT(loadLayoutPart(2), 0);
        engine::randomSource().seed(5);
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    // The world on the story map under the game scene's screens.
    static void enter(int x, int y) {
        engine::Node* layer = createWorld(kPrologueMap, x, y, playerActorKey(1));
        if (native::GameScene* game = native::GameDirector::getInstance().get_game_scene()) {
            game->setBackGroup(layer);
        }
    }
    ~StoryMapPictures() {
        resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        native::GameDirector::getInstance().reset();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    StoryMapPictures(const StoryMapPictures&) = delete;
    StoryMapPictures& operator=(const StoryMapPictures&) = delete;
};

void framesLoaded(const std::function<void(int)>& step, int n) {
    for (int i = 0; i < n; ++i) {
        step(1);
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
    }
}

}  // namespace

TEST_F(render_pictures, PrologueOpeningOverlayCloudsAndCaption) {
    StoryMapPictures client;
    StoryMapPictures::enter(10, 26);
    framesLoaded([this](int k) { frames(k); }, 60);
    ASSERT_TRUE(GetVisibleUI_NewGameStory_02());
    CloseUI_NewGameStory_02();
    ASSERT_TRUE(isOpenUI_CG_02());
    // The caption fully in after 1.7 s; the camera has eased to the top right of the map.
    framesLoaded([this](int k) { frames(k); }, 110);
    rendertest::expectPicture("prologue_opening_overlay", renderRunning());
}

TEST_F(render_pictures, PrologueStarrySettingWithTheCast) {
    StoryMapPictures client;
    netData::stNewPlotStep step;
    step.set_step(2);
    CallBack_9_90(step);
    StoryMapPictures::enter(37, 15);
    framesLoaded([this](int k) { frames(k); }, 60);
    // Scene 9's first line and its skip button out of the way.
    CloseUI_NewGameStory_01_WithoutEndfunc();
    removeSkipOverlay();
    setTouchBlocker(false);
    PrologueData::disciples();
    Player_Create(ActorKey("NPC-50032"), 50032, CellPos{33, 13});
    prologue().storedCell = MapCell{37, 15};
    ChangeMapJustForJuQing();
    framesLoaded([this](int k) { frames(k); }, 90);
    rendertest::expectPicture("prologue_starry_setting", renderRunning());
}

TEST_F(render_pictures, PrologueStoryLineHalfTyped) {
    rendertest::ScreenFrame frame;
    PrologueData data;
    // 16 characters of 3 bytes: about eight typing steps of 0.02 s show half of it.
    PushUI(UI_NewGameStory_01(heroPortrait(), heroName(), "众师兄弟姐妹撑住，在下马上就来！", nullptr));
    expectScreen("prologue_story_line", 16);
}

TEST_F(render_pictures, PrologueOpeningWithThreeElements) {
    rendertest::ScreenFrame frame;
    PrologueData data;
    PushUI(UI_NewGameStory_02(nullptr));
    // Each element comes in at 200 per second: three of them in 3.9 s.
    expectScreen("prologue_opening", 234);
}

TEST_F(render_pictures, PrologueBondSkillIntroWithItsFourElements) {
    rendertest::ScreenFrame frame;
    PrologueData data;
    PushUI(UI_NewGameStory_03(nullptr));
    expectScreen("prologue_bond_intro", 90);
}

TEST_F(render_pictures, PrologueRewardWithThreeCells) {
    rendertest::ScreenFrame frame;
    PrologueData data;
    rendertest::requireModules({"src/config/mydb_item_base_tbl"});
    PushUI(UI_GameBackStoryAward({{908001, 5}, {908002, 1}, {908003, 2}}, std::nullopt, nullptr));
    expectScreen("prologue_reward", 2);
}

TEST_F(render_pictures, PrologueLineUpWithItsFourFigures) {
    rendertest::ScreenFrame frame;
    PrologueData data;
    PrologueData::disciples();
    PushUI(UI_CG_09(nullptr));
    // Four slides of 0.64 s each, then still in place until the close 2 s later.
    expectScreen("prologue_line_up", 170);
}

TEST_F(render_pictures, PrologueWeaponSwitchHintWithItsLabelAndHands) {
    rendertest::ScreenFrame frame;
    PrologueData data;
    weaponSwitchHint();
    expectScreen("prologue_weapon_switch_hint", 40);
}

TEST_F(render_pictures, PrologueSkillBannerWithItsStriker) {
    rendertest::ScreenFrame frame;
    PrologueData data;
    NPC_PlaySkillEffect(2);
    // The banner unrolls at 1500 px per second; the name settles 0.2 s after.
    expectScreen("prologue_skill_banner", 45);
}
