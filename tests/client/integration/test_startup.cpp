// The start-up driver from the hand-over to the first screen, on the virtual clock: the main
// module's platform defaults and version gate, one loader step per 0.1 s tick, the retry of a
// step whose module fails, the skip rule, the post-load set-up and the first screen by
// platform and channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "client/support/FrameFixture.h"
#include "client/clan/JiaZuList.h"
#include "client/clan/JiaZuShow.h"
#include "client/duels/DaoHuInfo.h"
#include "client/effects/Animation.h"
#include "client/equip/FightValManager.h"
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
#include "client/login/LoginScreen.h"
#include "client/login/Notice.h"
#include "client/login/ServerSelect.h"
#include "client/login/UpdateView.h"
#include "client/pets/PetDataManage.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/treasure/DeployInfo.h"
#include "client/world/MapInfo.h"
#include "client/world/TapOffset.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;
using P = engine::TargetPlatform;

namespace {

// The two login-stage screens the login builds later, as small as the start-up needs them.
const char* kLoginStageLayouts = R"({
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

// The fixture prepares the scene, the module definitions and the layouts, but starts no loader:
// each test that needs one calls startOn, or restartOn and runFunctionMain when it has to look
// between ticks. Errors raised on the way are collected instead of ending the test, so a failed
// step can be examined afterwards.
class StartupTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::files().setUpdateFolder({});
        // The director is reset before the scene is run, and the scene pointer is read only after
        // that, so that game refers to the scene made for this test.
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        game = native::GameDirector::getInstance().get_game_scene();
        applyBuildConfiguration(thisBuild());
        engine::setErrorHandler(
            [this](const std::string& message, const std::string&) { errors.push_back(message); });
        // The definitions must be in place before the require that follows, because require
        // returns false for a path that nobody defined.
        defineClientModules();
        ASSERT_TRUE(require(kPerLoadModule));
        ASSERT_EQ(loadLayoutText(kLoginStageLayouts, "login-stage"), 2);
    }
    // The client state goes first, then the director with its scene, then the file roots and the
    // build configuration. The base fixture is torn down last, in the reverse of SetUp.
    void TearDown() override {
        resetClientState();
        native::GameDirector::getInstance().reset();
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        applyBuildConfiguration(thisBuild());
        FrameFixture::TearDown();
    }
    // n loader ticks: frames of 0.1 s.
    void ticks(int n) { frames(n, 0.1f); }
    // A start on the platform: the globals of a new run, the hand-over, 18 ticks.
    void startOn(P platform) {
        // Eighteen ticks are the 17 loader steps plus one for the post-load set-up and the first
        // screen, after which loaderNextStep() is 19. Globals such as Game_SDK must be set before
        // this call.
        restartOn(platform);
        runFunctionMain();
        ticks(18);
    }
    // Every text shown under node, in tree order, joined.
    static std::string texts(const engine::Node* node) {
        // Goes depth first, a node's own text before its children's, with no separator. A message
        // spread over several text nodes can therefore be found as one string.
        std::string out;
        if (auto* t = dynamic_cast<const engine::Text*>(node)) out += t->getString();
        for (const auto& child : node->getChildren()) out += texts(child.get());
        return out;
    }
    // True only for a direct child of the scene; a null node and a node deeper in the tree both
    // give false. It compares with game, so a test that runs a new scene must refresh that pointer
    // first.
    bool onScene(const engine::Node* node) const { return node && node->getParent() == game; }

    // Not owned. It goes stale when the director is reset, so a test that resets it either assigns
    // this again or asks the director for the scene.
    native::GameScene* game = nullptr;
    std::vector<std::string> errors;
};

TEST_F(StartupTest, EveryStepRequestsItsModulesInTheirCountAndEveryPathIsKnown) {
    // One count for each step, with step n at index n - 1. Adding a module to a step means
    // changing its entry here and the total of 863 below, which is the sum of these 17 numbers.
    const int counts[kLoaderSteps] = {15, 51, 36, 334, 28, 28, 32, 27, 33,
                                      32, 32, 26, 34,  18, 29, 30, 78};
    const std::vector<std::string> defined = definedModules();
    const std::set<std::string> known(defined.begin(), defined.end());
    int total = 0;
    for (int step = 1; step <= kLoaderSteps; ++step) {
        SCOPED_TRACE(step);
        const auto& requests = loaderStepRequests(step);
        EXPECT_EQ(static_cast<int>(requests.size()), counts[step - 1]);
        total += static_cast<int>(requests.size());
        for (const auto& path : requests) EXPECT_TRUE(known.count(path)) << path;
        // Requests made from inside a module are checked too, one level down, so a misspelt path
        // is caught even when no step names it directly.
        for (const auto& path : requests) {
            for (const auto& inner : nestedRequests(path)) EXPECT_TRUE(known.count(inner));
        }
    }
    EXPECT_EQ(total, 863);
    // Order facts of the step table.
    auto at = [](int step, const std::string& path) {
        // Gives the index of the first request for the path, or the length of the list when the
        // step does not request it.
        const auto& r = loaderStepRequests(step);
        return std::find(r.begin(), r.end(), path) - r.begin();
    };
    EXPECT_LT(at(3, "src/config/mydb_LNmubiao_zi_tbl"), at(3, "src/Achieve/AchieveInfo"));
    EXPECT_LT(at(3, "src/config/mydb_TitleManager_tbl"), at(3, "src/Title/TitleInfo"));
    EXPECT_LT(at(17, "src/config/mydb_FashionResolve_tbl"),
              at(17, "src/SuperEquip/SuperEquip_Info"));
    // Stricter than the checks around it: baseStructs_pb has to be the very next request after
    // Player_Msg, not merely a later one.
    EXPECT_EQ(at(17, "src/netData/baseStructs_pb"), at(17, "src/Main/Player_Msg") + 1);
    EXPECT_LT(at(17, "src/netData/about_clan_3_pb"), at(17, "src/netData/about_clan_1_pb"));
    // An unknown path makes require return false; it does not throw.
    EXPECT_FALSE(require("src/Main/NoSuchModule"));
}

TEST_F(StartupTest, ANormalStartTakesEighteenTicksAndEndsOnTheLoginScreen) {
    Game_SDK = "39";  // the desktop build always plays the UC channel
    restartOn(P::Windows);
    // The Ref keeps the node alive after the start-up takes it off the scene, so the later onScene
    // checks can still read its parent.
    engine::Ref<engine::Node> updateView = engine::Node::create();
    game->pushMessage(updateView.get());
    setUpdateGameView(updateView.get());
    runFunctionMain();
    EXPECT_EQ(Game_SDK, "UC");
    EXPECT_EQ(log.count("cclog: windwos"), 1);

    // The first tick comes 0.1 s after the call.
    frames(5, 0.019f);
    // Five frames of 0.019 s add up to 0.095 s, just short of the first tick. The sixth brings
    // 0.114 s, and step 1 runs.
    EXPECT_EQ(loaderNextStep(), 1);
    frames(1, 0.019f);
    EXPECT_EQ(loaderNextStep(), 2);
    EXPECT_TRUE(isModuleLoaded("src/Main/UI_FUNCTION"));
    EXPECT_FALSE(isModuleLoaded("src/config/mydb_big_rich_gift_tbl"));

    // With the first tick this makes 17, so every loader step has run and the counter stands at
    // 18. The checks below pin the state in between: all modules are loaded, but the update view
    // is still up and neither the login screen nor the debug overlay exists.
    ticks(16);
    EXPECT_EQ(loaderNextStep(), 18);
    EXPECT_TRUE(isModuleLoaded("src/SuperEquip/SuperEquip_Msg"));
    EXPECT_FALSE(getLoginMainNode());
    EXPECT_TRUE(onScene(updateView.get()));
    EXPECT_FALSE(debugOverlay().exists());
    for (int step = 1; step <= kLoaderSteps; ++step) {
        EXPECT_EQ(log.count("加载时间：" + std::to_string(step) + " --->"), 1) << step;
    }

    // The 18th tick loads no step. It removes the update view, makes the login screen the main
    // screen, puts the notice on the scene and opens the overlay.
    ticks(1);
    EXPECT_EQ(loaderNextStep(), 19);
    EXPECT_FALSE(onScene(updateView.get()));
    ASSERT_TRUE(getLoginMainNode());
    EXPECT_EQ(game->getMainUI(), getLoginMainNode());
    EXPECT_TRUE(onScene(noticeRoot()));
    EXPECT_TRUE(debugOverlay().exists());
    // Two more seconds leave the counter at 19, so the loader has stopped and does not run the
    // first-screen step again.
    ticks(20);
    EXPECT_EQ(loaderNextStep(), 19);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StartupTest, ThePostLoadSetUpCreatesTheManagersAndStartsTheClocks) {
    // The fraction is chosen for the server time checked below: 1712345678.25 plus 1.8 s of ticks
    // is 1712345680.05, which reads as 1712345680 in whole seconds.
    clock.set(1712345678.25);
    // Only the Y offset is stored. The missing X offset must come out as 0, not as an error.
    engine::keyValueStore().setString("offSizeY", "12");
    startOn(P::Windows);
    // The test binds none of these commands itself, so finding them registered shows that the
    // start did it.
    auto& dispatch = LuaDirector::get_instance();
    for (int cmd :
         {make_cmd(9, 5), make_cmd(2, 213), make_cmd(3, 55), make_cmd(3, 43), make_cmd(3, 30)}) {
        EXPECT_TRUE(dispatch.has_registerd(cmd)) << cmd;
    }
    ASSERT_TRUE(FightValManager::pane());
    EXPECT_EQ(FightValManager::pane()->getOpacity(), 0) << "the pane shows only its number";
    EXPECT_EQ(FightValManager::pane()->getParent(), nullptr) << "and stays off the scene until asked";
    ASSERT_TRUE(PetDataManage);
    // The whole vector is compared, so the order of the list counts as well as its contents; the
    // same holds for the formations below.
    std::vector<int64_t> pets;
    for (const auto& p : PetDataManage->petDataList()) pets.push_back(p->_Petnumber);
    EXPECT_EQ(pets, (std::vector<int64_t>{1001, 2001, 10101, 10103, 10104, 10108, 10110, 20101, 20202, 20303,
                                         20404, 20505}));
    ASSERT_TRUE(DeployInfoManage);
    std::vector<int64_t> formations;
    for (const auto& e : DeployInfoManage->getAllDeployList()) formations.push_back(e.SdsID());
    EXPECT_EQ(formations, (std::vector<int64_t>{10001, 10002, 10003, 10004, 10005, 10006, 10007,
                                               10008, 10009, 10010}));
    EXPECT_TRUE(TimeManager.isTicking());
    // Set from the device's clock on the 18th tick, 1.8 s after the hand-over.
    EXPECT_EQ(TimeManager.GetServerTimeSeconds(), 1712345680);
    EXPECT_EQ(tapOffsetX(), 0);
    EXPECT_EQ(tapOffsetY(), 12);
    // Each comparison adds 0 or 1, so probes counts the timers that match both the description and
    // the ctime of 1.0. A result of 2 would mean that the start set the timer up twice.
    int probes = 0;
    for (const auto& [id, timer] : Timer_GetAllInfo()) {
        probes += timer.cinfo.find("清理内存") != std::string::npos && timer.ctime == 1.0;
    }
    EXPECT_EQ(probes, 1);
    // The definitions in force are the ones loaded last.
    TypedHandler clan = findHandler("CallBack_6_5");
    // An empty handler has to end the test here, because the next check dereferences what target()
    // returns. Comparing function pointers tells which definition is registered, which the name
    // alone cannot show when a later module registers over an earlier one.
    ASSERT_TRUE(clan);
    EXPECT_EQ(*clan.target<void (*)(const netData::stCertSendClan2Player&)>(),
              &CallBack_6_5);
    ASSERT_TRUE(CloseTouch_List);
    EXPECT_EQ(*CloseTouch_List.target<void (*)(bool)>(), &DaoHu_Info_CloseTouch_List);
    ASSERT_TRUE(_ios_bug_report);
    EXPECT_EQ(*_ios_bug_report.target<void (*)(const std::string&)>(), &iosBugReportChunked);
    EXPECT_TRUE(b_IsWindows());
    EXPECT_FALSE(b_IsAndriod());
}

TEST_F(StartupTest, AStoredTapOffsetThatIsNotANumberCountsAsZero) {
    // A negative fraction is a valid offset and is kept exactly. Text that is not a number is
    // logged once with its key and value, and the start goes on with 0.
    engine::keyValueStore().setString("offSizeX", "-3.5");
    engine::keyValueStore().setString("offSizeY", "abc");
    startOn(P::Windows);
    EXPECT_EQ(tapOffsetX(), -3.5);
    EXPECT_EQ(tapOffsetY(), 0);
    EXPECT_EQ(log.count("offSizeY \"abc\" is not a number"), 1);
}

TEST_F(StartupTest, TheVersionGateRefusesAnOldBasePackage) {
    struct Case {
        P platform;
        // The base package version as it is before the main module loads; nullopt means that the
        // build gives none.
        std::optional<int> base;
        const char* text;  // null: no gate
    };
    // The limit lies between 56 and 57: 56 is refused on Android, iPhone and Windows, and 57
    // passes. An iPad build without a version passes too, and Other is not gated even at 10.
    const Case cases[] = {
        {P::Android, 56, kVersionGateText}, {P::IPhone, 56, kVersionGateTextIos},
        {P::Windows, 56, kVersionGateText}, {P::Android, 57, nullptr},
        {P::IPad, std::nullopt, nullptr},   {P::Other, 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::targetPlatformName(c.platform) + std::string(" ") +
                     std::to_string(c.base.value_or(-1)));
        // Every case needs a fresh run, because a refused case ends with the application ended and
        // its message box closed. The engine director is reset so that hasEnded() is false again,
        // and the log is cleared so that the count of the gate's message belongs to one case.
        resetClientState();
        applyBuildConfiguration(thisBuild());
        engine::Director::instance().reset();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        defineClientModules();
        ASSERT_TRUE(require(kPerLoadModule));
        log.clear();
        // Set after the build configuration has been applied, so that applying it cannot replace
        // the case's version, and before runFunctionMain, which leads to the gate.
        Game_BasePKG_Ver = c.base;
        // Starts as true so that the false expected after a refused iOS start shows a change made
        // by the start itself.
        Game_IOS_DEBUG = true;
        restartOn(c.platform);
        runFunctionMain();
        // Two ticks tell the outcomes apart: an accepted start has run steps 1 and 2 and stands at
        // 3, while a refused one never begins and stays at 0.
        ticks(2);
        EXPECT_EQ(versionGateRefused(), c.text != nullptr);
        if (!c.text) {
            EXPECT_EQ(loaderNextStep(), 3);
            continue;
        }
        // Through cclog, which only the debug mode (here: Windows) prints.
        EXPECT_EQ(log.count("客户端需要更新！"), c.platform == P::Windows ? 1 : 0);
        EXPECT_EQ(loaderNextStep(), 0);
        EXPECT_FALSE(isModuleLoaded("src/Main/UI_FUNCTION"));
        if (engine::isIOS(c.platform)) {
            EXPECT_FALSE(Game_IOS_DEBUG);
        }
        ASSERT_EQ(GetVisibleUI_Tips_SingleOK(), std::optional<bool>(true));
        std::string shown;
        // The scene is asked for again because game still holds the one from SetUp, which this
        // case has replaced.
        for (const auto& child :
             native::GameDirector::getInstance().get_game_scene()->getChildren()) {
            shown += texts(child.get());
        }
        // The texts on the screen are joined without line breaks, so the breaks in the constant
        // are removed before the search.
        std::string expected = c.text;
        std::erase(expected, '\n');
        EXPECT_NE(shown.find(expected), std::string::npos) << shown;
        // A later functionMain still does nothing; the OK ends the application.
        functionMain();
        EXPECT_EQ(loaderNextStep(), 0);
        EXPECT_FALSE(engine::Director::instance().hasEnded());
        CloseUI_Tips_SingleOK();
        EXPECT_TRUE(engine::Director::instance().hasEnded());
    }
}

TEST_F(StartupTest, LoadingTheMainModuleCompletesTheBuildConfiguration) {
    // The fields up to appVer are the globals before the main module loads, and the want fields
    // are the same globals afterwards. No loader tick runs in this test.
    struct Case {
        P platform;
        const char* sdk;
        const char* sub;
        std::optional<int> base;
        bool iosDebug;
        const char* appVer;
        // After loading:
        const char* wantSdk;
        bool wantIosDebug;
        // The value -1 means that there is still no version. A missing version becomes 57 on
        // iPhone and Android but stays missing on Other.
        int wantBase;
        bool wantExChannel;
    };
    // The rows come in pairs around a rule. On iPhone with app version 1.2.8, base 151 switches
    // the iOS debug flag off and 152 leaves it on. On Android, 易接 counts as an external channel
    // with sub-channel "0" but not with "360". An empty channel becomes UC on Android, while
    // Windows turns even "39" into UC.
    const Case cases[] = {
        {P::IPhone, "GGOD", "0", 151, true, "1.2.8", "GGOD", false, 151, false},
        {P::IPhone, "GGOD", "0", 152, true, "1.2.8", "GGOD", true, 152, false},
        {P::IPad, "GGOD", "0", 239, true, "", "GGOD", false, 239, false},
        {P::IPhone, "LJ", "0", std::nullopt, false, "1.2.8", "LJ", false, 57, false},
        {P::Android, "", "0", 239, true, "", "UC", false, 239, false},
        {P::Android, "易接", "0", 239, false, "", "易接", false, 239, true},
        {P::Android, "易接", "360", 239, false, "", "易接", false, 239, false},
        {P::Android, "39", "0", std::nullopt, false, "", "39", false, 57, false},
        {P::Windows, "39", "0", 239, true, "", "UC", true, 239, false},
        {P::Other, "39", "0", std::nullopt, true, "", "39", true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::targetPlatformName(c.platform) + std::string(" ") + c.sdk + " " +
                     c.sub + " " + std::to_string(c.base.value_or(-1)));
        // The module must be loaded anew for each case, since its results depend on the globals it
        // finds. Hence the order: reset, define, clear the configuration, set the inputs and the
        // platform, and only then require.
        resetRegistry();
        resetStartup();
        defineClientModules();
        clearBuildConfiguration();
        Game_SDK = c.sdk;
        Game_SDK_Sub = c.sub;
        Game_BasePKG_Ver = c.base;
        Game_IOS_DEBUG = c.iosDebug;
        IOS_APPVerID = c.appVer;
        engine::setTargetPlatform(c.platform);
        ASSERT_TRUE(require(kMainModule));
        EXPECT_EQ(Game_SDK, c.wantSdk);
        EXPECT_EQ(Game_IOS_DEBUG, c.wantIosDebug);
        EXPECT_EQ(Game_BasePKG_Ver.value_or(-1), c.wantBase);
        EXPECT_EQ(Game_EX_CHANNEL, c.wantExChannel);
        EXPECT_EQ(Game_Ver_Name, "岚渊录");
        EXPECT_FALSE(versionGateRefused());
        // One function for each of the 17 loader steps.
        EXPECT_EQ(g_Require_Func_List.size(), 17u);
    }
    // A build that names its edition keeps the name.
    resetRegistry();
    defineClientModules();
    // Set before the require, since loading fills in the default name only when none is there.
    Game_Ver_Name = "岚渊纪";
    ASSERT_TRUE(require(kMainModule));
    EXPECT_EQ(Game_Ver_Name, "岚渊纪");
}

TEST_F(StartupTest, TheFirstScreenFollowsThePlatformAndTheChannel) {
    struct Case {
        P platform;
        const char* sdk;
        // What opens: the login screen as the main screen, or the server select pushed (with
        // its enter controls shown or hidden).
        bool login;
        bool controlsShown;
        std::vector<std::string> entries;  // channel entries started, in order
        bool gameLogin;                    // the iOS channel login asked for
    };
    // Outside Android and iOS the channel does not matter and the login screen opens. The enter
    // controls are hidden in every server-select row that starts a channel login, and shown in the
    // two rows that start none (LJ on iPhone, 无 on Android). An empty Android channel behaves as
    // UC.
    const std::vector<Case> cases = {
        {P::IPhone, "GGOD", false, false, {}, true},
        {P::IPad, "易接", false, false, {}, true},
        {P::IPhone, "LJ", false, true, {}, false},
        {P::IPhone, "UC", true, false, {}, false},
        {P::Windows, "39", true, false, {}, false},
        {P::Other, "华为", true, false, {}, false},
        {P::Android, "", false, false, {kUcLoginEntry, kUcAccountPollEntry}, false},
        {P::Android, "UC", false, false, {kUcLoginEntry, kUcAccountPollEntry}, false},
        {P::Android, "无", false, true, {}, false},
        {P::Android, "易接", false, false, {kYiJieLoginEntry}, false},
        {P::Android, "安智", false, false, {kReLoginEntry}, false},
        {P::Android, "39", false, false, {kReLoginEntry}, false},
        {P::Android, "征游", false, false, {kReLoginEntry}, false},
        {P::Android, "九度", false, false, {kReLoginEntry}, false},
        {P::Android, "木蚂蚁", false, false, {kReLoginEntry}, false},
        {P::Android, "腾讯", false, false, {kReLoginEntry}, false},
        {P::Android, "华为", false, false, {kInitSdkEntry}, false},
        {P::Android, "GGOD", true, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::targetPlatformName(c.platform) + std::string(" ") + c.sdk);
        resetClientState();
        engine::Director::instance().reset();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        // onScene and getMainUI need the scene of this case, not the one from SetUp.
        game = native::GameDirector::getInstance().get_game_scene();
        defineClientModules();
        // The channel modules would register the real channel entries over the recording ones
        // below; this test is about which entries the first-screen table starts.
        for (const char* path :
             {"src/AboutSDK", "src/YijieInterface", "src/tools/G_JNI_SDK_MANAGER"}) {
            // Defined again with an empty body, the path stays known, so the step that requests it
            // still succeeds but registers nothing. This has to follow defineClientModules, whose
            // definitions it replaces.
            defineModule(path, [] {});
        }
        ASSERT_TRUE(require(kPerLoadModule));
        ASSERT_EQ(loadLayoutText(kLoginStageLayouts, "login-stage"), 2);
        std::vector<std::string> started;
        for (const char* name :
             {kUcLoginEntry, kUcAccountPollEntry, kYiJieLoginEntry, kReLoginEntry, kInitSdkEntry}) {
            // The recorder holds a reference to this case's vector, so the entries are registered
            // anew in each pass. The name is captured by value, because the loop variable is gone
            // by the time the entry runs.
            registerRegistrar(name, [&started, name] { started.push_back(name); });
        }
        applyBuildConfiguration(thisBuild());
        // Comes after applyBuildConfiguration so that the case's channel is the one in force when
        // the start begins.
        Game_SDK = c.sdk;
        startOn(c.platform);
        ASSERT_EQ(loaderNextStep(), 19);
        if (c.login) {
            ASSERT_TRUE(getLoginMainNode());
            EXPECT_EQ(game->getMainUI(), getLoginMainNode());
            EXPECT_FALSE(serverSelectRoot());
        } else {
            EXPECT_FALSE(getLoginMainNode());
            EXPECT_TRUE(onScene(serverSelectRoot()));
            EXPECT_EQ(serverUiVisible(), c.controlsShown);
        }
        // Compares the order as well as the names: for UC the login entry must start before the
        // account poll.
        EXPECT_EQ(started, c.entries);
        const auto calls = bridge::phone().callNames();
        // The first two cases each expect exactly one call, so the phone's record of calls has to
        // start empty for every case.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "AppController.gameLogin"),
                  c.gameLogin ? 1 : 0);
        // The notice comes on top of the first screen everywhere but on iOS.
        EXPECT_EQ(onScene(noticeRoot()), !engine::isIOS(c.platform));
    }
}

TEST_F(StartupTest, AStepWhoseTableDoesNotLoadRunsAgainAtTheNextTick) {
    // The update folder gets its own copy of one table. Row 1 is well formed, while row 2 has a
    // list where a text belongs, which makes the whole table fail to load.
    const auto update = dir_ / "update";
    std::filesystem::create_directories(update / "res" / "config");
    const auto broken = update / "res" / "config" / "mydb_quanfu.json";
    std::ofstream(broken) << R"({"1": {"Name": "全服"}, "2": {"Name": ["a list"]}})";
    engine::files().setUpdateFolder(update.string());
    restartOn(P::Android);
    runFunctionMain();
    ticks(3);
    // Three ticks have passed and the counter is still 1: a failed step is not counted, so each
    // tick tries the same step again.
    EXPECT_EQ(loaderNextStep(), 1);
    // The modules before the table stayed loaded; the step stopped at the table.
    EXPECT_TRUE(isModuleLoaded("src/tools/SysMsgBoxUtilClass"));
    EXPECT_FALSE(isModuleLoaded("src/effect3D/effect_UI"));
    ASSERT_FALSE(errors.empty());
    // The report must name the file, the row and the field, so that a bad table can be found from
    // the message alone.
    EXPECT_NE(errors.front().find(broken.string()), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("row \"2\": field \"Name\""), std::string::npos);

    // Opening the file again empties it, and the temporary stream closes at the end of the
    // statement, so the corrected text is on disk before the next tick reads it.
    std::ofstream(broken) << R"({"1": {"Name": "全服"}})";
    ticks(1);
    EXPECT_EQ(loaderNextStep(), 2);
    ASSERT_TRUE(findDataTable("mydb_quanfu"));
    EXPECT_EQ(findDataTable("mydb_quanfu")->row(1)->text("Name"), "全服");
    // Steps 2 to 17 take 16 ticks and the first screen takes one more, so the failure cost only
    // the three ticks spent on it.
    ticks(17);
    EXPECT_EQ(loaderNextStep(), 19);
    EXPECT_TRUE(onScene(serverSelectRoot()));
}

TEST_F(StartupTest, ATickThatFindsTheLoginScreenOpenCountsItsStepWithoutRunningIt) {
    restartOn(P::Android);
    runFunctionMain();
    // Before step 13 the login screen's module is not loaded: an open screen changes nothing.
    SetMainUI(UI_Login());
    ticks(1);
    EXPECT_EQ(loaderNextStep(), 2);
    EXPECT_TRUE(isModuleLoaded("src/Main/UI_FUNCTION"));
    CloseUI_Login();
    // Runs steps 2 to 13. Step 13 loads the login screen's module, and from then on an open login
    // screen makes the loader skip.
    ticks(12);
    ASSERT_EQ(loaderNextStep(), 14);
    ASSERT_TRUE(isModuleLoaded(kLoginScreenModule));
    SetMainUI(UI_Login());
    // Steps 14 and 15 are counted but not run, so the counter reaches 16 while the two modules
    // checked below stay unloaded.
    ticks(2);
    EXPECT_EQ(loaderNextStep(), 16);
    EXPECT_FALSE(isModuleLoaded("src/Main/gameLogic/CommonShopManager"));
    EXPECT_FALSE(isModuleLoaded("src/fv/GoldNum"));
    CloseUI_Login();
    // The loader goes on from 16 without returning to the skipped steps: two ticks for steps 16
    // and 17, and one for the first screen.
    ticks(3);
    EXPECT_EQ(loaderNextStep(), 19);
    EXPECT_TRUE(isModuleLoaded("src/SuperEquip/SuperEquip_Msg"));
}

TEST_F(StartupTest, TheDebugOverlayOpensOnWindowsOrWithTheStoredCheatSwitch) {
    struct Case {
        P platform;
        const char* cheat;
        bool developer;
        bool overlay;
    };
    // Outside Windows the overlay needs both the developer features and the stored text "True",
    // matched by case: "true" and an empty text leave it closed. Windows opens it with neither.
    const Case cases[] = {
        {P::Android, "True", true, true},   {P::Android, "true", true, false},
        {P::Android, "True", false, false}, {P::IPhone, "True", true, true},
        {P::IPhone, "", true, false},       {P::Windows, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::targetPlatformName(c.platform) + std::string(" ") + c.cheat +
                     (c.developer ? " developer" : " release"));
        resetClientState();
        engine::Director::instance().reset();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        defineClientModules();
        ASSERT_TRUE(require(kPerLoadModule));
        applyBuildConfiguration(thisBuild());
        setDeveloperFeatures(c.developer);
        // Stored after the state reset and before the start, because the overlay is decided during
        // the start.
        Save_Local_Data(0, "Cheat", c.cheat);
        startOn(c.platform);
        ASSERT_EQ(loaderNextStep(), 19);
        EXPECT_EQ(debugOverlay().exists(), c.overlay);
    }
}

}  // namespace
