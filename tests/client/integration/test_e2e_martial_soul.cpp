// The martial soul end to end against its scenario: the state and the locks of the world's
// first messages, the screen's ring at the step's angle, the upgrade with its throttle, the
// success's balls and marks, a level's completion, the refusal, the value change that redraws
// nothing, the lock list read through the wired source and the tip's lock and unlock, the
// appearance pages from level 3 on.
#include "about_equip.pb.h"
#include "client/equip/EquipTip.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/realm/WuHunAppearance.h"
#include "client/realm/WuHunLock.h"
#include "client/realm/WuHunScreen.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "client/support/NodeText.h"

using namespace client;
using e2e::cmd;

namespace {

// The scenario starts with the first two swords locked and the third unlocked, which gives the
// lock test one sword to lock and one to unlock.
constexpr int64_t kSword1 = 5000005801, kSword2 = 5000005802, kSword3 = 5000005803;

class MartialSoulEndToEndTest : public e2e::ClientPeerTest {
protected:
    // Waits for the state, both locks and the third sword, since the tests read them straight
    // away. A fatal assertion here only returns from this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("martial-soul.json"));
        ASSERT_TRUE(until([] {
            const Actor_Data* me = Player_GetPlayers();
            return me && me->tWuHunInfo && me->tWuHunInfo->dwID == 15 &&
                   tGetWuHunLocalLockList().size() == 2 && Item_GetItem(kSword3);
        }));
    }
    // The screen opened as the hub's tab opens it, once its opening has run.
    void openScreen() {
        engine::Node* root = UI_newWuHun();
        ASSERT_NE(root, nullptr);
        PushUI(root);
        ASSERT_TRUE(until([] { return newWuHunProcessPart() && newWuHunProcessPart()->nFast == 0; }));
        frames(40);
    }
    // Looks the widget up under the screen open at the moment of the call, so it still works after
    // a close and reopen.
    static engine::Node* at(int tag) { return FindWidByTagEx(getNewWuHunNode(), tag); }
    // Valid only while the screen is open, as the process part is dereferenced unchecked.
    static double ring() { return newWuHunProcessPart()->uActionAni.nProcessNumber; }
    static std::optional<std::string> mark(int n) {
        return newWuHunProcessPart()->NewWuHunIcon.markOf(n);
    }
};

// Eight steps make a level: id 15 is level 2 step 7, 16 is step 8, and 17 is level 3 step 1. The
// first two upgrades are granted and the third is refused.
TEST_F(MartialSoulEndToEndTest, TheUpgradeMovesTheRingCompletesTheLevelAndRefusalsRedrawNothing) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(Player_GetPlayers()->nWuhunMoney, 2500);
    ASSERT_NO_FATAL_FAILURE(openScreen());
    // Six segments of 45 degrees give 270.
    EXPECT_EQ(ring(), 270) << "step 7 opens at six segments";
    EXPECT_EQ(mark(7), "44157_start");

    tap(at(kNwhUpgrade));
    tap(at(kNwhUpgrade));
    ASSERT_TRUE(peerGot(cmd(18, 23)));
    ASSERT_TRUE(until([] { return Player_GetPlayers()->tWuHunInfo->dwID == 16; }));
    EXPECT_EQ(peer_->messages(cmd(18, 23)).size(), 1u) << "the second tap within 3 s";
    int balls = 0;
    // Balls are recognised by their z-order alone, each match adding 1 to the count.
    for (const auto& child : getNewWuHunNode()->getChildren()) balls += child->getLocalZOrder() == kNwhBallZ;
    EXPECT_EQ(balls, 6);
    // The mark changes some time after the id does, so the ring is read only once the mark has
    // changed.
    ASSERT_TRUE(until([] { return mark(7) == std::optional<std::string>("44159_start"); }));
    EXPECT_EQ(ring(), 316);

    // The throttle must have run out by the next tap, or no second 18-23 would reach the peer.
    frames(120);
    tap(at(kNwhUpgrade));
    ASSERT_TRUE(peerGot(cmd(18, 23), 2));
    ASSERT_TRUE(until([] { return Player_GetPlayers()->tWuHunInfo->dwID == 17; }));
    ASSERT_TRUE(until([] { return mark(1) == std::optional<std::string>("44157_start"); }));
    EXPECT_EQ(ring(), 0) << "the ring filled and starts empty";
    EXPECT_EQ(mark(2), std::nullopt);
    EXPECT_NE(FindWidByTagEx(at(kNwhCore), kNwhBurstTag), nullptr);

    // Taken before the wait for the new value, so that a redraw caused by it would show as a
    // different text.
    const std::string cost = testsupport::textUnder(at(kNwhCost));
    ASSERT_TRUE(until([] { return Player_GetPlayers()->nWuhunMoney == 900; }));
    frames(10);
    EXPECT_EQ(testsupport::textUnder(at(kNwhCost)), cost) << "the value change redraws nothing";

    frames(200);
    tap(at(kNwhUpgrade));
    ASSERT_TRUE(peerGot(cmd(18, 23), 3));
    // The refusal comes back over the network: wait for it rather than for a number of frames.
    EXPECT_TRUE(until([] {
        for (const SysMsgRecent& m : sysMsgRecentList())
            if (m._nMsgId == 56001) return true;
        return false;
    })) << "the refusal's message";
    // Gives a wrong late change time to appear before the id and the ring are checked as
    // unchanged.
    frames(30);
    EXPECT_EQ(Player_GetPlayers()->tWuHunInfo->dwID, 17);
    EXPECT_EQ(ring(), 0);
}

TEST_F(MartialSoulEndToEndTest, TheLockListAnswersThroughTheWiredSourceAndTheTipLocksAndUnlocks) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_TRUE(g_equip_isLock(kSword1));
    EXPECT_TRUE(g_equip_isLock(kSword2));
    EXPECT_FALSE(g_equip_isLock(kSword3));

    // The dereference relies on enter() having waited for this sword.
    engine::Node* tip = UI_EquipmentInfoNew_Item(*Item_GetItem(kSword3), {.noButtons = std::nullopt, .lockMode = false});
    ASSERT_NE(tip, nullptr);
    PushUI(tip);
    frames(2);
    engine::Node* lock = FindWidByTagEx(tip, kTipBtnLock);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isVisible());
    tap(lock);
    ASSERT_TRUE(peerGot(cmd(18, 13)));
    EXPECT_EQ(lastBody<netData::stLockItemWuHun>(cmd(18, 13)).item64id(), kSword3);
    // The peer holding the request does not mean the client's lock list has changed, so that is
    // waited for separately.
    ASSERT_TRUE(until([] { return g_equip_isLock(kSword3); }));

    engine::Node* again = UI_EquipmentInfoNew_Item(*Item_GetItem(kSword1), {.noButtons = std::nullopt, .lockMode = false});
    ASSERT_NE(again, nullptr);
    PushUI(again);
    frames(2);
    // The first tip was not closed, so the search starts from the new tip's own root.
    engine::Node* unlock = FindWidByTagEx(again, kTipBtnUnlock);
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->isVisible());
    tap(unlock);
    ASSERT_TRUE(peerGot(cmd(18, 14)));
    EXPECT_EQ(lastBody<netData::stUnlockItemWuHun>(cmd(18, 14)).item64id(), kSword1);
    ASSERT_TRUE(until([] { return !g_equip_isLock(kSword1); }));
}

TEST_F(MartialSoulEndToEndTest, TheAppearancePagesOpenFromLevelThreeOn) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openScreen());
    auto* appearance = dynamic_cast<engine::Widget*>(at(kNwhAppearance));
    ASSERT_NE(appearance, nullptr);
    EXPECT_FALSE(appearance->isTouchEnabled()) << "level 2";
    CloseUI_newWuHun();
    // Set on the client alone, without the peer, and while the screen is closed, so that the
    // reopened screen is built from level 3.
    Player_GetPlayers()->tWuHunInfo->dwID = 17;
    ASSERT_NO_FATAL_FAILURE(openScreen());
    // Found afresh, because the earlier pointer belongs to the closed screen.
    tap(at(kNwhAppearance));
    ASSERT_TRUE(GetVisibleUI_newWuHun02().value_or(false));
    EXPECT_EQ(newWuHun02Strip()->pageNumbers, std::vector<int>{3});
}

}  // namespace
