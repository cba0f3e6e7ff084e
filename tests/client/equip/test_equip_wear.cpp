// The wear replies: a refusal changes nothing, a worn item takes its slot (a treasure the
// treasure slots, a god weapon its own place) and the replaced one goes back to the bag; the
// one-key wear's reply only speaks.
#include <gtest/gtest.h>

#include <vector>

#include "about_package.pb.h"
#include "client/equip/EquipManager.h"
#include "client/frame/Registry.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemsFixture.h"
#include "EquipFixture.h"
#include "client/equip/BagViewRole.h"
#include "client/kit/SysMsg.h"

using namespace client;

namespace {

// The replies go in through the capturing socket, and the outcome is read from the item store, the
// spoken messages and the doll's containers. One group of tests feeds replies against lists laid
// out like the server's; a second sends requests first, because sendEquipOnReq keeps a copy that
// the reply can fall back on. The same group covers one-key wear, the choice of rings and the
// drawing of the doll. The last one ties the redraw to the open role panel, which hands its
// containers to EquipManager.
constexpr int kBag = 3;

// A 3-43 as the server sends it.
void feedWear(testsupport::CapturingSocket& socket, int code, int64_t id, int pos, int64_t off) {
    netData::stCretWearItemRet m;
    m.set_nerrorcode(code);
    m.set_i64wearid(id);
    m.set_btpos(pos);
    // The id of the item that leaves the slot; the tests pass 0 when nothing is replaced.
    m.set_i64takeoffid(off);
    socket.feed(make_cmd(3, 43), m);
}

class EquipWearTest : public testsupport::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        EquipManager::init();
        // Worn treasures go to the treasure data, as every game-server login makes it.
        for (const char* path : {"src/config/mydb_precious_tbl", "src/config/mydb_precious_evo_tbl"})
            ASSERT_TRUE(require(path)) << path;
        // The module has to be loaded first, because the registrar is looked up by name and called
        // at once.
        ASSERT_TRUE(require("src/WuXing/WuXingMsg"));
        findRegistrar("WuXing_RegisterMsg")();
        // The last argument of wire() is the index. Helmet 701 starts at 4, so finding it at 2
        // later shows that the reply's position was written to the record.
        list(kBag, {wire(701, testsupport::kHelmet, kBag, 1, 0, 4),
                    wire(702, testsupport::kTreasure, kBag, 1, 0, 5),
                    wire(703, testsupport::kGodWeapon, kBag, 1, 0, 6)});
        netData::stCretItems worn;
        worn.set_btposition(LOC.EQUIP);
        *worn.add_items() = wire(700, testsupport::kHelmet, LOC.EQUIP, 1, 0, 2);
        socket.feed(make_cmd(3, 3), worn);
    }
    void wear(int code, int64_t id, int pos, int64_t off) { feedWear(socket, code, id, pos, off); }
    // Expects an id that is in the store, as the record is read directly.
    static int where(int64_t id) { return Item_GetItem(id, true)->btLocation; }
};

TEST_F(EquipWearTest, AWornItemTakesItsSlotAndTheReplacedOneGoesToTheBag) {
    ASSERT_EQ(where(700), LOC.EQUIP);
    // One reply moves two records: 701 goes to slot 2 and 700, named as taken off, goes back to
    // the bag.
    wear(0, 701, 2, 700);
    EXPECT_EQ(where(701), LOC.EQUIP);
    EXPECT_EQ(Item_GetItem(701)->btIndex, 2);
    EXPECT_EQ(where(700), LOC.BAG);
    EXPECT_EQ(Item_GetItem(700)->btIndex, 2) << "the taken-off record keeps its index";

    // The treasure at 13 and the god weapon at 14 each get a location of their own instead of
    // LOC.EQUIP. Both replies carry 0 as the replaced id, so nothing returns to the bag.
    wear(0, 702, 13, 0);
    EXPECT_EQ(where(702), LOC.PRECIOUS);
    wear(0, 703, 14, 0);
    EXPECT_EQ(where(703), LOC.GODWEAPON);
    EXPECT_EQ(Item_GetItem(703)->btIndex, 14);
}

TEST_F(EquipWearTest, ARefusalOrAnUnknownItemMovesNothing) {
    // Both ids are in the store and would move on code 0, so it is the code 5 alone that holds
    // them back; it is spoken as message 24005.
    wear(5, 701, 2, 700);
    EXPECT_EQ(where(701), LOC.BAG);
    EXPECT_EQ(where(700), LOC.EQUIP);
    EXPECT_EQ(shown(), std::vector<int>{24005});

    // The code is 0, but 999 is not in the store. The reply is dropped as a whole, or the helmet
    // would come off with nothing to take its place.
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
        // The messages of both rounds gather in one list, so the newest one is the answer to this
        // round's code.
        EXPECT_EQ(shown().back(), c.msg) << c.code;
    }
}

}  // namespace

namespace {

using namespace testsupport;

// One-key wear holds the bag's items against the role made here, whose level rules out the flame
// sword.
class WearRequestTest : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        mainRole(30);
    }
    void reply(int code, int64_t id, int pos, int64_t off = 0) { feedWear(socket, code, id, pos, off); }
    // Joins the two parallel lists of the last one-key request: entry i of the ids belongs to
    // entry i of the slots. The order sent is kept, so a test can check that too.
    std::vector<std::pair<int64_t, int>> fastList() {
        const auto m = socket.last<netData::stWearAllEquip>(make_cmd(3, 29));
        std::vector<std::pair<int64_t, int>> out;
        for (int i = 0; i < m.i64equipid_size(); ++i) out.emplace_back(m.i64equipid(i), m.bypos(i));
        return out;
    }
};

TEST_F(WearRequestTest, TheRequestCarriesTheWholeIdAndTheSlotOfTheKind) {
    // 2^40 + 5 does not fit in 32 bits; an id cut to its low half would arrive as 5.
    const int64_t big = (int64_t{1} << 40) + 5;
    bag({{big, kFrostSword}, {2, kMetalBook}, {3, testsupport::kGodWeapon}});
    const struct {
        int64_t id;
        int slot;
    } cases[] = {{big, 10}, {2, 13}, {3, 14}};
    // The caller gives no slot. It follows from the kind of item: 10 for the sword, 13 for the
    // book, 14 for the god weapon.
    for (const auto& c : cases) {
        EquipManager::sendEquipOnReq(*Item_GetItem(c.id));
        const auto m = socket.last<netData::stCretWearItem>(make_cmd(3, 7));
        EXPECT_EQ(m.i64wearid(), c.id);
        EXPECT_EQ(m.bypos(), c.slot);
    }
}

TEST_F(WearRequestTest, TheReplyMovesTheStoresLiveRecordAndTheCacheOnlyServesWhatTheStoreLacks) {
    bag({{11, kFrostSword}});
    EquipManager::sendEquipOnReq(*Item_GetItem(11));
    // The server updates the record before it answers: the store holds a new one.
    update(wire(11, kFrostSword, LOC.BAG, 1, 0, 0));
    reply(0, 11, 10);
    // The move must land on the record the store holds now; changing only the copy kept at the
    // request would leave the item in the bag for every reader of the store.
    EXPECT_EQ(Item_GetItem(11)->btLocation, LOC.EQUIP);
    EXPECT_EQ(Item_GetItem(11)->btIndex, 10);

    // An id the store no longer holds: the copy kept at the request is the one moved.
    Item_Data gone = *Item_GetItem(11);
    // The copy comes from item 11, which is worn by now, so its location is set back to the bag as
    // well; otherwise the check after the reply would pass without any move.
    gone.id = gone.i64ItemID = 12;
    gone.btLocation = LOC.BAG;
    EquipManager::sendEquipOnReq(gone);
    reply(0, 12, 10);
    ASSERT_NE(EquipManager::getEquipInfo(12), nullptr);
    EXPECT_EQ(EquipManager::getEquipInfo(12)->btLocation, LOC.EQUIP);
    // The reply moves the cached copy without adding it to the store.
    EXPECT_EQ(Item_GetItem(12, true, true), nullptr);
}

TEST_F(WearRequestTest, OneKeyWearTakesTheBestWearableItemThatBeatsTheWornOne) {
    worn({{1, kIronSword, 10}, {2, kCloudRing, 7}});
    // The flame sword is above the role's level; the frost sword beats the iron one; the bag
    // ring only equals the worn ring; nothing is worn on the head, the first of two equal
    // helmets is taken; of the staffs the better one, though the weaker comes first.
    bag({{10, kFlameSword}, {11, kFrostSword}, {12, kCloudRing}, {13, kCloudHelm}, {14, kCloudHelm},
         {15, kPineStaff}, {16, kPineStaff2}});
    // Both comparisons are strict. A candidate must exceed the worn item, which keeps ring 12 out,
    // and a later one must exceed the best so far, which keeps helmet 14 behind 13.
    EquipManager::fastPutOn();
    EXPECT_EQ(fastList(), (std::vector<std::pair<int64_t, int>>{{11, 10}, {13, 0}, {16, 11}}))
        << "entries follow the slot table: weapon, helmet, ..., staff";
}

TEST_F(WearRequestTest, OneKeyWearWithNothingBetterSpeaksAndSendsNothing) {
    worn({{1, kFrostSword, 10}});
    bag({{10, kIronSword}, {11, kFlameSword}});
    EquipManager::fastPutOn();
    // The iron sword is weaker than the worn one and the flame sword is barred by level, so no
    // slot has an entry and a message takes the place of an empty request.
    EXPECT_EQ(socket.count(make_cmd(3, 29)), 0);
    EXPECT_EQ(shown(), std::vector<int>{kFastWearNothingMsg});
    // A worthless item still beats an empty slot.
    bag({{20, kWindBoots}});
    // An empty slot has to rank below every item's value, zero included, or the boots would stay
    // in the bag.
    EquipManager::fastPutOn();
    EXPECT_EQ(fastList(), (std::vector<std::pair<int64_t, int>>{{20, 5}}));
}

TEST_F(WearRequestTest, TheDollDrawsEachWornPieceInItsSlotsContainer) {
    engine::Ref<engine::Node> weapon = engine::Node::create(), helmet = engine::Node::create(),
                              ring = engine::Node::create();
    EquipManager::setCtn("ctnWeapon", weapon.get());
    EquipManager::setCtn("ctnHelmet", helmet.get());
    // This child stands for an earlier drawing. No ring is worn, so a count still at 1 after the
    // update shows that the container was left alone.
    ring->addChild(engine::Node::create().get());
    EquipManager::setCtn("ctnRing", ring.get());
    worn({{1, kFrostSword, 10}, {2, kCloudHelm, 0}});
    Item_GetItem(1)->intenLev = 5;
    EquipManager::updateIconsInBag();
    ASSERT_EQ(weapon->getChildren().size(), 1u);
    auto* part = dynamic_cast<EquipPart*>(weapon->getChildren()[0].get());
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->isOtherPlayer);
    ASSERT_NE(part->getChildByName("bg"), nullptr);
    EXPECT_EQ(part->getChildByName("bg")->getPosition(), (engine::Vec2{41, 41}));
    EXPECT_EQ(part->cell()->getName(), "1");
    EXPECT_EQ(part->cell()->getLocalZOrder(), 2);
    ASSERT_NE(part->cell()->getChildByName("label"), nullptr);
    EXPECT_EQ(part->cell()->getChildByName("label")->getPosition().y, part->cell()->getContentSize().height - 5);
    auto* helm = dynamic_cast<EquipPart*>(helmet->getChildren()[0].get());
    EXPECT_EQ(helm->cell()->getChildByName("label"), nullptr) << "level 0 shows no label";
    EXPECT_EQ(ring->getChildren().size(), 1u) << "a slot without a record is not cleared";

    // Another player's pieces show their templates.
    Item_Data other;
    other.dwBaseID = kIronSword;
    other.btIndex = 10;
    EquipManager::updateIconsInBag(std::vector<Item_Data>{other});
    auto* theirs = dynamic_cast<EquipPart*>(weapon->getChildren()[0].get());
    EXPECT_TRUE(theirs->isOtherPlayer);
    // A record of another player is named by its template, while the role's own sword above was
    // named by its item id, "1".
    EXPECT_EQ(theirs->cell()->getName(), std::to_string(kIronSword));
    // The first drawing made two icons, sword and helmet. The second list has one record, and the
    // count starts afresh instead of adding up to three.
    EXPECT_EQ(EquipManager::iconCount(), 1u);
}

TEST_F(WearRequestTest, TheRingPairFillsTheTalismanSlotsByValue) {
    // Rings of rising value: the ring row, then the sword rows put on ring records.
    const auto ring = [](int64_t id, int64_t row, int location, int slot) {
        Item_Data& r = Item_Create(id, kCloudRing);
        r.btLocation = location;
        r.btIndex = slot;
        // The template keeps the record a ring for the slot search, while its value comes from the
        // row put here, so one ring template serves for several values.
        r.E_Attribute = *findDataTable("mydb_item_equip_tbl")->row(row);
    };
    const struct {
        const char* name;
        std::optional<int64_t> left, right;  // worn rows
        std::optional<std::pair<int64_t, int>> outL, outR;
    } cases[] = {
        {"none worn", std::nullopt, std::nullopt, {{102, 8}}, {{101, 12}}},
        {"left worn", kIronSword, std::nullopt, std::nullopt, {{102, 12}}},
        {"right worn", std::nullopt, kIronSword, {{102, 8}}, std::nullopt},
        {"right below left", kFrostSword, kIronSword, std::nullopt, {{102, 12}}},
        {"right not below", kIronSword, kFrostSword, {{102, 8}}, std::nullopt},
        {"both beaten", kIronSword, kWindBoots, {{101, 8}}, {{102, 12}}},
    };
    // With nothing worn the best ring takes 8 and the next one 12. With one slot empty only that
    // slot is filled, by the best. With both worn the best replaces the weaker, the left one if
    // the right is not below it, and the second must beat what the other slot holds: in the last
    // case 102 displaces the boots' row at 12 and 101 the iron row at 8.
    for (const auto& c : cases) {
        // Rings left from the case before would count as worn or as candidates, so each case
        // starts from an empty store.
        resetItemStore();
        ring(101, kFlameSword, LOC.BAG, 0);  // 925
        ring(102, kFrostSword, LOC.BAG, 1);  // 2364, the best
        if (c.left) ring(201, *c.left, LOC.EQUIP, 8);
        if (c.right) ring(202, *c.right, LOC.EQUIP, 12);
        const auto [l, r] = EquipManager::getRingsToPutOn();
        EXPECT_EQ(l, c.outL) << c.name;
        EXPECT_EQ(r, c.outR) << c.name;
    }
}

}  // namespace

namespace {

using namespace testsupport;

class WearRefreshTest : public EquipFixture {};

TEST_F(WearRefreshTest, TheReplyRedrawsTheDollOnlyWhileTheRolePanelIsOpen) {
    mainRole(30);
    engine::Ref<engine::Node> spare = engine::Node::create();
    // With a container already set for the weapon, an empty result means that the closed panel
    // held the redraw back, not that there was nowhere to draw.
    EquipManager::setCtn("ctnWeapon", spare.get());
    bag({{1, kFrostSword}, {2, kIronSword}});
    feedWear(socket, 0, 1, 10, 0);
    frames(1);
    EXPECT_TRUE(spare->getChildren().empty()) << "the panel is closed";
    engine::Ref<engine::Node> panel = UI_BagView_Role();
    game->addChild(panel.get());
    ASSERT_NE(g_getRolePage(), nullptr);
    // Asked for after the panel is built, because the panel puts its own container in the place of
    // the spare one.
    engine::Node* weapon = EquipManager::getCtnByIndex(10);
    ASSERT_NE(weapon, nullptr) << "the panel hands its doll containers over";
    // Sword 2 replaces sword 1, which the first reply put on, so the one part in the container
    // must carry id 2.
    feedWear(socket, 0, 2, 10, 1);
    frames(1);  // the doll redraws with the frame
    ASSERT_EQ(weapon->getChildren().size(), 1u);
    EXPECT_EQ(dynamic_cast<EquipPart*>(weapon->getChildren()[0].get())->data.id, 2);
    CloseUI_BagView_Role();
}

}  // namespace
