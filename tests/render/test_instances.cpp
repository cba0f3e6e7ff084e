// The instance screens drawn by the window backend at the design size: the hub on its personal
// tab (open and locked cards) and its tower tab (a locked difficulty), the confirm dialog with
// a two-line text, the entry dialog's daily, pavilion and tower views, the in-instance HUD's
// personal, gold and tower looks, the end panel with four columns and the eightfold lock and with
// its single column, the pavilion prompt's success with a short ticket count, the win layer
// with three items and the fail layer; the start countdown and a gold pop over the gold map.
#include <gtest/gtest.h>

#include "about_equip.pb.h"
#include "about_equip_2.pb.h"
#include "about_fight_2.pb.h"
#include "about_logic_5.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/Accomplished.h"
#include "client/instances/DaoJiShi.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/ResultLayers.h"
#include "client/instances/WuHunFBTips.h"
#include "client/world/Actors.h"
#include "client/world/World.h"
#include "client/world/MapInfo.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The instance screens on the shipped tables, with a main role of level 30.
class InstanceData {
public:
    InstanceData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_InstanceInfo_tbl",
                                    "src/config/mydb_VipConfig_tbl", "src/config/mydb_Sysmsg_tbl",
                                    "res/UIEditor/Code/instances/4-1", "res/UIEditor/Code/instances/4-2",
                                    "res/UIEditor/Code/instances/4-3", "res/UIEditor/Code/instances/4-5",
                                    "res/UIEditor/Code/instances/10-1"});
        loadDataTable("wx2_mydb_monster_tbl");
        loadMapInfoTable();
        rendertest::addMainRole(30);
        Player_GetPlayers()->Attribute->FightScore = 12000;
    }
    ~InstanceData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    InstanceData(const InstanceData&) = delete;
    InstanceData& operator=(const InstanceData&) = delete;
};

void endPanel(int copy, int multi) {
    netData::stCopyEndPanel msg;
    msg.set_btcopynum(copy);
    msg.set_nawardnum(1000);
    msg.set_ncost_4(100);
    msg.set_ncost_8(300);
    msg.set_bmulti(multi);
    CallBack_20_5(msg);
}

}  // namespace

TEST_F(render_pictures, InstanceHubPersonalTab) {
    rendertest::ScreenFrame frame;
    InstanceData data;
    PushUI(UI_Main_FuBen(1, false, nullptr));
    frames(30);
    expectScreen("instance_hub_personal", 2);
    CloseUI_Main_FuBen(true);
}

TEST_F(render_pictures, InstanceHubTowerTab) {
    rendertest::ScreenFrame frame;
    InstanceData data;
    PushUI(UI_Main_FuBen(4, false, nullptr));
    frames(30);
    expectScreen("instance_hub_tower", 2);
    CloseUI_Main_FuBen(true);
}

TEST_F(render_pictures, InstanceConfirmDialogWithTwoLines) {
    rendertest::ScreenFrame frame;
    InstanceData data;
    PushUI(UI_FuBen_Trips("</F1,22,220-169-64-255,noneF/>是否确定退出金币副本？\n退出后本次进度不再保留。",
                          [] {}, nullptr));
    frames(10);
    expectScreen("instance_confirm_two_lines", 2);
    CloseUI_FuBen_Trips();
}

TEST_F(render_pictures, InstanceEntryDialogViews) {
    rendertest::ScreenFrame frame;
    InstanceData data;
    // The experience view with no resets left; the pavilion; a tower difficulty.
    for (FuBen_PageEntry& e : FuBen_Page2_Data()) e.rePlayTimes = 5;
    const std::pair<const char*, const char*> views[] = {
        {"经验副本", "instance_entry_daily"}, {"藏宝阁", "instance_entry_pavilion"}, {"通天塔", "instance_entry_tower"}};
    for (const auto& [type, picture] : views) {
        PushUI(UI_Main_FuBen_Enter(type, nullptr));
        frames(30);
        expectScreen(picture, 2);
        CloseUI_Main_FuBen_Enter();
        frames(60);
    }
}

TEST_F(render_pictures, InstanceHudPersonalGoldAndTowerLooks) {
    rendertest::ScreenFrame frame;
    InstanceData data;
    GetFuBen_Data().Types = kPersonalType;
    GetFuBen_Data().Index = 1021;
    netData::stPCRightInfo progress;
    progress.set_lefttime(300);
    progress.set_ntotalnum(5);
    progress.set_nnownum(0);
    progress.set_nnowwave(1);
    progress.set_ntotalwave(1);
    CallBack_7_67(progress);
    frames(30);
    expectScreen("instance_hud_personal_cleared", 2);
    CloseUI_FuBen_Fighting();

    // The gold instance with its rolled total.
    GetFuBen_Data().Types = "金币副本";
    netData::stSendGoldCloneKillTop top;
    top.set_dwlefttime(120);
    CallBack_20_19(top);
    FuBen_Fighting_JinBi_Reload(9000);
    frames(30);
    expectScreen("instance_hud_gold", 2);
    CloseUI_FuBen_Fighting();

    GetFuBen_Data().Types = "通天塔";
    netData::stTDEveFloorMSG floor;
    floor.set_btfloor(1);
    floor.set_nlefttime(180);
    CallBack_20_10(floor);
    frames(30);
    expectScreen("instance_hud_tower", 2);
    CloseUI_FuBen_Fighting();
}

// On the gold map: the start countdown's first image above the middle, and the gold of a gold
// monster that died beside the main role popping over it, with the HUD's gold look.
TEST_F(render_pictures, InstanceStartCountdownAndGoldPop) {
    rendertest::ScreenFrame frame;
    InstanceData data;
    loadDataTable("mydb_mapgate_tbl");
    engine::Node* world = createWorld(kGoldInstanceMap, 20, 20, playerActorKey(1));
    ASSERT_TRUE(world);
    native::GameDirector::getInstance().get_game_scene()->addChild(world);
    GetFuBen_Data().Types = kGoldInstanceType;
    netData::stSendGoldCloneMonGoldMsg gold;
    auto* info = gold.add_infos();
    info->set_dwmonsterid(1402);
    info->set_gold(40);
    CallBack_20_85(gold);
    netData::stSendGoldCloneKillTop top;
    top.set_dwlefttime(120);
    CallBack_20_19(top);
    const ActorKey monster("Monster-950");
    Player_Create(monster, 1402, CellPos{22, 21});
    Player_GetPlayers(monster)->Attribute->HPMax = 100;
    Player_GetPlayers(monster)->Attribute->HP = 100;
    ShowDaoJiShi_5(true);
    frames(10);
    Player_GetPlayers(monster)->Attribute->HP = 0;
    frames(36);
    expectScreen("instance_start_countdown_gold_pop", 2);
    CloseDaoJiShi_5();
    CloseUI_FuBen_Fighting();
}

TEST_F(render_pictures, InstanceEndPanelFourColumnsAndSingle) {
    rendertest::ScreenFrame frame;
    InstanceData data;
    endPanel(1, 1);
    frames(240);
    expectScreen("instance_end_four_columns", 2);
    CloseUI_Accomplished();
    frames(60);
    endPanel(3, 1);
    frames(240);
    expectScreen("instance_end_single", 2);
    CloseUI_Accomplished();
}

TEST_F(render_pictures, InstancePavilionPromptSuccess) {
    rendertest::ScreenFrame frame;
    InstanceData data;
    FuBen_Page5_Data()[0].nAllEnterTimes = 3;
    netData::stWHCopyResult result;
    result.set_code(0);
    result.set_whnum(66);
    result.set_cnum(3);
    CallBack_20_83(result);
    frames(20);
    expectScreen("instance_pavilion_success", 2);
    CloseUI_WuHunFB_Tips();
}

TEST_F(render_pictures, InstanceWinAndFailLayers) {
    rendertest::ScreenFrame frame;
    InstanceData data;
    engine::Ref<CopyWinLayer> win = CopyWinLayer::create(1, [] {});
    native::GameDirector::getInstance().get_game_scene()->addChild(win.get());
    win->set_items({908001, 10057, 10031}, {3, 1, 7});
    frames(90);
    expectScreen("instance_win_three_items", 2);
    win->close_and_clean();
    engine::Ref<BattleFailLayer> fail = BattleFailLayer::create();
    ASSERT_TRUE(fail->init([] {}));
    native::GameDirector::getInstance().get_game_scene()->addChild(fail.get());
    frames(90);
    expectScreen("instance_fail", 2);
    fail->close_schedule_and_call_callback();
}
