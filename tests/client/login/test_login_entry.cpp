// Entering the game: 1-5 from the relogin record, batch A on every 1-6, the world made on the
// 2-40 of 2-1's temporary id with batch B, the entry requests and the loading screen, 2-9 on
// the base values; the refusals, the mismatch, the re-entry after a reconnection, the server
// switch, and the role-created report once per created role.
#include "about_logic_1.pb.h"
#include "about_relation.pb.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "test_login_fixture.h"

using namespace client;

namespace {

class LoginEntryTest : public testsupport::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A handler of each batch, to see the batch bound.
        registerHandler("CallBack_10_2", [] {});
        registerHandler("CallBack_2_40_ChangeFeature", [this] { ++worldAppearances; });
    }
    // Logged in to the login server, the role chosen and 1-5 sent.
    void toGameServer() {
        login();
        answerPreLogin();
        PlayerEnterGame(Return_ASC("云中君"));
        answerSelect();
        ASSERT_EQ(socket.count(make_cmd(1, 5)), 1);
    }
    // In the world of a first entry, the game server sends the client to game server 7 at
    // 127.0.0.1 on port.
    void switchAfterEntry(int port) {
        toGameServer();
        enter(70001);
        answerBase();
        netData::stChangeGameSvrCmd change;
        change.set_gamesvr_id_type(7);
        change.set_ip(0x0100007f);
        change.set_port(port);
        socket.feed(make_cmd(2, 10), change);
        frames(1);  // the switch runs at the frame
        connectAnswered();
    }
    void answerReLogin(int code = 0) {
        netData::stUserReLoginRet ret;
        ret.set_nerrorcode(code);
        socket.feed(make_cmd(1, 6), ret);
    }
    void answerMap(uint32_t tmpId, int map = 1001, int x = 52, int y = 38) {
        netData::stMainPlayerChangeMap m;
        m.set_mapid(map);
        m.set_ncurx(x);
        m.set_ncury(y);
        m.set_m_bydefaultface2(4);
        m.set_dwtmpid(tmpId);
        socket.feed(make_cmd(2, 1), m);
    }
    void answerAppearance(uint32_t tmpId, int32_t moveSpeed = 399) {
        netData::stCretChangeFeature f;
        f.set_dwtmpid(tmpId);
        auto* look = f.mutable_feature();
        look->set_sex(1);
        look->set_dwgroupid(2);
        look->set_movespeed(moveSpeed);
        look->set_dwonlyid(9007199254740993LL);
        look->set_szclanname(Return_ASC("青云门"));
        look->set_clanid(12);
        look->set_level(30);
        socket.feed(make_cmd(2, 40), f);
    }
    void answerBase() {
        netData::stCretCharBase base;
        base.set_dwlevel(30);
        base.set_dwzhugold(980);
        socket.feed(make_cmd(2, 64), base);
    }
    void enter(uint32_t tmpId) {
        answerReLogin();
        answerMap(tmpId);
        answerAppearance(tmpId);
    }
    // The connection dropped; the reconnection logs in again and re-enters on a map.
    void reEnter(uint32_t tmpId, int map, int x, int y) {
        socket.clear();
        Login_Game();
        connectAnswered();
        answerPreLogin();
        answerLogin({"云中君"});
        answerSelect();
        answerReLogin();
        answerMap(tmpId, map, x, y);
        answerAppearance(tmpId);
    }

    int worldAppearances = 0;
};

TEST_F(LoginEntryTest, TheGameServerLoginCarriesTheRelogRecord) {
    netData::stUserUpdateToken token;
    login();
    answerPreLogin();
    token.set_tokencheck(7788);
    token.mutable_logintoken()->set_loginsvr_id(3);
    token.mutable_logintoken()->set_dwtmpid(5001);
    socket.feed(make_cmd(1, 11), token);
    answerLogin({"云中君"});
    answerSelect();
    const auto m = socket.last<netData::stUserReLoginGameSvr>(make_cmd(1, 5));
    EXPECT_EQ(m.szaccount(), "tester");
    EXPECT_EQ(m.loginsvr_id_type(), 259);
    EXPECT_EQ(m.tokencheck(), 7788);
    EXPECT_EQ(m.token().loginsvr_id(), 3);
    EXPECT_EQ(m.token().dwtmpid(), 5001u);
    EXPECT_EQ(SDK_NEED_INFO_DATA.roleName, "云中君");
    EXPECT_EQ(SDK_NEED_INFO_DATA.roleId, 9007199254740993LL);
}

TEST_F(LoginEntryTest, AWholeEntryMakesTheWorldAndEndsWith2_9AndTheRelationLists) {
    SetMainUI(UI_Login());
    PushUI(UI_SererListUi());
    toGameServer();
    answerReLogin();
    EXPECT_TRUE(LuaDirector::get_instance().has_registerd(make_cmd(10, 2)));
    answerMap(70001);
    EXPECT_EQ(worldAppearances, 0);
    answerAppearance(70001);
    EXPECT_FALSE(getLoginMainNode());
    EXPECT_FALSE(getServerListNode());
    // Batch B took 2-40 over.
    answerAppearance(70001);
    EXPECT_EQ(worldAppearances, 1);

    const Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70001");
    EXPECT_EQ(role->TmpId, 70001);
    EXPECT_EQ(role->Name, "云中君");
    EXPECT_EQ(role->ClanName, "青云门");
    EXPECT_EQ(role->sex, 1);
    EXPECT_EQ(role->GroupId, 2);
    EXPECT_DOUBLE_EQ(role->RunSpeed, 2.5);
    EXPECT_EQ(role->OnlyID, 9007199254740993LL);
    EXPECT_EQ(role->Attribute->Level, 30);
    EXPECT_EQ(role->LogicPos->x, 52);
    EXPECT_EQ(role->LogicPos->y, 38);
    EXPECT_EQ(role->FaceTo, 4);
    EXPECT_EQ(GameScene_GetNowMapID(), 1001);
    ASSERT_TRUE(worldLayer());
    EXPECT_EQ(native::GameDirector::getInstance().get_game_scene()->getBackGroup(), worldLayer());
    EXPECT_TRUE(controlPin());
    EXPECT_EQ(socket.count(make_cmd(2, 24)), 1);
    EXPECT_EQ(socket.count(make_cmd(28, 133)), 1);
    ASSERT_TRUE(loadingRoot());
    EXPECT_EQ(loadingRoot()->getOpacity(), 255);

    // The world's base values say the client is in the world, and the default log says where.
    EXPECT_EQ(socket.count(make_cmd(2, 9)), 0);
    engine::setLogLevel(engine::LogLevel::Info);
    answerBase();
    EXPECT_EQ(log.count("login: the role entered map 1001 at (52, 38)"), 1);
    EXPECT_EQ(socket.last<netData::stUserSelPlayer>(make_cmd(2, 9)).szname(), "");
    std::vector<int> types;
    for (const auto& s : socket.sent()) {
        if (s.cmd != make_cmd(10, 1)) continue;
        netData::stRelationGetList r;
        ASSERT_TRUE(r.ParseFromString(s.body));
        types.push_back(r.bttype());
    }
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(GameScene_IsMapLoaded());
    EXPECT_EQ(SDK_NEED_INFO_DATA.roleLevel, 30);
    EXPECT_EQ(SDK_NEED_INFO_DATA.balance, 980);
}

struct MoveSpeedCase {
    const char* name;
    int32_t moveSpeed;
    double runSpeed;  // the speed the role has before: 0
    int warnings;
};
void PrintTo(const MoveSpeedCase& c, std::ostream* os) { *os << c.name; }

class LoginEntrySpeedTest : public LoginEntryTest,
                            public ::testing::WithParamInterface<MoveSpeedCase> {};

TEST_P(LoginEntrySpeedTest, OnlyAPositiveMoveSpeedSetsTheRoleSpeed) {
    const MoveSpeedCase& c = GetParam();
    toGameServer();
    answerReLogin();
    answerMap(70001);
    answerAppearance(70001, c.moveSpeed);
    const Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    EXPECT_DOUBLE_EQ(role->RunSpeed, c.runSpeed);
    EXPECT_EQ(log.count("the role keeps speed"), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, LoginEntrySpeedTest,
    ::testing::Values(MoveSpeedCase{"Largest", INT32_MAX, 1000.0 / 2147483648.0, 0},
                      MoveSpeedCase{"One", 1, 500, 0},
                      // The others keep the role's start speed.
                      MoveSpeedCase{"Zero", 0, 5, 0}, MoveSpeedCase{"MinusOne", -1, 5, 1},
                      MoveSpeedCase{"Smallest", INT32_MIN, 5, 1}),
    [](const ::testing::TestParamInfo<MoveSpeedCase>& info) { return info.param.name; });

TEST_F(LoginEntryTest, TheLoadingScreenMarksTheMapAndAnUnforcedWaitTakesTheMark) {
    toGameServer();
    enter(70001);
    wait_entergame(false);
    EXPECT_EQ(socket.count(make_cmd(2, 9)), 0);
    frames(120);
    EXPECT_FALSE(loadingRoot());
    EXPECT_TRUE(enterGameLoadedMark());
    wait_entergame(false);
    EXPECT_FALSE(enterGameLoadedMark());
    EXPECT_EQ(socket.count(make_cmd(2, 9)), 1);
}

// A game server that stops answering on the way into the world: after the answers it gave,
// the next one does not come, or comes and does not parse.
struct SilenceCase {
    const char* name;
    int answered;     // 0: nothing after 1-5; 1: 1-6; 2: 1-6 and 2-1
    bool unreadable;  // the next answer comes, as bytes that do not parse
    std::vector<int> unbound;
};
void PrintTo(const SilenceCase& c, std::ostream* os) { *os << c.name; }

class LoginEntrySilenceTest : public LoginEntryTest,
                              public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(LoginEntrySilenceTest, TheEntryTimesOutIntoTheFailureDialog) {
    const SilenceCase& c = GetParam();
    toGameServer();
    if (c.answered >= 1) answerReLogin();
    if (c.answered >= 2) answerMap(70001);
    if (c.unreadable) socket.feed(make_cmd(2, c.answered == 1 ? 1 : 40), "\x08\xff");
    EXPECT_TRUE(loginReplyAwaited());
    run(loginSettings().replyTimeoutSeconds - 0.5);
    EXPECT_FALSE(netErrorShown());
    EXPECT_TRUE(net().isConnected());
    run(1);
    EXPECT_TRUE(netErrorShown());
    EXPECT_FALSE(net().isConnected());
    EXPECT_EQ(log.count("did not answer within"), 1);
    for (int cmd : c.unbound) {
        EXPECT_FALSE(LuaDirector::get_instance().has_registerd(cmd))
            << cmd_family(cmd) << "-" << cmd_index(cmd);
    }
    // The answers that were missing come late and continue nothing.
    if (c.answered < 1) answerReLogin();
    if (c.answered < 2) answerMap(70001);
    answerAppearance(70001);
    EXPECT_FALSE(worldLayer());
    EXPECT_EQ(socket.count(make_cmd(2, 24)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LoginEntrySilenceTest,
    ::testing::Values(SilenceCase{"No1_6", 0, false, {make_cmd(1, 6)}},
                      SilenceCase{"No2_1", 1, false, {make_cmd(2, 1)}},
                      SilenceCase{"Unreadable2_1", 1, true, {make_cmd(2, 1)}},
                      SilenceCase{"No2_40", 2, false, {make_cmd(2, 1), make_cmd(2, 40)}},
                      SilenceCase{"Unreadable2_40", 2, true, {make_cmd(2, 1), make_cmd(2, 40)}}),
    [](const ::testing::TestParamInfo<SilenceCase>& info) { return info.param.name; });

TEST_F(LoginEntryTest, AnswersInTimeEndTheWaitsAndInTheWorldASilentReEntryIsAFailedReconnect) {
    toGameServer();
    enter(70001);
    answerBase();
    run(loginSettings().replyTimeoutSeconds + 1);
    EXPECT_FALSE(netErrorShown());
    EXPECT_TRUE(net().isConnected());
    EXPECT_EQ(log.count("did not answer within"), 0);

    // The connection dropped; the reconnection logs in again, and the game server is silent.
    Login_Game();
    connectAnswered();
    answerPreLogin();
    answerLogin({"云中君"});
    answerSelect();
    ASSERT_EQ(socket.count(make_cmd(1, 5)), 2);
    run(loginSettings().replyTimeoutSeconds + 0.5);
    EXPECT_FALSE(netErrorShown());
    EXPECT_EQ(reconnectAttempts(), 1);
    EXPECT_TRUE(reconnectPending());
    EXPECT_FALSE(net().isConnected());
    EXPECT_FALSE(LuaDirector::get_instance().has_registerd(make_cmd(1, 6)));
    EXPECT_TRUE(worldLayer());
}

TEST_F(LoginEntryTest, ReconnectionsWhoseGameServerStaysSilentGiveUpAfterFour) {
    toGameServer();
    enter(70001);
    answerBase();
    // Each reconnection: the login server lets the account in, the game server is silent
    // after 1-5; the next one logs in when its timer fires.
    auto silentGameServer = [this](int attempt) {
        connectAnswered();
        answerPreLogin();
        answerLogin({"云中君"});
        answerSelect();
        run(loginSettings().replyTimeoutSeconds + 0.5);
        // The client has closed its connections: the listener takes them off its queue.
        while (server.accept(0)) {
        }
        server.dropClient();
        EXPECT_EQ(reconnectAttempts(), attempt);
        EXPECT_EQ(netErrorShown(), attempt == 4);
        EXPECT_EQ(reconnectPending(), attempt < 4);
        if (attempt < 4) run(5);
    };
    // The connection dropped; three silent reconnections, then one that comes back into the
    // world starts the count again.
    Login_Game();
    for (int attempt = 1; attempt <= 3; ++attempt) silentGameServer(attempt);
    answerPreLogin();
    answerLogin({"云中君"});
    answerSelect();
    enter(70002);
    EXPECT_EQ(reconnectAttempts(), 0);
    EXPECT_FALSE(reconnectPending());

    // Dropped again: the fourth silent reconnection in a row gives up.
    Login_Game();
    for (int attempt = 1; attempt <= 4; ++attempt) silentGameServer(attempt);
    EXPECT_TRUE(netErrorShown());
}

TEST_F(LoginEntryTest, ARefusedGameLoginStillBindsBatchAThenFails) {
    toGameServer();
    answerReLogin(4);
    EXPECT_TRUE(LuaDirector::get_instance().has_registerd(make_cmd(10, 2)));
    EXPECT_TRUE(netErrorShown());
    answerMap(70001);
    answerAppearance(70001);
    EXPECT_FALSE(worldLayer());
}

// One answer per login attempt: a refusal after the acceptance, or a second acceptance, is
// logged and changes nothing; the next attempt takes its own first answer again.
TEST_F(LoginEntryTest, OnlyTheFirstGameLoginAnswerOfAnAttemptIsTaken) {
    toGameServer();
    answerReLogin();
    answerReLogin(4);
    answerReLogin();
    EXPECT_FALSE(netErrorShown());
    EXPECT_EQ(log.count("a repeated game server login answer (1-6) is ignored"), 2);
    answerMap(70001);
    answerAppearance(70001);
    EXPECT_TRUE(worldLayer());
    EXPECT_FALSE(netErrorShown());

    reEnter(70001, 1001, 52, 38);
    EXPECT_EQ(log.count("a repeated game server login answer (1-6) is ignored"), 2);
    EXPECT_FALSE(netErrorShown());
}

TEST_F(LoginEntryTest, AnAppearanceOfAnotherActorIsAFailedEntry) {
    toGameServer();
    answerReLogin();
    answerMap(70001);
    answerAppearance(70002);
    EXPECT_FALSE(worldLayer());
    EXPECT_EQ(GameScene_GetNowMapID(), 0);
    EXPECT_TRUE(netErrorShown());
    EXPECT_EQ(socket.count(make_cmd(2, 24)), 0);
    EXPECT_EQ(log.count("the entry failed"), 1);
}

TEST_F(LoginEntryTest, AnUnreachableGameServerShowsMessage100AndStays) {
    login();
    answerPreLogin();
    PlayerEnterGame(Return_ASC("云中君"));
    testsupport::LoopbackPeer closed(AF_INET, testsupport::LoopbackPeer::Mode::Refuse);
    netData::stUserSelPlayerRet ret;
    ret.set_port(closed.port());
    socket.feed(make_cmd(1, 8), ret);
    connectAnswered();
    EXPECT_EQ(socket.count(make_cmd(1, 5)), 0);
    EXPECT_EQ(tips(100), std::vector<std::string>{"服务器维护中..."});
}

TEST_F(LoginEntryTest, AReEntryKeepsTheWorldRebuildsTheMainRoleAndRemovesTheOthers) {
    toGameServer();
    enter(70001);
    answerBase();
    engine::Node* world = worldLayer();
    Actor_Data other;
    other.Name = "路人";
    Player_AddPlayer(ActorKey("Player-80000"), other);
    ASSERT_EQ(Player_GetAllPlayers().size(), 2u);

    reEnter(70009, 1002, 20, 24);
    EXPECT_EQ(worldLayer(), world);
    EXPECT_EQ(GameScene_GetNowMapID(), 1002);
    ASSERT_EQ(Player_GetAllPlayers().size(), 1u);
    const Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70009");
    EXPECT_EQ(role->TmpId, 70009);
    EXPECT_EQ(role->Name, "云中君");
    EXPECT_EQ(role->FaceTo, 0);  // the map switch turns the role to face up
    EXPECT_EQ(role->LogicPos->x, 20);
    // The first 2-40 of this entry was the entry's own: batch B is bound again after it.
    EXPECT_EQ(worldAppearances, 0);
    answerAppearance(70009);
    EXPECT_EQ(worldAppearances, 1);
}

TEST_F(LoginEntryTest, AReEntryOnAMapThatCannotBeLoadedLeavesTheWorldAndTellsTheServerNothing) {
    toGameServer();
    enter(70001);
    answerBase();
    ASSERT_EQ(socket.count(make_cmd(2, 9)), 1);
    engine::Node* world = worldLayer();

    reEnter(70009, 7777, 20, 24);
    answerBase();
    frames(120);
    EXPECT_EQ(worldLayer(), world);
    EXPECT_EQ(GameScene_GetNowMapID(), 1001);
    EXPECT_EQ(socket.count(make_cmd(2, 24)), 0);
    EXPECT_EQ(socket.count(make_cmd(2, 9)), 0) << "the server is not told of an entry that failed";
    EXPECT_GE(log.count("map 7777 (file none (no row)) cannot be loaded; the world stays on map 1001"),
              1);

    // The next entry goes through as ever.
    reEnter(70010, 1002, 20, 24);
    answerBase();
    EXPECT_EQ(GameScene_GetNowMapID(), 1002);
    EXPECT_EQ(socket.count(make_cmd(2, 9)), 1);
}

TEST_F(LoginEntryTest, AServerSwitchLogsInAgainAsASwitch) {
    testsupport::LoopbackPeer second;
    switchAfterEntry(second.port());
    ASSERT_EQ(socket.count(make_cmd(1, 5)), 2);
    const auto m = socket.last<netData::stUserReLoginGameSvr>(make_cmd(1, 5));
    EXPECT_EQ(m.btrelogintype(), 1);
    EXPECT_EQ(m.gamesvr_id_type(), 7);
    EXPECT_EQ(m.szplayername(), Return_ASC("云中君"));
    // The switch's own steps: the new server's answer, the role's new cell, its look; the
    // map changes behind the loading screen and the new server is told once the ids match.
    answerReLogin(0);
    answerMap(70011, 1002, 20, 24);
    answerAppearance(70011);
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70011");
    frames(240, 1.0f / 60);
    EXPECT_EQ(GameScene_GetNowMapID(), 1002);
    EXPECT_EQ(socket.count(make_cmd(2, 9)), 2);
    EXPECT_FALSE(netErrorShown());
}

TEST_F(LoginEntryTest, AServerSwitchRefusedByTheNewServerEndsInTheFailureDialog) {
    testsupport::LoopbackPeer second;
    switchAfterEntry(second.port());
    answerReLogin(6);
    EXPECT_TRUE(netErrorShown());
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70001");
}

TEST_F(LoginEntryTest, TheRoleCreatedReportIsMadeOncePerCreatedRole) {
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    Game_SDK = "39";
    login();
    answerPreLogin();
    answerLogin({});
    FindWidByTag<engine::EditBox>(roleCreateRoot(), kRoleNameBoxTag, kRoleCreateLayout)
        ->setText("云中君");
    onRoleCreatePressed();
    socket.feed(make_cmd(1, 45), netData::stCreatePlayerCmdRet());
    netData::stUpdateUserList roles;
    roles.add_players()->set_szname(Return_ASC("云中君"));
    socket.feed(make_cmd(1, 48), roles);
    answerSelect();
    auto reports = [] {
        return bridge::phone().callsOf(bridge::kAndroidAppClass, "SDK_CreateRole");
    };
    EXPECT_EQ(reports().size(), 1u);
    // A later entry of the run (a reconnection) reports nothing more.
    PlayerEnterGame(Return_ASC("云中君"));
    answerSelect();
    EXPECT_EQ(socket.count(make_cmd(1, 5)), 2);
    EXPECT_EQ(reports().size(), 1u);
}

TEST_F(LoginEntryTest, TheBanNoticeOpensOnceAndStays) {
    login();
    socket.feed(make_cmd(1, 51));
    ASSERT_TRUE(banAccountRoot());
    engine::Node* first = banAccountRoot();
    EXPECT_EQ(first->getLocalZOrder(), 999999);
    EXPECT_EQ(first->getParent(), native::GameDirector::getInstance().get_game_scene());
    socket.feed(make_cmd(1, 51));
    EXPECT_EQ(banAccountRoot(), first);
    EXPECT_NE(banAccountText().find(loginSettings().customerServiceGroup), std::string::npos);
}

}  // namespace
