// Ground drops end to end against the items scenario: five drops appear east of the main
// role; standing next to each sends its pick-up request, and the client follows each of the
// server's answers: the picked-up item reaches the bag and the drop is forgotten, a refusal
// keeps the drop (someone else's is told once), another failure holds it back for a while.
#include "about_package.pb.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kPickedUp = 81101;
constexpr int64_t kBagFull = 81102;
constexpr int64_t kNotMine = 81103;
constexpr int64_t kProtected = 81104;
constexpr int64_t kFailed = 81105;

class DropsEndToEndTest : public e2e::ClientPeerTest {
protected:
    size_t requestsFor(int64_t tmpId) {
        size_t n = 0;
        for (const auto& m : peer_->messages(cmd(3, 54))) {
            netData::stPickupItem req;
            if (req.ParseFromString(m.body) && req.itemtmpid() == tmpId) ++n;
        }
        return n;
    }
    static bool known(int64_t tmpId) {
        return DropsManager::get_instance().all_drops_info.count(
                   ActorKey("Item-" + std::to_string(tmpId))) != 0;
    }
    // Steps the main role onto the cell west of the drop.
    static void standBeside(int64_t tmpId) {
        const DropItemDes& d = DropsManager::get_instance().all_drops_info.at(
            ActorKey("Item-" + std::to_string(tmpId)));
        Player_SetPos(std::nullopt, d.x - 1, d.y);
    }
};

TEST_F(DropsEndToEndTest, EachAnswerToAPickUpIsFollowed) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("items.json"));
    ASSERT_TRUE(until([] {
        for (int64_t id : {kPickedUp, kBagFull, kNotMine, kProtected, kFailed}) {
            if (!known(id)) return false;
        }
        return true;
    }));
    EXPECT_TRUE(Player_GetPlayers("Item-81101")) << "the drop is an actor of the world";
    EXPECT_EQ(requestsFor(kPickedUp), 0u) << "out of reach: nothing asked";

    standBeside(kPickedUp);
    ASSERT_TRUE(until([] { return Item_GetItem(5000001101) != nullptr; }));
    EXPECT_FALSE(known(kPickedUp)) << "a picked-up drop is forgotten";
    EXPECT_GE(requestsFor(kPickedUp), 1u);

    standBeside(kBagFull);
    ASSERT_TRUE(until([this] { return requestsFor(kBagFull) >= 2; }));
    EXPECT_TRUE(known(kBagFull)) << "refused: still there, asked on every scan";

    standBeside(kNotMine);
    ASSERT_TRUE(until([this] { return requestsFor(kNotMine) >= 3; }));
    // The peer has the requests; its refusals come on its own thread, frames later.
    EXPECT_TRUE(until(
        [] { return DropsManager::get_instance().cannot_pick_up_1.contains("Item-81103"); }));
    EXPECT_TRUE(known(kNotMine));

    standBeside(kProtected);
    ASSERT_TRUE(until([this] { return requestsFor(kProtected) >= 2; }));
    EXPECT_TRUE(known(kProtected));

    standBeside(kFailed);
    ASSERT_TRUE(
        until([] { return DropsManager::get_instance().pick_up_error_list.count(kFailed); }));
    const size_t asked = requestsFor(kFailed);
    run(1.4);  // two scans: held back
    EXPECT_EQ(requestsFor(kFailed), asked) << "another failure holds the drop back";
    ASSERT_TRUE(until([this, asked] { return requestsFor(kFailed) > asked; }, 5));
}

}  // namespace
