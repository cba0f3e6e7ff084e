// The lottery's screens drawn by the window backend at the design size on the shipped samples:
// the talisman lottery on its lottery tab (bronze counting, the free gold draw with its dot,
// tickets short in red), the melting tab with chosen rows and a red day line, the exchange tab
// with a compose and an exchange offer and a red price, the results after a ten-draw's fly-in,
// the blessing screen with its four texts and its result popup, the lucky wheel on each tab and
// its reward popup with one item and with ten, and the treasure draw with its chests in their
// three looks, its result popup with one item and with ten, and a chest's popup.
#include <gtest/gtest.h>

#include "about_activities.pb.h"
#include "about_activities_2.pb.h"
#include "about_activities_5.pb.h"
#include "about_logic_3.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/Blessing.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/LotteryScreens.h"
#include "client/lottery/LuckyDial.h"
#include "client/lottery/ShanHaiBaoZang.h"
#include "client/ranks/RankData.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The lottery's tables, a bag of talismans and a main role with some yuanbao.
class LotteryFrame {
public:
    // The member screen_ is constructed before this body runs, so the screen already exists when
    // the tables load. The resource root is set first, so the loads below it read from the source
    // folder, and the main role is added before Player_GetPlayers is dereferenced.
    LotteryFrame() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        for (const char* t : {kTalismanTable, kEnterTreasureTable, kLuckConfigTable, kLuckyPointTable, kEventLineTable,
                              "mydb_item_synthesis_tbl"})
            loadDataTable(t);
        loadItemBaseTable();
        loadSysMsgTable();
        rendertest::requireModules({"src/Main/PackageInfo"});
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 100);
        rendertest::addMainRole(30);
        // 50 is less than the 100 and 900 that prizeInfo sets for one and ten gold draws. In the
        // treasure draw it covers one draw at 20 but not ten at 180.
        Player_GetPlayers()->yb = 50;
        Player_GetPlayers()->Name = "云中君";
        // Answers listed for whatever function id is asked, so no screen here depends on the
        // role's progress; the other FunctionLock fields keep their defaults. The hooks are
        // global, which is why the destructor resets them.
        worldMsgHudHooks().functionLock = [](int) { return FunctionLock{.listed = true}; };
    }
    // This body runs before screen_ is destroyed, so the hooks, the cached textures and the
    // resource root are reset while the screen frame still exists.
    ~LotteryFrame() {
        worldMsgHudHooks() = {};
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    LotteryFrame(const LotteryFrame&) = delete;
    LotteryFrame& operator=(const LotteryFrame&) = delete;

    // The talisman state: the bronze draw 90 s from free, the gold draw free.
    static void prizeInfo() {
        netData::stFBPrizeInfo m;
        // Taken from the engine's clock so that the times below are relative to the clock the
        // screens run on. The bronze draw was last free 510 s ago with a wait of 600 s, which
        // leaves the 90 s.
        const auto now = static_cast<int32_t>(engine::clock().epochSeconds());
        m.set_todayfreetime(2);
        m.set_lastfreetime(now - 510);
        m.set_freecdtime(600);
        // A last free gold draw at time 0 puts the end of its 7200 s wait far in the past.
        m.set_lastfreeybtime(0);
        m.set_freecdybtime(7200);
        m.set_oneyb(100);
        m.set_tenyb(900);
        m.set_toolitem(11107);
        m.set_daymax(300);
        // 120 of the day's 300 are used, which leaves 180 before the limit.
        m.set_fbcream(120);
        m.set_fbcreamday(300);
        m.set_totalybsingletime(13);
        CallBack_28_48(m);
    }

private:
    rendertest::ScreenFrame screen_;
};

// Feeds the wheel's answer and then a ranking answer to their handlers. Nothing is pushed here or
// by the tests for the wheel itself: the first handler brings the screen up, so the ranking must
// come second.
void openWheel() {
    netData::stLuckComposeUIBack m;
    m.set_luckpoolyb(88888);
    // 183845 seconds, chosen so that days, hours, minutes and seconds are all non-zero and differ:
    // 2, 3, 4 and 5.
    m.set_lefttime(2 * 86400 + 3 * 3600 + 4 * 60 + 5);
    m.set_mypoint(320);
    m.set_historypoint(1500);
    CallBack_28_207(m);
    netData::stQueryRank_Ret r;
    r.set__type(20);
    r.set_retmsgvalid(true);
    // The rows are already in falling order. The second name is the one LotteryFrame gives the
    // main role, so the role appears in its own ranking.
    const std::pair<const char*, int> rows[] = {{"林风", 5000}, {"云中君", 3000}, {"白鹿", 1200}, {"青衣", 800}};
    for (auto [name, gold] : rows) {
        auto* i = r.add_info();
        i->set_szname(Return_ASC(name));
        i->set_dwgold(gold);
    }
    CallBack_22_5(r);
}

// The treasure draw at 24 draws: chest 1 (4 draws) claimed, chest 2 (20) reached, chest 3 (100)
// not; two tickets held.
void openTreasureDraw() {
    netData::stTreasureUIBack m;
    m.set_daycount(24);
    // One bit per chest, numbered by the chest's index: bit 1 stands for chest 1, so the value is
    // 2 and bit 0 stays clear.
    m.set_dayconverttime(1 << 1);
    m.set_onetimeyb(20);
    m.set_tentimeyb(180);
    const int items[] = {9070000, 9070001, 9070002, 9070003, 9070004, 9070005, 908002, 16000102, 9070102, 908001};
    for (int i = 0; i < 10; ++i) {
        auto* slot = m.add_iteminfos();
        // Slots count from 1 while the array counts from 0. The item counts cycle through 1, 2 and
        // 3, so slot 10 gets 1.
        slot->set_index(i + 1);
        slot->set_itemid(items[i]);
        slot->set_itemcount(i % 3 + 1);
    }
    const std::pair<const char*, int> others[] = {{"逍遥子", 9070004}, {"白素", 9070002}, {"玄机", 9070005}};
    for (auto [name, item] : others) {
        auto* o = m.add_otherinfo();
        o->set_name(Return_ASC(name));
        o->set_itemid(item);
    }
    m.add_myiteminfo(9070003);
    m.add_myiteminfo(9070001);
    // One row per reward, not per chest: index, draws needed, item, count. Rows with the same
    // index belong to one chest and repeat its draw count, so chest 1 holds two rewards, chest 2
    // one and chest 3 three.
    const int chests[][4] = {{1, 4, 9070001, 2}, {1, 4, 1001001, 5}, {2, 20, 9070004, 1}, {3, 100, 9070005, 1},
                             {3, 100, 9070003, 2}, {3, 100, 908002, 20}};
    for (const auto& c : chests) {
        auto* e = m.add_convertinfos();
        e->set_index(c[0]);
        e->set_daycount(c[1]);
        e->set_itemid(c[2]);
        e->set_itemcount(c[3]);
    }
    CallBack_28_184(m);
}

}  // namespace

TEST_F(render_pictures, TalismanLotteryOnItsLotteryTab) {
    LotteryFrame frame;
    rendertest::storeItem(1, 11107, 3);
    // The state is delivered before the screen is pushed, so the screen is built with the draw
    // times and prices already known.
    LotteryFrame::prizeInfo();
    PushUI(UI_FaBao_Lottery());
    frames(2);
    settle();
    rendertest::expectPicture("lottery_draw", renderRunning());
}

TEST_F(render_pictures, TalismanMeltingWithChosenRowsAndARedDayLine) {
    LotteryFrame frame;
    rendertest::storeItem(1, 9070101, 3);
    // storeItem returns the stored item, so the binding flag can be set on it directly; this is
    // the one bound talisman among the four.
    rendertest::storeItem(2, 9070001, 1).btBinding = 1;
    rendertest::storeItem(3, 9070002, 2);
    rendertest::storeItem(4, 9070104, 7);
    LotteryFrame::prizeInfo();
    PushUI(UI_FaBao_Lottery(2));
    frames(8);
    g_setStatusItem(1, true);
    g_setStatusItem(3, true);
    frames(2);
    settle();
    rendertest::expectPicture("lottery_melting", renderRunning());
}

TEST_F(render_pictures, TalismanExchangeWithAComposeAnExchangeAndARedPrice) {
    LotteryFrame frame;
    rendertest::storeItem(1, 9070102, 6);
    LotteryFrame::prizeInfo();
    PushUI(UI_FaBao_Lottery(3));
    frames(8);
    settle();
    rendertest::expectPicture("lottery_exchange", renderRunning());
}

TEST_F(render_pictures, TalismanResultsAfterATenDrawsFlyIn) {
    LotteryFrame frame;
    // No draw is requested in this test, so the type is set by hand before the answer arrives.
    FaBao_Info._type = 3;
    netData::stFBLotteryItems m;
    for (int id : {9070001, 9070002, 9070003, 9070004, 9070101, 9070102, 9070103, 9070104, 9070006, 9070007})
        m.add_items(id);
    CallBack_28_51(m);
    // 60 steps of 0.1 s give the fly-in 6 s to finish before the picture.
    for (int i = 0; i < 60; ++i) frames(1, 0.1f);
    settle();
    rendertest::expectPicture("lottery_results_ten", renderRunning());
}

TEST_F(render_pictures, BlessingScreenWithItsFourTextsAndItsResultPopup) {
    LotteryFrame frame;
    PushUI(UI_Lucky_Cat_Main());
    netData::stAskBlessingInfo_Ret counts;
    counts.set_burntimes(1);
    counts.set_paytimes(2);
    // Here the screen is pushed first and the counts reach it while it is open, unlike the
    // talisman tests.
    CallBack_28_232(counts);
    frames(2);
    settle();
    rendertest::expectPicture("lottery_blessing", renderRunning());
    // Pushed with the blessing screen still open beneath it.
    PushUI(UI_Lucky_Cat_Sucesse(9070003, 2));
    frames(2);
    settle();
    rendertest::expectPicture("lottery_blessing_result", renderRunning());
}

TEST_F(render_pictures, LuckyWheelOnEachTab) {
    LotteryFrame frame;
    openWheel();
    frames(6);
    settle();
    rendertest::expectPicture("lottery_wheel_ranking", renderRunning());
    // The first tab, index 0, is pictured without a tap. The root is fetched again for each tap
    // rather than kept across the frames between them.
    rendertest::tapCentre(FindWidByTag(luckyDialRoot(), kLDTabs[1], "幸运转盘01"));
    frames(12);
    settle();
    rendertest::expectPicture("lottery_wheel_rewards", renderRunning());
    rendertest::tapCentre(FindWidByTag(luckyDialRoot(), kLDTabs[2], "幸运转盘01"));
    frames(6);
    settle();
    rendertest::expectPicture("lottery_wheel_exchange", renderRunning());
}

TEST_F(render_pictures, LuckyWheelRewardPopupWithOneItemAndWithTen) {
    LotteryFrame frame;
    openWheel();
    PushUI(UI_LuckyDialReward({{9070003, 1}}, nullptr, nullptr));
    frames(2);
    settle();
    rendertest::expectPicture("lottery_wheel_reward_one", renderRunning());
    // Closed first, so that the popup with ten items does not stack on this one.
    CloseUI_LuckyDialReward();
    std::vector<LuckyDial_Item> ten;
    // Counts run from 10000 to 100000, so the cells show five- and six-digit numbers.
    for (int i = 0; i < 10; ++i) ten.push_back({1001001, 10000 * (i + 1)});
    PushUI(UI_LuckyDialReward(ten, nullptr, nullptr));
    frames(2);
    settle();
    rendertest::expectPicture("lottery_wheel_reward_ten", renderRunning());
}

TEST_F(render_pictures, TreasureDrawWithItsChestsInTheirThreeLooks) {
    LotteryFrame frame;
    // The two tickets are stored here; openTreasureDraw itself puts nothing in the bag.
    rendertest::storeItem(5000160001, 16000102, 2);
    openTreasureDraw();
    frames(2);
    settle();
    rendertest::expectPicture("lottery_treasure_draw", renderRunning());
}

TEST_F(render_pictures, TreasureDrawResultWithOneItemAndWithTen) {
    LotteryFrame frame;
    openTreasureDraw();
    PushUI(UI_ShanHaiBaoZang02({{9070003, 1}}));
    frames(2);
    settle();
    rendertest::expectPicture("lottery_treasure_result_one", renderRunning());
    CloseUI_ShanHaiBaoZang02();
    std::vector<ShanHaiBaoZang_Item> ten;
    // Even steps give 9070002 and odd ones 908002, with counts rising by 3: the first entry is 3
    // of 9070002, the last 30 of 908002.
    for (int i = 0; i < 10; ++i) ten.push_back({i % 2 ? 908002 : 9070002, 3 * (i + 1)});
    PushUI(UI_ShanHaiBaoZang02(ten));
    frames(2);
    settle();
    rendertest::expectPicture("lottery_treasure_result_ten", renderRunning());
}

TEST_F(render_pictures, TreasureDrawChestPopup) {
    LotteryFrame frame;
    openTreasureDraw();
    // Chest 3 has the most rewards, three, and needs 100 draws where the sample state has 24.
    ShanHaiBaoZang_OpenDayReward(3, true);
    frames(2);
    settle();
    rendertest::expectPicture("lottery_treasure_chest", renderRunning());
}
