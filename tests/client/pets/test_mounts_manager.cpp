// The mount manager over the made-up mount world: the list it builds, what the server's
// mount records change, the attributes and power, the rules behind the red dots and the
// appearance ids of the star levels; the mount index kept across a reset while read-once data
// is kept.
#include <gtest/gtest.h>

#include "MountsFixture.h"
#include "client/frame/ReadOnce.h"
#include "support/LogCapture.h"

namespace {

using namespace client;
using testsupport::MountsFixture;

class MountsManagerTest : public MountsFixture {};

TEST_F(MountsManagerTest, TheListHoldsEveryMountUnownedWithItsFirstLevelAndStar) {
    const std::vector<MountRecord>& all = mounts().getAllMountsData();
    std::vector<int64_t> ids;
    for (const MountRecord& r : all) ids.push_back(r->rideid);
    EXPECT_EQ(ids, (std::vector<int64_t>{200, 300, 100})) << "by _ShowOrder";
    const Mounts_Data& m = mount(100);
    EXPECT_FALSE(m.isEmployed);
    EXPECT_EQ(m.ridelev, 1);
    EXPECT_EQ(m.flylev, 1);
    EXPECT_EQ(m.state, 0);
    EXPECT_TRUE(m.upStarAttr.empty());
    EXPECT_EQ(m.mountsFlyInfos->_RideExtID, 100);
    // Level 1 without bonus, the star-1 attack added; written order kept.
    EXPECT_EQ(codes(m.AttrList), (std::vector<int>{1, 2, 5, 6, 15, 16}));
    EXPECT_EQ(value(m.AttrList, 1), 1050);
    EXPECT_TRUE(mount(300).mountsFlyInfos->empty()) << "no star row: an empty record";
    EXPECT_EQ(codes(mount(200).AttrList), std::vector<int>{1}) << "the piece that does not read goes";
    EXPECT_TRUE(mounts().getAllMountsAttr().empty());
    EXPECT_EQ(mounts().getTotalFight(), 0);
    // Activation: no material needed for 100; two of 11301 for 200.
    EXPECT_TRUE(mount(100).canEmploy);
    EXPECT_FALSE(mount(200).canEmploy);
    holdInBag(11301, 2);
    mounts().setCanEmployMounts();
    EXPECT_TRUE(mount(200).canEmploy);
    mounts().initMountsList();
    EXPECT_EQ(mounts().getAllMountsData().size(), 3u) << "built once";
}

TEST_F(MountsManagerTest, TheFirstFourPairsTakeTheFlyBonusRoundedUp) {
    allRides({info(100, 1, 0, 2, {150, 1, 9999, 0, 5000})}, 0);
    const Mounts_Data& m = mount(100);
    EXPECT_EQ(m.flyvalue, (std::array<int64_t, 4>{150, 1, 9999, 0})) << "a fifth entry is ignored";
    // attack 1000 + ⌈15⌉ + star 2's 80; defence 500 + ⌈0.05⌉; life 2000 + ⌈1999.8⌉.
    EXPECT_EQ(value(m.AttrList, 1), 1000 + 15 + 80);
    EXPECT_EQ(value(m.AttrList, 2), 501);
    EXPECT_EQ(value(m.AttrList, 5), 2000 + 2000);
    EXPECT_EQ(value(m.AttrList, 6), 100);
    EXPECT_EQ(value(m.AttrList, 15), 30) << "from the fifth pair on: no bonus";
    EXPECT_EQ(value(m.AttrList, 3), 10) << "a code only the star row adds comes last";
    EXPECT_EQ(codes(m.AttrList).back(), 3);
    EXPECT_EQ(m.upStarAttr, (MountAttrList{{1, 80}, {3, 10}}));
    // The power sums the owned mounts once.
    AttrMap attrs(m.AttrList.begin(), m.AttrList.end());
    EXPECT_EQ(mounts().getTotalFight(), CPetDataManage::getPetFight(&attrs));
    EXPECT_EQ(mounts().getOneFight(*m.mountsBaseInfos), mounts().getTotalFight());
    allRides({info(200, 1, 0, 1, {1})}, 0);
    EXPECT_EQ(value(mount(200).AttrList, 1), 101) << "bonus 1 on 100 rounds up";
    EXPECT_EQ(mounts().getAllMountsAttr()[1], 1095 + 101);
}

TEST_F(MountsManagerTest, AFullListSkipsOnlyTheEntriesTheConfigurationLacks) {
    testsupport::LogCapture log;
    allRides({info(300, 2, 0, 1), info(999, 1, 0, 1), info(100, 3, 40, 2, {100}), info(200, 1, 5, 1)},
             200);
    EXPECT_FALSE(mount(300).isEmployed) << "level 2 of mount 300 has no row";
    EXPECT_TRUE(mount(100).isEmployed) << "the entries after a bad one are applied";
    EXPECT_EQ(mount(100).ridelev, 3);
    EXPECT_EQ(mount(100).nowexp, 40);
    EXPECT_EQ(mount(100).mountsBaseInfos->_RideLevel, 3);
    EXPECT_EQ(mount(200).state, 200);
    EXPECT_EQ(mount(100).state, 0);
    EXPECT_EQ(log.count("mount 300 at level 2"), 1);
    EXPECT_EQ(log.count("names mount 999"), 1);
    // One record: the state is kept; a missing row leaves the record as it was.
    MountRecord held = mounts().getOneMountsData(200);
    mounts().setOneMountsData(info(200, 2, 0, 1));
    EXPECT_EQ(held->ridelev, 2);
    EXPECT_EQ(held->state, 200);
    mounts().setOneMountsData(info(200, 9, 0, 1));
    EXPECT_EQ(held->ridelev, 2);
    // A dismount clears every record, whatever id it names.
    mounts().changMountsState(100, 1);
    EXPECT_EQ(mount(100).state, 100);
    EXPECT_EQ(held->state, 0);
    mounts().changMountsState(300, 0);
    EXPECT_EQ(mount(100).state, 0);
    // An empty list changes nothing.
    allRides({}, 100);
    EXPECT_EQ(mount(100).state, 0);
    EXPECT_TRUE(mount(100).isEmployed);
}

TEST_F(MountsManagerTest, TheGateWalkAndTheFeedAdvanceAndStarRules) {
    struct Case {
        int id, lev, exp;
        int64_t gate;
        bool feed;
    };
    holdInBag(11102, 1);
    for (const Case& c : {Case{100, 1, 100, 2, true}, Case{100, 2, 150, 2, true},
                          Case{100, 2, 200, 2, false}, Case{100, 3, 0, 0, true},
                          Case{100, 3, 300, 0, false}, Case{100, 4, 0, 0, false}}) {
        mounts().setOneMountsData(info(c.id, c.lev, c.exp, 1));
        const Mounts_Data& m = mount(c.id);
        ASSERT_TRUE(m.isEmployed) << c.id;
        EXPECT_EQ(CMountsData::getMountsGateLev(m), c.gate) << c.id << " level " << c.lev;
        EXPECT_EQ(mounts().isMountsCanUpLeve(m), c.feed) << c.id << " level " << c.lev << " exp " << c.exp;
    }
    EXPECT_EQ(CMountsData::getMountsMaxLev(mount(100)), 4);
    // Mount 300 has no level 2: the walk stops at the gap; level 3 is a gate of its own.
    Mounts_Data gap = mount(300);
    EXPECT_EQ(CMountsData::getMountsGateLev(gap), 0);
    gap.ridelev = 3;
    EXPECT_EQ(CMountsData::getMountsGateLev(gap), 3);
    EXPECT_FALSE(mounts().isMountsCanUpLeve(gap)) << "not owned";
    EXPECT_EQ(CMountsData::getMountsMaxLev(mount(300)), 3);
    EXPECT_FALSE(CMountsData::getMountsInfoOfNextLev(mount(300))) << "level 3 is its top";
    // Advance: gate with full exp, realm 3, two of 11201.
    mounts().setOneMountsData(info(100, 2, 200, 1));
    const Mounts_Data& m = mount(100);
    holdInBag(11201, 2);
    EXPECT_FALSE(mounts().isMountsCanUpLeveStrong(m)) << "realm 0";
    Player_GetPlayers()->nRealmLvl = 3;
    EXPECT_TRUE(mounts().isMountsCanUpLeveStrong(m));
    EXPECT_TRUE(mounts().isOneNeedAddRedPoint(m));
    // Stars: below the top with the cost in the bag.
    EXPECT_FALSE(mounts().isMountsCanUpStar(m));
    holdInBag(11401, 1);
    EXPECT_TRUE(mounts().isMountsCanUpStar(m));
    mounts().setOneMountsData(info(100, 2, 0, 3));
    EXPECT_FALSE(mounts().isMountsCanUpStar(m)) << "the top star";
    EXPECT_TRUE(mounts().getMountsNextStarInfo(m)->empty());
    EXPECT_TRUE(mounts().getMountsNextStarAttr(m).empty());
    EXPECT_EQ(CMountsData::getMountsMaxStartLev(300), 0);
    // The whole dot follows any record; unowned ones never light it.
    EXPECT_TRUE(mounts().isNeedAddRedPoint());
    Player_GetPlayers()->nRealmLvl = 0;
    mounts().setOneMountsData(info(100, 2, 200, 3));
    EXPECT_FALSE(mounts().isNeedAddRedPoint());
}

TEST_F(MountsManagerTest, ExpItemsAscendAndAppearanceIdsComeFromTheStarRows) {
    std::vector<int64_t> items;
    for (const MountExpItem& e : CMountsData::getMountsExpItem()) items.push_back(e.baseId);
    EXPECT_EQ(items, (std::vector<int64_t>{11102, 11101, 11103}));
    EXPECT_EQ(mounts().getMountsExteId(100, 2), 101);
    EXPECT_EQ(mounts().getMountsExteId(100, 4), 0);
    EXPECT_EQ(mounts().getMountsExteId(700, 1), 0);
}

TEST_F(MountsManagerTest, ReEntryReplacesTheManagerAndHeldRecordsStayValid) {
    allRides({info(100, 3, 0, 2)}, 100);
    MountRecord held = mounts().getOneMountsData(100);
    findRegistrar("Mounts_RegisterMsg")();
    EXPECT_FALSE(mount(100).isEmployed) << "a new manager: unowned until 19-32";
    EXPECT_NE(held.get(), mounts().getOneMountsData(100).get());
    EXPECT_EQ(held->ridelev, 3) << "the old record is still there for its holder";
    EXPECT_EQ(held->state, 100);
}

// Kept across a reset while read-once data is kept, the index is taken again only for the same
// kept tables, and logs the lines its build logged; a changed table, or keeping off, builds it
// anew.
TEST_F(MountsManagerTest, AKeptIndexServesTheSameTablesAfterAResetAndLogsAsItsBuildDid) {
    struct Keeping {
        Keeping() { keepReadOnceData(true); }
        ~Keeping() { keepReadOnceData(false); }
    } keeping;
    auto restart = [] {
        resetMountsData();
        clearDataTables();
        declareMountsTables();
        loadDataTable(kRideAttrTable);
        loadDataTable(kRideFlyTable);
        MountsDataManage().initMountsList();
    };
    auto bad = [](const testsupport::LogCapture& log) { return log.count("\"x-5\" does not read"); };
    testsupport::LogCapture log;
    restart();
    EXPECT_EQ(bad(log), 1);
    const std::vector<std::string> built = log.lines();
    // Held, so that a row built anew cannot take its address.
    const std::shared_ptr<const MountLevelRow> first = findMountLevelRow(100, 1);
    ASSERT_NE(first, nullptr);

    log.clear();
    restart();
    EXPECT_EQ(findMountLevelRow(100, 1), first) << "the kept index";
    EXPECT_EQ(log.lines(), built) << "the build's lines again, in their place";
    EXPECT_EQ(codes(mount(200).AttrList), std::vector<int>{1});
    EXPECT_EQ(mounts().getAllMountsData().size(), 3u);

    // Other rows, as many as before: read anew.
    resetMountsData();
    writeTable(kRideAttrTable, R"({
        "1": {"_RideID": 100, "_RideLevel": 1, "_AttrAll": "0-7", "_ExpMax": 111},
        "2": {"_RideID": 100, "_RideLevel": 2}, "3": {"_RideID": 100, "_RideLevel": 3},
        "4": {"_RideID": 100, "_RideLevel": 4}, "5": {"_RideID": 200, "_RideLevel": 1},
        "6": {"_RideID": 200, "_RideLevel": 2}, "7": {"_RideID": 300, "_RideLevel": 1},
        "8": {"_RideID": 300, "_RideLevel": 3}})");
    log.clear();
    MountsDataManage().initMountsList();
    ASSERT_NE(findMountLevelRow(100, 1), nullptr);
    EXPECT_EQ(findMountLevelRow(100, 1)->_ExpMax, 111);
    EXPECT_EQ(bad(log), 0);
    EXPECT_EQ(value(mount(100).AttrList, 1), 57) << "7 and the star's 50";

    // Keeping off: every state builds its own.
    keepReadOnceData(false);
    const std::shared_ptr<const MountLevelRow> kept = findMountLevelRow(100, 1);
    resetMountsData();
    EXPECT_NE(findMountLevelRow(100, 1), kept);
    EXPECT_EQ(findMountLevelRow(100, 1)->_ExpMax, 111);
}

}  // namespace
