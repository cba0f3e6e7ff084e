// The arena's and the siege's screens drawn by the window backend at the design size: the
// arena with rank 0 (no reward, the no-reward mark) before any opponent is known and with a
// rank and its reward, the wait screen, the start countdown, the result popup of each kind,
// the purchase confirmation, the grade panel on the last row and another, the step gifts and a
// history row with a grade-up; the siege with no holder and with a full officer set, the fight
// HUD with the kill ranking, a player of each side with its kill badge, the gift popup in each
// state, the settlement and the weapon.
#include <gtest/gtest.h>

#include "about_activities.pb.h"
#include "about_fight_2.pb.h"
#include "client/duels/ArenaBout.h"
#include "client/duels/ArenaMain.h"
#include "client/duels/ArenaSide.h"
#include "client/duels/SiegeFight.h"
#include "client/duels/SiegeMain.h"
#include "client/duels/SiegeRewards.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/World.h"
#include "native/GameDirector.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The arena's and the siege's tables, layouts and frame rows, with a main role.
class DuelsData {
public:
    DuelsData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_leitaizhan_tbl",
                                    "src/config/mydb_leitaizhan_jiangli_tbl", "src/config/mydb_leitaizhan_model_tbl",
                                    "src/config/mydb_huodong_tbl", "src/config/mydb_VipConfig_tbl",
                                    "src/config/mydb_Sysmsg_tbl", "res/NewEffect/Effect_LL_Ani_3"});
        engine::randomSource().seed(65);
        rendertest::addMainRole(40);
        Actor_Data* role = Player_GetPlayers();
        role->Name = "云中客";
        role->viplvl = 1;
        role->YiFu_Ani_ID = 201002;
        role->WuQi_Ani_ID = 60003;
        Lock_Function_List()[kArenaFunction].Learned = true;
    }
    ~DuelsData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    DuelsData(const DuelsData&) = delete;
    DuelsData& operator=(const DuelsData&) = delete;
};

}  // namespace

TEST_F(render_pictures, ArenaMainWithRankZero) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    PushUI(UI_LeiTai_Main());
    netData::stQueryARRankInfo_Ret record;
    record.set_myrank(0);
    record.set_usedtime(1);
    record.set_allarpoint(40);
    CallBack_28_69(record);
    frames(20);
    expectScreen("arena_main_rank_zero", 2);
    CloseUI_LeiTai_Main();
}

TEST_F(render_pictures, SiegeMainWithoutAHolder) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    UI_WCZB_Main();
    netData::stOpenCityMasterUIRet record;
    record.set_nextopentime(1900000000);
    record.set_dwcityjointime(300);
    CallBack_7_37(record);
    frames(20);
    expectScreen("siege_main_no_holder", 2);
    CloseUI_WCZB_Main();
}

TEST_F(render_pictures, ArenaMainWithARankAndItsReward) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    PushUI(UI_LeiTai_Main());
    netData::stQueryARRankInfo_Ret record;
    record.set_myrank(3);
    record.set_allarpoint(80);
    CallBack_28_69(record);
    frames(20);
    expectScreen("arena_main_rank_three", 2);
    CloseUI_LeiTai_Main();
}

TEST_F(render_pictures, ArenaWaitCountdownAndResults) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    PushUI(UI_LeiTai_Compele());
    frames(20);
    expectScreen("arena_wait", 2);
    CloseUI_LeiTai_Compele();
    PushUI(UI_LeiTai_DJS(true));
    frames(20);
    expectScreen("arena_countdown", 2);
    CloseUI_LeiTai_DJS();
    for (int kind : {0, 1, 2}) {
        netData::stArFightEnd end;
        end.set_type(kind);
        end.set_prizegx(12);
        CallBack_28_144(end);
        frames(20);
        expectScreen("arena_result_" + std::to_string(kind), 2);
        CloseUI_LeiTai_Result();
    }
}

TEST_F(render_pictures, ArenaPurchaseGradesGiftsAndHistory) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    PushUI(UI_LeiTai_BuyTime(0, 1));
    frames(10);
    expectScreen("arena_purchase", 2);
    CloseUI_LeiTai_BuyTime();
    Player_GetPlayers()->dwARBattlePoint = 2300;
    PushUI(UI_LeiTai_SCORE(5, 0));
    frames(10);
    expectScreen("arena_grade_last", 2);
    CloseUI_LeiTai_SCORE();
    Player_GetPlayers()->dwARBattlePoint = 150;
    PushUI(UI_LeiTai_SCORE(2, 0));
    frames(10);
    expectScreen("arena_grade_second", 2);
    CloseUI_LeiTai_SCORE();
    PushUI(UI_LeiTai_TargetGife(2, int64_t{170}));
    frames(10);
    expectScreen("arena_step_gifts", 2);
    CloseUI_LeiTai_TargetGife();
    PushUI(UI_LeiTai_History({{1700000000, "对手", 0, 3, 1}}));
    frames(10);
    expectScreen("arena_history_grade_up", 2);
    CloseUI_LeiTai_History();
}

TEST_F(render_pictures, SiegeMainWithAFullOfficerSet) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    UI_WCZB_Main();
    netData::stOpenCityMasterUIRet record;
    record.set_first(1);
    record.set_nextopentime(1900000000);
    record.set_owntime(3 * 86400);
    record.set_dwcityjointime(1200);
    record.set_clanname(Return_ASC("青云门"));
    const int jobs[] = {4, 3, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        auto* o = record.add_infos();
        o->set_clanjob(jobs[i]);
        o->set_sex(i % 2);
        o->set_name(Return_ASC("官员" + std::to_string(i + 1)));
    }
    CallBack_7_37(record);
    frames(20);
    expectScreen("siege_main_officers", 2);
    CloseUI_WCZB_Main();
}

TEST_F(render_pictures, SiegeFightHudAndKillRanking) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    netData::stFreshSiegeInfoToClient fight;
    fight.set_owntime(60);
    fight.set_guardnum(8);
    fight.set_endtime(1800);
    fight.set_staytime(30);
    fight.set_wintime(900);
    CallBack_7_40(fight);
    netData::stRefreshTopPlayerKillInfo ranks;
    for (int i = 0; i < 2; ++i) {
        auto* e = ranks.add_infos();
        e->set_killnum(9 - 5 * i);
        e->set_name(Return_ASC(i ? "敌将" : "云中客"));
    }
    CallBack_7_42(ranks);
    frames(70);
    expectScreen("siege_fight_hud", 2);
    CloseUI_WCZB_Fighting();
    CloseUI_WCZB_FightRank();
}

// Three players of a clan each on map 1004, one of each side of the siege: the defenders in
// orange with a run of three, the attackers in blue, the third party in yellow, each with its
// side's kill badge over the plates.
TEST_F(render_pictures, SiegeKillBadgeOfEachSide) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    EXPECT_TRUE(loadMapInfoTable());
    loadDataTable("mydb_mapgate_tbl");
    loadDataTable("RoleConfig");
    engine::Node* world = createWorld(1004, 80, 38, playerActorKey(1));
    ASSERT_TRUE(world);
    native::GameDirector::getInstance().get_game_scene()->addChild(world);
    Player_SetVisible(Player_GetMainRole(), false);
    const char* names[] = {"守城者", "攻城者", "渔翁"};
    for (int i = 0; i < 3; ++i) {
        const ActorKey key = playerActorKey(static_cast<uint32_t>(70010 + i));
        Player_Create(key, 1);
        Actor_Data& a = *Player_GetPlayers(key);
        a.TmpId = 70010 + i;
        a.Name = names[i];
        a.ClanName = "青云门";
        Player_SetPos(key, 76 + 4 * i, 39);
        Player_SetVisible(key, true);
        Player_Update(key);
        netData::stBroadcastFightInfo info;
        info.set_dwtmpid(static_cast<uint32_t>(70010 + i));
        info.set_nzone(i + 1);
        info.set_nhitkill(i == 0 ? 3 : 1);
        info.set_nkill(5 - i);
        info.set_nkilled(i);
        CallBack_7_43(info);
    }
    frames(20);
    expectScreen("siege_kill_badges", 2);
}

TEST_F(render_pictures, SiegeGiftInEachStateSettlementAndWeapon) {
    rendertest::ScreenFrame frame;
    DuelsData data;
    WCZB_DATA& r = Get_WCZBDATA();
    r.ClanName = "青云门";
    r.OpenserDay = 7;
    r.PrizeGold = 500;
    r.CanRecive = 1;
    struct State {
        const char* name;
        const char* clan;
        int64_t hours;
    };
    for (const State& s : {State{"siege_gift_not_member", "", 30}, State{"siege_gift_too_new", "青云门", 23},
                           State{"siege_gift_claimable", "青云门", 30}}) {
        Player_GetPlayers()->ClanName = s.clan;
        r.JoinTime = s.hours;
        PushUI(UI_WCZB_Gift());
        frames(10);
        expectScreen(s.name, 2);
        CloseUI_WCZB_Gift();
    }
    netData::stBalanceInfo balance;
    balance.set_nexttime(1900000000);
    balance.set_prize(908001);
    balance.set_clanname(Return_ASC("青云门"));
    CallBack_7_48(balance);
    frames(10);
    expectScreen("siege_settlement", 2);
    CloseUI_WCZB_Price();
    PushUI(UI_WCZB_Weapon());
    frames(10);
    expectScreen("siege_weapon", 2);
    CloseUI_WCZB_Weapon();
}
