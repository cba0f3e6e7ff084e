// The tracker actions' world: the game scene on map 1004 with the main role at (10, 40), level
// 30; made-up NPCs, monsters and quests (NPC 61 and monster 71 on 1004, NPC 62 and monster 72
// on 1001, the bounty and clan NPCs on 1004); walks and the other subsystems' screens
// recorded instead of run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestTables.h"
#include "client/quests/TrackerActions.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "native/GameDirector.h"

namespace testsupport {

// Builds on the map tables' fixture: SetUp starts a scene, writes small tables into the update
// folder, places the main role and swaps the quest walker and four screen openers for recorders. A
// test fills the tracked list with track, from entries made by quest or mainQuest, runs an action
// and reads walks or opened to see where it led.
class QuestActionsFixture : public MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        // The director is one instance for the whole run, so a scene from an earlier test has to
        // go before a new one is created.
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        // The base fixture makes only res/map; without this folder writeTable's stream would not
        // open and no made-up row would reach the disk.
        std::filesystem::create_directories(update_ / "res" / "config");
        client::declareQuestTables();
        writeTable("mydb_npcgen_tbl", R"({
            "61": {"MapID": 1004, "PointX": 14, "PointY": 40, "NpcName": "村长"},
            "62": {"MapID": 1001, "PointX": 20, "PointY": 21, "NpcName": "城主"},
            "51076": {"MapID": 1004, "PointX": 30, "PointY": 31, "NpcName": "悬赏使"},
            "61330": {"MapID": 1004, "PointX": 32, "PointY": 33, "NpcName": "族长"}})");
        // Monster 71 is one cell diagonally from the role at (10, 40); 72, 73 and 74 lie on three
        // other maps.
        writeTable("wx2_mydb_monster_tbl", R"({
            "71": {"MapID": 1004, "PointX": 11, "PointY": 41, "MonsterName": "狼"},
            "72": {"MapID": 1001, "PointX": 40, "PointY": 42, "MonsterName": "虎"},
            "73": {"MapID": 2102, "PointX": 5, "PointY": 6, "MonsterName": "魔"},
            "74": {"MapID": 2101, "PointX": 5, "PointY": 6, "MonsterName": "妖"}})");
        // Quests 107 and 108 are within the role's level 30, while 109 has the same targets as 108
        // but asks for level 50.
        writeTable("mydb_questinfo_tbl", R"({
            "107": {"dwLvNeed": 1, "szEndNpcList": 61, "szNeedMonsterList": "{71,5"},
            "108": {"dwLvNeed": 1, "szEndNpcList": 62, "szNeedMonsterList": "{72,5"},
            "109": {"dwLvNeed": 50, "szEndNpcList": 62, "szNeedMonsterList": "{72,5"}})");
        writeTable("mydb_Sse_tbl", R"({"501": {"szEndNpcList": 62}})");
        writeTable("mydb_MemoirQuest_tbl", R"({
            "801": {"dwMonID": 73}, "802": {"dwMonID": 74}, "803": {"dwMonID": 72}})");
        // Level 20 is below the role's 30; a test of the closed case has to lower the role's level
        // or write another row.
        writeTable("mydb_FunctionOpen_tbl", R"({"19": {"dwOpenLevel": 20}})");
        addMapRows(R"({"1004": {"MapName": "此地", "MapFileName": 1004, "ResurPointX": 12,
                                "ResurPointY": 40}})");
        // A failure here leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(client::Map_LoadMapInfo(1004));
        client::GameScene_SetNowMapID(1004);
        client::Actor_Data role;
        role.Name = "我";
        role.Attribute->Level = 30;
        *role.LogicPos = {10, 40};
        client::Player_AddPlayer(mainKey, role, true);
        client::questWalker() = [this](const client::QuestWalk& w) { walks.push_back(w); };
        client::TrackerScreens& s = client::trackerScreens();
        // The screen recorders share one list, so the order of calls across screens shows too.
        // Each entry is a word and its arguments: map 2102 gives "instance 2102", or "instance
        // 2102 hard" with the flag set.
        s.dailyActivities = [this](const std::string& page) { opened.push_back("daily " + page); };
        s.questLog = [this](int64_t row, int64_t kind) {
            opened.push_back("log " + std::to_string(row) + " " + std::to_string(kind));
        };
        s.singleInstance = [this](int64_t map, bool hard) {
            opened.push_back("instance " + std::to_string(map) + (hard ? " hard" : ""));
        };
        s.biographyQuest = [this](int64_t quest) {
            opened.push_back("biography " + std::to_string(quest));
        };
    }
    void TearDown() override {
        // The scene goes first, while the resource root and update folder that the base clears are
        // still set.
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }
    void writeTable(const std::string& table, const std::string& json) {
        // The stream is a temporary that closes at the end of this statement, so the load below
        // reads a complete file. A second call for the same table overwrites the first one's rows
        // on disk.
        std::ofstream(update_ / "res" / "config" / (table + ".json")) << json;
        client::loadDataTable(table);
    }
    // Tracks the entries, in order.
    static void track(const std::vector<client::Mission_Track_Data>& entries) {
        // Assignment replaces the whole list: a second call does not append, and an empty vector
        // clears it.
        client::getMissionTotal() = entries;
    }
    static client::Mission_Track_Data quest(int64_t kind) {
        client::Mission_Track_Data e;
        e.MissionCategory = kind;
        // Five matches the count in the made-up quest rows, such as "{71,5".
        e.ShouldMonsterNum = 5;
        return e;
    }
    static client::Mission_Track_Data mainQuest(int64_t id, int64_t type, int64_t killed = 0) {
        client::Mission_Track_Data e = quest(client::MainLine);
        e.dwID = id;
        e.MissionTargetType = type;
        e.NowMonsterNum = killed;
        // Keeps the entry in step with the tables: 107's NPC and monster are on 1004, those of 108
        // and 109 on 1001. So mainQuest(108, type, 5) is an entry on 1001 with 5 of 5 killed.
        e.MapID = id == 107 ? 1004 : 1001;
        return e;
    }
    client::Actor_Data* role() const { return client::Player_GetPlayers(mainKey); }
    // An NPC (type 2) standing on cell (x, y).
    static client::ActorKey npcAt(const std::string& key, int x, int y) {
        // Only type and cell are set; a test that needs a name or level must add it to the stored
        // actor.
        client::Actor_Data a;
        a.Type = 2;
        *a.LogicPos = {x, y};
        client::Player_AddPlayer(key, a);
        return key;
    }

    // Set before SetUp runs, which registers the role under it; role() looks the actor up by the
    // same key.
    const client::ActorKey mainKey = client::playerActorKey(5);
    std::vector<client::QuestWalk> walks;
    std::vector<std::string> opened;
};

}  // namespace testsupport
