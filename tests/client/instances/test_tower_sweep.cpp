// The sky tower's sweep screen: the loop of one request per floor after the floor's stamps,
// the boxes, the trader question, stop and close.
#include <gtest/gtest.h>

#include <limits>

#include "TowerFixture.h"
#include "about_fight.pb.h"
#include "client/frame/Commands.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceEnter.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;

// Plays the server's side of the tower sweep and checks that the screen asks for one floor at a
// time. sweepFrom opens the screen with a chosen progress, a tap on start sends request 7-63, and
// swept supplies the 7-64 answer that adds a box. The rewards of a box are then stamped in one
// after another, and the next request waits for the last stamp. Progress, boxes and the trader
// question are shared client state, so the helpers look the screen up afresh on each call.
class TowerSweepTest : public testsupport::TowerFixture {
protected:
    // The entry dialog's sweep press on a difficulty whose climb stands at `now` floors.
    void sweepFrom(const char* type, int index, int now) {
        PushUI(UI_Main_FuBen_Enter(type, nullptr));
        // index counts difficulties from 1 and the page data from 0. The progress is written
        // before the sweep screen is built.
        FuBen_Page4_Data()[static_cast<size_t>(index - 1)].nNowFloors = now;
        FuBen_Page4_Data()[static_cast<size_t>(index - 1)].nTopFloor = 20;
        PushUI(UI_TTT_SDang(kTowerDegrees[index - 1].copyNumber, index));
        First_In = true;
        // Dropping what was sent so far lets each run count its requests from 0.
        socket.clear();
    }
    // The server's answer for a floor (0-based) with `count` rewards.
    static void swept(int copy, int layer, int count) {
        netData::stTowerofBabelSweepRet msg;
        msg.set_retcode(0);
        msg.set_bycopynum(copy);
        msg.set_layerno(layer);
        for (int i = 0; i < count; ++i) {
            auto* item = msg.add_iteminfo();
            // The ids repeat after five, 908001 to 908005, while the counts keep rising, so a long
            // reply still holds valid entries.
            item->set_itemid(908001 + i % 5);
            item->set_itemnum(i + 1);
        }
        CallBack_7_64(msg);
    }
    static engine::Node* sweep() { return getSDangMainNode(); }
    static engine::ListView* boxes() { return dynamic_cast<engine::ListView*>(under(sweep(), kSDList)); }
    static engine::Node* box(size_t i) { return boxes()->getItems()[i]; }
    static int stampedSlots(engine::Node* b) {
        int n = 0;
        // isVisible adds 1 or 0 for each of the ten slots; a slot becomes visible when its stamp
        // falls.
        for (int k = 0; k < 10; ++k) n += FindWidByTag(b, kSDBoxSlot1 + k, kTowerSweepBoxLayout)->isVisible();
        return n;
    }
    int requests() const { return socket.count(make_cmd(7, 63)); }
};

TEST_F(TowerSweepTest, FromFloorTwelveEightRequestsFollowEachAfterItsStamps) {
    sweepFrom("通天塔01", 2, 12);
    EXPECT_TRUE(under(sweep(), kSDEmpty)->isVisible());
    EXPECT_FALSE(under(sweep(), kSDListFrame)->isVisible());
    tap(under(sweep(), kSDStart));
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(socket.last<netData::stTowerofBabelSweep>(make_cmd(7, 63)).bycopynum(), 12);
    // Layers count from 0, so 12 is floor 13 and the loop answers layers 12 to 19, eight in all.
    for (int layer = 12; layer < 20; ++layer) {
        swept(12, layer, 3);
        EXPECT_FALSE(under(sweep(), kSDStart)->isVisible()) << "running";
        EXPECT_EQ(under(sweep(), kSDStop)->isVisible(), layer < 19) << "the last floor finishes";
        // A stamp falls every 0.3 s: none at 0.29 s, one at 0.31 s, and three after two more
        // frames of 0.3 s.
        frames(1, 0.29f);
        EXPECT_EQ(stampedSlots(box(static_cast<size_t>(layer - 12))), 0);
        frames(1, 0.02f);
        EXPECT_EQ(stampedSlots(box(static_cast<size_t>(layer - 12))), 1);
        // For layer 12 this is 1, the request from the start button; the next one must wait until
        // all three rewards are stamped.
        EXPECT_EQ(requests(), layer - 11) << "no request before the last stamp";
        frames(2, 0.3f);
        EXPECT_EQ(stampedSlots(box(static_cast<size_t>(layer - 12))), 3);
    }
    EXPECT_EQ(requests(), 8) << "after floor 20 nothing more";
    EXPECT_EQ(sDangBoxCount(), 8);
    EXPECT_EQ(sDangLook(), SDangLook::Finished);
    // The first box is layer 12, shown to the player as floor 13.
    EXPECT_EQ(texts(FindWidByTag(box(0), kSDBoxFloor, kTowerSweepBoxLayout)), "13");
    EXPECT_FLOAT_EQ(box(0)->getContentSize().height, 173) << "fewer than six rewards: one row";
}

TEST_F(TowerSweepTest, ATenRewardLimitTwoRowsAndTheNoneBoxGoesOnAtOnce) {
    sweepFrom("通天塔01", 2, 0);
    tap(under(sweep(), kSDStart));
    swept(12, 0, 12);
    // Two rows of slots make the box 100 higher than the one-row height of 173.
    EXPECT_FLOAT_EQ(box(0)->getContentSize().height, 273);
    // Twelve frames of 0.3 s would be enough for twelve stamps, so ten is a real limit and not a
    // lack of time.
    frames(12, 0.3f);
    EXPECT_EQ(stampedSlots(box(0)), 10) << "the first ten only";
    EXPECT_EQ(requests(), 2);
    engine::Node* slot = FindWidByTag(box(0), kSDBoxSlot1, kTowerSweepBoxLayout);
    // The slot is back at normal size once its stamp is over.
    EXPECT_FLOAT_EQ(slot->getScale(), 1);

    swept(12, 1, 0);
    // A box without rewards is 100 high and shows 无 in place of the slots.
    EXPECT_FLOAT_EQ(box(1)->getContentSize().height, 100);
    EXPECT_EQ(texts(FindWidByTag(box(1), kSDBoxNone, kTowerSweepBoxLayout)), "无");
    EXPECT_EQ(requests(), 3) << "no stamps: the next request at once";
}

TEST_F(TowerSweepTest, ATraderFloorAsksWhileTheToggleIsOn) {
    sweepFrom("通天塔", 1, 2);  // floor 3 of the first difficulty holds a trader
    tap(under(sweep(), kSDStart));
    // With two floors done the next is floor 3, so the question comes up first and the request is
    // held back.
    EXPECT_EQ(requests(), 0);
    ASSERT_NE(get_TTT_SDang_ShopTip_MainNode(), nullptr);
    tap(under(get_TTT_SDang_ShopTip_MainNode(), kSDTraderSweepOn));
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(get_TTT_SDang_ShopTip_MainNode(), nullptr);

    CloseUI_TTT_SDang();
    sweepFrom("通天塔", 1, 2);
    tap(under(sweep(), kSDStart));
    tap(under(get_TTT_SDang_ShopTip_MainNode(), kSDTraderEnter));
    // Entering sends 20-3 for the tower itself instead of a sweep request.
    EXPECT_EQ(socket.count(make_cmd(20, 3)), 1);
    EXPECT_EQ(get_TTT_SDang_ShopTip_MainNode(), nullptr);
    EXPECT_EQ(sweep(), nullptr) << "entering closes both";

    // The toggle off: the trader floor is swept without a question.
    sweepFrom("通天塔", 1, 2);
    // One tap turns the toggle off, as it starts out ticked.
    tap(under(sweep(), kSDToggle));
    EXPECT_FALSE(under(sweep(), kSDTick)->isVisible());
    tap(under(sweep(), kSDStart));
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(get_TTT_SDang_ShopTip_MainNode(), nullptr);
    CloseUI_TTT_SDang();
    // Copy 6 with index 1 is the first difficulty again, opened this time without any preparation,
    // to read the toggle's starting state.
    PushUI(UI_TTT_SDang(6, 1));
    EXPECT_TRUE(under(sweep(), kSDTick)->isVisible()) << "the toggle is on again after a close";
}

TEST_F(TowerSweepTest, AStopLeavesThePendingFloorToBeShownAndSendsNothingMore) {
    sweepFrom("通天塔01", 2, 12);
    tap(under(sweep(), kSDStart));
    // The close button is disabled while the sweep runs and works again after a stop.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(under(sweep(), kSDClose))->isTouchEnabled());
    tap(under(sweep(), kSDStop));
    EXPECT_EQ(shown().back(), 43005);
    EXPECT_TRUE(under(sweep(), kSDStart)->isVisible());
    EXPECT_FALSE(under(sweep(), kSDStop)->isVisible());
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(under(sweep(), kSDClose))->isTouchEnabled());
    // The request for this floor was sent before the stop, so its answer is still shown as a box.
    swept(12, 12, 2);
    EXPECT_EQ(boxes()->getItems().size(), 1u) << "the pending floor's box";
    // Two rewards need 0.6 s of stamps; 0.9 s goes past the moment when a running sweep would ask
    // again.
    frames(3, 0.3f);
    EXPECT_EQ(requests(), 1) << "and no further request";
    tap(under(sweep(), kSDCorner));
    EXPECT_EQ(sweep(), nullptr);
    // Closing the screen also empties the shared box count.
    EXPECT_EQ(sDangBoxCount(), 0);
}

}  // namespace

namespace {

// A hostile server that answers far more floors than the tower has, or a layer at the limit
// of its integer: the boxes stop at the tower's floors and the floor text stays exact.
TEST_F(TowerSweepTest, RepliesBeyondTheTowersFloorsAddNoBoxes) {
    sweepFrom("通天塔01", 2, 0);
    // The shown floor is layer + 1, which here no longer fits in 32 bits, so the sum has to be
    // made in a wider type.
    swept(12, std::numeric_limits<int32_t>::max(), 0);
    EXPECT_EQ(texts(FindWidByTag(box(0), kSDBoxFloor, kTowerSweepBoxLayout)), "2147483648");
    // One box exists already, so the repeated replies can add just kTowerFloors - 1 more. The same
    // layer is sent each time: repeats are not merged, and only the total stops them.
    for (int i = 0; i < 1000; ++i) swept(12, 3, 1);
    EXPECT_EQ(sDangBoxCount(), kTowerFloors);
    EXPECT_EQ(boxes()->getItems().size(), static_cast<size_t>(kTowerFloors));
}

}  // namespace
