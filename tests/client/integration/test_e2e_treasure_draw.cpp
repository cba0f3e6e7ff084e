// The treasure draw end to end against its scenario: the HUD's treasure button opens the
// screen with its pool, wins, chests and costs; a one draw with tickets and a ten draw for
// yuanbao through their popups and a draw again that the server refuses; a chest claim that
// flies its items and a refused one; the map refusal; a draw whose answer the dropped
// connection loses, and a draw sent again once the role is back in the world.
#include "about_activities_2.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Reconnect.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/ShanHaiBaoZang.h"
#include "client/world/Actors.h"
#include "client/support/NodeText.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class TreasureDrawEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* hud(int tag) { return FindWidByTag(getPlayerHeadNode(), tag); }
    static engine::Node* w(int tag) { return FindWidByTag(shanHaiRoot(), tag, "山海宝藏01"); }
    static engine::Node* r(int tag) { return FindWidByTag(shanHaiResultRoot(), tag, "山海宝藏02"); }
    static engine::Node* c(int tag) { return FindWidByTag(shanHaiChestRoot(), tag, "山海宝藏03"); }
    static std::string textOf(const engine::Node* node) { return testsupport::shownTextUnder(node); }
    // The HUD's treasure button, in the top row unfolded first where it is folded.
    void tapTreasureButton() {
        run(0.5);
        if (!topRowUnfolded()) {
            tap(hud(hudtag::kRowToggle));
            ASSERT_TRUE(until([] { return !topRowSliding(); }, 5));
        }
        tap(hud(hudtag::kShanHai));
    }
};

TEST_F(TreasureDrawEndToEndTest, TheHudOpensTheDrawWhoseDrawsChestsAndRefusalsFollowTheServer) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("treasure-draw.json"));
    ASSERT_TRUE(until([] { return Item_GetItemNumByModelID(kShanHaiTicket) == 3 && Player_GetPlayers()->yb == 500; }));
    keepShown({kShanHaiDrawRefusedBase + 3, kShanHaiClaimRefusedBase + 2, kShanHaiRefusedMsg});

    ASSERT_NO_FATAL_FAILURE(tapTreasureButton());
    ASSERT_TRUE(peerGot(cmd(28, 183)));
    ASSERT_TRUE(until([] { return GetVisibleUI_ShanHaiBaoZang().value_or(false); }, 5));
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取3次");
    EXPECT_EQ(textOf(w(kSHOneCost)), "3") << "three tickets";
    EXPECT_EQ(textOf(w(kSHTenCost)), "180") << "ten draws for yuanbao";
    EXPECT_EQ(textOf(w(kSHThreshold + 1)), "4次");
    EXPECT_EQ(textOf(w(kSHThreshold + 2)), "20次");
    EXPECT_EQ(ShanHaiBaoZang_State.others.size(), 2u);
    EXPECT_EQ(ShanHaiBaoZang_State.others[0].name, "逍遥子");

    // One draw with tickets: one item, the chest of 4 reached.
    tap(w(kSHOne));
    ASSERT_TRUE(peerGot(cmd(28, 185)));
    EXPECT_EQ(lastBody<netData::stQueryTreasureOperate>(cmd(28, 185)).type(), kShanHaiOneTicket);
    ASSERT_TRUE(until([] { return shanHaiResultRoot() != nullptr; }, 5));
    EXPECT_TRUE(r(kSHRSingle)->isVisible());
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取4次");
    EXPECT_EQ(ShanHaiBaoZang_State.mine.size(), 2u);
    tap(r(kSHROk));
    EXPECT_FALSE(shanHaiResultRoot());

    // Ten draws for yuanbao: ten items; the draw again is refused.
    tap(w(kSHTen));
    ASSERT_TRUE(peerGot(cmd(28, 185), 2));
    EXPECT_EQ(lastBody<netData::stQueryTreasureOperate>(cmd(28, 185)).type(), kShanHaiTenYb);
    ASSERT_TRUE(until([] { return shanHaiResultRoot() != nullptr; }, 5));
    EXPECT_TRUE(r(kSHRTen)->isVisible());
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取24次");
    tap(r(kSHRTen));
    EXPECT_FALSE(shanHaiResultRoot());
    ASSERT_TRUE(peerGot(cmd(28, 185), 3));
    EXPECT_EQ(lastBody<netData::stQueryTreasureOperate>(cmd(28, 185)).type(), kShanHaiTenYb);
    ASSERT_TRUE(until([] { return shownOrQueued(kShanHaiDrawRefusedBase + 3); }, 5));
    EXPECT_FALSE(ShanHaiBaoZang_State.inFlight);

    // Chest 1 claimed: its items fly and its claimed button shows; chest 2 is refused.
    tap(w(kSHClaim + 1));
    ASSERT_TRUE(peerGot(cmd(28, 187)));
    EXPECT_EQ(lastBody<netData::stQueryTreasureChange>(cmd(28, 187)).daycount(), 4);
    ASSERT_TRUE(until([] { return w(kSHClaimed + 1)->isVisible(); }, 5));
    EXPECT_FALSE(shanHaiChestRoot()) << "closed with its items flying";
    EXPECT_EQ(shanHaiChestIcons().size(), 2u);
    tap(w(kSHClaim + 2));
    ASSERT_TRUE(peerGot(cmd(28, 187), 2));
    EXPECT_EQ(lastBody<netData::stQueryTreasureChange>(cmd(28, 187)).daycount(), 20);
    ASSERT_TRUE(until([] { return shownOrQueued(kShanHaiClaimRefusedBase + 2); }, 5));
    EXPECT_TRUE(shanHaiChestRoot()) << "a refusal leaves the popup";
    tap(c(kSHCBackground));
    EXPECT_FALSE(shanHaiChestRoot());

    // Closed, the next request is refused on this map.
    tap(w(kSHClose));
    EXPECT_FALSE(GetVisibleUI_ShanHaiBaoZang().has_value());
    ASSERT_NO_FATAL_FAILURE(tapTreasureButton());
    ASSERT_TRUE(peerGot(cmd(28, 183), 2));
    ASSERT_TRUE(until([] { return shownOrQueued(kShanHaiRefusedMsg); }, 5));
    EXPECT_FALSE(GetVisibleUI_ShanHaiBaoZang().has_value());

    // A draw whose answer the dropped connection loses; back in the world a draw goes again.
    ASSERT_NO_FATAL_FAILURE(tapTreasureButton());
    ASSERT_TRUE(peerGot(cmd(28, 183), 3));
    ASSERT_TRUE(until([] { return GetVisibleUI_ShanHaiBaoZang().value_or(false); }, 5));
    const size_t entries = peer_->messages(cmd(2, 9)).size();
    tap(w(kSHOne));
    ASSERT_TRUE(peerGot(cmd(28, 185), 4));
    EXPECT_TRUE(ShanHaiBaoZang_State.inFlight);
    ASSERT_TRUE(until([] { return reconnectPending() || GetVisibleUI_Reconnect().has_value(); }));
    EXPECT_FALSE(ShanHaiBaoZang_State.inFlight) << "no answer comes to the lost connection's draw";
    ASSERT_TRUE(until([&] { return peer_->messages(cmd(2, 9)).size() > entries; }, 30));
    ASSERT_TRUE(until([] { return !GetVisibleUI_Reconnect().has_value() && mapShown() && getPlayerHeadNode(); }));
    run(1);
    if (!GetVisibleUI_ShanHaiBaoZang().value_or(false)) {
        ASSERT_NO_FATAL_FAILURE(tapTreasureButton());
        ASSERT_TRUE(until([] { return GetVisibleUI_ShanHaiBaoZang().value_or(false); }, 5));
    }
    tap(w(kSHOne));
    ASSERT_TRUE(peerGot(cmd(28, 185), 5));
    ASSERT_TRUE(until([] { return shanHaiResultRoot() != nullptr; }, 5));
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取25次");
}

}  // namespace
