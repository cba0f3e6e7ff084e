// Where the bag's source panels lead in the wired client: each panel button reaches its target
// (the openers' calls in the log, and the recharge screen, the clan list, the biography list,
// the war-god tower and the daily activity list's tabs open), the bounty button teleports to
// the bounty NPC unless its function is locked, and the event buttons ask the real checks.
#include <gtest/gtest.h>

#include <string>

#include "about_activities_2.pb.h"
#include "about_logic_3.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityList.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuList.h"
#include "client/events/MergeEvents.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/MarsTower.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemDefs.h"
// The fixture after the item definitions it names.
#include "client/items/BagScreensFixture.h"
#include "client/items/ItemScreens.h"
#include "client/kit/SysMsg.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/QuestTables.h"
#include "client/shop/PayUi.h"
#include "client/world/NpcClick.h"

namespace client {
namespace {

using namespace testsupport;

class BagWiringTest : public BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        role().viplvl = 5;
        declareQuestTables();
        loadDataTable("mydb_npcgen_tbl");
    }
    void TearDown() override {
        Lock_Function_List().clear();
        BagScreensFixture::TearDown();
    }
    // Opens the source dialog of a kind over the bag window and taps a button of its panel.
    void tapSource(int kind, int button) {
        PushUI(UI_BagWnd());
        g_resourceEnterJumper(kind, CloseUI_BagWnd);
        const int dialog = resourceDialogOf(kind);
        ASSERT_NE(bagInfoJumperRoot(dialog), nullptr) << kind;
        frames(1);
        tapNode(widget(bagInfoJumperRoot(dialog), button));
    }
};

TEST_F(BagWiringTest, EachPanelButtonCallsItsTarget) {
    struct Case {
        int kind, button;
        const char* called;
    };
    const Case cases[] = {
        {1, 41551, "instances: UI_Main_FuBen_Enter 金币副本"},
        {1, 61227, "shop: UI_Shop 1"},
        {101, 10411, "UI_ConvenienceBuy 2 goods 20016"},
        {102, 6385, "shop: UI_Shop 2"},
        {103, 57830, "activities: UI_Encouragement 3 kept"},
        {204, 44041, "shop: UI_Shop 3"},
        {206, 63033, "shop: UI_Shop 1"},
        {203, 24303, "UI_ConvenienceBuy 2 goods 20008"},
        {205, 61440, "instances: UI_Main_FuBen 4 0"},
        {205, 1466, "UI_ConvenienceBuy 2 goods 20010"},
        {209, 49111, "lottery: UI_FaBao_Lottery"},
        {215, 47827, "activities: UI_Encouragement 2 kept"},
        {216, 37624, "shop: UI_firstPay"},
        {217, 29057, "shop: UI_VIP_Info 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.button));
        log.clear();
        tapSource(c.kind, c.button);
        EXPECT_EQ(log.count(c.called), 1);
        CloseUI_BagInfoJumper2();  // a purchase leaves its dialog open
        CloseUI_BagInfoJumper3();
        CloseUI_BagWnd();
    }
    EXPECT_EQ(log.count("source panel: no target"), 0);

    tapSource(2, 1672);
    EXPECT_TRUE(GetVisibleUI_PayUi().value_or(false)) << "the yuanbao panel opens the recharge screen";
    CloseUI_PayUi();
    CloseUI_BagWnd();

    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_list.json");
    tapSource(6, 13141);
    EXPECT_TRUE(GetVisibleUI_JiaZu_Show().value_or(false)) << "the clan currency's panel opens the clan list";
    CloseUI_JiaZu_Show();
    CloseUI_BagWnd();

    tapSource(214, 12243);
    EXPECT_NE(getBiographyMainNode(), nullptr) << "the biography list is open";
    CloseUI_Biography();

    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/war_god_tower.json");
    tapSource(247, 40403);
    EXPECT_NE(g_ReturnMarsTowerMain(), nullptr) << "the war-god tower is open";
    CloseUI_MarsTower();
    CloseUI_BagWnd();

    // The daily activity list on the tab of the panel (its table gates the tower above).
    loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/daily_activities.json");
    loadDataTable("mydb_DailyActivity_tbl");
    for (const auto& [kind, button, tab] : {std::tuple{3, 4000, kActivityTabInstances},
                                            {4, 41155, kActivityTabDaily}, {7, 45523, kActivityTabTimed}}) {
        tapSource(kind, button);
        EXPECT_EQ(currentActivityTab(), tab) << kind;
        CloseUI_AcitivityInfo();
        CloseUI_BagWnd();
    }

    // The events: closed, each shows its message; the merged-server family open, its row.
    for (const auto& [kind, button, msg] :
         {std::tuple{226, 31456, kEventNotOpenMsg}, {235, 15617, kFestivalClosedMsg},
          {246, 32960, kRankClosedMsg}}) {
        resetSysMsg();
        tapSource(kind, button);
        EXPECT_EQ(shown(), std::vector<int>{msg}) << kind;
        CloseUI_BagWnd();
    }
    // The program's own 28-13 handler opens the family.
    ASSERT_TRUE(require(std::string(kScreenModules) + "events/4-1"));
    Res_Msg_RegisterBatchB();
    netData::stNoticeOAInitInfo families;
    families.add_infos()->set_mainid(3);
    socket.feed(make_cmd(28, 13), families);
    tapSource(226, 31456);
    EXPECT_EQ(mergeActivitySelected(), 28);
}

TEST_F(BagWiringTest, TheBountyButtonTeleportsToItsNpcUnlessItsFunctionIsLocked) {
    FunctionRow& bounty = Lock_Function_List()[kBountyFunction];
    bounty.msg = 380040;
    bounty.Learned = false;
    tapSource(1, 58262);
    EXPECT_EQ(shown(), std::vector<int>{380040});
    EXPECT_NE(bagInfoJumperRoot(1), nullptr) << "locked: the dialog and the bag window stay";
    EXPECT_NE(getBagWndNode(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(2, 141)), 0);
    CloseUI_BagInfoJumper();

    bounty.Learned = true;
    g_resourceEnterJumper(1, CloseUI_BagWnd);
    frames(1);
    tapNode(widget(bagInfoJumperRoot(1), 58262));
    ASSERT_EQ(socket.count(make_cmd(2, 141)), 1);
    const auto move = socket.last<netData::stMomentMove>(make_cmd(2, 141));
    EXPECT_EQ(move.dwmapid(), 1003);
    EXPECT_EQ(move.dwnpcid(), kBountyNpc);
    EXPECT_EQ(move.swx(), 20);
    EXPECT_EQ(move.swy(), 12);
    EXPECT_EQ(move.dwtargettype(), 1);
    EXPECT_EQ(bagInfoJumperRoot(1), nullptr);
    EXPECT_EQ(getBagWndNode(), nullptr);
}

TEST_F(BagWiringTest, TheBagWindowsShopButtonOpensThePortableShop) {
    PushUI(UI_BagWnd());
    log.clear();
    tapNode(widget(getBagWndNode(), kBagShop));
    EXPECT_EQ(log.count("shop: UI_PShop"), 1);
}

}  // namespace
}  // namespace client
