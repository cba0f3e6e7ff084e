// The board game, the prize-pool wheel, the lucky stars and the beast hunt end to end against
// the board-wheels-hunt scenario: the HUD's board button opens the board at the server's
// position, the throws walk into the shop, the well, the question mark and the gift, dice are
// bought, a refusal is shown and a throw past grid 25 shows board 2; the wheel draws and
// announces; both stars claim with their HUD captions; the hunt opens from the daily list's go
// button, flies once the server's 2-11 gives VIP 2, is refused, fights, claims, leaves, and the
// plates count the rest time down.
#include <algorithm>

#include "about_activities_2.pb.h"
#include "about_activities_4.pb.h"
#include "about_activities_5.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_2.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/BeastHunt.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityRows.h"
#include "client/activities/DayActivities.h"
#include "client/activities/TotalActiveness.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LuckyStar.h"
#include "client/lottery/PrizePool.h"
#include "client/lottery/Zillionaire.h"
#include "client/support/LaidText.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/ActorPlates.h"
#include "client/world/NpcClick.h"
#include "client/world/WorldMiscMsg.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

using namespace client;
using e2e::cmd;

namespace {

class BoardWheelsHuntTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("board-wheels-hunt.json"));
        ASSERT_TRUE(until([] { return isDayActivityOpen(kBeastHuntActivity) && luckyStar2SecondsLeft() > 0; }));
    }
    static engine::Node* hudButton(int tag) { return FindWidByTag(getPlayerHeadNode(), tag); }
    // The go button of the daily list's hunt entry, its row scrolled into the list's view.
    static engine::Node* huntGoButton() {
        auto* list = dynamic_cast<engine::ListView*>(onScene(kDailyList));
        if (!list) return nullptr;
        const auto& items = list->getItems();
        for (size_t i = 0; i < items.size(); ++i) {
            for (int cell = 0; cell < 2; ++cell) {
                engine::Node* name = FindWidByTag(items[i], kRowCellName + cell * kRowCellStride, kDailyActivityRowLayout);
                if (!name || testsupport::laidWords(name).find("奇兽追踪") == std::string::npos) continue;
                list->jumpToPercentVertical(100.f * i / std::max<size_t>(1, items.size() - 1));
                return FindWidByTag(items[i], kRowCellGo + cell * kRowCellStride, kDailyActivityRowLayout);
            }
        }
        return nullptr;
    }
    static engine::Node* in(engine::Node* root, int tag) { return root ? FindWidByTag(root, tag, "") : nullptr; }
    static std::vector<int> markers() {
        std::vector<int> out;
        for (int p = 0; p <= kBoardGrids + 1; ++p) {
            engine::Node* holder = zillionaireHolder(p);
            if (holder && holder->getChildByTag(kZilMarkerTag)) out.push_back(p);
        }
        return out;
    }
    static bool touchable(int tag) {
        auto* w = dynamic_cast<engine::Widget*>(in(zillionaireRoot(), tag));
        return w && w->isTouchEnabled();
    }
    static std::string lastText(int id) {
        const auto& recent = sysMsgRecentList();
        for (auto it = recent.rbegin(); it != recent.rend(); ++it)
            if (it->_nMsgId == id) return it->_sMsg.value_or("");
        return "";
    }
    // A throw from the board's button, answered, rolled and walked until the controls are back
    // or the screen turned its page.
    void throwOnce() {
        ASSERT_TRUE(until([] { return touchable(kZilThrow); }, 30));
        const size_t before = peer_->messages(cmd(27, 3)).size();
        tap(in(zillionaireRoot(), kZilThrow));
        ASSERT_TRUE(peerGot(cmd(27, 3), before + 1));
    }
};

TEST_F(BoardWheelsHuntTest, TheBoardGameWalksEveryGridEventAndTurnsToTheNextBoard) {
    ASSERT_NO_FATAL_FAILURE(enter());
    keepShown({kBigRichRefusedBase + 2, kBigRichNoticeMsg});
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
    engine::Node* button = hudButton(hudtag::kBoardGame);
    ASSERT_TRUE(button);
    ASSERT_TRUE(until([button] { return button->isVisible(); })) << "family 11 is listed";
    tapTopRowButton(hudtag::kBoardGame);
    ASSERT_TRUE(peerGot(cmd(27, 1)));
    ASSERT_TRUE(until([] { return zillionaireRoot() && !Zillionaire_State().stateRequested; }));
    EXPECT_EQ(markers(), std::vector<int>{0});

    // Onto the shop; a purchase redraws its count.
    ASSERT_NO_FATAL_FAILURE(throwOnce());
    ASSERT_TRUE(until([] { return GetVisibleUI_Zillionaire_SMShop().value_or(false); }, 30));
    EXPECT_EQ(markers(), std::vector<int>{3});
    ASSERT_TRUE(until([] { return zillShopRow(1) != nullptr; }));
    engine::Widget* row = zillShopRow(1);
    tap(FindWidByTag(row, kZShopBuy, kZShopRowLayout));
    ASSERT_TRUE(until([] { return zillionaireShopRows().size() == 3 && zillionaireShopRows()[0].tbl1.CurCanBuy == 1; }));
    EXPECT_EQ(testsupport::laidWords(FindWidByTag(zillShopRow(1), kZShopLimit, kZShopRowLayout)), "2个(1/2)");
    tap(in(zillionaireShopRoot(), kZShopClose));

    // Onto the well; a wish opens its reward.
    ASSERT_NO_FATAL_FAILURE(throwOnce());
    ASSERT_TRUE(until([] { return GetVisibleUI_Activity_Trevi().value_or(false); }, 30));
    tap(in(treviRoot(), kTreviWish));
    ASSERT_TRUE(until([] { return treviRewardRoot() != nullptr; }));
    tap(in(treviRewardRoot(), kTreviRewardClose));
    tap(in(treviRoot(), kTreviClose));

    // Onto the question mark, on two grids onto the gift, whose popup claims itself.
    ASSERT_NO_FATAL_FAILURE(throwOnce());
    ASSERT_TRUE(until([] { return zillionaireRewardRoot() != nullptr; }, 40));
    EXPECT_EQ(lastText(kBigRichNoticeMsg), "向前移动2步");
    EXPECT_EQ(markers(), std::vector<int>{10});
    EXPECT_EQ(zillionaireRewardIcons().size(), 2u);
    ASSERT_TRUE(until([] { return zillionaireRewardRoot() == nullptr; }, 60)) << "claimed by itself";

    // Dice bought through the dialog.
    tap(in(zillionaireRoot(), kZilBuyDice));
    ASSERT_TRUE(until([] { return treviTipRoot() != nullptr; }));
    tap(in(treviTipRoot(), kTipConfirm));
    ASSERT_TRUE(until([] { return getTodayBuyDiceTime() == 1; }));

    // A refusal, then three throws past grid 25: board 2.
    ASSERT_NO_FATAL_FAILURE(throwOnce());
    ASSERT_TRUE(until([] { return shown(kBigRichRefusedBase + 2); }));
    for (int n = 0; n < 3; ++n) ASSERT_NO_FATAL_FAILURE(throwOnce());
    ASSERT_TRUE(until([] { return Zillionaire_State().shownBoard == 2; }, 40));
    ASSERT_TRUE(until([] { return getZillionaireLevel() == 2; }));

    // The state a later 27-1 brings says every board is cleared: the HUD only says so.
    tap(in(zillionaireRoot(), kZilClose));
    tapTopRowButton(hudtag::kBoardGame);
    ASSERT_TRUE(peerGot(cmd(27, 1), 2));
    ASSERT_TRUE(until([] { return getZillionaireLevel() == 4; }));
    tap(in(zillionaireRoot(), kZilClose));
    keepShown({kBigRichNoticeMsg});
    tapTopRowButton(hudtag::kBoardGame);
    ASSERT_TRUE(until([] { return lastText(kBigRichNoticeMsg) == "您已经全部通关"; }));
    EXPECT_EQ(peer_->messages(cmd(27, 1)).size(), 2u);
    EXPECT_FALSE(zillionaireRoot());
}

TEST_F(BoardWheelsHuntTest, TheWheelDrawsAndBothStarsClaimWithTheirHudCaptions) {
    ASSERT_NO_FATAL_FAILURE(enter());
    keepShown({kPrizeAnnounceMsg, kLuckyStarResultBase});
    engine::Node* caption2 = hudButton(hudtag::kLuckyStar2Caption);
    ASSERT_TRUE(caption2);
    // The caption counts down from the two hours of the 28-236, a tick every half second.
    ASSERT_TRUE(until([caption2] {
        const auto left = static_cast<int64_t>(luckyStar2SecondsLeft());
        const std::string shown = testsupport::laidWords(caption2);
        return !shown.empty() && (shown == luckyDuration(left) || shown == luckyDuration(left + 1));
    }));
    EXPECT_LE(luckyStar2SecondsLeft(), 7200);

    engine::Node* wheelButton = hudButton(hudtag::kLotteryEvents);
    ASSERT_TRUE(until([wheelButton] { return wheelButton && wheelButton->isVisible(); }));
    tapTopRowButton(hudtag::kLotteryEvents);
    ASSERT_TRUE(until([] { return lotteryWheelRoot() && nDBIndexValue == 1234; }));
    tap(in(lotteryWheelRoot(), kWheelDraw));
    ASSERT_TRUE(until([] { return FindWidByTag(native::GameDirector::getInstance().get_game_scene(), 46003, "副本提示"); }));
    tap(FindWidByTag(native::GameDirector::getInstance().get_game_scene(), 46003, "副本提示"));
    ASSERT_TRUE(peerGot(cmd(28, 219)));
    ASSERT_TRUE(until([] { return shown(kPrizeAnnounceMsg); }));
    EXPECT_EQ(lastText(kPrizeAnnounceMsg), "恭喜你在欢乐大转盘中获得2468元宝");
    EXPECT_NEAR(in(lotteryWheelRoot(), kWheelPointer)->getRotation(), 360.0 / 7, 1e-3);
    tap(in(lotteryWheelRoot(), kWheelClose));
    ASSERT_TRUE(until([] { return lotteryWheelRoot() == nullptr; }));

    // The lucky star from the HUD: the state swaps its buttons and the caption, then the claim.
    engine::Node* starButton = hudButton(hudtag::kLuckyStar);
    ASSERT_TRUE(until([starButton] { return starButton && starButton->isVisible(); }));
    engine::Node* caption = hudButton(hudtag::kLuckyStarCaption);
    ASSERT_TRUE(caption);
    EXPECT_EQ(testsupport::laidWords(caption), "1天1时1分");
    tapTopRowButton(hudtag::kLuckyStar);
    ASSERT_TRUE(peerGot(cmd(28, 212)));
    ASSERT_TRUE(until([] { return luckyStarRoot() != nullptr; }));
    EXPECT_TRUE(in(luckyStarRoot(), kStarRecharge)->isVisible());
    // The server's state turns it claimable while it shows: the claim button takes the place.
    ASSERT_TRUE(until([] { return luckyStarClaimable() && in(luckyStarRoot(), kStarClaim)->isVisible(); }));
    EXPECT_FALSE(in(luckyStarRoot(), kStarRecharge)->isVisible());
    EXPECT_EQ(testsupport::laidWords(caption), "1时1分");
    tap(in(luckyStarRoot(), kStarClaim));
    ASSERT_TRUE(peerGot(cmd(28, 215)));
    ASSERT_TRUE(until([] { return shown(kLuckyStarResultBase) && !luckyStarClaimable(); }));
    EXPECT_TRUE(in(luckyStarRoot(), kStarRecharge)->isVisible()) << "the claimed state's buttons";
    tap(in(luckyStarRoot(), kStarClose));

    // Lucky star 2: its detail shows the claim, which goes out.
    tapTopRowButton(hudtag::kLuckyStar2);
    ASSERT_TRUE(until([] { return luckyStar2Root() && in(luckyStar2Root(), kStarClaim)->isVisible(); }));
    tap(in(luckyStar2Root(), kStarClaim));
    ASSERT_TRUE(peerGot(cmd(28, 38)));
    EXPECT_EQ(lastBody<netData::stClickOAItem>(cmd(28, 38)).mainid(), 901);
}

TEST_F(BoardWheelsHuntTest, TheHuntFliesIsRefusedFightsClaimsAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The beast comes in one message and its rest time in the next.
    ASSERT_TRUE(until([] {
        return QiShou_Num().QiShou_TotalNum == 10 && Player_GetPlayers("NPC-90501") &&
               getQiShouDisTime() > 0;
    }));
    const int64_t rest = getQiShouDisTime();
    EXPECT_GT(rest, 0);
    // The beast's plate shows the rest time that 28-170 started.
    auto plate = [] {
        const Actor_Data* beast = Player_GetPlayers("NPC-90501");
        auto* label = beast ? dynamic_cast<engine::Text*>(beast->PlayerLeftTimeLabel.get()) : nullptr;
        return label ? label->getString() : std::string();
    };
    // The plate writes once a second, so it shows this second's rest time or the one before.
    const auto plateShowsRest = [&] {
        const int64_t left = getQiShouDisTime();
        return left > 0 && (plate() == beastCountdownText(left) || plate() == beastCountdownText(left + 1));
    };
    ASSERT_TRUE(until(plateShowsRest));
    const std::string firstPlate = plate();
    ASSERT_TRUE(until([&] { return plate() != firstPlate; })) << "the plate counts down";
    EXPECT_TRUE(plateShowsRest());

    // The HUD's activities button opens the total activeness; its daily-list button, the list's
    // timed tab and the hunt's go button there.
    ASSERT_TRUE(until([] { return hudButton(hudtag::kDaily) && hudButton(hudtag::kDaily)->isVisible(); }));
    tap(hudButton(hudtag::kDaily));
    ASSERT_TRUE(until([] { return GetVisibleUI_AcitivityInfo_All().value_or(false); }));
    run(0.5);
    tap(onScene(kDailyListButton));
    ASSERT_TRUE(until([] { return GetVisibleUI_AcitivityInfo().value_or(false); }));
    tap(onScene(kDailyTabs[2]));
    ASSERT_TRUE(until([] { return currentActivityTab() == kActivityTabTimed; }));
    run(0.3);
    engine::Node* go = nullptr;
    ASSERT_TRUE(until([&go] { return (go = huntGoButton()) != nullptr; }));
    tap(go);
    ASSERT_TRUE(until([] { return qiShouFindRoot() != nullptr; }));
    EXPECT_FALSE(GetVisibleUI_AcitivityInfo().has_value()) << "the go button closes the list";
    EXPECT_EQ(testsupport::laidWords(in(qiShouFindRoot(), kFindCount)), "3/10");
    // Below VIP 2 the flight is refused; once the role's 2-11 says VIP 2 it goes out.
    keepShown({kBeastVipMsg});
    tap(in(qiShouFindRoot(), kFindFly));
    ASSERT_TRUE(until([] { return shown(kBeastVipMsg); }));
    EXPECT_EQ(peer_->messages(cmd(2, 63)).size(), 0u);
    // The server's 2-11 raises the role to VIP 2 a while after the entry.
    ASSERT_TRUE(until([] { return Player_GetPlayers() && Player_GetPlayers()->viplvl == 2; }, 60));
    tap(in(qiShouFindRoot(), kFindFly));
    ASSERT_TRUE(peerGot(cmd(2, 63)));
    EXPECT_EQ(lastBody<netData::stQueryFlyMove>(cmd(2, 63)).parmvalue(), 60101);
    EXPECT_FALSE(qiShouFindRoot());

    // The beast's challenge: refused with its text, then admitted onto the fight panel.
    NPC_ClickEvent(ActorKey(std::string("NPC-90501")), true);
    ASSERT_TRUE(until([] { return qiShouDiaRoot() != nullptr; }));
    EXPECT_EQ(qiShouTarget().dwtmpid, 90501);
    EXPECT_EQ(qiShouTarget().tableid, 60101);
    tap(in(qiShouDiaRoot(), kDiaChallenge));
    ASSERT_TRUE(until([] { return qiShouDiaRoot() != nullptr; }));
    EXPECT_EQ(testsupport::laidWords(in(qiShouDiaRoot(), kDiaText)), "    抱歉!我已经被其他玩家挑战");
    tap(in(qiShouDiaRoot(), kDiaOk));
    UI_QiShou_Dia();
    tap(in(qiShouDiaRoot(), kDiaChallenge));
    ASSERT_TRUE(until([] { return qiShouDisplayRoot() != nullptr; }, 30)) << "the hunt map opens the panel";
    EXPECT_EQ(dynamic_cast<engine::Text*>(in(qiShouDisplayRoot(), kHuntFightTime))->getString(), "10:00");

    // The kill: the marker and the reward, whose claim flies the icons.
    ASSERT_TRUE(until([] { return qiShouRewardRoot() != nullptr; }, 30));
    EXPECT_TRUE(in(qiShouDisplayRoot(), kHuntFightLeave)->getChildByTag(kKillMarkTag));
    EXPECT_EQ(qiShouRewardIcons().size(), 2u);
    tap(in(qiShouRewardRoot(), kRewardClaim));
    ASSERT_TRUE(peerGot(cmd(28, 169)));
    ASSERT_TRUE(until([] { return qiShouRewardRoot() == nullptr; }));

    // Leaving after the kill sends 7-51 at once; the map change closes the panel.
    tap(in(qiShouDisplayRoot(), kHuntFightLeave));
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    ASSERT_TRUE(until([] { return qiShouDisplayRoot() == nullptr && GameScene_GetNowMapID() == 1001; }, 30));
    EXPECT_LT(getQiShouDisTime(), rest) << "the rest time counts down";
}

}  // namespace
