// The login exchange with the login server: 1-1, the account login 1-53 with its check string
// and digest, the token 1-11, the verdict 1-4 and what follows it, the reply time-out, the
// connection record, and the developer login screen that starts it.
#include "client/login/LocalServices.h"
#include "test_login_fixture.h"
#include "engine/input/Input.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

class LoginExchangeTest : public testsupport::LoginFixture {
protected:
    void useDevTable(const std::string& json) { useTable(kDevServerTable, json); }
    static engine::Node* loginWidget(int tag) {
        return FindWidByTag(getLoginMainNode(), tag, kLoginLayout);
    }
};

TEST_F(LoginExchangeTest, TheAccountLoginCarriesTheCheckStringItsDigestAndTheZone) {
    setLoginServerChoice(2);
    login("tester");
    const auto pre = socket.last<netData::stUserPreLogin>(make_cmd(1, 1));
    EXPECT_EQ(pre.dwcheckcode(), buildLoginSecrets().clientCheckCode);
    EXPECT_EQ(pre.fclientver(), 0u);
    EXPECT_EQ(socket.count(make_cmd(1, 53)), 0);

    answerPreLogin();
    const auto phone = socket.last<netData::stPhoneLogin>(make_cmd(1, 53));
    const LoginSecrets& secrets = loginSecrets();
    const std::string check = "api_key" + secrets.apiKey + "cm_flagnserver_ids1timestamp" +
                              secrets.checkTime + "user_idtester";
    EXPECT_EQ(phone.szaccount(), "tester");
    EXPECT_EQ(phone.checkparam(), check);
    EXPECT_EQ(phone.szpassmd5str(), native::UtilsForLua::get_instance().GetMd5StrByFixKey(check));
    EXPECT_EQ(phone.szpassmd5str().size(), 32u);
    EXPECT_EQ(phone.szchannelid(), 11);
    // No zone chosen yet: the developer table's zone of the server choice.
    EXPECT_EQ(phone.zoneidphp(), 2);
    EXPECT_EQ(phone.szsubchannelid(), "");
    EXPECT_EQ(Game_stUserReLoginGameSvr.szAccount, "tester");
    EXPECT_EQ(engine::keyValueStore().getString("account"), "tester");
    EXPECT_EQ(engine::keyValueStore().getString("ServerChoice"), "2");
    // The secrets never reach a log line.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(secrets.apiKey), std::string::npos) << line;
        EXPECT_EQ(line.find(phone.szpassmd5str()), std::string::npos) << line;
    }
}

TEST_F(LoginExchangeTest, TheDigestFollowsTheKeyOfTheBuildAndAZoneSetEarlierStays) {
    LoginSecrets other = buildLoginSecrets();
    other.digestKey = "another-key-of-a-release-build";
    ASSERT_TRUE(setLoginSecrets(other));
    set_serverID(33);
    setLoginServerChoice(9);  // no table entry
    login("u");
    answerPreLogin();
    const auto phone = socket.last<netData::stPhoneLogin>(make_cmd(1, 53));
    EXPECT_EQ(phone.zoneidphp(), 33);
    EXPECT_EQ(phone.szpassmd5str(),
              native::UtilsForLua::get_instance().GetMd5StrByFixKey(loginCheckString("u")));
    applyBuildLoginSecrets();
    EXPECT_NE(native::UtilsForLua::get_instance().GetMd5StrByFixKey(loginCheckString("u")),
              phone.szpassmd5str());
    // Malformed secrets are refused and change nothing.
    other.apiKey = "not-hex";
    EXPECT_FALSE(setLoginSecrets(other));
    EXPECT_EQ(loginSecrets().apiKey, buildLoginSecrets().apiKey);
}

TEST_F(LoginExchangeTest, TheChannelNumberTakesTheLastRowThatApplies) {
    struct Case {
        const char* sdk;
        const char* sub;
        engine::TargetPlatform platform;
        const char* packageChannel;  // the application's getInfoEx answer, or null
        std::optional<int64_t> iosChannel;
        int32_t expected;
    };
    using P = engine::TargetPlatform;
    const Case cases[] = {
        {"UC", "", P::Windows, nullptr, std::nullopt, 11},
        {"GGOD", "", P::IPhone, nullptr, std::nullopt, 22},
        {"华为", "", P::Android, nullptr, std::nullopt, 121},
        {"安智", "", P::Android, nullptr, std::nullopt, 104},
        {"易接", "360", P::Android, nullptr, std::nullopt, 101},
        {"易接", "0", P::Android, nullptr, std::nullopt, 11},
        {"易接", "0", P::Android, "C305", std::nullopt, 305},
        {"GGOD", "", P::IPhone, nullptr, 209, 209},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sdk) + "/" + c.sub);
        Game_SDK = c.sdk;
        Game_SDK_Sub = c.sub;
        engine::setTargetPlatform(c.platform);
        Game_EX_CHANNEL = c.packageChannel != nullptr;
        bridge::phone().reset();
        if (c.packageChannel) {
            bridge::phone().setAnswer(bridge::kAndroidAppClass, "getInfoEx",
                                      bridge::Answer({true, 0, c.packageChannel}));
        }
        IOS_CHANNEL = c.iosChannel ? IosChannelValue{IosChannelValue::Kind::Number, *c.iosChannel}
                                   : IosChannelValue{};
        EXPECT_EQ(loginChannelId(), c.expected);
    }
}

TEST_F(LoginExchangeTest, TheLatestTokenIsKeptForTheGameServer) {
    login();
    answerPreLogin();
    for (int check : {7788, 7789}) {
        netData::stUserUpdateToken token;
        token.set_tokencheck(check);
        token.mutable_logintoken()->set_createtime(1700000000);
        token.mutable_logintoken()->set_dwtmpid(5000 + static_cast<uint32_t>(check));
        socket.feed(make_cmd(1, 11), token);
    }
    EXPECT_EQ(Game_stUserReLoginGameSvr.tokencheck, 7789);
    EXPECT_EQ(Game_stUserReLoginGameSvr.token.createtime, 1700000000);
    EXPECT_EQ(Game_stUserReLoginGameSvr.token.dwtmpid, 12789u);
}

TEST_F(LoginExchangeTest, OnTheLoginScreenTheFirstRoleEntersOnceTheTitleHasFaded) {
    SetMainUI(UI_Login());
    frames(2);
    login();
    answerPreLogin();
    answerLogin({"云中君", "第二个"});
    EXPECT_EQ(Game_stUserReLoginGameSvr.loginsvr_id_type, 259);
    EXPECT_FALSE(loginWidget(kLoginAccountBoxTag)->isVisible());
    EXPECT_EQ(socket.count(make_cmd(1, 7)), 0);
    frames(49);
    EXPECT_FLOAT_EQ(loginWidget(kLoginCurtainTopTag)->getPositionY(), 591);
    EXPECT_FLOAT_EQ(loginWidget(kLoginCurtainBottomTag)->getPositionY(), -1);
    EXPECT_EQ(socket.count(make_cmd(1, 7)), 0);
    frames(3);
    ASSERT_EQ(socket.count(make_cmd(1, 7)), 1);
    EXPECT_EQ(socket.last<netData::stUserSelPlayer>(make_cmd(1, 7)).szname(), Return_ASC("云中君"));
    EXPECT_EQ(Game_stUserReLoginGameSvr.szPlayerName, Return_ASC("云中君"));
}

TEST_F(LoginExchangeTest, WithoutTheLoginScreenTheRoleRoadGoesOnAtOnce) {
    login();
    answerPreLogin();
    answerLogin({});
    EXPECT_EQ(socket.count(make_cmd(1, 7)), 0);
    ASSERT_TRUE(roleCreateRoot());
    EXPECT_TRUE(roleCreateRoot()->getParent());

    resetRoles();
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    login();
    answerPreLogin();
    answerLogin({"云中君"});
    EXPECT_EQ(socket.count(make_cmd(1, 7)), 1);
}

TEST_F(LoginExchangeTest, OnThePhonesTheVerdictHidesTheServerControlsAndGoesOnAtOnce) {
    using P = engine::TargetPlatform;
    struct Case {
        P platform;
        const char* sdk;
        std::optional<int> basePackage;
        bool withRole;
        bool titleFades;    // the login screen's title, for a creation on iOS
        bool creationTime;  // UC reports the role's creation time first
    };
    const Case cases[] = {
        {P::IPhone, "易接", std::nullopt, true, false, false},
        {P::IPhone, "易接", std::nullopt, false, true, false},
        {P::IPhone, "GGOD", std::nullopt, false, false, false},
        {P::Android, "UC", 185, true, false, true},
        {P::Android, "UC", 184, true, false, false},
        {P::Android, "UC", 185, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sdk) + (c.withRole ? " with a role" : " without a role"));
        resetLoginGame();
        resetLoginScreen();
        resetServerSelect();
        resetRoles();
        bridge::phone().reset();
        socket.clear();
        engine::setTargetPlatform(c.platform);
        Game_SDK = c.sdk;
        Game_BasePKG_Ver = c.basePackage;
        SetMainUI(UI_Login());
        PushUI(UI_SererListUi());
        frames(2);
        ServerUI_setAllVisible(true);
        login();
        answerPreLogin();
        if (c.withRole) {
            answerLogin({"云中君"});
        } else {
            answerLogin({});
        }
        EXPECT_FALSE(serverUiVisible());
        EXPECT_EQ(socket.count(make_cmd(1, 7)), c.withRole ? 1 : 0);
        EXPECT_EQ(roleCreateRoot() != nullptr, !c.withRole);
        frames(3);
        EXPECT_EQ(loginWidget(kLoginTitleTag)->getOpacity() < 255, c.titleFades);
        const auto reports = bridge::phone().callsOf(bridge::kAndroidAppClass, "setsubmitCTime");
        ASSERT_EQ(reports.size(), c.creationTime ? 1u : 0u);
        if (c.creationTime) {
            EXPECT_EQ(reports[0].args, std::vector<std::string>{"1690000000"});
        }
    }
}

TEST_F(LoginExchangeTest, ARefusedLoginShowsTheFailureDialogAndChoosesNoRole) {
    login();
    answerPreLogin();
    answerLogin({"云中君"}, 2);
    EXPECT_TRUE(netErrorShown());
    frames(60);
    EXPECT_EQ(socket.count(make_cmd(1, 7)), 0);
}

TEST_F(LoginExchangeTest, ASilentLoginServerEndsInTheFailureDialogAndALateReplyIsIgnored) {
    login();
    EXPECT_TRUE(loginReplyAwaited());
    run(loginSettings().replyTimeoutSeconds - 0.5);
    EXPECT_FALSE(netErrorShown());
    run(1);
    EXPECT_TRUE(netErrorShown());
    EXPECT_FALSE(LuaDirector::get_instance().has_registerd(make_cmd(1, 2)));
    EXPECT_FALSE(net().isConnected());
    answerPreLogin();
    EXPECT_EQ(socket.count(make_cmd(1, 53)), 0);
    EXPECT_EQ(log.count("did not answer within"), 1);
}

TEST_F(LoginExchangeTest, AMissingVerdictInTheWorldCountsAsAFailedReconnect) {
    GameScene_SetNowMapID(1001);
    login();
    answerPreLogin();
    run(loginSettings().replyTimeoutSeconds + 0.5);
    EXPECT_FALSE(netErrorShown());
    EXPECT_EQ(reconnectAttempts(), 1);
    EXPECT_TRUE(reconnectPending());
    EXPECT_FALSE(LuaDirector::get_instance().has_registerd(make_cmd(1, 4)));
    answerLogin({"云中君"});
    EXPECT_EQ(socket.count(make_cmd(1, 7)), 0);
}

TEST_F(LoginExchangeTest, ARepeatedVerdictChoosesTheRoleOnceALogin) {
    for (const bool onTheLoginScreen : {false, true}) {
        SCOPED_TRACE(onTheLoginScreen ? "on the login screen" : "without it");
        resetLoginGame();
        resetLoginScreen();
        resetRoles();
        socket.clear();
        log.clear();
        if (onTheLoginScreen) {
            SetMainUI(UI_Login());
            frames(2);
        }
        login();
        answerPreLogin();
        answerLogin({"云中君"});
        answerLogin({"云中君"});
        // Nor does a repeat that does not parse end the login.
        socket.feed(make_cmd(1, 4), "\x08\xff");
        frames(60);  // the title fades before the choice
        EXPECT_EQ(socket.count(make_cmd(1, 7)), 1);
        EXPECT_TRUE(loginReplyAwaited()) << "the repeat ended the wait for 1-8";
        EXPECT_FALSE(netErrorShown());
        EXPECT_EQ(log.count("repeated login verdict is ignored"), 2);

        // The next login chooses again.
        resetLoginScreen();
        login();
        answerPreLogin();
        answerLogin({"云中君"});
        EXPECT_EQ(socket.count(make_cmd(1, 7)), 2);
    }
}

TEST_F(LoginExchangeTest, TheScreensReplaceTheServerAndAccountTheReconnectionReusesThem) {
    testsupport::LoopbackPeer second;
    login("first");
    Login_Game("127.0.0.1", second.port(), std::string("second"));
    connectAnswered();
    EXPECT_EQ(loginConnectionRecord().port, second.port());
    EXPECT_EQ(loginConnectionRecord().account, "second");

    // In the world the record stands, whatever is passed.
    GameScene_SetNowMapID(1001);
    Login_Game("127.0.0.1", server.port(), std::string("third"));
    connectAnswered();
    EXPECT_EQ(loginConnectionRecord().port, second.port());
    EXPECT_EQ(loginConnectionRecord().account, "second");
    EXPECT_EQ(socket.count(make_cmd(1, 1)), 3);
    EXPECT_EQ(getIpv6(), "127.0.0.1");
}

TEST_F(LoginExchangeTest, TheLoginButtonUsesTheDeveloperTableOrTheLanPrefix) {
    useDevTable(R"({"3": {"name": "测试服", "IP": "127.0.0.1", "DK": )" +
                std::to_string(server.port()) +
                R"(, "Zoneid": 4}, "5": {"name": "坏端口", "IP": "127.0.0.1", "DK": 4294975297}})");
    engine::keyValueStore().setString("ServerChoice", "3");
    engine::keyValueStore().setString("account", "stored");
    SetMainUI(UI_Login());
    frames(2);
    EXPECT_EQ(loginServerChoice(), 3);
    EXPECT_EQ(dynamic_cast<engine::Text*>(loginWidget(kLoginServerLabelTag))->getString(),
              "当前登入服务器:3");
    EXPECT_EQ(Get_NULL_MyCount(), "stored");
    EXPECT_EQ(dynamic_cast<engine::Text*>(loginWidget(kLoginAccountLabelTag))->getString(),
              "stored");

    // Typing into the account box goes to the typed account.
    auto* box = dynamic_cast<engine::EditBox*>(loginWidget(kLoginAccountBoxTag));
    box->openKeyboard();
    engine::input().injectText("2");
    frames(1);
    EXPECT_EQ(Get_NULL_MyCount(), "stored2");

    const engine::Node* button = loginWidget(kLoginButtonTag);
    const auto size = button->getContentSize();
    engine::input().tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_EQ(loginConnectionRecord().port, server.port());
    EXPECT_EQ(loginConnectionRecord().account, "stored2");
    connectAnswered();
    answerPreLogin();
    EXPECT_EQ(socket.last<netData::stPhoneLogin>(make_cmd(1, 53)).zoneidphp(), 4);

    // A choice without an entry: the LAN test prefix and the choice, port 8001, zone 1.
    resetLoginGame();
    resetRoles();
    onServerChoiceTyped("250");
    Login_Game();
    EXPECT_EQ(loginConnectionRecord().ip, "127.0.0.250");
    EXPECT_EQ(loginConnectionRecord().port, kLanTestPort);

    // An entry whose port does not read is not used.
    resetLoginGame();
    onServerChoiceTyped("5");
    Login_Game();
    EXPECT_EQ(loginConnectionRecord().ip, "127.0.0.5");
    EXPECT_EQ(loginConnectionRecord().port, kLanTestPort);
    EXPECT_EQ(log.count("server 5 has no readable IP and DK"), 1);
}

TEST_F(LoginExchangeTest, MovedLocalServicesAreWhereTheLocalAddressesGo) {
    useDevTable(R"({
        "1": {"name": "本地一服", "IP": "127.0.0.1", "DK": 8001, "Zoneid": 1},
        "2": {"name": "本地二服", "IP": "127.0.0.1", "DK": 8002, "Zoneid": 2},
        "3": {"name": "外服", "IP": "10.0.0.3", "DK": 8001, "Zoneid": 3}
    })");
    struct Shipped {
        ~Shipped() {
            useLocalServices(
                {ServiceAddress{"127.0.0.1", 8080}, ServiceAddress{kLocalLoginHost, kLanTestPort}});
        }
    } restore;
    useLocalServices({ServiceAddress{"127.0.0.1", 41000}, ServiceAddress{"127.0.0.2", 41001}});
    EXPECT_EQ(serviceHost(), "http://127.0.0.1:41000/");
    EXPECT_EQ(iosServiceHost(), "http://127.0.0.1:41000/");
    EXPECT_EQ(resourceHost(), "http://127.0.0.1:41000");
    EXPECT_EQ(loginSettings().lanTestHost, "http://127.0.0.1:41000/");
    EXPECT_EQ(loginSettings().builtInServerIp, "127.0.0.2");

    // Only the entries at the shipped local login server move.
    struct Case {
        int entry;
        std::string ip;
        int port;
    };
    for (const Case& c : {Case{1, "127.0.0.2", 41001}, Case{2, "127.0.0.1", 8002},
                          Case{3, "10.0.0.3", 8001}, Case{9, "127.0.0.9", 41001}}) {
        resetLoginGame();
        setLoginServerChoice(c.entry);
        Login_Game();
        EXPECT_EQ(loginConnectionRecord().ip, c.ip) << c.entry;
        EXPECT_EQ(loginConnectionRecord().port, c.port) << c.entry;
    }
}

TEST_F(LoginExchangeTest, AnEmptyAccountBoxLogsInNowhere) {
    SetMainUI(UI_Login());
    frames(2);
    const engine::Node* button = loginWidget(kLoginButtonTag);
    const auto size = button->getContentSize();
    engine::input().tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_EQ(socket.count(make_cmd(1, 1)), 0);
    EXPECT_TRUE(loginConnectionRecord().ip.empty());
}

TEST_F(LoginExchangeTest, TheServerChoicePadListsTheTableAndOpensTheServerSelectScreen) {
    EXPECT_EQ(serverChoiceHint(),
              "1.本地一服      2.本地二服      7.开发服\n\n*现在可以直接输入自己IP最后一节");
    SetMainUI(UI_Login());
    frames(2);
    onServerChoiceTyped("12");
    EXPECT_EQ(loginServerChoice(), 12);
    EXPECT_EQ(dynamic_cast<engine::Text*>(loginWidget(kLoginServerLabelTag))->getString(),
              "当前登入服务器:12");
    onServerChoiceTyped("开");
    EXPECT_FALSE(getLoginMainNode());
    ASSERT_TRUE(getServerListNode());
    EXPECT_TRUE(getServerListNode()->getParent());
}

}  // namespace
