// Ground effects on the world: 2-74 lays one container per id with its start visual by case,
// 2-3 plays the end animation and then frees the id, effects without an end animation or a
// model go at once, and the map switch clears the table with the containers.
#include <gtest/gtest.h>

#include <limits>

#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/DataTables.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/AppearMsg.h"
#include "client/world/GameScene.h"
#include "client/world/GroundEffects.h"
#include "client/world/HudHooks.h"
#include "client/world/World.h"
#include "engine/node/Sprite.h"

using namespace client;

namespace {

constexpr int64_t kFireMage = 420410;  // model 43006, which has a start and an end
constexpr int64_t kFireWallMonster = 420411;  // model 43008
constexpr int64_t kNoEndMonster = 420401;  // model 400001: no animations

class GroundEffectsTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        loadDataTable("wx2_mydb_monster_tbl");
        ASSERT_TRUE(loadEffectAniTable());
        ASSERT_TRUE(loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second));
        saved_ = worldHudHooks();
        // The tables come before the world, and the hooks are copied before it too, so the copy
        // holds what was there before this fixture built anything.
        ASSERT_TRUE(createWorld(1004, 20, 20, playerActorKey(1)));
    }
    void TearDown() override {
        worldHudHooks() = saved_;
        // Runs even when an ASSERT ends the test early, so the IOS target of the fire wall test
        // does not reach the tests after it.
        Game_Tgt = savedTarget_;
        MapTablesFixture::TearDown();
    }
    // Lays an effect by the message the game handles, so the tests go through the callback and not
    // through the table. The monster id is narrowed to the message's 32 bits, which the ids used
    // here fit.
    static void lay(uint32_t id, int64_t monster, int x = 10, int y = 12) {
        netData::stSeeGroundEvt msg;
        msg.set_m_tmpid(id);
        msg.set_monsterid(static_cast<int32_t>(monster));
        msg.set_x(x);
        msg.set_y(y);
        CallBack_2_74(msg);
    }
    static void lift(uint32_t id) {
        netData::stMapRemoveCret msg;
        msg.set_dwtmpid(id);
        CallBack_2_3_MapRemove(msg);
    }
    // Null when the id is not in the table, has no effect, or its container has been freed. The
    // pointer does not own the node, so fetch it again after a lift or a map switch.
    static engine::Node* container(uint32_t id) {
        auto it = g_Skill_Monster_Group().find(id);
        if (it == g_Skill_Monster_Group().end() || !it->second.effect) return nullptr;
        return it->second.effect->Sender.get();
    }

    WorldHudHooks saved_;
    // Taken when the fixture is constructed, before SetUp and the test body can change the target.
    std::string savedTarget_ = Game_Tgt;
};

TEST_F(GroundEffectsTest, AnEffectIsLaidOnceAndEndsWithItsAnimation) {
    lay(901, kFireMage, 10, 12);
    // The same id at another cell: the first effect stays, which the position below shows, being
    // worked out from (10, 12) as (603, 779).
    lay(901, kFireMage, 30, 30);
    ASSERT_EQ(g_Skill_Monster_Group().size(), 1u);
    // A copy, because the table drops its entry when the end animation is over and the effect is
    // still looked at after that.
    const Ground_Effect_Data entry = g_Skill_Monster_Group().at(901);
    EXPECT_EQ(entry.Model, 43006);
    EXPECT_EQ(entry.MonterId, kFireMage);
    EXPECT_EQ(entry.effect->PointPos, (engine::Vec2{64 * 10 - 37, 64 * 12 + 11}));
    EXPECT_EQ(entry.effect->Level, 1);
    engine::Node* start = container(901)->getChildByTag(1);
    ASSERT_TRUE(start) << "the start animation";
    EXPECT_EQ(start->getPosition(), (engine::Vec2{64, -64}));

    lift(901);
    ASSERT_TRUE(container(901)) << "the end plays on the container";
    // The end animation takes over tag 1 from the start animation, so the same lookup now finds a
    // different node.
    engine::Node* end = container(901)->getChildByTag(1);
    ASSERT_TRUE(end);
    EXPECT_NE(end, start);
    EXPECT_FLOAT_EQ(end->getScaleY(), 1.2f);
    // Two seconds, long enough for the end animation to finish; until then the id stays in the
    // table.
    frames(120);
    EXPECT_FALSE(g_Skill_Monster_Group().count(901));
    EXPECT_FALSE(entry.effect->Sender) << "the container went with the animation";
    lay(901, kFireMage);
    EXPECT_TRUE(g_Skill_Monster_Group().count(901)) << "the id is free again";
}

// Cells at the limits of the message's integers lay the effect far off the map, drawn at the
// nearest depth an int holds.
TEST_F(GroundEffectsTest, CellsAtTheirLimitsLayAnEffectAtAClampedDepth) {
    // At 64 pixels a cell this is some 137 billion pixels down the map, far more than an int
    // holds. A depth that wrapped round could draw the effect at the opposite end of the order.
    lay(921, kFireMage, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());
    lay(922, kFireMage, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min());
    ASSERT_TRUE(container(921));
    ASSERT_TRUE(container(922));
    EXPECT_EQ(container(921)->getLocalZOrder(), std::numeric_limits<int>::max());
    EXPECT_EQ(container(922)->getLocalZOrder(), std::numeric_limits<int>::min());
}

TEST_F(GroundEffectsTest, WarningAreasAndEffectsWithoutAnEndOrAModel) {
    // The switch hides the containers but does not keep them from being built, so an area can
    // still be lifted by its id.
    worldHudHooks().showSpecialEffects = [] { return false; };
    lay(911, kWarningAreaMonster);
    lay(912, kBossAreaMonsterA);
    lay(913, kNoEndMonster);
    EXPECT_EQ(log.count("monster 2766 without"), 1) << "no row: no model";
    for (uint32_t id : {911u, 912u}) {
        ASSERT_TRUE(container(id)) << id;
        EXPECT_FALSE(container(id)->isVisible()) << "the special-effects switch is off";
        ASSERT_EQ(container(id)->getChildrenCount(), 1u);
        engine::Node* mask = container(id)->getChildren().front().get();
        EXPECT_EQ(mask->getName(), kBossMaskName);
    }
    EXPECT_EQ(container(912)->getChildren().front()->getPosition(), (engine::Vec2{64, -64}));
    // For the area monsters the monster id alone picks the end animation, hence the model of 0.
    // For the fire mage the name is built from the model: 43006 gives 43006_end.
    EXPECT_EQ(groundEffectEndAnimation(kWarningAreaMonster, 0), "Skill_Action/43208_bomb");
    EXPECT_EQ(groundEffectEndAnimation(kBossAreaMonsterB, 0), "Skill_Action/43114_bomb");
    EXPECT_EQ(groundEffectEndAnimation(kFireMage, 43006), "Skill_Action/43006_end");

    // Held here because the lift removes the entry at once, and the freed container can then be
    // seen only through the effect.
    const SceneEffectPtr noEnd = g_Skill_Monster_Group().at(913).effect;
    lift(913);
    EXPECT_FALSE(g_Skill_Monster_Group().count(913)) << "no end animation: gone at once";
    EXPECT_FALSE(noEnd->Sender);
    lift(911);
    // Still listed right after the lift: an id with an end animation leaves the table when that is
    // over, not when the message arrives.
    EXPECT_TRUE(g_Skill_Monster_Group().count(911)) << "the warning area's end plays";
}

TEST_F(GroundEffectsTest, TheFireWallOfIosBuildsIsParticles) {
    // The emitter's picture has to be on disk before the effect is laid, and so does the target
    // set on the next line, since the wall's form is chosen while laying.
    writePng("res/Particle/flare0012.jpg", 32, 32);
    Game_Tgt = "IOS";
    lay(921, kFireWallMonster);
    engine::Node* wall = container(921)->getChildByTag(1);
    ASSERT_TRUE(wall);
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(wall));
    EXPECT_EQ(wall->getPosition(), (engine::Vec2{64, -32}));
    ASSERT_EQ(wall->getChildrenCount(), 1u) << "the first emitter";
    EXPECT_EQ(wall->getChildren().front()->getPosition(), (engine::Vec2{64, 32}));
}

TEST_F(GroundEffectsTest, TheMapSwitchClearsTheTableWithTheContainers) {
    lay(931, kFireMage);
    // Keeps the effect reachable after the switch has emptied the table, to see that its container
    // was freed as well.
    const SceneEffectPtr before = g_Skill_Monster_Group().at(931).effect;
    ASSERT_TRUE(GameScene_SetMap(1001));
    EXPECT_TRUE(g_Skill_Monster_Group().empty());
    EXPECT_FALSE(before->Sender);
    lay(932, kFireMage);  // takes the freed slot
    lift(931);            // an id of the old map ends nothing of the new one
    lay(931, kFireMage);
    // Both ids count as new: the late removal of 931 neither took 932 away nor kept 931 from being
    // laid again, and 932 still has its start animation.
    EXPECT_EQ(g_Skill_Monster_Group().size(), 2u);
    EXPECT_TRUE(container(932)->getChildByTag(1));
}

}  // namespace
