// The daily activity list on the shipped sample rows (res/config/mydb_DailyActivity_tbl.json):
// opening and closing, the tab rows with the experience instance moved to the fourth place,
// the activeness total, bar and chests of 9-46, the changes of 9-47, the claim reply 9-68 and
// the red dot.
#include <gtest/gtest.h>

#include "ActivitiesFixture.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/ActivityTime.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityRows.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/WelfareState.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Storage.h"
#include "client/hud/RedDots.h"
#include "client/kit/FullScreen.h"
#include "client/support/NodeText.h"
#include "engine/node/Node.h"

namespace {

using namespace client;
using testsupport::textUnder;

// Most tests open the list, feed it the server's messages and read the result back from the drawn
// widgets. Totals and masks change as a message arrives while the drawing waits for a frame, so
// the tests run frames before they look at the screen.
class DailyListTest : public activitiestest::ActivitiesFixture {
protected:
    std::vector<int> messages() const override { return {55000, 55003}; }

    // An argument left out is passed on as not given, so the list picks its own default, such as
    // the instances tab.
    engine::Node* open(std::optional<int> tab = std::nullopt, std::optional<std::string> highlight = std::nullopt,
                       std::function<void()> onClose = nullptr) {
        engine::Node* root = UI_AcitivityInfo(tab, std::move(highlight), std::move(onClose));
        EXPECT_TRUE(root);
        return show(root);
    }
    // The entry ids of a tab's rows as shown, row by row (0 for an empty cell).
    static std::vector<std::array<int64_t, 2>> shownRows() {
        std::vector<std::array<int64_t, 2>> out;
        for (int row = 1;; ++row) {
            engine::Widget* item = UI_AcitivityInfo_Element(row, false);
            if (!item) break;
            std::array<int64_t, 2> ids{};
            for (int c = 0; c < 2; ++c) {
                engine::Node* cell = FindWidByTag(item, kRowCellContainer + c * kRowCellStride);
                if (cell && cell->isVisible()) {
                    ids[static_cast<size_t>(c)] = nameToId(textUnder(FindWidByTag(item, kRowCellName + c * kRowCellStride)));
                }
            }
            out.push_back(ids);
        }
        return out;
    }
    // Finds the id through the table's des text and takes the first match, so the names in the
    // sample rows have to differ. A name without a row gives -1, which no expected list contains.
    static int64_t nameToId(const std::string& name) {
        const DataTable* table = findDataTable("mydb_DailyActivity_tbl");
        for (const auto& [id, row] : table->rows) {
            if (row.text("des") == name) return id;
        }
        return -1;
    }
    // Sends a full count (9-46) to its handler and then runs enough frames for the list to be
    // drawn. A test that needs the moment before the drawing has to feed the message itself. Bit 0
    // of the mask belongs to chest 1.
    void activeness(std::vector<std::pair<int, int>> counts, int mask) {
        netData::stSendHuoYueDuInfo m;
        for (auto [id, n] : counts) {
            auto* e = m.add_huoyueduinfo();
            e->set_nid(id);
            e->set_ncomnums(n);
        }
        m.set_nrewardlog(mask);
        CallBack_9_46(m);
        frames(12);
    }
    // Chests are numbered from 1, as in the messages, while the tag array starts at 0.
    static engine::Node* chestIcon(int k) {
        engine::Node* frame = widget(kDailyChests[k - 1]);
        return frame ? frame->getChildByTag(kChestIconTag) : nullptr;
    }
    // The glow is a child of the icon and marks a chest that can be claimed. A chest without an
    // icon counts as not glowing.
    static bool glowing(int k) {
        engine::Node* icon = chestIcon(k);
        return icon && icon->getChildByTag(kChestGlowTag);
    }
};

TEST_F(DailyListTest, OpensOnTheInstancesWithTheExperienceInstanceInTheFourthPlace) {
    int closed = 0;
    open(std::nullopt, std::nullopt, [&closed] { ++closed; });
    EXPECT_EQ(currentActivityTab(), kActivityTabInstances);
    EXPECT_TRUE(Get_FULLSCREEN_UI_OPEN_MODE());
    // A second call while the list is open returns nothing and must not switch the tab, although
    // it names another one.
    EXPECT_FALSE(UI_AcitivityInfo(kActivityTabDaily)) << "open already";
    EXPECT_EQ(currentActivityTab(), kActivityTabInstances);
    // By level: 1 2 | 3 4 | 5 6 | 7 23 | 8; the experience instance (6) and entry 4 exchange.
    EXPECT_EQ(shownRows(), (std::vector<std::array<int64_t, 2>>{{1, 2}, {3, 6}, {5, 4}, {7, 23}, {8, 0}}));
    EXPECT_TRUE(wears(widget(kDailyTabs[1]), ShaderKey::GH)) << "the other tabs in the paint look";

    CloseUI_AcitivityInfo();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(currentActivityTab(), 0);
    EXPECT_FALSE(Get_FULLSCREEN_UI_OPEN_MODE());
    EXPECT_TRUE(functionTipShown(9427).has_value()) << "the HUD dot recomputed on closing";
    // Closing a closed list must not run the callback again, so the counter stays at 1.
    CloseUI_AcitivityInfo();
    EXPECT_EQ(closed, 1);
}

TEST_F(DailyListTest, StoreReviewLeavesEntriesElevenAndTwelveOutOfEveryTab) {
    // The switch is global and is read when the rows are made, so it is set before opening and put
    // back at the end for the tests that follow.
    Game_IOS_DEBUG = true;
    open(kActivityTabDaily);
    for (const auto& row : shownRows()) {
        for (int64_t id : row) EXPECT_TRUE(id != 11 && id != 12) << id;
    }
    Game_IOS_DEBUG = false;
}

TEST_F(DailyListTest, TheActivenessSumsTheListedEntriesAndDrawsBarAndChests) {
    open();
    // 1 x 2 + 3 x 5 + 4 x 5 = 37 points, chest 1 claimed.
    activeness({{1, 1}, {3, 3}, {4, 4}, {999, 9}}, 0b1);
    EXPECT_EQ(activenessTotal(), 37);
    EXPECT_EQ(g_GetHuoyueNums().count(999), 0u) << "an id without a row is ignored";
    // Marker and bar show the total as a share of 100: 37 points put the marker at 810 * 0.37 =
    // 299.7 and scale the bar to 0.37.
    EXPECT_NEAR(widget(kDailyMarker)->getPositionX(), 810 * 0.37, 1e-3);
    EXPECT_NEAR(widget(kDailyBar)->getScaleX(), 0.37, 1e-6);
    EXPECT_EQ(textUnder(widget(kDailyTotalLabel)), "37");
    EXPECT_TRUE(wears(chestIcon(1), ShaderKey::HD)) << "claimed: grey";
    EXPECT_FALSE(glowing(1));
    // 37 points fall short of the second chest's 40, so neither of the later chests may glow.
    EXPECT_TRUE(glowing(2) == false && glowing(3) == false);
    // One more count of entry 3 adds 5 points, 2 + 20 + 20 = 42, which passes the second chest's
    // 40.
    activeness({{1, 1}, {3, 4}, {4, 4}}, 0b1);
    EXPECT_EQ(activenessTotal(), 42);
    EXPECT_TRUE(glowing(2)) << "40 points reached exactly";
    EXPECT_FALSE(glowing(3));
    EXPECT_EQ(textUnder(widget(kDailyChestPoints[1])), "40");

    // 100 counts at 2 points give 200, and the bar's scale still stops at 1.
    activeness({{1, 100}}, 0);
    EXPECT_NEAR(widget(kDailyBar)->getScaleX(), 1.0, 1e-6) << "a total of 100 or more fills the bar";
    activeness({}, 0);
    EXPECT_TRUE(g_GetHuoyueNums().empty()) << "an empty list clears the counts";
}

TEST_F(DailyListTest, AClaimableChestSendsItsClaimAndTheReplyGreysItWhileTheMaskWaits) {
    open();
    // 10 x 2 + 8 x 5 = 60, enough for the first two chests; the second is needed below for the
    // refused claim.
    activeness({{1, 10}, {3, 8}}, 0);  // 60 points
    ASSERT_TRUE(glowing(1));
    tap(chestIcon(1));
    frames(1);
    EXPECT_EQ(socket.last<netData::stGetDailyRewardsReq>(make_cmd(9, 63)).index(), 1);

    netData::stGetDailyRewardsRet ret;
    ret.set_code(0);
    ret.set_index(1);
    socket.feed(make_cmd(9, 68), ret);
    // The same reply arrives twice within one frame; the chest must come out grey all the same.
    socket.feed(make_cmd(9, 68), ret);
    EXPECT_TRUE(glowing(1)) << "the chest greys at the frame";
    frames(1);
    EXPECT_TRUE(wears(chestIcon(1), ShaderKey::HD));
    EXPECT_TRUE(shownMsg(55000));
    EXPECT_EQ(activenessMask(), 0) << "the mask waits for 9-46 or 9-47";

    // Each result code has its own message here, 55000 for code 0 and 55003 for code 3, and only
    // success greys the chest.
    ret.set_code(3);
    ret.set_index(2);
    socket.feed(make_cmd(9, 68), ret);
    EXPECT_TRUE(shownMsg(55003));
    EXPECT_TRUE(glowing(2)) << "a refusal leaves the chest";
    ret.set_code(0);
    // A success for a chest that does not exist must be logged and dropped before the number is
    // used to look up a widget.
    ret.set_index(9);
    socket.feed(make_cmd(9, 68), ret);
    EXPECT_EQ(log.count("9-68: no chest 9"), 1);

    // The next 9-46 stores its mask before the chests are drawn: the claimed chest stays grey.
    activeness({{1, 10}, {3, 8}}, 0b1);
    EXPECT_TRUE(wears(chestIcon(1), ShaderKey::HD));
    EXPECT_FALSE(glowing(1));
}

TEST_F(DailyListTest, AChangeMovesTheTotalByItsDeltaMarksTheDayAndRedrawsTheCell) {
    open(kActivityTabDaily);
    // Entry 11 gives 1 point a count, so the total equals its count: 2 now, and 5 after the
    // change, which adds the difference of 3 and not the full 5.
    activeness({{11, 2}}, 0);
    EXPECT_EQ(activenessTotal(), 2);
    netData::stFreshHuoYueDuInfo m;
    auto* e = m.add_huoyueduinfo();
    e->set_nid(11);
    e->set_ncomnums(5);
    auto* none = m.add_huoyueduinfo();
    // An id without a row in the same message adds nothing to the total and must not stop the
    // other entries from being counted.
    none->set_nid(999);
    none->set_ncomnums(3);
    m.set_nrewardlog(0b11);
    socket.feed(make_cmd(9, 47), m);
    EXPECT_EQ(activenessTotal(), 5);
    EXPECT_EQ(activenessMask(), 0b11);
    // The visit is kept in the device store under the entry's id, with today's date as its value;
    // the red dot compares that date with the current day.
    EXPECT_EQ(Load_Local_Data(1, "Activity_11"), activityToday());
    EXPECT_TRUE(activityVisitedToday(11));
    frames(1);
    // By level the daily tab starts 12 20 | 11 13: entry 11 is row 2 cell 1.
    engine::Widget* item = UI_AcitivityInfo_Element(2, false);
    ASSERT_TRUE(item);
    EXPECT_NE(textUnder(FindWidByTag(item, kRowCellCount)).find("已获得活跃:5"), std::string::npos);
}

// What one change message costs over the message and its frame: the device store's reads and
// writes, and the tree's changes, which a redraw of the cell makes.
struct ChangeCost {
    // Each number is the growth of a running counter between two readings, so work done before the
    // message does not count.
    uint64_t reads = 0;
    uint64_t writes = 0;
    uint64_t treeChanges = 0;
};

TEST_F(DailyListTest, AnIdNamedOftenInOneChangeCountsItsLastEntryAndIsMarkedOnce) {
    open(kActivityTabDaily);
    // A change naming entry 11 `entries` times: 4 first, then 0 and 1 in turn, `last` at the end.
    auto change = [&](int entries, int last) {
        netData::stFreshHuoYueDuInfo m;
        for (int n = 0; n + 1 < entries; ++n) {
            auto* e = m.add_huoyueduinfo();
            e->set_nid(11);
            e->set_ncomnums(n == 0 ? 4 : n % 2);
        }
        auto* e = m.add_huoyueduinfo();
        e->set_nid(11);
        e->set_ncomnums(last);
        // A copy taken before the message. The counters are running totals, and the values
        // returned below are differences from it.
        const LocalDataUses store = localDataUses();
        const uint64_t tree = engine::treeGeneration();
        socket.feed(make_cmd(9, 47), m);
        frames(1);
        return ChangeCost{localDataUses().reads - store.reads, localDataUses().writes - store.writes,
                          engine::treeGeneration() - tree};
    };
    // The first entry sets 4, the next 9999 switch between 1 and 0, and the last sets 3. The steps
    // cancel out, so the total must end at 3 however many entries come between. The message also
    // has to leave one write and one redraw, not ten thousand.
    const ChangeCost many = change(10001, 3);
    EXPECT_EQ(activenessTotal(), 3) << "the deltas sum to the last count";
    EXPECT_TRUE(activityVisitedToday(11)) << "an entry with a count marks the day";
    engine::Widget* item = UI_AcitivityInfo_Element(2, false);
    ASSERT_TRUE(item);
    EXPECT_NE(textUnder(FindWidByTag(item, kRowCellCount)).find("已获得活跃:3"), std::string::npos);
    EXPECT_EQ(many.writes, 1u) << "the visited date is written once";

    // One entry of the same id, the day already marked: what is left of the long message's cost
    // is the one write and the account read that forms its key.
    const ChangeCost one = change(1, 2);
    EXPECT_NE(textUnder(FindWidByTag(item, kRowCellCount)).find("已获得活跃:2"), std::string::npos);
    EXPECT_EQ(one.writes, 0u);
    // Guards the comparison below: if the single change drew nothing, its cost would be no measure
    // of one redraw.
    EXPECT_GT(one.treeChanges, 0u) << "the cell is drawn again";
    // One read more is allowed for the key of the single write; a read for each entry would exceed
    // this by thousands.
    EXPECT_LE(many.reads, one.reads + 1) << "the store is read as for one entry";
    EXPECT_LE(many.treeChanges, one.treeChanges) << "the cell is drawn once";
}

// A burst of changes draws the list once, at the frame, from the last counts; a claim reply
// after a full count of the same frame keeps its chest grey through the full redraw.
TEST_F(DailyListTest, ABurstOfCountsDrawsTheListAtTheFrameAndAClaimAfterItStaysGrey) {
    open(kActivityTabDaily);
    activeness({{1, 10}, {3, 8}}, 0);  // 60 points: chest 1 can be claimed
    ASSERT_TRUE(glowing(1));
    engine::Widget* item = UI_AcitivityInfo_Element(2, false);
    ASSERT_TRUE(item);
    for (int n = 1; n <= 1000; ++n) {
        netData::stFreshHuoYueDuInfo m;
        auto* e = m.add_huoyueduinfo();
        e->set_nid(11);
        // The counts run from 0 to 6 over and over. 1000 is 142 * 7 + 6, so the last change leaves
        // 6, and the total is 60 + 6 = 66.
        e->set_ncomnums(n % 7);
        socket.feed(make_cmd(9, 47), m);
    }
    EXPECT_EQ(activenessTotal(), 66) << "every change is counted at once";
    EXPECT_EQ(textUnder(FindWidByTag(item, kRowCellCount)).find("已获得活跃:6"), std::string::npos)
        << "the cell waits for the frame";
    frames(1);
    EXPECT_NE(textUnder(FindWidByTag(item, kRowCellCount)).find("已获得活跃:6"), std::string::npos);
    EXPECT_EQ(textUnder(widget(kDailyTotalLabel)), "66");

    // Built by hand and not through activeness(), whose frames would draw the list before the
    // claim reply arrives. Its mask is left at 0, so the counts alone would make chest 1 glow; the
    // grey can come from the claim reply alone. Entry 11 is missing from it, which brings the
    // total back to 60.
    netData::stSendHuoYueDuInfo full;
    for (auto [id, n] : {std::pair{1, 10}, std::pair{3, 8}}) {
        auto* e = full.add_huoyueduinfo();
        e->set_nid(id);
        e->set_ncomnums(n);
    }
    socket.feed(make_cmd(9, 46), full);
    netData::stGetDailyRewardsRet ret;
    ret.set_code(0);
    ret.set_index(1);
    socket.feed(make_cmd(9, 68), ret);
    frames(1);
    EXPECT_TRUE(wears(chestIcon(1), ShaderKey::HD)) << "the claim is drawn after the full counts";
    EXPECT_FALSE(glowing(1));
    EXPECT_EQ(textUnder(widget(kDailyTotalLabel)), "60");
}

TEST_F(DailyListTest, TheRedDotFollowsLevelVisitsAndOpenTimedActivities) {
    // Level 1: nothing is open to the player.
    role(1);
    EXPECT_FALSE(CheckRedDot());
    role(30);
    EXPECT_TRUE(CheckRedDot()) << "entries at or below level 30 not visited today";
    // Marks every row whatever its level, which removes unvisited entries as a reason for the dot
    // and leaves the timed activities.
    for (const DataRow* row : dailyActivityRows()) markActivityVisited(row->id);
    EXPECT_FALSE(CheckRedDot()) << "every tab-1 and tab-2 entry visited; no timed activity open";
    // Overwrites today's mark with an old date, so one entry counts as unvisited again and is
    // enough to light the dot.
    Save_Local_Data(1, "Activity_1", "2016_3_7");
    EXPECT_TRUE(CheckRedDot()) << "a date of another day counts as not visited";
    // Marked again, so that the dot in the next check can come from the open activity alone.
    markActivityVisited(1);
    snapshot({{3, true, 0}});
    EXPECT_TRUE(CheckRedDot()) << "the beast invasion (level 30) is open";
    // The new snapshot replaces the former one: if activity 3 still counted as open, the dot would
    // stay lit at level 30.
    snapshot({{9, true, 0}});
    EXPECT_FALSE(CheckRedDot()) << "the demon turmoil needs level 40";
}

}  // namespace
