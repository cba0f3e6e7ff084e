// The daily activity list and the world events drawn by the window backend at the design size on
// the shipped samples, Tuesday 22:13 on a UTC clock: the list on its instances tab (the
// exchanged row, a glowing chest, a claimed grey one, the marker part way), on its daily tab
// (count lines, an idle entry greyed, a highlighted outline) and on its timed tab (a countdown,
// open entries, a broken row, an odd last row); the info popup at its base size and grown by a
// two-line time; the demon turmoil's screen in time and the spirit-stone screen; the next-wave
// notice counting and waiting; the battle panel of the demon turmoil on its map with the boss
// notice and ranking, of the spirit-stone contest unranked and of the beast invasion; the
// carnival's info screen with its VIP badge and target line, and its panel on the bracket's map
// and elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "about_activities.pb.h"
#include "about_activities_2.pb.h"
#include "about_quest.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityInfoPopup.h"
#include "client/activities/ActivityMsg.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/CarnivalKill.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/DayActivities.h"
#include "client/activities/NextWave.h"
#include "client/activities/WorldBattle.h"
#include "client/activities/WorldEventInfo.h"
#include "client/copies/CopyHud.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// Tuesday 2023-11-14 22:13:20 UTC.
constexpr double kTuesdayNight = 1700000000.0;
// Tuesday 2023-11-14 12:05 UTC: inside the demon turmoil's noon window.
constexpr double kTuesdayNoon = 1699963500.0;

// The day-activity tables, the item and message tables, the maps, and a VIP 1 main role at
// level 45, on a UTC clock that the server clock follows.
class DayActivityFrame {
public:
    explicit DayActivityFrame(engine::VirtualClock& clock, double at = kTuesdayNight) {
        setenv("TZ", "UTC", 1);
        tzset();
        clock.set(at);
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        for (const char* t : {kDailyActivityTable, kDayActivityInfoTable, kDailyRewardTable, kKillSpreeTable,
                              "mydb_VipConfig_tbl", "mydb_Global_tbl"})
            loadDataTable(t);
        loadItemBaseTable();
        loadSysMsgTable();
        loadMapInfoTable();
        TimeManager.SynServerTimeSeconds(static_cast<int64_t>(at));
        rendertest::addMainRole(45);
        Player_GetPlayers()->viplvl = 1;
    }
    ~DayActivityFrame() {
        g_LeftTimeMap = 0;
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    DayActivityFrame(const DayActivityFrame&) = delete;
    DayActivityFrame& operator=(const DayActivityFrame&) = delete;

private:
    rendertest::ScreenFrame screen_;
};

void snapshot(std::initializer_list<std::pair<int, bool>> entries) {
    netData::stSendDayActivitys m;
    for (auto [index, open] : entries) {
        auto* a = m.add__activity();
        a->set__index(index);
        a->set__isopen(open);
    }
    CallBack_9_49(m);
}

// The activeness of entries 1 (10 times) and 3 (8 times): 60 points, chest 1 claimed.
void activeness() {
    netData::stSendHuoYueDuInfo m;
    for (auto [id, times] : {std::pair{1, 10}, {3, 8}}) {
        auto* info = m.add_huoyueduinfo();
        info->set_nid(id);
        info->set_ncomnums(times);
    }
    m.set_nrewardlog(1);
    CallBack_9_46(m);
}

void timeMessage(int left, int monsters, int total) {
    netData::stDemonTurtoilTime m;
    m.set_dwlefttime(static_cast<uint32_t>(left));
    m.set_leftnum(monsters);
    m.set_totalnum(total);
    CallBack_28_166(m);
}

}  // namespace

TEST_F(render_pictures, DailyListInstancesTabWithItsChestsAndProgress) {
    DayActivityFrame frame(clock);
    snapshot({{3, true}, {9, true}});
    activeness();
    PushUI(UI_AcitivityInfo(kActivityTabInstances));
    frames(40);
    settle();
    rendertest::expectPicture("daily_list_instances", renderRunning());
}

TEST_F(render_pictures, DailyListDailyTabWithCountsAnIdleEntryAndAHighlight) {
    DayActivityFrame frame(clock);
    g_LeftTimeMap = 0;  // the idle entry greys out
    activeness();
    PushUI(UI_AcitivityInfo(kActivityTabDaily, "斗法"));
    frames(40);
    settle();
    rendertest::expectPicture("daily_list_daily", renderRunning());
}

TEST_F(render_pictures, DailyListTimedTabWithACountdownOpenAndBrokenEntries) {
    DayActivityFrame frame(clock);
    snapshot({{3, true}, {9, true}, {6, false}});
    PushUI(UI_AcitivityInfo(kActivityTabTimed));
    frames(20);
    // Its end: the demon turmoil open, the beast hunt counting down, the broken entry alone in
    // the last row.
    if (auto* rows = dynamic_cast<engine::ScrollView*>(FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kDailyList)))
        rows->jumpToBottom();
    frames(20);
    settle();
    rendertest::expectPicture("daily_list_timed", renderRunning());
}

TEST_F(render_pictures, ActivityInfoPopupAtItsBaseSizeAndGrownByATwoLineTime) {
    DayActivityFrame frame(clock);
    Item_ClickEvent_ActivityInfo(1);
    frames(10);
    settle();
    rendertest::expectPicture("activity_info_popup", renderRunning());
    Close_ActivityInfo();
    Item_ClickEvent_ActivityInfo(35);
    frames(10);
    settle();
    rendertest::expectPicture("activity_info_popup_grown", renderRunning());
}

TEST_F(render_pictures, DemonTurmoilScreenInTime) {
    DayActivityFrame frame(clock, kTuesdayNoon);
    PushUI(UI_ActivityView(ActivityCategory::kDemonTurtoil));
    frames(30);
    settle();
    rendertest::expectPicture("world_event_demon_turmoil", renderRunning());
}

TEST_F(render_pictures, SpiritStoneScreen) {
    DayActivityFrame frame(clock);
    PushUI(UI_Catch_JS());
    frames(30);
    settle();
    rendertest::expectPicture("world_event_spirit_stones", renderRunning());
}

TEST_F(render_pictures, NextWaveNoticeCountingAndWaiting) {
    DayActivityFrame frame(clock);
    PushUI(UI_NextWave(600, 12));
    frames(30);
    settle();
    rendertest::expectPicture("next_wave_counting", renderRunning());
    CloseUI_NextWave();
    PushUI(UI_NextWave(600, 0));
    frames(30);
    settle();
    rendertest::expectPicture("next_wave_waiting", renderRunning());
}

TEST_F(render_pictures, BattlePanelOfTheDemonTurmoilWithTheBossNoticeAndRanking) {
    DayActivityFrame frame(clock);
    GameScene_SetNowMapID(kBossMap);
    PushUI(UI_ActBattleView(9));
    frames(5);
    timeMessage(880, 12, 20);
    ActBattle_RankData rank;
    rank.myRankNo = 2;
    rank.myInfo = {"Player-1", 3000};
    rank.playersInfo = {{"甲", 9000}, {"Player-1", 3000}, {"乙", 1200}};
    UpdateUI_ActBattleView(rank);
    frames(30);
    settle();
    rendertest::expectPicture("battle_panel_demon_turmoil", renderRunning());
}

TEST_F(render_pictures, BattlePanelOfTheSpiritStoneContestUnranked) {
    DayActivityFrame frame(clock);
    GameScene_SetNowMapID(1001);
    PushUI(UI_ActBattleView(2));
    frames(5);
    netData::stJSBattleInfo m;
    m.set__mypoint(5);
    m.set_lefttime(300);
    for (auto [name, points] : {std::pair{"甲", 50}, {"乙", 20}}) {
        auto* e = m.add_infos();
        e->set_szname(Return_ASC(name));
        e->set__point(points);
    }
    CallBack_28_60(m);
    frames(30);
    settle();
    rendertest::expectPicture("battle_panel_spirit_stones", renderRunning());
}

TEST_F(render_pictures, BattlePanelOfTheBeastInvasion) {
    DayActivityFrame frame(clock);
    GameScene_SetNowMapID(1001);
    PushUI(UI_ActBattleView(3));
    frames(5);
    UpdateTimeMonster(600, 3, 9);
    frames(30);
    settle();
    rendertest::expectPicture("battle_panel_beast_invasion", renderRunning());
}

TEST_F(render_pictures, CarnivalInfoScreenWithItsVipBadgeAndTargetLine) {
    DayActivityFrame frame(clock);
    PushUI(UI_Carnival_Kill());
    frames(30);
    settle();
    rendertest::expectPicture("carnival_info", renderRunning());
}

TEST_F(render_pictures, CarnivalPanelOnTheBracketsMapAndElsewhere) {
    DayActivityFrame frame(clock);
    snapshot({{6, true}});
    GameScene_SetNowMapID(9201);
    g_CarnivalKill();
    netData::stSendKPInfo info;
    info.set_dwlefttime(900);
    info.set_dwtargetcnt(500);
    CallBack_28_171(info);
    netData::stSendKPKillNum kills;
    kills.set_ntotalkillcnt(120);
    kills.set_nmykillcnt(7);
    CallBack_28_172(kills);
    frames(30);
    settle();
    rendertest::expectPicture("carnival_panel_on_map", renderRunning());
    GameScene_SetNowMapID(1001);
    g_CarnivalKill();
    frames(10);
    settle();
    rendertest::expectPicture("carnival_panel_elsewhere", renderRunning());
}
