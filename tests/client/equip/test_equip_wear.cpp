// The wear replies: a refusal changes nothing, a worn item takes its slot (a treasure the
// treasure slots, a god weapon its own place) and the replaced one goes back to the bag; the
// one-key wear's reply only speaks.
#include <gtest/gtest.h>

#include <vector>

#include "about_package.pb.h"
#include "client/equip/EquipManager.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemsFixture.h"
#include "client/kit/SysMsg.h"

using namespace client;

namespace {

constexpr int kBag = 3;

class EquipWearTest : public testsupport::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        EquipManager::init();
        list(kBag, {wire(701, testsupport::kHelmet, kBag, 1, 0, 4),
                    wire(702, testsupport::kTreasure, kBag, 1, 0, 5),
                    wire(703, testsupport::kGodWeapon, kBag, 1, 0, 6)});
        netData::stCretItems worn;
        worn.set_btposition(LOC.EQUIP);
        *worn.add_items() = wire(700, testsupport::kHelmet, LOC.EQUIP, 1, 0, 2);
        socket.feed(make_cmd(3, 3), worn);
    }
    void wear(int code, int64_t id, int pos, int64_t off) {
        netData::stCretWearItemRet m;
        m.set_nerrorcode(code);
        m.set_i64wearid(id);
        m.set_btpos(pos);
        m.set_i64takeoffid(off);
        socket.feed(make_cmd(3, 43), m);
    }
    static int where(int64_t id) { return Item_GetItem(id, true)->btLocation; }
};

TEST_F(EquipWearTest, AWornItemTakesItsSlotAndTheReplacedOneGoesToTheBag) {
    ASSERT_EQ(where(700), LOC.EQUIP);
    wear(0, 701, 2, 700);
    EXPECT_EQ(where(701), LOC.EQUIP);
    EXPECT_EQ(Item_GetItem(701)->btIndex, 2);
    EXPECT_EQ(where(700), LOC.BAG);
    EXPECT_EQ(Item_GetItem(700)->btIndex, 2) << "the taken-off record keeps its index";

    wear(0, 702, 13, 0);
    EXPECT_EQ(where(702), LOC.PRECIOUS);
    wear(0, 703, 14, 0);
    EXPECT_EQ(where(703), LOC.GODWEAPON);
    EXPECT_EQ(Item_GetItem(703)->btIndex, 14);
}

TEST_F(EquipWearTest, ARefusalOrAnUnknownItemMovesNothing) {
    wear(5, 701, 2, 700);
    EXPECT_EQ(where(701), LOC.BAG);
    EXPECT_EQ(where(700), LOC.EQUIP);
    EXPECT_EQ(shown(), std::vector<int>{24005});

    wear(0, 999, 2, 700);
    EXPECT_EQ(where(700), LOC.EQUIP) << "nothing moves without the worn record";
}

TEST_F(EquipWearTest, TheOneKeyWearReplySpeaksByCode) {
    const struct {
        int code;
        int msg;
    } cases[] = {{0, 200012}, {1, 24001}};
    for (const auto& c : cases) {
        netData::stCretWearAllEquipRet m;
        m.set_nerrorcode(c.code);
        socket.feed(make_cmd(3, 30), m);
        EXPECT_EQ(shown().back(), c.msg) << c.code;
    }
}

}  // namespace
