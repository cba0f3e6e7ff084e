// The map screens drawn by the window backend at the design size: the world map with its
// eleven worlds, their need labels, the locked ones grey and the player's head over world 9;
// the area teleport dialog's world view with the area list, levels and locks, and its region
// view with the small map of map 1004, the NPC, monster and gate markers and the player.
// They come last of the picture tests: the dialog's many glyphs change what later text
// pictures draw in the same program.
#include <gtest/gtest.h>

#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/realm/Reincarnation.h"
#include "client/world/Actors.h"
#include "client/world/AreaTeleport.h"
#include "client/world/GameScene.h"
#include "client/world/WorldMap.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

TEST_F(render_pictures, WorldMapWithItsLocksAndTheHead) {
    rendertest::ScreenFrame frame;
    for (const char* table : {"mydb_map_area_tbl", "mydb_map_qionglou_tbl", "mydb_rolllife_tbl"})
        loadDataTable(table);
    Player_Create(playerActorKey(1), 1);
    Player_SetMainRole(playerActorKey(1));
    g_setReincarnateLevel(2);
    GameScene_SetNowMapID(1001);
    PushUI(UI_WorldMap());
    ASSERT_TRUE(worldMapRoot());
    frames(3);
    rendertest::expectPicture("worldmap_960x640", renderRunning());
    CloseUI_WorldMap();
}

TEST_F(render_pictures, AreaTeleportDialogInItsTwoViews) {
    rendertest::ScreenFrame frame;
    for (const char* table : {"mydb_map_area_tbl", "mydb_mapinfo_tbl", "mydb_npcgen_tbl",
                              "wx2_mydb_monster_tbl", "mydb_mapgate_tbl"})
        loadDataTable(table);
    Actor_Data role;
    role.Attribute = std::make_shared<Actor_Attribute>();
    role.Attribute->Level = 12;
    *role.PointPos = {60 * 64 + 32.0, 60 * 64 + 32.0};
    Player_AddPlayer(playerActorKey(1), role, true);
    GameScene_SetNowMapID(1004);
    TranserManager::get_instance().open_dialog(1004);
    TrueTransferLayer* panel = TranserManager::get_instance().panel();
    ASSERT_TRUE(panel && panel->getParent());
    const auto draw = [this](const char* name) {
        frames(2);
        rendertest::expectPicture(name, renderRunning());
    };
    draw("transfer_world_960x640");
    panel->on_choose_show_witch(2);
    ASSERT_TRUE(panel->small_map());
    draw("transfer_region_960x640");
    TranserManager::reset();
}
