// The event-family protocol: the snapshot of 28-13 with its setters, dots, flags and closes,
// the refusals of 28-130 and 28-38, the dots of 28-33, the server-wide counters, the claim
// masks, the item-count strings, the window text and the three requests.
#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "about_activities_2.pb.h"
#include "client/events/EventData.h"
#include "client/events/EventFamilies.h"
#include "client/events/EventOrders.h"
#include "client/events/MergeEvents.h"
#include "engine/core/Clock.h"

namespace {

using namespace client;
using Setters = std::vector<std::pair<std::string, bool>>;
using Dots = std::vector<std::pair<int, bool>>;

// Hands messages straight to the 28-x handlers and compares the HUD calls, which the base fixture
// records in the order they arrive. Whole vectors are compared, so a changed order or an extra
// call fails as much as a wrong value. Requests are read back from the recorded socket, and the
// counters and rows start from the shipped tables. The mask and item-count tests need no world and
// run without the fixture.
class EventFamiliesTest : public eventstest::EventsFixture {
protected:
    // Takes (family, dot) pairs and keeps their order, which matters when two families drive the
    // same dot.
    static netData::stNoticeOAInitInfo families(std::vector<std::pair<int, int>> listed) {
        netData::stNoticeOAInitInfo m;
        for (auto [id, dot] : listed) {
            netData::MainIconStatus* entry = m.add_infos();
            entry->set_mainid(id);
            entry->set_reddot(dot);
        }
        return m;
    }
};

TEST_F(EventFamiliesTest, ASnapshotSetsTheFlagsTheDotsAndEverySetterInItsOrder) {
    // Family 10 without 4 keeps the festival button; 4 and 10 both drive 60214, the later wins;
    // 9 and 12 take no dot; 99 is no family.
    CallBack_28_13(families({{1, 1}, {4, 1}, {10, 0}, {9, 1}, {12, 1}, {5, 1}, {99, 1}, {3, 0}}));
    // The dots follow the message's order: 1 lights 30694, 4 lights 60214, 10 turns it off again,
    // 5 lights 22003 and 3 turns 20119 off.
    EXPECT_EQ(dots, (Dots{{30694, true}, {60214, true}, {60214, false}, {22003, true}, {20119, false}}));
    // The twelve setters are called once each in an order of their own, whatever the message's
    // order. A button whose family is not listed gets false, so old buttons disappear.
    EXPECT_EQ(setters, (Setters{{"open", true}, {"operating", false}, {"merge", true}, {"festival", true},
                                {"dial", true}, {"lottery", false}, {"spend", false}, {"charge", false},
                                {"star2", true}, {"serverCharge", true}, {"serverSpend", false},
                                {"rich", false}}));
    EXPECT_TRUE(familyOpen(OA_MainID.MidAutumn));
    EXPECT_TRUE(familyOpen(OA_MainID.Festival)) << "4 and 10 share one flag";
    EXPECT_TRUE(g_GetMergeActivityIsOpen());
    EXPECT_FALSE(familyOpen(99));

    // A snapshot replaces every flag: the empty one hides all twelve buttons.
    setters.clear();
    dots.clear();
    CallBack_28_13(families({}));
    EXPECT_TRUE(dots.empty());
    ASSERT_EQ(setters.size(), 12u);
    for (const auto& [name, on] : setters) EXPECT_FALSE(on) << name;
    EXPECT_FALSE(g_GetMergeActivityIsOpen());
}

TEST_F(EventFamiliesTest, RefusedDetailsAndClaimsShowTheirResultText) {
    // The whole recent list is compared below, so the three expected messages must stay in it.
    for (int id : {87003, 83006, 83001}) keep(id);
    netData::stQueryDetailOAInfo_RET detail;
    // The text's id is a base plus the code: 87000 + 3 for a refused detail, and 83000 + 6 and
    // 83000 + 1 for the claims. Code 0 adds nothing.
    detail.set_thecode(3);
    detail.set_mainid(1);
    CallBack_28_130(detail);
    netData::stClickOAItem click;
    click.set_code(6);
    CallBack_28_38(click);
    click.set_code(0);
    CallBack_28_38(click);
    click.set_code(1);
    CallBack_28_38(click);
    EXPECT_EQ(shown(), (std::vector<int>{87003, 83006, 83001})) << "a granted claim shows nothing";
    // A code without its row shows nothing.
    click.set_code(40);
    CallBack_28_38(click);
    EXPECT_EQ(shown().size(), 3u);
}

TEST_F(EventFamiliesTest, FamilyDotsOfTypeOneTurnTheSevenOffThenTheListedOn) {
    netData::stSendOAState m;
    m.set_dottype(netData::stSendOAState::DT_MAINUI);
    for (int id : {10, 5, 7, 42}) m.add_values(id);
    CallBack_28_33(m);
    // These seven go off in this fixed order before a listed one goes on, so a dot that the server
    // no longer lists is cleared. In the first message 10 then lights 60214 and 7 lights 37325.
    const Dots offs = {{30694, false}, {54914, false}, {20119, false}, {60214, false},
                       {11630, false}, {37325, false}, {62675, false}};
    Dots expected = offs;
    expected.push_back({60214, true});
    expected.push_back({37325, true});
    EXPECT_EQ(dots, expected) << "the lucky wheel (5) and unknown ids change nothing";
    dots.clear();
    m.clear_values();
    CallBack_28_33(m);
    // An empty list still clears the seven.
    EXPECT_EQ(dots, offs);
    dots.clear();
    m.set_dottype(7);
    // Family 1 has a dot of its own, 30694, so the silence below comes from the type and not from
    // an unknown family.
    m.add_values(1);
    CallBack_28_33(m);
    EXPECT_TRUE(dots.empty()) << "other dot types do nothing";
}

TEST_F(EventFamiliesTest, CountersStartFromTheTableAndFollowTheServer) {
    // No message has come yet, so these are the table's own values; an index without a row gives
    // no value rather than 0.
    EXPECT_EQ(serverOAValue(1), 50);
    EXPECT_EQ(serverOAValue(2), 20);
    EXPECT_EQ(serverOAValue(77), std::nullopt);
    netData::stOAValuePB all;
    for (auto [index, value] : {std::pair{1, 12}, {77, 5}}) {
        netData::stOAValueSingle* one = all.add_infos();
        one->set_index(index);
        one->set_value(value);
    }
    CallBack_28_149(all);
    EXPECT_EQ(serverOAValue(1), 12);
    EXPECT_EQ(serverOAValue(77), 5) << "an index without a row is kept";
    netData::stOAValueChange change;
    change.set_index(2);
    CallBack_28_151(change);
    EXPECT_EQ(serverOAValue(2), 20) << "a change without its value changes nothing";
    // Zero is a real value: set explicitly it replaces the 20, unlike the field left unset above.
    change.set_value(0);
    CallBack_28_151(change);
    EXPECT_EQ(serverOAValue(2), 0);
    resetServerOAValues();
    EXPECT_EQ(serverOAValue(1), 50) << "the reset goes back to the table";
}

TEST(EventMasksTest, ALineReadsItsOwnBitOfBothMasks) {
    // One line number, the two masks and the expected state.
    struct Case {
        int64_t subId;
        std::optional<uint32_t> awarded, can;
        OALineState state;
    };
    const Case cases[] = {
        {1, 0u, 1u, OALineState::Claimable},
        {1, 1u, 1u, OALineState::Claimed},
        {1, 1u, 0u, OALineState::Claimed},
        {3, 0u, 4u, OALineState::Claimable},
        {3, 0u, 2u, OALineState::NotYet},
        {2, std::nullopt, std::nullopt, OALineState::NotYet},
        {32, 0u, maskOf(INT32_MIN), OALineState::Claimable},
        {0, 0u, 0xffffffffu, OALineState::NotYet},
        {33, 0u, 0xffffffffu, OALineState::NotYet},
    };
    for (const Case& c : cases) EXPECT_EQ(lineState(c.subId, c.awarded, c.can), c.state) << c.subId;
    EXPECT_EQ(firstClaimableLine(0b0011u, 0b1111u), 3);
    // With nothing to claim the answer is 1 as well, so the result alone does not prove a claim;
    // anyClaimable() tells the two apart.
    EXPECT_EQ(firstClaimableLine(0u, 0u), 1);
    EXPECT_TRUE(anyClaimable(0b01u, 0b11u));
    EXPECT_FALSE(anyClaimable(0b11u, 0b11u));

    OALine line;
    line.limitNum = 3;
    const OADetailInfo three{.nAwardedTime = 3}, two{.nAwardedTime = 2};
    // The limit is reached when the times awarded equal it: 3 of 3 is used up, 2 of 3 is not.
    EXPECT_TRUE(lineUsedUp(line, &three));
    EXPECT_FALSE(lineUsedUp(line, &two));
    line.limitNum = 0;
    EXPECT_FALSE(lineUsedUp(line, &three)) << "0 is no limit";
    const std::vector<OADetailInfo> infos(2);
    EXPECT_NE(lineDetail(infos, 2), nullptr);
    EXPECT_EQ(lineDetail(infos, 3), nullptr) << "a missing element is a detail not known";
}

TEST(EventItemCountsTest, PairsSplitAtBarsAndColonsAndAMalformedPieceIsSkipped) {
    // Of the five pieces "x:1" has no numeric id, "3:" has no count and "908003" has no colon. The
    // other two are kept in their order, so one bad piece does not lose those after it.
    const std::vector<OAItemCount> items = readItemCounts("908001:2|x:1|908002:5|3:|908003", "line 7");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 908001);
    EXPECT_EQ(items[0].count, 2);
    EXPECT_EQ(items[1].id, 908002);
    EXPECT_TRUE(readItemCounts("", "line 7").empty());
    const std::optional<OAItemCount> first = readFirstItemCount("908010:1|908009:2", "line 8");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 908010);
    EXPECT_EQ(first->count, 1);
    EXPECT_FALSE(readFirstItemCount("abc", "line 8"));
}

TEST_F(EventFamiliesTest, TheWindowTextIsTwoLocalDatesWithoutLeadingZeros) {
    const int64_t start = localTime(2027, 1, 2, 5);
    // The zone is a fixed UTC+8 without summer time, so three days of seconds end at the same
    // hour, 5, on the 5th.
    EXPECT_EQ(eventWindowText(start, start + 3 * kEventDaySeconds, "255-173-0-255"),
              "</F01,20,255-173-0-255,noneF/>2027年1月2日5时-2027年1月5日5时");
    engine::VirtualClock clock(static_cast<double>(start));
    engine::setClock(&clock);
    EXPECT_EQ(eventTimeLeft(start + 90), 90);
    // An end already passed gives 0, never a negative time.
    EXPECT_EQ(eventTimeLeft(start - 90), 0);
    EXPECT_TRUE(sameLocalDay(start, localTime(2027, 1, 2, 23)));
    // Midnight is one hour after the 23 o'clock above but belongs to the next day: the date
    // decides, not the distance.
    EXPECT_FALSE(sameLocalDay(start, localTime(2027, 1, 3, 0)));
    // The clock is a local variable, so the engine must let go of it before the test returns.
    engine::setClock(nullptr);
}

TEST_F(EventFamiliesTest, TheRequestsCarryTheFamilyTheRowAndTheLine) {
    g_OrderActivity(OA_MainID.OpenService);
    EXPECT_EQ(socket.last<netData::stQueryNewOAUI>(make_cmd(28, 37)).mainid(), 1);
    g_OrderActivityLabel(1, 19);
    const auto detail = socket.last<netData::stQueryDetailOAInfo>(make_cmd(28, 129));
    EXPECT_EQ(detail.mainid(), 1);
    EXPECT_EQ(detail.subid(), 19);
    sendMsg_ActivityOprate(4, 2);
    const auto click = socket.last<netData::stClickOAItem>(make_cmd(28, 38));
    EXPECT_EQ(click.mainid(), 4);
    EXPECT_EQ(click.subid(), 2);
    // The same message type carries the server's answer, where the code is the result; the request
    // has to set the field, to 0, and not leave it out.
    EXPECT_TRUE(click.has_code());
    EXPECT_EQ(click.code(), 0);
}

TEST_F(EventFamiliesTest, TheTablesGiveRowsTheirLinesInKeyOrder) {
    const OAEventRow* ranking = eventRow(21);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->displayId, 19);
    EXPECT_EQ(ranking->distanceTime, 2) << "read from its text";
    const std::vector<const OALine*>& lines = linesOfRow(3);
    ASSERT_EQ(lines.size(), 5u);
    // The line numbers must run from 1 without a gap, since they choose the bits in the claim
    // masks.
    for (size_t n = 0; n < lines.size(); ++n) EXPECT_EQ(lines[n]->subId, static_cast<int64_t>(n + 1));
    ASSERT_NE(lineOfOAIndex(2), nullptr);
    // A line's OA index, 2, and its own id, 102, are different keys.
    EXPECT_EQ(lineOfOAIndex(2)->id, 102);
    // An unknown row gives an empty list, so callers can loop over it without a check.
    EXPECT_TRUE(linesOfRow(999).empty());
}

}  // namespace
