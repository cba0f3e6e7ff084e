// The mount messages of family 19: the requests the senders put on the wire, what each reply
// stores in the manager, the screens it refreshes in order and the refusals it shows.
#include <gtest/gtest.h>

#include "MountsFixture.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemRefresh.h"

namespace {

using namespace client;
using testsupport::MountsFixture;

// Plays the server's side. reply() and rideChange() feed messages into the socket, and the tests
// then look at the manager's records, the requests sent in return and the messages shown. The
// handlers run during the feed, so results are checked without running a frame.
class MountsMessagesTest : public MountsFixture {
protected:
    template <class Msg>
    void reply(int b, int code, const netData::SingleRideInfo& ride) {
        Msg msg;
        msg.set_thecode(code);
        // The reply types name their mount field either info or theinfo. The requires test picks
        // the one Msg has, and the other branch is discarded at compile time, so one helper serves
        // both kinds.
        if constexpr (requires { msg.mutable_info(); }) {
            *msg.mutable_info() = ride;
        } else {
            *msg.mutable_theinfo() = ride;
        }
        socket.feed(make_cmd(19, b), msg);
    }
    // Needs its own helper because this reply carries an id and a status instead of a whole mount
    // record. Status 1 mounts, 0 dismounts, and a code other than 0 is a refusal.
    void rideChange(int rideid, int status, int code) {
        netData::stRideStatusChange_Ret msg;
        msg.set_rideid(rideid);
        msg.set_ridestatus(status);
        msg.set_thecode(code);
        socket.feed(make_cmd(19, 36), msg);
    }
};

TEST_F(MountsMessagesTest, SendersFillTheirFields) {
    // Despite its name this asks to activate one mount; it does not fetch the list.
    g_sendMsgGetMounts(200);
    EXPECT_EQ(socket.last<netData::stActiveRide>(make_cmd(19, 33)).rideid(), 200);
    g_sendMsgChangMounts(300, 0);
    const auto change = socket.last<netData::stRideStatusChange>(make_cmd(19, 35));
    EXPECT_EQ(change.rideid(), 300);
    EXPECT_EQ(change.ridestatus(), 0);
    g_sendMsgUpMountsLev(100, 11101, 7);
    const auto eat = socket.last<netData::stQueryRideEat>(make_cmd(19, 37));
    EXPECT_EQ(eat.rideid(), 100);
    EXPECT_EQ(eat.itemid(), 11101);
    EXPECT_EQ(eat.count(), 7);
    g_sendMsgUpMountsLevStrong(100);
    EXPECT_EQ(socket.last<netData::stQueryRideGrade>(make_cmd(19, 39)).rideid(), 100);
    g_sendMsgUpMountsStart(100);
    // Sent twice on purpose: the list of commands below must hold 19-53 two times in a row.
    g_sendMsgUpMountsStart(100);
    EXPECT_EQ(socket.last<netData::stGradeRideStar>(make_cmd(19, 53)).rideid(), 100);
    g_sendMsgFly(100, 1);
    const auto fly = socket.last<netData::stQueryFlyAttrRide>(make_cmd(19, 57));
    EXPECT_EQ(fly.rideid(), 100);
    EXPECT_EQ(fly.usesuper(), 1);
    // The whole list is compared, in order, so an extra request from one of the senders would fail
    // here as well.
    EXPECT_EQ(socket.commands(),
              (std::vector<int>{make_cmd(19, 33), make_cmd(19, 35), make_cmd(19, 37), make_cmd(19, 39),
                                make_cmd(19, 53), make_cmd(19, 53), make_cmd(19, 57)}))
        << "no pending guard: each tap sends";
}

TEST_F(MountsMessagesTest, TheFullListFillsTheManagerWithoutARefresh) {
    // Opened while mount 200 is unowned, so that a redraw after the list arrives would show.
    engine::Node* detail = UI_Mounts_Detail(mounts().getOneMountsData(200));
    ASSERT_TRUE(detail);
    allRides({info(100, 2, 30, 2, {10, 20}), info(200, 1, 0, 1)}, 100);
    // Mount 200 is owned by now, but the panel still has this widget hidden from the time it was
    // opened.
    EXPECT_FALSE(FindWidByTagEx(detail, 41139)->isVisible()) << "the open detail is not refreshed";
    EXPECT_TRUE(mount(100).isEmployed);
    // The state of a ridden mount is its own id; the others hold 0.
    EXPECT_EQ(mount(100).state, 100);
    EXPECT_EQ(mount(200).state, 0);
    EXPECT_FALSE(mount(300).isEmployed);
}

TEST_F(MountsMessagesTest, ActivatingMount100RidesItAtOnceAndOthersOnlyActivate) {
    messageRows({107001, 107002});
    reply<netData::stActiveRideRet>(34, 0, info(100, 1, 0, 1));
    EXPECT_TRUE(mount(100).isEmployed);
    // The activation reply makes the client send the ride request by itself; nothing was tapped.
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(19, 35)});
    const auto ride = socket.last<netData::stRideStatusChange>(make_cmd(19, 35));
    EXPECT_EQ(ride.rideid(), 100);
    EXPECT_EQ(ride.ridestatus(), 1);
    EXPECT_EQ(mount(100).state, 0) << "ridden only when the ride reply comes";
    rideChange(100, 1, 0);
    EXPECT_EQ(mount(100).state, 100);

    reply<netData::stActiveRideRet>(34, 0, info(200, 1, 0, 1));
    // Still the one request sent for mount 100 above.
    EXPECT_EQ(socket.count(make_cmd(19, 35)), 1) << "only mount 100 is ridden on activation";
    EXPECT_TRUE(mount(200).isEmployed);
    // A code of 1 shows 107000 + 1, and the record that comes with the refusal is not stored.
    reply<netData::stActiveRideRet>(34, 1, info(300, 1, 0, 1));
    EXPECT_FALSE(mount(300).isEmployed);
    EXPECT_EQ(shown(), std::vector<int>{107001});
}

TEST_F(MountsMessagesTest, RideChangesMoveTheMarkAndRefusalsShowNothing) {
    allRides({info(100, 1, 0, 1), info(200, 1, 0, 1)}, 100);
    // Only the new mount is named, yet the mark must also leave mount 100, as one mount at most is
    // ridden.
    rideChange(200, 1, 0);
    EXPECT_EQ(mount(100).state, 0);
    EXPECT_EQ(mount(200).state, 200);
    rideChange(100, 1, 2);
    EXPECT_EQ(mount(200).state, 200) << "a refused change is dropped";
    // Id 0 with status 0 dismounts whichever mount is ridden, here 200.
    rideChange(0, 0, 0);
    EXPECT_EQ(mount(200).state, 0);
    EXPECT_TRUE(shown().empty());
}

TEST_F(MountsMessagesTest, FeedAdvanceStarAndFlightRepliesStoreThenRefreshInOrder) {
    messageRows({108004, 109002, 134003});
    allRides({info(100, 1, 0, 1)}, 0);
    // Each of the four replies carries a whole record that differs from the last in the value
    // checked next, so each check belongs to its own reply.
    reply<netData::stQueryRideEat_Ret>(38, 0, info(100, 1, 80, 1));
    EXPECT_EQ(mount(100).nowexp, 80);
    reply<netData::stQueryRideGrade_Ret>(40, 0, info(100, 3, 0, 1));
    EXPECT_EQ(mount(100).ridelev, 3);
    reply<netData::stGradeRideStar_Ret>(54, 0, info(100, 3, 0, 2));
    EXPECT_EQ(mount(100).flylev, 2);
    reply<netData::stQueryFlyAttrRide_Ret>(58, 0, info(100, 3, 0, 2, {40, 0, 0, 0}));
    EXPECT_EQ(mount(100).flyvalue[0], 40);
    EXPECT_FALSE(GetVisibleUI_Mounts_FlyOver()) << "no mount shown yet: no result popup";

    // Refusals: feeding, advance and flight show base + code; a star-up shows nothing.
    reply<netData::stQueryRideEat_Ret>(38, 4, info(100, 4, 0, 1));
    reply<netData::stQueryRideGrade_Ret>(40, 2, info(100, 4, 0, 1));
    reply<netData::stGradeRideStar_Ret>(54, 3, info(100, 4, 0, 3));
    reply<netData::stQueryFlyAttrRide_Ret>(58, 3, info(100, 4, 0, 1));
    // 108000 + 4, 109000 + 2 and 134000 + 3; the star reply's code 3 leaves no entry between them.
    EXPECT_EQ(shown(), (std::vector<int>{108004, 109002, 134003}));
    EXPECT_EQ(mount(100).ridelev, 3) << "a refusal changes nothing";
    EXPECT_EQ(mount(100).flylev, 2);
}

TEST_F(MountsMessagesTest, EveryBagChangePushesTheMountDotAndTheActivationCheck) {
    runItemHook("mountRedPoint", {});
    // Both dots are pushed even when unlit, so the map holds two false entries rather than being
    // empty.
    EXPECT_EQ(dots, (std::map<int, bool>{{57, false}, {53107, false}}));
    allRides({info(100, 1, 0, 1)}, 0);
    // Gives the owned mount 100 an exp item to be fed with, which lights the dots; the two of
    // 11301 in the next line are the price of mount 200.
    holdInBag(11101, 1);
    holdInBag(11301, 2);
    // Filling the bag does not update canEmploy by itself; the check has to be run by a hook.
    EXPECT_FALSE(mount(200).canEmploy);
    runItemHook("mountRedPoint", {});
    runItemHook("setCanEmployMounts", {});
    EXPECT_EQ(dots[57], true);
    EXPECT_EQ(dots[53107], true);
    EXPECT_TRUE(mount(200).canEmploy);
}

// The activation check runs in the item refresh at the frame; a handler of the same read
// that asks for a mount before it finds the check done on the bag as it is.
TEST_F(MountsMessagesTest, ABagChangeIsSeenBeforeTheFramesRefresh) {
    allRides({info(100, 1, 0, 1)}, 0);
    holdInBag(11101, 1);
    holdInBag(11301, 2);
    EXPECT_FALSE(mount(200).canEmploy) << "nothing told the manager yet";
    // The setCanEmployMounts hook is not run here. The content-changed hook is enough for the next
    // lookup to see the two items.
    runItemHook(kBagContentChanged, {});
    EXPECT_TRUE(mount(200).canEmploy);
    EXPECT_TRUE(MountsDataManage().getAllMountsData().size() > 1);
}

}  // namespace
