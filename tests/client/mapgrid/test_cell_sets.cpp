// The half-transparent and safe cell sets: one lookup that finds nothing at an index that is
// negative, fractional or past the last cell; the safe cells of 2020; a borrower's own set.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/support/MapTablesFixture.h"
#include "engine/core/Error.h"

using namespace client;

namespace {

// Checks the sets of special map cells, read from shipped tables and from small JSON texts. A cell
// is looked up by its index, x + y * width, together with the map's cell count, which bounds the
// answer whatever the set itself stores.
class CellSetTest : public testsupport::MapTablesFixture {};

Map_Cell_Set shipped(int64_t file, MapTable table) {
    return testsupport::readShipped(file, table, readMapCellSet);
}

TEST_F(CellSetTest, AMemberIsFoundAtItsWholeIndexInsideTheMapOnly) {
    // 2020 is 48 × 60 cells; its safe cells are (38, 40) and (39, 40).
    const Map_Cell_Set safe = shipped(2020, MapTable::Safe);
    const int64_t cells = 48 * 60;
    EXPECT_EQ(safe.Count, 2);
    // 38 + 40 * 48 = 1958, and 1959 below is its right neighbour (39, 40).
    EXPECT_TRUE(safe.has(38 + 40 * 48, cells));
    EXPECT_TRUE(safe.has(1959, cells));
    // 1958.5 and 1959.25 would hit a member if the fraction were cut off, and -1958 if the sign
    // were lost. 2880 is the first index past the map. 1e300 does not fit an int64_t, so it has to
    // be refused before any conversion.
    for (double index : {1957.0, 1958.5, 1959.25, -1958.0, -0.5, 2880.0, 1e300}) {
        EXPECT_FALSE(safe.has(index, cells)) << index;
    }
    const Map_Cell_Set corner =
        readMapCellSet(nlohmann::json::parse(R"({"Count": 2, "Group": {"0": 1, "2880": 1}})"), "s");
    EXPECT_TRUE(corner.has(0, cells)) << "the top-left cell is a member like any other";
    EXPECT_FALSE(corner.has(2880, cells)) << "a member past the last cell is never found";
    const Map_Cell_Set none = shipped(2021, MapTable::Safe);
    EXPECT_EQ(none.Count, 0);
    EXPECT_FALSE(none.has(0, cells));
}

TEST_F(CellSetTest, ABorrowerHasItsOwnHalfTransparentCells) {
    const Map_Cell_Set owner = shipped(1007, MapTable::Trans);
    const Map_Cell_Set borrower = shipped(2021, MapTable::Trans);
    // The size of 2021, used as the bound for both sets.
    const int64_t cells = 88 * 68;
    bool onlyOwner = false, onlyBorrower = false;
    for (int64_t i = 0; i < cells; ++i) {
        onlyOwner |= owner.has(static_cast<double>(i), cells) &&
                     !borrower.has(static_cast<double>(i), cells);
        onlyBorrower |= borrower.has(static_cast<double>(i), cells) &&
                        !owner.has(static_cast<double>(i), cells);
    }
    // Both flags are needed: if one set merely contained the other, one of them would stay false.
    EXPECT_TRUE(onlyOwner);
    EXPECT_TRUE(onlyBorrower);
}

TEST_F(CellSetTest, ASetThatBreaksItsFormDoesNotLoad) {
    // In order: no Count, a fractional Count, no Group, and a Group key that is not a number.
    for (const char* text : {R"({"Group": {}})", R"({"Count": 1.5, "Group": {}})",
                             R"({"Count": 0})", R"({"Count": 1, "Group": {"a": 1}})"}) {
        EXPECT_THROW(readMapCellSet(nlohmann::json::parse(text), "s"), engine::ScriptError) << text;
    }
}

}  // namespace
