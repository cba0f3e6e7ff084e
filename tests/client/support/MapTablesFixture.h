// A fresh set of map tables per test: nothing defined, loaded or filed, the shipped data as
// the resource root with mydb_mapinfo_tbl read from it, a phone build (each module runs once
// per run) unless the test says otherwise, and an update folder of its own where a test writes
// made-up modules and rows, found before the shipped ones.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/frame/Registry.h"
#include "client/mapgrid/MapGridModules.h"
#include "client/mapplace/MapPlaceModules.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Error.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"

namespace testsupport {

class MapTablesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        update_ = std::filesystem::temp_directory_path() /
                  ("map-tables-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(update_);
        std::filesystem::create_directories(update_ / "res" / "map");
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::files().setUpdateFolder(update_.string());
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        engine::setErrorHandler([this](const std::string& message, const std::string&) {
            errors.push_back(message);
        });
        resetTables();
        ASSERT_TRUE(client::loadMapInfoTable());
    }
    void TearDown() override {
        resetTables();
        client::GameScene_SetMap(0);
        engine::setErrorHandler(nullptr);
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        std::filesystem::remove_all(update_);
    }
    static void resetTables() {
        client::resetRegistry();
        client::resetMapGridTables();
        client::resetMapPlaceTables();
        client::clearMapInfoTable();
    }
    // Writes res/map/<module>.json into the update folder ("9001_Info", "mapcfg").
    void writeModule(const std::string& module, const std::string& json) {
        std::ofstream(update_ / "res" / "map" / (module + ".json")) << json;
    }
    // The six modules of a made-up file name: a header of width × height owning its tiles
    // (unless path says otherwise), a grid blocking `blocked`, empty sets and lists.
    void writeMap(int64_t file, int width, int height, int64_t path = 0,
                  const std::string& blocked = "") {
        const std::string n = std::to_string(file);
        writeModule(n + "_Info", "{\"Width\": " + std::to_string(width) + ", \"Height\": " +
                                     std::to_string(height) + ", \"Path\": " +
                                     std::to_string(path ? path : file) + ", \"Name\": \"t\"}");
        writeModule(n + "_Way", "{\"Count\": 0, \"Group\": {" + blocked +
                                    "}, \"Leader\": [], \"LeaderCounts\": [0,0,0,0,0,0,0,0]}");
        for (const char* set : {"_Trans", "_Safe"}) writeModule(n + set, R"({"Count": 0, "Group": {}})");
        for (const char* list : {"_Monster", "_Obj"}) writeModule(n + list, R"({"Count": 0, "Group": []})");
    }
    // Adds rows of mydb_mapinfo_tbl.
    static void addMapRows(const std::string& json) {
        ASSERT_GE(client::loadMapInfoText(json, "rows"), 0);
    }

    std::filesystem::path update_;
    std::vector<std::string> errors;
    LogCapture log;
};

}  // namespace testsupport
