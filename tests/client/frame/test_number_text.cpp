// Number and time texts and dotted addresses: every case at the unit borders, where the
// comparisons are strict.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "client/support/FrameFixture.h"
#include "client/frame/DataTables.h"
#include "client/frame/LocalServer.h"
#include "client/frame/NumberText.h"
#include "engine/platform/Files.h"

using namespace client;

namespace {

// Checks the text functions against tables of inputs and expected texts: a value equal to a unit
// is still written in the smaller one, and the next whole number moves up, so 3600 reads 60分 and
// 3601 reads 1时. Each loop streams its input, so a failure names the row. The tests on the fixture
// also read the log, and one of them changes the shared resource root and data tables, which it
// puts back at its end.
struct Case {
    double value;
    const char* text;
};

TEST(NumberText, BigNumShowsOnlyTheLargestUnit) {
    // Above 10000 the value is counted in 万 and above 100000000 in 亿, with the rest cut off and
    // not rounded: 99999 gives 9万. Anything else is written as it is, fractions and negative
    // values included, so -50000 gets no unit.
    const Case cases[] = {
        {100000000, "10000万"}, {100000001, "1亿"}, {250000000, "2亿"},
        {12345678901, "123亿"}, {10001, "1万"},     {99999, "9万"},
        {10000, "10000"},       {9999, "9999"},     {0, "0"},
        {1234.5, "1234.5"},     {-50000, "-50000"}, {4000000000000, "40000亿"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Return_BigNum(c.value), c.text) << c.value;
    }
}

using NumberTextLog = testsupport::FrameFixture;  // debug mode on: cclog speaks

TEST_F(NumberTextLog, BigNumReadsTextsAndLogsItsArgument) {
    EXPECT_EQ(Return_BigNum("25000"), "2万");
    // Blanks around the number are dropped before it is read.
    EXPECT_EQ(Return_BigNum(" 9999 "), "9999");
    EXPECT_EQ(Return_BigNum(std::string("100000001")), "1亿");
    EXPECT_EQ(log.count("cclog: 数字化=25000"), 1);
    Return_BigNum(12.5);
    EXPECT_EQ(log.count("cclog: 数字化=12.5"), 1);

    // Text that is not a number comes back unchanged with one log line, and so does the empty
    // text, hence the count of 2.
    EXPECT_EQ(Return_BigNum("abc"), "abc");
    EXPECT_EQ(Return_BigNum(""), "");
    EXPECT_EQ(log.count("not a number"), 2);
}

TEST_F(NumberTextLog, TheEquipmentRowHookWritesItsRowToTheDebugLog) {
    const std::string previousRoot = engine::files().resourceRoot();
    engine::files().setResourceRoot(dir_.string());
    // With no table loaded the hook logs the missing row and returns; it does not load the table
    // itself.
    Get_Sprite_Reload();
    EXPECT_EQ(log.count("cclog: mydb_item_equip_tbl 15300010: no such row loaded"), 1);

    std::filesystem::create_directories(dir_ / "res/config");
    std::ofstream(dir_ / "res/config/mydb_item_equip_tbl.json")
        << R"({"15300010": {"Name": "青锋剑", "Level": 10}, "15300011": {"Name": "x"}})";
    loadDataTable("mydb_item_equip_tbl");
    Get_Sprite_Reload();
    // Level is written before Name although the file has them the other way round.
    EXPECT_EQ(log.count("cclog: mydb_item_equip_tbl 15300010: Level=10 Name=青锋剑"), 1);
    // The second row is in the file to show that the hook writes its own row alone.
    EXPECT_EQ(log.count("15300011"), 0);

    clearDataTables();
    engine::files().setResourceRoot(previousRoot);
}

TEST(NumberText, BigTimeShowsTheLargestUnit) {
    // The fraction is cut and only the largest unit is kept: 3661 is one hour and 61 seconds, and
    // reads 1时.
    const Case cases[] = {
        {0, "0秒"},     {59.7, "59秒"}, {60, "60秒"},    {61, "1分"},
        {3600, "60分"}, {3601, "1时"},  {3661, "1时"},   {86400, "24时"},
        {86401, "1天"}, {90000, "1天"}, {259200, "3天"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Return_BigTime(c.value), c.text) << c.value;
    }
}

TEST(NumberText, BigTimeAllWritesEveryUnitBelowTheLargest) {
    // Units below the largest are written even when they are zero. 90061.9 is cut to 90061 = 86400
    // + 3600 + 60 + 1, one of each unit, while 86401 leaves zero hours and minutes between the day
    // and the second.
    const Case cases[] = {
        {0, "0秒"},
        {59.7, "59秒"},
        {60, "60秒"},
        {61, "1分1秒"},
        {120, "2分0秒"},
        {3600, "60分0秒"},
        {3661, "1时1分1秒"},
        {7200.9, "2时0分0秒"},
        {86400, "24时0分0秒"},
        {86401, "1天0时0分1秒"},
        {90061.9, "1天1时1分1秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Return_BigTime_All(c.value), c.text) << c.value;
    }
}

TEST(NumberText, SmallTimeIsMinutesAndSecondsUncapped) {
    // Minutes do not carry into hours, and two digits are a minimum width: 6000 / 60 = 100 gives
    // 100:00.
    const Case cases[] = {
        {0, "00:00"},   {9, "00:09"},    {59.9, "00:59"}, {60, "01:00"},    {65, "01:05"},
        {600, "10:00"}, {3600, "60:00"}, {5999, "99:59"}, {6000, "100:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Return_SmallTime(c.value), c.text) << c.value;
    }
    testsupport::LogCapture log;
    // A negative time reads as zero and is logged with its value.
    EXPECT_EQ(Return_SmallTime(-3), "00:00");
    EXPECT_EQ(log.count("Return_SmallTime of -3"), 1);
}

TEST(NumberText, AddressesPutTheLowestByteFirst) {
    struct IpCase {
        uint32_t n;
        const char* text;
    };
    // Each part takes eight bits: in the third row 192 fills bits 0 to 7 and 20 fills bits 24 to
    // 31. The last row needs the full unsigned range.
    const IpCase cases[] = {
        {0, "0.0.0.0"},
        {127 + (1u << 24), "127.0.0.1"},
        {192 + 168 * 256 + 1 * 65536 + (20u << 24), "192.168.1.20"},
        {0xFFFFFFFFu, "255.255.255.255"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Return_IP_byInt(c.n), c.text) << c.n;
    }
}

}  // namespace
