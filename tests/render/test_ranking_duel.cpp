// The ranking duel's screens drawn by the window backend at the design size from the shipped
// layouts and duel tables: the main screen with ten rows (the own row and no tries left), the
// purchase confirmation, the points shop with an odd goods count, the title popup mid-table
// and at the top, the help, the log with three bouts, the replay in its countdown and at its
// end with winged fighters and a rising number, the result popups and the showcase with a
// robot's place. Images the art does not draw show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "about_fight.pb.h"
#include "about_logic_2.pb.h"
#include "client/duels/DailyCounts.h"
#include "client/duels/DuelBuyTips.h"
#include "client/duels/DuelHelp.h"
#include "client/duels/DuelPoints.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/DuelResult.h"
#include "client/duels/DuelShowcase.h"
#include "client/duels/RankingDuel.h"
#include "client/effects/FrameTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The duel tables, the item and frame tables, and a winged main role named "我".
class DuelData {
public:
    DuelData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        for (const char* t : {"mydb_VipConfig_tbl", "mydb_jiqiren_tbl", "mydb_daohuzhenfeng_tbl", "WeaponTypeConfig_tbl",
                              "mydb_Global_tbl", "mydb_jifenduihua_tbl", "mydb_jifenchenhao_tbl"})
            loadDataTable(t);
        loadItemBaseTable();
        loadEffectAniTable();
        loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second);
        Actor_Data role;
        role.Name = "我";
        role.Attribute->Level = 30;
        role.Attribute->FightScore = 3000;
        role.Attribute->HP = 5000;
        role.YiFu_Ani_ID = 201002;
        role.WuQi_Ani_ID = 61005;
        role.L_ChiBang_Ani_ID = 40103;
        role.R_ChiBang_Ani_ID = 41103;
        Player_AddPlayer(playerActorKey(1), role, true);
        engine::randomSource().seed(7);
    }
    ~DuelData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    DuelData(const DuelData&) = delete;
    DuelData& operator=(const DuelData&) = delete;
};

netData::stRaceHumanInfo fighter(const std::string& name, int rank, int robot = 0, int sex = 1) {
    netData::stRaceHumanInfo f;
    f.set_name(Return_ASC(name));
    f.set_nowrank(rank);
    f.set_isrobot(robot);
    f.set_sex(sex);
    f.set_equipid(61005);
    f.set_suitid(201002);
    f.set_fightscore(2000 + rank * 37);
    f.set_hp(4000);
    return f;
}

void panel(int lefttime) {
    netData::stRaceClientUIInfo msg;
    msg.set_timesendprize(125);
    msg.set_lefttime(lefttime);
    msg.set_wincount(2);
    msg.set_myrank(7);
    const char* names[] = {"紫霞仙子", "青云剑客", "剑影", "寒霜", "落雪", "长风", "我", "孤鸿", "流云", "小草"};
    for (int r = 1; r <= 10; ++r) *msg.add_infos() = fighter(names[r - 1], r, r <= 2 ? 1 : 0, r % 2);
    CallBack_7_88(msg);
}

netData::stQueryRaceJFexhcange_Ret points(int jf, int history) {
    netData::stQueryRaceJFexhcange_Ret msg;
    msg.set__code(0);
    msg.set__uiret(1);
    msg.set__jf(jf);
    msg.set__historyjf(history);
    return msg;
}

}  // namespace

TEST_F(render_pictures, DuelMainScreenWithTenRowsAndNoTriesLeft) {
    rendertest::ScreenFrame frame;
    DuelData data;
    CallBack_7_73(points(320, 1500));
    panel(0);
    expectScreen("duel_main", 12);
}

TEST_F(render_pictures, DuelPurchaseConfirmationOfTheFifthTry) {
    rendertest::ScreenFrame frame;
    DuelData data;
    netData::stVipDayTimes counts;
    for (int k = 1; k <= 9; ++k) {
        counts.add_instimes(k == 9 ? 4 : 0);
        counts.add_maxtimes(k == 9 ? 6 : 0);
    }
    CallBack_2_15(counts);
    PushUI(UI_DaoHu_BuyTips());
    expectScreen("duel_buy_tips", 4);
}

TEST_F(render_pictures, DuelPointsShopWithAnOddGoodsCount) {
    rendertest::ScreenFrame frame;
    DuelData data;
    CallBack_7_73(points(320, 1500));
    PushUI(UI_DaoHu_JiFen_Shop());
    expectScreen("duel_points_shop", 12);
}

TEST_F(render_pictures, DuelTitlesMidTableAndAtTheTop) {
    rendertest::ScreenFrame frame;
    DuelData data;
    PushUI(UI_DaoHu_ChengHao_Info(1500));
    expectScreen("duel_titles_mid", 4);
    CloseUI_DaoHu_ChengHao_Info();
    PushUI(UI_DaoHu_ChengHao_Info(20000));
    expectScreen("duel_titles_top", 4);
}

TEST_F(render_pictures, DuelHelpAndTheLogOfThreeBouts) {
    rendertest::ScreenFrame frame;
    DuelData data;
    PushUI(UI_DaoHu_Info(7));
    expectScreen("duel_help", 12);
    CloseUI_DaoHu_Info();
    setenv("TZ", "Asia/Shanghai", 1);
    const std::vector<std::tuple<int, int, const char*>> bouts = {
        {1462255329, 1, "小草"}, {1462255401, 2, "流云"}, {1462255502, 1, "孤鸿"}};
    for (const auto& [time, result, name] : bouts) {
        netData::stRaceBattleOver_2Client msg;
        msg.set_endbattletime(time);
        msg.set_battleresult(result);
        msg.set_nowrankid(6);
        msg.set_targetname(Return_ASC(name));
        CallBack_7_87(msg);
    }
    PushUI(UI_DaoHu_TiaoZhanRiZhi());
    expectScreen("duel_log", 12);
    unsetenv("TZ");
}

TEST_F(render_pictures, DuelReplayInItsCountdownAndAtItsEnd) {
    rendertest::ScreenFrame frame;
    DuelData data;
    Duel_Fighter_Data enemy;
    enemy.suitid = 202002;
    enemy.equipid = 60003;
    enemy.wingid = 40133;
    enemy.hp = 5000;
    enemy.fightscore = 2900;
    PushUI(UI_DaoHu_TiaoZhan_Main(enemy, 1));
    expectScreen("duel_replay_countdown", 30);
    frames(60 * 8);
    Player_NumDisplay_DaoHu(2, {0, 1}, 0, 1234);
    expectScreen("duel_replay_end", 20);
}

TEST_F(render_pictures, DuelVictoryAndDefeatPopups) {
    rendertest::ScreenFrame frame;
    DuelData data;
    PushUI(UI_DaoHu_Win(57, 25000, 300, 1));
    expectScreen("duel_victory", 30);
    CloseUI_DaoHu_Win();
    PushUI(UI_DaoHu_ShiBai(80, 1, 100, 0));
    expectScreen("duel_defeat", 30);
}

TEST_F(render_pictures, DuelShowcaseWithARobotOnThePlaceOfTheSecond) {
    rendertest::ScreenFrame frame;
    DuelData data;
    PushUI(UI_ZhanShen_Rank());
    netData::stQueryRaceTop3_Ret top;
    auto first = fighter("剑影", 1, 0, 0);
    first.set_wingid(40133);
    *top.add_infos() = first;
    *top.add_infos() = fighter("紫霞仙子", 2, 1);
    *top.add_infos() = fighter("寒霜", 3, 0, 0);
    CallBack_7_82(top);
    runMarkedRedraws();  // the places are drawn at the frame, from its last answer
    expectScreen("duel_showcase", 12);
}
