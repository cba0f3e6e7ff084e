// Scene effects in the running world: the frame loop places them from its map offset beside
// the map node, a bound effect follows the main role, and the map switch ends them all so
// that numbering starts again at 1.
#include <gtest/gtest.h>

#include "client/effects/SceneEffects.h"
#include "client/frame/ScreenBuilder.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/World.h"

using namespace client;

namespace {

const ActorKey kRole("Player-1");

class SceneEffectsInTheWorld : public testsupport::MapTablesFixture {};

TEST_F(SceneEffectsInTheWorld, TheFrameLoopPlacesThemAndTheMapSwitchEndsThem) {
    engine::Node* layer = createWorld(1004, 57, 41, kRole);
    ASSERT_TRUE(layer);
    frames(1);
    SceneEffectPtr marker = Effect_Static_AddScene({100, 200}, 999999999);
    SceneEffectPtr aura = Effect_Static_AddScene({0, -40}, 999999999, 1, false, kRole);
    EXPECT_EQ(marker->Sender->getParent(), layer);
    EXPECT_GT(marker->Sender->getLocalZOrder(), game_Map_Return()->getLocalZOrder());

    Player_SetPos(kRole, 60, 41, true);
    frames(1);
    const engine::Vec2 origin = GameScene_GetRender_Map();
    EXPECT_EQ(marker->Sender->getPosition(),
              (engine::Vec2{origin.x + 100, visibleSize.height - (origin.y + 200)}));
    EXPECT_EQ(aura->PointPos, (engine::Vec2{60 * 64 + 32, 41 * 64 + 32 - 40}));
    EXPECT_EQ(aura->Sender->getLocalZOrder(), static_cast<int>(100 + aura->PointPos.y - 1));

    GameScene_SetMap(1001);
    EXPECT_FALSE(marker->Sender);
    EXPECT_FALSE(aura->Sender);
    EXPECT_EQ(Effect_GetStatic(2), nullptr);
    EXPECT_EQ(Effect_Static_AddScene({0, 0}, 1)->id, 1);
}

}  // namespace
