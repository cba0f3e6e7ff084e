// The day activities end to end against the day-activities scenario: the function menu opens
// the daily list on its instances tab with the chests and progress of the entry's activeness,
// a chest claim goes to the peer and a second is refused, the tabs show their counts and the
// timed tab its open, counting and broken entries, an icon opens its popup; a go button opens
// the demon turmoil, whose join moves onto its map and opens the battle panel with countdown,
// boss notice and ranking, and whose exit confirms and leaves; the beast invasion shows its
// next-wave notice and the spirit-stone contest its ranking; the reminder slot dispatches by
// index; the carnival flies to its map and shows its panel; the GM notice shows.
#include <string>

#include "about_logic_1.pb.h"
#include "about_quest.pb.h"
#include "client/activities/ActivityInfoPopup.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/CarnivalKill.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityRows.h"
#include "client/activities/DayActivities.h"
#include "client/activities/NextWave.h"
#include "client/activities/WorldBattle.h"
#include "client/activities/WorldEventInfo.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/MainFunction.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

using namespace client;
using e2e::cmd;
using testsupport::textUnder;

namespace {

constexpr int kMenuDailyList = 8002, kActivitySlot = 31301, kTripsOk = 46003;
constexpr int kTurmoilMap = 9103, kInvasionMap = 9102, kStonesMap = 9101, kCarnivalMap = 9201;

class DayActivitiesEndToEndTest : public e2e::ClientPeerTest {
protected:
    void SetUp() override {
        ClientPeerTest::SetUp();
        // The replies' messages are kept from before the entry, for the GM notice that follows it.
        startPeer("day-activities.json");
        ASSERT_NO_FATAL_FAILURE(startClient());
        keepShown({13, 58000, 55000, 55001});
        ASSERT_NO_FATAL_FAILURE(loginFromTheLoginScreen());
        ASSERT_TRUE(peerGot(cmd(2, 9))) << "the client did not enter the world";
        ASSERT_TRUE(until([] { return getPlayerHeadNode() != nullptr; }));
        ASSERT_TRUE(until([] { return GameScene_IsMapLoaded() && !Is_Loading_2(); }));
        CloseUI_LogTest();
        ASSERT_TRUE(until([] { return activenessTotal() == 60 && g_DayActivityState().size() >= 6; }));
    }
    static engine::Node* listWidget(int tag) { return onScreen(kDailyActivityListLayout, tag); }
    // The go button of a list cell (row and cell from 1).
    static engine::Widget* goButton(int row, int cell) {
        engine::Widget* item = UI_AcitivityInfo_Element(row, false);
        return item ? dynamic_cast<engine::Widget*>(FindWidByTag(item, kRowCellGo + (cell - 1) * kRowCellStride))
                    : nullptr;
    }
    static std::string cellText(int row, int cell, int tag) {
        engine::Widget* item = UI_AcitivityInfo_Element(row, false);
        return item ? textUnder(FindWidByTag(item, tag + (cell - 1) * kRowCellStride)) : "";
    }
    static bool enabled(engine::Node* node) {
        auto* w = dynamic_cast<engine::Widget*>(node);
        return w && w->isEnabled() && w->isTouchEnabled();
    }
    static engine::Node* tripsOk() {
        engine::Node* trips = FindWidgetByName(engine::Director::instance().runningScene(), "UI_FuBen_Trips");
        return trips ? FindWidByTagEx(trips, kTripsOk) : nullptr;
    }
    static const SysMsgRecent* shownMsg(int id) {
        for (const SysMsgRecent& r : sysMsgRecentList())
            if (r._nMsgId == id) return &r;
        return nullptr;
    }
    // Opens the daily list from the function menu's entry.
    void openListFromTheMenu() {
        if (!getMainFunctionNode()) PushUI(UI_Main_Function());
        run(0.2);
        ASSERT_TRUE(getMainFunctionNode());
        tap(FindWidByTagEx(getMainFunctionNode(), kMenuDailyList));
        ASSERT_TRUE(until([] { return GetVisibleUI_AcitivityInfo().value_or(false); }));
        run(0.5);
    }
    void showTab(int tab) {
        tap(listWidget(kDailyTabs[tab - 1]));
        ASSERT_TRUE(until([tab] { return currentActivityTab() == tab; }));
        run(0.3);
    }
};

TEST_F(DayActivitiesEndToEndTest, TheListOpensOnItsChestsClaimsOneAndShowsItsTabs) {
    EXPECT_TRUE(shownMsg(13)) << "the GM notice";
    EXPECT_EQ(shownMsg(13)->_sMsg.value_or(""), "今晚八点全服维护");
    ASSERT_NO_FATAL_FAILURE(openListFromTheMenu());
    EXPECT_EQ(currentActivityTab(), kActivityTabInstances);
    EXPECT_FLOAT_EQ(listWidget(kDailyBar)->getScaleX(), 0.6f);
    EXPECT_EQ(textUnder(listWidget(kDailyTotalLabel)), "60");
    // Chest 1 claimed, chests 2 and 3 reached: each reached one glows.
    engine::Node* chest2 = listWidget(kDailyChests[1])->getChildByTag(kChestIconTag);
    engine::Node* chest3 = listWidget(kDailyChests[2])->getChildByTag(kChestIconTag);
    ASSERT_TRUE(chest2 && chest3);
    EXPECT_TRUE(chest2->getChildByTag(kChestGlowTag));
    EXPECT_FALSE(listWidget(kDailyChests[0])->getChildByTag(kChestIconTag)->getChildByTag(kChestGlowTag));

    tap(chest2);
    ASSERT_TRUE(peerGot(cmd(9, 63)));
    EXPECT_EQ(lastBody<netData::stGetDailyRewardsReq>(cmd(9, 63)).index(), 2);
    ASSERT_TRUE(until([] { return activenessMask() == 3; })) << "the 9-47 after the claim";
    EXPECT_TRUE(shownMsg(55000));
    chest2 = listWidget(kDailyChests[1])->getChildByTag(kChestIconTag);
    EXPECT_FALSE(chest2->getChildByTag(kChestGlowTag)) << "claimed: grey";
    tap(listWidget(kDailyChests[2])->getChildByTag(kChestIconTag));
    ASSERT_TRUE(peerGot(cmd(9, 63), 2));
    ASSERT_TRUE(until([] { return shownMsg(55001) != nullptr; })) << "the second claim refused";

    // The daily tab's counts, then the timed tab: open entries, a countdown and a broken row.
    ASSERT_NO_FATAL_FAILURE(showTab(kActivityTabDaily));
    EXPECT_NE(cellText(1, 1, kRowCellCount).find("参加可获得活跃:"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(showTab(kActivityTabTimed));
    // By level: 33 34 | 32 31 | 35 36 | 37.
    EXPECT_EQ(cellText(1, 1, kRowCellCondition), "可参与") << "the beast invasion is open";
    EXPECT_EQ(cellText(1, 2, kRowCellCondition), "可参与") << "the carnival is open";
    EXPECT_EQ(cellText(3, 1, kRowCellCondition), "可参与") << "the demon turmoil is open";
    EXPECT_NE(cellText(2, 1, kRowCellCondition).find("后开启"), std::string::npos)
        << "the spirit-stone contest, in no snapshot, counts down to its opening";
    const std::string before = cellText(2, 1, kRowCellCondition);
    run(2);
    EXPECT_NE(cellText(2, 1, kRowCellCondition), before) << "lowered as it runs";
    EXPECT_EQ(cellText(4, 1, kRowCellCondition), "表格配置错误");

    // An icon's popup, opened and closed by a tap.
    engine::Node* icon = FindWidByTag(UI_AcitivityInfo_Element(1, false), kRowCellIcon);
    ASSERT_TRUE(icon && !icon->getChildren().empty());
    tap(icon->getChildren().front().get());
    ASSERT_TRUE(until([] { return activityInfoFrame() != nullptr; }));
    tap(activityInfoFrame());
    ASSERT_TRUE(until([] { return activityInfoFrame() == nullptr; }));

    tap(listWidget(kDailyClose));
    ASSERT_TRUE(until([] { return !GetVisibleUI_AcitivityInfo().has_value(); }));
}

TEST_F(DayActivitiesEndToEndTest, TheDemonTurmoilIsJoinedFoughtAndLeft) {
    ASSERT_NO_FATAL_FAILURE(openListFromTheMenu());
    ASSERT_NO_FATAL_FAILURE(showTab(kActivityTabTimed));
    // The turmoil's row is below the fold: the list scrolled to its end.
    auto* rows = dynamic_cast<engine::ScrollView*>(listWidget(kDailyList));
    ASSERT_TRUE(rows);
    rows->jumpToBottom();
    run(0.2);
    ASSERT_TRUE(enabled(goButton(3, 1)));
    tap(goButton(3, 1));  // entry 35, the demon turmoil (type 25)
    ASSERT_TRUE(until([] { return GetVisibleUI_ActivityView().value_or(false); }));
    EXPECT_FALSE(GetVisibleUI_AcitivityInfo().has_value()) << "the go button closes the list";
    run(0.5);
    tap(onScreen(kWorldEventLayout, kEventJoin));
    ASSERT_TRUE(peerGot(cmd(9, 24)));
    EXPECT_EQ(lastBody<netData::stQueryJoinDayActivity>(cmd(9, 24))._index(), 9);
    ASSERT_TRUE(until([] { return shownMsg(58000) != nullptr; })) << "the join accepted";

    // The move onto the turmoil's map opens its panel by the map's kind.
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == kTurmoilMap; }));
    ASSERT_TRUE(until([] { return actBattleKind() == 9; }));
    ASSERT_TRUE(until([] { return textUnder(onScreen(kActBattleLayout, kBattleMonsters)) == "10/20"; }));
    EXPECT_EQ(textUnder(onScreen(kActBattleLayout, kBattleBossNotice)), "Boss将在10秒后出现");
    ASSERT_TRUE(until([] { return textUnder(onScreen(kActBattleLayout, kBattleMonsters)) == "8/20"; }));
    ASSERT_TRUE(until([] { return textUnder(onScreen(kActBattleLayout, kBattleOwnPlace)) == "当前排名：2"; }));
    EXPECT_EQ(textUnder(onScreen(kActBattleLayout, kBattleOwnValue)), "积累伤害：3000");
    const std::string countdown = textUnder(onScreen(kActBattleLayout, kBattleCountdown));
    run(1.1);
    EXPECT_NE(textUnder(onScreen(kActBattleLayout, kBattleCountdown)), countdown) << "a second counted down";

    // The exit asks, then leaves: back in town and the turmoil's closing notice.
    tap(onScreen(kActBattleLayout, kBattleExit));
    ASSERT_TRUE(until([] { return tripsOk() != nullptr; }));
    tap(tripsOk());
    ASSERT_TRUE(peerGot(cmd(9, 13)));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001; }));
    ASSERT_TRUE(until([] { return !isDayActivityOpen(9); }));
    EXPECT_EQ(actBattleKind(), 0);
}

TEST_F(DayActivitiesEndToEndTest, TheInvasionsWavesTheStonesRankingTheReminderAndTheCarnival) {
    // The beast hunt's opening notice asks for its rest time.
    ASSERT_TRUE(peerGot(cmd(28, 170)));

    // The reminder slot of the first open activity dispatches by its index: the beast invasion.
    engine::Node* slot = FindWidByTagEx(getPlayerHeadNode(), kActivitySlot);
    ASSERT_TRUE(slot);
    slot->setVisible(true);
    run(0.2);
    tap(slot);
    ASSERT_TRUE(until([] { return GetVisibleUI_ActivityView().value_or(false); }));
    tap(onScreen(kWorldEventLayout, kEventJoin));
    ASSERT_TRUE(peerGot(cmd(9, 24)));
    EXPECT_EQ(lastBody<netData::stQueryJoinDayActivity>(cmd(9, 24))._index(), 3);
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == kInvasionMap; }));
    ASSERT_TRUE(until([] { return actBattleKind() == 3; }));
    ASSERT_TRUE(until([] { return GetVisibleUI_NextWave().value_or(false); })) << "the next wave in 12 s";
    ASSERT_TRUE(until([] { return nextWaveCountdown() >= 29; })) << "the waves restart the countdown";
    EXPECT_EQ(textUnder(onScreen(kActBattleLayout, kBattleMonsters)), "3/9");

    // The spirit-stone contest from its info screen, and its points ranking without the player.
    CloseUI_NextWave();
    PushUI(UI_Catch_JS());
    run(0.3);
    tap(onScreen(kCatchJSLayout, kStonesJoin));
    ASSERT_TRUE(peerGot(cmd(9, 24), 2));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == kStonesMap; }));
    ASSERT_TRUE(until([] { return actBattleKind() == 2; }));
    ASSERT_TRUE(until([] { return textUnder(onScreen(kActBattleLayout, kBattleOwnPlace)) == "当前排名：未入榜"; }));
    EXPECT_EQ(textUnder(onScreen(kActBattleLayout, kBattleOwnValue)), "本次活动积分：5");

    // The carnival's info screen flies to its map, where its panel shows the time and kills.
    PushUI(UI_Carnival_Kill());
    run(0.3);
    tap(onScreen(kCarnivalInfoLayout, kCarnivalFly));
    ASSERT_TRUE(peerGot(cmd(2, 63)));
    EXPECT_EQ(lastBody<netData::stQueryFlyMove>(cmd(2, 63)).flytype(), 5);
    EXPECT_EQ(lastBody<netData::stQueryFlyMove>(cmd(2, 63)).parmvalue(), kCarnivalMap);
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == kCarnivalMap; }));
    ASSERT_TRUE(until([] { return GetVisibleUI_Carnival_Kill2().value_or(false); }));
    ASSERT_TRUE(until([] { return carnivalFigures().ownKills == 7; }));
    EXPECT_EQ(textUnder(onScreen(kCarnivalPanelLayout, kCarnivalKills)), "120/500");
    EXPECT_EQ(textUnder(onScreen(kCarnivalPanelLayout, kCarnivalOwnKills)), "7");
}

}  // namespace
