// The biography line on the shipped sample data: the biography and memoir quest tables, their
// texts, NPCs and monsters, the system messages, the layouts "传记01" to "传记06", a game scene
// to push screens on, the world on map 1004 with the main role at (10, 40), a fresh biography
// model, and the tracked list out of its entering state so that toasts are queued.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "about_quest.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/SysMsg.h"
#include "client/quests/BiographyData.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestTables.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/World.h"
#include "engine/input/Input.h"
#include "native/GameDirector.h"

namespace testsupport {

class BiographyFixture : public MapTablesFixture {
protected:
    static constexpr int kHere = 1004;

    void SetUp() override {
        MapTablesFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        client::declareQuestTables();
        for (const char* table : {"mydb_zhuanji_tbl", "mydb_MemoirQuest_tbl", "mydb_String_tbl",
                                  "wx2_mydb_monster_tbl"}) {
            client::loadDataTable(table);
        }
        // The biography NPCs, shipped on 1006, stand on 1004 here, so that walks to them
        // start on the map the role is on.
        std::ifstream shipped(std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_npcgen_tbl.json");
        std::string npcs((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
        const std::string shippedMap = "\"MapID\": 1006";
        for (size_t at; (at = npcs.find(shippedMap)) != std::string::npos;) {
            npcs.replace(at, shippedMap.size(), "\"MapID\": 1004");
        }
        writeTable("mydb_npcgen_tbl", npcs);
        client::defineClientModules();
        ASSERT_TRUE(client::require("src/config/mydb_item_base_tbl"));
        ASSERT_TRUE(client::loadSysMsgTable());
        ASSERT_GT(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) +
                                         "/res/layout/main/biography.json"),
                  0);
        client::FUN_Shader_Admin_Init();
        client::loadDataTable("RoleConfig");
        ASSERT_TRUE(client::createWorld(kHere, 10, 40, roleKey));
        client::Biography_RegisterMsg();
        client::setEnterGame(false);
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }

    // Replaces a shipped table by made-up rows (the update folder's copy) and loads it.
    void writeTable(const std::string& table, const std::string& json) {
        std::filesystem::create_directories(update_ / "res" / "config");
        std::ofstream(update_ / "res" / "config" / (table + ".json")) << json;
        client::loadDataTable(table);
    }

    static netData::stMemoirQuestInfo info(uint32_t quest, uint32_t state, uint32_t type = 0,
                                           uint32_t monster = 0, uint32_t kills = 0,
                                           uint32_t need = 0) {
        netData::stMemoirQuestInfo i;
        i.set_nquestid(quest);
        i.set_btqueststate(state);
        i.set_dwquesttype(type);
        i.set_dwmonid(monster);
        i.set_btcurkillnum(kills);
        i.set_btcountkillnum(need);
        return i;
    }
    static netData::stSendMemoirQuestInfo report(std::vector<netData::stMemoirQuestInfo> infos) {
        netData::stSendMemoirQuestInfo m;
        for (auto& i : infos) *m.add_info() = i;
        return m;
    }
    // The memoir entries of the tracked list, by quest id.
    static client::Mission_Track_Data* tracked(int64_t quest) {
        for (auto& e : client::getMissionTotal()) {
            if (e.MissionCategory == client::MemoirLine && e.nQuestId == quest) return &e;
        }
        return nullptr;
    }
    static std::vector<int> shownMessages() {
        std::vector<int> ids;
        for (const auto& m : client::sysMsgRecentList()) ids.push_back(m._nMsgId);
        return ids;
    }
    static void tap(engine::Node* root, int tag) {
        ASSERT_TRUE(root) << "no screen for widget " << tag;
        engine::Node* node = client::FindWidByTag(root, tag);
        ASSERT_TRUE(node) << "no widget " << tag;
        tapNode(node);
    }
    static void tapNode(engine::Node* node) {
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    bool walking() { return !client::Player_AStar(roleKey).empty(); }
    // An NPC of the template in view, with the quest marks of the tags on its node.
    static client::Actor_Data* npc(const char* key, int64_t model, std::vector<int> marks = {}) {
        client::Player_Create(key, model, client::CellPos{12, 40});
        client::Actor_Data* a = client::Player_GetPlayers(key);
        for (int tag : marks) {
            engine::Ref<engine::Node> mark = engine::make<engine::Node>();
            a->Sender->addChild(mark.get(), 0, tag);
        }
        return a;
    }

    const client::ActorKey roleKey = client::playerActorKey(5);
};

}  // namespace testsupport
