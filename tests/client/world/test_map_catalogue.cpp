// The catalogue module: it empties the six containers, records filed under map ids included,
// and loads the six modules of each of its 145 names in its order, filing nothing under map
// ids; a name without its modules stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/Registry.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/mapplace/Decorations.h"
#include "client/mapplace/Spawns.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/MapLoad.h"

using namespace client;

namespace {

class MapCatalogueTest : public testsupport::MapTablesFixture {};

TEST_F(MapCatalogueTest, RunsAfreshAndLoadsEveryNameInItsOrder) {
    ASSERT_TRUE(Map_LoadMapInfo(1002));
    std::vector<std::string> seen;
    setRequireObserver([&seen](const std::string& path, int depth) {
        if (depth == 1) seen.push_back(path);
    });
    defineMapCatalogueModule();
    ASSERT_TRUE(require(kMapCatalogueModule));
    setRequireObserver(nullptr);

    EXPECT_FALSE(Map_Info_System().has(1002)) << "the containers are new";
    ASSERT_EQ(seen.size(), 145u * 6);
    EXPECT_EQ(
        std::vector<std::string>(seen.begin(), seen.begin() + 7),
        (std::vector<std::string>{"res/map/6001_Monster", "res/map/6001_Way", "res/map/6001_Trans",
                                  "res/map/6001_Safe", "res/map/6001_Info", "res/map/6001_Obj",
                                  "res/map/6011_Monster"}));
    EXPECT_EQ(seen.back(), "res/map/2350_Obj");
    // On a phone build the modules of 1004 had run already: they do not run again, so the new
    // containers lack 1004; every other name is there.
    EXPECT_FALSE(Map_Info_System().has(1004));
    EXPECT_EQ(Map_Info_System().size(), 144u);
    EXPECT_EQ(Map_Way_System().size(), 144u);
    EXPECT_EQ(Map_Obj_System().size(), 144u);
    EXPECT_EQ(Map_Info_System().find(2350)->Path, 2301);
}

TEST_F(MapCatalogueTest, ANameWithoutItsModulesStopsIt) {
    writeModule("mapcfg", "[1001, 9999, 1003]");
    defineMapCatalogueModule();
    EXPECT_FALSE(require(kMapCatalogueModule));
    EXPECT_TRUE(Map_Info_System().has(1001));
    EXPECT_FALSE(Map_Info_System().has(1003));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("module res/map/9999_Monster did not load"), std::string::npos);
}

}  // namespace
