// The total activeness, the welfare hall and the treasure maps drawn by the window backend at
// the design size on the shipped samples, mid-January on a UTC device clock: the activeness
// screen mid-level (claimable, a finished task) and at the top level, its attribute popup with
// gains and its reward popup; the hall on the sign-in tab (signed, signable, missed and future
// days, the VIP badges), the login-day, online (a red countdown), daily-charge, funds,
// continuous-charge and lottery tabs, the make-up dialog and a fund's reward list with its
// rules; the treasure-map screen with one known spot and a count of 0, the dig screen mid-bar
// and on its ending panel, and the reward popup with three cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "about_activities.pb.h"
#include "about_activities_2.pb.h"
#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "about_logic_5.pb.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/Funds.h"
#include "client/activities/LoginLottery.h"
#include "client/activities/SignMakeUp.h"
#include "client/activities/TotalActiveness.h"
#include "client/activities/TreasureDig.h"
#include "client/activities/TreasureMap.h"
#include "client/activities/WelfareHall.h"
#include "client/activities/WelfareState.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// 2027-01-15 12:00:00 UTC.
constexpr double kMidJanuary = 1800014400.0;

// The welfare and activeness tables, the item and message tables, the maps, and a VIP 3 main
// role with yuanbao, on a UTC device clock.
class WelfareFrame {
public:
    explicit WelfareFrame(engine::VirtualClock& clock) {
        setenv("TZ", "UTC", 1);
        tzset();
        clock.set(kMidJanuary);
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        for (const char* t : {kRewardTable, kFundTable, kLotteryTable, kActivenessTable, kDailyActivityTable})
            loadDataTable(t);
        loadItemBaseTable();
        loadSysMsgTable();
        loadMapInfoTable();
        rendertest::requireModules({"src/Main/PackageInfo"});
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 100);
        rendertest::addMainRole(30);
        Player_GetPlayers()->yb = 5000;
        Player_GetPlayers()->VIPLevel = 3;
    }
    ~WelfareFrame() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    WelfareFrame(const WelfareFrame&) = delete;
    WelfareFrame& operator=(const WelfareFrame&) = delete;

private:
    rendertest::ScreenFrame screen_;
};

netData::stHuoyueToatlInfo activeness(int exp, int level, std::vector<int> finished) {
    netData::stHuoyueToatlInfo m;
    m.set_ncurexp(exp);
    m.set_level(level);
    for (int type : finished) {
        auto* info = m.add_actitakeninfo();
        info->set_type(type);
        info->set_bfinish(true);
    }
    return m;
}

struct Mask {
    int type;
    uint32_t first, second;
};
// A 28-7 of the masks, online `online` seconds today, on day `days` of the continuous charge.
netData::stIconPrizeUpdateMsg welfare(std::vector<Mask> masks, int64_t online = 100, int days = 2) {
    netData::stIconPrizeUpdateMsg m;
    for (const Mask& k : masks) {
        auto* info = m.add_infos();
        info->set_type(k.type);
        info->set_dwvalue1(k.first);
        info->set_dwvalue2(k.second);
    }
    m.set_daytimeonline(static_cast<int32_t>(online));
    m.set_logindays(3);
    m.set_ybvalue(120);
    m.set_createtime(static_cast<int32_t>(kMidJanuary - (days - 1) * 86400));
    m.set_createybdays(days);
    return m;
}

}  // namespace

TEST_F(render_pictures, ActivenessMidLevelClaimableWithAFinishedTask) {
    WelfareFrame frame(clock);
    CallBack_2_161(activeness(350, 2, {16}));
    PushUI(UI_AcitivityInfo_All());
    frames(40);
    settle();
    rendertest::expectPicture("activeness_mid_level", renderRunning());
}

TEST_F(render_pictures, ActivenessAtTheTopLevel) {
    WelfareFrame frame(clock);
    CallBack_2_161(activeness(2000, 12, {16, 6, 7}));
    PushUI(UI_AcitivityInfo_All());
    frames(40);
    settle();
    rendertest::expectPicture("activeness_top_level", renderRunning());
}

TEST_F(render_pictures, ActivenessAttributesWithTheirGains) {
    WelfareFrame frame(clock);
    CallBack_2_161(activeness(100, 2, {}));
    PushUI(UI_ActivityAttr_info(2));
    frames(2);
    settle();
    rendertest::expectPicture("activeness_attributes", renderRunning());
}

TEST_F(render_pictures, ActivenessRewardPopup) {
    WelfareFrame frame(clock);
    CallBack_2_161(activeness(0, 3, {}));
    PushUI(UI_AllActivity_Reward(3));
    frames(30);
    settle();
    rendertest::expectPicture("activeness_reward", renderRunning());
}

TEST_F(render_pictures, WelfareHallSignInTabWithEachKindOfDay) {
    WelfareFrame frame(clock);
    // On the 31st, the list's end: the 28th signed, the 29th missed, the 30th open to a
    // make-up, today signable.
    clock.set(kMidJanuary + 16 * 86400);
    CallBack_28_7(welfare({{1, 0x0fffffef, 1u << 29}}));
    PushUI(UI_Encouragement(kTabSignIn, true));
    frames(60);
    settle();
    rendertest::expectPicture("welfare_sign_in", renderRunning());
}

TEST_F(render_pictures, WelfareHallLoginDaysClaimedClaimableAndUnreached) {
    WelfareFrame frame(clock);
    CallBack_28_7(welfare({{2, 0b111, 0b1}}));
    PushUI(UI_Encouragement(kTabLoginDays, true));
    frames(40);
    settle();
    rendertest::expectPicture("welfare_login_days", renderRunning());
}

TEST_F(render_pictures, WelfareHallOnlineGiftsWithTheRedCountdown) {
    WelfareFrame frame(clock);
    CallBack_28_7(welfare({{0, 0b1, 0b1}}, 1000));
    PushUI(UI_Encouragement(kTabOnline, true));
    frames(40);
    settle();
    rendertest::expectPicture("welfare_online", renderRunning());
}

TEST_F(render_pictures, WelfareHallDailyChargeWithAPartlyChargedGift) {
    WelfareFrame frame(clock);
    netData::stVipEverydayFull gifts;
    const int rows[3][3] = {{-1, 1, 6}, {0, 2, 30}, {60, 3, 98}};
    for (const auto& r : rows) {
        netData::VipRewardItem* row = gifts.add_infos();
        row->set_btstate(r[0]);
        row->set_byindex(r[1]);
        row->set_byrmb(r[2]);
        for (uint32_t id : {10110u, 10016u}) {
            auto* item = row->add_iteminfos();
            item->set_id(id);
            item->set_num(2);
        }
    }
    CallBack_28_46(gifts);
    PushUI(UI_Encouragement(kTabDailyCharge, true));
    frames(40);
    settle();
    rendertest::expectPicture("welfare_daily_charge", renderRunning());
}

TEST_F(render_pictures, WelfareHallFundsOneBoughtOneNot) {
    WelfareFrame frame(clock);
    netData::stFondInfo funds;
    funds.set_logindays(3);
    const int rows[2][3] = {{0, 0b1, 1}, {1, 0, 0}};
    for (const auto& r : rows) {
        auto* info = funds.add_infos();
        info->set_type(r[0]);
        info->set_gotvalue(r[1]);
        info->set_yb(r[0] == 0 ? 100 : 200);
        info->set_got(r[2]);
    }
    CallBack_28_113(funds);
    PushUI(UI_Encouragement(kTabFunds, true));
    frames(10);
    settle();
    rendertest::expectPicture("welfare_funds", renderRunning());
}

TEST_F(render_pictures, WelfareHallContinuousChargeDays) {
    WelfareFrame frame(clock);
    CallBack_28_7(welfare({{4, 0b111, 0b11}}, 100, 3));
    PushUI(UI_Encouragement(kTabContinuous, true));
    frames(10);
    settle();
    rendertest::expectPicture("welfare_continuous", renderRunning());
}

TEST_F(render_pictures, WelfareHallLotteryWithTheDrawnPrizesHidden) {
    WelfareFrame frame(clock);
    netData::stQueryLoginHasPrizeInfo info;
    info.set_isopen(1);
    info.set_totaldays(3);
    info.set_index(1);
    info.set_thecode(3);
    info.set_starttime(static_cast<int32_t>(kMidJanuary));
    CallBack_28_218(info);
    PushUI(UI_Encouragement(kTabLottery, true));
    frames(10);
    settle();
    rendertest::expectPicture("welfare_lottery", renderRunning());
}

TEST_F(render_pictures, WelfareMakeUpDialog) {
    WelfareFrame frame(clock);
    CallBack_28_7(welfare({{1, 0xfdf, 0x1000}}));
    g_updateBackSign(1, 3);
    PushUI(UI_Encouragement(kTabSignIn, true));
    frames(60);
    PushUI(UI_Encouragement_SignIn2());
    frames(2);
    settle();
    rendertest::expectPicture("welfare_make_up", renderRunning());
}

TEST_F(render_pictures, FundRewardListWithItsRules) {
    WelfareFrame frame(clock);
    netData::stFondInfo funds;
    funds.set_logindays(3);
    auto* info = funds.add_infos();
    info->set_type(0);
    info->set_gotvalue(0b1);
    info->set_yb(100);
    info->set_got(1);
    CallBack_28_113(funds);
    engine::Node* root = UI_FoudRewardInfo(loginFund(), fundLoginDays());
    PushUI(root);
    frames(10);
    rendertest::tapCentre(FindWidByTag(root, 3, "新奖励02"));
    frames(2);
    settle();
    rendertest::expectPicture("welfare_fund_rewards", renderRunning());
}

TEST_F(render_pictures, TreasureMapWithOneKnownSpotAndAnEmptySlot) {
    WelfareFrame frame(clock);
    rendertest::storeItem(9007199254740993, kOrdinaryMap, 2);
    PushUI(UI_FindTreasure());
    CloseUI_FindTreasure();
    netData::stSendTreasureInfo spot;
    spot.set_tempid(9007199254740993);
    spot.set_nmapid(1001);
    spot.set_nx(52);
    spot.set_ny(38);
    CallBack_28_32(spot);
    PushUI(UI_FindTreasure());
    frames(2);
    settle();
    rendertest::expectPicture("treasure_map", renderRunning());
}

TEST_F(render_pictures, TreasureDigMidBarAndOnItsEndingPanel) {
    WelfareFrame frame(clock);
    rendertest::storeItem(9007199254740993, kOrdinaryMap, 2);
    // The frame's timers count their first tick from when the facility started, before the
    // clock was set to mid-January: it starts again now, so that the bar's timer is handed
    // the dig's own seconds.
    loadTimerFacility();
    PushUI(UI_Begin_WaBao(kOrdinaryMap, 4));
    frames(50, 0.05f);
    settle();
    rendertest::expectPicture("treasure_dig_bar", renderRunning());
    frames(100, 0.05f);
    settle();
    rendertest::expectPicture("treasure_dig_ending", renderRunning());
}

TEST_F(render_pictures, TreasureRewardWithThreeCells) {
    WelfareFrame frame(clock);
    PushUI(UI_UI_Treasure_Reward("10016,2;10110,1;11107,3;"));
    frames(10);
    settle();
    rendertest::expectPicture("treasure_reward", renderRunning());
}
