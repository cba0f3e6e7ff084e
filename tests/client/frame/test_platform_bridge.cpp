// The platform layer of the main module: the iOS wrapper and its failure line, the crash
// breadcrumbs in 199-byte pieces, the login record, the background and foreground callbacks,
// the iOS channel logins and their answers, the reload entry, and the phone stand-in under
// them.
#include <gtest/gtest.h>

#include <mutex>

#include "about_login.pb.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Layout.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/hud/Settings.h"
#include "client/login/FirstScreen.h"
#include "client/login/LoginScreen.h"
#include "client/login/Notice.h"
#include "client/login/ServerSelect.h"
#include "client/support/FrameFixture.h"
#include "engine/audio/Audio.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "native/GameDirector.h"
#include "support/TestHttpServer.h"

using namespace client;

namespace {

// Answers every HTTP request on 127.0.0.1 with a fixed body and keeps the request lines and
// bodies it saw.
class AnswerServer {
public:
    explicit AnswerServer(std::string answer) : answer_(std::move(answer)) {}
    std::string url() const { return server_.url(); }
    // "POST /path HTTP/1.1" and the body, per request.
    std::vector<std::pair<std::string, std::string>> seen() const {
        // Copies line and body out as plain pairs, in the order the server lists its requests.
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& r : server_.requests()) out.emplace_back(r.line, r.body);
        return out;
    }

private:
    // Must stay declared before server_: members are built in this order and destroyed in reverse,
    // so the text exists for as long as the server can call the handler that reads it.
    const std::string answer_;
    // The handler holds this, so the object has to stay where it was built.
    testsupport::TestHttpServer server_{
        [this](const testsupport::HttpRequest&) { return answer_; }};
};

// Two screens with one root panel each. SetUp loads them after layout part 1 and expects the count
// 2.
const char* kScreens = R"({
  "服务器选择03": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 1, "WithBg": 0,
    "Sprite": [{"Type": 0, "Name": "Plan_Main", "Tag": 1, "SingleID": 1, "Parent": 0,
      "Visible": "True", "Enable": "True", "ImgPathA": "", "ImgPathB": "", "ImgPathC": "",
      "LayoutMode": 0, "ListViewMode": 0, "Text": " ", "Width": 960, "Height": 640,
      "Zorder": 0, "posX": 0, "posY": 0}]},
  "公告01": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 1, "WithBg": 0,
    "Sprite": [{"Type": 0, "Name": "Plan_Main", "Tag": 1, "SingleID": 1, "Parent": 0,
      "Visible": "True", "Enable": "True", "ImgPathA": "", "ImgPathB": "", "ImgPathC": "",
      "LayoutMode": 0, "ListViewMode": 0, "Text": " ", "Width": 960, "Height": 640,
      "Zorder": 0, "posX": 0, "posY": 0}]}
})";

// Gives each test a running game scene, loaded layouts and an empty list of audio calls. Since the
// tests share process-wide state (the director, the layouts, the resource root), SetUp and
// TearDown both reset the director.
class PlatformBridgeTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        game = native::GameDirector::getInstance().get_game_scene();
        // The layout part is read from below the resource root, so the root is set first.
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        ASSERT_GT(loadLayoutPart(1), 0);
        ASSERT_EQ(loadLayoutText(kScreens, "screens"), 2);
        engine::nullAudio().clearCalls();
        applyBuildConfiguration(thisBuild());
    }
    void TearDown() override {
        // Requests still under way finish and their queued callbacks run while the scene and the
        // client state exist; only then are these reset.
        engine::http().waitIdle();
        engine::mainQueue().drain();
        resetClientState();
        native::GameDirector::getInstance().reset();
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }
    // Lets the HTTP answers (and the phone's callbacks) arrive.
    void settle() {
        // First the requests end, then one frame delivers what they queued. A callback that starts
        // another request needs a second settle for its answer.
        engine::http().waitIdle();
        frames(1);
    }
    // Keeps the breadcrumb texts in call order and leaves out other calls. A breadcrumb without a
    // log entry makes at() throw, which fails the test.
    std::vector<std::string> breadcrumbs() const {
        std::vector<std::string> out;
        for (const auto& call : bridge::phone().calls()) {
            if (call.methodName == "leaveBreadcrumbWithString")
                out.push_back(call.values.at("log"));
        }
        return out;
    }
    // True only for a direct child of the game scene; null gives false.
    bool onScene(const engine::Node* node) const { return node && node->getParent() == game; }

    // Not owned: it belongs to the director and is good from SetUp until the reset in TearDown.
    native::GameScene* game = nullptr;
};

TEST_F(PlatformBridgeTest, BreadcrumbsGoOutIn199BytePiecesOnTheIosBuildOnly) {
    // Setting an answer is what makes the method known to the phone; a call to an unknown one ends
    // with code -3.
    bridge::phone().setAnswer("AppController", "leaveBreadcrumbWithString", {});
    Game_Tgt = "IOS";
    definePlatformBridges();
    // "[ERROR" + ten digits + "]\n" is 18 bytes, "^^^[ERROR_END]" 14: text n gives n + 32.
    struct Case {
        size_t text;
        std::vector<size_t> pieces;
    };
    // The sizes are text + 32 cut at 199: 180 gives 212 = 199 + 13, and 168 gives 200 = 199 + 1.
    // At 167 the total is exactly 199, and at 366 it is 398, and no empty piece may follow the
    // full ones.
    const Case cases[] = {
        {180, {199, 13}}, {167, {199}}, {168, {199, 1}}, {366, {199, 199}}, {0, {32}},
    };
    const std::string report0 = "[ERROR1700000000]\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bridge::phone().clearCalls();
        // Multi-byte text: pieces are cut by bytes, whatever they split.
        std::string text;
        while (text.size() + 3 <= c.text) text += "错";
        // Pads to the exact byte count where three-byte characters do not fit: 167 is 55
        // characters and two x.
        text += std::string(c.text - text.size(), 'x');
        _ios_bug_report(text);
        const auto pieces = breadcrumbs();
        std::vector<size_t> sizes;
        std::string joined;
        for (const auto& p : pieces) {
            sizes.push_back(p.size());
            joined += p;
        }
        EXPECT_EQ(sizes, c.pieces);
        // Joining the pieces must give back the whole report, with no byte lost or repeated. With
        // 366 bytes of text the first piece ends 181 bytes into it, one byte into the 61st
        // character.
        EXPECT_EQ(joined, report0 + text + "^^^[ERROR_END]");
        for (const auto& call : bridge::phone().calls()) EXPECT_TRUE(call.withCallback);
    }
    bridge::phone().clearCalls();
    // The target is read at each report, so changing it after the bridges were defined is enough
    // to stop the calls.
    Game_Tgt = "Android";
    _ios_bug_report(std::string(500, 'x'));
    EXPECT_TRUE(bridge::phone().calls().empty());
}

TEST_F(PlatformBridgeTest, AFailedCallIsPrintedWithItsCodeButNeverWithItsArguments) {
    // Codes -1 to -5 have their own texts; the last two rows show that other codes, positive ones
    // too, share UNKNOWN.
    const std::pair<int, const char*> texts[] = {
        {-1, "INVALID PARAMETERS"},
        {-2, "CLASS NOT FOUND"},
        {-3, "METHOD NOT FOUND"},
        {-4, "EXCEPTION OCCURRED"},
        {-5, "INVALID METHOD SIGNATURE"},
        {-9, "UNKNOWN"},
        {7, "UNKNOWN"},
    };
    for (const auto& [code, text] : texts) {
        SCOPED_TRACE(code);
        EXPECT_STREQ(bridgeErrorText(code), text);
    }
    // Makes the class known through another method, so that gameLogin fails as a missing method
    // (-3) and not as a missing class (-2).
    bridge::phone().setAnswer("AppController", "gamePay", {});
    const BridgeResult r = g_luaoc_instance().callStaticMethod(
        "AppController", "gameLogin", {{{"token", "secret-token-42"}}, nullptr});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, -3);
    ASSERT_EQ(log.count("callStaticMethod AppController.gameLogin failed"), 1);
    for (const auto& line : log.lines()) {
        if (line.find("gameLogin failed") == std::string::npos) continue;
        // The line has to end with the code and its text, and the next check makes sure the token
        // is nowhere in it.
        EXPECT_TRUE(line.ends_with("code -3 METHOD NOT FOUND")) << line;
        EXPECT_EQ(line.find("secret-token-42"), std::string::npos);
    }
    // A class the phone does not have; a success passes its result through.
    EXPECT_EQ(g_luaoc_instance().callStaticMethod("GGodSdkController", "GGodActive", {}).code, -2);
    // The first part is what the call itself returns (success, code, value), the second the record
    // for the callback, with nullopt for none.
    bridge::phone().setAnswer("AppController", "lengJingLogout", {{true, 0, "bye"}, std::nullopt});
    const BridgeResult ok =
        g_luaoc_instance().callStaticMethod("AppController", "lengJingLogout", {});
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.value, "bye");
    EXPECT_EQ(log.count("lengJingLogout failed"), 0);
}

TEST_F(PlatformBridgeTest, ThePhoneAnswersACallbackBetweenFramesNotDuringTheCall) {
    // The call succeeds at once, and the record is what the callback gets later.
    bridge::phone().setAnswer("AppController", "gameLogin",
                              {{true, 0}, BridgeRecord{{"info", "success"}}});
    std::vector<std::string> answers;
    BridgeArgs args{{}, [&](const BridgeRecord& r) { answers.push_back(r.at("info")); }};
    EXPECT_TRUE(g_luaoc_instance().callStaticMethod("AppController", "gameLogin", args).ok);
    // Nothing may arrive inside the call: code after it can still finish its own setup before the
    // callback runs in the next frame.
    EXPECT_TRUE(answers.empty());
    frames(1);
    EXPECT_EQ(answers, std::vector<std::string>{"success"});
    EXPECT_EQ(bridge::phone().callNames(), std::vector<std::string>{"AppController.gameLogin"});
    // Android calls go to the application class.
    bridge::phone().setAnswer(bridge::kAndroidAppClass, "restartGame", {});
    EXPECT_TRUE(callAndroidStaticMethod("restartGame").ok);
    EXPECT_EQ(callAndroidStaticMethod("SDK_GetReadyExit").code, -3);
    // A call that failed is recorded like the others.
    EXPECT_EQ(bridge::phone().calls().back().methodName, "SDK_GetReadyExit");
}

TEST_F(PlatformBridgeTest, TheLoginRecordStartsAfreshAndCopiesIntoTheReloginRequest) {
    // Leftovers of an earlier session, which definePlatformBridges has to replace with the
    // defaults.
    Game_stUserReLoginGameSvr.szAccount = "old";
    Game_stUserReLoginGameSvr.SunPos = 4;
    definePlatformBridges();
    const ReLoginRecord& r = Game_stUserReLoginGameSvr;
    EXPECT_EQ(r.szAccount, "");
    EXPECT_EQ(r.SunPos, -30);
    EXPECT_TRUE(r.able_Damage_num_Show && r.able_Damage_Eff && r.able_Skill_Eff);
    EXPECT_EQ(r.token.dwtmpid, 0u);

    ReLoginRecord filled;
    filled.szAccount = "acc01";
    filled.szPlayerName = "\xc1\xd6";  // as it went on the wire
    // Far above 2^53, so a copy that went through a double would lose the low digits.
    filled.dwUserOnlyId = 0x7000000000000123;
    filled.loginsvr_id_type = 3;
    filled.gamesvr_id_type = 9;
    filled.btReloginType = 1;
    filled.tokencheck = -5;
    // The values follow the order of the token's fields, so a swapped pair shows up below: the
    // first is createtime, the sixth tmp. The seventh is above 2147483647 and fits only an
    // unsigned 32-bit field.
    filled.token = {1, 2, 3, 4, 5, 6, 4000000000u};
    netData::stUserReLoginGameSvr m;
    copyReLoginRecord(filled, m);
    EXPECT_EQ(m.szaccount(), "acc01");
    // These two bytes are not valid UTF-8 and must be copied as they are, without conversion.
    EXPECT_EQ(m.szplayername(), "\xc1\xd6");
    EXPECT_EQ(m.dwuseronlyid(), 0x7000000000000123);
    EXPECT_EQ(m.loginsvr_id_type(), 3);
    EXPECT_EQ(m.gamesvr_id_type(), 9);
    EXPECT_EQ(m.btrelogintype(), 1);
    EXPECT_EQ(m.tokencheck(), -5);
    EXPECT_EQ(m.token().createtime(), 1);
    EXPECT_EQ(m.token().tmp(), 6);
    EXPECT_EQ(m.token().dwtmpid(), 4000000000u);
}

TEST_F(PlatformBridgeTest, ComingBackToTheForegroundFollowsTheMusicSetting) {
    callBackApplicationDidEnterBackground();
    EXPECT_EQ(log.count("callBackApplicationDidEnterBackground"), 1);
    // Going to the background is only logged; it makes no audio call.
    EXPECT_TRUE(engine::nullAudio().calls().empty());
    // Before the settings module loads the music counts as on.
    callBackApplicationWillEnterForeground();
    loadSettingsModule();
    // The setting is read at each return to the foreground, so a change takes effect at the next
    // one.
    basicSetings().music = false;
    callBackApplicationWillEnterForeground();
    basicSetings().music = true;
    callBackApplicationWillEnterForeground();
    // One call per return: the first before the settings were loaded, then with music off, then
    // on.
    EXPECT_EQ(engine::nullAudio().calls(),
              (std::vector<std::string>{"resumeMusic", "pauseMusic", "resumeMusic"}));
    EXPECT_EQ(log.count("callBackApplicationWillEnterForeground"), 3);
}

TEST_F(PlatformBridgeTest, TheGGodLoginSetsTheAccountDeviceAndChannelAndPostsTheDeviceId) {
    // Every request gets this same text, so it can show up as the sub channel whichever other
    // requests are made.
    AnswerServer server("sub-7");
    setIosServiceHost(server.url());
    engine::setTargetPlatform(engine::TargetPlatform::IPhone);
    // The blanks around 209 are part of the test: the channel must still read as a number.
    bridge::phone().setAnswer(
        "AppController", "gameLogin",
        {{true, 0}, BridgeRecord{{"info", "u-100"}, {"idfa", "AB-12"}, {"channel", " 209 "}}});
    PushUI(UI_SererListUi());
    // Hidden first, so that finding it visible later proves the login callback showed it.
    setServerUiVisible(false);
    iosChannelLoginGGod();
    EXPECT_FALSE(serverUiVisible());
    // The first settle delivers the phone's answer, which sets the account and starts the device
    // id post; the second one below brings the server's answer, from which the sub channel is
    // taken.
    settle();
    EXPECT_EQ(getAccout(), "u-100");
    EXPECT_EQ(IOS_DEVICE_CODE, "AB-12");
    ASSERT_TRUE(IOS_CHANNEL.isNumber());
    EXPECT_EQ(IOS_CHANNEL.number, 209);
    EXPECT_TRUE(serverUiVisible());
    EXPECT_TRUE(onScene(noticeRoot()));
    settle();
    // The device id post, among what else went to the iOS service host (the notice's text).
    std::vector<std::string> posts;
    for (const auto& [line, body] : server.seen()) {
        if (line.starts_with("POST /apple_apiln/appidfa.php ")) posts.push_back(body);
    }
    // The post is made once, with the device id as its whole body.
    EXPECT_EQ(posts, std::vector<std::string>{"idfa=AB-12"});
    EXPECT_EQ(Sub_Channel(), "sub-7");
    EXPECT_EQ(log.count("callbackGGodSdk idfa:\tAB-12"), 1);

    // A channel of letters is the empty text; in store review the notice stays away.
    CloseUI_ShowNotice();
    // The notice was closed just above, so a notice root found after this callback could only come
    // from the callback.
    Game_IOS_DEBUG = true;
    callbackGGodSdk({{"info", "u-100"}, {"idfa", "AB-12"}, {"channel", "abc"}});
    EXPECT_TRUE(IOS_CHANNEL.isEmptyText());
    EXPECT_FALSE(noticeRoot());
    // The server is a local: whatever requests the callback started must end before it is
    // destroyed.
    settle();
}

TEST_F(PlatformBridgeTest, TheYiJieLoginReadsTheChannelAndHasTheLoginChecked) {
    AnswerServer server("0");
    setServiceHost(server.url());
    PushUI(UI_SererListUi());
    setServerUiVisible(false);
    struct Case {
        BridgeRecord answer;
        IosChannelValue::Kind kind;
        int64_t number;
    };
    const BridgeRecord login = {{"info", "success"},
                                {"productCode", "p1"},
                                {"channelId", "c 2"},
                                {"channelUserId", "u_1 x"},
                                {"token", "t~k"}};
    // Three readings of the channel: no entry gives EmptyText, digits give Number, and an entry
    // that is not a number gives Absent. The GGod callback differs here, as letters give it the
    // empty text.
    std::vector<Case> cases = {{login, IosChannelValue::Kind::EmptyText, 0}};
    cases.push_back({login, IosChannelValue::Kind::Number, 33});
    cases.back().answer["channel"] = "33";
    cases.push_back({login, IosChannelValue::Kind::Absent, 0});
    cases.back().answer["channel"] = "三十三";
    for (const Case& c : cases) {
        // Called directly, without the phone, so the channel can be checked before any frame runs.
        callbackYiJieSdk(c.answer);
        EXPECT_EQ(IOS_CHANNEL.kind, c.kind);
        EXPECT_EQ(IOS_CHANNEL.number, c.number);
    }
    settle();
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 3u);
    // The values are form-encoded: a blank becomes +, _ becomes %5F and ~ becomes %7E. The idfa
    // parameter is sent even when it is empty.
    EXPECT_EQ(seen[0].first,
              "GET /YiSDK/accountlogin.php?app=p1&sdk=c+2&uin=u%5F1+x&sess=t%7Ek&idfa= HTTP/1.1");
    // The account is kept in its encoded form, the same text that was sent as uin.
    EXPECT_EQ(getAccout(), "u%5F1+x");
    EXPECT_TRUE(serverUiVisible());
    EXPECT_EQ(log.count("t~k"), 0);

    // A failed login only logs; the channel stays as it was.
    callbackYiJieSdk({{"info", "fail"}, {"channel", "1"}});
    EXPECT_EQ(IOS_CHANNEL.kind, IosChannelValue::Kind::Absent);
    settle();
    // Still the three requests from above: a failed login is not sent to be checked.
    EXPECT_EQ(server.seen().size(), 3u);
}

TEST_F(PlatformBridgeTest, ReloadingGoesBackToTheLoginScreenForTheServerChosenLast) {
    // With no server choice stored, the reload falls back to 5 and hands the same number to the
    // login screen.
    ReloadingGame();
    EXPECT_EQ(reloadServerChoice(), 5);
    EXPECT_EQ(loginServerChoice(), 5);
    ASSERT_TRUE(getLoginMainNode());
    EXPECT_EQ(game->getMainUI(), getLoginMainNode());
    // The choice is stored as text and read again at each reload, as the number 12.
    engine::keyValueStore().setString("ServerChoice", "12");
    ReloadingGame();
    EXPECT_EQ(reloadServerChoice(), 12);
    EXPECT_EQ(loginServerChoice(), 12);
    EXPECT_EQ(game->getMainUI(), getLoginMainNode());
    int64_t n = 0;
    // Whitespace around the digits is accepted, tabs and line ends included.
    EXPECT_TRUE(readChannelNumber("\t42\n", n));
    EXPECT_EQ(n, 42);
    // An empty text, a blank between digits and a hexadecimal form are refused: the whole trimmed
    // text has to be a decimal number.
    EXPECT_FALSE(readChannelNumber("", n));
    EXPECT_FALSE(readChannelNumber("4 2", n));
    EXPECT_FALSE(readChannelNumber("0x10", n));
}

}  // namespace
