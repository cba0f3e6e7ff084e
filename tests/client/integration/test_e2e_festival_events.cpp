// The festival-family screens end to end against the festival-events scenario: the HUD's
// festival button opens the mid-autumn screen, whose moon cakes, item exchange, login day,
// ranking with its market and card game talk to the server; the bag's festival jump opens the
// festival with its day calendar, gold-feather exchange, rebate recharge and treasure link;
// the merged-server family's request opens its screen with its claims, recharge goal, discount
// question and login days until the family ends; the bag's merged-server jump opens it on row
// 28; the server-wide ranking buttons open nothing and send nothing.
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "about_activities_2.pb.h"
#include "about_activities_5.pb.h"
#include "about_logic_3.pb.h"
#include "client/events/EventData.h"
#include "client/events/EventOrders.h"
#include "client/events/FestivalEvents.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "client/events/ServerRank.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/items/BagInfoJumper.h"
#include "client/shop/PayUi.h"
#include "client/support/LaidText.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

// The jumper kinds of "材料出处31" (the festival) and "材料出处25" (the merged-server row 28)
// and their buttons.
constexpr int kFestivalSource = 235, kFestivalSourceButton = 15617;
constexpr int kMergeSource = 226, kMergeSourceButton = 31456;
// The tab columns of "劳动节活动01" (the festival and the mid-autumn) and "合服活动01".
constexpr int kFestivalTabs = 81102, kMergeTabs = 84002;

class FestivalEventsEndToEndTest : public e2e::ClientPeerTest {
protected:
    void SetUp() override {
        ClientPeerTest::SetUp();
        const char* tz = std::getenv("TZ");
        savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        ClientPeerTest::TearDown();
        if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static engine::Node* hudButton(int tag) { return FindWidByTag(getPlayerHeadNode(), tag); }
    static engine::Node* named(const std::string& name) {
        return FindWidgetByName(native::GameDirector::getInstance().get_game_scene(), name);
    }
    static bool shows(const engine::Node* node) { return node && node->isVisible(); }
    static bool touchable(const engine::Node* node) {
        auto* widget = dynamic_cast<const engine::Widget*>(node);
        return widget && widget->isTouchEnabled();
    }
    static std::string words(int tag) { return testsupport::laidWords(onScene(tag)); }
    // A list item by its name (its line), scrolled into its list's view.
    static engine::Node* item(int listArea, int64_t name) {
        engine::Node* area = onScene(listArea);
        engine::Node* found = area ? FindWidgetByName(area->getParent(), std::to_string(name)) : nullptr;
        engine::ListView* list = nullptr;
        for (engine::Node* up = found; up && !list; up = up->getParent()) list = dynamic_cast<engine::ListView*>(up);
        if (list) {
            for (size_t i = 0; i < list->getItems().size(); ++i)
                if (list->getItems()[i] == found) list->jumpToPercentVertical(100.f * i / std::max<size_t>(1, list->getItems().size() - 1));
        }
        return found;
    }
    static engine::Node* under(engine::Node* node, int tag) { return node ? FindWidByTagEx(node, tag) : nullptr; }
    void tapTab(int column, int64_t row) {
        auto* tabs = dynamic_cast<engine::ListView*>(onScene(column));
        ASSERT_TRUE(tabs);
        engine::Node* button = nullptr;
        for (engine::Widget* tab : tabs->getItems())
            if (tab->getName() == std::to_string(row)) button = tab;
        ASSERT_TRUE(button) << row;
        tap(button);
        run(0.3);
    }
    // The last line claimed (28-38): its row and subId.
    std::pair<int, int> lastClaim() const {
        const auto claim = lastBody<netData::stClickOAItem>(cmd(28, 38));
        return {claim.mainid(), claim.subid()};
    }
    void openFromTheBag(int kind, int button) {
        g_resourceEnterJumper(kind, [] {});
        ASSERT_TRUE(until([button] { return onScene(button) != nullptr; }));
        run(0.2);
        tap(onScene(button));
    }

private:
    std::optional<std::string> savedTz_;
};

TEST_F(FestivalEventsEndToEndTest, TheFestivalButtonOpensTheMidAutumnScreenAndItsPagesTalkToTheServer) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("festival-events.json"));
    keepShown({198001});
    ASSERT_TRUE(until([] { return shows(hudButton(hudtag::kFestival)); }));
    tapTopRowButton(hudtag::kFestival);
    ASSERT_TRUE(until([] { return GetVisibleUI_MidAutumnFestival().has_value(); }));
    EXPECT_EQ(lastBody<netData::stQueryNewOAUI>(cmd(28, 37)).mainid(), 10);
    EXPECT_EQ(midAutumnView().selectedTab, 61) << "the dotted first tab";

    // Moon cakes: 95 yuanbao buy three, 89 bound ones none; the first exchange is refused.
    ASSERT_TRUE(until([] { return words(85001) == "当前消费元宝：95"; }));
    EXPECT_EQ(words(85002), "剩余可兑换次数：3");
    EXPECT_FALSE(touchable(named("Btn_BindYb")));
    tap(named("Btn_Yb"));
    ASSERT_TRUE(until([] { return shown(198001); }));
    tap(named("Btn_Yb"));
    ASSERT_TRUE(peerGot(cmd(28, 251), 2));
    EXPECT_EQ(lastBody<netData::stAskMoonCakeByCost>(cmd(28, 251)).gettype(), 1);
    ASSERT_TRUE(until([] { return words(85001) == "当前消费元宝：65"; })) << "the fresh spending";

    // An item exchange the bag pays for.
    tapTab(kFestivalTabs, 62);
    ASSERT_TRUE(until([] { return item(81150, 1022) != nullptr; }));
    run(0.2);
    tap(under(item(81150, 1022), 85141));  // line 3 (id 1022), which the bag pays for
    ASSERT_TRUE(until([this] { return lastClaim() == std::make_pair(62, 3); }));

    // The login panel: day 2 to claim.
    tapTab(kFestivalTabs, 63);
    ASSERT_TRUE(until([] { return midAutumnView().selectedDay == 2 && touchable(onScene(81140)); }));
    tap(onScene(81140));
    ASSERT_TRUE(until([this] { return lastClaim() == std::make_pair(63, 2); }));
    ASSERT_TRUE(until([] { return shows(onScene(81143)); })) << "claimed by the fresh detail";

    // The ranking: its rows with the role second, the scores, and a market purchase.
    tapTab(kFestivalTabs, 64);
    ASSERT_TRUE(peerGot(cmd(22, 9)));
    EXPECT_EQ(lastBody<netData::stRankFush>(cmd(22, 9)).ranktype(), 23);
    ASSERT_TRUE(until([] { return testsupport::laidWords(named("Lab_MyRank")) == "当前排名：第2名"; }));
    ASSERT_TRUE(until([] { return returnMidCurScore() == 500; }));
    tap(named("Btn_Sub3"));
    run(0.3);
    engine::Node* good = FindWidgetByName(named("List_Rank"), "2");
    ASSERT_TRUE(good);
    tap(under(good, 85404));
    ASSERT_TRUE(peerGot(cmd(28, 245)));
    EXPECT_EQ(lastBody<netData::stBuyMidScoreMarket>(cmd(28, 245)).index(), 2);
    ASSERT_TRUE(until([] { return returnMidCurScore() == 400; })) << "the score after the purchase";

    // The card game at level 4 with card 3 up: a prize card, then the passing card.
    tapTab(kFestivalTabs, 66);
    ASSERT_TRUE(until([] { return named("Btn_Fight") != nullptr; }));
    tap(named("Btn_Fight"));
    ASSERT_TRUE(until([] { return GetVisibleUI_Mid_autumnFestiva_03().has_value(); }));
    EXPECT_FALSE(touchable(onScene(85603))) << "card 3 is up";
    run(0.2);
    tap(onScene(85601));
    ASSERT_TRUE(peerGot(cmd(28, 247)));
    EXPECT_EQ(lastBody<netData::stAskMidCardTrap>(cmd(28, 247)).cardpos(), 1);
    ASSERT_TRUE(until([] { return GetVisibleUI_MidAutumnDefeatAward().has_value(); })) << "prize 2";
    CloseUI_MidAutumnDefeatAward();
    run(0.2);
    ASSERT_TRUE(touchable(onScene(85602)));
    tap(onScene(85602));
    ASSERT_TRUE(peerGot(cmd(28, 247), 2));
    ASSERT_TRUE(until([] { return shows(onScene(85611)) || shows(onScene(85612)) || shows(onScene(85613)); }))
        << "the passing mark";
    ASSERT_TRUE(until([] { return testsupport::laidWords(named("Lab_Level")) == "第5层"; })) << "the next level";
    for (int card = 1; card <= 3; ++card) EXPECT_TRUE(touchable(onScene(85600 + card))) << card;
    CloseUI_Mid_autumnFestiva_03();
    CloseUI_MidAutumnFestival();
}

TEST_F(FestivalEventsEndToEndTest, TheBagsFestivalJumpOpensTheFestivalAndItsPagesClaimBuyAndLink) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("festival-events.json"));
    ASSERT_TRUE(until([] { return shows(hudButton(hudtag::kFestival)); }));
    ASSERT_NO_FATAL_FAILURE(openFromTheBag(kFestivalSource, kFestivalSourceButton));
    ASSERT_TRUE(until([] { return GetVisibleUI_FestivalActivity().has_value(); }));
    EXPECT_EQ(lastBody<netData::stQueryNewOAUI>(cmd(28, 37)).mainid(), 4);

    // The day calendar: day 4 to claim on festival day 3; once the fresh detail marks it
    // claimed, the calendar goes back to the festival day.
    EXPECT_EQ(festivalView().selectedRow, 402);
    ASSERT_TRUE(until([] { return festivalView().day43 == 4 && touchable(onScene(81140)); }));
    EXPECT_EQ(festivalView().festivalDay, 3);
    tap(onScene(81140));
    ASSERT_TRUE(until([this] { return lastClaim() == std::make_pair(402, 4); }));
    ASSERT_TRUE(until([] { return festivalView().day43 == 3; }));
    EXPECT_FALSE(touchable(onScene(81140)));

    // The gold-feather exchange: line 1 goes at once, then waits out its second.
    tapTab(kFestivalTabs, 404);
    ASSERT_TRUE(until([] { return touchable(onScene(82041)); }));
    tap(onScene(82041));
    EXPECT_FALSE(touchable(onScene(82041))) << "locked for a second";
    ASSERT_TRUE(until([this] { return lastClaim() == std::make_pair(404, 1); }));

    // The rebate list: line 3 is neither claimed nor claimable, so it leads to recharge.
    tapTab(kFestivalTabs, 405);
    // (The total follows whichever detail comes last, the exchange's fresh one included.)
    ASSERT_TRUE(until([this] {
        const auto asked = peer_->messages(cmd(28, 129));
        netData::stQueryDetailOAInfo last;
        return !asked.empty() && last.ParseFromString(asked.back().body) && last.subid() == 405 &&
               item(81150, 3) != nullptr;
    }));
    run(0.5);
    engine::Node* recharge = under(item(81150, 3), 12);
    ASSERT_TRUE(shows(recharge));
    run(0.1);
    tap(recharge);
    ASSERT_TRUE(until([] { return GetVisibleUI_PayUi().has_value(); }));
    EXPECT_FALSE(GetVisibleUI_FestivalActivity().has_value());
    CloseUI_PayUi();

    // The treasure link sends its request and closes the screen.
    ASSERT_NO_FATAL_FAILURE(openFromTheBag(kFestivalSource, kFestivalSourceButton));
    ASSERT_TRUE(until([] { return GetVisibleUI_FestivalActivity().has_value(); }));
    tapTab(kFestivalTabs, 403);
    ASSERT_TRUE(until([] { return touchable(onScene(82071)); }));
    tap(onScene(82071));
    ASSERT_TRUE(peerGot(cmd(28, 183)));
    EXPECT_FALSE(GetVisibleUI_FestivalActivity().has_value());
}

TEST_F(FestivalEventsEndToEndTest, TheMergedServerScreenClaimsBuysAndEndsWithItsFamily) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("festival-events.json"));
    keepShown({83006});
    ASSERT_TRUE(until([] { return shows(hudButton(hudtag::kMerged)); }));

    // The HUD's button asks for the family; row 26, the dotted one, with line 2 to claim.
    tapTopRowButton(hudtag::kMerged);
    ASSERT_TRUE(peerGot(cmd(28, 37)));
    EXPECT_EQ(lastBody<netData::stQueryNewOAUI>(cmd(28, 37)).mainid(), 3);
    ASSERT_TRUE(until([] { return GetVisibleUI_Merge_Activity().has_value(); }));
    EXPECT_EQ(mergeView().selectedRow, 26);
    ASSERT_TRUE(until([] { return touchable(under(item(84006, 2), 9)); }));
    tap(under(item(84006, 2), 9));
    ASSERT_TRUE(until([this] { return lastClaim() == std::make_pair(26, 2); }));
    ASSERT_TRUE(until([] { return shows(under(item(84006, 2), 11)); })) << "claimed by the fresh detail";

    // The discounts: line 3 costs more than the purse holds and asks; line 1 is refused once.
    tapTab(kMergeTabs, 29);
    // Line 4's bought mark says the row's detail is in.
    ASSERT_TRUE(until([] { return shows(under(item(84006, 3), 28)); }));
    run(0.6);
    const size_t claims = peer_->messages(cmd(28, 38)).size();
    tap(under(item(84006, 3), 15));
    ASSERT_TRUE(until([] { return named("Btn_Cancel") != nullptr; })) << "the recharge question";
    tap(named("Btn_Cancel"));
    run(0.2);
    EXPECT_EQ(peer_->messages(cmd(28, 38)).size(), claims) << "nothing sent";
    tap(under(item(84006, 1), 15));
    ASSERT_TRUE(until([] { return shown(83006); }));
    tap(under(item(84006, 1), 15));
    ASSERT_TRUE(peerGot(cmd(28, 38), claims + 2));
    EXPECT_EQ(lastClaim(), std::make_pair(29, 1));
    ASSERT_TRUE(until([] { return shows(under(item(84006, 1), 18)); })) << "bought";

    CloseUI_Merge_Activity();
    run(0.5);

    // The server-wide ranking's buttons show (family 12 is listed) and do nothing.
    ASSERT_TRUE(shows(hudButton(hudtag::kServerRankCharge)));
    const size_t sent = peer_->messages(cmd(28, 129)).size() + peer_->messages(cmd(28, 37)).size();
    tapTopRowButton(hudtag::kServerRankCharge);
    run(0.5);
    EXPECT_FALSE(GetVisibleUI_ServerRank().has_value());
    EXPECT_EQ(peer_->messages(cmd(28, 129)).size() + peer_->messages(cmd(28, 37)).size(), sent);

    // The bag's jump opens the screen on row 28: line 1's goal of 100 reached by 320.
    ASSERT_NO_FATAL_FAILURE(openFromTheBag(kMergeSource, kMergeSourceButton));
    ASSERT_TRUE(until([] { return GetVisibleUI_Merge_Activity().has_value(); }));
    EXPECT_EQ(mergeView().selectedRow, 28);
    ASSERT_TRUE(until([] { return mergeView().counter == 320 && item(84006, 1) != nullptr; }));
    EXPECT_EQ(testsupport::laidWords(under(item(84006, 1), 3)), "累计充值100元宝 (100/100)");
    EXPECT_EQ(testsupport::laidWords(under(item(84006, 2), 3)), "累计充值500元宝 (320/500)");

    // The login days: day 3 to claim; its answer ends the family and the screen.
    tapTab(kMergeTabs, 30);
    ASSERT_TRUE(until([] { return mergeView().loginDay == 3 && touchable(onScene(84040)); }));
    tap(onScene(84040));
    ASSERT_TRUE(until([this] { return lastClaim() == std::make_pair(30, 3); }));
    ASSERT_TRUE(until([] { return !GetVisibleUI_Merge_Activity().has_value(); }));
    EXPECT_FALSE(g_GetMergeActivityIsOpen());
    EXPECT_FALSE(shows(hudButton(hudtag::kMerged)));
}

}  // namespace
