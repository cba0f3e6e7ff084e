// The tracked list: each kind's insertion rule with its re-flagging and toast, the branch
// insertion by reference, the bounty entry's create-or-update, the row re-flagging after a
// change, the main-line lookups, and the idle pointing hand on the virtual frame clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/World.h"

using namespace client;

namespace {

// Checks the tracked list by writing rows straight into what getMissionTotal() returns, running
// one operation and reading positions and flags back. entry() and claimable() build those rows,
// with most fields left at their defaults. The list, its copy getT_MissionItem(), the toasts in
// getMissionAni(), the pointing hand and the entering flag live outside the fixture, so SetUp
// resets state before each test. After that reset insertions are silent, and a test that expects
// toasts has to call setEnterGame(false) first.
Mission_Track_Data entry(int64_t kind, int64_t id = 0) {
    Mission_Track_Data e;
    e.MissionCategory = kind;
    e.YouXianCategory = kind;
    e.nQuestId = id;
    e.dwID = id;
    return e;
}
// The kind stays BraLine, but the sort key YouXianCategory drops to -1, which puts the row ahead
// of the main line. A plain entry(BraLine, id) keeps its own kind as key and counts as in
// progress.
Mission_Track_Data claimable(int64_t id) {
    Mission_Track_Data e = entry(BraLine, id);
    e.YouXianCategory = -1;
    e.byState = 2;
    return e;
}
// Reduces the list to its order of kinds. Two rows of the same kind look alike here, so a test
// that cares which one is first must also compare ids.
std::vector<int64_t> kinds() {
    std::vector<int64_t> out;
    for (const Mission_Track_Data& e : getMissionTotal()) out.push_back(e.MissionCategory);
    return out;
}

class MissionTrackTest : public testsupport::MapTablesFixture {
protected:
    // The tables supply texts that the rows built here lack, such as monster names and quest
    // names. The resets matter because a list filled by one test would otherwise still be there
    // for the next.
    void SetUp() override {
        MapTablesFixture::SetUp();
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                              "mydb_questinfo_tbl", "mydb_String_tbl", "mydb_GuideQuest_tbl"})
            loadDataTable(t);
        resetMissionTrack();
        resetQuestServices();
        resetQuestHud();
    }
};

TEST_F(MissionTrackTest, EachKindGoesWhereItsRuleCounts) {
    struct Case {
        const char* what;
        std::vector<Mission_Track_Data> list;
        Mission_Track_Data added;
        size_t position;
    };
    // A position is the number of rows the rule counts, not the place of the last counted row. For
    // the biography case the main line and the bounty count, giving 2, so the new row lands
    // between rebirth and the bounty although the bounty was counted. The clan case also gives 2
    // (main line and biography) and lands before the rebirth row.
    const std::vector<Case> cases = {
        {"main line after the claimable branch quests", {claimable(1301), entry(RewardLine)},
         entry(MainLine, 108), 1},
        {"bounty between rebirth and biography",
         {entry(MainLine), entry(ZShengLine), entry(MemoirLine)}, entry(RewardLine), 2},
        {"biography before the bounty, rebirth not counted",
         {entry(MainLine), entry(ZShengLine), entry(RewardLine)}, entry(MemoirLine), 2},
        {"clan after bounty, main line and biography",
         {entry(MainLine), entry(MemoirLine), entry(ZShengLine), entry(BraLine, 1302)},
         entry(JiaZuLine), 2},
        {"branch in progress before older branch quests",
         {entry(MainLine), entry(BraLine, 1302)}, entry(BraLine, 1301), 1},
        {"rebirth stops at the first greater key",
         {entry(MainLine), entry(MemoirLine), entry(ZShengLine)}, entry(ZShengLine), 1},
        {"any kind into an empty list", {}, entry(BraLine, 1301), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        getMissionTotal() = c.list;
        EXPECT_EQ(insertTrackedMission(c.added, "t"), c.position);
        // Fatal on purpose: once the list has grown by one, the position is a valid index for the
        // next check.
        ASSERT_EQ(getMissionTotal().size(), c.list.size() + 1);
        EXPECT_EQ(getMissionTotal()[c.position].MissionCategory, c.added.MissionCategory);
    }
    EXPECT_TRUE(getMissionAni().empty()) << "silent while entering";
}

TEST_F(MissionTrackTest, InsertionsReflagClaimableBranchesAndToastOnceEntered) {
    getMissionTotal() = {claimable(1301)};
    // The last argument false switches the re-flagging off; the next insertion leaves it at its
    // default and the claimable row gets its flag.
    insertTrackedMission(entry(MainLine, 107), {}, false);
    EXPECT_EQ(getMissionTotal()[0].UpdatePlayAni, 0) << "the login list leaves it";
    insertTrackedMission(entry(MainLine, 108), "新任务");
    EXPECT_EQ(getMissionTotal()[0].UpdatePlayAni, 1);
    // Each main-line insertion counts just the one claimable row and so lands at index 1, pushing
    // 107 down to index 2 when 108 arrives.
    EXPECT_EQ(kinds(), (std::vector<int64_t>{BraLine, MainLine, MainLine}));
    EXPECT_EQ(getMissionTotal()[1].dwID, 108) << "a later quest stands before an earlier one";

    // Ends the entering phase; from here on insertions may queue toasts. The list is emptied too,
    // so the rows above have no part in the texts below.
    setEnterGame(false);
    getMissionTotal().clear();
    insertTrackedMission(entry(ZShengLine));
    insertTrackedMission(entry(ZShengLine));
    insertTrackedMission(entry(JiaZuLine));
    insertTrackedMission(entry(BraLine, 1301));
    const std::vector<Mission_Ani_Data>& ani = getMissionAni();
    // Four insertions give three toasts, so index 2 belongs to the branch quest and not to the
    // clan entry before it.
    ASSERT_EQ(ani.size(), 3u) << "clan entries are silent";
    EXPECT_EQ(ani[0].MissionName, "新转生任务:接取新任务");
    EXPECT_EQ(ani[1].MissionName, "新转生任务");
    EXPECT_EQ(ani[2].MissionName, "新支线任务:强化武器一次");
    EXPECT_EQ(ani[2].category, BraLine);
    EXPECT_EQ(ani[2].Offset_height, 30);
    EXPECT_EQ(ani[2].Mission_category, BraLine);
}

TEST_F(MissionTrackTest, DoneBranchQuestsInsertByTheReferenceListsFirstRow) {
    // The list builds up through this test: 1302 goes before the main line, 1303 to index 1, 1304
    // to index 0 and the biography entry to the end. Only the first row of the reference decides,
    // while the insertion is made in the tracked list.
    const Mission_Track_Data done = claimable(1302);
    getMissionTotal() = {entry(MainLine)};
    AddMission_Item(done, {}, "");
    EXPECT_EQ(getMissionTotal().size(), 1u) << "an empty reference inserts nothing";
    // Here the reference is the tracked list itself. Its first row is the main line, and the done
    // quest's key of -1 is smaller.
    AddMission_Item(done, getMissionTotal(), "");
    EXPECT_EQ(getMissionTotal()[0].nQuestId, 1302) << "smaller key: first";
    AddMission_Item(claimable(1303), {claimable(1302)}, "");
    EXPECT_EQ(getMissionTotal()[1].nQuestId, 1303) << "equal key, another quest: second";
    AddMission_Item(claimable(1304), {claimable(1304)}, "");
    EXPECT_EQ(getMissionTotal()[0].nQuestId, 1304) << "equal key, the same quest: first";
    AddMission_Item(entry(MemoirLine, 7), {entry(MainLine)}, "");
    EXPECT_EQ(getMissionTotal().back().nQuestId, 7) << "greater key: appended";
    EXPECT_TRUE(getMissionAni().empty());
}

TEST_F(MissionTrackTest, BountyEntryIsCreatedThenUpdatedInPlace) {
    // Needed for the toast check further down; while entering, the creation would be silent.
    setEnterGame(false);
    InsertOrUpdate_MissionTotal(5001, 99999999, 5, 0, 0, 9, 1004, 1, false);
    EXPECT_TRUE(getMissionTotal().empty()) << "an unknown monster adds nothing";

    InsertOrUpdate_MissionTotal(5001, 1404, 5, 0, 0, 9, 1004, 1, false);
    ASSERT_EQ(getMissionTotal().size(), 1u);
    // This reference points into the list's storage. It is read only before the later calls, and
    // the checks after them index the list afresh, since the insertion at the front would leave it
    // dangling.
    const Mission_Track_Data& b = getMissionTotal()[0];
    EXPECT_EQ(b.MissionCategory, RewardLine);
    EXPECT_EQ(b.MonsterTarget, "灵鹿_1404");
    EXPECT_EQ(b.surplusNum, 1);
    EXPECT_EQ(b.totalCirNum, 10);
    EXPECT_EQ(b.dwMapId, 1004);
    ASSERT_EQ(getMissionAni().size(), 1u);
    EXPECT_EQ(getMissionAni()[0].MissionName, "新赏金任务:接取新任务");
    EXPECT_EQ(getT_MissionItem().size(), 1u) << "the tracker copy follows";

    // Alone in the list: the kill count reached shows the effect, on the row copy too.
    InsertOrUpdate_MissionTotal(5002, 1404, 5, 5, 1, 9, 2004, 2, false);
    EXPECT_EQ(getMissionTotal()[0].nQuestId, 5002);
    EXPECT_EQ(getMissionTotal()[0].surplusNum, 2);
    EXPECT_EQ(getMissionTotal()[0].dwMapId, 1004) << "the map stays as first set";
    EXPECT_EQ(getMissionTotal()[0].DisplayKilMonsterAni, 1);
    EXPECT_EQ(getT_MissionItem()[0].nQuestId, 5002);

    // Among others: updated where it stands, without the effect when asked.
    getMissionTotal().insert(getMissionTotal().begin(), entry(MainLine));
    // The bounty now stands at index 1 behind the main line. The tracker copy is written at the
    // same index, so it has to grow from one row to two.
    InsertOrUpdate_MissionTotal(5003, 1404, 5, 5, 2, 9, 1004, 2, true);
    EXPECT_EQ(getMissionTotal()[1].nQuestId, 5003);
    EXPECT_EQ(getMissionTotal()[1].DisplayKilMonsterAni, 0);
    EXPECT_EQ(getT_MissionItem()[1].nQuestId, 5003);
    EXPECT_EQ(getMissionTotal().size(), 2u);
}

// The bounty and the main line start with the effect flag at 1 and must lose it, while the clan
// and rebirth rows are finished (status 2) and must gain it. The checks go by index, so they
// depend on the order in which the rows are put into the list.
TEST_F(MissionTrackTest, RowsAreReflaggedAfterAChange) {
    Mission_Track_Data branch = claimable(1301);
    Mission_Track_Data bounty = entry(RewardLine);
    bounty.QuestState = 2;
    bounty.DisplayKilMonsterAni = 1;
    Mission_Track_Data main = entry(MainLine, 108);
    main.NowMonsterNum = 5;
    main.ShouldMonsterNum = 5;
    main.DisplayKilMonsterAni = 1;
    Mission_Track_Data clan = entry(JiaZuLine);
    clan.byQuestStatus = 2;
    Mission_Track_Data rebirth = entry(ZShengLine);
    rebirth.byQuestStatus = 2;
    Mission_Track_Data memoir = entry(MemoirLine);
    memoir.DisplayKilMonsterAni = 1;
    getMissionTotal() = {branch, bounty, main, clan, rebirth, memoir};
    Clear_Ani_ZhiXian();
    const std::vector<Mission_Track_Data>& l = getMissionTotal();
    EXPECT_EQ(l[0].UpdatePlayAni, 1);
    EXPECT_EQ(l[1].DisplayKilMonsterAni, 0);
    EXPECT_EQ(l[2].DisplayKilMonsterAni, 0);
    EXPECT_EQ(l[3].DisplayKilMonsterAni, 1);
    EXPECT_EQ(l[4].DisplayKilMonsterAni, 1);
    EXPECT_EQ(l[5].DisplayKilMonsterAni, 1) << "biography entries are left alone";
    // Rows 0 to 4 are copied at their own index and the biography at index 5 is not touched, which
    // leaves five rows.
    ASSERT_EQ(getT_MissionItem().size(), 5u) << "changed rows are copied, the last one not";
    EXPECT_EQ(getT_MissionItem()[3].DisplayKilMonsterAni, 1);
}

TEST_F(MissionTrackTest, MainLineLookups) {
    EXPECT_EQ(Find_ZhuXianMission(), std::nullopt);
    EXPECT_EQ(getZhiDingMission(0), std::nullopt);
    getMissionTotal() = {claimable(1301), entry(MainLine, 108)};
    // This index counts from 0, unlike the pointing hand's row, which counts from 1.
    EXPECT_EQ(Find_ZhuXianMission(), 1u);
    EXPECT_EQ(getZhiDingMission(0), (ZhiDingMission{true, ""}));
    // The flag tells whether the asked quest lies before the current main-line quest: with 108
    // tracked, 107 is behind it and gives true, while 108 itself and 5000 give false.
    EXPECT_EQ(getZhiDingMission(107), (ZhiDingMission{true, "初入江湖"}));
    EXPECT_EQ(getZhiDingMission(108), (ZhiDingMission{false, "驱赶灵鹿"}));
    EXPECT_EQ(getZhiDingMission(5000), (ZhiDingMission{false, ""}));
}

TEST_F(MissionTrackTest, PointingHandShowsAfterEightIdleSecondsBelowLevelSixty) {
    // The level is read and set through the main role, so a failed world must stop the test before
    // the pointer is followed.
    ASSERT_TRUE(createWorld(1004, 20, 20, playerActorKey(70001)));
    Player_GetPlayers()->Attribute->Level = 59;
    getMissionTotal() = {entry(RewardLine), entry(MainLine, 108)};
    // Feeds time in steps of 0.1 s. Adding 0.1 repeatedly is inexact, and the small slack keeps a
    // sum just below the limit from causing one step too many.
    auto idle = [](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Player_AddFingerAni(0.1);
    };
    idle(7.5);
    EXPECT_FALSE(missionFinger().shown);
    setMainMissionbState(true);  // a 9-3 during the wait
    // The two waits add up to 15 s, but the activity between them sets the count back, so only
    // about 7.5 s have passed. The following second carries it over eight.
    idle(7.5);
    EXPECT_FALSE(missionFinger().shown) << "the wait restarted";
    idle(1.0);
    EXPECT_TRUE(missionFinger().shown);
    EXPECT_EQ(missionFinger().row, 2u) << "the main line's row, counted from 1";
    setMainMissionbState(true);
    idle(0.1);
    EXPECT_FALSE(missionFinger().shown) << "activity takes it off";
    // The tick uses the activity flag up; left set, it would restart the wait on every tick.
    EXPECT_FALSE(getMainMissionbState());

    Player_GetPlayers()->Attribute->Level = 60;
    // Puts the hand up directly, because at level 60 waiting would not bring it. A single tick
    // must then remove it.
    UpdateUI_AddFingerAni(2);
    idle(0.1);
    EXPECT_FALSE(missionFinger().shown) << "taken off once at level 60";
    idle(20);
    EXPECT_FALSE(missionFinger().shown) << "never shown again";
}

}  // namespace
