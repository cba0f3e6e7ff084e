// The entry on the virtual clock: the start by platform and channel (at once, after one 0.5 s
// tick, or after the UC SDK says it is ready; Init_SDK after the logo is up), the version
// file's address, the logo's 201 frames before the update screen, and a whole start on the
// Windows build from the entry to the login screen against a local version file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/effects/Animation.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/frame/Storage.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/hud/Settings.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/kit/Dialogs.h"
#include "client/kit/HelpPage.h"
#include "client/kit/SysMsg.h"
#include "client/login/Entry.h"
#include "client/login/FullDownload.h"
#include "client/login/LoginScreen.h"
#include "client/login/Logo.h"
#include "client/login/Notice.h"
#include "client/login/ServerSelect.h"
#include "client/login/UpdateScreen.h"
#include "client/login/UpdateView.h"
#include "client/pets/PetDataManage.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/treasure/DeployInfo.h"
#include "client/world/MapInfo.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"
#include "native/UpdateTestSupport.h"
#include "native/update/CResourceDownload.h"
#include "native/update/UpdateFolder.h"
#include "native/update/UpdateSettings.h"

using namespace client;
using P = engine::TargetPlatform;
namespace fs = std::filesystem;

namespace {

// Runs the entry with the real client modules but with counters in place of the SDK start and the
// UC question. Tests call start, move the virtual clock with frames, and read the counters; a
// frame without a given length is 1/60 s, so 30 frames make one 0.5 s tick.
class EntryTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Resources are read from the source tree, while everything written goes below the test's
        // own folder.
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::files().setWritableFolderOverride((dir_ / "home").string());
        engine::files().setUpdateFolder({});
        native::GameDirector::getInstance().reset();
        // Reported errors are collected rather than handled elsewhere, so that a test can require
        // that there were none.
        engine::setErrorHandler(
            [this](const std::string& message, const std::string&) { errors.push_back(message); });
        // The real modules are defined first; the SDK module defined after them puts the counting
        // registrars in their place. In the other order the real ones would be the last defined.
        defineClientModules();
        // The channel bridge as the entry sees it: the SDK start and the UC readiness question.
        defineModule(kAboutSdkModule, [this] {
            // Notes at the moment of the call whether the logo is already on the game scene.
            // Checking afterwards would not show the order, because the logo is up by then in
            // either case.
            registerRegistrar(kInitSdkEntry, [this] {
                ++initSdkCalls;
                logoUpWhenSdkStarted = logoRoot() && logoRoot()->getParent() == gameScene();
            });
            registerRegistrar(kUcInitQueryEntry, [this] { ++ucQuestions; });
        });
    }
    void TearDown() override {
        // Requests must be finished before the client state is reset, or a late answer could
        // arrive in state that no longer belongs to this test.
        engine::http().waitIdle();
        resetClientState();
        native::GameDirector::getInstance().reset();
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        engine::files().setWritableFolderOverride({});
        FrameFixture::TearDown();
    }
    static native::GameScene* gameScene() {
        return native::GameDirector::getInstance().get_game_scene();
    }
    // False for a null node and also before there is a game scene, so tests can ask without
    // checking either first.
    bool onGameScene(const engine::Node* node) const {
        return node && gameScene() && node->getParent() == gameScene();
    }
    // A build of channel sdk on the platform.
    void start(P platform, const std::string& sdk) {
        // The platform has to be set before gameUpdate, which chooses the way to start from it and
        // the channel. The build is a local copy, so the changed channel does not leak into
        // thisBuild.
        engine::setTargetPlatform(platform);
        BuildConfiguration build = thisBuild();
        build.sdk = sdk;
        gameUpdate(build);
    }
    // The start has run: the game scene runs, the logo is on it, messages reach the dispatcher.
    void expectStarted() {
        // The assertions leave only this helper when they fail, not the test that called it.
        ASSERT_TRUE(entryStarted());
        ASSERT_TRUE(gameScene());
        EXPECT_EQ(engine::Director::instance().runningScene(), gameScene());
        EXPECT_TRUE(onGameScene(logoRoot()));
        EXPECT_TRUE(updateManager());
        int delivered = 0;
        // Sends one message the way the native side would: the handler is registered for the pair
        // 9 and 17, make_cmd joins the same pair into one id, and exactly one delivery shows that
        // the director is connected to the dispatcher.
        CallbackMsg(9, 17, [&delivered](const MSG&) { ++delivered; });
        native::SMessage message;
        message.set_msg_id(make_cmd(9, 17));
        native::GameDirector::getInstance().deliver(message);
        EXPECT_EQ(delivered, 1);
    }

    std::vector<std::string> errors;
    int initSdkCalls = 0;
    bool logoUpWhenSdkStarted = false;
    int ucQuestions = 0;
};

struct StartCase {
    P platform;
    std::string sdk;
    // 0 starts within gameUpdate itself; 30 is one tick of 0.5 s at 60 frames a second.
    int framesBeforeStart;  // -1: never
    bool initSdk;
};

// GoogleTest finds this function by its name and argument type and uses it to show the parameter
// of a failing case in readable form.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << engine::targetPlatformName(c.platform) << " " << c.sdk;
}

class EntryStart : public EntryTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(EntryStart, StartsAsThePlatformAndChannelSay) {
    const StartCase& c = GetParam();
    start(c.platform, c.sdk);
    if (c.framesBeforeStart != 0) {
        EXPECT_FALSE(entryStarted());
        EXPECT_FALSE(gameScene());
        // Stops one frame short of the expected start: with 30 it runs 29 frames, finds nothing
        // started, and the single frame below must then do it. A case that never starts gets a
        // full second, long enough for two ticks.
        frames(c.framesBeforeStart < 0 ? 60 : c.framesBeforeStart - 1);
        EXPECT_FALSE(entryStarted());
        if (c.framesBeforeStart < 0) return;
        frames(1);
    }
    expectStarted();
    EXPECT_FALSE(entryWaiting());
    EXPECT_EQ(initSdkCalls, c.initSdk ? 1 : 0);
    if (c.initSdk) {
        EXPECT_TRUE(logoUpWhenSdkStarted) << "Init_SDK runs after runUI";
    }
    EXPECT_EQ(ucQuestions, 0);
    // A further second would let a tick that was not stopped start the game again, which the count
    // of Init_SDK calls would show.
    frames(60);
    EXPECT_EQ(initSdkCalls, c.initSdk ? 1 : 0) << "the start runs once";
    EXPECT_TRUE(errors.empty());
}

// Among these cases Init_SDK runs only on Android, and there only for some channels: 华为 and 无
// start at once without it, and channel 39 gets it on Android but not on Windows or the iPad.
INSTANTIATE_TEST_SUITE_P(
    Channels, EntryStart,
    ::testing::Values(StartCase{P::Android, "39", 0, true}, StartCase{P::Android, "易接", 0, true},
                      StartCase{P::Android, "安智", 0, true},
                      StartCase{P::Android, "华为", 0, false},
                      StartCase{P::Android, "无", 0, false},
                      // A channel outside the table starts once, one 0.5 s tick later.
                      StartCase{P::Android, "GGOD", 30, false},
                      StartCase{P::Windows, "39", 0, false}, StartCase{P::IPhone, "GGOD", 0, false},
                      StartCase{P::IPad, "39", 0, false}, StartCase{P::Other, "39", -1, false}));

TEST_F(EntryTest, TheUcChannelAsksEveryHalfSecondUntilItsSdkIsReady) {
    start(P::Android, "UC");
    // The first question comes with the first tick and not at the start: none after 29 frames, one
    // after 30. The next 60 frames bring two more, making three.
    frames(29);
    EXPECT_EQ(ucQuestions, 0);
    frames(1);
    EXPECT_EQ(ucQuestions, 1);
    frames(60);
    EXPECT_EQ(ucQuestions, 3);
    // Only the text "1" means ready. Other answers neither start the game nor stop the questions,
    // so the next 30 frames bring the fourth.
    g_UC_SDK_INIT_RES("0");
    g_UC_SDK_INIT_RES("");
    frames(30);
    EXPECT_EQ(ucQuestions, 4);
    EXPECT_FALSE(entryStarted());
    EXPECT_FALSE(gameScene()) << "nothing is shown before the SDK is ready";

    g_UC_SDK_INIT_RES("1");
    // No frame passes between the answer and this check: the start happens inside the call.
    expectStarted();
    EXPECT_FALSE(entryWaiting());
    // Kept to compare by address, since a second start could put up a new logo that looks the
    // same.
    engine::Node* logo = logoRoot();
    g_UC_SDK_INIT_RES("1");
    frames(60);
    EXPECT_EQ(ucQuestions, 4);
    EXPECT_EQ(logoRoot(), logo) << "a second ready answer starts nothing";
    EXPECT_EQ(initSdkCalls, 0);
}

// The entry's line says what the run plays: a desktop run is the UC channel whatever the
// build names, a phone run the build's channel.
TEST_F(EntryTest, TheEntryLineNamesTheChannelAndPlatformOfTheRun) {
    struct Case {
        P platform;
        const char* sdk;
        const char* line;
    };
    const Case cases[] = {
        {P::Windows, "39", "channel UC (the build's 39 is for phones), platform windows (label "
                           "Android), base package 239"},
        {P::Android, "39", "channel 39, platform android (label Android), base package 239"},
    };
    for (const Case& c : cases) {
        // The entry is reset so that it can run again within one test, and the log is cleared so
        // that the count covers this run alone.
        resetEntry();
        log.clear();
        start(c.platform, c.sdk);
        EXPECT_EQ(log.count(c.line), 1) << c.line;
    }
}

TEST_F(EntryTest, TheVersionFileFollowsThePlatformLabelAndTheDebugMode) {
    struct Case {
        const char* tgt;
        bool cheat;
        bool developer;
        std::string address;
    };
    setResourceHost("http://res.example:8080/");
    setTestUpdateHost("test.example");
    const std::string android = "http://res.example:8080/lyj_Phone/Update_Pack/update/version.ini";
    const std::string ios =
        "http://res.example:8080/lyj_Phone/Update_Pack/update_ios/version_ios_lyl.ini";
    const std::string test =
        "http://test.example:80/lyj_Phone/Update_Pack/update_Cheat/version_Cheat.ini";
    // The test address needs both the Cheat setting and developer features, and then it wins over
    // either label. The last row has Cheat without developer features and gets the ordinary iOS
    // file.
    for (const Case& c : {Case{"Android", false, true, android}, Case{"IOS", false, true, ios},
                          Case{"Android", true, true, test}, Case{"IOS", true, true, test},
                          Case{"IOS", true, false, ios}}) {
        SCOPED_TRACE(std::string(c.tgt) + (c.cheat ? " cheat" : "") +
                     (c.developer ? " developer" : ""));
        // An empty value counts as switched off. This and the developer switch must be set before
        // gameUpdate, which works out the address.
        Save_Local_Data(0, "Cheat", c.cheat ? "True" : "");
        setDeveloperFeatures(c.developer);
        resetEntry();
        engine::setTargetPlatform(P::Other);  // nothing starts
        BuildConfiguration build = thisBuild();
        build.tgt = c.tgt;
        gameUpdate(build);
        EXPECT_EQ(DOWNLOAD_BASE_PATH, c.address);
        EXPECT_EQ(DOWNLOAD_STORAGE_PATH, "lanYuanUpdateDownLoad");
        // The address of the full download is the same in all five rows: neither the label nor the
        // debug mode changes it.
        EXPECT_EQ(ResourceDownload_Instance, &native::update::CResourceDownload::getInstance());
        EXPECT_EQ(ResourceDownload_Instance->downloadUrl(),
                  "http://res.example:8080/lyj_Phone/Update_Pack/full/version_full.ini");
    }
    // The last row leaves developer features off and the test host on a made-up name, so both are
    // set again for the tests that follow.
    setTestUpdateHost("127.0.0.1");
    setDeveloperFeatures(true);
}

TEST_F(EntryTest, TheAnzhiLogoShowsItsSplashFirstAndASecondLogoStartsNothing) {
    start(P::Android, "安智");
    auto* image = FindWidByTag<engine::ImageView>(logoRoot(), kLogoImageTag, kLogoLayout);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getFile(), "res/ios/flash.jpg");
    EXPECT_EQ(image->getOpacity(), 255);
    int secondDone = 0;
    // While a logo is up a second one is refused with null, and its callback is dropped: the count
    // is still 0 at the end of the test.
    EXPECT_FALSE(UI_CP_LOGO([&secondDone] { ++secondDone; }));

    // 1.5 s are 90 frames. The checks at 88 and 91 frames leave a little room on both sides, so
    // they do not depend on the exact frame of the change.
    frames(88);
    EXPECT_EQ(image->getFile(), "res/ios/flash.jpg");
    frames(3);  // 1.5 s
    EXPECT_EQ(image->getFile(), "res/UIEditor/zerarurezudare/dengru/logo2.png");
    // The second picture starts its fade from transparent. A fade over 51 frames rises by 255 / 51
    // = 5 a frame, so at most one step has been taken.
    EXPECT_LE(image->getOpacity(), 5);
    // The usual 201 frames begin after the splash, so the logo should close near frame 90 + 201 =
    // 291. It is still there at 289 and gone at 293.
    frames(198);
    EXPECT_TRUE(onGameScene(logoRoot()));
    frames(4);
    EXPECT_FALSE(logoRoot());
    EXPECT_TRUE(onGameScene(updateGameView()));
    EXPECT_EQ(secondDone, 0);
}

TEST_F(EntryTest, TheRandomSourceIsSeededWithTheWholeSecond) {
    // On this platform nothing starts, yet the seed is already set; with no screens running,
    // nothing else draws from the source before the comparison.
    start(P::Other, "39");
    engine::Random expected(static_cast<uint64_t>(clock.epochSeconds()));
    // One draw from each source: equal seeds give equal first numbers, so any earlier draw from
    // the shared source would break the match.
    EXPECT_EQ(engine::randomSource().uniformInt(0, 1 << 30), expected.uniformInt(0, 1 << 30));
}

TEST_F(EntryTest, TheApplicationsBackgroundAndForegroundReachTheClient) {
    start(P::Windows, "39");
    expectStarted();
    engine::Director::instance().enterBackground();
    engine::Director::instance().enterForeground();
    engine::Director::instance().enterForeground();  // already back: no second call
    EXPECT_EQ(log.count("callBackApplicationDidEnterBackground"), 1);
    EXPECT_EQ(log.count("callBackApplicationWillEnterForeground"), 1);
}

TEST_F(EntryTest, AWholeWindowsStartFromTheLogoToTheLoginScreen) {
    updatetest::FileServer server;
    // Set before the start, because gameUpdate builds the version file's address from the host.
    setResourceHost(server.url(""));
    // A version file of the shipped content: nothing to update.
    server.set(kVersionFilePath,
               updatetest::signedVersion(0, 0, "update_0.zip", "x", {{"a", "a"}}));
    start(P::Windows, "39");
    expectStarted();

    // The logo: 51 frames in, 85 held, 64 out, then it closes and the update screen comes.
    frames(200);
    EXPECT_TRUE(onGameScene(logoRoot()));
    EXPECT_FALSE(updateGameView());
    // Frame 201 does both: the logo goes and the update screen is on the scene, with no empty
    // frame between them.
    frames(1);
    EXPECT_FALSE(logoRoot());
    ASSERT_TRUE(onGameScene(updateGameView()));

    // The splash, the unpack and the version check, then the hand-over and the loader.
    for (int i = 0; i < 600 && !getLoginMainNode(); ++i) {
        // The requests run in real time while the frames move the virtual clock. Waiting before
        // each frame keeps up to 60 virtual seconds from passing before the local server has
        // answered.
        engine::http().waitIdle();
        frames(1, 0.1f);
    }
    // The version file is asked for exactly once in the whole start, so no retry or second check
    // was needed.
    EXPECT_EQ(server.count(kVersionFilePath), 1);
    EXPECT_EQ(loaderNextStep(), 19);
    EXPECT_FALSE(updateGameView()) << "the loader closes the update screen";
    EXPECT_TRUE(getLoginMainNode());
    // Being created is not enough: the login screen must also be registered as the main screen of
    // the game scene.
    EXPECT_EQ(gameScene()->getMainUI(), getLoginMainNode());
    EXPECT_TRUE(isupdateOver);
}

}  // namespace
