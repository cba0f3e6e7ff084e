// The demon-burial wasteland: the panel reply's rows and first reply, the zones, the panel's
// rewards, tokens, rows and enter reply, the side-list rows and the exit question.
#include <gtest/gtest.h>

#include <ctime>

#include "BossFixture.h"
#include "about_activities.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemRefresh.h"
#include "client/world/Movement.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;

// Sends the wasteland's messages to the client and checks the boss list, the reminders, the panel,
// the side-list rows and the exit question. The first 28-134 reply after a start or reconnection
// fills the list and reports reminders; a later one opens the panel on the zone of the player's
// realm, unless it is open already. Tests of the panel therefore use up the first reply through
// informed. Enter and quit send requests, and the replies decide what stays on screen.
class WastelandTest : public testsupport::BossFixture {
protected:
    static void panelReply(std::initializer_list<std::tuple<int, int, std::string>> entries) {
        netData::stDemonBurialWastelandPanel_Ret msg;
        for (const auto& [id, status, killer] : entries) {
            netData::stDBWBossPanleInfo* info = msg.add_bossinfos();
            info->set_bossid(id);
            info->set_status(status);
            // The name passes through Return_ASC on its way into the message, and the panel's rows
            // show it as readable text again.
            info->set_killername(Return_ASC(killer));
        }
        CallBack_28_134(msg);
    }
    // Uses up the first reply, so the next panelReply opens the panel.
    static void informed() { panelReply({{423601, 1, ""}}); }
    std::vector<int64_t> rowIds() const {
        std::vector<int64_t> out;
        for (const YZ_BossEntry& e : g_getYZBossList()) out.push_back(e.bossID);
        return out;
    }
    std::string text(int tag) { return texts(under(getYZLandNode(), tag)); }
    // Gives null for a widget that is no list and for a row that is not there yet, so a test can
    // assert on it before reading texts.
    static engine::Widget* listRow(engine::Widget* list, int k) {
        auto* view = dynamic_cast<engine::ListView*>(list);
        return view && k < static_cast<int>(view->getItems().size()) ? view->getItems()[static_cast<size_t>(k)] : nullptr;
    }
};

TEST_F(WastelandTest, TheFirstReplyFillsRowsAndRemindersThenLaterRepliesOpenTheRealmsZone) {
    // Status 1 is alive and 0 is waiting to return. Status 2 is neither, so boss 423605 gets no
    // reminder and no row.
    panelReply({{423602, 0, "甲"}, {423601, 1, ""}, {423605, 2, "乙"}, {423604, 1, "丙"}, {423603, 0, ""}});
    EXPECT_EQ(reminders, (decltype(reminders){{2, 423602, false, 2}, {2, 423601, true, 2}, {2, 423604, true, 2},
                                              {2, 423603, false, 2}}))
        << "other states report nothing";
    // 423601 and 423604 are alive and keep the order of the reply. The waiting ones are sorted by
    // level, so 423603 comes before 423602 although it was sent last.
    EXPECT_EQ(rowIds(), (std::vector<int64_t>{423601, 423604, 423603, 423602}))
        << "alive in the server's order, then the others by level (90 before 120)";
    // An empty killer name is stored as 暂无.
    EXPECT_EQ(g_getYZBossList()[0].killerName, "暂无");
    // b_Killer holds the state text, not a name.
    EXPECT_EQ(g_getYZBossList()[3].b_Killer, "未刷新");
    EXPECT_EQ(getYZLandNode(), nullptr) << "the first reply never opens the panel";

    reminders.clear();
    // Realm level 5 is the lowest of zone 2, so the panel has to open there.
    Player_GetPlayers()->nRealmLvl = 5;
    panelReply({{423601, 0, "丁"}});
    EXPECT_TRUE(reminders.empty());
    ASSERT_NE(getYZLandNode(), nullptr);
    EXPECT_EQ(yzLandZone(), 2);
    panelReply({{423602, 1, ""}});
    // Had the reply been taken, the list would hold 423602 instead.
    EXPECT_EQ(rowIds(), (std::vector<int64_t>{423601})) << "a reply while open is dropped";

    CloseUI_YZ_Land();
    EXPECT_EQ(yzLandZone(), std::nullopt);
    // Clearing the start flag makes the next reply count as a first one: it sends a reminder and
    // leaves the panel closed.
    g_ClearYZLandInit();
    panelReply({{423602, 1, ""}});
    EXPECT_EQ(getYZLandNode(), nullptr) << "after a reconnection, a first reply again";
    EXPECT_EQ(reminders.size(), 1u);
}

TEST_F(WastelandTest, RealmLevelsMapToZonesAndMonsterLevelsToBands) {
    // The pairs sit on the borders: zone 1 ends at realm 4, zone 2 covers 5 and 6, and from 7 on
    // it is zone 3.
    const std::pair<int64_t, int> zones[] = {{0, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {12, 3}};
    for (auto [realm, zone] : zones) EXPECT_EQ(JingJie_QuYu(realm), zone) << realm;
    // Both sides of several borders are tried, such as 9 and 10, 49 and 50. Levels 0 and 401 lie
    // outside the table and give no band.
    const std::pair<int64_t, std::optional<std::string>> bands[] = {
        {0, std::nullopt}, {1, "凡人期"},   {9, "凡人期"},   {10, "凝气期"}, {49, "筑基期"},
        {50, "结丹期"},    {119, "元婴期"}, {120, "斩灵期"}, {349, "问道期"}, {400, "升天期"},
        {401, std::nullopt}};
    for (const auto& [level, band] : bands) EXPECT_EQ(yzLevelBand(level), band) << level;
}

TEST_F(WastelandTest, ThePanelDrawsItsZoneRewardsTokensAndRows) {
    informed();
    panelReply({{423601, 1, "张三"}, {423602, 0, ""}, {423605, 0, ""}});
    ASSERT_NE(getYZLandNode(), nullptr);
    EXPECT_EQ(yzLandZone(), 1) << "realm 0";
    EXPECT_TRUE(under(getYZLandNode(), kYZMark1)->isVisible());
    EXPECT_FALSE(under(getYZLandNode(), kYZMark2)->isVisible());
    EXPECT_FALSE(under(getYZLandNode(), kYZMark3)->isVisible());
    // The HD shader marks what the player can't use now: here a zone other than his own, further
    // down the face of a boss that has not returned.
    EXPECT_TRUE(wears(under(getYZLandNode(), kYZZone2), ShaderKey::HD));
    EXPECT_FALSE(wears(under(getYZLandNode(), kYZZone1), ShaderKey::HD));
    EXPECT_EQ(text(kYZRange), "凝气期~元婴期");
    EXPECT_EQ(dynamic_cast<engine::ListView*>(under(getYZLandNode(), kYZRewards))->getItems().size(), 3u);
    // The text is tokens held over tokens needed.
    EXPECT_EQ(text(kYZTokens), "0/1");
    holdInBag(kYZToken, 1);
    // Changing the bag alone is not enough here; the item refresh is run and one frame passes
    // before the count is read.
    runItemRefresh(ItemRefresh::Update);
    frames(1);
    EXPECT_EQ(text(kYZTokens), "1/1");

    // Tapping another zone queues message 380001 with the bands that zone suits.
    tap(under(getYZLandNode(), kYZZone2));
    ASSERT_FALSE(client::sysMsgQueue(2).empty());
    EXPECT_EQ(client::sysMsgQueue(2).back().nMsgId, 380001);
    EXPECT_EQ(client::sysMsgQueue(2).back().sMsg, "该区域适合斩灵期~问道期的修士挑战");

    // The rows get ten frames to appear before the third one is read.
    frames(10);
    auto* list = dynamic_cast<engine::Widget*>(under(getYZLandNode(), kYZBosses));
    ASSERT_NE(listRow(list, 2), nullptr);
    // The row's texts are read as one string: level, band, name, killer and state. At level 450
    // there is no band, so the dash is missing too.
    EXPECT_EQ(texts(listRow(list, 0)), "60-结丹期妖冢魔尊击杀者: 张三可击杀");
    EXPECT_EQ(texts(listRow(list, 1)), "120-斩灵期噬魂妖王击杀者: 暂无未刷新");
    EXPECT_EQ(texts(listRow(list, 2)), "450上古妖帝击杀者: 暂无未刷新") << "no band outside 1 to 400";
    EXPECT_TRUE(wears(under(listRow(list, 1), kYZRowFace), ShaderKey::HD));
    EXPECT_FALSE(wears(under(listRow(list, 0), kYZRowFace), ShaderKey::HD));
}

TEST_F(WastelandTest, EnterIsRefusedWithTheEffectAndAcceptedByClosing) {
    informed();
    // The panel is opened directly on zone 3, without a reply from the server.
    PushUI(UI_YZ_Land(3));
    tap(under(getYZLandNode(), kYZEnter));
    EXPECT_EQ(socket.count(make_cmd(28, 137)), 1);
    engine::Node* area = under(getYZLandNode(), kYZEffectArea);
    // The refusal effect shows up as one extra child of this area, so the count before it is kept.
    const size_t before = area->getChildren().size();
    netData::stDemonBurialWastelandEnterMap reply;
    reply.set_succ(0);
    CallBack_28_137(reply);
    EXPECT_EQ(area->getChildren().size(), before + 1);
    // A value that is neither 0 nor 1 must not close the panel; only 1 does.
    reply.set_succ(2);
    CallBack_28_137(reply);
    EXPECT_NE(getYZLandNode(), nullptr);
    reply.set_succ(1);
    CallBack_28_137(reply);
    EXPECT_EQ(getYZLandNode(), nullptr);
}

TEST_F(WastelandTest, SideRowsShowTheRefreshTimeOrTheKillableStateAndWalkToTheBoss) {
    std::tm at{};
    at.tm_year = 126;
    at.tm_mon = 0;
    at.tm_mday = 1;
    at.tm_hour = 9;
    at.tm_min = 5;
    // With -1 the library works out summer time itself, so mktime gives 9:05 local time whatever
    // the machine's time zone.
    at.tm_isdst = -1;
    const int64_t nineOhFive = static_cast<int64_t>(std::mktime(&at));
    // The waiting boss carries a refresh time; the killable one has none and shows its state
    // instead.
    const std::vector<YZ_BossEntry> rows = {{0, 423602, "未刷新", {}, nineOhFive}, {1, 423603, "可击杀", {}, {}}};
    SetDataUI_YZ_LandListItem(ListData(rows), 1, 1, 0);
    engine::Widget* waiting = UI_YZ_LandListItem(1);
    engine::Widget* alive = UI_YZ_LandListItem(2);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(UI_YZ_LandListItem(1), waiting) << "the same row again";
    EXPECT_EQ(UI_YZ_LandListItem(3), nullptr);
    // Minutes are padded to two digits, hours are not.
    EXPECT_EQ(texts(under(waiting, kYZSideTime)), "9时05分");
    EXPECT_TRUE(under(waiting, kYZSideLabel)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(under(waiting, kYZSideName))->getColor(), g_color.Gray);
    EXPECT_TRUE(wears(under(waiting, kYZSideFrame)->getChildByTag(kYZSideFaceTag), ShaderKey::HD));
    EXPECT_EQ(texts(under(alive, kYZSideTime)), "可击杀");
    EXPECT_FALSE(under(alive, kYZSideLabel)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(under(alive, kYZSideName))->getColor(), g_color.PaleGold);

    // A later refill reaches the rows through the same module; the label shows again.
    const std::vector<YZ_BossEntry> later = {{1, 423602, "可击杀", {}, {}}, {0, 423603, "未刷新", {}, nineOhFive}};
    // The two bosses swap states while the widgets stay the same, which shows that an update
    // redraws a row in place. The other arguments are left unset.
    SetDataUI_YZ_LandListItem(ListData(later), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(UpdateUI_YZ_LandListItem(1));
    EXPECT_TRUE(UpdateUI_YZ_LandListItem(2));
    EXPECT_FALSE(UpdateUI_YZ_LandListItem(3));
    EXPECT_EQ(texts(under(waiting, kYZSideTime)), "可击杀");
    EXPECT_TRUE(under(alive, kYZSideLabel)->isVisible());

    // The button walks the main role to the boss and queues the arrival.
    const WayStack& way = Player_AStar(Player_GetMainRole());
    // The length is copied before the tap, because way is a reference and could show the later
    // state.
    const size_t before = way.size();
    auto* button = dynamic_cast<engine::Widget*>(under(waiting, kYZSideButton));
    ASSERT_NE(button, nullptr);
    // The row was built outside any screen, so it is pushed before the button in it is tapped.
    PushUI(waiting);
    tap(button);
    EXPECT_GT(Player_AStar(Player_GetMainRole()).size(), before);
    CloseUI_YZ_LandListItem();
}

TEST_F(WastelandTest, TheExitQuestionSendsTheQuitOnConfirm) {
    PushUI(UI_YZ_Exit());
    EXPECT_EQ(UI_YZ_Exit(), nullptr);
    // No closes the question without sending anything, and so allows it to be opened a second
    // time.
    tap(under(getYZExitNode(), kYZExitNo));
    EXPECT_EQ(GetVisibleUI_YZ_Exit(), std::nullopt);
    EXPECT_EQ(socket.count(make_cmd(28, 136)), 0);
    PushUI(UI_YZ_Exit());
    tap(under(getYZExitNode(), kYZExitYes));
    // Yes sends the quit request once and closes the question without waiting for the reply.
    EXPECT_EQ(socket.count(make_cmd(28, 136)), 1);
    EXPECT_EQ(GetVisibleUI_YZ_Exit(), std::nullopt);
    netData::stDemonBurialWastelandQuit reply;
    reply.set_err(1);
    CallBack_28_136(reply);
    EXPECT_TRUE(client::sysMsgQueue(2).empty()) << "nothing shown for any err";
}

}  // namespace
