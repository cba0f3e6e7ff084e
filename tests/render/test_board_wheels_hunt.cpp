// The board game, the prize-pool wheel, the lucky stars and the beast hunt drawn by the window
// backend at the design size: the board with its marker and die face and another board, the
// wishing well, the purchase dialog for dice and with nothing left, the wish reward, the shop
// of an odd count, the gift popup with its countdown, the wheel with its countdown and pool,
// the lucky star with claim and with go-recharge, lucky star 2 claimed, the find screen below
// VIP 2, the challenge dialog's greeting and its first refusal, the fight panel with the kill
// marker and the reward dialog with four items.
#include <gtest/gtest.h>

#include "about_activities_2.pb.h"
#include "about_activities_4.pb.h"
#include "about_activities_5.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/BeastHunt.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/items/PackageInfo.h"
#include "client/lottery/LuckyStar.h"
#include "client/lottery/PrizePool.h"
#include "client/lottery/Zillionaire.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The shipped board, event and beast tables, and a main role with its money.
class LotteryData {
public:
    // The resource root moves to the source directory before the modules are required, because
    // their names start at "src/config". The role's values are written last, once a main role
    // exists. The tests declare the ScreenFrame before this object, so its teardown runs while the
    // frame is still alive; keep that order in new tests.
    LotteryData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules(
            {"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl", "src/config/mydb_big_rich_status_tbl",
             "src/config/mydb_big_rich_dice_point_tbl", "src/config/mydb_big_rich_dice_time_tbl",
             "src/config/mydb_big_rich_wish_times_tbl", "src/config/mydb_big_rich_wish_well_tbl",
             "src/config/mydb_big_rich_gift_tbl", "src/config/mydb_big_rich_question_mark_tbl",
             "src/config/mydb_big_rich_bussiness_tbl", "src/config/mydb_huodongzhu_tbl",
             "src/config/mydb_huodongzi_tbl", "src/config/mydb_KB_tbl", "src/config/mydb_huodong_tbl",
             "src/config/mydb_String_tbl", "src/config/mydb_mapinfo_tbl"});
        // The NPC rows are read as a table alone.
        loadDataTable("mydb_npcgen_tbl");
        // The role has to be added before Player_GetPlayers() is asked for it, as the writes below
        // go straight through the returned pointer.
        rendertest::addMainRole(30);
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
        Actor_Data* me = Player_GetPlayers();
        me->sex = 1;
        me->dwGold = 123456;
        me->yb = 8888;
        me->bindyb = 520;
        // Level 1 is what puts the beast find screen in its below-VIP-2 state, so raising it
        // changes that picture.
        me->viplvl = 1;
    }
    // Runs the same teardown after each test, whichever screens it opened, so the close calls must
    // also cope with a screen that was never up. Screens are closed first, then the state they
    // draw from is reset, so that one test's board, pool or hunt doesn't reach the next.
    ~LotteryData() {
        CloseUI_Activity_Zillionaire();
        CloseUI_TreviTip();
        CloseUI_Activity_TreviReward();
        CloseUI_Lottery_Activity();
        CloseUI_LuckyStar();
        CloseUI_LuckyStar2();
        CloseUI_QiShou_Find();
        CloseUI_QiShou_Dia();
        CloseUI_QiShou_Display();
        CloseUI_QiShou_Reward();
        resetZillionaireState();
        resetZillionaireShop();
        resetPrizePool();
        resetLuckyStars();
        resetBeastHunt();
        engine::textureCache().removeAll();
        // The root is shared by the whole process, so it goes back to the res directory for the
        // tests that run afterwards.
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    // A copy would run the teardown a second time, hence no copying.
    LotteryData(const LotteryData&) = delete;
    LotteryData& operator=(const LotteryData&) = delete;

    // Feeds a board reply through the reply handler itself instead of writing the state directly.
    // The three buy counts are fixed at 1, 0 and 3, so callers vary just the board, the step and
    // the free-dice count.
    static void board(int gridtype, int step, int usedFree = 1) {
        netData::stBigRichInfo_Ret m;
        m.set_gridtype(gridtype);
        m.set_curgridstep(step);
        m.set_usefreedicetimes(usedFree);
        for (int n : {1, 0, 3}) m.add_buyinfos(n);
        CallBack_27_2(m);
    }
};

}  // namespace

TEST_F(render_pictures, ZillionaireBoardWithTheMarkerAndTheDieFace) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    SendMsg_27_1();
    PushUI(UI_Activity_Zillionaire());
    // The reply arrives with the screen already open, so it has to update what is shown; the roll
    // of 4 then follows on a board whose step is 7.
    LotteryData::board(1, 7);
    netData::stQueryBigRichOperate_Ret roll;
    roll.set_operatetype(BIGRICH_THROW_DICE);
    roll.set_dicenum(4);
    CallBack_27_4(roll);
    // At 60 frames a second this is about 0.9 s of animation before the picture.
    frames(55);
    expectScreen("zillionaire_board", 2);
}

TEST_F(render_pictures, ZillionaireAnotherBoardWithoutTheMarker) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    SendMsg_27_1();
    PushUI(UI_Activity_Zillionaire());
    LotteryData::board(1, 7);
    // The reply put the role on board 1. Writing the shown board directly sends no reply, so the
    // update call below has to redraw the screen for board 2, where the marker is absent.
    Zillionaire_State().shownBoard = 2;
    UpdateUI_Activity_Zillionaire();
    expectScreen("zillionaire_board_2", 2);
}

TEST_F(render_pictures, ZillionaireWishingWellWithItsPrizes) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    // Here the reply comes before the screen, which is therefore built from state already held.
    LotteryData::board(1, 5);
    PushUI(UI_Activity_Trevi());
    expectScreen("zillionaire_well", 2);
}

TEST_F(render_pictures, ZillionairePurchaseDialogForDiceAndWithNothingLeft) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    LotteryData::board(1, 5);
    PushUI(UI_TreviTip(kTreviTipDice));
    expectScreen("zillionaire_tip_dice", 2);
    // Built by hand because board() doesn't set the bought dice count. The dialog stays open, so
    // the second picture also checks that a new reply refreshes it.
    netData::stBigRichInfo_Ret m;
    m.set_gridtype(1);
    m.set_buydicetimes(3);
    CallBack_27_2(m);
    expectScreen("zillionaire_tip_none", 2);
}

TEST_F(render_pictures, ZillionaireWishReward) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    LotteryData::board(1, 5);
    PushUI(UI_Activity_TreviReward(3));
    expectScreen("zillionaire_wish_reward", 2);
}

TEST_F(render_pictures, ZillionaireShopOfAnOddCount) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    LotteryData::board(1, 3);
    PushUI(UI_Zillionaire_SMShop());
    frames(6);
    expectScreen("zillionaire_shop", 2);
}

TEST_F(render_pictures, ZillionaireGiftPopupWithThreeItemsAndItsCountdown) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    PushUI(UI_Zillionaire_Reward(3));
    // A little over two seconds at 60 frames a second, so the countdown has been running when the
    // picture is taken.
    frames(130);
    expectScreen("zillionaire_gift", 2);
}

TEST_F(render_pictures, PrizePoolWheelWithItsCountdownAndPool) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    netData::stLeftRedDot rows;
    rows.set_mainid(kPrizePoolFamily);
    // The detail reply below carries the same main and sub id as this row.
    rows.add_infos()->set_subid(601);
    PushUI(UI_Lottery_Activity(rows));
    netData::stQueryDetailOAInfo_RET d;
    d.set_mainid(kPrizePoolFamily);
    d.set_subid(601);
    // The start is counted back from the engine's clock, so the activity is one hour in whatever
    // that clock reads; a fixed start would make the countdown depend on it.
    d.set_begintime(static_cast<int32_t>(engine::clock().epochSeconds() - 3600));
    d.set_duretime(2);
    d.set_dbindexvalue(1234);
    d.set_canawardbit(1);
    d.set_awardedbit(0);
    g_update_LotteryDetailed(d);
    expectScreen("prize_pool_wheel", 2);
}

TEST_F(render_pictures, LuckyStarWithGoRechargeAndWithClaim) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    netData::stLuckStarUIBack ui;
    ui.set_needrechargeyb(980);
    int slot = 0;
    for (int item : {908001, 908005, 908009, 908011, 908015}) {
        auto* e = ui.add_iteminfos();
        e->set_itemid(item);
        // The increment happens here and the index reuses the result: 908001 gets count 1 and
        // index 1, 908015 gets 5 and 5. Swapping the two calls would start the indexes at 0.
        e->set_itemcount(++slot);
        e->set_index(slot);
    }
    // No screen is pushed in this test, so this reply has to bring it up. The status reply further
    // down then turns the same screen from recharge to claim.
    CallBack_28_213(ui);
    expectScreen("lucky_star_recharge", 2);
    netData::stLuckStarStatusBack open;
    open.set_isopen(1);
    open.set_hasreddot(1);
    open.set_endtime(3600);
    CallBack_28_214(open);
    expectScreen("lucky_star_claim", 2);
}

TEST_F(render_pictures, LuckyStarTwoClaimed) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    PushUI(UI_LuckyStar2());
    netData::stQueryDetailOAInfo_RET d;
    d.set_awardedbit(1);
    // The screen must be open first, as this updates it in place with the claimed state.
    UpdateUI_LuckyStar2(&d);
    expectScreen("lucky_star_2_claimed", 2);
}

TEST_F(render_pictures, BeastFindScreenBelowVipTwo) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    // Both counts are set before the push because no update call follows it.
    QiShou_Num().QiShou_UsedNum = 3;
    QiShou_Num().QiShou_TotalNum = 10;
    PushUI(UI_QiShou_Find());
    frames(6);
    expectScreen("beast_find", 2);
}

TEST_F(render_pictures, BeastChallengeWithTheGreetingAndTheFirstRefusal) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    // Called without PushUI, unlike the other screens here. An empty first argument gives the
    // greeting, and 1 gives the first refusal.
    UI_QiShou_Dia(std::nullopt, 90501, 60101, 54, 38);
    expectScreen("beast_challenge", 2);
    // The greeting is closed first so the refusal is not drawn together with it.
    CloseUI_QiShou_Dia();
    UI_QiShou_Dia(1);
    expectScreen("beast_refusal_1", 2);
}

TEST_F(render_pictures, BeastFightPanelWithTheKillMarker) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    PushUI(UI_QiShou_Display(600000));
    // The flag is set after the panel is open, so the update call is needed to bring up the kill
    // marker; the 60 frames then give it a second to play.
    setComplete_FuBen(true);
    UpdateUI_QiShou_Display();
    frames(60);
    expectScreen("beast_fight_panel", 2);
}

TEST_F(render_pictures, BeastRewardWithFourItems) {
    rendertest::ScreenFrame frame;
    LotteryData data;
    PushUI(UI_QiShou_Reward(310203));
    // A third of a second for the dialog to open before its four items are compared.
    frames(20);
    expectScreen("beast_reward", 2);
}
