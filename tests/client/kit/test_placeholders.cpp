// Filling table texts with values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/kit/Placeholders.h"

namespace client {
namespace {

// With one value, "%s和%s%n%x" gives "a和%n%x": the second %s finds nothing left and becomes empty,
// while %n and %x stay as written. "%%" gives one percent sign, and a lone trailing one survives.
TEST(Placeholders, PlaceholdersTakeTheValuesInOrderAndNeverReadMoreThanGiven) {
    const struct {
        const char* text;
        std::vector<std::string> values;
        const char* out;
    } cases[] = {
        {"你拾取了【%s】x%d", {"金币", "5"}, "你拾取了【金币】x5"},
        {"你拾取了【%s】", {"金币", "5"}, "你拾取了【金币】"},
        {"%s和%s%n%x", {"a"}, "a和%n%x"},
        {"100%%完成%", {}, "100%完成%"},
    };
    for (const auto& c : cases) EXPECT_EQ(fillPlaceholders(c.text, c.values), c.out) << c.text;
}

}  // namespace
}  // namespace client
