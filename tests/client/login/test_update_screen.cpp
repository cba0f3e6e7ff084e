// The update screen against a file server on the loopback interface, on the virtual clock: the
// splash leads to one check; the shipped packs are unpacked first (a failure leaves its line on
// the info text and the check runs all the same); a new version is offered, downloaded,
// installed and handed over; every failure ends in its message box whose buttons leave the
// game; the base package of the build configuration decides "too old"; on iOS the review-state
// answer decides whether the version file is fetched at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/frame/BuildConfig.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/login/Entry.h"
#include "client/login/UpdateScreen.h"
#include "client/login/UpdateView.h"
#include "client/support/FrameFixture.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"
#include "native/UpdateTestSupport.h"
#include "native/update/CResourceDownload.h"
#include "native/update/UpdateFolder.h"
#include "native/update/UpdateSettings.h"

using namespace client;
using updatetest::FileServer;
namespace fs = std::filesystem;

namespace {

constexpr const char* kVersionPath = "/update/version.ini";

// Gives each test its own folders, a file server and a fresh game scene. The main module is
// replaced by a counter, so a run that gets through the update shows as handOvers going up.
class UpdateScreenTest : public testsupport::FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        dir = dir_ / "update";
        fs::create_directories(dir / "res");
        fs::create_directories(dir / "scratch");
        engine::files().setWritableFolderOverride((dir / "home").string());
        engine::files().setResourceRoot((dir / "res").string());
        engine::files().setUpdateFolder("");
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        game = native::GameDirector::getInstance().get_game_scene();
        ASSERT_GT(
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/startup/update.json"), 0);
        applyBuildConfiguration(thisBuild());
        engine::setErrorHandler([](const std::string&, const std::string&) {});
        // The hand-over is seen as the request for the main module; the loader is not run.
        defineModule(kMainModule, [this] {
            ++handOvers;
            // The count goes up before the throw, so a hand-over is recorded although the module
            // never loads.
            throw engine::ScriptError("the loader is not part of these tests");
        });
        DOWNLOAD_STORAGE_PATH = native::update::settings::kUpdateFolderName;
        DOWNLOAD_BASE_PATH = server.url(kVersionPath);
        ResourceDownload_Instance = &native::update::CResourceDownload::getInstance();
        // init() comes after the paths and the download instance are set. A test that changes
        // DOWNLOAD_BASE_PATH afterwards calls it again.
        GameUpdateTool::init();
    }
    void TearDown() override {
        // Requests still under way are finished first, so that no answer reaches client state that
        // has been reset. The base class goes last because it was set up first.
        engine::http().waitIdle();
        resetClientState();
        native::GameDirector::getInstance().reset();
        engine::files().setWritableFolderOverride("");
        engine::files().setResourceRoot("");
        engine::files().setUpdateFolder("");
        FrameFixture::TearDown();
    }

    void open() { PushUI(createUpdateGameView()); }

    // Frames with HTTP answers let in between, until done() holds (bounded).
    bool pumpUntil(const std::function<bool()>& done, int rounds = 600) {
        // Network answers come in real time while the screen lives on virtual time, so each round
        // waits for the network and then plays one frame. A condition that already holds costs no
        // frame. done() is asked again at the end, so it must bear being repeated.
        for (int i = 0; i < rounds && !done(); ++i) {
            engine::http().waitIdle();
            frames(1);
        }
        return done();
    }
    // Past the splash: its wait and fade, then the frame of the check step.
    void pastSplash() { frames(160); }

    // Null when the screen is closed or the widget is not found. shown() turns both into false, so
    // a false from it does not prove that the widget exists.
    engine::Node* widget(int tag) const {
        return updateGameView() ? FindWidByTag(updateGameView(), tag, kUpdateLayout) : nullptr;
    }
    bool shown(int tag) const { return widget(tag) && widget(tag)->isVisible(); }
    std::string info() const {
        auto* text = dynamic_cast<engine::Text*>(widget(kUpdateInfoTag));
        return text ? text->getString() : "";
    }
    std::string boxText() const {
        engine::Node* box = updateMsgBox();
        auto* label =
            box ? dynamic_cast<engine::Text*>(FindWidgetByName(box, kMsgBoxTextName)) : nullptr;
        return label ? label->getString() : "";
    }
    bool warningShown() const {
        engine::Node* box = updateMsgBox();
        engine::Node* warning =
            box ? FindWidByTag(box, kMsgBoxWarningTag, kUpdateMsgBoxLayout) : nullptr;
        return warning && warning->isVisible();
    }
    void tapBox(int tag) {
        // A failed ASSERT in a helper ends the helper and not the calling test, so after a missing
        // box the caller goes on with its next line.
        ASSERT_TRUE(updateMsgBox());
        engine::Node* button = FindWidByTag(updateMsgBox(), tag, kUpdateMsgBoxLayout);
        ASSERT_TRUE(button);
        const engine::Size size = button->getContentSize();
        engine::input().tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    void tapScreen() { engine::input().tap({480, 320}); }

    // A signed version file and its pack on the server.
    void servePack(int version, int minBase, const std::map<std::string, std::string>& files) {
        fs::path src = dir / "scratch" / "src";
        fs::path out = dir / "scratch" / "out";
        fs::remove_all(src);
        fs::remove_all(out);
        for (const auto& [path, content] : files) updatetest::writeFile(src / path, content);
        native::update::PackOptions options;
        options.version = version;
        options.minBaseVersion = minBase;
        options.packName = "update.zip";
        std::string error;
        ASSERT_TRUE(native::update::buildPack(src, out, options, updatetest::testKey(), error))
            << error;
        // The server is given copies of the two files, so a test can replace the served pack and
        // leave the version file describing the good one.
        server.set(kVersionPath, updatetest::readFile(out / "version.ini"));
        server.set("/update/update.zip", updatetest::readFile(out / "update.zip"));
    }
    // With nothing installed the version counts as 0, so a served version 0 is not newer and the
    // check goes on to the hand-over without an offer.
    void serveNothingNew() { servePack(0, 0, {{"a.txt", "a"}}); }

    FileServer server;
    fs::path dir;
    native::GameScene* game = nullptr;
    int handOvers = 0;
};

TEST_F(UpdateScreenTest, SplashStartsOneCheckThenANewVersionIsInstalledAndHandedOver) {
    // The pack asks for base package 57, which the build configuration meets. The shipped
    // item.json has other content, so the read at the end tells which copy wins.
    servePack(3, 57, {{"config/item.json", "updated"}});
    updatetest::writeFile(dir / "res" / "config" / "item.json", "shipped");
    open();
    ASSERT_TRUE(updateGameView());
    EXPECT_FALSE(shown(kUpdateInfoTag));
    EXPECT_FALSE(shown(kUpdateInfoBackTag));

    // The splash waits 1.5 s and fades over 1 s before it starts the check.
    frames(140);
    // At 60 frames a second, 140 frames are about 2.3 s, just short of the 2.5 s of wait and fade.
    EXPECT_EQ(server.count(kVersionPath), 0);
    // A tap on the splash starts it; the start button under it starts nothing more.
    tapScreen();
    EXPECT_FALSE(shown(kUpdateSplash2Tag));
    engine::input().tap({480, 235});
    EXPECT_FALSE(shown(kUpdateStartTag));
    frames(2);
    tapScreen();
    ASSERT_TRUE(pumpUntil([&] { return updateMsgBox() != nullptr; }));
    frames(200);
    engine::http().waitIdle();
    // The tap at the start button's place, one more tap and 200 frames, longer than the splash's
    // own timer, have all had their chance to start another check.
    EXPECT_EQ(server.count(kVersionPath), 1);
    EXPECT_TRUE(isupdateOver) << "an unpack run without shipped packs has all of them in place";

    EXPECT_EQ(boxText(),
              "检测到新版本更新，本次更新包大小约为1K，点击确认即可进行下载更新，点击取消退出游戏");
    EXPECT_TRUE(warningShown());
    EXPECT_FALSE(shown(kUpdateCheckingTag));

    tapBox(kMsgBoxConfirmTag);
    EXPECT_FALSE(updateMsgBox());
    EXPECT_TRUE(shown(kUpdateInfoTag));
    ASSERT_TRUE(pumpUntil([&] { return handOvers > 0; }));
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(info(), "正在安装，请勿退出... 100%");
    std::string item;
    ASSERT_TRUE(engine::files().readFile("res/config/item.json", item));
    EXPECT_EQ(item, "updated");
    EXPECT_FALSE(engine::Director::instance().hasEnded());
}

struct FailureCase {
    const char* name;
    // Serves what the case needs on the server; may point the version file elsewhere.
    std::function<void(UpdateScreenTest&, FileServer&)> serve;
    std::string text;
    bool offered;  // the new version is offered (and confirmed) before the failure
    int leaveBy;   // the box button tapped
};

// GoogleTest prints a parameter through this function when it finds it in the type's namespace;
// otherwise a failing case would be shown as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class UpdateFailures : public UpdateScreenTest,
                       public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UpdateFailures, EndInTheirMessageBoxWhoseButtonsLeaveTheGame) {
    const FailureCase& c = GetParam();
    c.serve(*this, server);
    // SetUp has already called init(), but serve may have changed DOWNLOAD_BASE_PATH since.
    GameUpdateTool::init();
    open();
    pastSplash();
    // For an offered version the first box is the offer. Confirming closes it, so the wait below
    // is met by the failure's own box.
    if (c.offered) {
        ASSERT_TRUE(pumpUntil([&] { return updateMsgBox() != nullptr; }));
        tapBox(kMsgBoxConfirmTag);
    }
    ASSERT_TRUE(pumpUntil([&] { return updateMsgBox() != nullptr; }));
    EXPECT_EQ(boxText(), c.text);
    EXPECT_FALSE(warningShown());
    EXPECT_EQ(handOvers, 0);
    EXPECT_TRUE(native::update::installedVersion(dir / "home" / "lanYuanUpdateDownLoad") == 0);
    // The crafted entry goes two folders up. From home/lanYuanUpdateDownLoad that is dir, and from
    // a folder inside it that is home, so both places are looked at.
    EXPECT_FALSE(fs::exists(dir / "escape.txt"));
    EXPECT_FALSE(fs::exists(dir / "home" / "escape.txt"));

    tapBox(c.leaveBy);
    EXPECT_FALSE(updateMsgBox());
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    EveryFailure, UpdateFailures,
    ::testing::Values(
        FailureCase{"corrupt pack",
                    [](UpdateScreenTest& t, FileServer& server) {
                        t.servePack(4, 0, {{"a.txt", updatetest::noise(3000, 1)}});
                        std::string pack = updatetest::readFile(t.dir / "scratch/out/update.zip");
                        // One byte in the middle changes and the length stays the same, so the
                        // damage shows only when the content is checked. The version file is
                        // untouched, so the offer is still made.
                        pack[pack.size() / 2] ^= 0x5a;
                        server.set("/update/update.zip", pack);
                    },
                    "更新资源下载有误，请退出重试", true, kMsgBoxConfirmTag},
        FailureCase{"bad signature",
                    [](UpdateScreenTest&, FileServer& server) {
                        // The signature is refused before any offer, so the pack is not needed and
                        // is not even put on the server.
                        const std::string pack = "not looked at";
                        server.set(kVersionPath, updatetest::signedVersion(4, 0, "update.zip", pack,
                                                                           {{"a.txt", "a"}},
                                                                           updatetest::otherKey()));
                    },
                    "更新资源下载有误，请退出重试", false, kMsgBoxCancelTag},
        FailureCase{"entry escaping its folder",
                    [](UpdateScreenTest& t, FileServer& server) {
                        // Here signature and pack belong together, so the download passes and it
                        // is the unpacking that has to refuse the second entry.
                        const std::string pack = updatetest::craftZip(
                            t.dir / "scratch", {{"a.txt", "a"}, {"../../escape.txt", "x"}});
                        server.set("/update/update.zip", pack);
                        server.set(kVersionPath, updatetest::signedVersion(4, 0, "update.zip", pack,
                                                                           {{"a.txt", "a"}}));
                    },
                    "更新资源解压失败", true, kMsgBoxConfirmTag},
        FailureCase{"failed download",
                    [](UpdateScreenTest& t, FileServer& server) {
                        t.servePack(4, 0, {{"a.txt", "a"}});
                        server.set("/update/update.zip", FileServer::Route{"gone", 404});
                    },
                    "网络不太给力，更新失败，请检查网络后再试", true, kMsgBoxCancelTag},
        FailureCase{"unreachable version file",
                    [](UpdateScreenTest&, FileServer&) {
                        DOWNLOAD_BASE_PATH = FileServer::unreachable(kVersionPath);
                    },
                    "网络不太给力，请检查网络后再试", false, kMsgBoxConfirmTag}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        std::string name = info.param.name;
        // GoogleTest takes letters, digits and underscores in these names, so "corrupt pack"
        // becomes "corrupt_pack". The cast matters because isalnum is undefined for a negative
        // char.
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(UpdateScreenTest, TheBaseOfTheBuildConfigurationDecidesTooOld) {
    // The pack asks for 240, more than the configured base package, so the check ends in a message
    // and no offer is made.
    servePack(4, 240, {{"a.txt", "a"}});
    open();
    pastSplash();
    ASSERT_TRUE(pumpUntil([&] { return updateMsgBox() != nullptr; }));
    EXPECT_EQ(boxText(), "您的游戏版本过旧，请前应用市场往下载新版游戏");
    EXPECT_FALSE(warningShown());

    // A newer base package set at run time reaches the next check.
    Game_BasePKG_Ver = 240;
    // A check can be started without the splash. The base has to be at least what the pack asks
    // for: 240 is enough for 240, and 239 below is not.
    GameUpdateTool::checkUpdate();
    ASSERT_TRUE(pumpUntil([&] { return boxText().find("检测到新版本更新") == 0; }));

    Game_BasePKG_Ver = 239;
    GameUpdateTool::checkUpdate();
    // The offer from the previous check has not been answered, so waiting for just any box could
    // end too early; the start of the text tells the new message from it.
    ASSERT_TRUE(pumpUntil([&] { return boxText().find("您的游戏版本过旧") == 0; }));
    tapBox(kMsgBoxConfirmTag);
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    EXPECT_EQ(handOvers, 0);
}

TEST_F(UpdateScreenTest, CancellingTheNewVersionLeavesTheGameOrAsksTheIosController) {
    servePack(4, 0, {{"a.txt", "a"}});
    open();
    pastSplash();
    ASSERT_TRUE(pumpUntil([&] { return updateMsgBox() != nullptr; }));
    Game_Tgt = "IOS";
    tapBox(kMsgBoxCancelTag);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    // On iOS the game does not end itself; the exact list shows one bridge call and no other. This
    // half comes first because the Android half ends the director.
    EXPECT_EQ(bridge::phone().callNames(), std::vector<std::string>{"AppController.exitGame"});

    Game_Tgt = "Android";
    GameUpdateTool::checkUpdate();
    ASSERT_TRUE(pumpUntil([&] { return updateMsgBox() != nullptr; }));
    tapBox(kMsgBoxCancelTag);
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    EXPECT_EQ(handOvers, 0);
}

TEST_F(UpdateScreenTest, AFailedUnpackLeavesItsLineAndTheCheckStillRuns) {
    // A shipped pack whose version file is not signed by the build's key.
    const std::string pack = updatetest::craftZip(dir / "scratch", {{"a.txt", "a"}});
    // Shipped packs are looked for under packs in the resource folder. This one is intact and is
    // refused for its signature.
    updatetest::writeFile(dir / "res" / "packs" / "base.zip", pack);
    updatetest::writeFile(dir / "res" / "packs" / "base.ini",
                          updatetest::signedVersion(1, 0, "base.zip", pack, {{"a.txt", "a"}},
                                                    updatetest::otherKey()));
    serveNothingNew();
    open();
    pastSplash();
    ASSERT_TRUE(pumpUntil([&] { return handOvers > 0; }));
    EXPECT_EQ(server.count(kVersionPath), 1);
    EXPECT_FALSE(isupdateOver);
    // Asked first, because two empty strings would satisfy the comparison that follows.
    EXPECT_FALSE(unpackFailureLine().empty());
    EXPECT_EQ(info(), unpackFailureLine());
    EXPECT_TRUE(shown(kUpdateInfoTag)) << "the line stays up while the client loads";
    EXPECT_TRUE(shown(kUpdateLoadingTag));
    EXPECT_FALSE(updateMsgBox());
}

TEST_F(UpdateScreenTest, ShippedPacksAreUnpackedBeforeTheCheck) {
    {
        fs::path src = dir / "scratch" / "shipped";
        updatetest::writeFile(src / "config" / "a.json", "shipped pack");
        updatetest::writeFile(src / "config" / "b.json", "shipped pack");
        native::update::PackOptions options;
        options.packName = "base.zip";
        options.versionFileName = "base.ini";
        std::string error;
        ASSERT_TRUE(native::update::buildPack(src, dir / "res" / "packs", options,
                                              updatetest::testKey(), error))
            << error;
    }
    serveNothingNew();
    open();
    pastSplash();
    ASSERT_TRUE(pumpUntil([&] { return handOvers > 0; }));
    EXPECT_TRUE(isupdateOver);
    EXPECT_EQ(g_updateResourceNum, 2);
    EXPECT_EQ(g_updatedResourceTotal, 2);
    EXPECT_FALSE(shown(kUpdateInfoTag));
    EXPECT_TRUE(shown(kUpdateLoadingTag));
    std::string a;
    // The test put no config/a.json into the resource folder itself, so this read has to find the
    // unpacked copy.
    ASSERT_TRUE(engine::files().readFile("config/a.json", a));
    EXPECT_EQ(a, "shipped pack");
}

TEST_F(UpdateScreenTest, UnpackAndManagerEventsAsTheScreenShowsThem) {
    open();
    // The handler is called directly with made-up events: a code, then the files done and the
    // files in all. Code 1 is progress.
    DownloadRes_onEvent("uncompress", 1, 3, 0, "");
    EXPECT_EQ(info(), "正在安装，请勿退出... 0%") << "no total counts as 0%";
    EXPECT_TRUE(shown(kUpdateInfoTag));
    DownloadRes_onEvent("uncompress", 1, 2, 3, "");
    // 2 of 3 is 66.67 percent; the fraction is cut off, not rounded.
    EXPECT_EQ(info(), "正在安装，请勿退出... 66%");
    EXPECT_EQ(g_updateResourceNum, 2);
    EXPECT_EQ(g_updatedResourceTotal, 3);
    updateGameView_loadingVisible(true);
    DownloadRes_onEvent("uncompress", 11, 0, 0, "");
    EXPECT_FALSE(shown(kUpdateLoadingTag));
    // Had one of these codes been taken as progress, 1 of 1 would have shown 100%.
    for (int ignored : {0, 5, 7, 8, 10}) DownloadRes_onEvent("uncompress", ignored, 1, 1, "");
    EXPECT_EQ(info(), "正在安装，请勿退出... 66%");
    EXPECT_EQ(server.count(kVersionPath), 0);

    struct Size {
        long long kb;
        const char* text;
    };
    // Sizes come in kilobytes and change to whole megabytes at 1024. The rest is cut off: 1536 /
    // 1024 = 1.5 is shown as 1M.
    for (const Size& s : {Size{500, "500K"}, Size{1023, "1023K"}, Size{1024, "1M"},
                          Size{1536, "1M"}, Size{2048, "2M"}}) {
        EXPECT_EQ(updateSizeText(s.kb), s.text);
    }
    EXPECT_FALSE(updateErrorText(2)) << "no new version shows nothing";
    EXPECT_EQ(*updateErrorText(0), "创建更新目录失败");
    EXPECT_EQ(*updateErrorText(1), "网络不太给力，更新失败，请检查网络后再试。");
    EXPECT_EQ(*updateErrorText(3), "更新资源解压失败");
}

struct ReviewCase {
    const char* name;
    std::string answer;
    bool configured;
    bool review;
};

void PrintTo(const ReviewCase& c, std::ostream* os) { *os << c.name; }

class ReviewState : public UpdateScreenTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewState, DecidesWhetherTheVersionFileIsFetched) {
    const ReviewCase& c = GetParam();
    engine::setTargetPlatform(engine::TargetPlatform::IPhone);
    Game_Tgt = "IOS";
    IOS_APP_ID = 1102000239;
    IOS_APPVerID = "1.2.8";
    Game_IOS_DEBUG = c.configured;
    server.set("/apple_apiln/chenkstate.php", c.answer);
    setIosServiceHost(server.url("/"));
    // Both paths have to end in the hand-over for the wait below. Out of review the version file
    // is fetched and holds nothing new; in review it is left alone.
    serveNothingNew();
    open();
    pastSplash();
    ASSERT_TRUE(pumpUntil([&] { return handOvers > 0; }));
    EXPECT_EQ(server.count("/apple_apiln/chenkstate.php"), 1);
    EXPECT_EQ(Game_IOS_DEBUG, c.review);
    EXPECT_EQ(server.count(kVersionPath), c.review ? 0 : 1);
    EXPECT_TRUE(shown(kUpdateLoadingTag));
}

// A record's values are joined with a dash in the order they are written and compared with
// 1102000239-1.2.8. Quoted and plain numbers read alike, and one matching record is enough. With
// ver first the text is 1.2.8-1102000239, which does not match. Records without a match turn the
// flag off, while an empty or unreadable answer leaves it as configured.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReviewState,
    ::testing::Values(
        ReviewCase{"OnlyRecordIsThisBuild", R"([{"appid": 1102000239, "ver": "1.2.8"}])", false,
                   true},
        ReviewCase{"SomeRecordIsThisBuild",
                   R"([{"appid": "1", "ver": "1.0"}, {"appid": "1102000239", "ver": "1.2.8"}])",
                   false, true},
        ReviewCase{"MemberOrderIsKept", R"([{"ver": "1.2.8", "appid": 1102000239}])", false, false},
        ReviewCase{"NoMatchTurnsItOff", R"([{"appid": 7}, {}])", true, false},
        ReviewCase{"EmptyAnswerKeepsTheConfiguredValue", "[]", true, true},
        ReviewCase{"UndecodableAnswerKeepsTheConfiguredValue", "<html>", false, false}),
    [](const ::testing::TestParamInfo<ReviewCase>& info) { return info.param.name; });

TEST_F(UpdateScreenTest, ReviewAnswersInEveryShape) {
    IOS_APP_ID = 5;
    IOS_APPVerID = "1";
    EXPECT_EQ(reviewBuildKey(), "5-1");
    EXPECT_EQ(reviewModeFromAnswer("[{}]"), std::optional<bool>(false)) << "a record reads -1";
    EXPECT_EQ(reviewModeFromAnswer(R"({"x": [5, "1"]})"), std::optional<bool>(true));
    EXPECT_EQ(reviewModeFromAnswer(R"([{"a": 5.0, "b": 1}])"), std::optional<bool>(true));
    // No records means no decision, which is different from false: the configured value then
    // stays.
    EXPECT_EQ(reviewModeFromAnswer("{}"), std::nullopt);
    EXPECT_EQ(reviewModeFromAnswer("5"), std::nullopt);
}

TEST_F(UpdateScreenTest, TheFirstSplashRestartsTheWaitAndClosingDropsThePendingStart) {
    serveNothingNew();
    open();
    engine::Node* first = widget(kUpdateSplash1Tag);
    ASSERT_TRUE(first);
    first->setVisible(true);
    frames(60);
    tapScreen();  // on the first splash, above the second
    EXPECT_FALSE(first->isVisible());
    frames(120);  // 3 s in all, 2 s after the restart
    // Counted from the opening, 3 s would be past the 2.5 s, so the missing request proves the
    // restart. The next 40 frames bring the new wait to about 2.7 s.
    EXPECT_EQ(server.count(kVersionPath), 0);
    frames(40);
    ASSERT_TRUE(pumpUntil([&] { return handOvers > 0; }));
    EXPECT_EQ(server.count(kVersionPath), 1);

    // A screen closed right after its check was started never runs the check.
    handOvers = 0;
    open();
    tapScreen();
    // The tap has asked for the check, which runs on a later frame; closing in between must drop
    // it.
    cloaseUpdateGameView();
    frames(10);
    engine::http().waitIdle();
    // 200 frames outlast the splash's wait and fade too, so neither the tap nor the timer is left
    // to start a check. The count of 1 comes from the first half.
    frames(200);
    EXPECT_EQ(server.count(kVersionPath), 1);
    EXPECT_EQ(handOvers, 0);
}

}  // namespace
