// The boss challenges' screens drawn by the window backend at the design size on the shipped
// samples: the field-boss list on a killed boss short of its tickets; the two entry-cost
// dialogs; the boss-room panel with its skills box and slid out; the wasteland panel with both
// row states and no token, its exit question and the two side-list rows; the war-god tower with
// its marker, locked floors, previews and reward mark; its fight HUD mid-countdown with the
// warning sword, and the pass's stamps; the floor-reward list's three row states, the sweep
// popup's title and the rank rewards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "about_activities.pb.h"
#include "about_logic_2.pb.h"
#include "about_pet_3.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/BossRoom.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/MarsTower.h"
#include "client/instances/MarsTowerFight.h"
#include "client/instances/MarsTowerRewards.h"
#include "client/instances/Wasteland.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/input/Input.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

class BossFrame {
public:
    BossFrame() {
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        declareBossTable();
        declareYZTable();
        declareMarsTowerTable();
        declareMarsTowerRankTable();
        for (const char* t : {kBossTable, kYZTable, kMarsTowerTable, kRankAwardTable, "mydb_DailyActivity_tbl",
                              "wx2_mydb_monster_tbl", "mydb_mapinfo_tbl"}) {
            loadDataTable(t);
        }
        loadItemBaseTable();
        loadSysMsgTable();
        rendertest::addMainRole(60);
        loadMarsTowerModule();
        loadMarsTowerFightModule();
    }
    ~BossFrame() { engine::textureCache().removeAll(); }
    BossFrame(const BossFrame&) = delete;
    BossFrame& operator=(const BossFrame&) = delete;

    // The boss states after the login's first reply: 3604 and 3602 killed, 3601 and 3603 up.
    static void bossStates() {
        netData::stQueryGetBossInfoRet ret;
        for (auto [id, live, hour, minute] : {std::tuple{3604, 0, 14, 30}, std::tuple{3601, 1, 0, 0},
                                              std::tuple{3602, 0, 9, 5}, std::tuple{3603, 1, 0, 0}}) {
            auto* b = ret.add_bossinfos();
            b->set_dwmonid(id);
            b->set_boislive(live);
            b->set_btfreshhour(hour);
            b->set_btfreshmin(minute);
        }
        CallBack_2_25(ret);
    }
    // The tower's page: floors up to open, passed and rewarded up to reward, floor 1 claimed.
    static void towerPage(int open, int reward) {
        netData::stBattleTowerHPageInfo page;
        page.set_nleftcnt(3);
        page.set_nrank(12);
        page.set_opentopfloor(open);
        page.set_passtopfloor(reward);
        page.set_passtopfloortime(95);
        page.set_topfloorofreward(reward);
        page.add_rwdrecord(1);
        CallBack_19_79(page);
    }

private:
    rendertest::ScreenFrame screen_;
};

engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace

TEST_F(render_pictures, BossListOnAKilledBossShortOfItsTickets) {
    BossFrame frame;
    BossFrame::bossStates();
    PushUI(UI_ChallengeBoss(3604));
    frames(30);
    settle();
    rendertest::expectPicture("boss_list_killed", renderRunning());
}

TEST_F(render_pictures, BossEntryCostDialogs) {
    BossFrame frame;
    PushUI(UI_ChallengeBoss_choose1(3));
    settle();
    rendertest::expectPicture("boss_missing_item", renderRunning());
    CloseUI_ChallengeBoss_choose1();
    PushUI(UI_ChallengeBoss_choose2(3, 3604));
    settle();
    rendertest::expectPicture("boss_confirm", renderRunning());
}

TEST_F(render_pictures, BossRoomPanelWithItsSkillsAndSlidOut) {
    BossFrame frame;
    PushUI(UI_ChallengeBoss_Info(3604));
    frames(10);
    engine::Node* skills = FindWidByTagEx(getChallengeBossInfoNode(), kRoomSkills);
    ASSERT_TRUE(skills);
    engine::input().touchBegan(0, centreOf(skills));
    settle();
    rendertest::expectPicture("boss_room_skills", renderRunning());
    engine::input().touchEnded(0, centreOf(skills));
    UIBossInfo_MoveRight(false);
    frames(30);
    settle();
    rendertest::expectPicture("boss_room_slid_out", renderRunning());
}

TEST_F(render_pictures, WastelandPanelRowsAndExitQuestion) {
    BossFrame frame;
    netData::stDemonBurialWastelandPanel_Ret msg;
    for (auto [id, status, killer] : {std::tuple{423602, 0, "夜行客"}, std::tuple{423601, 1, "云中君"},
                                      std::tuple{423604, 0, "荒原游侠"}, std::tuple{423603, 1, ""}}) {
        auto* b = msg.add_bossinfos();
        b->set_bossid(id);
        b->set_status(status);
        b->set_killername(Return_ASC(killer));  // the wire's code page
    }
    CallBack_28_134(msg);  // the first reply fills the rows
    PushUI(UI_YZ_Land(2));
    frames(30);
    settle();
    rendertest::expectPicture("wasteland_panel", renderRunning());
    CloseUI_YZ_Land();
    PushUI(UI_YZ_Exit());
    settle();
    rendertest::expectPicture("wasteland_exit", renderRunning());
}

TEST_F(render_pictures, WastelandSideListRows) {
    BossFrame frame;
    // The waiting row shows its refresh in local time: the picture's clock reads UTC.
    const char* zone = std::getenv("TZ");
    const std::string savedZone = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();

    // The side list's two rows, as the skill bar's list holds them.
    std::vector<YZ_BossEntry> side = {{1, 423601, "可击杀", {}, std::nullopt},
                                      {0, 423602, "未刷新", {}, 1700003600}};
    SetDataUI_YZ_LandListItem(ListData(side), 1, 1, 0);
    engine::Node* scene = native::GameDirector::getInstance().get_game_scene();
    for (int index = 1; index <= 2; ++index) {
        engine::Widget* row = UI_YZ_LandListItem(index);
        ASSERT_TRUE(row);
        row->setPosition({100, 400 - 90 * static_cast<float>(index)});
        scene->addChild(row);
    }
    settle();
    rendertest::expectPicture("wasteland_side_rows", renderRunning());
    if (zone) {
        setenv("TZ", savedZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(render_pictures, WarGodTowerWithMarkerPreviewsAndRewardMark) {
    BossFrame frame;
    BossFrame::towerPage(5, 5);  // the selection on the highest open floor, its previews above
    PushUI(UI_MarsTower());
    frames(40);
    settle();
    rendertest::expectPicture("war_god_tower", renderRunning());
}

TEST_F(render_pictures, WarGodTowerFightHudCountingDownAndStamping) {
    BossFrame frame;
    BossFrame::towerPage(6, 5);
    g_setSelectFloor(5);
    PushUI(UI_MarsTowerFightInfo());
    netData::stBattleTowerCopyInfo time;
    time.set_nlefttime(21);
    CallBack_19_78(time);
    frames(90);  // 1.5 s: the countdown at 2, the warning sword hung at 20 s left
    settle();
    rendertest::expectPicture("war_god_tower_fight", renderRunning());
    CallBack_19_80(netData::stBattleTowerSuccPass());
    frames(60 * 3);  // the countdown ends, the pass is stamped four times
    settle();
    rendertest::expectPicture("war_god_tower_stamps", renderRunning());
}

TEST_F(render_pictures, WarGodTowerRewardScreens) {
    BossFrame frame;
    BossFrame::towerPage(6, 2);  // floor 1 claimed, 2 claimable, the rest above the reward floor
    PushUI(UI_MarsTowerFloorAwardView());
    frames(30);
    settle();
    rendertest::expectPicture("war_god_tower_floor_rewards", renderRunning());
    CloseUI_MarsTowerFloorAwardView();
    PushUI(UI_MarsTowerGetFloorAward({{9399999, 100000}, {12223, 1}}, true));
    frames(10);
    settle();
    rendertest::expectPicture("war_god_tower_sweep_popup", renderRunning());
    CloseUI_MarsTowerGetFloorAward();
    PushUI(UI_MarsTowerRankAward());
    frames(30);
    settle();
    rendertest::expectPicture("war_god_tower_rank_rewards", renderRunning());
}
