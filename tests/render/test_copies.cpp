// The soul-banner copy's screens drawn by the window backend at the design size: the HUD mid-wave
// with its drops, a growing banner and three dice rows in their colours (one sliding in), the
// idle HUD, the victory and defeat stamp rows with the auto-exit text, the revive popup, the
// re-entry prompt and the drop list; the lobby: the room list with a started room, the filter on
// and quick join cooling, the room screen as leader (a card, an empty slot mid-blink) and as
// member, both call popups and the creation dialog.
#include <gtest/gtest.h>

#include "about_activities_3.pb.h"
#include "client/copies/CopyHud.h"
#include "client/copies/CopyPopups.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/Dice.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The copies on the shipped tables.
class CopiesData {
public:
    // The module names below begin with src/ and res/, so the root has to be the directory that
    // holds both. It is set before anything is loaded.
    CopiesData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl",
                                    "res/NewEffect/Effect_LL_Ani_3", "res/NewEffect/Effect_LL_Ani_4"});
        for (const char* table : {"wx2_mydb_zuduifuben_tbl", "mydb_mapinfo_tbl", "mydb_InstanceInfo_tbl",
                                  "mydb_map_area_tbl"}) {
            loadDataTable(table);
        }
        rendertest::addMainRole(60);
    }
    // Each test declares its ScreenFrame before this object, so this runs first and the frame is
    // still alive while the textures go. The root then moves down to res.
    ~CopiesData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    // A copy's destructor would empty the texture cache and move the root while the test is still
    // drawing.
    CopiesData(const CopiesData&) = delete;
    CopiesData& operator=(const CopiesData&) = delete;
};

// Builds one room as the server would list it. The members keep the order given, and nothing
// demands a master among them: the room list test uses one without.
netData::PBSingleKFRoomInfo room(int index, int score, int status, std::vector<std::pair<std::string, bool>> members) {
    netData::PBSingleKFRoomInfo r;
    r.set_index(index);
    r.set_requirescore(score);
    r.set_roomstatus(status);
    // This counter drives two fields. The increment in set_sex comes before the score is worked
    // out, so three members get sex 0, 1, 0 and scores 3300, 3400, 3500.
    int sex = 0;
    for (const auto& [name, master] : members) {
        netData::PBKillFlagMemberInfo* m = r.add_members();
        m->set_name(Return_ASC(name));
        m->set_ismaster(master);
        m->set_sex(sex++ % 2);
        m->set_mapid(1006);
        m->set_fightscorre(3200 + 100 * sex);
    }
    return r;
}

// Only the wave number varies. The rest is fixed so that pictures repeat: 4 of 18 dead, and 725
// seconds left, which is 12 minutes 5 seconds.
netData::stKillFlagInfo wave(int n) {
    netData::stKillFlagInfo w;
    w.set_wave(n);
    w.set_wavemax(60);
    w.set_deadcount(4);
    w.set_maxcount(18);
    w.set_secsleft(725);
    w.set_nextwavetime(12);
    return w;
}

}  // namespace

TEST_F(render_pictures, CopyHudMidWaveWithDropsBannerAndDice) {
    rendertest::ScreenFrame frame;
    CopiesData data;
    PushUI(UI_Multiplayer_FuBen_Fighting(true, 1000));
    // The dice rows need the HUD's node as their parent, so it is fetched after PushUI and checked
    // before use.
    engine::Node* hud = getMultiplayerFightNode();
    ASSERT_TRUE(hud);
    // Three offers fill the rows first, and the 40 frames after them let the rows come to rest
    // before one is answered.
    Add_UIDice_Test(908006, 1, 25, hud, kDiceAnswerFlag);
    Add_UIDice_Test(908005, 2, 15, hud, kDiceAnswerFlag);
    Add_UIDice_Test(908007, 3, 30, hud, kDiceAnswerFlag);
    frames(40);
    // The third row answered, a red offer slides into its slot while the banner grows.
    answerDiceRow(diceRows()[2].TotalTime, false);
    // The frame counts from here on fix the picture: this row is 18 + 6 = 24 frames old when it is
    // drawn, still on its way in. Changing either count shows another moment of the slide.
    Add_UIDice_Test(908003, 4, 5, hud, kDiceAnswerFlag);
    frames(18);
    // The wave comes in late on purpose, which leaves the banner just 6 frames old and still
    // growing in the picture.
    CallBack_28_98(wave(1));
    frames(6);
    expectScreen("copy_hud_mid_wave", 2);
    CloseUI_Multiplayer_FuBen_Fighting();
}

TEST_F(render_pictures, CopyHudIdleMode) {
    rendertest::ScreenFrame frame;
    CopiesData data;
    // This makes 7509 seconds, or 2:05:09, so both minutes and seconds have a single digit. The
    // same value goes to the HUD as its second argument.
    g_LeftTimeMap = 2 * 3600 + 5 * 60 + 9;
    PushUI(UI_Multiplayer_FuBen_Fighting(false, static_cast<int>(g_LeftTimeMap)));
    frames(10);
    expectScreen("copy_hud_idle", 2);
    CloseUI_Multiplayer_FuBen_Fighting();
}

TEST_F(render_pictures, CopyHudStampRowsWithTheAutoExit) {
    // Frame and data are made anew in each round, so the defeat picture starts without anything
    // from the victory. Type 0 is the victory, 1 the defeat.
    for (int type : {0, 1}) {
        rendertest::ScreenFrame frame;
        CopiesData data;
        PushUI(UI_Multiplayer_FuBen_Fighting(true, 1000));
        netData::stKillFlagInsEnd end;
        end.set_wintype(type);
        CallBack_28_103(end);
        // The stamps and the exit text come in over time, so this runs much longer than the idle
        // HUD's 10 frames.
        frames(120);
        expectScreen(type == 0 ? "copy_hud_victory" : "copy_hud_defeat", 2);
        CloseUI_Multiplayer_FuBen_Fighting();
    }
}

TEST_F(render_pictures, CopyRevivePopup) {
    rendertest::ScreenFrame frame;
    CopiesData data;
    // The name is passed as it stands in the source. Only names put into messages go through
    // Return_ASC, as in room().
    PushUI(UI_Multiplayer_FuBen_FightTips("血影魔君"));
    frames(10);
    expectScreen("copy_revive_popup", 2);
    CloseUI_Multiplayer_FuBen_FightTips();
}

TEST_F(render_pictures, CopyReEntryPrompt) {
    rendertest::ScreenFrame frame;
    CopiesData data;
    // The number alone selects which prompt UI_Tips shows.
    PushUI(UI_Tips(6201));
    frames(10);
    expectScreen("copy_re_entry_prompt", 2);
    CloseUI_Tips();
}

TEST_F(render_pictures, CopyDropList) {
    rendertest::ScreenFrame frame;
    CopiesData data;
    // No message is sent here, so the list has to be filled from what CopiesData loaded.
    PushUI(UI_Multiplayer_FuBen_Drop());
    frames(10);
    expectScreen("copy_drop_list", 2);
    CloseUI_Multiplayer_FuBen_Drop();
}

TEST_F(render_pictures, CopyRoomListWithAStartedRoomAndQuickJoinCooling) {
    rendertest::ScreenFrame frame;
    CopiesData data;
    // 5000 meets the 1000, 0 and 3000 asked by rooms 0, 2 and 3 but not the 99999 of room 1, so
    // the list holds rooms on both sides of the role's score. It is set before the screen opens.
    Player_GetPlayers()->Attribute->FightScore = 5000;
    PushUI(UI_Multiplayer_FuBen_Enter());
    netData::stQueryKillRooms_Ret answer;
    answer.set_mytime(0);
    *answer.add_infos() = room(0, 1000, 1, {{"开战者", true}, {"同伴", false}});
    *answer.add_infos() = room(1, 99999, 0, {{"强者", true}});
    *answer.add_infos() = room(2, 0, 0, {{"无首", false}});
    *answer.add_infos() = room(3, 3000, 0, {{"领队", true}, {"随从", false}, {"跟班", false}});
    CallBack_28_74(answer);
    // Both widgets are looked up under the list's node, so the cooldown can start only once the
    // screen is up. The picture follows 20 frames later, before it has run out.
    Click_CD(FindWidByTag<engine::Widget>(getMultiplayerFuBenEnterNode(), 60603), 5,
             FindWidByTag(getMultiplayerFuBenEnterNode(), 60604));
    frames(20);
    expectScreen("copy_room_list", 2);
    CloseUI_Multiplayer_FuBen_Enter();
}

TEST_F(render_pictures, CopyRoomScreenAsLeaderAndAsMember) {
    for (bool leader : {true, false}) {
        rendertest::ScreenFrame frame;
        CopiesData data;
        // The screen gets a pointer to this local, which stays alive until after the close at the
        // end of the round. Both rounds use the same room, so the roles can be compared.
        const auto info = room(4, 3000, 0, {{"云中君", true}, {"乙", false}});
        PushUI(UI_Multiplayer_FuBen_Home(leader, &info));
        // The leader's 15 frames catch the empty slot partway through its blink; another count
        // would show a different brightness.
        frames(leader ? 15 : 5);
        expectScreen(leader ? "copy_room_leader" : "copy_room_member", 2);
        CloseMultiplayer_HomeUI();
    }
}

TEST_F(render_pictures, CopyCallPopupsElsewhereAndOnAnEventMap) {
    // Both rounds pass the same second argument and run the same 70 frames, so the pictures differ
    // by the flag alone.
    for (int flag : {0, 1}) {
        rendertest::ScreenFrame frame;
        CopiesData data;
        PushUI(UI_Multiplayer_FuBen_Call(flag, 6041));
        frames(70);
        expectScreen(flag == 0 ? "copy_call_popup" : "copy_call_popup_event_map", 2);
        CloseUI_Multiplayer_FuBen_Call();
    }
}

TEST_F(render_pictures, CopyRoomCreationDialog) {
    rendertest::ScreenFrame frame;
    CopiesData data;
    PushUI(UI_Multiplayer_FuBen_CreateFighting(0));
    frames(10);
    expectScreen("copy_room_creation", 2);
    CloseUI_Multiplayer_FuBen_CreateFighting();
    // These frames run after the close while frame and data still exist, so work the close leaves
    // for a later frame is done before the teardown.
    frames(2);
}
