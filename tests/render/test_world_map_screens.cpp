// The map screen drawn by the window backend at the design size: the current-map view of map
// 1004 with its NPC, monster and gate markers and labels, the arrow and the path dots; map
// 2301's boss and elite markers at their spawn points; the world pages of world 9 (the head
// over the current area) and of world 1 (the reincarnation badges); and the teleport cost
// dialog. The two pulsing pictures (the ornament and the VIP picture) are drawn at rest: their
// pulse is shared with every node that wears it, so its phase is not this test's own.
// They come after the world map's pictures, last of all: their many glyphs change what later
// text pictures draw in the same program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/realm/Reincarnation.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoad.h"
#include "client/world/MapScreens.h"
#include "client/world/Movement.h"
#include "client/world/TeleportCost.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The client on the shipped data, with two gates on 1004 of the tests' own (the sample has
// none there): one to a map of a reincarnation level, one to a boss room.
class MapScreenData {
public:
    MapScreenData() {
        const std::filesystem::path update = std::filesystem::path(rendertest::scratchFolder()) / "mapscreen";
        std::filesystem::create_directories(update / "res" / "config");
        std::ofstream(update / "res" / "config" / "mydb_mapgate_tbl.json") << R"({
            "70701": {"SrcMapID": 1004, "DstMapID": 2204, "SPointX": 90, "SPointY": 70},
            "70702": {"SrcMapID": 1004, "DstMapID": 8009, "SPointX": 12, "SPointY": 74},
            "70703": {"SrcMapID": 1004, "DstMapID": 1006, "SPointX": 108, "SPointY": 40}})";
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::files().setUpdateFolder(update.string());
        EXPECT_TRUE(loadMapInfoTable());
        for (const char* table : {"mydb_mapinfo_tbl", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl", "mydb_mapgate_tbl",
                                  "mydb_map_area_tbl", "mydb_rolllife_tbl"})
            loadDataTable(table);
    }
    ~MapScreenData() {
        engine::textureCache().removeAll();
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    MapScreenData(const MapScreenData&) = delete;
    MapScreenData& operator=(const MapScreenData&) = delete;

    // The main role at a cell of the map, facing up-right, walking a few cells east.
    static void enter(int mapId, int x, int y) {
        ASSERT_TRUE(Map_LoadMapInfo(mapId));
        Actor_Data role;
        role.Attribute = std::make_shared<Actor_Attribute>();
        role.Attribute->Level = 30;
        role.sex = 1;
        role.FaceTo = 1;
        *role.PointPos = {x * 64 + 32.0, y * 64 + 32.0};
        Player_AddPlayer(playerActorKey(1), role, true);
        GameScene_SetNowMapID(mapId);
    }
};

// The map screen's pulsing pictures at rest.
void restPulses() {
    engine::Node* root = getMapCurrentMainNode();
    if (!root) return;
    for (int tag : {kMapPulseTag, kMapVipTag}) {
        if (engine::Node* node = FindWidByTag(root, tag)) FUN_Shader_Close(node);
    }
}

}  // namespace

TEST_F(render_pictures, MapScreenCurrentMapWithMarkersLabelsArrowAndDots) {
    rendertest::ScreenFrame frame;
    MapScreenData data;
    g_setReincarnateLevel(1);
    MapScreenData::enter(1004, 57, 41);
    PushUI(UI_Map_Current());
    ASSERT_TRUE(getMapCurrentMainNode());
    Player_AStar(Player_GetMainRole()) = {{-1, -1}, {70, 30}, {68, 31}, {66, 33}, {64, 35}, {62, 37}, {60, 39}};
    frames(31);
    restPulses();
    expectScreen("mapscreen_current_1004", 2);
    CloseUI_Map_Current();
}

TEST_F(render_pictures, MapScreenBossesAndElitesOfAMissionMap) {
    rendertest::ScreenFrame frame;
    MapScreenData data;
    MapScreenData::enter(2301, 20, 20);
    PushUI(UI_Map_Current());
    ASSERT_TRUE(getMapCurrentMainNode());
    restPulses();
    expectScreen("mapscreen_2301_bosses", 2);
    CloseUI_Map_Current();
}

TEST_F(render_pictures, MapScreenWorldPagesWithBadgesAndTheHead) {
    rendertest::ScreenFrame frame;
    MapScreenData data;
    g_setReincarnateLevel(2);
    MapScreenData::enter(1004, 57, 41);
    const struct {
        std::optional<int> world;
        const char* picture;
    } pages[] = {{9, "mapscreen_world_9"}, {1, "mapscreen_world_1"}};
    for (const auto& p : pages) {
        PushUI(UI_Map_Current(p.world));
        ASSERT_TRUE(mapScreenShowsWorld());
        restPulses();
        expectScreen(p.picture, 2);
        CloseUI_Map_Current();
    }
}

TEST_F(render_pictures, MapScreenTeleportCostDialog) {
    rendertest::ScreenFrame frame;
    PushUI(UI_FlyTo_Tips());
    ASSERT_TRUE(FlyToTips_Root());
    restPulses();
    expectScreen("mapscreen_cost_dialog", 2);
    CloseUI_FlyTo_Tips();
}
