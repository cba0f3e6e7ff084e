// The map header: its fields as the catalogue ships them, the headers that do not load (each
// fault named with the file and the field), the tile grid and the camera's right edge.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/mapgrid/MapHeader.h"
#include "client/support/MapTablesFixture.h"
#include "engine/core/Error.h"

using namespace client;

namespace {

// Checks how a map's header record is read, which records are refused, and what is worked out from
// an accepted one. Shipped headers go through the same reader as the handwritten JSON texts, so
// the good and the bad cases test one path. The limit on a map's side is a setting outside the
// record, and must be set before a header is read against it.
class MapHeaderTest : public testsupport::MapTablesFixture {};

Map_Info_Data shipped(int64_t file) {
    return testsupport::readShipped(file, MapTable::Info, readMapInfo);
}

// Gives the reader's message, or an empty text when the header loads. Only ScriptError is caught,
// so text that is not valid JSON ends the test with its own exception.
std::string headerError(const std::string& text) {
    try {
        readMapInfo(nlohmann::json::parse(text), "h.json");
    } catch (const engine::ScriptError& e) {
        return e.what();
    }
    return {};
}

TEST_F(MapHeaderTest, ReadsTheShippedHeaders) {
    EXPECT_EQ(mapModulePath(2021, MapTable::Info), "res/map/2021_Info");
    const Map_Info_Data borrower = shipped(2021);
    EXPECT_EQ(borrower.Width, 88);
    EXPECT_EQ(borrower.Height, 68);
    // The map's own number is 2021 but its Path is 1007: this difference makes it a borrower.
    EXPECT_EQ(borrower.Path, 1007);
    EXPECT_EQ(borrower.Name, "血妖宗");
    EXPECT_FALSE(borrower.WidthLimit);
}

TEST_F(MapHeaderTest, AHeaderThatBreaksItsFormDoesNotLoad) {
    // Set to 200 so that the cases can stand right at the edge: a side of 201 fails here and a
    // width of 200 loads below.
    setMapSideLimit(200);
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"Height": 20, "Path": 1, "Name": "a"})", "h.json: no field \"Width\""},
        {R"({"Width": "28", "Height": 20, "Path": 1, "Name": "a"})",
         "field \"Width\" is not a whole number"},
        {R"({"Width": 28.5, "Height": 20, "Path": 1, "Name": "a"})",
         "field \"Width\" is not a whole number"},
        {R"({"Width": 0, "Height": 20, "Path": 1, "Name": "a"})",
         "a map of 0 x 20 cells: each side must be 1 to 200"},
        {R"({"Width": 28, "Height": 201, "Path": 1, "Name": "a"})", "a map of 28 x 201 cells"},
        {R"({"Width": 28, "Height": 20, "Path": 0, "Name": "a"})", "Path 0 names no map"},
        {R"({"Width": 28, "Height": 20, "Path": 1, "Name": 5})", "field \"Name\" is not a text"},
        {R"({"Width": 28, "Height": 20, "Path": 1, "Name": "a", "WidthLimit": 29})",
         "WidthLimit 29"},
        {R"({"Width": 28, "Height": 20, "Path": 1, "Name": "a", "WidthLimit": -1})",
         "WidthLimit -1"},
        {R"([28, 20])", "not a header record"},
    };
    for (const auto& c : cases) {
        const std::string error = headerError(c.text);
        // Each expected text is only a part of the message. A header that loads gives an empty
        // text, in which no part is found, so a wrongly accepted record fails here too.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
    // Both values sit on the edge of what is allowed: a width equal to the limit, and a WidthLimit
    // of 0.
    EXPECT_EQ(
        headerError(R"({"Width": 200, "Height": 20, "Path": 1, "Name": "a", "WidthLimit": 0})"),
        "");
    // 1 << 20 is 1048576; a request that large is cut down to the maximum.
    setMapSideLimit(1 << 20);
    EXPECT_EQ(mapSideLimit(), kMaxMapSideLimit);
}

TEST_F(MapHeaderTest, TilesCoverTheMapAndTheCameraStopsAtTheWidthLimit) {
    const Map_Info_Data small = shipped(1001);
    // 28 × 20 cells: tile column 3 covers pixels 1536 to 2047, of which 1536 to 1791 are map.
    EXPECT_EQ(small.tileColumns(), 4);
    EXPECT_EQ(small.tileRows(), 3);
    // Tiles count from 0, so column 3 and row 2 name the last tile of this 4 by 3 grid.
    EXPECT_EQ(mapTilePath(1001, 3, 2), "res/map/1001_New/W3H2.jpg");
    EXPECT_EQ(smallMapPicturePath(1007), "res/UIEditor/zerarurezudare/Small_Map/1007.jpg");
    EXPECT_EQ(small.cameraRightEdge(), 28 * 64);
    Map_Info_Data limited = small;
    limited.WidthLimit = 6;
    // WidthLimit counts cell columns taken off the right side: 28 - 6 = 22 columns, so the edge
    // moves from 1792 to 1408 px.
    EXPECT_EQ(limited.cameraRightEdge(), 22 * 64);
}

}  // namespace
