// The HUD views' tests: the fights' world (CombatFixture) with the HUD registered into the
// world's hooks, the target frame's, buff strip's, buff tip's and buff list's layouts loaded,
// the server clock at a fixed second, and a few actors in view: a player, an NPC and monsters
// of the boss kind, kind 3 and kind 1.
#pragma once

#include <string>

#include "client/frame/Layout.h"
#include "client/frame/TimeManager.h"
#include "client/hud/Register.h"
#include "client/world/Actors.h"
#include "client/world/Buffs.h"
#include "client/world/CombatFixture.h"
#include "client/world/GameScene.h"

namespace testsupport {

// Puts the world that the fights' fixture built into the running scene, so that its actions run.
inline void showWorld(engine::Node* scene) {
    engine::Node* top = client::game_Map_Return();
    while (top && top->getParent()) top = top->getParent();
    if (top && top != scene) scene->addChild(top);
}

class HudViewFixture : public CombatFixture {
protected:
    static inline const client::ActorKey kPlayer = client::playerActorKey(70002);
    static inline const client::ActorKey kNpc = "NPC-8";
    static inline const client::ActorKey kBoss = "Monster-900";
    static inline const client::ActorKey kKind3 = "Monster-901";
    static inline const client::ActorKey kKind1 = "Monster-902";
    static constexpr int64_t kNow = 1'800'000'000;
    // Status row keys of the samples: 10 min timed, endless, 30 s timed.
    static constexpr int64_t kTimed = 9340101, kEndless = 9340201, kShort = 9340301;

    void SetUp() override {
        CombatFixture::SetUp();
        client::registerHud();
        showWorld(scene.get());
        const std::string dir = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const char* file : {"hud_target.json", "hud_buff.json", "hud_buff_tip.json",
                                 "hud_buff_list.json", "hud_buff_row.json"}) {
            ASSERT_EQ(client::loadLayoutFile(dir + file), 1) << file;
        }
        client::TimeManager.SynServerTimeSeconds(kNow);
        client::Player_Create(kPlayer, 0, client::CellPos{22, 20});
        client::Player_Create(kNpc, 60002, client::CellPos{18, 20});
        monster(kBoss, 0, {24, 20});
        monster(kKind3, 3, {24, 22});
        monster(kKind1, 1, {24, 24});
        client::Player_GetPlayers(kPlayer)->Name = "路人";
        client::Player_GetPlayers(kNpc)->Name = "商人";
        client::Player_GetPlayers(kBoss)->Name = "魔王";
        client::Player_GetPlayers(kKind3)->Name = "精英";
        client::Player_GetPlayers(kKind1)->Name = "小怪";
        frames(1);
    }
    void monster(const client::ActorKey& key, int64_t kind, client::CellPos cell) {
        client::Player_Create(key, 0, cell);
        client::Actor_Attribute& a = *client::Player_GetPlayers(key)->Attribute;
        a.Type = kind;
        a.HP = 1000;
        a.HPMax = 1000;
        a.Level = 30;
    }
    // Gives the actor (nothing: the main role) a status for `seconds` (-1: endless).
    static void addBuff(const std::optional<client::ActorKey>& who, int64_t status,
                        double seconds) {
        client::Player_BuffAdd(who, status, 1, seconds < 0 ? -1 : seconds * 1000);
    }
    // One tick of the server clock.
    static void tick() { client::TimeManager.Timer(); }
};

}  // namespace testsupport
