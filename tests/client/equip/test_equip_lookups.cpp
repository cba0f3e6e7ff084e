// The equipment look-ups other subsystems read: the piece worn in a slot, and the UTF-8 length
// and stretch of a text.
#include <gtest/gtest.h>

#include "client/equip/EquipLookups.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/support/FrameFixture.h"
#include "engine/platform/Files.h"

using namespace client;

namespace {

class EquipLookupsTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        ASSERT_TRUE(loadItemBaseTable());
    }
    void TearDown() override {
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }
};

TEST_F(EquipLookupsTest, TheWornPieceOfASlotIsFoundByItsSlot) {
    EXPECT_FALSE(EquipBaseIDByPart(3));
    Item_Data& worn = Item_Create(11, 908005);
    worn.btLocation = LOC.EQUIP;
    worn.btIndex = 3;
    Item_Data& inBag = Item_Create(12, 908006);
    inBag.btLocation = LOC.BAG;
    inBag.btIndex = 4;
    EXPECT_EQ(EquipBaseIDByPart(3), 908005);
    EXPECT_FALSE(EquipBaseIDByPart(4)) << "a piece in the bag is not worn";
}

TEST(Utf8TextTest, LengthAndStretchCountCharacters) {
    EXPECT_EQ(utf8len("仙a侠"), 3);
    EXPECT_EQ(utf8len(""), 0);
    EXPECT_EQ(utf8sub("仙a侠客", 2, 2), "a侠");
    EXPECT_EQ(utf8sub("仙a侠客", 3, 9), "侠客");
    EXPECT_EQ(utf8sub("仙a", 5, 1), "");
}

}  // namespace
