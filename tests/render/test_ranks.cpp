// The rankings' screens drawn by the window backend at the design size on the shipped samples:
// the leaderboard on the total fight score with the player's second-place medal and on the
// war-god tower without the player; the achievement window with claimable, open and taken rows
// and the reached popup; the title window on an owned timed title and on one not earned; the
// title popup.
#include <gtest/gtest.h>

#include "about_logic_3.pb.h"
#include "about_logic_5.pb.h"
#include "about_quest.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/AchieveInfo.h"
#include "client/ranks/AchieveView.h"
#include "client/ranks/RankData.h"
#include "client/ranks/RankMain.h"
#include "client/ranks/RankScreens.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleView.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The rankings' tables and a main role "云中君".
class RanksFrame {
public:
    // The steps run in order: the resource root is set before the tables are read, and the two
    // managers are made last, once the tables and the main role exist.
    RanksFrame() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does
        // not allow that; after a failed load the test is marked failed but goes on.
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        for (const char* t : {kAchieveTable, kTitleTable, "mydb_jifenchenhao_tbl"}) loadDataTable(t);
        loadItemBaseTable();
        loadSysMsgTable();
        rendertest::addMainRole(45);
        Actor_Data* me = Player_GetPlayers();
        // The name and the fight score match the second row that the fight-score test sends, so
        // the role and its row agree.
        me->Name = "云中君";
        me->VIPLevel = 6;
        me->Attribute->FightScore = 87000;
        // Every function id gets the same answer, listed, with the other fields at their defaults.
        worldMsgHudHooks().functionLock = [](int) { return FunctionLock{.listed = true}; };
        TimeManager.SynServerTimeSeconds(100000);
        // New managers for each test, so achievement and title states from an earlier test do not
        // carry over.
        AchieveInfoManage = std::make_shared<CAchieveInfo>();
        TitleInfoManage = std::make_shared<CTitleInfo>();
    }
    ~RanksFrame() {
        // Clears the whole hook set, not just functionLock, so the lambda does not outlive the
        // test.
        worldMsgHudHooks() = {};
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    RanksFrame(const RanksFrame&) = delete;
    RanksFrame& operator=(const RanksFrame&) = delete;

private:
    // As a member it is built before the constructor's body and destroyed after the destructor's
    // body, so the tables and the role are set up and cleared while the frame exists.
    rendertest::ScreenFrame screen_;
};

// Feeds a ranking answer straight to its handler, with rows in the order given. Both callers push
// the board first and pass the type it shows.
void ranking(int type, const std::vector<std::pair<const char*, int>>& rows) {
    netData::stQueryRank_Ret m;
    m.set__type(type);
    m.set_retmsgvalid(true);
    int sex = 0;
    for (auto [name, value] : rows) {
        netData::stHumanRankInfo* r = m.add_info();
        r->set_szname(Return_ASC(name));
        // One value fills both the score and the tower floor, so the same helper serves either
        // board.
        r->set_dwcombatscore(value);
        r->set_nfloorofbattletower(value);
        r->set_ntimeofbattletower(75 + value);
        r->set_btsex(sex++ % 2);
        // Spreads the levels over 0 to 8: 98000 gives 8, and 87000 gives 6, the VIP level of the
        // main role.
        r->set_dwviplevel(value % 9);
    }
    CallBack_22_5(m);
}

// Needs a live RanksFrame, which makes the manager. Every target gets progress 12, whatever its
// state.
void targets(std::initializer_list<std::pair<int, int>> states) {
    netData::stAllTargetInfo m;
    for (auto [id, state] : states) {
        netData::stTarget* t = m.add_infos();
        t->set_subid(id);
        t->set_state(state);
        t->set_curnum(12);
    }
    AchieveInfoManage->synDataList(m.infos());
}

void title(int64_t id, int state, int left) {
    netData::stPlayerTitle t;
    t.set_nplayertitleid(static_cast<int32_t>(id));
    t.set_emstate(state);
    t.set_nplayertitletime(left);
    t.set_nval(6);
    // Passes the address of a local, which is valid only during this call.
    TitleInfoManage->updateTitleInfo({&t});
}

}  // namespace

TEST_F(render_pictures, LeaderboardOnTheFightScoreSecond) {
    RanksFrame frame;
    PushUI(UI_RankMain());
    ranking(9, {{"林风", 98000}, {"云中君", 87000}, {"白鹿", 76000}, {"青禾", 65000}});
    frames(6);
    settle();
    rendertest::expectPicture("rank_main_fight_score", renderRunning());
}

TEST_F(render_pictures, LeaderboardOnTheTowerNotRanked) {
    RanksFrame frame;
    PushUI(UI_RankMain(40));
    // No row carries the main role's name, which gives the unranked case.
    ranking(40, {{"林风", 12}, {"白鹿", 8}});
    frames(6);
    settle();
    rendertest::expectPicture("rank_main_tower", renderRunning());
}

TEST_F(render_pictures, AchievementWindowWithClaimableOpenAndTakenRows) {
    RanksFrame frame;
    // The states go in before the window is built, so it opens on them.
    targets({{101, Accomplish}, {102, BeReceived}});
    PushUI(UI_AchieveView(101));
    frames(4);
    settle();
    rendertest::expectPicture("achieve_view", renderRunning());
}

TEST_F(render_pictures, AchievementReachedPopup) {
    RanksFrame frame;
    targets({{401, Accomplish}});
    // The popup takes the stored record, so target 401 has to be in the manager first.
    PushUI(UI_AchieveAccomplish(*AchieveInfoManage->find(401)));
    frames(2);
    settle();
    rendertest::expectPicture("achieve_popup", renderRunning());
}

TEST_F(render_pictures, TitleWindowOnAnOwnedTimedTitle) {
    RanksFrame frame;
    title(902007, ETS_GOT, 5400);
    PushUI(UI_TitleView(902007));
    // Ticks the time manager by hand once the window is up, before the frames are run.
    TimeManager.Timer();
    frames(4);
    settle();
    rendertest::expectPicture("title_view_owned", renderRunning());
}

TEST_F(render_pictures, TitleWindowOnATitleNotEarned) {
    RanksFrame frame;
    // No title message is sent first, so the new manager has received no owned title.
    PushUI(UI_TitleView(404));
    frames(4);
    settle();
    rendertest::expectPicture("title_view_none", renderRunning());
}

TEST_F(render_pictures, TitlePopup) {
    RanksFrame frame;
    PushUI(UI_TitleSuccess(902005));
    frames(2);
    settle();
    rendertest::expectPicture("title_success", renderRunning());
}
