// The login road end to end: from the developer login screen to the world and 2-9 with the
// relation lists, and the branches the servers can take on the way.
#include "about_login.pb.h"
#include "e2e_fixture.h"
#include "native/LoopbackPeer.h"
#include "native/SocketEngine.h"
#include "support/StoreFile.h"

using namespace client;
using e2e::cmd;

namespace {

class LoginRoadTest : public e2e::ClientPeerTest {
protected:
    static std::string roleName(const peer::Event& e) {
        netData::stUserSelPlayer m;
        EXPECT_TRUE(m.ParseFromString(e.body));
        return Return_UTF8(m.szname());
    }
    // The role-creation screen's create button, pressed with the name in its box.
    void pressCreate() {
        ASSERT_TRUE(roleCreateRoot());
        tap(FindWidByTag(roleCreateRoot(), kRoleCreateButtonTag, kRoleCreateLayout));
    }
    // No dialog before the reply time-out; after it the failure dialog, and the connection to
    // that server ("login", "game") closed by the client.
    void expectTheReplyToTimeOut(const std::string& server) {
        run(loginSettings().replyTimeoutSeconds - 1);
        EXPECT_FALSE(netErrorShown());
        ASSERT_TRUE(until([] { return netErrorShown(); }));
        ASSERT_TRUE(until([this, &server] {
            for (const auto& e : peer_->events()) {
                if (e.kind == peer::Event::Kind::Closed && e.server == server) return true;
            }
            return false;
        }));
    }
};

TEST_F(LoginRoadTest, FromTheLoginScreenIntoTheWorld) {
    startPeer("demo.json");
    startClient();
    ASSERT_TRUE(until(noticeArrived)) << "the notice text did not arrive";
    loginFromTheLoginScreen();
    ASSERT_TRUE(inTheWorld());
    EXPECT_TRUE(peer_->waitEnded(5));

    // The account login passed the peer's digest check.
    const auto logins = peer_->messages(cmd(1, 53));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(log.count("login check: digest ok"), 1);
    EXPECT_EQ(logins[0].text.find(loginSecrets().apiKey), std::string::npos);
    ASSERT_EQ(peer_->messages(cmd(1, 7)).size(), 1u);
    EXPECT_EQ(roleName(peer_->messages(cmd(1, 7))[0]), "云中君");
    // 1-8 named 127.0.0.99; the client went to the login server's host at its port.
    ASSERT_EQ(peer_->messages(cmd(1, 5)).size(), 1u);
    EXPECT_EQ(peer_->messages(cmd(1, 5))[0].local, "127.0.0.1:" + std::to_string(at().game.port));

    const Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70001");
    EXPECT_EQ(role->Name, "云中君");
    EXPECT_EQ(role->ClanName, "青云门");
    EXPECT_EQ(GameScene_GetNowMapID(), 1001);
    EXPECT_EQ(log.count("the role entered map 1001 at (52, 38)"), 1);
    EXPECT_FALSE(getLoginMainNode());
    EXPECT_TRUE(GameScene_IsMapLoaded());
    EXPECT_EQ(engine::keyValueStore().getString("account"), "tester");
    EXPECT_EQ(engine::keyValueStore().getString("ServerChoice"), "7");
    // The frames' ends wrote them to the device.
    const std::string file = engine::keyValueStore().path();
    EXPECT_EQ(testsupport::storedInFile(file, "account"), "tester");
    EXPECT_EQ(testsupport::storedInFile(file, "ServerChoice"), "7");
}

TEST_F(LoginRoadTest, ARefusedLoginEndsInTheFailureDialog) {
    startPeer("login-error.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return netErrorShown(); }));
    run(2);
    EXPECT_TRUE(peer_->messages(cmd(1, 7)).empty());
}

TEST_F(LoginRoadTest, AnAccountWithoutRolesCreatesOneAndEnters) {
    startPeer("empty-roles.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return roleCreateRoot() != nullptr; }));
    auto* box = FindWidByTag<engine::EditBox>(roleCreateRoot(), kRoleNameBoxTag, kRoleCreateLayout);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->getText().empty()) << "no random name was drawn";
    box->setText("");
    type(box, "剑无痕");
    pressCreate();
    ASSERT_TRUE(inTheWorld());
    ASSERT_EQ(peer_->messages(cmd(1, 44)).size(), 1u);
    EXPECT_EQ(roleName(peer_->messages(cmd(1, 7))[0]), "剑无痕");
    EXPECT_FALSE(roleCreateRoot());
    EXPECT_EQ(Player_GetPlayers()->Name, "剑无痕");
}

TEST_F(LoginRoadTest, ARefusedCreationLeavesTheScreenForAnotherTry) {
    startPeer("creation-refused.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return roleCreateRoot() != nullptr; }));
    pressCreate();
    ASSERT_TRUE(until([] {
        for (const auto& e : sysMsgQueue(2)) {
            if (e.nMsgId == kRoleCreateErrorBase - 5) return true;
        }
        return false;
    }));
    EXPECT_TRUE(roleCreateRoot());
    EXPECT_TRUE(peer_->messages(cmd(1, 7)).empty());
    pressCreate();
    ASSERT_TRUE(inTheWorld());
    EXPECT_EQ(peer_->messages(cmd(1, 44)).size(), 2u);
}

TEST_F(LoginRoadTest, ARefusedRoleChoiceLeavesTheClientWhereItIs) {
    startPeer("select-error.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(1, 7)));
    // The refusal comes over the network in its own time; then the client stays put.
    ASSERT_TRUE(until([this] { return log.count("role choice refused with code 3") > 0; }));
    run(3);
    EXPECT_TRUE(peer_->messages(cmd(1, 5)).empty());
    EXPECT_FALSE(netErrorShown());
    EXPECT_EQ(log.count("role choice refused with code 3"), 1);
}

TEST_F(LoginRoadTest, ARefusedGameLoginEndsInTheFailureDialog) {
    startPeer("relogin-error.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(1, 5)));
    ASSERT_TRUE(until([] { return netErrorShown(); }));
    EXPECT_FALSE(worldLayer());
}

TEST_F(LoginRoadTest, AnAppearanceOfAnotherActorIsAFailedEntry) {
    startPeer("tmpid-mismatch.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return netErrorShown(); }));
    EXPECT_FALSE(worldLayer());
    EXPECT_TRUE(peer_->messages(cmd(2, 24)).empty());
}

TEST_F(LoginRoadTest, ABannedAccountSeesTheBanNotice) {
    startPeer("ban.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return banAccountRoot() != nullptr; }));
    EXPECT_TRUE(banAccountRoot()->getParent());
    run(1);
    EXPECT_TRUE(banAccountRoot());
}

TEST_F(LoginRoadTest, AServerSwitchLogsInToTheSecondGameServer) {
    startPeer("server-switch.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([this] { return peer_->ended(); }, 30));
    const auto relogins = peer_->messages(cmd(1, 5));
    ASSERT_EQ(relogins.size(), 2u);
    EXPECT_EQ(relogins[1].server, "game2");
    netData::stUserReLoginGameSvr second;
    ASSERT_TRUE(second.ParseFromString(relogins[1].body));
    EXPECT_EQ(second.btrelogintype(), 1);
    EXPECT_EQ(second.gamesvr_id_type(), 7);
    // The switch tells the new server before the loading screen's map change is due.
    run(2);
    EXPECT_EQ(GameScene_GetNowMapID(), 1002);
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70011");
}

TEST_F(LoginRoadTest, ASilentLoginServerTimesOutIntoTheFailureDialog) {
    startPeer("silent.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(1, 1)));
    expectTheReplyToTimeOut("login");
    EXPECT_TRUE(peer_->messages(cmd(1, 53)).empty());
}

TEST_F(LoginRoadTest, AGameServerSilentAfterTheGameLoginTimesOutIntoTheFailureDialog) {
    startPeer("game-silent.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(1, 5)));
    expectTheReplyToTimeOut("game");
    EXPECT_FALSE(worldLayer());
    EXPECT_TRUE(peer_->messages(cmd(2, 9)).empty());
}

TEST_F(LoginRoadTest, AnUnreadableMapChangeTimesOutIntoTheFailureDialog) {
    startPeer("bad-map.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(1, 5)));
    ASSERT_TRUE(until([this] { return log.count("message 2-1 dropped") > 0; }));
    expectTheReplyToTimeOut("game");
    EXPECT_FALSE(worldLayer());
}

TEST_F(LoginRoadTest, ADroppedConnectionInTheWorldLogsInAgainAndReEnters) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("world-drop.json"));
    ASSERT_TRUE(until([] { return reconnectPending() || GetVisibleUI_Reconnect().has_value(); }));
    ASSERT_TRUE(until([this] { return peer_->ended(); }, 30));
    EXPECT_EQ(peer_->messages(cmd(1, 53)).size(), 2u);
    EXPECT_EQ(peer_->messages(cmd(2, 9)).size(), 2u);
    ASSERT_TRUE(until([] { return !GetVisibleUI_Reconnect().has_value(); }));
    EXPECT_FALSE(netErrorShown());
    EXPECT_EQ(Player_GetAllPlayers().size(), 1u);
    EXPECT_EQ(Player_GetPlayers()->Name, "云中君");
}

// Each entry's end (2-64) hides the HUD's prologue exit: the re-entry after a dropped
// connection finds the button shown over the running world and hides it.
TEST_F(LoginRoadTest, TheEntryHidesTheHudsPrologueExit) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("world-drop.json"));
    ASSERT_EQ(peer_->messages(cmd(2, 9)).size(), 1u) << "the re-entry came before the test";
    engine::Node* head = getPlayerHeadNode();
    engine::Node* exit = FindWidByTagEx(head, hudtag::kPrologueExit);
    ASSERT_TRUE(exit);
    exit->setVisible(true);
    ASSERT_TRUE(until([this] { return peer_->ended(); }, 30)) << "no re-entry";
    ASSERT_EQ(getPlayerHeadNode(), head) << "the HUD stays over the running world";
    EXPECT_FALSE(exit->isVisible());
}

// The servers go away in the world and the login server's port stops answering connects: the
// reconnection's attempt waits on the socket's worker, so the frames go on and the spinner
// turns until the connect times out, which counts as one failed attempt.
TEST_F(LoginRoadTest, AnAttemptToASilentLoginServerKeepsTheFramesComing) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("run-demo.json"));
    native::SocketEngine& socket = native::SocketEngine::getInstance();
    native::SocketSettings settings = socket.settings();
    settings.connectTimeoutSeconds = 0.5;
    socket.setSettings(settings);
    const int loginPort = at().login.port;
    peer_->stop();
    // On the login server's port before the first attempt: its connects get no answer.
    testsupport::LoopbackPeer silent(AF_INET, testsupport::LoopbackPeer::Mode::Stall, loginPort);
    ASSERT_TRUE(silent.ok());
    ASSERT_TRUE(until([] { return GetVisibleUI_Reconnect().has_value(); }));
    ASSERT_TRUE(until([&socket] { return socket.connecting(); }));
    EXPECT_EQ(reconnectAttempts(), 0);
    const float angle = reconnectSpinnerAngle();
    int framesWaiting = 0;
    ASSERT_TRUE(until([&] { return reconnectAttempts() == 1 || (++framesWaiting, false); }));
    EXPECT_GT(framesWaiting, 10);
    EXPECT_NE(reconnectSpinnerAngle(), angle);
    EXPECT_TRUE(GetVisibleUI_Reconnect().value_or(false));
    EXPECT_TRUE(reconnectPending()) << "the next attempt 5 s later";
}

}  // namespace
