// The clan boss screens drawn by the window backend at the design size: the boss tab without a
// boss and with one; the selection's first and last pages; the attribute panel; the summon
// confirmation; the invitation; inspiration; the instance HUD unfolded with a ranking and its
// prizes, and folded; the participation popup; the drop preview of seven entries.
#include <gtest/gtest.h>

#include <string>

#include "about_clan_3.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/JiaZuBFBoss.h"
#include "client/clan/JiaZuBoss.h"
#include "client/clan/JiaZuInspire.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuSelBoss.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// Also used in the damage ranking, so one of its rows carries the player's own name.
constexpr const char* kMe = "云中君";
// Tag of the HUD control that the folding case taps.
constexpr int kFold = 77404;

// A leader of a level-3 clan with boss experience and activeness for every boss.
class BossData {
public:
    // A bossid of 0, the default, stands for no summoned boss; 70202 gives the clan that boss. The
    // resource root is set before the modules are required because their names are relative to the
    // source directory.
    explicit BossData(int bossid = 0) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_status_tbl", "src/config/mydb_Config_Clan_UpLevel",
                                    "src/config/mydb_Sysmsg_tbl", "src/config/mydb_clanbossitem_tbl",
                                    "src/config/wx2_mydb_monster_tbl", "src/config/mydb_item_base_tbl",
                                    "res/NewEffect/Effect_LL_Ani_3"});
        // A fresh manager in a global pointer for each fixture; the destructor drops it again, so
        // screens that use it have to be closed before the fixture ends.
        WuXingDataManage = std::make_shared<CWuXingData>();
        Actor_Data role;
        role.Name = kMe;
        role.yb = 100;
        Player_AddPlayer(playerActorKey(1), role, true);
        // Writes straight into the shared clan data, so the boss state is there before a screen is
        // built.
        JiaZuData& r = Player_JiaZu_Data();
        r.stClanDB.szName = "青云门";
        r.stClanDB.dwLevel = 3;
        r.stClanDB.bossid = bossid;
        r.stClanDB.bossexp = 1200;
        r.stClanDB.statuslev = 1;
        r.dwNowExp64 = 250;
        r.stClanMember.stMemberDB.btClanPower = 4;
        r.stClanMember.stMemberDB.CurrentContribution = 120;
    }
    // Releases the manager and the textures, then leaves the resource root on the res directory,
    // where the constructor had moved it to the source directory.
    ~BossData() {
        WuXingDataManage.reset();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    // A copy's destructor would reset the global manager while the first fixture still needs it.
    BossData(const BossData&) = delete;
    BossData& operator=(const BossData&) = delete;
};

// Builds the damage message and passes it to its handler as if it had arrived from the server. The
// rows run from 152000 down to 1200, the player is second, and the last name has angle brackets,
// the characters that also delimit rich-text tags.
void ranking() {
    netData::stClanBossDamageMsg msg;
    const std::pair<const char*, int> rows[] = {{"副手", 152000}, {kMe, 98000}, {"老友", 45000}, {"<远客>", 1200}};
    for (const auto& [name, value] : rows) {
        netData::stClanBossDamageInfo* info = msg.add_infos();
        info->set_name(Return_ASC(name));
        info->set_value(value);
    }
    CallBack_6_62(msg);
}

}  // namespace

TEST_F(render_pictures, ClanBossTabWithoutAndWithABoss) {
    rendertest::ScreenFrame frame;
    {
        // Without a bossid the tab shows its empty state. The block ends this fixture before the
        // one with boss 70202 sets up the shared data again.
        BossData data;
        PushUI(UI_JiaZu_Main());
        // Switches the tab of the window just pushed, so it has to follow PushUI.
        JiaZu_Main_CurDisplay(JIAZU_CATEGORY.Boss);
        frames(12);
        expectScreen("clan_boss_tab", 2);
        CloseUI_JiaZu_Main();
    }
    BossData data(70202);
    PushUI(UI_JiaZu_Main());
    JiaZu_Main_CurDisplay(JIAZU_CATEGORY.Boss);
    frames(12);
    expectScreen("clan_boss_tab_summoned", 2);
    CloseUI_JiaZu_Main();
}

TEST_F(render_pictures, ClanBossSelectionOnItsFirstAndLastPages) {
    rendertest::ScreenFrame frame;
    BossData data;
    PushUI(UI_JiaZu_SelBoss());
    frames(30);
    expectScreen("clan_boss_selection_first", 2);
    // Turns the page of the open selection. The picture is named for the last page, so 5 has to
    // stay the last page for the name to hold.
    UpdateUI_JiaZu_SelBoss(5);
    frames(30);
    expectScreen("clan_boss_selection_last", 2);
    CloseUI_JiaZu_SelBoss();
}

// Three separate screens share one fixture; each is closed before the next is pushed, so no
// picture contains two of them.
TEST_F(render_pictures, ClanBossAttributePanelConfirmationAndInvitation) {
    rendertest::ScreenFrame frame;
    BossData data;
    PushUI(UI_JiaZu_AttShow_Boss(70202));
    frames(14);
    expectScreen("clan_boss_attributes", 2);
    CloseUI_JiaZu_AttShow_Boss();
    PushUI(UI_JiaZu_ZhaoHuanBoss(2, {70201, 70202, 70203}));
    frames(4);
    expectScreen("clan_boss_confirmation", 2);
    CloseUI_JiaZu_ZhaoHuanBoss();
    PushUI(UI_JiaZu_TellBoss(3, 70203));
    frames(4);
    expectScreen("clan_boss_invitation", 2);
    CloseUI_JiaZu_TellBoss();
}

TEST_F(render_pictures, ClanBossInspiration) {
    rendertest::ScreenFrame frame;
    BossData data;
    PushUI(UI_JiaZu_ZhanYiGuWuAdd());
    frames(4);
    expectScreen("clan_boss_inspiration", 2);
    CloseUI_JiaZu_ZhanYiGuWuAdd();
}

TEST_F(render_pictures, ClanBossHudUnfoldedAndFoldedAndThePrizePopup) {
    rendertest::ScreenFrame frame;
    BossData data(70202);
    PushUI(UI_JiaZu_BFBoss());
    // Sent after the HUD is pushed, so the ranking reaches a HUD that is already open.
    ranking();
    frames(12);
    expectScreen("clan_boss_hud", 2);
    // A full tap, since folding is a click and not a held state. The control is searched under the
    // HUD's node, which requires the HUD to be open.
    rendertest::tapCentre(FindWidByTag(getJiaZuBFBossNode(), kFold));
    frames(12);
    expectScreen("clan_boss_hud_folded", 2);
    // Only the frame field is set; the others keep their protobuf defaults. The test pushes no
    // popup itself: the handler brings it up, and it is closed before the HUD beneath it.
    netData::stClanBossJoinPrize prize;
    prize.set_frame(40);
    CallBack_6_64(prize);
    frames(4);
    expectScreen("clan_boss_prize_popup", 2);
    CloseUI_JiaZu_BossRewardNew();
    CloseUI_JiaZu_BFBoss();
}

TEST_F(render_pictures, ClanBossDropPreviewOfSevenEntries) {
    rendertest::ScreenFrame frame;
    BossData data;
    // The boss is given by the argument; the clan's own bossid is 0 in this case.
    PushUI(UI_JiaZu_DropBoss(70201));
    frames(12);
    expectScreen("clan_boss_drops", 2);
    CloseUI_JiaZu_DropBoss();
}
