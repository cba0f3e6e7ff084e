// The world map screen drawn by the window backend at the design size: the eleven worlds with
// their need labels, the locked ones grey, and the player's head over world 9.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/realm/Reincarnation.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/WorldMap.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"

using namespace client;

TEST_F(render_pictures, WorldMapWithItsLocksAndTheHead) {
    resetClientState();
    loadTimerFacility();
    native::GameDirector::getInstance().reset();
    native::GameDirector::getInstance().run_game_scene();
    ASSERT_GT(loadLayoutPart(2), 0);
    for (const char* table : {"mydb_map_area_tbl", "mydb_map_qionglou_tbl", "mydb_rolllife_tbl"})
        loadDataTable(table);
    frameServices().richText = [](engine::Node* widget, const std::string& text,
                                  const std::string& align, float wrapWidth) {
        MMR_EditRichText_Plus(widget, text, align, std::nullopt, std::nullopt, wrapWidth);
    };
    Player_Create(playerActorKey(1), 1);
    Player_SetMainRole(playerActorKey(1));
    g_setReincarnateLevel(2);
    GameScene_SetNowMapID(1001);
    PushUI(UI_WorldMap());
    ASSERT_TRUE(worldMapRoot());
    frames(3);
    rendertest::expectPicture("worldmap_960x640",
                              backend->renderer().renderImage(
                                  engine::Director::instance().runningScene(), {0, 0, 960, 640}, 960, 640));
    CloseUI_WorldMap();
    resetClientState();
    native::GameDirector::getInstance().reset();
}
