// The main role drawn from its record end to end: the demo session entering map 1004 on one of
// its half-transparent cells. After entry the role stands in its body and weapon, wears its
// marker and its name plate, shows at half opacity, and the camera centres it.
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/PlayerUpdate.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

class ActorEntryTest : public e2e::ClientPeerTest {};

TEST_F(ActorEntryTest, TheMainRoleIsDrawnFromItsRecordOnAHalfTransparentCell) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("world-enter-1004-trans.json"));
    run(0.5);

    const Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role && role->Sender);
    EXPECT_EQ(role->LogicPos->x, 80);
    EXPECT_EQ(role->LogicPos->y, 38);
    EXPECT_EQ(role->Sender->getParent(), game_Map_Return());
    EXPECT_EQ(role->ActionLevel, kActionStand);

    engine::Node* body = role->Sender->getChildByTag(kActorBodyTag);
    engine::Node* weapon = role->Sender->getChildByTag(kActorWeaponTag);
    ASSERT_TRUE(body && weapon);
    EXPECT_NE(role->YiFu_Ani_ID, 0);
    // Standing in the facing last drawn (the entry's facing is written without a redraw).
    ASSERT_TRUE(role->Last_FaceTo);
    EXPECT_EQ(body->getName(),
              actorAnimationName(role->YiFu_Ani_ID, kActionStand, *role->Last_FaceTo));
    EXPECT_EQ(weapon->getName(),
              actorAnimationName(role->WuQi_Ani_ID, kActionStand, *role->Last_FaceTo));
    EXPECT_TRUE(role->Sender->getChildByTag(kActorMarkerTag)) << "the main role's marker";
    EXPECT_TRUE(role->Sender->getChildByTag(kActorShadowTag));
    EXPECT_EQ(role->Sender->getOpacity(), 128);
    // The plate shows the level of the feature and the name the role entered the world with.
    auto* plate = dynamic_cast<engine::Text*>(role->Sender->getChildByTag(kActorNamePlateTag));
    ASSERT_TRUE(plate) << "the main role's name plate";
    EXPECT_EQ(plate->getString(), "30级 云中君");

    // The camera centres the role's point on the 960 x 640 screen.
    EXPECT_EQ(GameScene_GetRender_Map().x, 480 - (80 * 64 + 32));
    EXPECT_EQ(GameScene_GetRender_Map().y, 320 - (38 * 64 + 32));
}

}  // namespace
