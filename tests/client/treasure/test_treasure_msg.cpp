// The treasure messages: what the requests carry, and how each reply keeps the slots and the
// item store in step or, refused, changes nothing and shows base + code.
#include <gtest/gtest.h>

#include "about_equip_2.pb.h"
#include "about_equip_3.pb.h"
#include "about_package.pb.h"
#include "client/frame/Binding.h"
#include "client/items/ItemDefs.h"
#include "client/treasure/TreasureFixture.h"

namespace {

using namespace client;
using testsupport::kGold;
using testsupport::kWater;
using testsupport::kWood;

// The names used here come from TreasureFixture: items() feeds item records, attachMask() feeds
// the attach bits, socket records requests and feeds replies, and shown() lists the message ids in
// the order they appeared. shown() keeps growing through a test and reading it does not clear it,
// so each expected list covers everything since the start.
class TreasureMsgTest : public testsupport::TreasureFixture {};

TEST_F(TreasureMsgTest, RequestsCarryTheirIdsBitForBit) {
    // Close to the largest int64_t and far above 2^53, so a trip through a double or a 32-bit
    // integer would change it. The negative id covers the sign bit; the casts below bring each
    // field back to int64_t before comparing.
    const int64_t big = 0x7FFFFFFFFFFFFFF1;
    const int64_t negative = -5;
    sendMsg_equipPreciousSwallow(big, {negative, 3, big - 1});
    const auto eat = socket.last<netData::stQueryPreciousEat>(make_cmd(18, 24));
    EXPECT_EQ(static_cast<int64_t>(eat.srcitem()), big);
    ASSERT_EQ(eat.destitem_size(), 3);
    EXPECT_EQ(static_cast<int64_t>(eat.destitem(0)), negative);
    EXPECT_EQ(static_cast<int64_t>(eat.destitem(2)), big - 1);

    sendMsg_equipPreciousEvo(7, {big, 9});
    const auto evo = socket.last<netData::stQueryPreciousEvo>(make_cmd(18, 33));
    ASSERT_EQ(evo.destitem_size(), 2);
    EXPECT_EQ(static_cast<int64_t>(evo.destitem(0)), big);
    sendMsg_equipExtraction({9, big});
    const auto extract = socket.last<netData::stQueryExtraction>(make_cmd(18, 9));
    EXPECT_EQ(std::vector<int64_t>(extract.itemid64().begin(), extract.itemid64().end()),
              (std::vector<int64_t>{9, big}));

    sendMsg_equipSwallowByJingHUn(big, 450);
    EXPECT_EQ(socket.last<netData::stQueryPreciousUpgrade>(make_cmd(18, 11)).addexp(), 450u);
    sendMsg_equipUpLevStong(big);
    EXPECT_EQ(socket.last<netData::stQueryPreciousAdvanced>(make_cmd(18, 43)).srcitem(), big);
    // Only one lock id is given. It fills the first lock field, and the two without an id must
    // carry -1 rather than 0.
    sendMsg_equipSublimation(big, {4, 5}, {17});
    const auto sublime = socket.last<netData::stQueryPreciousSublime>(make_cmd(18, 49));
    EXPECT_EQ(sublime.srcitemid64(), big);
    EXPECT_EQ(sublime.needitemsid64_size(), 2);
    EXPECT_EQ(sublime.nlockattr1id(), 17);
    EXPECT_EQ(sublime.nlockattr2id(), -1);
    EXPECT_EQ(sublime.nlockattr3id(), -1);
    sendMsg_FuTi(3, 1);
    const auto futi = socket.last<netData::stQueryEvoSkill>(make_cmd(18, 35));
    EXPECT_EQ(futi.type(), 3);
    EXPECT_EQ(futi.puton(), 1);
    sendMsg_equipPutOffZB(big);
    EXPECT_EQ(socket.last<netData::stTakeOffPrecious>(make_cmd(3, 71)).precious64id(), big);
}

// Bit i belongs to slot i, so mask 3 flags the first two slots. The last case fixes what happens
// above the fifth bit: 48 is 0b110000 and the fifth flag is expected to be 3, which equals 48 >>
// 4, so that flag can hold more than 0 or 1.
TEST_F(TreasureMsgTest, TheAttachMaskSetsTheFlagsOfItsFirstFiveBitEntries) {
    struct Case {
        int mask;
        std::array<int, 5> flags;
    };
    for (const Case& c : {Case{0, {0, 0, 0, 0, 0}}, Case{3, {1, 1, 0, 0, 0}},
                          Case{31, {1, 1, 1, 1, 1}}, Case{48, {0, 0, 0, 0, 3}}}) {
        attachMask(c.mask);
        std::array<int, 5> flags{};
        for (size_t i = 0; i < 5; ++i) flags[i] = data().getPutOnInfo()[i]._isAttached;
        EXPECT_EQ(flags, c.flags) << "mask " << c.mask;
    }
}

TEST_F(TreasureMsgTest, TakeOffEmptiesTheSlotOnlyOnSuccess) {
    // After the id, template and place come level and order: this gold treasure is worn at level
    // 2, order 1, and lands in slot index 0. Wood is index 1 and water index 2.
    items({treasure(1, kGold, LOC.PRECIOUS, 2, 1)});
    attachMask(1);
    netData::stTakeOffPreciousRet reply;
    // A refusal with code 2 shows 183000 + 2 and must leave both the slot and its attach flag
    // alone.
    reply.set_thecode(2);
    reply.set_takeoff64id(1);
    socket.feed(make_cmd(3, 72), reply);
    EXPECT_EQ(data().getPutOnInfo()[0].i64ItemID, 1);
    EXPECT_EQ(data().getPutOnInfo()[0]._isAttached, 1);
    EXPECT_EQ(shown(), std::vector<int>{183002});

    // Success empties the slot and drops the attach flag with it. It shows no message of its own,
    // so the list still holds just the earlier 183002.
    reply.set_thecode(0);
    socket.feed(make_cmd(3, 72), reply);
    EXPECT_EQ(data().getPutOnInfo()[0].i64ItemID, 0);
    EXPECT_EQ(data().getPutOnInfo()[0]._isAttached, 0);
    EXPECT_EQ(Item_GetItem(1)->btLocation, LOC.PRECIOUS);  // the store keeps the record's place
    EXPECT_EQ(shown(), std::vector<int>{183002});
}

TEST_F(TreasureMsgTest, LevelUpAndAdvanceRepliesReplaceTheRecordAndMoveTheSlot) {
    items({treasure(1, kGold, LOC.PRECIOUS, 2, 1)});
    netData::stPreciousUpgradeRet up;
    // The refused reply carries a full record at level 5, so the test proves that the code is
    // looked at before the record: slot and store both stay at level 2.
    up.set_code(1);
    *up.mutable_itemdata() = treasure(1, kGold, LOC.PRECIOUS, 5, 1);
    socket.feed(make_cmd(18, 12), up);
    EXPECT_EQ(data().getPutOnInfo()[0]._level, 2);
    EXPECT_EQ(Item_GetItem(1)->EatLevel, 2);
    up.set_code(0);
    socket.feed(make_cmd(18, 12), up);
    EXPECT_EQ(data().getPutOnInfo()[0]._level, 5);
    EXPECT_EQ(Item_GetItem(1)->EatLevel, 5);

    netData::stPreciousAdvancedRet advance;
    // Same pattern for the order: code 3 leaves it at 1 although the record says 2, and code 0
    // then moves slot and store together.
    advance.set_code(3);
    *advance.mutable_itemdata() = treasure(1, kGold, LOC.PRECIOUS, 5, 2);
    socket.feed(make_cmd(18, 44), advance);
    EXPECT_EQ(data().getPutOnInfo()[0]._nOrder, 1);
    advance.set_code(0);
    socket.feed(make_cmd(18, 44), advance);
    EXPECT_EQ(data().getPutOnInfo()[0]._nOrder, 2);
    EXPECT_EQ(Item_GetItem(1)->_suit, 2);
    // Unlike a take-off, these two replies also announce success, as base + 0: 112000 for the
    // level-up and 110000 for the advance.
    EXPECT_EQ(shown(), (std::vector<int>{112001, 112000, 110003, 110000}));
}

TEST_F(TreasureMsgTest, EvolutionReplacesTheRecordWithoutTheSlotAndSwallowSyncsWhateverItsCode) {
    items({treasure(1, kWood, LOC.PRECIOUS, 1, 1)});
    netData::stQueryPreciousEvo_Ret evo;
    // Evolution writes the store and leaves the slot: the item goes to order 2 while slot 1 still
    // reads 1. The refused reply after it, carrying order 3, changes neither.
    evo.set_thecode(0);
    *evo.mutable_itemdata() = treasure(1, kWood, LOC.PRECIOUS, 1, 2);
    socket.feed(make_cmd(18, 34), evo);
    EXPECT_EQ(Item_GetItem(1)->_suit, 2);
    EXPECT_EQ(data().getPutOnInfo()[1]._nOrder, 1);
    evo.set_thecode(2);
    *evo.mutable_itemdata() = treasure(1, kWood, LOC.PRECIOUS, 1, 3);
    socket.feed(make_cmd(18, 34), evo);
    EXPECT_EQ(Item_GetItem(1)->_suit, 2);

    netData::stQueryPreciousEat_Ret eat;
    // Code 4 looks like a refusal, yet the record is taken over and the slot catches up to level
    // 3, order 2. This reply adds nothing to the shown list either.
    eat.set_thecode(4);
    *eat.mutable_itemdata() = treasure(1, kWood, LOC.PRECIOUS, 3, 2);
    socket.feed(make_cmd(18, 25), eat);
    EXPECT_EQ(data().getPutOnInfo()[1]._level, 3);
    EXPECT_EQ(data().getPutOnInfo()[1]._nOrder, 2);
    socket.feed(make_cmd(18, 25), netData::stQueryPreciousEat_Ret());  // no record: nothing

    netData::stQueryEvoSkill_Ret attach;
    attach.set_thecode(0);
    socket.feed(make_cmd(18, 36), attach);
    attach.set_thecode(2);
    socket.feed(make_cmd(18, 36), attach);
    netData::stExtractionRet extract;
    extract.set_code(1);
    socket.feed(make_cmd(18, 10), extract);
    netData::stPreciousSublimeRet sublime;
    sublime.set_code(0);
    socket.feed(make_cmd(18, 50), sublime);
    // The five ids are evolution 0 and 2, attach 2, extraction 1 and sublimation 0. The attach
    // reply with code 0 is silent, which is why 94000 is missing.
    EXPECT_EQ(shown(), (std::vector<int>{93000, 93002, 94002, 111001, 182000}));
}

TEST_F(TreasureMsgTest, EveryLoginStartsANewManagerWithEmptySlots) {
    items({treasure(1, kWater, LOC.PRECIOUS, 1, 1)});
    attachMask(4);
    // Kept only to compare addresses after the registrar has run; it must not be dereferenced from
    // then on, since the manager it points to has been replaced.
    const CWuXingData* before = WuXingDataManage.get();
    findRegistrar("WuXing_RegisterMsg")();
    EXPECT_NE(WuXingDataManage.get(), before);
    // Mask 4 is bit 2, the water slot, which is also the slot the worn treasure fills. Both an id
    // and a flag therefore existed beforehand, and the zeros show that nothing is carried over.
    for (const WuXing_Slot_Data& slot : data().getPutOnInfo()) {
        EXPECT_EQ(slot.i64ItemID, 0);
        EXPECT_EQ(slot._isAttached, 0);
    }
    EXPECT_TRUE(findHandler("CallBack_18_28"));
}

}  // namespace
