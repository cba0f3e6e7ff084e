// The actor registry: creation per kind from the shipped templates, a template key without a
// row, replacing a key, the server-id map shared by the kinds (and its mend on removal), the
// lookups, the player cap, the model substitution, the monster drop-in and the dead-monster
// removal on the virtual clock, the main role through a run and its level, the clearing, the
// shared records of a copy, the depth and half-transparency, visibility, selection and the
// relationship.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "client/effects/Animation.h"
#include "client/frame/DataTables.h"
#include "client/frame/Storage.h"
#include "client/hud/PlayerRelation.h"
#include "client/hud/Settings.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/kit/Tools.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/skills/SkillBar.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/ActorChecks.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/Buffs.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/World.h"
#include "engine/node/Sprite.h"
#include "native/GameDirector.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

// The number in this key is the server's temporary id, which Player_Create copies into TmpId. No
// other actor in these tests takes 70001, so creating players or monsters beside the main role
// can't replace it by accident.
const ActorKey kRole = playerActorKey(70001);

// Actors live in a registry that outlasts a single call, so each test names its keys itself and
// reads the records back through Player_GetPlayers. Tests that skip enterWorld have no main role
// unless they set one with Player_SetMainRole.
class ActorsTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        // Player_Create reads its start values from a table chosen by kind: players, NPCs and
        // monsters use these three, drops use the item base loaded next. Without them the creation
        // tests would see the start values of a missing row instead of template values.
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl"})
            loadDataTable(t);
        ASSERT_TRUE(loadItemBaseTable());
        // The hooks are global and several tests swap in lambdas, one of which holds a reference
        // to a local variable. The copy taken here lets TearDown put the old set back.
        saved_ = worldHudHooks();
    }
    void TearDown() override {
        // The locals of the test body are already gone when TearDown runs, so its lambdas are
        // dropped before the base tear-down can reach them.
        worldHudHooks() = saved_;
        MapTablesFixture::TearDown();
    }
    // The world on map 1004 with its main role.
    void enterWorld() { ASSERT_TRUE(createWorld(1004, 20, 20, kRole)); }

    WorldHudHooks saved_;
};

// The text before the dash picks the kind and the number after it is the server id. The second
// argument is the template key: the sex for a player, a row id for the others.
TEST_F(ActorsTest, EachKindStartsFromItsTemplate) {
    Player_Create("Player-1", 0);
    Player_Create("Player-2", 1);
    Player_Create("NPC-3", 60002, CellPos{4, 5});
    Player_Create("NPC-4", 60101, CellPos{1, 1});
    Player_Create("Monster-5", 40001, CellPos{2, 3});
    Player_Create("Item-6", 9399999, CellPos{2, 3});

    const Actor_Data* sex0 = Player_GetPlayers("Player-1");
    ASSERT_TRUE(sex0);
    EXPECT_EQ(sex0->Type, kActorPlayer);
    // TmpId comes from the 1 in the key, not from the template argument, which is 0 here.
    EXPECT_EQ(sex0->TmpId, 1);
    EXPECT_EQ(sex0->Name, "玩家类型");
    EXPECT_EQ(sex0->HeadIcon, 50021);
    EXPECT_EQ(sex0->YiFu_Ani_ID, 201002);
    EXPECT_EQ(sex0->WuQi_Ani_ID, 60003);
    EXPECT_EQ(sex0->Attribute->HPMax, 180) << "sex 0 reads the second template";
    // No frame is run in this test, so the Last_ fields can have been filled only inside
    // Player_Create.
    EXPECT_EQ(sex0->Attribute->Last_Level, sex0->Attribute->Level) << "the first redraw drew it";
    EXPECT_EQ(sex0->Last_TitleID, 0) << "the first redraw took the start value of -1";
    EXPECT_EQ(sex0->Last_FLY_ID, 0) << "the first redraw took the start value of -1";
    EXPECT_TRUE(sex0->V_Sender);
    EXPECT_EQ(Player_GetPlayers("Player-2")->Attribute->HPMax, 220);
    EXPECT_EQ(Player_GetPlayers("Player-2")->HeadIcon, 50017);

    const Actor_Data* smith = Player_GetPlayers("NPC-3");
    EXPECT_EQ(smith->Name, "铁匠");
    EXPECT_EQ(smith->FaceTo, 4) << "a template without FaceTo";
    EXPECT_EQ(smith->YiFu_Ani_ID, 40048) << "substituted";
    // A cell is 64 pixels wide and high: 4 × 64 = 256 and 5 × 64 = 320, with no half cell added.
    // The drop below does get the half: 2 × 64 + 32 = 160 and 3 × 64 + 32 = 224.
    EXPECT_EQ(*smith->PointPos, (MapPoint{256, 320})) << "the cell's corner";
    EXPECT_EQ(*smith->LogicPos, (CellPos{4, 5}));
    EXPECT_EQ(smith->RunSpeed, 0);
    EXPECT_EQ(smith->Attribute->HP, 1);
    EXPECT_EQ(smith->AutoFaceTo, 0);
    EXPECT_EQ(smith->QiShou, 0);
    EXPECT_FALSE(smith->V_Sender);
    EXPECT_EQ(Player_GetPlayers("NPC-4")->QiShou, 1);

    const Actor_Data* wolf = Player_GetPlayers("Monster-5");
    EXPECT_EQ(wolf->Name, "野狼");
    EXPECT_DOUBLE_EQ(wolf->RunSpeed, 5);
    EXPECT_EQ(wolf->Attribute->HP, 300);
    EXPECT_EQ(wolf->Attribute->HPMax, 300);
    EXPECT_EQ(wolf->Attribute->MPMax, 30);
    EXPECT_EQ(wolf->Attribute->Type, 1);
    ASSERT_TRUE(wolf->Attribute->Template);
    EXPECT_EQ(wolf->Attribute->Template->integer("MapID"), 1004);
    // Depth is 100 plus the pixel y, here 3 × 64 = 192, so an actor further down the map is drawn
    // over one above it.
    EXPECT_EQ(wolf->Sender->getLocalZOrder(), 100 + 192);

    const Actor_Data* gold = Player_GetPlayers("Item-6");
    EXPECT_EQ(gold->Name, "金币");
    EXPECT_FALSE(gold->Attribute);
    EXPECT_EQ(*gold->PointPos, (MapPoint{160, 224})) << "the cell's centre";
    EXPECT_TRUE(gold->Sender->getChildByTag(1)) << "the drop node";
    // The drop loses 256 and ends at 68, while the wolf in the same cell has 292. A drop therefore
    // stays underneath whoever stands on it.
    EXPECT_EQ(gold->Sender->getLocalZOrder(), 100 + 224 - 256);

    std::vector<std::string> order;
    for (const auto& [key, record] : Player_GetAllPlayers()) order.push_back(key.text());
    // The registry is walked in order of creation. Sorted by text, Item-6 would come first, so
    // callers get a stable order that doesn't depend on the key.
    EXPECT_EQ(order, (std::vector<std::string>{"Player-1", "Player-2", "NPC-3", "NPC-4",
                                               "Monster-5", "Item-6"}));
}

// A missing row doesn't stop the creation. The actor is registered with start values and one log
// line per actor names the table, so code that reads such a record must cope with an empty name
// and an unset HP.
TEST_F(ActorsTest, ATemplateKeyWithoutRowGivesTheKindsStartValues) {
    testsupport::LogCapture log;
    Player_Create("NPC-7", 99999, CellPos{1, 2});
    Player_Create("Monster-8", 99999, CellPos{1, 2});
    for (const char* key : {"NPC-7", "Monster-8"}) {
        const Actor_Data* a = Player_GetPlayers(key);
        ASSERT_TRUE(a) << key;
        EXPECT_EQ(a->YiFu_Ani_ID, 0);
        EXPECT_EQ(a->Name, "");
        EXPECT_DOUBLE_EQ(a->RunSpeed, 5);
        // HP is unset here rather than 0. The difference matters: Player_CheckIsLife takes an
        // unset HP as alive, while an HP of 0 marks a body that is to be removed.
        EXPECT_FALSE(a->Attribute->HP);
        EXPECT_TRUE(Player_CheckIsLife(ActorKey(key))) << "no HP counts as alive";
    }
    EXPECT_EQ(log.count("template 99999 has no row in mydb_npcgen_tbl"), 1);
    EXPECT_EQ(log.count("template 99999 has no row in wx2_mydb_monster_tbl"), 1);
    // Neither a boss nor dead: no HP bar, no removal.
    EXPECT_EQ(battleShowCount("Monster-8"), 0);
    Player_Monster_Die_Test("Monster-8", true);
    // At 60 frames a second this is 4 s, past the 3 s after which a dead monster would be gone.
    frames(240);
    EXPECT_TRUE(Player_GetPlayers("Monster-8"));
}

// Creating over a key has to behave like a delete followed by a create: the node, the attributes
// and the selection of the old actor must not reach the new one.
TEST_F(ActorsTest, CreatingAKeyThatExistsReplacesTheOldActorCompletely) {
    enterWorld();
    Player_Create("Monster-9", 40001, CellPos{2, 2});
    // The handle is taken while the old record still exists, because the record that owns this
    // node is gone after the second Player_Create.
    engine::NodeHandle oldNode(Player_GetPlayers("Monster-9")->Sender.get());
    // An HP of 7 matches neither template, so the 500 read later proves that the attributes were
    // built afresh and not carried over.
    Player_GetPlayers("Monster-9")->Attribute->HP = 7;
    SetNowSelectedTar("Monster-9");
    Player_Create("Monster-9", 40002, CellPos{3, 3});
    EXPECT_FALSE(oldNode.hasParent());
    // The selection is cleared even though the new actor has the same key. Code that wants to keep
    // its target across a replacement must select it again.
    EXPECT_EQ(GetNowSelectedTar(), kNoSelectedTar);
    const Actor_Data* now = Player_GetPlayers("Monster-9");
    EXPECT_EQ(now->Name, "山猪");
    EXPECT_EQ(now->Attribute->HP, 500);
    EXPECT_EQ(now->Sender->getParent(), game_Map_Return());
    // The main role and one monster: the replacement adds no second entry.
    EXPECT_EQ(Player_GetAllPlayers().size(), 2u);
}

// Monster-5 and Item-5 are two actors, but the server id 5 can point to just one of them. The
// actor made last takes the id, and a removal must hand it to the one that remains or leave the id
// alone.
TEST_F(ActorsTest, TheServerIdMapIsSharedByTheKindsAndPassesToTheActorLeft) {
    Player_Create("Monster-5", 40001, CellPos{1, 1});
    Player_Create("Item-5", 1001001, CellPos{1, 1});
    EXPECT_EQ(Player_GetPlayer_K(5), ActorKey("Item-5"));
    // An int64_t argument looks the actor up through the id map, whereas text is taken as a whole
    // actor key. That makes 5 and "5" different questions with different answers.
    EXPECT_EQ(Player_GetPlayers(int64_t{5})->Type, kActorItem);
    EXPECT_FALSE(Player_GetPlayers("5")) << "a text key is an actor key";

    Player_Delete(ActorKey("Item-5"));
    EXPECT_EQ(Player_GetPlayer_K(5), ActorKey("Monster-5")) << "the monster still stands";
    Player_Delete(ActorKey("Monster-5"));
    EXPECT_FALSE(Player_GetPlayer_K(5));
    EXPECT_FALSE(Player_GetPlayers(int64_t{5}));

    // Removing the older of two leaves the id with the younger.
    Player_Create("Monster-6", 40001, CellPos{1, 1});
    Player_Create("NPC-6", 60001, CellPos{1, 1});
    // NPC-6 already holds the id, so the delete must check who owns the entry before touching it.
    // Erasing it blindly would make the NPC unreachable by its server id.
    Player_Delete(ActorKey("Monster-6"));
    EXPECT_EQ(Player_GetPlayer_K(6), ActorKey("NPC-6"));
}

// The clean-up in Player_Delete doesn't depend on finding a record. If it returned early for an
// absent key, a later drop named Item-9 would start with the old pick-up entries and selection
// still in place.
TEST_F(ActorsTest, DeletingAnAbsentKeyStillClearsWhatOthersKeepOfIt) {
    DropsManager& drops = DropsManager::get_instance();
    drops.send_record.insert("Item-9");
    drops.cannot_pick_up_1.insert("Item-9");
    SetNowSelectedTar("Item-9");
    Player_Delete(ActorKey("Item-9"));
    EXPECT_TRUE(drops.send_record.empty());
    EXPECT_TRUE(drops.cannot_pick_up_1.empty());
    EXPECT_EQ(GetNowSelectedTar(), kNoSelectedTar);
}

// The check lets another player in while the count is at most the cap: 15 ≤ 15 passes and 16 ≤ 15
// fails. The number that can stand is thus the cap plus one.
TEST_F(ActorsTest, ThePlayerCapCountsTheMainRole) {
    EXPECT_EQ(Player_GetMaxCount(), 15);
    for (int i = 1; i <= 15; ++i) Player_Create(playerActorKey(i), 1);
    EXPECT_TRUE(Player_CanCreateAnother()) << "15 players: a 16th is created";
    Player_Create(playerActorKey(16), 1);
    EXPECT_FALSE(Player_CanCreateAnother()) << "16 players: the next is refused";
    Player_SetMaxCount(5);
    EXPECT_EQ(Player_GetAllPlayers().size(), 16u) << "lowering the cap removes nobody";
    // Levels 1, 2 and 3 map to 5, 15 and 25. Another level, such as 9, falls back to the middle
    // value.
    EXPECT_EQ(playerCapOfLevel(1), 5);
    EXPECT_EQ(playerCapOfLevel(2), 15);
    EXPECT_EQ(playerCapOfLevel(3), 25);
    EXPECT_EQ(playerCapOfLevel(9), 15);
}

TEST_F(ActorsTest, TheStoredPerformanceLevelSetsTheCapWhenTheSettingsLoad) {
    // The setting is stored as text. Empty text, an unknown number and text that isn't a number
    // must each give the default of 15 and not fail the load.
    for (const auto& [stored, cap] : std::vector<std::pair<std::string, int>>{
             {"", 15}, {"1", 5}, {"2", 15}, {"3", 25}, {"7", 15}, {"x", 15}}) {
        // The cap is zeroed before each load. Otherwise a 15 left by the previous case would pass
        // for the default.
        Player_SetMaxCount(0);
        Save_Local_Data(1, kMaxCountPlayerKey, stored);
        loadSettingsModule();
        EXPECT_EQ(Player_GetMaxCount(), cap) << '"' << stored << '"';
    }
}

// The answer is worked out from the live records at each call, so the test changes their fields
// directly and asks again without a redraw. The main role must be set first, because its mode
// selects the rule.
TEST_F(ActorsTest, ThePlayerRelationFollowsTheMainRolesPkMode) {
    Player_Create("Player-1", 1);
    Player_SetMainRole("Player-1");
    Player_Create("Player-2", 1);
    Actor_Data* role = Player_GetPlayers();
    Actor_Data* other = Player_GetPlayers("Player-2");
    role->Name = "甲";
    other->Name = "乙";
    struct Case {
        int mode;
        int64_t level, pk, grey;
        std::optional<int64_t> roleClan, otherClan;
        bool hostile;
    };
    // Mode 4 asks for level 60 or more and ignores the clan. Mode 1 asks for a PK value of 200 or
    // a grey time, so 199 with grey 1 is hostile and 199 with grey 0 isn't. Mode 3 asks for a
    // different clan, and two players with clan 0 don't count as clan mates. Mode 0 spares a
    // player whom the other three would make hostile.
    for (const Case& c : {Case{4, 60, 0, 0, 1, 1, true}, Case{4, 59, 0, 0, 1, 2, false},
                          Case{1, 60, 200, 0, 1, 1, true}, Case{1, 60, 199, 1, 1, 1, true},
                          Case{1, 60, 199, 0, 1, 2, false}, Case{3, 60, 0, 0, 1, 2, true},
                          Case{3, 60, 0, 0, 0, 0, true}, Case{3, 60, 0, 0, 1, 1, false},
                          Case{0, 99, 999, 9, 1, 2, false}}) {
        role->btPKModel = c.mode;
        role->ClanID = c.roleClan;
        other->Attribute->Level = c.level;
        other->dwPKValue = c.pk;
        other->graytime = c.grey;
        other->ClanID = c.otherClan;
        EXPECT_EQ(g_palyer_relation("Player-2"), c.hostile) << "mode " << c.mode << " pk " << c.pk;
    }
    EXPECT_FALSE(g_palyer_relation("Player-1")) << "never the main role";
    // A pet follows its owner; the main role's own pet never.
    Player_Create("Monster-3", 40001, CellPos{1, 1});
    // A pet finds its owner by name, which is why the two players were given different names
    // above. The last case left mode 0, so the pet is spared first. Under mode 4 its owner's level
    // of 99 passes the limit of 60 and the pet turns hostile with him.
    Player_GetPlayers("Monster-3")->MasterName = other->Name;
    EXPECT_FALSE(g_palyer_relation("Monster-3"));
    role->btPKModel = 4;
    EXPECT_TRUE(g_palyer_relation("Monster-3"));
    Player_GetPlayers("Monster-3")->MasterName = role->Name;
    EXPECT_FALSE(g_palyer_relation("Monster-3"));
}

// The roll is passed in, so the outcome is fixed for a given pair. Models 40315, 41097 and 41014
// show the borders: 24 and 25 fall on different sides, as do 74 and 75, and 100 is still a valid
// roll.
TEST_F(ActorsTest, ModelsAreSubstitutedByTableAndDraw) {
    struct Case {
        int64_t model;
        int roll;
        int64_t body;
    };
    for (const Case& c : {Case{40315, 24, 41006}, Case{40315, 25, 41009}, Case{41097, 74, 41033},
                          Case{41014, 75, 41054}, Case{41014, 100, 41054}, Case{40055, 0, 40048},
                          Case{40012, 0, 40048}, Case{40001, 0, 40001}}) {
        EXPECT_EQ(substituteModel(c.model, c.roll), c.body) << c.model << " r=" << c.roll;
    }
    // modelDraws tells whether a model needs a roll at all. Model 40048 is the result of a fixed
    // substitution and doesn't.
    EXPECT_TRUE(modelDraws(40316));
    EXPECT_FALSE(modelDraws(40048));
}

TEST_F(ActorsTest, MonstersDropInOnTheirMapsAtAGrowingSpeed) {
    enterWorld();
    // The map id has to be set before the monsters are made, since the lift is applied during
    // Player_Create: the positions are read below before a frame has run.
    GameScene_SetNowMapID(6001);  // nSpecialMark 38
    Player_Create("Monster-20", 40004, CellPos{10, 10});  // a boss
    Player_Create("Monster-21", 40001, CellPos{10, 10});  // kind 1: lifted, never falls
    const Actor_Data* boss = Player_GetPlayers("Monster-20");
    // The centre of row 10: 10 × 64 + 32 = 672. The boss starts 301 to 400 pixels above it, so its
    // y lies between 272 and 371.
    const double ground = 640 + 32;
    EXPECT_LE(boss->PointPos->y, ground - 300 - 1);
    EXPECT_GE(boss->PointPos->y, ground - 300 - 100);
    // Left at rest: a new actor's first render pass would otherwise settle it on its cell.
    Player_GetPlayers("Monster-21")->MoveAction = 0;
    const double lifted = Player_GetPlayers("Monster-21")->PointPos->y;
    EXPECT_LT(lifted, ground - 300);

    const float dt = 1.0f / 60;
    std::vector<double> steps;
    double y = boss->PointPos->y;
    for (int i = 0; i < 9; ++i) {
        frames(1, dt);
        // The distance of one frame divided by its length gives the speed in pixels per second.
        steps.push_back((boss->PointPos->y - y) / dt);
        y = boss->PointPos->y;
    }
    // The speed grows by 400 a frame up to 3200. These nine frames cover 17600 / 60, about 293
    // pixels, which is less than the smallest lift of 301. No measured step is cut short by the
    // landing.
    const std::vector<double> want = {400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3200};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(steps[i], want[i], 1) << i;
    frames(60, dt);
    // At full speed a frame covers about 53 pixels, so the fall would normally overshoot. Equality
    // with the ground shows that the last step is clamped to the cell.
    EXPECT_DOUBLE_EQ(boss->PointPos->y, ground) << "it lands on its cell";
    EXPECT_DOUBLE_EQ(Player_GetPlayers("Monster-21")->PointPos->y, lifted);
    EXPECT_EQ(battleShowCount("Monster-20"), 1) << "a boss shows its HP bar from the start";
}

TEST_F(ActorsTest, TheTrialMapTintsItsPuppetAndBannersItsBoss) {
    // The banner sprite loads this picture when the boss is created, so the file has to exist by
    // then.
    writePng("res/UIEditor/zerarurezudare/duoren/ZH_36.png", 200, 100);
    enterWorld();
    GameScene_SetNowMapID(6011);
    Player_Create("Monster-30", 1402, CellPos{5, 5});
    EXPECT_EQ(Player_GetPlayers("Monster-30")->Body_Color, 5);
    // The banner is hung on the director's game scene and not on the map, so a fresh running scene
    // must be there before the boss is made.
    native::GameDirector::getInstance().reset();
    native::GameDirector::getInstance().run_game_scene();
    Player_Create("Monster-32", 1403, CellPos{6, 6});  // the boss
    engine::Node* banner = nullptr;
    for (engine::Node* child : native::GameDirector::getInstance().get_game_scene()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getFile().ends_with("ZH_36.png")) banner = sprite;
    }
    ASSERT_TRUE(banner);
    // The banner removes itself once it has faded, so its end is checked through a handle and not
    // through the raw pointer.
    const engine::NodeHandle handle(banner);
    EXPECT_FLOAT_EQ(banner->getScale(), 5);
    // 20 × 0.05 takes 1 off the scale each tick, so it needs four ticks to fall from 5 to 1. The
    // two extra ticks check that it stops there.
    frames(6, 0.05f);  // 20 × dt a tick: 5 -> 1 in 0.2 s
    EXPECT_FLOAT_EQ(banner->getScale(), 1);
    // This makes 62 ticks or 3.1 s. The hold began at about 0.2 s and lasts to about 3.2 s, so the
    // banner is still fully opaque.
    frames(56, 0.05f);  // held for 3 s
    EXPECT_EQ(banner->getOpacity(), 255);
    // 255 / 3 = 85 ticks of fading after the hold, which fit into these 90.
    frames(90, 0.05f);  // 3 a tick down to 0
    EXPECT_FALSE(handle.hasParent());
    native::GameDirector::getInstance().reset();

    GameScene_SetNowMapID(1004);
    Player_Create("Monster-31", 1402, CellPos{5, 5});
    EXPECT_EQ(Player_GetPlayers("Monster-31")->Body_Color, 0);
}

TEST_F(ActorsTest, ADeadMonsterLeavesAfterThreeSecondsUnlessItLivesAgain) {
    Player_Create("Monster-40", 40001, CellPos{1, 1});
    Player_Create("Monster-41", 40001, CellPos{1, 1});
    // With the second argument true the call itself sets the HP to 0. Without it the call goes by
    // the HP the monster has.
    Player_Monster_Die_Test("Monster-40", true);
    Player_Monster_Die_Test("Monster-41", true);
    EXPECT_EQ(Player_GetPlayers("Monster-40")->Attribute->HP, 0);
    frames(120);  // 2 s
    // The HP is looked at again when the delay is over, so raising it in between is enough to call
    // off the removal.
    Player_GetPlayers("Monster-41")->Attribute->HP = 10;
    EXPECT_TRUE(Player_GetPlayers("Monster-40"));
    // Together 190 frames, about 3.17 s, just past the delay.
    frames(70);
    EXPECT_FALSE(Player_GetPlayers("Monster-40"));
    EXPECT_TRUE(Player_GetPlayers("Monster-41")) << "revived within the 3 s";
    // A monster that lives is left alone.
    Player_Monster_Die_Test("Monster-41");
    frames(240);
    EXPECT_TRUE(Player_GetPlayers("Monster-41"));
}

TEST_F(ActorsTest, TheMainRoleThroughEntryAndANewTemporaryId) {
    // Visibility is decided when an actor is created, so the hook must be in place before the
    // world makes the main role.
    worldHudHooks().showOtherPlayers = [] { return false; };
    enterWorld();
    Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    EXPECT_EQ(Player_GetMainRole(), kRole);
    EXPECT_FALSE(role->V_Sender) << "the main role never has a stand-in";
    EXPECT_TRUE(role->Sender->isVisible()) << "shown whatever the setting";
    EXPECT_EQ(*role->PointPos, (MapPoint{20 * 64 + 32, 20 * 64 + 32}));
    EXPECT_EQ(battleShowCount(kRole), 1);
    // Name and level are moved away from the template's values. Otherwise a new record that was
    // never copied to would pass the checks below.
    role->Name = "云中君";
    role->Attribute->Level = 42;

    Player_Create("Monster-50", 40001, CellPos{1, 1});
    const ActorKey next = playerActorKey(70009);
    Player_Create(next, role->sex);
    Player_SetPos(next, 30, 31, true);
    // Without a source key the copy reads the current main role, so it must run before
    // Player_SetMainRole moves that title to the new record.
    Player_DataCopy(next, std::nullopt);
    Player_SetMainRole(next);
    // The clearing keeps whoever is the main role at that moment. Run one step earlier, it would
    // keep the old record and delete the new one.
    Player_InitAll(true);
    // The copy made the new record share the old one's position, which undid the first placement.
    // The cell must therefore be set again.
    Player_SetPos(next, 30, 31, true);
    EXPECT_EQ(Player_GetAllPlayers().size(), 1u);
    const Actor_Data* now = Player_GetPlayers();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->id, next);
    EXPECT_EQ(now->TmpId, 70009);
    EXPECT_EQ(now->Name, "云中君");
    EXPECT_EQ(now->Attribute->Level, 42);
    EXPECT_EQ(*now->LogicPos, (CellPos{30, 31}));
    EXPECT_TRUE(now->Sender->isVisible());
    EXPECT_EQ(now->Sender->getParent(), game_Map_Return());
}

TEST_F(ActorsTest, TheMainRolesLevelIsZeroWhileThereIsNoMainRole) {
    Player_Create("Player-1", 0);
    Player_GetPlayers("Player-1")->Attribute->Level = 30;
    EXPECT_EQ(mainRoleLevel(), 0) << "another player's level is not the main role's";
    enterWorld();
    EXPECT_EQ(mainRoleLevel(), 1) << "the template's start level";
    Player_GetPlayers()->Attribute->Level = 57;
    EXPECT_EQ(mainRoleLevel(), 57);
    Player_Delete(kRole);
    // The key outlives the record. A main role key is no proof that Player_GetPlayers returns a
    // record, so callers must test the pointer.
    EXPECT_EQ(Player_GetMainRole(), kRole);
    EXPECT_EQ(mainRoleLevel(), 0) << "the main role's key without a record";
}

// Player_DataCopy shares objects and doesn't clone them. Position, path, attributes and the buff
// list are then held by both records until one is deleted, so a write through either shows in
// both.
TEST_F(ActorsTest, ACopySharesListsAndRecordsUntilTheOldRecordGoes) {
    Player_Create("Player-1", 1);
    Player_Create("Player-2", 1);
    Actor_Data* from = Player_GetPlayers("Player-1");
    from->FLY_ID = 3;
    from->Buff->push_back({1001, 1});
    Player_DataCopy(ActorKey("Player-2"), ActorKey("Player-1"));
    Actor_Data* to = Player_GetPlayers("Player-2");
    // These compare the pointers, not the values behind them: both records must hold the very same
    // objects.
    EXPECT_EQ(to->LogicPos, from->LogicPos);
    EXPECT_EQ(to->PointPos, from->PointPos);
    EXPECT_EQ(to->A_Star, from->A_Star);
    EXPECT_EQ(to->Attribute, from->Attribute);
    EXPECT_EQ(to->Buff->size(), 1u);
    EXPECT_EQ(to->FLY_ID, 0) << "not in the copied list";
    EXPECT_EQ(to->TmpId, 2);
    from->PointPos->x = 99;
    EXPECT_EQ(to->PointPos->x, 99);
    // Deleting the source drops its own hold on the shared objects and no more. The pointer in
    // `to` is used after this, so removing one record must not move another.
    Player_Delete(ActorKey("Player-1"));
    EXPECT_TRUE(to->Attribute) << "the copy keeps what the old record held";
}

TEST_F(ActorsTest, ClearingKeepsTheMainRoleAndForgetsTheOthersFlags) {
    enterWorld();
    Player_Create("Monster-60", 40001, CellPos{1, 1});
    Player_Create("Player-61", 1);
    // The label hangs on the map beside the actor's node and not below it. Removing the actor's
    // node alone would leave the label standing.
    engine::NodeHandle label(Player_GetPlayers("Player-61")->V_Sender.get());
    // The pause is kept by key and not in the record. If the clearing forgot it, a new Monster-60
    // would inherit it.
    Animation_Plus_Pause(ActorKey("Monster-60"));
    actorRingTimers()["Monster-60"] = 12345;
    Player_GetPlayers()->L_PointPos = {5, 5};
    Player_InitAll(true);
    EXPECT_EQ(Player_GetAllPlayers().size(), 1u);
    EXPECT_TRUE(Player_GetPlayers());
    EXPECT_FALSE(label.hasParent()) << "no name label stays behind";
    EXPECT_EQ(Player_GetPlayers()->L_PointPos, (MapPoint{0, 0}));
    EXPECT_TRUE(actorRingTimers().empty());
    EXPECT_TRUE(buffCleanerRuns());
    EXPECT_TRUE(animationOwnerPlays(ActorKey("Monster-60"))) << "a later actor is not born paused";
}

// A cell is stored under x + y × width, so cell (2, 1) is 2 + 1 × 114 = 116. Its neighbour (3, 1)
// is 117, which isn't in the set, so one step is enough to restore full opacity.
TEST_F(ActorsTest, TheMainRoleIsHalfTransparentOnTheMapsSeeThroughCells) {
    enterWorld();
    // Cell (2, 1) of map 1004 (114 cells wide) is see-through.
    Map_Trans_System().put(
        1004, std::make_shared<Map_Cell_Set>(readMapCellSet(
                  nlohmann::json::parse(R"({"Count": 1, "Group": {"116": 1}})"), "test")));
    Actor_Data* role = Player_GetPlayers();
    engine::Ref<engine::Node> own = engine::Node::create();
    own->setTag(17);
    // The change of opacity is passed on to the child nodes, so the exempt child gets a value that
    // is neither 128 nor 255.
    own->setOpacity(200);
    role->Sender->addChild(own.get());
    Player_SetPos(std::nullopt, 2, 1);
    EXPECT_EQ(role->Sender->getOpacity(), 128);
    EXPECT_EQ(own->getOpacity(), 200) << "tag 17 keeps its own";
    // Player_SetPos puts the actor on the centre of its cell, and the depth follows: 1 × 64 + 32 =
    // 96.
    EXPECT_EQ(role->Sender->getLocalZOrder(), 100 + 96);
    Player_SetPos(std::nullopt, 3, 1);
    EXPECT_EQ(role->Sender->getOpacity(), 255);
    // Others keep theirs.
    Player_Create("Monster-70", 40001, CellPos{2, 1});
    Player_SetPos(ActorKey("Monster-70"), 2, 1);
    EXPECT_EQ(Player_GetPlayers("Monster-70")->Sender->getOpacity(), 255);
}

TEST_F(ActorsTest, OtherPlayersFollowTheShowSettingAndTheirLabelsTakeTheOppositeState) {
    bool show = false;
    worldHudHooks().showOtherPlayers = [&show] { return show; };
    enterWorld();
    Player_Create("Player-80", 1);
    const Actor_Data* other = Player_GetPlayers("Player-80");
    EXPECT_FALSE(other->Sender->isVisible());
    EXPECT_TRUE(other->V_Sender->isVisible());
    EXPECT_EQ(other->V_Sender->getParent(), game_Map_Return());
    // An explicit call wins over the setting, which still answers false. Body and label are
    // switched together, so exactly one of them is visible.
    Player_SetVisible("Player-80", true);
    EXPECT_TRUE(other->Sender->isVisible());
    EXPECT_FALSE(other->V_Sender->isVisible());
    Player_SetVisible("Player-81", true);  // nobody: nothing
}

TEST_F(ActorsTest, SelectingRedrawsTheNewAndThePreviousTarget) {
    Player_Create("Monster-90", 40001, CellPos{1, 1});
    Player_Create("Monster-91", 40001, CellPos{1, 1});
    // Creating the monsters already redrew them, so the counters start again from here.
    resetPlayerUpdates();
    Player_Selected(ActorKey("Monster-90"));
    EXPECT_EQ(GetNowSelectedTar(), ActorKey("Monster-90"));
    EXPECT_EQ(playerUpdateCount("Monster-90"), 1);
    EXPECT_EQ(playerUpdateCount("Monster-91"), 0);
    // Two redraws follow from one selection: the new target gains its marks and the old one loses
    // them. That is why Monster-90 reaches 2.
    Player_Selected(ActorKey("Monster-91"));
    EXPECT_EQ(playerUpdateCount("Monster-90"), 2);
    EXPECT_EQ(playerUpdateCount("Monster-91"), 1);

    // The ring of the target is rebuilt after a PK-mode change: the old ring and its timer go
    // (the redraw may make new ones).
    engine::Node* target = Player_GetPlayers("Monster-91")->Sender.get();
    while (engine::Node* built = target->getChildByTag(16)) built->removeFromParent();
    // The test holds its own reference, so the ring can still be asked for its parent after it has
    // been taken off the target.
    engine::Ref<engine::Node> ring = engine::Node::create();
    ring->setTag(16);
    target->addChild(ring.get());
    // 777 serves as a marker. The redraw may store a new timer under the same key, so the check
    // below asks that this value is gone, not that the entry is.
    actorRingTimers()["Monster-91"] = 777;
    Player_SelectedChanged();
    EXPECT_FALSE(ring->getParent());
    const auto timer = actorRingTimers().find("Monster-91");
    EXPECT_TRUE(timer == actorRingTimers().end() || timer->second != 777);
    EXPECT_EQ(playerUpdateCount("Monster-91"), 2);
}

TEST_F(ActorsTest, RelationshipsByKind) {
    // The hook answers true for Player-2 alone. The hostile result of Monster-6 therefore doesn't
    // come from the hook, and having a master doesn't make a pet friendly either.
    worldHudHooks().playerRelation = [](const ActorKey& key) { return key == ActorKey("Player-2"); };
    Player_Create("Player-1", 1);
    Player_Create("Player-2", 1);
    Player_Create("NPC-3", 60001, CellPos{1, 1});
    Player_Create("Item-4", 1001001, CellPos{1, 1});
    Player_Create("Monster-5", 1404, CellPos{1, 1});  // kind 6
    Player_Create("Monster-6", 40001, CellPos{1, 1});
    Player_GetPlayers("Monster-6")->MasterName = "盟友";  // an ally's pet
    const std::vector<std::pair<const char*, const char*>> want = {
        {"Player-1", "友好"}, {"Player-2", "敌对"}, {"NPC-3", "友好"},
        {"Item-4", "友好"},   {"Monster-5", "友好"}, {"Monster-6", "敌对"}};
    for (const auto& [key, relation] : want)
        EXPECT_EQ(Player_GetRoleRelationship(key), relation) << key;
}

}  // namespace
