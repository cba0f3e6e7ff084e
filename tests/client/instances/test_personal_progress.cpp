// The personal progress: 7-65 replacing the map, the counting steps, the last entered row's
// first clear, the day's extra entries of 2-15 and the quick-buy reply 4-122.
#include <gtest/gtest.h>

#include "PersonalFixture.h"
#include "about_logic_2.pb.h"
#include "about_trade.pb.h"
#include "client/duels/DailyCounts.h"

namespace {

using namespace client;

// Feeds server replies straight into their handlers and reads back the shared progress state. The
// 7-65 reply rebuilds the record map, and the setters then change records in it. Other replies
// keep the day's extra entries and the ticket purchases, while the first pass is worked out from
// the last entered row and its record.
class PersonalProgressTest : public testsupport::PersonalFixture {};

TEST_F(PersonalProgressTest, SevenSixtyFiveReplacesTheMapAndFillsEveryPersonalRow) {
    // Row 1001 is seeded as cleared with 3 used and is then left out of the reply. It must come
    // back as 0 and uncleared, which shows that old values are not merged in.
    setCpinfos({{1001, {3, true}}, {4444, {1, false}}});
    progress({{1002, true, 1}}, 2);
    const auto& infos = g_Getcpinfos();
    EXPECT_FALSE(infos.count(4444)) << "the map is replaced";
    ASSERT_TRUE(infos.count(1002));
    EXPECT_EQ(infos.at(1002).ccnt, 1);
    EXPECT_TRUE(infos.at(1002).firstP);
    // Personal rows missing from the reply still get a zero record, so later lookups can tell "not
    // played" from "not loaded yet".
    for (const int64_t row : {1001, 1011, 1012, 1021, 1022, 1031, 1032}) {
        ASSERT_TRUE(infos.count(row)) << row;
        EXPECT_EQ(infos.at(row).ccnt, 0);
        EXPECT_FALSE(infos.at(row).firstP);
    }
    EXPECT_FALSE(infos.count(5001)) << "only personal rows";
    EXPECT_TRUE(getInitSingleFuBenData());
    EXPECT_EQ(singleTicketsBought().today, 2);

    // Counting stops at the row's free entries; a row without record counts nothing.
    for (int i = 0; i < 5; ++i) g_Setcpinfos_times(1001);
    EXPECT_EQ(g_Getcpinfos().at(1001).ccnt, 3);
    // Neither setter may insert a record; a write that created one would make an unknown row look
    // loaded.
    g_Setcpinfos_times(4444);
    g_Setcpinfos_firstP(4444);
    EXPECT_FALSE(g_Getcpinfos().count(4444));
}

TEST_F(PersonalProgressTest, TheFirstPassIsTheLastEnteredRowsOrOne) {
    // With nothing to judge by, the answer is 1. Only a last entered row whose record exists and
    // is uncleared gives 0.
    EXPECT_EQ(getSingleFBFirstPass(), 1) << "nothing entered";
    progress({{1002, false, 0}});
    setSingleLastEntered(1002);
    EXPECT_EQ(getSingleFBFirstPass(), 0);
    g_Setcpinfos_firstP(1002);
    EXPECT_EQ(getSingleFBFirstPass(), 1);
    setSingleLastEntered(4321);
    EXPECT_EQ(getSingleFBFirstPass(), 1) << "no record";
}

TEST_F(PersonalProgressTest, DailyCountsHandTheSeventhEntriesOnAndAMissingOneReadsZero) {
    netData::stVipDayTimes msg;
    // Only the seventh entries carry 1 and 3; the others hold 0 and 9, so reading a neighbouring
    // index would show up in the pair.
    for (int k = 1; k <= 7; ++k) msg.add_instimes(k == 7 ? 1 : 0);
    for (int k = 1; k <= 7; ++k) msg.add_maxtimes(k == 7 ? 3 : 9);
    CallBack_2_15(msg);
    EXPECT_EQ(g_GetSingleTicket(), (std::pair<int64_t, int64_t>{1, 3}));
    // The empty message has no seventh entry; it must read as zero and also overwrite the 1 and 3
    // from before.
    CallBack_2_15(netData::stVipDayTimes());
    EXPECT_EQ(g_GetSingleTicket(), (std::pair<int64_t, int64_t>{0, 0}));
}

TEST_F(PersonalProgressTest, QuickBuyCountsTicketsAndShowsItsRefusalsByCode) {
    progress({{1001, true, 0}}, 1);
    netData::stQuickBuyItem ok;
    ok.set_retcode(0);
    ok.set_itemid(static_cast<int32_t>(kTicket));
    CallBack_4_122(ok);
    EXPECT_EQ(singleTicketsBought().today, 2);
    EXPECT_EQ(singleTicketsBought().sinceHub, 0) << "no row selected yet";

    setSingleSelectedRow(1001);
    CallBack_4_122(ok);
    EXPECT_EQ(singleTicketsBought().sinceHub, 1);
    netData::stQuickBuyItem other = ok;
    other.set_itemid(11101);
    // today rises with each accepted reply, 1 to 4 over the three, this item included. sinceHub
    // needs both the ticket's id and a selected row, so it stays at 1.
    CallBack_4_122(other);
    EXPECT_EQ(singleTicketsBought().today, 4);
    EXPECT_EQ(singleTicketsBought().sinceHub, 1) << "another item is not the ticket";
    setZeroTempBuyTicketTime();
    EXPECT_EQ(singleTicketsBought().sinceHub, 0);

    // A refusal leaves the purchase count alone, and four of the five codes have a message.
    for (const int code : {1, 2, 3, 4, 5}) {
        netData::stQuickBuyItem refused;
        refused.set_retcode(code);
        CallBack_4_122(refused);
    }
    EXPECT_EQ(shown(), (std::vector<int>{44001, 44002, 44004, 44005})) << "3 is silent";
    EXPECT_EQ(singleTicketsBought().today, 4);
}

}  // namespace
