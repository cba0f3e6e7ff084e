// The new multiplayer copies' screens drawn by the window backend at the design size: the fight
// HUD on a copy map with the direction arrow over the role and a boss-skill warning; the copy
// list with a locked row, the framed selection and its rooms; the room screen as leader and as
// member; the reward popup with three cells and with a full bag; the rules popup.
#include <gtest/gtest.h>

#include "about_activities_4.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/NewCopies.h"
#include "client/copies/NewCopyHud.h"
#include "client/copies/NewCopyList.h"
#include "client/copies/NewMultiReward.h"
#include "client/copies/NewMultiplyInfo.h"
#include "client/copies/NewRoomScreen.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/HelpPage.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/World.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The new copies on the shipped tables, the role of level 21.
class NewCopiesData {
public:
    NewCopiesData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl"});
        for (const char* table : {"mydb_mapinfo_tbl", "mydb_InstanceInfo_tbl"}) loadDataTable(table);
        EXPECT_TRUE(loadMapInfoTable());
        rendertest::addMainRole(21);
        Player_GetPlayers()->Attribute->FightScore = 5000;
    }
    ~NewCopiesData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    NewCopiesData(const NewCopiesData&) = delete;
    NewCopiesData& operator=(const NewCopiesData&) = delete;
};

netData::stPlayerInfo member(const std::string& name, bool leader, int sex) {
    netData::stPlayerInfo m;
    m.set_isroommaster(leader);
    m.set_szname(Return_ASC(name));
    m.set_fightscore(3200 + 100 * sex);
    m.set_sex(sex);
    m.set_mapid(1006);
    return m;
}

netData::stMulRoomInfo room(int index, int score, int status, std::vector<netData::stPlayerInfo> members) {
    netData::stMulRoomInfo r;
    r.set_index(index);
    r.set_copyid(6601);
    r.set_fightscore(score);
    r.set_status(status);
    for (auto& m : members) *r.add_members() = m;
    return r;
}

}  // namespace

// On copy 6601 in its second wave of three: the role (without looks, so that its figure does not
// cover the arrow) near the map's corner, the arrow over it turned toward the wave's spot, and
// the warning of the pair's first boss skill in the middle.
TEST_F(render_pictures, NewCopyHudWithTheDirectionArrowAndABossSkillWarning) {
    rendertest::ScreenFrame frame;
    NewCopiesData data;
    loadDataTable("mydb_Juqing_tbl");
    frameServices().nowMapId = [] { return GameScene_GetNowMapID(); };
    engine::Node* world = createWorld(6601, 3, 3, playerActorKey(1));
    ASSERT_TRUE(world);
    native::GameDirector::getInstance().get_game_scene()->addChild(world);
    // The map switch opened the HUD before the role stood on the map: opened again over it.
    CloseUI_NewMultiFuBen_Fight();
    PushUI(UI_NewMultiFuBen_Fight(725));
    netData::stMultiplayerCopyInfo wave;
    wave.set_wavenow(2);
    wave.set_wavemax(3);
    wave.set_deadcount(4);
    wave.set_maxcount(12);
    wave.set_secsleft(725);
    CallBack_28_201(wave);
    netData::stMulCopyBossSkillNotice skill;
    skill.set_ncopyid(6601);
    skill.set_nskillid(800177);
    CallBack_28_221(skill);
    frames(30);
    expectScreen("new_copy_hud", 2);
    CloseUI_NewMultiFuBen_Fight();
}

TEST_F(render_pictures, NewCopyListWithALockedRowTheFramedSelectionAndRooms) {
    rendertest::ScreenFrame frame;
    NewCopiesData data;
    PushUI(UI_UI_NewMultiply_FuBen());
    frames(12);
    netData::stMulRoomInfoByType answer;
    answer.set_copyid(6601);
    answer.set_mytime(1);
    *answer.add_infos() = room(1, 0, 1, {member("开战者", true, 0), member("同行", false, 1)});
    *answer.add_infos() = room(2, 4000, 0, {member("领队", true, 1)});
    *answer.add_infos() = room(3, 0, 0, {member("无首", false, 0)});
    CallBack_28_190(answer);
    frames(30);
    expectScreen("new_copy_list", 2);
    CloseUI_UI_NewMultiply_FuBen();
}

TEST_F(render_pictures, NewCopyRoomScreenAsLeaderAndAsMember) {
    for (bool leader : {true, false}) {
        rendertest::ScreenFrame frame;
        NewCopiesData data;
        // The members' figures.
        rendertest::requireModules({"res/NewEffect/Effect_LL_Ani_3", "res/NewEffect/Effect_LL_Ani_4"});
        const auto info = room(7, 3000, 0, {member("云中君", true, 1), member("同伴", false, 0)});
        PushUI(UI_UI_NewMultiFuBen_Home(leader, &info, "云中君"));
        frames(leader ? 15 : 5);
        expectScreen(leader ? "new_copy_room_leader" : "new_copy_room_member", 2);
        CloseNewMultiplayer_HomeUI();
    }
}

TEST_F(render_pictures, NewCopyRewardPopupWithThreeCellsAndWithAFullBag) {
    for (bool full : {false, true}) {
        rendertest::ScreenFrame frame;
        NewCopiesData data;
        PushUI(UI_UI_NewMulti_Reward(full, full ? 6621 : 6611));
        frames(30);
        expectScreen(full ? "new_copy_reward_full_bag" : "new_copy_reward", 2);
        CloseUI_UI_NewMulti_Reward();
    }
}

TEST_F(render_pictures, NewCopyRulesPopup) {
    rendertest::ScreenFrame frame;
    NewCopiesData data;
    PushUI(UI_NewMultiply_Info(Help_Data_UI_Config_GongLue().at("多人副本3")));
    frames(5);
    expectScreen("new_copy_rules", 2);
    CloseUI_NewMultiply_Info();
}
