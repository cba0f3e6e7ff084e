// The area teleport dialog drawn by the window backend at the design size: its world view with
// the area list, levels and locks, and its region view with the small map of map 1004, the
// NPC, monster and gate markers and the player.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/world/Actors.h"
#include "client/world/AreaTeleport.h"
#include "client/world/GameScene.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"

using namespace client;

TEST_F(render_pictures, AreaTeleportDialogInItsTwoViews) {
    resetClientState();
    loadTimerFacility();
    native::GameDirector::getInstance().reset();
    native::GameDirector::getInstance().run_game_scene();
    ASSERT_GT(loadLayoutPart(2), 0);
    for (const char* table : {"mydb_map_area_tbl", "mydb_mapinfo_tbl", "mydb_npcgen_tbl",
                              "wx2_mydb_monster_tbl", "mydb_mapgate_tbl"})
        loadDataTable(table);
    frameServices().richText = [](engine::Node* widget, const std::string& text,
                                  const std::string& align, float wrapWidth) {
        MMR_EditRichText_Plus(widget, text, align, std::nullopt, std::nullopt, wrapWidth);
    };
    Actor_Data role;
    role.Attribute.Level = 12;
    role.PosX = 60;
    role.PosY = 60;
    Player_AddPlayer(playerActorKey(1), role, true);
    GameScene_SetNowMapID(1004);
    TranserManager::get_instance().open_dialog(1004);
    TrueTransferLayer* panel = TranserManager::get_instance().panel();
    ASSERT_TRUE(panel && panel->getParent());
    const auto draw = [this](const char* name) {
        frames(2);
        rendertest::expectPicture(name, backend->renderer().renderImage(
                                            engine::Director::instance().runningScene(),
                                            {0, 0, 960, 640}, 960, 640));
    };
    draw("transfer_world_960x640");
    panel->on_choose_show_witch(2);
    ASSERT_TRUE(panel->small_map());
    draw("transfer_region_960x640");
    TranserManager::reset();
    resetClientState();
    native::GameDirector::getInstance().reset();
}
