// The map drawn by the window backend and compared with the stored pictures: the tiles the
// build draws from the map tables, laid by the tile pass for a map offset, with the map's
// decorations on the map node. The offsets are given as the camera would give them: map 1004
// in the middle, at its left edge and at its bottom-right corner; map 9021, a strip lower than
// the screen, with its bottom on the screen's bottom; and map 2021 drawing the tiles of 1007,
// the map whose tile set it borrows, with its own decorations.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/effects/Animation.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoad.h"
#include "client/world/MapScene.h"
#include "client/world/World.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"

using namespace client;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 400;

// The client on the shipped data, with a world on the map and its scenery, the map node
// placed where the camera would put it for the offset, and the tiles of that offset loaded.
class MapPicture {
public:
    MapPicture() {
        engine::setVisibleSize({kWidth, kHeight});
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        engine::keyValueStore().setPath(
            (std::filesystem::path(rendertest::scratchFolder()) / ("map-" + test + ".sqlite"))
                .string());
        resetClientState();
        loadTimerFacility();
        EXPECT_TRUE(loadMapInfoTable());
        loadDataTable("mydb_mapgate_tbl");
        EXPECT_TRUE(loadEffectAniTable());
        // The decorations' animations stand still on their first frame.
        Animation_Plus_Pause(AnimationOwner(int64_t{1}));
    }
    ~MapPicture() {
        resetClientState();
        engine::textureCache().removeAll();
        engine::keyValueStore().close();
        engine::files().setResourceRoot({});
        engine::setVisibleSize({960, 640});
    }
    MapPicture(const MapPicture&) = delete;
    MapPicture& operator=(const MapPicture&) = delete;

    void show(engine::Node* scene, int mapId, engine::Vec2 offset) {
        if (!worldLayer()) {
            scene->addChild(createWorld(mapId, 10, 10, playerActorKey(1)));
        } else {
            ASSERT_TRUE(GameScene_SetMap(mapId));
        }
        Map_Render(offset, 512, 1);
        // The map node's origin is the map's bottom-left corner (y up).
        game_Map_Return()->setPosition(offset.x, kHeight - offset.y - Map_GetSize().height);
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
    }
};

}  // namespace

TEST_F(render_pictures, MapTilesAtTheMiddleTheLeftEdgeAndTheCorner) {
    const float w = 114 * 64, h = 82 * 64;
    const struct {
        engine::Vec2 offset;
        const char* picture;
    } cases[] = {
        {{-(w - kWidth) / 2, -(h - kHeight) / 2}, "map_1004_middle"},
        {{0, -(h - kHeight) / 2}, "map_1004_left"},
        {{-(w - kWidth), -(h - kHeight)}, "map_1004_corner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        MapPicture map;
        map.show(scene.get(), 1004, c.offset);
        rendertest::expectPicture(c.picture, render(kWidth, kHeight));
        scene->removeAllChildren();
    }
}

TEST_F(render_pictures, MapLowerThanTheScreen) {
    MapPicture map;
    // 60 × 6 cells: 384 pixels high, its bottom on the screen's bottom.
    map.show(scene.get(), 9021, {0, kHeight - 6 * 64});
    rendertest::expectPicture("map_9021_low", render(kWidth, kHeight));
}

TEST_F(render_pictures, MapDrawingAnotherMapsTiles) {
    MapPicture map;
    // The top right of 2021, where its two images stand, on 1007's tiles.
    map.show(scene.get(), 2021, {-4360, -300});
    ASSERT_NE(Map_GetObjectNode(0), nullptr);
    ASSERT_NE(Map_GetObjectNode(1), nullptr);
    rendertest::expectPicture("map_2021_borrowed", render(kWidth, kHeight));
}
