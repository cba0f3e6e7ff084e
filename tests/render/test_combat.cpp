// The battle display drawn by the window backend on the shipped art: status overlays in front
// of and behind bodies, HP bars (friendly, hostile and the kind-27 plate), a cast with its
// projectile in flight, a saying of Player_Say, and an NPC's ambient speech bubble.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "client/effects/AmbientSpeech.h"
#include "client/effects/FrameTables.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/Buffs.h"
#include "client/world/HudHooks.h"
#include "client/world/SkillCast.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/Layout.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 640, kHeight = 320;

// The client fresh on the shipped data, actors as bare records whose nodes stand on a layer of
// the scene (map pixels with y downward drawn from the layer's top-left corner), and the scene
// effects on that layer.
class CombatScene {
public:
    explicit CombatScene(Node* scene)
        : hud_(client::worldHudHooks()), effects_(client::sceneEffectHooks()) {
        files().setResourceRoot(CLIENT_SOURCE_DIR);
        client::resetClientState();
        client::loadTimerFacility();
        EXPECT_TRUE(client::loadEffectAniTable());
        client::loadDataTable(client::kSkillTable);
        client::loadDataTable(client::kStatusTable);
        layer_ = Layout::create();
        scene->addChild(layer_.get());
        client::sceneEffectHooks() = {
            .layer = [this] { return layer_.get(); },
            .renderMap = [] { return Vec2{0, 0}; },
            .actorPointPos = {},
        };
    }
    ~CombatScene() {
        // The program's own hooks again, for the cases after this one.
        client::sceneEffectHooks() = effects_;
        client::worldHudHooks() = hud_;
        client::resetClientState();
        textureCache().removeAll();
        files().setResourceRoot({});
    }
    CombatScene(const CombatScene&) = delete;
    CombatScene& operator=(const CombatScene&) = delete;

    // An actor standing at map point (x, y): a grey body box of 60 x 110 on its node.
    client::Actor_Data& actor(const client::ActorKey& key, float x, float y, bool mainRole = false) {
        client::Actor_Data a;
        a.PointPos->x = x;
        a.PointPos->y = y;
        a.Attribute->HP = 100;
        a.Attribute->HPMax = 100;
        a.Sender = Node::create();
        a.Sender->setPosition(x, kHeight - y);
        Ref<Layout> body = Layout::create(Size{60, 110});
        body->setBackGroundColorType(Layout::BackGroundColorType::Solid);
        body->setBackGroundColor({120, 120, 130});
        body->setPosition({-30, 0});
        a.Sender->addChild(body.get(), 4, 1);
        layer_->addChild(a.Sender.get());
        client::Player_AddPlayer(key, std::move(a), mainRole);
        return *client::Player_GetPlayers(key);
    }

private:
    client::WorldHudHooks hud_;
    client::SceneEffectHooks effects_;
    Ref<Layout> layer_;
};

}  // namespace

// Left: a status drawn in front of the body (10501) and the stun mark over it (10503); middle:
// one behind it (10502); right: the main role's special-skill wing raised by 25 (10200).
TEST_F(render_pictures, CombatBuffOverlaysInFrontAndBehind) {
    CombatScene combat(scene.get());
    combat.actor("Player-1", 520, 250, true);
    combat.actor("Monster-1", 120, 250);
    combat.actor("Monster-2", 320, 250);
    frames(1);
    client::Player_BuffAdd(client::ActorKey("Monster-1"), 10501, 1, -1);
    client::Player_BuffAdd(client::ActorKey("Monster-1"), 10503, 1, -1);
    client::Player_BuffAdd(client::ActorKey("Monster-2"), 10502, 1, -1);
    client::Player_BuffAdd(std::nullopt, client::kSpecialSkillStatus, 1, -1);
    frames(6);
    settle();
    rendertest::expectPicture("combat_buff_overlays", render(kWidth, kHeight));
}

// Full, half and a fifth of HP on friendly and hostile bars, and the kind-27 plate at 60 %.
TEST_F(render_pictures, CombatHpBars) {
    CombatScene combat(scene.get());
    client::worldHudHooks().playerRelation = [](const client::ActorKey& key) {
        return key.text().starts_with("Monster");
    };
    const struct {
        const char* key;
        float x;
        int64_t hp;
    } bars[] = {{"Player-2", 60, 100}, {"Player-3", 160, 50}, {"Monster-3", 260, 20},
                {"Monster-4", 360, 100}};
    for (const auto& b : bars) combat.actor(b.key, b.x, 290).Attribute->HP = b.hp;
    client::Actor_Data& plate = combat.actor("Monster-5", 520, 300);
    plate.Attribute->Type = client::kPlateMonsterType;
    plate.Attribute->Level = 45;
    plate.Name = "赤焰魔王";
    plate.Attribute->HP = 60;
    for (const auto& b : bars) client::update_blood(b.key);
    client::update_blood("Monster-5");
    settle();
    rendertest::expectPicture("combat_hp_bars", render(kWidth, kHeight));
}

// A monster's cast at a player 400 px away, its projectile nine frames into the flight.
TEST_F(render_pictures, CombatCastWithItsProjectile) {
    CombatScene combat(scene.get());
    combat.actor("Player-1", 520, 250, true);
    combat.actor("Monster-1", 100, 250);
    // A frame rate, so that the cast effect plays: the frame figures are measured once a timer
    // runs, as the world's always do.
    client::Timer_Create([] {}, "frame rate");
    frames(2);
    client::Player_UseSkill(client::ActorKey("Monster-1"), client::FindSkillIndexByIDandLevel(43052, 1),
                            client::ActorKey("Player-1"), -1, -1, 2);
    // The world's frame loop places the scene effects; here the layer's corner is the map's.
    for (int i = 0; i < 9; ++i) {
        frames(1);
        client::Effect_Static_Render({0, client::visibleSize.height - kHeight}, 64);
    }
    settle();
    rendertest::expectPicture("combat_cast_projectile", render(kWidth, kHeight));
}

// A saying over an actor, as the chat and the NPCs' lines show it, after its pop-in.
TEST_F(render_pictures, CombatSpeechBubble) {
    CombatScene combat(scene.get());
    combat.actor("Player-1", 320, 300, true);
    client::Player_Say(std::nullopt, "今天的天气真不错，我们一起去打怪吧！");
    frames(20);
    settle();
    rendertest::expectPicture("combat_speech_bubble", render(kWidth, kHeight));
}

// An NPC's ambient line in its bubble, after its pop-in.
TEST_F(render_pictures, WeatherSpeechBubble) {
    CombatScene combat(scene.get());
    const client::SpeechWorld saved = client::speechWorld();
    client::Actor_Data& npc = combat.actor("NPC-31", 320, 300);
    client::speechWorld().actor = [&npc](const client::ActorKey& key) {
        return key == client::ActorKey("NPC-31")
                   ? std::optional<client::SpeechActor>(client::SpeechActor{
                         .key = key, .templateId = 310501, .node = npc.Sender.get()})
                   : std::nullopt;
    };
    client::showSpeechBubble("NPC-31", "少侠请留步，村外的野狼又出来伤人了。");
    frames(20);
    settle();
    rendertest::expectPicture("weather_speech_bubble", render(kWidth, kHeight));
    client::speechWorld() = saved;
}
