// The server-select screen end to end: the list fetched from the peer, the current server, a
// server under maintenance, the server list with its rows and recent panel, entering, a list
// that cannot be read, and a scripted channel login on the Android build.
#include "about_login.pb.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

// The tests share three steps: wait until the select screen has its answers, read the line of the
// current server, and change that server through the list.
class ServerSelectRoadTest : public e2e::ClientPeerTest {
protected:
    // Both conditions matter: a count of zero alone would not show that the screen is open, and an
    // open screen may still be waiting for a list.
    bool picked() {
        return until([] { return getServerListNode() && serverSelectPendingAnswers() == 0; });
    }
    // A text widget that is not found gives an empty string, so a comparison fails with a message
    // instead of dereferencing null.
    static std::string line() {
        auto* text = FindWidByTag<engine::Text>(getServerListNode(), kServerSelectLineTag,
                                                kServerSelectLayout);
        return text ? text->getString() : std::string();
    }
    // Opens the list and taps a server of it.
    void chooseFromTheList(int entry) {
        // The entry is the server's number on the page shown, counted from 1. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        tap(selectWidget(kServerSelectListButtonTag));
        ASSERT_TRUE(getServerListMainNode());
        tapServer(entry);
    }
};

TEST_F(ServerSelectRoadTest, FromTheLoginScreenThroughTheListIntoTheWorld) {
    startPeer("demo.json");
    startClient();
    frames(2);
    closeNotice();
    type(loginWidget(kLoginAccountBoxTag), "tester");
    frames(1);
    tap(loginWidget(kLoginServerListButtonTag));
    ASSERT_TRUE(picked());
    ASSERT_TRUE(getServerList());
    EXPECT_EQ(getServerList()->size(), 3u);
    // First start: the last entry, which is under maintenance.
    EXPECT_EQ(line(), "3 区        青云三区");
    EXPECT_EQ(engine::keyValueStore().getString("serList_serId"), "3");
    tap(selectWidget(kServerSelectEnterButtonTag));
    EXPECT_TRUE(peer_->messages(cmd(1, 1)).empty());
    bool refused = false;
    // The whole queue is searched, since the refusal need not be its only message.
    for (const auto& e : sysMsgQueue(2)) refused = refused || e.nMsgId == 380088;
    EXPECT_TRUE(refused);

    chooseFromTheList(1);
    EXPECT_EQ(line(), "1 区        青云一区");
    EXPECT_EQ(engine::keyValueStore().getString("serList_serPage"), "1");
    tap(selectWidget(kServerSelectEnterButtonTag));
    ASSERT_TRUE(peerGot(cmd(2, 9)));
    ASSERT_TRUE(peerGot(cmd(10, 1), 4));
    EXPECT_EQ(getServerListInfo().name, "青云一区");
    EXPECT_EQ(get_serverID(), 1);
    EXPECT_EQ(Php_Fun_Limit, 11);
    EXPECT_EQ(engine::keyValueStore().getString("ServerId_11"), "1");
    EXPECT_FALSE(getServerListNode());
    const auto logins = peer_->messages(cmd(1, 53));
    // Exactly one login also shows that the refused tap on server 3 sent none.
    ASSERT_EQ(logins.size(), 1u);
    netData::stPhoneLogin phone;
    ASSERT_TRUE(phone.ParseFromString(logins[0].body));
    EXPECT_EQ(phone.szaccount(), "tester");
    EXPECT_EQ(phone.zoneidphp(), 1);
}

TEST_F(ServerSelectRoadTest, AnUnreadableListAsksAgainAndABadEntryIsUnderMaintenance) {
    startPeer("", R"({
      "base": "demo.json",
      "http": [
        {"path": "/lyjUC/serverlist.php", "times": 1, "body": "<html>busy</html>"},
        {"path": "/lyjUC/serverlist.php", "json": {
          "1": {"name": "青云一区", "ip": "${bind}", "port": "${port:login}", "id": 1, "state": 1},
          "2": {"name": "坏地址", "ip": "127.0.0.1\";x", "port": 80, "id": 2, "state": 1},
          "4": {"name": "断号", "ip": "${bind}", "port": 1, "id": 4, "state": 1}}}
      ]})");
    startClient();
    frames(2);
    closeNotice();
    tap(loginWidget(kLoginServerListButtonTag));
    ASSERT_TRUE(until([] { return GetVisibleUI_Tips_SingleOK().has_value(); }));
    EXPECT_FALSE(getServerList());
    CloseUI_Tips_SingleOK();  // its OK asks again
    ASSERT_TRUE(picked());
    // Reading ends at the first missing number: 1 and 2 are kept, 3 is absent, and so 4 is dropped
    // although its fields are well formed.
    ASSERT_EQ(getServerList()->size(), 2u);
    // Index 1 is entry 2. It was sent with state 1 but is kept with state 3, so it still counts as
    // the last entry and becomes the current server.
    EXPECT_EQ((*getServerList())[1].state, 3);
    EXPECT_EQ(line(), "2 区        坏地址");
    EXPECT_EQ(log.count("has no valid address or port; shown under maintenance"), 1);
    EXPECT_EQ(log.count("entry 4 follows a missing number"), 1);
}

TEST_F(ServerSelectRoadTest, AScriptedChannelLoginGivesTheAccountAndEnters) {
    startPeer("demo.json");
    bridge::Answer login;
    // The scripted answer to SDK_LOGIN calls the client back with the account after the colon. It
    // is set before startClient so that it is in place when the client logs in.
    login.clientCalls = {{"SDK_CALLBACK", std::string("set_account:u_39")}};
    bridge::phone().setAnswer(bridge::kAndroidAppClass, "SDK_LOGIN", login);
    BuildConfiguration build = thisBuild();
    build.sdk = "39";
    startClient(engine::TargetPlatform::Android, &build);
    // No account is typed here: the select screen is already up when startClient returns, and the
    // account is waited for separately.
    ASSERT_TRUE(getServerListNode());
    ASSERT_TRUE(until([] { return getAccout() == "u_39"; }));
    EXPECT_TRUE(serverUiVisible());
    ASSERT_TRUE(picked());
    frames(2);
    closeNotice();
    chooseFromTheList(2);
    tap(selectWidget(kServerSelectEnterButtonTag));
    ASSERT_TRUE(peerGot(cmd(2, 9)));
    netData::stPhoneLogin phone;
    ASSERT_TRUE(phone.ParseFromString(peer_->messages(cmd(1, 53))[0].body));
    EXPECT_EQ(phone.szaccount(), "u_39");
    EXPECT_EQ(phone.zoneidphp(), 2);
    EXPECT_EQ(SDK_NEED_INFO_DATA.zoneId, "2");
    EXPECT_EQ(Game_stUserReLoginGameSvr.ZoneName, "青云二区");
    EXPECT_EQ(Php_Fun_Limit, 1);
}

TEST_F(ServerSelectRoadTest, TwoListsStartOnTheSecondPageAndTheTabsSwitchThePage) {
    // Only the second list's path is replaced; the first list still comes from demo.json with its
    // three servers. The ids 11 and 12 differ from the entry numbers 1 and 2, so the checks can
    // tell them apart.
    startPeer("", R"({
      "base": "demo.json",
      "http": [
        {"path": "/YiSDK/serverlist.php", "json": {
          "1": {"name": "双线一区", "ip": "${bind}", "port": "${port:login}", "id": 11, "state": 1},
          "2": {"name": "双线二区", "ip": "${bind}", "port": "${port:login}", "id": 12, "state": 2}}}
      ]})");
    startClient();
    frames(2);
    closeNotice();
    // Both globals are set before the tap that opens the select screen, so that it asks for two
    // lists.
    Game_SDK = "UC";
    Game_SDK_Due_SerList = true;
    type(loginWidget(kLoginAccountBoxTag), "tester");
    frames(1);
    tap(loginWidget(kLoginServerListButtonTag));
    ASSERT_TRUE(picked());
    ASSERT_TRUE(getServerList());
    ASSERT_TRUE(getServerListEx());
    // First start: the last entry of the second list.
    EXPECT_EQ(Get_NowSer_Page(), 2);
    // The line shows the entry number 2, not the id 12.
    EXPECT_EQ(line(), "2 区        双线二区");

    tap(selectWidget(kServerSelectListButtonTag));
    ASSERT_TRUE(getServerListMainNode());
    EXPECT_EQ(getSerListPage(), 2);
    // The second list's two servers make one item; the first list's three make two, beginning with
    // the last server.
    EXPECT_EQ(getServer_Item().size(), 1u);
    EXPECT_TRUE(
        FindWidByTag(getServerListMainNode(), kServerListTab2Tag, kServerListLayout)->isVisible());
    tap(FindWidByTag(getServerListMainNode(), kServerListTab1Tag, kServerListLayout));
    ASSERT_TRUE(getServerListMainNode());
    EXPECT_EQ(getSerListPage(), 1);
    ASSERT_EQ(getServer_Item().size(), 2u);
    EXPECT_EQ(getServer_Item()[0].tbl1.name, "青云三区");
    tapServer(2);
    // The tab shown and the current server's page are separate values: choosing a server moves the
    // latter from 2 to 1.
    EXPECT_EQ(Get_NowSer_Page(), 1);
    EXPECT_EQ(line(), "2 区        青云二区");
    // Page and number are stored together, because both lists have an entry 2.
    EXPECT_EQ(engine::keyValueStore().getString("serList_serPage"), "1");
    EXPECT_EQ(engine::keyValueStore().getString("serList_serId"), "2");

    tap(selectWidget(kServerSelectEnterButtonTag));
    ASSERT_TRUE(peerGot(cmd(1, 53)));
    netData::stPhoneLogin phone;
    ASSERT_TRUE(phone.ParseFromString(peer_->messages(cmd(1, 53))[0].body));
    // Entry 2 of the second list would have sent 12, so a 2 proves that the first list was used.
    EXPECT_EQ(phone.zoneidphp(), 2);
    EXPECT_EQ(engine::keyValueStore().getString("ServerId_11"), "2");
    EXPECT_EQ(engine::keyValueStore().getString("ServerId_12"), "");
}

}  // namespace
