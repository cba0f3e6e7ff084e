// The lottery end to end against the lottery scenario: the formation screen's lottery button
// opens the talisman lottery with its countdowns, dot and guarantee line; a free gold draw
// flies its result in and draws again (refused by the server); a bronze draw without tickets
// shows 69004 and the ticket source; the melting and exchange tabs; the HUD's lucky-wheel
// button, the ranking, a spin that turns the pointer and ten spins that open the popup at once,
// the tabs and an exchange.
#include "about_activities.pb.h"
#include "about_activities_2.pb.h"
#include "about_activities_4.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/EventButtons.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagInfoJumper.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/FaBaoDraw.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/FaBaoRewards.h"
#include "client/lottery/LotteryScreens.h"
#include "client/lottery/LuckyDial.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployScreens.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

class LotteryEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("lottery.json"));
        ASSERT_TRUE(until([] { return FaBao_Info.goldTimes == 7 && Item_GetItemNumByModelID(9070102) == 4; }));
        keepShown({69002, 69004, 70005, 185002, 158003});
    }
    static engine::Node* game() { return native::GameDirector::getInstance().get_game_scene(); }
    static std::string textOf(const engine::Node* node) {
        if (!node) return "(none)";
        std::string out;
        if (const auto* text = dynamic_cast<const engine::Text*>(node); text && node->isVisible()) out += text->getString();
        for (const auto& child : node->getChildren())
            if (child->isVisible()) out += textOf(child.get());
        return out;
    }
    static engine::Node* in(engine::Node* root, int tag, const char* layout) {
        return root ? FindWidByTag(root, tag, layout) : nullptr;
    }
    void openLottery() {
        run(0.2);
        tap(hudMenuButton(hudtag::kFormations));
        ASSERT_TRUE(until([] { return GetVisibleUI_DeployMain().has_value(); }, 5));
        tap(FindWidByTagEx(game(), kDeployMainLottery));
        ASSERT_TRUE(until([] { return GetVisibleUI_FaBao_Lottery().value_or(false); }, 5));
    }
};

TEST_F(LotteryEndToEndTest, TheFormationScreenOpensTheLotteryAndAFreeGoldDrawFliesIn) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openLottery());
    engine::Node* root = faBaoLotteryRoot();
    EXPECT_EQ(textOf(in(root, kFBGoldTime, "法宝抽奖01")), "本次免费");
    EXPECT_NE(in(root, kFBGoldOne, "法宝抽奖01")->getChildByTag(kFBRedDotTag), nullptr);
    EXPECT_EQ(in(root, kFBBronzeOne, "法宝抽奖01")->getChildByTag(kFBRedDotTag), nullptr);
    EXPECT_NE(textOf(in(root, kFBBronzeTime, "法宝抽奖01")).find("后免费(3/5)"), std::string::npos);
    EXPECT_EQ(textOf(in(root, kFBGuarantee, "法宝抽奖01")), "再抽3次必出紫色法宝");

    tap(in(root, kFBGoldOne, "法宝抽奖01"));
    ASSERT_TRUE(peerGot(cmd(28, 49)));
    EXPECT_EQ(lastBody<netData::stFBQueryDo>(cmd(28, 49)).thetype(), 2);
    ASSERT_TRUE(until([] { return faBaoRewardCells().size() == 1; }, 10));
    EXPECT_EQ(FaBao_Info.goldTimes, 8);
    engine::Node* again = FindWidByTag(faBaoRewardsRoot(), kFBRAgain, "法宝抽奖04");
    ASSERT_TRUE(until([again] { return again->isVisible(); }, 5));
    EXPECT_EQ(faBaoRewardCells()[0]->modelId(), 9070003);
    // Drawn again (the gold draw is paid now; the role's yuanbao cover it): the server refuses.
    tap(again);
    ASSERT_TRUE(peerGot(cmd(28, 49), 2));
    ASSERT_TRUE(until([] { return shownOrQueued(69002); }, 5));
    tap(FindWidByTag(faBaoRewardsRoot(), kFBRClose, "法宝抽奖04"));
    EXPECT_FALSE(GetVisibleUI_FaBao_RewardItems().has_value());

    // Bronze without tickets: 69004 and the ticket source, nothing sent.
    tap(in(root, kFBBronzeTen, "法宝抽奖01"));
    EXPECT_TRUE(shownOrQueued(69004));
    EXPECT_TRUE(GetVisibleUI_BagInfoJumper2().value_or(false));
    CloseUI_BagInfoJumper2();
    run(0.5);
    EXPECT_EQ(peer_->messages(cmd(28, 49)).size(), 2u);
}

TEST_F(LotteryEndToEndTest, TheMeltingAndExchangeTabsMeltAndExchange) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openLottery());
    tap(FindWidByTag(faBaoLotteryRoot(), kFBTabButton[1], "法宝抽奖01"));
    ASSERT_TRUE(GetVisibleUI_FaBao_Melting().value_or(false));
    engine::Node* melting = faBaoMeltingRoot();
    tap(FindWidByTag(melting, kFBMSwitch[0], "法宝抽奖05"));
    EXPECT_EQ(faBaoMeltingTotal(), 3 * 5 + 50) << "the green fragments and the green talisman";
    tap(FindWidByTag(melting, kFBMMelt, "法宝抽奖05"));
    ASSERT_TRUE(peerGot(cmd(28, 56)));
    const auto sent = lastBody<netData::stQueryFBRL>(cmd(28, 56));
    ASSERT_EQ(sent.items_size(), 2);
    EXPECT_EQ(sent.items(0), 5000070003);
    EXPECT_EQ(sent.items(1), 5000070001);
    ASSERT_TRUE(until([] { return FaBao_Info.fbcreamday == 160; }, 5));
    EXPECT_EQ(textOf(FindWidByTag(melting, kFBMDayLine, "法宝抽奖05")), "160/500");
    EXPECT_EQ(faBaoMeltingTotal(), 0) << "the list built again, nothing chosen";

    tap(FindWidByTag(faBaoLotteryRoot(), kFBTabButton[2], "法宝抽奖01"));
    ASSERT_TRUE(GetVisibleUI_FaBao_Exchange().value_or(false));
    run(0.3);
    engine::Widget* row = ListView_List_FaBao_Exchange().CreateFUN(1, false);
    ASSERT_NE(row, nullptr);
    tap(FindWidByTag(row, kFBERowExchange, kFBExchangeRowLayout));
    ASSERT_TRUE(peerGot(cmd(28, 58)));
    EXPECT_EQ(lastBody<netData::stExchangeFB>(cmd(28, 58))._itemid(), 9070102);
    ASSERT_TRUE(until([] { return FaBao_Info.fbcream == 170; }, 5));
    // The melting button switches tabs.
    tap(FindWidByTag(faBaoExchangeRoot(), kFBEToMelting, "法宝抽奖02"));
    EXPECT_EQ(faBaoLotteryTab(), 2);
    EXPECT_TRUE(GetVisibleUI_FaBao_Melting().value_or(false));
}

TEST_F(LotteryEndToEndTest, TheHudOpensTheWheelWithItsRankingAndItsSpins) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The scenario's 28-13 lists family 5: the HUD shows the wheel's button, whose tap sends
    // 28-206.
    ASSERT_TRUE(until([] {
        engine::Node* button = FindWidByTagEx(getPlayerHeadNode(), hudtag::kLuckyDial);
        return button && button->isVisible() && luckyDialOpen();
    }));
    tapTopRowButton(hudtag::kLuckyDial);
    ASSERT_TRUE(peerGot(cmd(28, 206)));
    ASSERT_TRUE(until([] { return GetVisibleUI_LuckyDial().value_or(false); }, 5));
    ASSERT_TRUE(until([] { return luckyDialView().ranking.size() == 3; }, 5));
    engine::Node* root = luckyDialRoot();
    auto label = [root](int tag) { return textOf(FindWidByTag(root, tag, "幸运转盘01")); };
    EXPECT_EQ(label(kLDCaption), "云中君");
    EXPECT_EQ(label(kLDOwnRank), "2");
    EXPECT_EQ(label(kLDPool), "50000");
    EXPECT_EQ(label(kLDCountdown).rfind("剩余时间：1天1小时", 0), 0u) << label(kLDCountdown);

    // The first spin is refused; one spin then turns the pointer to the third prize.
    tap(FindWidByTag(root, kLDOne, "幸运转盘01"));
    ASSERT_TRUE(until([] { return shownOrQueued(158003); }, 5));
    tap(FindWidByTag(root, kLDOne, "幸运转盘01"));
    ASSERT_TRUE(until([] { return GetVisibleUI_LuckyDialReward().value_or(false); }, 10));
    EXPECT_EQ(luckyDialView().matched, 3);
    EXPECT_FLOAT_EQ(FindWidByTag(root, kLDPointer, "幸运转盘01")->getRotation(),
                    static_cast<float>(luckyDialRestAngle(3)));
    tap(FindWidByTag(luckyDialRewardRoot(), kLDRClose, kLuckyDialRewardLayout));

    // Ten spins open the popup at once.
    tap(FindWidByTag(root, kLDTen, "幸运转盘01"));
    ASSERT_TRUE(until([] { return GetVisibleUI_LuckyDialReward().value_or(false); }, 5));
    EXPECT_EQ(luckyDialView().won.size(), 3u);
    EXPECT_FLOAT_EQ(FindWidByTag(root, kLDPointer, "幸运转盘01")->getRotation(), 0);
    tap(FindWidByTag(luckyDialRewardRoot(), kLDRClose, kLuckyDialRewardLayout));

    // The exchange tab and an exchange.
    tap(FindWidByTag(root, kLDTabs[2], "幸运转盘01"));
    EXPECT_EQ(label(kLDPoints), "220");
    run(0.3);
    engine::Widget* row = ListView_LuckyDial_Item().CreateFUN(1, false);
    ASSERT_NE(row, nullptr);
    tap(FindWidByTag(row, kLDRowExchange, kLuckyDialRowLayout));
    ASSERT_TRUE(peerGot(cmd(28, 208)));
    ASSERT_TRUE(until([label] { return label(kLDPoints) == "20"; }, 5));
}

}  // namespace
