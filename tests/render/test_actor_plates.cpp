// The stored pictures of the overhead plates and rings, drawn without bodies: the PK colours
// with clan and royal clan plates; titles and the selection rings of a hostile and a friendly
// player; masked names; NPCs with head icons, statues and a roaming beast's countdown, a pet
// with its owner line, the elite and boss rings and a red-named monster.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "client/activities/BeastHunt.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/skills/SkillBar.h"
#include "client/world/ActorEffects.h"
#include "client/world/ActorPlates.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "render/RenderFixture.h"

using namespace engine;
using client::Actor_Data;
using client::ActorKey;

namespace {

// A client with the tables the plates read, and no world: the test places the actors' nodes.
class PlatesClient {
public:
    PlatesClient() : hooks_(client::worldHudHooks()) {
        client::resetClientState();
        client::loadTimerFacility();
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                              "mydb_KB_tbl", "mydb_TitleManager_tbl"})
            client::loadDataTable(t);
        client::loadEffectAniTable();
    }
    ~PlatesClient() {
        client::worldHudHooks() = hooks_;
        client::resetClientState();
    }

private:
    client::WorldHudHooks hooks_;
};

// The actor of the key made by the registry, its node placed on the scene at (x, y) with
// only what the plate and ring steps draw on it: whatever its creation drew is taken off and
// the plates' copies start again, so that the steps build every plate.
Actor_Data& place(Node* scene, const char* key, int64_t kindArg, float x, float y) {
    client::Player_Create(ActorKey(key), kindArg, client::CellPos{1, 1});
    Actor_Data& a = *client::Player_GetPlayers(key);
    a.Sender->removeAllChildren();
    a.Last_Name.reset();
    a.Last_ClanName.reset();
    a.Last_nRealmLvl.reset();
    a.Last_MasterName.reset();
    a.Last_StepLevel.reset();
    a.Last_TitleID = -1;
    a.Last_dwPKValue = 0;
    a.Attribute->Last_Level.reset();
    a.Sender->setPosition(x, y);
    scene->addChild(a.Sender.get());
    return a;
}

void draw(Actor_Data& a) {
    client::Player_UpdatePlates(a);
    client::Player_UpdateRings(a);
}

}  // namespace

// Two rows of four: the seven rows of the PK colour table (grey time 5 with PK 50, 300, 1200;
// no grey time with PK 0, 80, 300, 1200), each with a clan plate, the last four clans holding
// the royal city; and a player whose plate was never coloured.
TEST_F(render_pictures, ActorPlatesPkColoursAndClans) {
    PlatesClient client;
    const struct {
        int64_t gray, pk;
    } cases[] = {{5, 50}, {5, 300}, {5, 1200}, {0, 0}, {0, 80}, {0, 300}, {0, 1200}};
    for (int i = 0; i < 8; ++i) {
        const std::string key = "Player-" + std::to_string(i + 1);
        Actor_Data& p = place(scene, key.c_str(), 1, 100 + 170 * static_cast<float>(i % 4),
                              static_cast<float>(i < 4 ? 25 : -75));
        p.Name = "侠客" + std::to_string(i + 1);
        p.Attribute->Level = 40 + i;
        p.nRealmLvl = i * 2;
        p.ClanName = i < 4 ? "青云" : "天门";
        p.ClanID = i < 4 ? 3 : 7;
        p.dwMasterClanId = 7;
        draw(p);
        if (i == 7) continue;
        p.graytime = cases[i].gray;
        p.dwPKValue = cases[i].pk;
        p.Last_dwPKValue = -1;
        draw(p);
    }
    frames(2);
    rendertest::expectPicture("actor_plates_pk_clans", render(700, 200));
}

// One row: a title picture, an animated title, a hostile player selected first and a friendly
// one selected after it: the ring goes with the selection, blue under the friendly player's
// feet, and the hostile one is redrawn without it.
TEST_F(render_pictures, ActorPlatesTitlesAndSelection) {
    PlatesClient client;
    bool hostile = true;
    client::worldHudHooks().playerRelation = [&hostile](const ActorKey&) { return hostile; };
    const struct {
        const char* key;
        const char* name;
        int64_t title;
    } players[] = {{"Player-1", "称号者", 902001}, {"Player-2", "动态称号", 902002},
                   {"Player-3", "敌人", 0}, {"Player-4", "友人", 0}};
    for (int i = 0; i < 4; ++i) {
        Actor_Data& p = place(scene, players[i].key, 1, 110 + 180 * static_cast<float>(i), 60);
        p.Name = players[i].name;
        p.Attribute->Level = 60;
        p.nRealmLvl = 9;
        p.ClanName = "青云";
        p.TitleID = players[i].title;
        hostile = i == 2;
        client::SetNowSelectedTar(i < 2 ? client::kNoSelectedTar : p.id);
        draw(p);
    }
    frames(30);
    rendertest::expectPicture("actor_plates_titles_selection", render(760, 300));
}

// The name mask: an other player (its name hidden, its clan and title gone), the main role
// (its name kept, its clan and title gone) and an other player's pet (its owner hidden).
TEST_F(render_pictures, ActorPlatesMaskedNames) {
    PlatesClient client;
    const char* keys[] = {"Player-1", "Player-2"};
    for (int i = 0; i < 2; ++i) {
        Actor_Data& p = place(scene, keys[i], 1, 100 + 200 * static_cast<float>(i), 10);
        p.Name = i == 0 ? "隐名者" : "主角";
        p.Attribute->Level = 60;
        p.nRealmLvl = 9;
        p.ClanName = "青云";
        p.TitleID = 902001;
    }
    client::Player_SetMainRole(ActorKey("Player-2"));
    client::Player_GetPlayers("Player-2")->Sender->removeAllChildren();
    Actor_Data& pet = place(scene, "Monster-3", 420203, 500, 10);
    pet.MasterName = "隐名者";
    pet.StepLevel = 4;
    client::g_MaskPlayerName(true);
    for (const char* key : {"Player-1", "Player-2", "Monster-3"}) draw(*client::Player_GetPlayers(key));
    frames(2);
    rendertest::expectPicture("actor_plates_masked_names", render(600, 210));
}

// Two rows. Above: an NPC with its head icon, a statue bearing a name, a vacant statue and a
// roaming beast with its level bracket and countdown. Below: a pet of step 6 with its owner
// line and realm badge, an elite and a boss in their standing rings, a red-named monster.
TEST_F(render_pictures, ActorPlatesNpcsPetsAndRings) {
    PlatesClient client;
    client::setQiShouDisTime(5 * 60 + 9);
    Actor_Data& healer = place(scene, "NPC-1", 310201, 100, 360);
    Actor_Data& statue = place(scene, "NPC-2", 310202, 300, 360);
    statue.Name = "剑圣";
    Actor_Data& vacant = place(scene, "NPC-3", 310202, 500, 360);
    vacant.Name = "虚位以待";
    Actor_Data& beast = place(scene, "NPC-4", 310203, 700, 360);
    Actor_Data& pet = place(scene, "Monster-5", 420203, 100, 70);
    pet.MasterName = "李四";
    pet.StepLevel = 6;
    pet.nRealmLvl = 5;
    Actor_Data& elite = place(scene, "Monster-6", 420201, 300, 70);
    elite.nRealmLvl = 4;
    Actor_Data& boss = place(scene, "Monster-7", 420202, 500, 70);
    boss.nRealmLvl = 12;
    Actor_Data& guard = place(scene, "Monster-8", 2760, 700, 70);
    for (Actor_Data* a : {&healer, &statue, &vacant, &beast, &pet, &elite, &boss, &guard})
        draw(*a);
    frames(30);
    rendertest::expectPicture("actor_plates_npcs_rings", render(800, 640));
}
