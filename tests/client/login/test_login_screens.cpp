// The login stage's screens: reading a server list, the recent servers, the rows of the server
// list screen and its recent panel, the hidden debug taps, the notice and its not-today
// switch. (Fetching the lists and entering from them run end to end against the peer.)
#include "test_login_fixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

class LoginScreensTest : public testsupport::LoginFixture {};

// Index, name and id all follow i in ascending order, so a test can tell which entry it got. The
// states alternate: entry 1 gets 1 + 1 = 2, entry 2 gets 1.
ServerList entries(int n) {
    ServerList list;
    for (int i = 1; i <= n; ++i) {
        ServerEntry e;
        e.index = i;
        e.name = "服" + std::to_string(i);
        e.ip = "127.0.0.1";
        e.port = 8001;
        e.id = i;
        e.state = 1 + i % 2;
        list.push_back(e);
    }
    return list;
}

TEST_F(LoginScreensTest, AServerListIsReadEntryByEntry) {
    // Member 2 stands before member 1 to show that the result follows the entry numbers, not the
    // order in the text. Quoted digits are accepted for port and iother.
    const auto list = readServerList(R"({
        "2": {"name": "二区", "ip": "10.0.0.2", "port": "8002", "id": 2, "state": 2, "iother": "10"},
        "1": {"name": "一区", "ip": "game.example.com", "port": 8001, "id": 1, "state": 1},
        "3": {"name": "坏端口", "ip": "10.0.0.3", "port": 70000, "id": 3, "state": 1},
        "4": {"name": "坏地址", "ip": "10.0.0.4\"}", "port": 8004, "id": 4, "state": 2},
        "5": {"name": "坏编号", "ip": "10.0.0.5", "port": 8005, "id": 99999999999, "state": 1},
        "7": {"name": "断号", "ip": "10.0.0.7", "port": 8007, "id": 7, "state": 1},
        "x": {"name": "无号"}
    })",
                                     "test list");
    ASSERT_TRUE(list);
    // Members 1 to 5 make the list. Member 7 is dropped because there is no 6 before it, and "x"
    // because it is not a number.
    ASSERT_EQ(list->size(), 5u);
    EXPECT_EQ((*list)[0].name, "一区");
    EXPECT_EQ((*list)[0].ip, "game.example.com");
    EXPECT_EQ((*list)[0].state, 1);
    EXPECT_FALSE((*list)[0].iother);
    EXPECT_EQ((*list)[1].port, 8002);
    EXPECT_EQ((*list)[1].iother, 10);
    // Bad entries keep their number and place, under maintenance.
    for (int i : {2, 3, 4}) {
        // Positions count from 0, so i = 2 is entry 3. The three have a port above 65535, a quote
        // and brace inside the address, and an id too large for 32 bits. Their own states are 1 or
        // 2, so the 3 comes from the reader.
        EXPECT_EQ((*list)[static_cast<size_t>(i)].index, i + 1);
        EXPECT_EQ((*list)[static_cast<size_t>(i)].state, 3) << i + 1;
    }
    EXPECT_EQ(log.count("entry 7 follows a missing number"), 1);
    EXPECT_EQ(log.count("member \"x\" is no entry number"), 1);

    // Text that is empty, cut short or not an object gives no list at all, not a shortened one.
    for (const char* bad : {"", "[1, 2]", "{\"1\": ", "not json", "\"text\""}) {
        EXPECT_FALSE(readServerList(bad, "bad list")) << bad;
    }
    // An escaped quote stays inside its text.
    const auto escaped = readServerList(
        R"({"1": {"name": "a\"b\u4e91", "ip": "1.2.3.4", "port": 1, "id": 1, "state": 1}})",
        "escaped");
    ASSERT_TRUE(escaped);
    EXPECT_EQ((*escaped)[0].name, "a\"b云");
}

TEST_F(LoginScreensTest, TheRecentServersKeepTheTwoEnteredLast) {
    struct Case {
        RecentServers before;
        const char* entry;
        RecentServers after;
    };
    // An empty string marks a free slot. Entering the server already in front changes nothing,
    // entering the second swaps the two, and a new one pushes the older out: {5, 3} with 7 becomes
    // {7, 5}.
    const Case cases[] = {
        {{"", ""}, "3", {"3", ""}},    {{"3", ""}, "3", {"3", ""}},   {{"3", ""}, "5", {"5", "3"}},
        {{"5", "3"}, "5", {"5", "3"}}, {{"5", "3"}, "3", {"3", "5"}}, {{"5", "3"}, "7", {"7", "5"}},
    };
    for (const Case& c : cases) {
        const RecentServers got = updateRecentServers(c.before, c.entry);
        EXPECT_EQ(got.first, c.after.first)
            << c.before.first << "," << c.before.second << "+" << c.entry;
        EXPECT_EQ(got.second, c.after.second);
    }
}

TEST_F(LoginScreensTest, TheListShowsTwoServersARowHighestFirst) {
    const auto rows = buildServerRows(entries(5));
    // Five entries need three rows. Pairs are taken from the end of the list, so entry 1 is left
    // alone in the last row with its tbl2 unset.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].tbl1.index, 5);
    EXPECT_EQ(rows[0].tbl2->index, 4);
    EXPECT_EQ(rows[1].tbl1.index, 3);
    EXPECT_EQ(rows[1].tbl2->index, 2);
    EXPECT_EQ(rows[2].tbl1.index, 1);
    EXPECT_FALSE(rows[2].tbl2);
    EXPECT_TRUE(buildServerRows({}).empty());
    EXPECT_EQ(serverSlotText(entries(1)[0]), "1区   服1");
}

TEST_F(LoginScreensTest, WithoutASecondListThePageIsOneAndTheRecentPanelShowsWhatTheListHas) {
    // Both ids have to be stored before the screen is opened, since the recent panel is filled
    // from them. The list has entries 1 to 3, so 2 is found and 9 is not.
    engine::keyValueStore().setString("ServerId_11", "2");
    engine::keyValueStore().setString("ServerId_21", "9");  // beyond the list
    // Page 2 is chosen beforehand to show that opening without a second list puts the page back to
    // 1.
    setSerListPage(2);
    PushUI(UI_ServerList(entries(3), std::nullopt));
    ASSERT_TRUE(getServerListMainNode());
    EXPECT_EQ(getSerListPage(), 1);
    EXPECT_FALSE(FindWidByTag(getServerListMainNode(), kServerListTab2Tag)->isVisible());
    EXPECT_EQ(getServer_Item().size(), 2u);
    engine::Node* recent = FindWidByTag(getServerListMainNode(), kServerListRecentTag);
    ASSERT_EQ(recent->getChildren().size(), 1u);
    engine::Node* item = recent->getChildren()[0].get();
    auto* left = FindWidByTag<engine::Text>(item, kServerItemLeftNameTag, kServerItemLayout);
    EXPECT_EQ(left->getString(), "2区   服2");
    // With one of the two stored servers found, the item fills its left half and hides the right
    // button.
    EXPECT_FALSE(FindWidByTag(item, kServerItemRightButtonTag, kServerItemLayout)->isVisible());

    // Opened again without lists: the kept ones.
    CloseUI_ServerList();
    PushUI(UI_ServerList());
    EXPECT_EQ(getServer_Item().size(), 2u);
    // The screen is still open, and a second one is refused with a null result.
    EXPECT_EQ(UI_ServerList(), nullptr);
}

TEST_F(LoginScreensTest, TheHiddenDebugTapsTurnTheDebugModeOnOrOff) {
    Game_SDK = "无";  // no list to fetch
    PushUI(UI_SererListUi());
    const auto& sequence = loginSettings().debugTapSequence;
    for (size_t i = 0; i < sequence.size(); ++i) onServerSelectDebugTap(sequence[i]);
    EXPECT_EQ(serverSelectDebugPosition(), 7);
    EXPECT_EQ(engine::keyValueStore().getString("Cheat"), "True");
    engine::Node* account = FindWidByTag(getServerListNode(), kServerSelectAccountButtonTag);
    EXPECT_EQ(account->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_FALSE(FindWidByTag(getServerListNode(), kServerSelectDebugButtonTags[sequence[0] - 1])
                     ->isVisible());
    // For a button n from 1 to 4, n % 4 + 1 is a different button: 1 gives 2, and 4 gives 1. So
    // this is a wrong tap, and after the full sequence it no longer changes the mode.
    onServerSelectDebugTap(sequence[0] % 4 + 1);  // ignored from now on
    EXPECT_EQ(engine::keyValueStore().getString("Cheat"), "True");

    resetServerSelect();
    PushUI(UI_SererListUi());
    onServerSelectDebugTap(sequence[0]);
    // The first tap was right and this one is wrong, yet the position moves on to 2: a wrong tap
    // counts as a step and does not start the sequence over.
    onServerSelectDebugTap(sequence[1] % 4 + 1);
    EXPECT_EQ(serverSelectDebugPosition(), 2);
    EXPECT_EQ(engine::keyValueStore().getString("Cheat"), "False");
    EXPECT_EQ(FindWidByTag(getServerListNode(), kServerSelectAccountButtonTag)->getColor(),
              (engine::Color3B{255, 255, 255}));
}

TEST_F(LoginScreensTest, ChannelNoneHasItsBuiltInServerAndAccountBox) {
    Game_SDK = "无";
    loginSettings().builtInServerIp = "127.0.0.250";  // nobody listens there
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    PushUI(UI_SererListUi());
    ASSERT_TRUE(until([] { return serverSelectPendingAnswers() == 0; }));
    ASSERT_TRUE(getServerList());
    ASSERT_EQ(getServerList()->size(), 1u);
    EXPECT_EQ((*getServerList())[0].port, kLanTestPort);
    auto* version = FindWidByTag<engine::Text>(getServerListNode(), kServerSelectVersionTag);
    EXPECT_EQ(version->getString(), "Ver 1.002");
    // Entering takes the account box's text.
    g_onLoginEvent();
    // Nothing answers at that address, so the test looks at the record made on entering, not at a
    // finished login.
    EXPECT_EQ(loginConnectionRecord().ip, "127.0.0.250");
    EXPECT_EQ(loginConnectionRecord().account, "InputYourAccount");
    EXPECT_FALSE(serverUiVisible());
}

TEST_F(LoginScreensTest, TheNoticeStaysAwayForTheDayOnlyAfterAKeptTick) {
    Game_SDK = "无";  // the fixed notice, nothing fetched
    ASSERT_TRUE(UI_ShowNotice());
    EXPECT_EQ(UI_ShowNotice(), nullptr);
    auto* list = FindWidByTag<engine::ListView>(noticeRoot(), kNoticeListTag, kNoticeLayout);
    EXPECT_EQ(list->getItemCount(), 1u);
    // Ticked and closed plainly: nothing is stored.
    onNoticeToggle();
    onNoticeClose();
    // The tick is not stored until it is kept, so a plain close leaves no date and the reopened
    // notice starts unticked.
    EXPECT_EQ(engine::keyValueStore().getString("ShowDate"), "");
    ASSERT_TRUE(UI_ShowNotice());
    EXPECT_FALSE(noticeNotToday());
    // Ticked and kept: away for today, and the notice button still opens it, ticked.
    onNoticeToggle();
    onNoticeKeep();
    EXPECT_EQ(engine::keyValueStore().getString("ShowDate"), noticeToday());
    // Null has another cause here than above: the notice is closed, but the stored date is
    // today's. Passing true gets past that.
    EXPECT_EQ(UI_ShowNotice(), nullptr);
    ASSERT_TRUE(UI_ShowNotice(true));
    EXPECT_TRUE(noticeNotToday());
    EXPECT_TRUE(FindWidByTag(noticeRoot(), kNoticeTickTag, kNoticeLayout)->isVisible());
    // Unticked on a forced opening and kept: shown again next time.
    onNoticeToggle();
    onNoticeKeep();
    EXPECT_EQ(engine::keyValueStore().getString("isNotShowToday"), "false");
    EXPECT_TRUE(UI_ShowNotice());
    // Another day.
    CloseUI_ShowNotice();
    // An old date with the flag at "true" shows that a tick holds for its own day. The notice had
    // to be closed first, because an open one gives null whatever is stored.
    engine::keyValueStore().setString("ShowDate", "2000_01_01");
    engine::keyValueStore().setString("isNotShowToday", "true");
    EXPECT_TRUE(UI_ShowNotice());
}

TEST_F(LoginScreensTest, TheNoticeSourceFollowsPlatformAndChannel) {
    struct Case {
        const char* tgt;
        bool review;
        const char* sdk;
        const char* edition;
        bool ios;
        const char* path;
    };
    // In the iOS rows the review flag picks noticegs.php over notice.php. In the Android rows some
    // channels have their own page; UC loses it under the edition 岚渊录, and channel 39 gets the
    // plain notice.php.
    const Case cases[] = {
        {"IOS", true, "GGOD", "岚渊纪", true, "apple_apiln/noticegs.php"},
        {"IOS", false, "GGOD", "岚渊纪", true, "apple_apiln/notice.php"},
        {"Android", false, "易接", "岚渊纪", false, "YiSDK/notice/notice_YiJie.php"},
        {"Android", false, "UC", "岚渊纪", false, "notice/notice_UC.php"},
        {"Android", false, "UC", "岚渊录", false, "notice.php"},
        {"Android", false, "39", "岚渊纪", false, "notice.php"},
    };
    for (const Case& c : cases) {
        Game_Tgt = c.tgt;
        Game_IOS_DEBUG = c.review;
        Game_SDK = c.sdk;
        Game_Ver_Name = c.edition;
        const NoticeSource s = noticeSource();
        EXPECT_EQ(s.iosHost, c.ios) << c.path;
        EXPECT_EQ(s.path, c.path);
    }
}

}  // namespace
