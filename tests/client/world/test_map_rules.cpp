// The current map's rules: attacks on players by bit 0 of the map's MapType.
#include <gtest/gtest.h>

#include "client/support/MapTablesFixture.h"
#include "client/world/GameScene.h"
#include "client/world/MapRules.h"

using namespace client;

namespace {

using MapRulesTest = testsupport::MapTablesFixture;

TEST_F(MapRulesTest, PlayersMayAttackPlayersWhereBitZeroOfMapTypeIsSet) {
    addMapRows(R"({"9301": {"MapName": "t", "MapType": 3}, "9302": {"MapName": "t"}})");
    const struct {
        int map;
        bool pk;
    } cases[] = {
        {1001, false},  // MapType 0
        {1006, false},  // 2, a city: even
        {2004, true},   // 1
        {8800, true},   // the siege map
        {9301, true},   // 3: odd, other bits set
        {9302, false},  // no MapType
        {9999, false},  // no row
        {0, false},     // before the first map
    };
    for (const auto& c : cases) {
        GameScene_SetNowMapID(c.map);
        EXPECT_EQ(CheckMap_PK(), c.pk) << "map " << c.map;
    }
}

}  // namespace
