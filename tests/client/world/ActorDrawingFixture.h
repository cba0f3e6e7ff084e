// Actors drawn from the shipped data: the role, NPC, monster and item templates, both frame
// tables and the shader programs, with helpers that read an actor's children.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/World.h"
#include "engine/core/MainQueue.h"
#include "engine/texture/TextureCache.h"

namespace worldtest {

class ActorDrawingFixture : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl"})
            client::loadDataTable(t);
        ASSERT_TRUE(client::loadItemBaseTable());
        ASSERT_TRUE(client::loadEffectAniTable());
        ASSERT_TRUE(client::loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json",
                                               client::FrameTable::Second));
        client::loadTimerFacility();
        client::FUN_Shader_Admin_Init();
        saved_ = client::worldHudHooks();
    }
    void TearDown() override {
        client::worldHudHooks() = saved_;
        MapTablesFixture::TearDown();
    }

    // n frames, each after the sheets asked for so far have loaded: the image cache loads
    // them on the engine's worker thread, so without the wait a frame's texture and rect
    // would depend on how fast that thread ran.
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            engine::textureCache().waitIdle();
            engine::mainQueue().drain();
            MapTablesFixture::frames(1, dt);
        }
    }

    static client::Actor_Data& actor(const client::ActorKey& key) {
        client::Actor_Data* a = client::Player_GetPlayers(key);
        EXPECT_TRUE(a) << key;
        return *a;
    }
    static engine::Node* child(const client::ActorKey& key, int tag) {
        return actor(key).Sender->getChildByTag(tag);
    }
    // The animation a layer shows ("" when the layer is absent).
    static std::string shows(const client::ActorKey& key, int tag) {
        engine::Node* layer = child(key, tag);
        return layer ? layer->getName() : std::string();
    }
    static engine::Node* sprite(const client::ActorKey& key, int tag) {
        engine::Node* layer = child(key, tag);
        return layer ? layer->getChildByTag(client::kLayerFrameTag) : nullptr;
    }
    static bool wears(engine::Node* n, client::ShaderKey key) {
        return n && client::lookTarget(n)->getShaderProgram() == client::ShaderControl(key);
    }
    // The world on map 1004 with its main role, in the running scene.
    void enterWorld(const client::ActorKey& role) {
        engine::Node* world = client::createWorld(1004, 20, 20, role);
        ASSERT_TRUE(world);
        scene->addChild(world);
    }

    client::WorldHudHooks saved_;
};

}  // namespace worldtest
