// The operating events end to end against the operating-events scenario: the preview shows
// five seconds after entry, leafs and leads to the operating screen; the HUD's button opens it
// with the dots of the day; tabs ask their details and draw their rows; a claim redraws from
// the fresh detail; the three pages draw and claim; the daily reset closes the screen; the
// HUD's ranking buttons open both rankings with their holders, own rank, total and period, an
// invalid list leaving them as they were; the title model fills from 2-156 and follows 2-150
// and 2-148; wearing answers 2-76.
#include "about_activities_2.pb.h"
#include "client/events/EventCells.h"
#include "client/events/EventOrders.h"
#include "client/events/EventPreview.h"
#include "client/events/OperatingDays.h"
#include "client/events/OperatingEvents.h"
#include "client/events/OperatingPages.h"
#include "client/events/OperatingRanks.h"
#include "client/frame/Storage.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/RedDots.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/RankScreens.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleMsg.h"
#include "client/world/Actors.h"
#include "client/support/FixedTimeZone.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

class OperatingEventsEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* hudButton(int tag) { return FindWidByTag(getPlayerHeadNode(), tag); }
    static bool shows(const engine::Node* node) { return node && node->isVisible(); }
    static std::string text(engine::Node* label) {
        auto* t = dynamic_cast<engine::Text*>(label);
        return t ? t->getString() : std::string();
    }
    std::vector<int> askedRows() const {
        std::vector<int> rows;
        for (const auto& m : peer_->messages(cmd(28, 129))) {
            netData::stQueryDetailOAInfo body;
            EXPECT_TRUE(body.ParseFromString(m.body));
            if (body.mainid() == 2) rows.push_back(body.subid());
        }
        return rows;
    }
    // Selects a tab and waits until the peer has its detail request. The peer answers on a
    // thread of its own, so the detail may come frames later: each step waits for what it reads.
    void select(int64_t row) {
        selectOperatingTab(row);
        ASSERT_TRUE(until([this, row] { return !askedRows().empty() && askedRows().back() == row; }));
    }

private:
    testsupport::FixedTimeZone zone_;
};

TEST_F(OperatingEventsEndToEndTest, PreviewScreenPagesResetRankingsAndTitles) {
    // Kind 12 was last seen on another day; the HUD's button not yet today.
    Save_Local_Data(kOperatingDayScope, "Operating_Activity_12", "01/01/20");
    Save_Local_Data(kOperatingDayScope, kOperatingDayKey, "01/01/20");
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("operating-events.json"));
    keepShown({380237, 191002});

    // The title model fills from 2-156; 2-77 pushes nothing into it.
    ASSERT_TRUE(until([] { return TitleInfoManage && TitleInfoManage->find(902001) &&
                                  TitleInfoManage->find(902001)->emState == ETS_GOT; }));
    EXPECT_EQ(getCanGetTitle(), 902002);
    EXPECT_EQ(getActiviedTitle(), 902001);
    EXPECT_TRUE(TitleInfoManage->find(902001)->bUsed);
    // The entry's value change drew the head's portrait; the title waiting to be claimed lights
    // its dot.
    auto portrait = [] {
        engine::Node* holder = FindWidByTagEx(getPlayerHeadNode(), hudtag::kPortraitHolder);
        return holder ? holder->getChildByTag(hudtag::kPortrait) : nullptr;
    };
    ASSERT_TRUE(portrait());
    EXPECT_NE(portrait()->getChildByTag(hudtag::kPortraitDot), nullptr);

    // The preview shows once the check finds the map and the level, and pages.
    ASSERT_TRUE(until([] { return GetVisibleUI_UI_ForeShow().has_value(); }, 12));
    EXPECT_EQ(foreShowRows(), (std::vector<int64_t>{101, 103, 107}));
    engine::Node* preview = native::GameDirector::getInstance().get_game_scene();
    tap(FindWidByTag(preview, kPreviewNext, kPreviewLayout));
    run(0.2);
    EXPECT_EQ(foreShowPage(), 2);

    // Its button opens the operating screen on top; the preview stays.
    tap(FindWidByTag(preview, kPreviewOperating, kPreviewLayout));
    ASSERT_TRUE(until([] { return GetVisibleUI_Operating_Activity().has_value(); }));
    EXPECT_TRUE(GetVisibleUI_UI_ForeShow().has_value());
    CloseUI_UI_ForeShow();
    ASSERT_TRUE(until([this] { return askedRows() == std::vector<int>{101}; }));
    CloseUI_Operating_Activity();

    // The HUD's button opens it too, with the tab dots of the day; the HUD dot follows.
    ASSERT_TRUE(shows(hudButton(hudtag::kOperating)));
    tapTopRowButton(hudtag::kOperating);
    ASSERT_TRUE(until([] { return GetVisibleUI_Operating_Activity().has_value(); }));
    ASSERT_TRUE(until([] { return operatingTabButton(2) != nullptr; }));
    engine::Widget* giftTab = operatingTabButton(2);  // sorted: 101, 103 (sortId 2), ...
    EXPECT_TRUE(shows(giftTab->getChildByTag(kOperatingTabDot))) << "the server's dot and a day unseen";
    EXPECT_EQ(Load_Local_Data(kOperatingDayScope, kOperatingDayKey), operatingDayText());
    ASSERT_TRUE(until([] { return functionTipShown(hudtag::kOperating) == true; })) << "the recharge gift's dot";

    // The exchange tab's rows: line 3 claimable; the claim redraws from the fresh detail.
    constexpr const char* exchange = "超值兑换02";
    ASSERT_TRUE(until([] { return operatingRow(3) && shows(FindWidByTag(operatingRow(3), 12, "超值兑换02")); }));
    EXPECT_EQ(text(FindWidByTag(operatingRow(2), 9, exchange)), "2");
    tap(FindWidByTag(operatingRow(3), 10, exchange));
    ASSERT_TRUE(peerGot(cmd(28, 38)));
    ASSERT_TRUE(until([] { return operatingRow(3) && shows(FindWidByTag(operatingRow(3), 11, "超值兑换02")); }))
        << "claimed by the fresh detail";
    ASSERT_TRUE(until([] { return operatingTabs().size() > 3 && operatingTabs()[2].hasdot == 1; }))
        << "the goal tab's dot of 28-33";

    // The recharge gift and the goal draw their forms.
    ASSERT_NO_FATAL_FAILURE(select(103));
    ASSERT_TRUE(until([] { return operatingView().dayYB == 120; }));
    EXPECT_EQ(text(operatingWidget(kOperatingValue)), std::string(12, ' ') + "120");
    EXPECT_TRUE(shows(FindWidByTag(operatingRow(1), 9, "超值兑换03")));
    ASSERT_NO_FATAL_FAILURE(select(104));
    ASSERT_TRUE(until([] { return operatingView().dbindexvalue == 70; }));
    EXPECT_TRUE(shows(FindWidByTag(operatingRow(2), 9, "超值兑换03")));
    EXPECT_FALSE(shows(FindWidByTag(operatingRow(2), 12, "超值兑换03"))) << "a goal never goes to recharge";

    // The special packs: pack 5 bought; buying pack 1.
    ASSERT_NO_FATAL_FAILURE(select(107));
    ASSERT_TRUE(GetVisibleUI_TeHui_Part().value_or(false));
    ASSERT_TRUE(until([] { return operatingView().claimed && (*operatingView().claimed)[5] == 1; }))
        << "the detail of the special packs";
    drawOperatingPack(5);
    EXPECT_TRUE(shows(teHuiWidget(kTeHuiBought)));
    drawOperatingPack(1);
    tap(teHuiWidget(kTeHuiBuy));
    ASSERT_TRUE(peerGot(cmd(28, 38), 2));
    EXPECT_EQ(lastBody<netData::stClickOAItem>(cmd(28, 38)).subid(), 1);

    // The continuous recharge: two counted days, 150 today: day 3 with 150 and 150 to go.
    ASSERT_NO_FATAL_FAILURE(select(108));
    ASSERT_TRUE(until([] { return continueRechargeCurrentDay() == 3; }));
    EXPECT_EQ(text(continueRechargeWidget(kContinueRecharged)), "150");
    EXPECT_EQ(text(continueRechargeWidget(kContinueNeeded)), "150");
    EXPECT_TRUE(shows(continueRechargeWidget(kContinueRecharge)));

    // The spend rebate: 15 percent of 1234, claimed and paid, then refused.
    ASSERT_NO_FATAL_FAILURE(select(109));
    ASSERT_TRUE(until([] { return GetVisibleUI_Consume().value_or(false) && operatingView().dbindexvalue == 1234; }));
    tap(consumeWidget(kConsumeClaim));
    ASSERT_TRUE(until([] { return shown(380237); }));
    tap(consumeWidget(kConsumeClaim));
    ASSERT_TRUE(until([] { return shown(191002); }));

    // The recharge ranking opens from the HUD; its opening turns the day, which closes the
    // operating screen and leaves the ranking.
    tapTopRowButton(hudtag::kRankCharge);
    ASSERT_TRUE(until([] { return GetVisibleUI_Rank_Charge().has_value(); }));
    ASSERT_TRUE(until([] { return !GetVisibleUI_Operating_Activity().has_value(); })) << "the daily reset";
    ASSERT_TRUE(until([] { return text(rankChargeWidget(kRankOwnRank)) == "当前排名:2"; }));
    ASSERT_TRUE(until([] { return text(rankChargeWidget(kRankOwnTotal)) == "当前充值元宝:5000"; }));
    ASSERT_TRUE(until([] { return rankChargeView().begintime == 1798732800; }));
    EXPECT_EQ(text(rankChargeWidget(kRankPeriod)), "2027年01月01日0时 - 2027年01月08日0时");
    EXPECT_EQ(text(FindWidByTag(rankChargeTier(1), kTierName, kRankTierLayout)), "剑无痕");
    EXPECT_EQ(text(FindWidByTag(rankChargeTier(4), kTierName, kRankTierLayout)), "");
    EXPECT_TRUE(GetVisibleUI_Rank_Charge().has_value());
    // Reopened, the list comes marked invalid: the screen keeps what it showed.
    CloseUI_Rank_Charge();
    tapTopRowButton(hudtag::kRankCharge);
    ASSERT_TRUE(until([] { return GetVisibleUI_Rank_Charge().has_value(); }));
    ASSERT_TRUE(until([this] { return log.count("22-5 of type 21 is marked invalid") == 1; }));
    EXPECT_EQ(text(rankChargeWidget(kRankOwnRank)), "当前排名:2");
    EXPECT_EQ(text(FindWidByTag(rankChargeTier(1), kTierName, kRankTierLayout)), "剑无痕");
    CloseUI_Rank_Charge();

    tapTopRowButton(hudtag::kRankSpend);
    ASSERT_TRUE(until([] { return GetVisibleUI_Rank_Shopping().has_value(); }));
    ASSERT_TRUE(until([] { return text(rankShoppingWidget(kRankOwnRank)) == "当前排名:1"; }));
    ASSERT_TRUE(until([] { return text(rankShoppingWidget(kRankOwnTotal)) == "当前消费元宝:2468"; }));
    ASSERT_TRUE(until([] {
        engine::Widget* first = rankShoppingTier(1);
        return first && text(FindWidByTag(first, kTierName, kRankTierLayout)) == "云中君";
    }));
    CloseUI_Rank_Shopping();

    // Activating the waiting title: 2-150 and 2-148 make it owned and another one earned.
    sendMsg_activeTitle(902002);
    ASSERT_TRUE(until([] { return TitleInfoManage->find(902002)->emState == ETS_GOT; }));
    EXPECT_EQ(getCanGetTitle(), 902003);
    // Wearing it answers 2-76.
    sendMsg_useTitle(902002, true);
    ASSERT_TRUE(until([] { return TitleInfoManage->find(902002)->bUsed; }));
}

}  // namespace
