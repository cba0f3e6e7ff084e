#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

#include "engine/core/IdMap.h"

using engine::IdMap;

// Adds, erases and finds as a std::unordered_map does, through growth, long probe runs and
// runs that wrap around the end of the array (erasing from them moves entries back).
TEST(IdMap, AgreesWithAStandardMapThroughGrowthAndErasure) {
    for (uint64_t spread : {uint64_t{1}, uint64_t{64}, uint64_t{1} << 40}) {
        IdMap<int> map;
        std::unordered_map<uint64_t, int> expected;
        std::mt19937_64 random(spread);
        for (int step = 0; step < 20000; ++step) {
            // Few distinct ids, so that adds and erases meet the same ones again and again.
            const uint64_t id = 1 + (random() % 300) * spread;
            switch (random() % 4) {
                case 0:
                case 1: {
                    const int value = static_cast<int>(random() % 1000);
                    auto [slot, added] = map.insert(id);
                    EXPECT_EQ(added, !expected.count(id));
                    slot = value;
                    expected[id] = value;
                    break;
                }
                case 2:
                    EXPECT_EQ(map.erase(id), expected.erase(id) == 1);
                    break;
                default: {
                    const int* found = map.find(id);
                    auto it = expected.find(id);
                    ASSERT_EQ(found != nullptr, it != expected.end()) << id;
                    if (found) {
                        EXPECT_EQ(*found, it->second);
                    }
                }
            }
            ASSERT_EQ(map.size(), expected.size());
        }
        for (const auto& [id, value] : expected) {
            ASSERT_NE(map.find(id), nullptr);
            EXPECT_EQ(*map.find(id), value);
        }
        map.clear();
        EXPECT_TRUE(map.empty());
        for (const auto& [id, value] : expected) EXPECT_EQ(map.find(id), nullptr);
        EXPECT_EQ(map[7], 0);  // added again, value-initialised
        EXPECT_EQ(map.find(0), nullptr);
        EXPECT_FALSE(map.erase(0));
    }
}
