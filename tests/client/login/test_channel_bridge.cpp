// The channel bridge: the application's channel codes, the channel logins and their failure
// texts, the role events per channel and platform, the role report's once-per-run rule, the
// back key, the exits and the channel number from the package metadata.
#include <gtest/gtest.h>

#include "bridge/DesktopChannel.h"
#include "test_channel_fixture.h"
#include "engine/input/Input.h"

using namespace client;
using P = engine::TargetPlatform;

namespace {

// Plays a channel on a chosen platform, triggers the client's SDK functions or the phone's
// callbacks, and compares the calls the phone recorded, the failure tips shown and whether the
// director has ended. play() selects channel and platform, while bridge::playChannel() makes the
// phone answer that channel's calls; tests about failures leave it out, and their calls come back
// with -2. Role data, account and phone record are shared state, so loops over channels clear them
// before each case. Timed exits and delayed reports need frames to be stepped before the result is
// read.
class ChannelBridgeTest : public testsupport::ChannelFixture {
protected:
    bool ended() const { return engine::Director::instance().hasEnded(); }
    // Role data of a player in the world on server 12.
    void fillRoleData() {
        // These fields feed most role events. Their numbers and names differ from the start
        // values, so a field that was not passed on shows up.
        SDK_NEED_INFO_DATA.roleId = 900;
        SDK_NEED_INFO_DATA.roleName = "林风";
        SDK_NEED_INFO_DATA.roleLevel = 35;
        SDK_NEED_INFO_DATA.zoneId = "12";
        SDK_NEED_INFO_DATA.zoneName = "青云";
        SDK_NEED_INFO_DATA.balance = 500;
        SDK_NEED_INFO_DATA.vip = 3;
        SDK_NEED_INFO_DATA.partyName = "天剑门";
        // The zone name differs on purpose from the one above: "青云区" in an expected call shows
        // that it was taken from the login data and not from the role data.
        Game_stUserReLoginGameSvr.ZoneName = "青云区";
        Game_stUserReLoginGameSvr.dwUserOnlyId = 900;
        // The account appears as "user=acc" in the calls of the channel that reports by account.
        setAccout("acc");
        enterWorld("林风");
    }
};

// A code is taken only when it splits at the colon into exactly two parts and the first is
// "set_account". So "set_account:" sets an empty account, while "set_account:a:b" changes nothing.
TEST_F(ChannelBridgeTest, TheApplicationsChannelCodesSetTheAccountOrChangeNothing) {
    play("39", P::Android);
    struct Case {
        const char* code;
        bool taken;
        const char* account;
    };
    const Case cases[] = {
        {"set_account:u-1001", true, "u-1001"},
        {"set_account:", true, ""},
        {"set_account", false, ""},
        {"set_account:a:b", false, ""},
        {"set_accounts:x", false, ""},
        {"fobiden_exitbtn", false, ""},
        {"allow_exitbtn", false, ""},
        {"HUAWEI_LOGIN_ERROR", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Starts each row with the server choice freshly hidden, so that what one row opened
        // cannot pass for the result of the next.
        resetServerSelect();
        openHiddenServerSelect();
        // The phone calls in between frames.
        bridge::phone().callClient("SDK_CALLBACK", std::string(c.code));
        // The phone's call is only queued; the client acts on it in the next frame.
        EXPECT_FALSE(serverUiVisible());
        frames(1);
        EXPECT_EQ(serverUiVisible(), c.taken);
        EXPECT_EQ(getAccout(), c.account);
    }
    // Ten seconds outlast the delays of the account exits, so a code that had wrongly started one
    // would have ended the game by now.
    frames(600);
    EXPECT_FALSE(ended());
}

TEST_F(ChannelBridgeTest, HuaweisAccountExitRestartsOnceThreeWholeSecondsHavePassed) {
    play("华为", P::Android);
    bridge::playChannel("华为");
    // The wait compares whole seconds. From .9 the reading moves from 0 to 3 in 2.1 s, while a
    // start on a full second would take the whole 3 s.
    clock.set(1700000000.9);
    SDK_CALLBACK("HUAWEI_EXIT_ACCOUNT");
    // 2.1 s later the clock reads three whole seconds more: not a moment before.
    frames(20, 0.1f);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bridge::phone().callsOf(bridge::kAndroidAppClass, "restartGame").empty());
    frames(2, 0.1f);
    EXPECT_TRUE(ended());
    EXPECT_EQ(bridge::phone().callsOf(bridge::kAndroidAppClass, "restartGame").size(), 1u);
    // Six more seconds show that the restart is asked for once and not again on later frames.
    frames(60, 0.1f);
    EXPECT_EQ(bridge::phone().callsOf(bridge::kAndroidAppClass, "restartGame").size(), 1u);
}

TEST_F(ChannelBridgeTest, AnzhisAccountExitEndsTheGameTwoSecondsLater) {
    play("安智", P::Android);
    SDK_CALLBACK("ANZHI_EXIT_ACCOUNT");
    // Stops at 1.9 s and goes on to 2.1 s, since twenty float steps of 0.1 could land on either
    // side of exactly 2 s.
    frames(19, 0.1f);
    EXPECT_FALSE(ended());
    frames(2, 0.1f);
    EXPECT_TRUE(ended());
    // Leaving is not restarting.
    EXPECT_TRUE(bridge::phone().callsOf(bridge::kAndroidAppClass, "restartGame").empty());
}

// The expected lists are complete, so an extra call fails the test as well as a missing one. Rows
// with an empty list are channels whose login asks nothing of the phone.
TEST_F(ChannelBridgeTest, EachChannelStartsItsOwnLogin) {
    struct Case {
        const char* channel;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"安智", {"AppActivity.SDK_LOGIN()"}},
        {"39", {"AppActivity.SDK_LOGIN()"}},
        {"华为", {"AppActivity.SDK_LOGIN()"}},
        {"征游", {"AppActivity.ZY_Login()"}},
        {"九度", {"AppActivity.JD_Login_Android()"}},
        {"木蚂蚁", {"AppActivity.SDK_LOGIN_MMY()"}},
        {"易接", {"com/snowfish/cn/ganga/base/SFLuaAdaper.login(login)"}},
        {"腾讯", {}},
        {"UC", {}},
        {"无", {}},
        {"GGOD", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        clearPhone();
        play(c.channel, P::Android);
        SDK_ReLogin();
        EXPECT_EQ(phoneCalls(), c.calls);
        // 腾讯 opens the QQ and WeChat choice instead.
        EXPECT_EQ(GetVisibleUI_TencentLogin().has_value(), std::string(c.channel) == "腾讯");
    }
}

// Here the phone has no answers, so the login calls fail with -2. Two channels put a text before
// the code, three show the bare code and one shows nothing.
TEST_F(ChannelBridgeTest, AFailedLoginCallShowsTheChannelsFailureText) {
    struct Case {
        const char* channel;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {"安智", {"调用SDK_LOGIN失败：-2"}},
        {"39", {"调用SDK_LOGIN失败：-2"}},
        {"华为", {"-2"}},
        {"征游", {"-2"}},
        {"九度", {"-2"}},
        {"木蚂蚁", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        clearPhone();
        // Clears the tips of the previous channel, which would otherwise be counted for this one.
        resetSysMsg();
        play(c.channel, P::Android);
        // The phone knows nothing of the class: "class not found".
        SDK_ReLogin();
        EXPECT_EQ(failureTips(), c.tips);
    }
    // The aggregator's login without its object does nothing at all.
    clearPhone();
    // The aggregator's object exists on Android only, so on an iPhone there is nothing to call and
    // no failure to show.
    play("易接", P::IPhone);
    SDK_ReLogin();
    EXPECT_TRUE(bridge::phone().calls().empty());
}

TEST_F(ChannelBridgeTest, RoleEventsReachEachChannelInItsOwnForm) {
    // The JSON form holds every value as text, the numeric ones included.
    const std::string json = R"({"roleId":"900","roleName":"林风","roleLevel":"35","zoneId":"12",)"
                             R"("zoneName":"青云","balance":"500","vip":"3","partyName":"天剑门"})";
    // The same eight values in the fixed order in which SDK_SendData takes them.
    const std::string eight = "900, 林风, 35, 12, 青云, 500, 3, 天剑门";
    const std::string lj =
        "balance=500, id=%s, partyName=天剑门, roleId=900, roleLevel=35, roleName=林风, "
        "vip=3, zoneId=12, zoneName=青云";
    // Puts the event's own id into the shared value list; the rest is the same for all three
    // events of this channel.
    auto ljCall = [&lj](const std::string& method, const std::string& id) {
        std::string values = lj;
        values.replace(values.find("%s"), 2, id);
        return "AppController." + method + "(" + values + ")";
    };
    const std::string adapter = "com/snowfish/cn/ganga/base/SFLuaAdaper.";
    // On iOS this channel uses one call with five of the eight fields for both a created role and
    // a level gained.
    const std::string iosYijie =
        "AppController.gamePay(roleId=900, roleLevel=35, roleName=林风, zoneId=12, zoneName=青云)";
    struct Case {
        const char* channel;
        P platform;
        // The calls expected from the five events, in the order the test fires them: server
        // entered, role created, world entered, role report, level up.
        std::vector<std::string> activated, created, world, report, level;
    };
    const std::vector<Case> cases = {
        {"39",
         P::Android,
         {"AppActivity.SDK_UserEnterGame(12)"},
         {"AppActivity.SDK_CreateRole(12)"},
         {"AppActivity.SDK_EnterGameWorld(12)"},
         {"AppActivity.SDK_SendData(" + eight + ")"},
         {"AppActivity.SDK_LVLUP(12, 35)"}},
        {"华为", P::Android, {}, {}, {}, {"AppActivity.SDK_SendData(" + eight + ")"}, {}},
        {"安智", P::Android, {}, {}, {}, {"AppActivity.SDK_SendData(" + eight + ")"}, {}},
        {"易接",
         P::Android,
         {},
         {adapter + "setDataString(createrole, " + json + ")"},
         {},
         {adapter + "setRoleData(900, 林风, 35, 12, 青云)"},
         {adapter + "setDataString(levelup, " + json + ")"}},
        {"易接",
         P::IPhone,
         {},
         {iosYijie},
         {},
         {"AppController.setUserInfo(user=林风)"},
         {iosYijie}},
        {"UC",
         P::Android,
         {},
         {"AppActivity.setsubmitCTime(1650000000)"},
         {},
         {"native.g_jni_submitExtendData(35, 林风, 青云区, 900, 12)"},
         {"native.g_jni_submitExtendData(35, 林风, 青云区, 900, 12)"}},
        {"UC", P::Windows, {}, {}, {}, {}, {}},
        {"GGOD",
         P::IPhone,
         {},
         {"GGodSdkController.GGodCreate(server=12, user=acc)"},
         {},
         {"GGodSdkController.GGodActive(server=12, user=acc)",
          "AppController.setUserInfo(user=林风)"},
         {"GGodSdkController.GGodLevel(level=35, server=12, user=acc)"}},
        {"LJ",
         P::IPad,
         {},
         {ljCall("lengJingCreateRole", "createRole")},
         {},
         {ljCall("lengJingActive", "enterServer"), "AppController.setUserInfo(user=林风)"},
         {ljCall("lengJingLevelUp", "levelUp")}},
        {"征游", P::Android, {}, {}, {}, {}, {}},
        {"九度", P::Android, {}, {}, {}, {}, {}},
        {"腾讯", P::Android, {}, {}, {}, {}, {}},
        {"无", P::Android, {}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " on " + engine::targetPlatformName(c.platform));
        // Each case has to count as a new run, or the once-per-run report would stay silent from
        // the second Android channel on.
        clearPhone();
        play(c.channel, c.platform);
        bridge::playChannel(c.channel);
        enterServer(12, "青云");
        // Comes after entering the server, so the events send the values set here.
        fillRoleData();
        auto made = [this](const std::function<void()>& event) {
            // Forgets the calls of choosing the server and of the previous event, so the list
            // returned belongs to this event alone.
            bridge::phone().clearCalls();
            event();
            // 13 frames are about 0.217 s, just past the delay.
            frames(13, 1.0f / 60);  // the 0.2 s delay of the delayed reports
            return phoneCalls();
        };
        EXPECT_EQ(made(SDK_UserEnterGame), c.activated);
        EXPECT_EQ(made([] { SDK_setCreateRole("1650000000"); }), c.created);
        EXPECT_EQ(made(SDK_EnterGameWorld), c.world);
        EXPECT_EQ(made(SDK_RoleReport), c.report);
        EXPECT_EQ(made(SDK_setLvlUp), c.level);
        // The Android report is made once per run; the iOS reports at every call.
        const bool ios = engine::isIOS(c.platform);
        // The second report is fired last, after the first has used up the Android run's single
        // one.
        EXPECT_EQ(made(SDK_RoleReport), ios ? c.report : std::vector<std::string>{});
        // playChannel() has answered every call, so a tip here would mean a call the channel does
        // not know.
        EXPECT_TRUE(failureTips().empty());
    }
}

// Entering server 12 does not change the zone in the role data on iOS, so two channels still send
// "1" and the placeholder name. The third takes its number from the chosen server and sends 12.
TEST_F(ChannelBridgeTest, OnIosTheZoneKeepsItsStartValuesWhileGgodNamesTheChosenServer) {
    struct Case {
        const char* channel;
        const char* method;
        std::vector<std::pair<std::string, std::string>> values;
    };
    const Case cases[] = {
        {"LJ", "lengJingLevelUp", {{"zoneId", "1"}, {"zoneName", kPlaceholderZoneName}}},
        {"易接", "gamePay", {{"zoneId", "1"}, {"zoneName", kPlaceholderZoneName}}},
        {"GGOD", "GGodLevel", {{"server", "12"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        clearPhone();
        play(c.channel, P::IPhone);
        bridge::playChannel(c.channel);
        enterServer(12, "青云");
        // Without a chosen server the rows would prove nothing, so this stops the test first.
        ASSERT_EQ(getServerListInfo().id, 12);
        bridge::phone().clearCalls();
        SDK_setLvlUp();
        // Has to hold before the first call is taken out of the list.
        ASSERT_EQ(bridge::phone().calls().size(), 1u);
        const bridge::Call& call = bridge::phone().calls()[0];
        EXPECT_EQ(call.methodName, c.method);
        // at() throws on a missing name, so a value that was not sent fails the test as a wrong
        // one does.
        for (const auto& [name, value] : c.values) EXPECT_EQ(call.values.at(name), value) << name;
    }
}

// The event sends this channel the creation time, so without that argument there is nothing to
// send.
TEST_F(ChannelBridgeTest, UcHearsNothingOfACreatedRoleWithoutItsCreationTime) {
    play("UC", P::Android);
    bridge::playChannel("UC");
    SDK_setCreateRole();
    EXPECT_TRUE(bridge::phone().calls().empty());
}

TEST_F(ChannelBridgeTest, TheRoleDataStartsWithItsStartValuesAsJsonTexts) {
    EXPECT_EQ(GetSDKDATA_JSON(),
              R"({"roleId":"1","roleName":"玩家类型","roleLevel":"1","zoneId":"1",)"
              R"("zoneName":"未选区服","balance":"0","vip":"1","partyName":"无帮派"})");
    EXPECT_FALSE(SDK_NEED_INFO_DATA.isCreat);
    // A name that is not UTF-8 still gives a JSON text.
    SDK_NEED_INFO_DATA.roleName = "\xc1\xd6";
    EXPECT_NE(GetSDKDATA_JSON().find("\"roleName\":\"\xef\xbf\xbd"), std::string::npos);
}

TEST_F(ChannelBridgeTest, AFailedRoleReportOrExitCheckShowsItsFailureText) {
    // No channel answers are set in this test, so the calls made here fail with -2.
    play("39", P::Android);
    SendSDKDATA_ALL();
    play("安智", P::Android);
    // Starting the SDK is what makes this channel listen for the back key, so it has to come
    // before the key.
    Init_SDK();
    engine::input().keyReleased(engine::kKeyBack);
    EXPECT_EQ(failureTips(),
              (std::vector<std::string>{"SDK_SendData调用失败：-2", "SDK_GetReadyExit失败：-2"}));
    // The other failures are only logged.
    play("39", P::Android);
    SDK_UserEnterGame();
    SDK_setCreateRole();
    SDK_EnterGameWorld();
    SDK_setLvlUp();
    Game_SDK_EXIT();
    // Still the two tips from above: the five failures in between have added none.
    EXPECT_EQ(failureTips().size(), 2u);
    EXPECT_EQ(log.count("设置退出游戏错误"), 1);
    // A failed exit call leaves the game running.
    EXPECT_FALSE(ended());
}

// The key acts for two channels. Two others start their SDK but leave the key alone, and the last
// two are not started at all.
TEST_F(ChannelBridgeTest, TheBackKeyWorksOnlyWhereTheSdkWasStarted) {
    struct Case {
        const char* channel;
        bool initSdk;
        std::vector<std::string> initCalls;
        std::vector<std::string> backCalls;
        bool endsAfter3s;
    };
    const std::string adapter = "com/snowfish/cn/ganga/base/SFLuaAdaper.";
    const std::vector<Case> cases = {
        {"易接",
         true,
         {adapter + "setInitListener(function)", adapter + "setLoginListener(function)"},
         {adapter + "exit(function)"},
         true},
        {"安智", true, {"AppActivity.SDK_INIT()"}, {"AppActivity.SDK_GetReadyExit()"}, true},
        {"39", true, {"AppActivity.SDK_INIT()"}, {}, false},
        {"华为", true, {"AppActivity.SDK_INIT()"}, {}, false},
        {"UC", false, {}, {}, false},
        {"九度", false, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        clearPhone();
        // An earlier row may have ended the game, so the director is reset and a new game scene is
        // run before the channel starts.
        engine::Director::instance().reset();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        play(c.channel, P::Android);
        bridge::playChannel(c.channel);
        if (c.initSdk) Init_SDK();
        EXPECT_EQ(phoneCalls(), c.initCalls);
        bridge::phone().clearCalls();
        // Another key must not reach the channel.
        engine::input().keyReleased(5);
        EXPECT_TRUE(bridge::phone().calls().empty());
        engine::input().keyReleased(engine::kKeyBack);
        EXPECT_EQ(phoneCalls(), c.backCalls);
        // 3.1 s, so that an end after 3 s has surely come despite rounding in the steps.
        frames(31, 0.1f);
        EXPECT_EQ(ended(), c.endsAfter3s);
    }
}

// The client ends on a failed start, on the result "exit" and on the phone's MuMaYi_Exit call.
// Text that is not JSON, an array in place of an object and other results leave the game running.
TEST_F(ChannelBridgeTest, TheAggregatorsListenersEndTheGameOnlyWhenTheyMustAndOthersLeaveIt) {
    struct Case {
        std::function<void()> event;
        bool ends;
    };
    const std::vector<Case> cases = {
        {[] { sdkInitCallbackFunc(R"({"tag":"success"})"); }, false},
        {[] { sdkInitCallbackFunc(R"({"tag":"fail"})"); }, true},
        {[] { sdkInitCallbackFunc("not json"); }, false},
        {[] { exitCallback(R"({"result":"exit"})"); }, true},
        {[] { exitCallback(R"({"result":"noExit"})"); }, false},
        {[] { exitCallback(R"({"result":"noProvide"})"); }, false},
        {[] { exitCallback(R"(["exit"])"); }, false},
        {[] { bridge::phone().callClient("MuMaYi_Exit", std::string("{}")); }, true},
    };
    play("易接", P::Android);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Clears the end caused by the row before, which would otherwise count for this one.
        engine::Director::instance().reset();
        cases[i].event();
        // The call made through the phone takes effect in the next frame, so one has to pass
        // before the check.
        frames(1);
        EXPECT_EQ(ended(), cases[i].ends);
    }
}

TEST_F(ChannelBridgeTest, TheChannelsExitCallsNameTheZone) {
    struct Case {
        const char* channel;
        P platform;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"39", P::Android, {"AppActivity.SDK_EXITGAME(12)"}},
        {"九度", P::Android, {"AppActivity.JD_Exit_Android()"}},
        {"易接", P::Android, {"com/snowfish/cn/ganga/base/SFLuaAdaper.exit(function)"}},
        {"易接", P::IPhone, {}},
        {"安智", P::Android, {}},
        {"UC", P::Android, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        clearPhone();
        play(c.channel, c.platform);
        bridge::playChannel(c.channel);
        // The exit call takes its zone from the role data, so it is set directly and no server is
        // entered.
        SDK_NEED_INFO_DATA.zoneId = "12";
        Game_SDK_EXIT();
        // Only channel "39" passes the zone; the other calls carry none, and three rows make no
        // call at all.
        EXPECT_EQ(phoneCalls(), c.calls);
    }
}

// The number is the metadata text without its first character: "c101" gives "101". Characters are
// counted, not bytes, so "渠道7" gives "道7" and "x" gives an empty text. An empty answer or a failed
// call gives "100", and a switched-off flag or another platform gives no number.
TEST_F(ChannelBridgeTest, TheChannelNumberComesFromTheMetadataOnAndroidOnly) {
    struct Case {
        P platform;
        bool ex;
        std::optional<bridge::CallResult> answer;  // none: the call fails
        std::optional<std::string> number;
    };
    const Case cases[] = {
        {P::Android, true, bridge::CallResult{true, 0, "c101"}, "101"},
        {P::Android, true, bridge::CallResult{true, 0, "渠道7"}, "道7"},
        {P::Android, true, bridge::CallResult{true, 0, "x"}, ""},
        {P::Android, true, bridge::CallResult{true, 0, ""}, "100"},
        {P::Android, true, std::nullopt, "100"},
        {P::Android, false, bridge::CallResult{true, 0, "c101"}, std::nullopt},
        {P::IPhone, true, bridge::CallResult{true, 0, "c101"}, std::nullopt},
        {P::Windows, true, bridge::CallResult{true, 0, "c101"}, std::nullopt},
    };
    for (const Case& c : cases) {
        clearPhone();
        play("易接", c.platform);
        Game_EX_CHANNEL = c.ex;
        // Without an answer set the phone does not know the call, and that is the failure the row
        // is about.
        if (c.answer) {
            bridge::Answer answer;
            answer.result = *c.answer;
            bridge::phone().setAnswer(bridge::kAndroidAppClass, "getInfoEx", answer);
        }
        EXPECT_EQ(SDK_GetEX_CHANNEL(), c.number);
    }
}

// Platform and channel both have to fit: the object is missing for the same channel on an iPhone
// and for another channel on Android.
TEST_F(ChannelBridgeTest, TheAggregatorObjectExistsOnAndroidForItsChannelOnly) {
    play("易接", P::Android);
    EXPECT_TRUE(Get_yijie());
    play("易接", P::IPhone);
    EXPECT_FALSE(Get_yijie());
    play("39", P::Android);
    EXPECT_FALSE(Get_yijie());
    // The first screen's channel entries are there under their names.
    for (const char* name : {kUcLoginEntry, kUcAccountPollEntry, kYiJieLoginEntry, kReLoginEntry,
                             kInitSdkEntry, kUcInitQueryEntry}) {
        EXPECT_TRUE(findRegistrar(name)) << name;
    }
    for (const char* name :
         {"SDK_CALLBACK", "loginCheck_Andorid", "MuMaYi_Exit", "storageCallBack",
          "g_jni_exitStatusCallBack", "g_jni_exitUcCallBack", "g_UC_SDK_INIT_RES"}) {
        // The phone reaches client functions by these exact names, odd spelling included, so a
        // changed name would leave its calls without a receiver.
        EXPECT_TRUE(bridge::phone().hasClientFunction(name)) << name;
    }
}

}  // namespace
