// The families the lottery meets: the snapshot's buttons of families 6, 9 and 11 with the
// wheel's dot and the lottery screens it closes, the screens 28-128 opens, the details 28-130
// hands on or refuses, and the daily reset's close of the wheel.
#include <gtest/gtest.h>

#include "about_activities_2.pb.h"
#include "client/events/OperatingEvents.h"
#include "client/events/EventFamilies.h"
#include "client/events/EventHooks.h"
#include "BoardFixture.h"
#include "client/lottery/LuckyStar.h"
#include "client/lottery/PrizePool.h"
#include "client/world/WorldMsgHooks.h"

using namespace client;

namespace {

// Drives the event family callbacks directly and reads their effect from the HUD hooks and the
// screens' roots. The hooks are replaced with lambdas that write into shown and dots, so a test
// sees which buttons were switched and to what. A 28-13 snapshot is the full list of families: one
// that it no longer names loses its button and its open screens. 28-128 opens a family's screen,
// which has to happen before 28-130 details are sent for it.
class EventFamiliesTest : public lotterytest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadEventScreens());
        eventHudHooks().setLotteryActivity = [this](bool on) { shown["lottery"] = on; };
        eventHudHooks().setLuckyStar2 = [this](bool on) { shown["star2"] = on; };
        eventHudHooks().setBigRich = [this](bool on) { shown["board"] = on; };
        // Keeps the wheel's tag alone, so dots that other features switch do not disturb the exact
        // comparison of the list.
        worldMsgHudHooks().functionTipsShow = [this](int tag, bool on) {
            if (tag == 11630) dots.emplace_back(tag, on);
        };
    }
    void TearDown() override {
        CloseUI_Lottery_Activity();
        CloseUI_LuckyStar2();
        // The lambdas hold this, so they must be gone before the fixture is destroyed.
        eventHudHooks() = EventHudHooks();
        worldMsgHudHooks() = WorldMsgHudHooks();
        resetEventFamilies();
        resetPrizePool();
        BoardFixture::TearDown();
    }
    static void families(std::vector<std::pair<int, int>> list) {
        netData::stNoticeOAInitInfo m;
        for (auto [id, dot] : list) {
            auto* e = m.add_infos();
            e->set_mainid(id);
            e->set_reddot(dot);
        }
        CallBack_28_13(m);
    }
    static netData::stLeftRedDot opened(int family, int row) {
        netData::stLeftRedDot m;
        m.set_mainid(family);
        m.add_infos()->set_subid(row);
        return m;
    }
    std::map<std::string, bool> shown;
    std::vector<std::pair<int, bool>> dots;
};

TEST_F(EventFamiliesTest, TheSnapshotShowsTheFamiliesButtonsAndClosesWhatItDrops) {
    // Family 2 is listed with a dot yet adds no entry to either record. Both are compared whole,
    // so an extra button or dot would fail the test.
    families({{6, 1}, {9, 0}, {11, 0}, {2, 1}});
    EXPECT_EQ(shown, (std::map<std::string, bool>{{"board", true}, {"lottery", true}, {"star2", true}}));
    EXPECT_EQ(dots, (std::vector<std::pair<int, bool>>{{11630, true}})) << "the wheel's dot";

    CallBack_28_128(opened(6, 601));
    CallBack_28_128(opened(9, 901));
    openBoard({.board = 1});
    ASSERT_TRUE(lotteryWheelRoot());
    ASSERT_TRUE(luckyStar2Root());

    // Leaves out 6 and 11 but keeps 9, so one snapshot tests both the closing and the keeping. The
    // flags were true before, so false here means the hooks were called again.
    families({{9, 0}});
    EXPECT_FALSE(shown["lottery"]);
    EXPECT_FALSE(shown["board"]);
    EXPECT_FALSE(lotteryWheelRoot());
    EXPECT_FALSE(zillionaireRoot());
    EXPECT_TRUE(luckyStar2Root()) << "family 9 is still listed";
}

TEST_F(EventFamiliesTest, DetailsGoToTheirFamilyOrAreRefusedAndTheDailyResetClosesTheWheel) {
    CallBack_28_128(opened(6, 601));
    netData::stQueryDetailOAInfo_RET d;
    d.set_mainid(6);
    d.set_subid(601);
    d.set_dbindexvalue(4321);
    CallBack_28_130(d);
    EXPECT_EQ(nDBIndexValue, 4321);
    d.set_thecode(2);
    // The refused message carries a different value, 1, so a handler that stored it before testing
    // the code would be caught.
    d.set_dbindexvalue(1);
    CallBack_28_130(d);
    EXPECT_EQ(nDBIndexValue, 4321) << "a refusal hands nothing on";

    CallBack_28_178(netData::stClearDay());
    EXPECT_FALSE(lotteryWheelRoot());
}

}  // namespace
