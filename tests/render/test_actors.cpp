// The stored pictures of actors drawn from their records by the redraw: a player in the eight
// facings standing, running and dead; riders of the three sample mount kinds and a player with
// two magic weapons; a stunned body, tints and an outline; the four enchant grades; and, in a
// world on map 1004, the main role half-transparent on its cell beside a player trailing
// afterimages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/effects/Animation.h"
#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "client/world/ActorEffects.h"
#include "client/world/ActorMounts.h"
#include "client/world/BattleShow.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapScene.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/World.h"
#include "engine/core/MainQueue.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"

using namespace client;

namespace {

// The client on the shipped data: templates, items, both frame tables, the look programs and
// a fixed particle seed.
class ActorPictures {
public:
    explicit ActorPictures(engine::Size visible) {
        engine::setVisibleSize(visible);
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        engine::keyValueStore().setPath(
            (std::filesystem::path(rendertest::scratchFolder()) / ("actors-" + test + ".sqlite"))
                .string());
        resetClientState();
        loadTimerFacility();
        EXPECT_TRUE(loadMapInfoTable());
        loadDataTable("mydb_mapgate_tbl");
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl"})
            loadDataTable(t);
        EXPECT_TRUE(loadItemBaseTable());
        EXPECT_TRUE(loadEffectAniTable());
        EXPECT_TRUE(loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second));
        FUN_Shader_Admin_Init();
        seedParticleRandom(7);
    }
    ~ActorPictures() {
        // The pulse of the outlines, which the state reset leaves running.
        resetShaderPulse();
        resetClientState();
        engine::textureCache().removeAll();
        engine::keyValueStore().close();
        engine::files().setResourceRoot({});
        engine::setVisibleSize({960, 640});
    }
    ActorPictures(const ActorPictures&) = delete;
    ActorPictures& operator=(const ActorPictures&) = delete;

    // A player whose record the writer fills, drawn and placed at the point of the parent.
    static Actor_Data& player(engine::Node* parent, int n, engine::Vec2 at,
                              const std::function<void(Actor_Data&)>& write) {
        const ActorKey key = playerActorKey(static_cast<uint32_t>(n));
        Player_Create(key, 1);
        Actor_Data& a = *Player_GetPlayers(key);
        write(a);
        Player_Update(key);
        a.Sender->setPosition(at);
        if (!a.Sender->getParent()) parent->addChild(a.Sender.get());
        return a;
    }
};

// A picture's frames: the sheets and icons loaded before the clock runs on.
void framesWithLoads(const std::function<void(int)>& step, int n) {
    for (int i = 0; i < n; ++i) {
        step(1);
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
    }
}

// Whether the body layers of the actors show their sheets.
bool sheetsArrived(const std::vector<Actor_Data*>& actors) {
    for (const Actor_Data* a : actors) {
        engine::Node* layer = a->Sender->getChildByTag(kActorBodyTag);
        auto* s =
            layer ? dynamic_cast<engine::Sprite*>(layer->getChildByTag(kLayerFrameTag)) : nullptr;
        if (!s || !s->getTexture() ||
            s->getTexture()->key().find("NewEffect") == std::string::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Columns: facings 0 to 7 (5 to 7 mirrored from 3 to 1). Rows from the top: standing, running,
// dead (its last frame held). Body 201002 and weapon 60003, whose sheets are boxes numbered by
// frame with an arrow toward the facing; the weapon stands before the body but at facing 4.
TEST_F(render_pictures, ActorFacings) {
    ActorPictures client({880, 450});
    int n = 1;
    std::vector<Actor_Data*> dead;
    for (int row = 0; row < 3; ++row) {
        for (int face = 0; face < 8; ++face) {
            Actor_Data& a =
                ActorPictures::player(scene.get(), n++, {55.0f + 110 * face, 362.0f - 150 * row},
                                      [row, face](Actor_Data& r) {
                                          r.YiFu_Ani_ID = 201002;
                                          r.WuQi_Ani_ID = 60003;
                                          r.FaceTo = face;
                                          r.ActionLevel = row == 1 ? kActionRun : kActionStand;
                                      });
            if (row == 2) dead.push_back(&a);
        }
    }
    // The die is played again once its sheets have arrived (a sheet that arrives after the
    // last frame shows the first), forced through the copy.
    for (Actor_Data* a : dead) {
        a->Attribute->HP = 0;
        Player_Update(a->id);
    }
    for (int i = 0; i < 200 && !sheetsArrived(dead); ++i) framesWithLoads([this](int k) { frames(k); }, 1);
    for (Actor_Data* a : dead) {
        a->Last_ActionLevel = -1;
        Player_Update(a->id);
    }
    framesWithLoads([this](int k) { frames(k); }, 60);
    rendertest::expectPicture("actor_facings", render(880, 450));
}

// On map 1004, whose map node carries the mounts' particles: riders facing down-right of a
// sword of kind 1 (grade 2: glow and flames), a floating mount of kind 3 (glow and flames) and
// one of kind 7 (glow, flames and balloons), and a player with two magic weapons (gold and red
// outlines) in orbit; the main role stands in the middle above them.
TEST_F(render_pictures, ActorMountsAndMagicWeapons) {
    ActorPictures client({960, 640});
    scene->addChild(createWorld(1004, 80, 38, playerActorKey(70001)));
    const auto place = [](const Actor_Data& a) {
        a.Sender->setPosition(static_cast<float>(a.PointPos->x),
                              Map_GetSize().height - static_cast<float>(a.PointPos->y));
    };
    place(*Player_GetPlayers());
    const int64_t mounts[] = {102, 302, 705, 0};
    for (int i = 0; i < 4; ++i) {
        const ActorKey key = playerActorKey(static_cast<uint32_t>(70010 + i));
        Player_Create(key, 1);
        Player_SetPos(key, 75 + 3 * i, 41);
        Player_SetVisible(key, true);
        Actor_Data& a = *Player_GetPlayers(key);
        a.FaceTo = i == 3 ? 4 : 3;
        a.FLY_ID = mounts[i];
        if (i == 3) {
            a.F_FB_ID = 901001;
            a.S_FB_ID = 901002;
        }
        Player_Update(key);
        place(a);
    }
    framesWithLoads([this](int k) { frames(k); }, 45);
    rendertest::expectPicture("actor_mounts", render(960, 640));
}

// Stunned (grey; the buffs force the look through the copy), tinted red (1) and gold (5), and
// steady blue outlines (3) on body and weapon.
TEST_F(render_pictures, ActorLooks) {
    ActorPictures client({640, 180});
    const std::function<void(Actor_Data&)> looks[] = {
        [](Actor_Data& a) {
            a.Stun = 1;
            a.Last_YiFu_ShaderMode = -99;
        },
        [](Actor_Data& a) { a.Body_Color = 1; },
        [](Actor_Data& a) { a.Body_Color = 5; },
        [](Actor_Data& a) { a.YiFu_ShaderMode = a.WuQi_ShaderMode = 3; },
    };
    for (int i = 0; i < 4; ++i)
        ActorPictures::player(scene.get(), i + 1, {80.0f + 160 * i, 90}, looks[i]);
    framesWithLoads([this](int k) { frames(k); }, 30);
    rendertest::expectPicture("actor_looks", render(640, 180));
}

// The enchant glows of grades 1 to 4 (levels 100, 200, 300 and 400), a second into their run.
TEST_F(render_pictures, ActorAuras) {
    ActorPictures client({960, 260});
    for (int i = 0; i < 4; ++i) {
        ActorPictures::player(scene.get(), i + 1, {120.0f + 240 * i, 100},
                              [i](Actor_Data& a) { a.FM_ID = 100 * (i + 1); });
    }
    framesWithLoads([this](int k) { frames(k); }, 60);
    rendertest::expectPicture("actor_auras", render(960, 260));
}

// Map 1004 around cell (80, 38), one of its half-transparent cells, as the camera shows it:
// the main role there at opacity 128, and a player three cells to its left, on an opaque
// cell, running right with afterimages trailing it.
TEST_F(render_pictures, ActorHalfTransparentMainRoleAndAfterimages) {
    ActorPictures client({960, 640});
    const ActorKey role = playerActorKey(70001);
    scene->addChild(createWorld(1004, 80, 38, role));
    // Actors stand on the map node at their point (y upward).
    const auto place = [](const Actor_Data& a) {
        a.Sender->setPosition(static_cast<float>(a.PointPos->x),
                              Map_GetSize().height - static_cast<float>(a.PointPos->y));
    };
    Actor_Data& main = *Player_GetPlayers();
    Player_UpdateDepth(role);
    place(main);

    const ActorKey other = playerActorKey(70002);
    Player_Create(other, 0);
    Player_SetPos(other, 77, 38);
    Player_SetVisible(other, true);
    Actor_Data& runner = *Player_GetPlayers(other);
    runner.FaceTo = 2;
    runner.ActionLevel = kActionRun;
    Player_Update(other);
    place(runner);
    framesWithLoads([this](int k) { frames(k); }, 30);
    Player_Effect_Shadow(other, 1, 0.5, 0.08);
    for (int i = 0; i < 24; ++i) {
        runner.PointPos->x += 4;
        place(runner);
        framesWithLoads([this](int k) { frames(k); }, 1);
    }
    EXPECT_EQ(main.Sender->getOpacity(), 128);
    rendertest::expectPicture("actor_world", render(960, 640));
}

// A crowd on map 1004 around cell (80, 38), drawn in one frame whose draws batch across
// pictures: twelve players a cell or less apart, overlapping each other, with wings, one on a
// mount, enchant glows (added onto what is below them), name plates and HP bars, and three
// monsters among them. What overlaps must keep the tree's order.
TEST_F(render_pictures, ActorCrowdOverlapsInTreeOrder) {
    ActorPictures client({640, 400});
    scene->addChild(createWorld(1004, 80, 38, playerActorKey(70001)));
    const auto place = [](const Actor_Data& a) {
        a.Sender->setPosition(static_cast<float>(a.PointPos->x),
                              Map_GetSize().height - static_cast<float>(a.PointPos->y));
    };
    place(*Player_GetPlayers());
    for (int i = 0; i < 12; ++i) {
        const ActorKey key = playerActorKey(static_cast<uint32_t>(70100 + i));
        Player_Create(key, i % 2);
        Player_SetPos(key, 77 + i % 4, 36 + i / 4);
        Player_SetVisible(key, true);
        Actor_Data& a = *Player_GetPlayers(key);
        a.FaceTo = i % 8;
        a.L_ChiBang_Ani_ID = 40103;
        a.R_ChiBang_Ani_ID = 41103;
        a.FM_ID = i % 3 == 0 ? 300 : 0;
        if (i == 5) a.FLY_ID = 102;
        a.Attribute->HPMax = 100;
        a.Attribute->HP = 25 + 6 * i;
        Player_Update(key);
        Player_BattelShow(key, 0, std::nullopt, key);
        // Half a cell's shift, so that neighbours overlap.
        a.PointPos->x += (i % 2) * 24;
        place(a);
    }
    for (int i = 0; i < 3; ++i) {
        const ActorKey key("Monster-" + std::to_string(71000 + i));
        Player_Create(key, 40001, CellPos{78 + i, 37});
        place(*Player_GetPlayers(key));
    }
    framesWithLoads([this](int k) { frames(k); }, 30);
    rendertest::expectPicture("actor_crowd", render(640, 400));
}
