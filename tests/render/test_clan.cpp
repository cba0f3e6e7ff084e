// The clan screens drawn by the window backend at the design size: the main window on the info
// tab for a leader (the default notice, nine lit segments, one active buff, the transfer grey),
// a buff tip counting down with its next-level line, the info tab with the siege badge; the
// donation with a red cost and the progress in red; glory with the royal-city tip held; the
// power information; the member screen of a leader in both views and of a deputy; the member
// menu with its entries disabled and the position dialog; the abdication question; the
// entry-level dialog marked; a leader's applicant list and the distribution list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "about_clan_3.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/JiaZuApply.h"
#include "client/clan/JiaZuDonation.h"
#include "client/clan/JiaZuGlory.h"
#include "client/clan/JiaZuHouseLists.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuMenber.h"
#include "client/clan/JiaZuMenu.h"
#include "client/clan/JiaZuSure.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The same spelling goes into the player's record, the player's roster entry and, at position 4,
// the master's name, so the three agree.
constexpr const char* kMe = "云中君";
// Widget tags that the two tip cases hand to FindWidByTag to get the node to press.
constexpr int kBuffIcon2 = 72426, kGloryBadge = 73302;

// The clan on the shipped tables: the player at a position in a level-2 clan of five members.
class ClanData {
public:
    // Position 4 is the leader. At a lower value 副手 leads instead: ClanData(3) makes the player a
    // deputy under 副手, and ClanData(1) puts the player below 老友, who holds 2. The resource root is
    // moved first because the module names that follow are written relative to the source
    // directory.
    explicit ClanData(int power) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_status_tbl", "src/config/mydb_Config_Clan_UpLevel",
                                    "src/config/mydb_Sysmsg_tbl", "res/NewEffect/Effect_LL_Ani_3"});
        Actor_Data role;
        role.Name = kMe;
        role.dwGold = 15000;
        role.yb = 50;
        role.dwFortuneCount = 0;
        Player_AddPlayer(playerActorKey(1), role, true);
        // One entry holds 4 whatever the argument: with power 4, 副手 gets 3; with power 0 to 3, 副手
        // gets 4. The assignment replaces any roster that an earlier fixture left.
        JiaZu_Data().Menber = {member(kMe, power, true, 60), member("副手", power == 4 ? 3 : 4, true, 20),
                               member("老友", 2, false, 0), member("[S3]远客", 1, false, 0),
                               member("久别", 0, false, 0)};
        sort_JiaZu_Data_Menber();
        // A reference to the shared clan data, so the assignments below reach the screens
        // directly, with no server message in between.
        JiaZuData& r = Player_JiaZu_Data();
        r.stClanDB.szName = "青云门";
        r.stClanDB.dwLevel = 2;
        r.stClanDB.szNotice = "无";
        r.stClanDB.nClanFortune = 95;
        r.stClanDB.dwFortuneID = 502;
        r.stClanDB.nEnterLevel = 50;
        r.nNowMember = 5;
        r.nMaxMember = 30;
        // Has to agree with the roster above: the player is master at 4, otherwise 副手.
        r.szMasterName = power == 4 ? kMe : "副手";
        r.dwNowExp64 = 400;
        r.stClanMember.stMemberDB.btClanPower = power;
        r.stClanMember.stMemberDB.CurrentContribution = 120;
        // The player's own record is separate from the roster entry: it holds 600 here, while the
        // entry was built with 60.
        r.stClanMember.stMemberDB.DayContribution = 600;
        r.stClanMember.stMemberDB.DayGold = 50000;
    }
    // Leaves the resource root on the res directory, not on the source directory the constructor
    // chose. Nothing here clears the clan data, so a field that the constructor does not assign,
    // such as the applicant list, is not reset by this fixture.
    ~ClanData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    // Copying is barred because each copy would run the teardown again and move the resource root
    // while another fixture is still in use.
    ClanData(const ClanData&) = delete;
    ClanData& operator=(const ClanData&) = delete;

    // Level and fighting power follow from the position, so the rows differ visibly: position 4
    // gives level 50 and 7000, position 0 gives level 30 and 3000.
    static JiaZu_Menber_Data member(const std::string& name, int power, bool online, int day) {
        JiaZu_Menber_Data m;
        m.szName = name;
        m.btClanPower = power;
        m.boOnline = online;
        m.DayContribution = day;
        m.dwLevel = 30 + power * 5;
        m.FightAbility = 3000 + power * 1000;
        m.lastLoginTime = 1;
        return m;
    }
    // Replaces the whole applicant list with one entry. Call it after constructing ClanData and
    // before building the member screen, as the leader's case does.
    static void applications() {
        JiaZu_Apply_Data a;
        a.szInviteName = "新人";
        a.dwLevel = 45;
        a.fightAbility = 2500;
        JiaZu_Data().Apply = {a};
    }
};

// Starts a touch at the node's centre and never ends it, so a tip that shows while held is still
// up when the picture is taken. The local centre, {20, 10} for a 40 by 20 node, is converted to
// world space for the input. The node must not be null.
void press(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    engine::input().touchBegan(0, node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

// Three rows with the types 1, 2 and 0; the last leaves its number unset. Names in these message
// rows pass through Return_ASC, whereas the ClanData records take the literals as they are.
JiaZuApplyRows applicantRows() {
    JiaZuApplyRows rows(3);
    rows[0].set_szname(Return_ASC("副手"));
    rows[0].set_ntype(1);
    rows[0].set_nnum(2);
    rows[1].set_szname(Return_ASC("[S3]远客"));
    rows[1].set_ntype(2);
    rows[1].set_nnum(1);
    rows[2].set_szname(Return_ASC("路人"));
    rows[2].set_ntype(0);
    return rows;
}

}  // namespace

// The declaration order matters here and in the cases below: locals die in reverse, so ClanData
// goes before the frame, and the explicit close takes the screen down while both still exist.
TEST_F(render_pictures, ClanMainWindowOnTheInfoTabForALeader) {
    rendertest::ScreenFrame frame;
    ClanData data(4);
    PushUI(UI_JiaZu_Main());
    frames(12);
    expectScreen("clan_main_info", 2);
    CloseUI_JiaZu_Main();
}

TEST_F(render_pictures, ClanBuffTipCountingDownWithItsNextLevel) {
    // The countdown runs to the device's midnight: the picture is drawn in one time zone.
    const char* zone = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    // Afterwards the pointer serves only to tell an unset variable from an empty one.
    const std::string savedZone = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new zone before the screen is built.
    tzset();
    rendertest::ScreenFrame frame;
    ClanData data(4);
    PushUI(UI_JiaZu_Main());
    frames(12);
    // The icon is searched under the info node, so the main window has to be open first.
    press(FindWidByTag(getJiaZuInfoNode(), kBuffIcon2));
    frames(2);
    expectScreen("clan_buff_tip", 0);
    CloseUI_JiaZu_Main();
    // A variable that was unset is removed again rather than left as an empty string, and the zone
    // is reloaded for the cases that run later in this process.
    if (zone) {
        setenv("TZ", savedZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(render_pictures, ClanInfoTabWithTheSiegeBadge) {
    rendertest::ScreenFrame frame;
    ClanData data(3);
    setWCZBbOpen(true);
    PushUI(UI_JiaZu_Info());
    frames(4);
    expectScreen("clan_info_siege", 2);
    CloseUI_JiaZu_Info();
}

TEST_F(render_pictures, ClanDonationWithARedCostAndTheProgressFull) {
    rendertest::ScreenFrame frame;
    ClanData data(4);
    PushUI(UI_JiaZu_Info_JunXian(Player_JiaZu_Data()));
    frames(4);
    expectScreen("clan_donation", 2);
    CloseUI_JiaZu_Info_JunXian();
}

TEST_F(render_pictures, ClanGloryWithTheRoyalCityTipHeld) {
    rendertest::ScreenFrame frame;
    ClanData data(4);
    // The root is kept in a variable because the badge is looked up under it.
    engine::Node* root = UI_JiaZu_Info_Glory();
    PushUI(root);
    frames(4);
    press(FindWidByTag(root, kGloryBadge));
    expectScreen("clan_glory_tip", 2);
    CloseUI_JiaZu_Info_Glory();
}

TEST_F(render_pictures, ClanPowerInformation) {
    rendertest::ScreenFrame frame;
    ClanData data(4);
    PushUI(UI_JiaZu_Info_Power());
    frames(4);
    expectScreen("clan_power_info", 2);
    CloseUI_JiaZu_Info_Power();
}

TEST_F(render_pictures, ClanMemberScreenOfALeaderInBothViewsAndOfADeputy) {
    rendertest::ScreenFrame frame;
    {
        // The block ends the leader's fixture before the deputy's is built. Otherwise both would
        // be alive at once, and the first teardown would come only after the second.
        ClanData data(4);
        ClanData::applications();
        PushUI(UI_JiaZu_Menber());
        frames(12);
        expectScreen("clan_members_leader", 2);
        // Switches the open screen to its applications view; the screen is not pushed a second
        // time.
        UpdateUI_JiaZu_Menber(true);
        frames(6);
        expectScreen("clan_members_applications", 2);
        CloseUI_JiaZu_Menber();
    }
    ClanData data(3);
    PushUI(UI_JiaZu_Menber());
    frames(12);
    expectScreen("clan_members_deputy", 2);
    CloseUI_JiaZu_Menber();
}

TEST_F(render_pictures, ClanMemberMenuDisabledAndThePositionDialog) {
    rendertest::ScreenFrame frame;
    {
        // The player's 1 is below the 2 of 老友, which gives the disabled entries; the second half
        // opens the same menu with the player at 4. The lookup result is dereferenced unchecked,
        // so 老友 must stay in the roster.
        ClanData data(1);
        PushUI(UI_JiaZu_Menu(*GetJiaZuMenberInfo("老友")));
        frames(4);
        expectScreen("clan_member_menu_disabled", 2);
        CloseUI_JiaZu_Menu();
    }
    ClanData data(4);
    PushUI(UI_JiaZu_Menu(*GetJiaZuMenberInfo("老友")));
    PushUI(UI_JiaZu_Power(*GetJiaZuMenberInfo("老友")));
    frames(40);
    expectScreen("clan_position_dialog", 2);
    // The dialog lies over the menu, so it is closed first.
    CloseUI_JiaZu_Power();
    CloseUI_JiaZu_Menu();
}

TEST_F(render_pictures, ClanAbdicationQuestionAndEntryLevelDialog) {
    rendertest::ScreenFrame frame;
    ClanData data(4);
    // Each </F…F/> tag sets the style for the text after it: white for the question, green for the
    // name 老友, then white again for the ending. The leading std::string lets the pieces be joined
    // with +.
    PushUI(UI_JiaZu_SURE(std::string("</F0,20,255-255-255-255,noneF/>您确定将族长职位禅让给</F0,20,") +
                         std::string(g_rich_color.Green) + ",noneF/>老友</F0,20,255-255-255-255,noneF/>吗？"));
    frames(4);
    expectScreen("clan_abdication", 2);
    CloseUI_JiaZu_SURE();
    PushUI(UI_JiaZu_Add_Limit());
    frames(4);
    expectScreen("clan_entry_level", 2);
    CloseUI_JiaZu_Add_Limit();
}

TEST_F(render_pictures, ClanApplicantListOfALeaderAndTheDistributionList) {
    rendertest::ScreenFrame frame;
    ClanData data(4);
    // Opened empty and filled by the update call, so the picture covers the refresh of an open
    // list. The distribution list below works the same way.
    PushUI(UI_JiaZu_ApplyList({}));
    UpdateUI_JiaZu_ApplyList(applicantRows(), 2);
    frames(8);
    expectScreen("clan_applicants", 2);
    CloseUI_JiaZu_ApplyList();
    PushUI(UI_JiaZu_DisList({}));
    UpdateUI_JiaZu_DisList(applicantRows(), 1);
    frames(8);
    expectScreen("clan_distribution", 2);
    CloseUI_JiaZu_DisList();
}
