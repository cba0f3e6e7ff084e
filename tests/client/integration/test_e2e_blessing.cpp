// The blessing NPC end to end against the lottery scenario: a tap on the NPC opens the blessing
// screen, which asks its counts, burns incense into the result popup and, with no recharge
// today, answers a tribute with the recharge question.
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/Blessing.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/world/Actors.h"
#include "client/world/NpcClick.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

class BlessingEndToEndTest : public e2e::ClientPeerTest {
protected:
    static std::string textOf(const engine::Node* node) {
        if (!node) return "(none)";
        std::string out;
        if (const auto* text = dynamic_cast<const engine::Text*>(node); text && node->isVisible()) out += text->getString();
        for (const auto& child : node->getChildren())
            if (child->isVisible()) out += textOf(child.get());
        return out;
    }
};

TEST_F(BlessingEndToEndTest, TheBlessingNpcBurnsIncenseAndARefusedTributeAsksToRecharge) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("lottery.json"));
    keepShown({185002});
    const ActorKey npc("NPC-95001");
    ASSERT_TRUE(until([npc] { return Player_GetPlayers(npc) != nullptr; }, 5));
    NPC_ClickEvent(npc, false);
    ASSERT_TRUE(until([] { return GetVisibleUI_Lucky_Cat_Main().value_or(false); }, 5));
    ASSERT_TRUE(peerGot(cmd(28, 231)));
    ASSERT_TRUE(until([] { return blessingCounts().burntimes == 1; }, 5));
    engine::Node* root = luckyCatMainRoot();
    EXPECT_EQ(textOf(FindWidByTag(root, kLCIncenseLeft, "祈福01")), "剩余次数:2次");
    tap(FindWidByTag(root, kLCIncense, "祈福01"));
    ASSERT_TRUE(until([] { return GetVisibleUI_Lucky_Cat_Sucesse().value_or(false); }, 5));
    ASSERT_TRUE(until([root] { return textOf(FindWidByTag(root, kLCIncenseLeft, "祈福01")) == "剩余次数:1次"; }, 5));
    CloseUI_Lucky_Cat_Sucesse();
    tap(FindWidByTag(root, kLCIncense, "祈福01"));
    ASSERT_TRUE(until([] { return shownOrQueued(185002); }, 5));
    // No recharge today: the question, and nothing sent.
    tap(FindWidByTag(root, kLCTribute, "祈福01"));
    EXPECT_TRUE(GetVisibleUI_FuBen_Trips().value_or(false));
    run(0.5);
    EXPECT_TRUE(peer_->messages(cmd(28, 229)).empty());
}

}  // namespace
