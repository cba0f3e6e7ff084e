// Ground effects drawn by the window backend: the start visuals of 2-74 as they stand in their
// scene-effect containers on the world layer: a skill's looping start animation, the warning
// area of monster 2766 and the centred boss area of 4202.
#include <gtest/gtest.h>

#include <functional>

#include "about_logic_3.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/FrameTables.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/world/GroundEffects.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Files.h"
#include "engine/node/Sprite.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 640, kHeight = 320;

void lay(uint32_t id, int64_t monster, int x, int y) {
    netData::stSeeGroundEvt msg;
    msg.set_m_tmpid(id);
    msg.set_monsterid(static_cast<int32_t>(monster));
    msg.set_x(x);
    msg.set_y(y);
    client::CallBack_2_74(msg);
}

// Whether the start animation of the container shows its sheet.
bool sheetArrived(const client::Ground_Effect_Data& e) {
    Node* root = e.effect->Sender->getChildByTag(1);
    auto* s = root ? dynamic_cast<Sprite*>(root->getChildByTag(client::kAnimationSpriteTag))
                   : nullptr;
    return s && s->getTexture() && s->getTexture()->key().find("NewEffect") != std::string::npos;
}

}  // namespace

TEST_F(render_pictures, WalkGroundEffect) {
    client::resetClientState();
    client::loadTimerFacility();
    engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
    client::loadDataTable("wx2_mydb_monster_tbl");
    ASSERT_TRUE(client::loadEffectAniTable("res/NewEffect/Effect_LL_Ani_3.json"));
    ASSERT_TRUE(client::loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json",
                                           client::FrameTable::Second));
    const client::SceneEffectHooks hooks = client::sceneEffectHooks();
    const Size visible = client::visibleSize;
    client::visibleSize = {kWidth, kHeight};
    Ref<Node> layer = Node::create();
    scene->addChild(layer.get());
    client::sceneEffectHooks() = {.layer = [&layer] { return layer.get(); },
                                  .renderMap = [] { return Vec2{}; },
                                  .actorPointPos = nullptr};
    // The start animation stays on its first frame.
    client::Animation_Plus_Pause(client::ActorKey(client::kGroundEffectOwner));
    lay(1, 420410, 1, 1);
    lay(2, client::kWarningAreaMonster, 4, 1);
    lay(3, client::kBossAreaMonsterA, 7, 1);
    client::Effect_Static_Render({}, 64);
    for (int i = 0; i < 200 && !sheetArrived(client::g_Skill_Monster_Group().at(1)); ++i) {
        frames(1);
        textureCache().waitIdle();
        mainQueue().drain();
    }
    EXPECT_TRUE(sheetArrived(client::g_Skill_Monster_Group().at(1)));
    client::Effect_Static_Render({}, 64);
    rendertest::expectPicture("walk_ground_effect", render(kWidth, kHeight));
    client::sceneEffectHooks() = hooks;
    client::visibleSize = visible;
    client::resetClientState();
}
