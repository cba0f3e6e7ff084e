// A fresh client per test (FrameFixture) with the map tables in mind: the shipped data as the
// resource root with mydb_mapinfo_tbl read from it, a phone build (each module runs once per
// run) unless the test says otherwise, the errors that reach the error handler kept, and an
// update folder of its own where a test writes made-up modules, found before the shipped ones.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/frame/StateReset.h"
#include "client/mapgrid/MapTableSet.h"
#include "client/support/FrameFixture.h"
#include "client/support/PngHeader.h"
#include "client/world/MapInfo.h"
#include "engine/core/Error.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace testsupport {

// A shipped table as its module reads it: readShipped(2020, MapTable::Safe, readMapCellSet).
template <class Read>
auto readShipped(int64_t file, client::MapTable table, Read read) {
    const std::string path = client::mapModulePath(file, table);
    return read(client::readMapModule(path), path + ".json");
}

class MapTablesFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        update_ = dir_ / "update";
        std::filesystem::create_directories(update_ / "res" / "map");
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::files().setUpdateFolder(update_.string());
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        engine::setErrorHandler(
            [this](const std::string& message, const std::string&) { errors.push_back(message); });
        ASSERT_TRUE(client::loadMapInfoTable());
    }
    void TearDown() override {
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }
    // The client as at the start of a run again, with the shipped map rows.
    static void resetTables() {
        client::resetClientState();
        ASSERT_TRUE(client::loadMapInfoTable());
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
        writeModule(n + "_Info", "{\"Width\": " + std::to_string(width) +
                                     ", \"Height\": " + std::to_string(height) + ", \"Path\": " +
                                     std::to_string(path ? path : file) + ", \"Name\": \"t\"}");
        writeModule(n + "_Way", "{\"Count\": 0, \"Group\": {" + blocked +
                                    "}, \"Leader\": [], \"LeaderCounts\": [0,0,0,0,0,0,0,0]}");
        for (const char* set : {"_Trans", "_Safe"})
            writeModule(n + set, R"({"Count": 0, "Group": {}})");
        for (const char* list : {"_Monster", "_Obj"})
            writeModule(n + list, R"({"Count": 0, "Group": []})");
    }
    // An image file in the update folder of that size (a PNG header is all the headless
    // engine reads).
    void writePng(const std::string& path, int width = 512, int height = 512) {
        writePngHeader(update_ / path, width, height);
    }
    // Adds rows of mydb_mapinfo_tbl.
    static void addMapRows(const std::string& json) {
        ASSERT_GE(client::loadMapInfoText(json, "rows"), 0);
    }

    std::filesystem::path update_;
    std::vector<std::string> errors;
};

}  // namespace testsupport
