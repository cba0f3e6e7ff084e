// The go-to dispatch: what each kind of daily-list entry leads to, the not-made types, the
// soul-banner copy's two ways, and the reminder slot's dispatch by day-activity index.
#include <gtest/gtest.h>

#include "ActivitiesFixture.h"
#include "about_logic_3.pb.h"
#include "client/instances/InstanceCalls.h"

namespace {

using namespace client;

// Each test calls the dispatch directly and judges it by what reaches the socket, by the messages
// shown or by a flag.
class ActivityGoToTest : public activitiestest::ActivitiesFixture {
protected:
    std::vector<int> messages() const override { return {32003}; }
};

TEST_F(ActivityGoToTest, TypesWithoutAFeatureShowTheNotMadeMessage) {
    for (int type : {0, 1, 5, 15, 23, 99}) {
        // A message left by the previous type would satisfy the assertion for this one, so each
        // round starts with none shown.
        resetSysMsg();
        g_OpenPanel_huoyue(type);
        ASSERT_TRUE(shownMsg(32003)) << type;
        EXPECT_EQ(shownMsg(32003)->_sMsg, "相关功能暂未制作！") << type;
    }
}

TEST_F(ActivityGoToTest, RequestTypesSendTheirEmptyRequest) {
    struct Case {
        int type, cmd;
    };
    for (const Case c : {Case{20, make_cmd(2, 24)}, Case{21, make_cmd(28, 133)}, Case{26, make_cmd(7, 70)}}) {
        // Emptied for each case, so the command list must hold exactly this case's request and
        // nothing sent besides it.
        socket.clear();
        g_OpenPanel_huoyue(c.type);
        EXPECT_EQ(socket.commands(), std::vector<int>{c.cmd}) << c.type;
        EXPECT_TRUE(socket.sent().back().body.empty()) << c.type;
    }
    EXPECT_FALSE(shownMsg(32003));
}

TEST_F(ActivityGoToTest, TheDailyBountyFliesToItsNpc) {
    // The test writes the row itself, so the map and point expected in the packet can come from
    // nowhere but this entry.
    writeTable("mydb_npcgen_tbl", R"({"51076": {"MapID": 1002, "PointX": 33, "PointY": 44}})");
    g_OpenPanel_huoyue(13);
    const auto fly = socket.last<netData::stMomentMove>(make_cmd(2, 141));
    EXPECT_EQ(fly.dwmapid(), 1002);
    EXPECT_EQ(fly.dwnpcid(), 51076);
    EXPECT_EQ(fly.swx(), 33);
    EXPECT_EQ(fly.swy(), 44);
    EXPECT_EQ(fly.dwtargettype(), 1);
}

TEST_F(ActivityGoToTest, ThePersonalInstancesClearTheNewInstanceFlag) {
    EXPECT_FALSE(singleFBClicked2());
    g_OpenPanel_huoyue(16);
    EXPECT_TRUE(singleFBClicked2());
}

TEST_F(ActivityGoToTest, TheReminderDispatchTakesTheLowestEntryOfTheIndex) {
    // Index 9 has two entries, written with the higher id first: row 8 (type 20) sends 2-24, row
    // 12 (type 26) would send 7-70. Seeing 2-24 shows that the id decides, not the order of
    // writing.
    writeTable("mydb_DailyActivity_tbl", R"({"12": {"timeHuodong": 9, "dwType": 26},
        "8": {"timeHuodong": 9, "dwType": 20}, "3": {"timeHuodong": 4, "dwType": 21}})");
    g_OpenLimitAcitity(9);
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(2, 24)});
    // The socket is not cleared in between, so an unchanged list of one command proves that this
    // call sent nothing.
    g_OpenLimitAcitity(77);
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(2, 24)}) << "no entry names 77";
    EXPECT_FALSE(shownMsg(32003));
}

}  // namespace
