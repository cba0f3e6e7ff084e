// The UTF-8 length and stretch of a text, as other subsystems read them through the
// equipment look-ups.
#include <gtest/gtest.h>

#include "client/equip/EquipCalls.h"

using namespace client;

namespace {

TEST(Utf8TextTest, LengthAndStretchCountCharacters) {
    EXPECT_EQ(utf8len("仙a侠"), 3);
    EXPECT_EQ(utf8len(""), 0);
    EXPECT_EQ(utf8sub("仙a侠客", 2, 2), "a侠");
    EXPECT_EQ(utf8sub("仙a侠客", 3, 9), "侠客");
    EXPECT_EQ(utf8sub("仙a", 5, 1), "");
}

}  // namespace
