// The day-activity state: the snapshot and the notices, with what they tell the HUD's reminders,
// the siege data and the beast hunt; the join reply, the GM notice and the two in-event
// rankings.
#include <gtest/gtest.h>

#include "ActivitiesFixture.h"
#include "about_activities_2.pb.h"
#include "about_logic_3.pb.h"
#include "client/activities/ActivityMsg.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/CodePage.h"
#include "client/hud/RedDots.h"
#include "client/hud/ReminderSlots.h"

namespace {

using namespace client;
using activitiestest::kMe;

// The request for the siege data and the one for the beast hunt's remaining time. The tests count
// them on the socket to see which notices cause a request.
const int k7_36 = make_cmd(7, 36), k28_170 = make_cmd(28, 170);

// The entries as (index, open, enter time).
std::vector<std::tuple<int64_t, bool, int64_t>> entries() {
    std::vector<std::tuple<int64_t, bool, int64_t>> out;
    for (const auto& e : g_DayActivityState()) out.emplace_back(e._Index, e._isOpen, e._EnterTime);
    return out;
}

class DayActivitiesTest : public activitiestest::ActivitiesFixture {
protected:
    void TearDown() override {
        // The flag is global and changes which entries are taken. Resetting it here also covers a
        // test that a fatal assertion ends before its own reset.
        Game_IOS_DEBUG = false;
        ActivitiesFixture::TearDown();
    }
};

// The snapshot and the reminder queue are separate states. Each snapshot replaces the first, but
// just the run's first one adds to the queue; notices change both.
TEST_F(DayActivitiesTest, OnlyTheRunsFirstSnapshotFeedsTheReminders) {
    EXPECT_FALSE(dayActivitySnapshotArrived());
    snapshot({{3, true, 100}, {9, false, 0}, {2, true, 7}});
    EXPECT_TRUE(dayActivitySnapshotArrived());
    EXPECT_EQ(entries(), (decltype(entries()){{3, true, 100}, {9, false, 0}, {2, true, 7}}));
    // The open entries are queued in message order, so 3 stands before 2, and the closed 9 is left
    // out.
    EXPECT_EQ(reminderQueues().activity, (std::vector<int64_t>{3, 2}));
    // The dot is worked out at the frame, not inside the message handler, so a frame has to pass
    // before it can be read.
    frames(1);
    EXPECT_TRUE(functionTipShown(9427).has_value()) << "the activity dot recomputed";

    snapshot({{9, true, 5}});
    EXPECT_EQ(entries(), (decltype(entries()){{9, true, 5}})) << "replaced whole";
    EXPECT_EQ(reminderQueues().activity, (std::vector<int64_t>{3, 2})) << "a later snapshot adds none";
    EXPECT_TRUE(isDayActivityOpen(9));
    EXPECT_FALSE(isDayActivityOpen(3)) << "an index without an entry counts as closed";

    // Neither index is in the state any more, since the second snapshot held just 9. The closing
    // notices still take both out of the reminder queue.
    notice(2, false);
    notice(3, false);
    EXPECT_EQ(reminderQueues().activity, (std::vector<int64_t>{})) << "every notice reaches them";
    snapshot({});
    EXPECT_TRUE(g_DayActivityState().empty());
}

// Lookups and changes both stop at the first entry with the index, so a duplicate further down has
// no say. A notice changes the flag and leaves the enter time alone; an appended entry starts with
// time 0.
TEST_F(DayActivitiesTest, ANoticeFlipsTheFirstEntryOfItsIndexOrAppendsOne) {
    snapshot({{3, false, 40}, {9, true, 0}, {3, true, 41}});
    EXPECT_FALSE(isDayActivityOpen(3)) << "the first entry of the index answers";
    notice(3, true);
    notice(6, true);
    notice(6, false);
    notice(9, false);
    // The first 3 turns open and keeps its 40. 6 is appended open and then closed in place, not
    // added twice, and 9 is closed where it stands.
    EXPECT_EQ(entries(), (decltype(entries()){{3, true, 40}, {9, false, 0}, {3, true, 41}, {6, false, 0}}));
    // 3 is queued once, although a snapshot entry and a notice both reported it open. 6 and 9 left
    // the queue with their closing notices.
    EXPECT_EQ(reminderQueues().activity, (std::vector<int64_t>{3}));
    notice(3, false);
    EXPECT_FALSE(isDayActivityOpen(3));
    EXPECT_EQ(entries()[2], std::make_tuple(int64_t{3}, true, int64_t{41})) << "the later one stays as sent";
}

// Index 4 is the arena's. With the flag on it is dropped from snapshots and notices alike, so
// neither the state nor the reminders get to know it.
TEST_F(DayActivitiesTest, StoreReviewIgnoresTheArenaWindowEntirely) {
    Game_IOS_DEBUG = true;
    snapshot({{4, true, 0}, {3, true, 0}});
    notice(4, true);
    EXPECT_EQ(entries(), (decltype(entries()){{3, true, 0}}));
    EXPECT_EQ(reminderQueues().activity, (std::vector<int64_t>{3}));
    // The flag is read as a message is handled, so the same notice that was ignored a moment ago
    // now adds the entry.
    Game_IOS_DEBUG = false;
    notice(4, true);
    EXPECT_TRUE(isDayActivityOpen(4));
}

TEST_F(DayActivitiesTest, AClosingNoticeAsksTheSiegeDataOncePerSiegeRowAndOnlyBeastHuntOpeningAsksItsTime) {
    // Type 27 marks a siege row and timeHuodong names the index it listens to. Rows 5 and 7 both
    // name index 1, so its closing sends two requests; row 8 shares the index but has another type
    // and adds none.
    writeTable("mydb_DailyActivity_tbl",
               R"({"5": {"dwType": 27, "timeHuodong": 1}, "7": {"dwType": 27, "timeHuodong": 1},
                   "8": {"dwType": 26, "timeHuodong": 1}, "9": {"dwType": 29, "timeHuodong": 10}})");
    notice(1, true);
    EXPECT_EQ(socket.count(k7_36), 0) << "an opening siege notice asks nothing";
    notice(1, false);
    EXPECT_EQ(socket.count(k7_36), 2);
    notice(9, false);
    EXPECT_EQ(socket.count(k7_36), 2) << "no siege row names 9";

    // The beast hunt's index works the other way round from the siege: closing asks nothing and
    // opening sends one request.
    notice(10, false);
    EXPECT_EQ(socket.count(k28_170), 0);
    notice(10, true);
    EXPECT_EQ(socket.count(k28_170), 1);
    EXPECT_TRUE(socket.last<netData::stSendKBRestTime>(k28_170).ShortDebugString().empty())
        << "no field set";
}

// These messages go in through the socket, so the checks also cover that each command number
// reaches its handler.
TEST_F(DayActivitiesTest, AJoinSuccessShowsItsMessageARefusalNothingAndTheGmNoticeItsText) {
    netData::stQueryJoinDayActivity_Ret ret;
    ret.set_error_code(4);
    socket.feed(make_cmd(9, 25), ret);
    EXPECT_FALSE(shownMsg(58000));
    ret.set_error_code(0);
    socket.feed(make_cmd(9, 25), ret);
    EXPECT_TRUE(shownMsg(58000));

    netData::stGmChatNotice gm;
    // The text is put into the wire's code page with Return_ASC, and the shown message has to
    // equal the plain literal again, so the handler must convert it back.
    gm.set_sznotice(Return_ASC("今晚八点维护"));
    socket.feed(make_cmd(9, 30), gm);
    ASSERT_TRUE(shownMsg(13));
    EXPECT_EQ(shownMsg(13)->_sMsg, "今晚八点维护");
}

TEST_F(DayActivitiesTest, TheSendersCarryTheirIndexAndType) {
    sendActMsg_JoinDayActivity(9);
    EXPECT_EQ(socket.last<netData::stQueryJoinDayActivity>(make_cmd(9, 24))._index(), 9);
    sendActMsg_QueryDayActivity(2);
    EXPECT_EQ(socket.last<netData::stQueryDayActivity>(make_cmd(9, 14))._type(), 2);
}

// Without a name the field stays unset, which is not the same as an empty name. The returned entry
// belongs to the message and lives no longer than it does.
netData::JSBattleRankInfo* line(netData::stJSBattleInfo& m, std::optional<std::string> name, int points) {
    auto* e = m.add_infos();
    if (name) e->set_szname(Return_ASC(*name));
    e->set__point(points);
    return e;
}

// Equal points must not swap places, so the sort has to be stable: the own line with 30 came
// before the other 30 and stays there. The nameless line has the most points, 99, and would take
// first place if it were not dropped.
TEST_F(DayActivitiesTest, ThePointsRankingSortsHighestFirstAndPlacesTheFirstLineBearingTheOwnName) {
    netData::stJSBattleInfo m;
    m.set__mypoint(30);
    line(m, "甲", 10);
    line(m, std::nullopt, 99);
    line(m, kMe, 30);
    line(m, "乙", 30);
    line(m, kMe, 50);
    const ActBattle_RankData rank = jsBattleRank(m, kMe);
    std::vector<std::pair<std::string, int64_t>> lines;
    for (const auto& l : rank.playersInfo) lines.emplace_back(l.szName, l.damage);
    EXPECT_EQ(lines, (decltype(lines){{kMe, 50}, {kMe, 30}, {"乙", 30}, {"甲", 10}}))
        << "a nameless line dropped, equal points in message order";
    // The own name stands on two lines, and the place comes from the higher one, with 50 points.
    // The own points come from the message's separate field instead, hence 30. A name on no line
    // gives no place at all.
    EXPECT_EQ(rank.myRankNo, 1);
    EXPECT_EQ(rank.myInfo.szName, kMe);
    EXPECT_EQ(rank.myInfo.damage, 30);

    EXPECT_EQ(jsBattleRank(m, "丙").myRankNo, std::nullopt);
    EXPECT_TRUE(jsBattleRank(netData::stJSBattleInfo(), kMe).playersInfo.empty());
}

// Unlike the points ranking, nothing is sorted or searched here: 100 stays ahead of 900 as sent,
// and the own place is taken from its field, with an unset field giving no value rather than 0.
TEST_F(DayActivitiesTest, TheBossRankingKeepsTheServersOrderAndPlaceWithNamesConverted) {
    netData::stBossRoomRank m;
    m.mutable_myinfo()->set_szname(Return_ASC(kMe));
    m.mutable_myinfo()->set_damage(700);
    for (auto [name, damage] : {std::pair{"乙", 100}, std::pair{"甲", 900}}) {
        auto* p = m.add_playersinfo();
        p->set_szname(Return_ASC(name));
        p->set_damage(damage);
    }
    ActBattle_RankData rank = bossRoomRank(m);
    EXPECT_EQ(rank.myRankNo, std::nullopt) << "not sent";
    EXPECT_EQ(rank.myInfo.szName, kMe);
    ASSERT_EQ(rank.playersInfo.size(), 2u);
    EXPECT_EQ(rank.playersInfo[0].szName, "乙");
    EXPECT_EQ(rank.playersInfo[1].damage, 900);
    m.set_myrankno(3);
    EXPECT_EQ(bossRoomRank(m).myRankNo, 3);
}

}  // namespace
