// The full-content download screen and its reward: the reward cells from 2-79, the state rules
// (installed, downloaded, downloading, not started), a download against a local server that
// ends in the restart prompt and is installed by the next unpack run, and the claim (2-87).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "about_logic_4.pb.h"
#include "client/support/FrameFixture.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Binding.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/hud/MainHud.h"
#include "client/items/BagCell.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/login/Entry.h"
#include "client/login/FullDownload.h"
#include "client/login/UpdateScreen.h"
#include "client/world/ControlPin.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"
#include "native/UpdateTestSupport.h"
#include "native/update/CResourceDownload.h"
#include "native/update/UpdateSettings.h"

using namespace client;
namespace fs = std::filesystem;

namespace {

// Messages the screen shows, as kinds that show nothing but are remembered for 60 s.
const char* kMessages = R"({
  "380087": {"CONTENT": "开始下载", "ENUM_TIPS_TYPE": 7, "ENUM_TIPS_POS": 2, "frequency": 60},
  "80001": {"CONTENT": "领取失败", "ENUM_TIPS_TYPE": 7, "ENUM_TIPS_POS": 2, "frequency": 60},
  "80002": {"CONTENT": "已领取", "ENUM_TIPS_TYPE": 7, "ENUM_TIPS_POS": 2, "frequency": 60}
})";
// Icon ids differ from item ids, so a test can tell which of the two a list holds: item 1001001
// must come back from downloadRewardIcons() as 11001. SetUp asserts the number of rows, so a row
// added here changes that count too.
const char* kItems = R"({
  "1001001": {"szName": "回春丹", "nQuality": 0, "IconID": 11001},
  "1001002": {"szName": "聚灵丹", "nQuality": 1, "IconID": 11002},
  "2010070": {"szName": "青锋剑", "nQuality": 2, "IconID": 12070},
  "3000101": {"szName": "灵石", "nQuality": 4, "IconID": 13101}
})";

// Builds the body of a 2-79 announcement. The order of items is the order in which the tests
// expect them in the cells, from slot 11 up; got is the claimed flag, 0 or 1.
netData::stDownloadPrize prize(std::vector<std::pair<int, int>> items, int got) {
    netData::stDownloadPrize p;
    for (auto [id, count] : items) {
        auto* item = p.add_iteminfos();
        item->set_itemid(id);
        item->set_itemnum(count);
    }
    p.set_got(got);
    return p;
}

// Every text drawn under node (labels and rich-text pieces), in tree order.
std::string texts(const engine::Node* node) {
    std::string out;
    // The cast is null for nodes that draw no text, and those add nothing. Pieces are joined
    // without a separator, and visibility is not looked at, so a hidden label still counts.
    if (auto* t = dynamic_cast<const engine::Text*>(node)) out += t->getString();
    for (const auto& child : node->getChildren()) out += texts(child.get());
    return out;
}

// The download state lives in globals and singletons (the flags, the file counts, the downloader,
// the director), so each test has to start from and return to a known state. The helpers look
// widgets up anew on every call because the screen is closed and reopened within a test.
class FullDownloadTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        // Downloads and installed packs go under the test's own folder, not the folder of the
        // machine's user.
        engine::files().setWritableFolderOverride((dir_ / "home").string());
        engine::files().setUpdateFolder({});
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_GT(loadLayoutFile("res/layout/main/full_download.json"), 0);
        // The exact counts prove that every row was taken. A dropped row would otherwise surface
        // later as a missing message or an empty cell.
        ASSERT_EQ(loadSysMsgText(kMessages, "test"), 3);
        ASSERT_EQ(loadItemBaseText(kItems, "test"), 4);
        loadDownloadResourceFiles();
        ResourceDownload_Instance = &native::update::CResourceDownload::getInstance();
        // The downloader reports through this handler; the tests then watch the client's globals,
        // such as isdownLoadOver, for the result.
        ResourceDownload_Instance->registerScriptHandler(DownloadRes_onEvent);
        // The route table binds these two on the game-server login.
        bindMsg(2, 79, CallBack_2_79);
        bindMsg(2, 87, CallBack_2_87);
    }
    void TearDown() override {
        // Requests still running must end first: a late one could otherwise report to a client
        // that has been reset, or work with folders that are already put back.
        engine::http().waitIdle();
        resetClientState();
        native::GameDirector::getInstance().reset();
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        engine::files().setWritableFolderOverride({});
        FrameFixture::TearDown();
    }

    // UI_gameNextVersion() only builds the screen, and returns null when it refuses; the caller
    // has to push the root. A failed assertion here leaves this helper, not the test that called
    // it.
    void open() {
        engine::Node* root = UI_gameNextVersion();
        ASSERT_TRUE(root);
        PushUI(root);
    }
    // Null while the screen is closed, which makes shown() and active() false and text() empty. A
    // negative check therefore also passes when the widget is missing.
    engine::Node* widget(int tag) const {
        engine::Node* root = g_getGameNextVersionUI();
        return root ? FindWidByTag(root, tag, kNextVersionLayout) : nullptr;
    }
    bool shown(int tag) const { return widget(tag) && widget(tag)->isVisible(); }
    std::string text(int tag) const { return widget(tag) ? texts(widget(tag)) : ""; }
    // A button counts as active only if it takes touches and is not drawn with the paint look's
    // shader, so a button that is dead but looks alive, or the reverse, is reported as inactive.
    bool active(int tag) const {
        auto* w = dynamic_cast<engine::Widget*>(widget(tag));
        return w && w->isTouchEnabled() && lookTarget(w)->getShaderProgram() != paintLookProgram();
    }
    // Taps the widget's centre through the input system, so the press takes the same path as a
    // player's touch instead of calling the button's handler.
    void tap(int tag) {
        engine::Node* w = widget(tag);
        ASSERT_TRUE(w);
        const engine::Size size = w->getContentSize();
        engine::input().tap(w->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // A filled slot has a bag cell as its child named "sender"; null means that the slot is empty
    // or the screen is closed.
    CBagCell* cell(int slot) const {
        engine::Node* s = widget(slot);
        return s ? dynamic_cast<CBagCell*>(s->getChildByName("sender")) : nullptr;
    }
    // Looks through the remembered messages, so it answers "shown recently", not "on screen now".
    // A check that a message is absent must come before anything that may show it.
    bool messageShown(int id) const {
        for (const auto& r : sysMsgRecentList()) {
            if (r._nMsgId == id) return true;
        }
        return false;
    }
    // The icons flying to the bag: 64 x 64 holders on the running scene.
    static std::vector<engine::NodeHandle> flyingIcons() {
        std::vector<engine::NodeHandle> out;
        for (const auto& child : engine::Director::instance().runningScene()->getChildren()) {
            // The size is the only mark of a flying icon here: another 64 x 64 node placed
            // directly on the scene would be counted too.
            const engine::Size size = child->getContentSize();
            if (size.width == 64 && size.height == 64) out.emplace_back(child.get());
        }
        return out;
    }
    // Each round lets the requests finish and then runs one frame, so that their results can reach
    // the client. The condition is tested before the first round, so one that already holds costs
    // no frame; after the last round the result says whether it was met.
    bool pumpUntil(const std::function<bool()>& done, int rounds = 600) {
        for (int i = 0; i < rounds && !done(); ++i) {
            engine::http().waitIdle();
            frames(1);
        }
        return done();
    }
};

TEST_F(FullDownloadTest, RewardCellsFollowTheLatestAnnouncement) {
    open();
    EXPECT_FALSE(isPushBarEnabled()) << "the joystick is off while the screen is open";
    for (int slot : kNextCellTags) EXPECT_FALSE(cell(slot)) << "no reward record yet";
    // This is an empty optional, meaning no record. A record that is not yet claimed holds 0 and
    // would count as true here.
    EXPECT_FALSE(g_getActionGot());
    EXPECT_EQ(text(kNextWifiTag), "建议在WIFI网络下载新版本");
    EXPECT_NE(text(kNextIntroTag).find("80级"), std::string::npos);

    socket.feed(make_cmd(2, 79), prize({{1001001, 5}, {2010070, 1}, {3000101, 20}}, 0));
    EXPECT_FALSE(cell(11)) << "nothing is redrawn until the next refresh";
    UpdateUI_gameNextVersion();
    // Fatal, because the lines below dereference the cells.
    ASSERT_TRUE(cell(11) && cell(12) && cell(13));
    EXPECT_FALSE(cell(14));
    EXPECT_EQ(cell(11)->modelId(), 1001001);
    EXPECT_EQ(cell(13)->num()->getString(), "20");
    EXPECT_EQ(downloadRewardIcons(), (std::vector<int>{11001, 12070, 13101}));
    EXPECT_EQ(downloadRewardCentres().size(), 3u);
    EXPECT_EQ(g_getActionGot(), std::optional<int>(0));

    // A second announcement replaces the items, the flag and the icons.
    socket.feed(make_cmd(2, 79), prize({{1001002, 2}}, 1));
    UpdateUI_gameNextVersion();
    EXPECT_EQ(cell(11)->modelId(), 1001002);
    // The shorter list has to empty slot 12, which the first announcement had filled.
    EXPECT_FALSE(cell(12));
    EXPECT_EQ(downloadRewardIcons(), std::vector<int>{11002});
    EXPECT_EQ(g_getActionGot(), std::optional<int>(1));

    tap(kNextCloseTag);
    EXPECT_FALSE(g_getGameNextVersionUI());
    EXPECT_TRUE(isPushBarEnabled());
}

TEST_F(FullDownloadTest, StateRules) {
    // The first six values are the state put in, the rest what the screen must show. n and t are
    // the finished and total file counts, -1 before a download. downloadActive and claimActive are
    // compared only when their button is shown.
    struct Case {
        const char* name;
        bool installed, downloaded, started;
        int n, t, got;
        bool download, downloadActive, claim, claimActive, downloading;
        std::string progress, hint;
    };
    // Progress is n of t: 1 of 4 gives 25%, and -1 of -1 gives 0%. Installed overrides the counts,
    // so the first row shows 100% with -1 of -1. In the last row 4 of 4 gives 100% and the restart
    // hint, but without the downloaded flag the spent download button stays and no claim button
    // appears.
    const std::vector<Case> cases = {
        {"installed, not claimed", true, false, false, -1, -1, 0, false, false, true, true, false,
         "更新进度：100%", ""},
        {"installed and claimed", true, true, true, 3, 3, 1, false, false, true, false, false,
         "更新进度：100%", ""},
        {"downloaded", false, true, true, 3, 3, 0, false, false, true, false, false,
         "更新进度：100%", "重启游戏安装新内容领取奖励"},
        {"downloaded, claimed elsewhere", false, true, true, 3, 3, 1, false, false, true, false,
         false, "更新进度：100%", "该角色已领取过奖励，重启游戏安装新内容"},
        {"not started", false, false, false, -1, -1, 0, true, true, false, false, false,
         "更新进度：0%", "下载并安装后可领取奖励"},
        {"not started, claimed elsewhere", false, false, false, -1, -1, 1, true, true, false, false,
         false, "更新进度：0%", "该角色已领取过奖励，点击按钮更新新内容"},
        {"downloading", false, false, true, 1, 4, 0, true, false, false, false, true,
         "更新进度：25%", ""},
        {"every file in, not reported done", false, false, true, 4, 4, 0, true, false, false, false,
         false, "更新进度：100%", "重启游戏安装新内容领取奖励"},
    };
    updatetest::FileServer server;
    // The server has no such file, so the download started by a tap cannot succeed and set the
    // downloaded flag by itself.
    ResourceDownload_Instance->setDownloadUrl(server.url("/missing.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A download button once pressed stays spent, so without the reset a started case would
        // carry over into the next one.
        resetFullDownload();
        socket.feed(make_cmd(2, 79), prize({{1001001, 1}}, c.got));
        open();
        // The download button starts the download display; the case's state then applies.
        if (c.started) tap(kNextDownloadTag);
        isupdateOver = c.installed;
        isdownLoadOver = c.downloaded;
        g_downloadResourceNum = c.n;
        g_downloadResourceTotal = c.t;
        UpdateUI_gameNextVersion();
        EXPECT_EQ(shown(kNextDownloadTag), c.download);
        if (c.download) {
            EXPECT_EQ(active(kNextDownloadTag), c.downloadActive);
        }
        EXPECT_EQ(shown(kNextClaimTag), c.claim);
        if (c.claim) {
            EXPECT_EQ(active(kNextClaimTag), c.claimActive);
        }
        EXPECT_EQ(shown(kNextDownloadingTag), c.downloading);
        EXPECT_EQ(text(kNextProgressTag), c.progress);
        EXPECT_EQ(shown(kNextHintTag), !c.hint.empty());
        if (!c.hint.empty()) {
            EXPECT_EQ(text(kNextHintTag), c.hint);
            // A role that has already claimed gets its hint 20 higher, at 150 instead of 130.
            const float raise = c.got == 1 ? 20 : 0;
            engine::Node* hint = widget(kNextHintTag);
            EXPECT_FLOAT_EQ(hint->getPositionY(), 130 + raise);
        }
        CloseUI_gameNextVersion();
        // Lets this case's failed download end and report here, not in the middle of the next
        // case.
        engine::http().waitIdle();
        frames(1);
    }
}

TEST_F(FullDownloadTest, ADownloadEndsInTheRestartPromptAndTheNextUnpackInstallsIt) {
    updatetest::FileServer server;
    {
        fs::path src = dir_ / "full";
        updatetest::writeFile(src / "config" / "full.json", "the full content");
        updatetest::writeFile(src / "map" / "9001.json", "a map above level 80");
        native::update::PackOptions options;
        options.version = 1;
        options.packName = "full.zip";
        std::string error;
        ASSERT_TRUE(
            native::update::buildPack(src, dir_ / "out", options, updatetest::testKey(), error))
            << error;
        server.set(native::update::settings::kFullContentVersionPath,
                   updatetest::readFile(dir_ / "out" / "version.ini"));
        server.set("/lyj_Phone/Update_Pack/full/full.zip",
                   updatetest::readFile(dir_ / "out" / "full.zip"));
    }
    // The downloader is given only the address of the version file; it has to find full.zip from
    // what that file says.
    ResourceDownload_Instance->setDownloadUrl(
        server.url(native::update::settings::kFullContentVersionPath));
    socket.feed(make_cmd(2, 79), prize({{1001001, 1}}, 0));
    open();
    EXPECT_FALSE(UI_gameOut()) << "no prompt before the download has finished";

    tap(kNextDownloadTag);
    EXPECT_TRUE(g_getisDownLod());
    EXPECT_TRUE(messageShown(kDownloadStartedMsg));
    EXPECT_FALSE(active(kNextDownloadTag));
    EXPECT_TRUE(shown(kNextDownloadingTag));
    EXPECT_EQ(text(kNextDownloadingTag), "正在下载");
    // One dot is added about every 60 frames. The checks at 65 and 125 frames fall a little after
    // a step, not on it.
    frames(65);
    EXPECT_EQ(text(kNextDotsTag), ".");
    frames(60);
    EXPECT_EQ(text(kNextDotsTag), "..");

    ASSERT_TRUE(pumpUntil([] { return isdownLoadOver; }));
    EXPECT_EQ(g_downloadResourceNum, g_downloadResourceTotal);
    EXPECT_FALSE(shown(kNextDownloadTag));
    EXPECT_TRUE(shown(kNextClaimTag));
    EXPECT_FALSE(active(kNextClaimTag)) << "claimable only once installed";
    // The prompt has opened by itself at the end of the download. An empty optional would mean no
    // prompt; true means open and visible.
    ASSERT_EQ(GetVisibleUI_gameOut(), std::optional<bool>(true));
    engine::Node* promptText =
        FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kGameOutTextTag);
    ASSERT_TRUE(promptText);
    EXPECT_EQ(texts(promptText), "下载完成，请重启游戏进行安装。");
    EXPECT_FALSE(UI_gameOut()) << "one prompt at a time";
    std::string content;
    EXPECT_FALSE(engine::files().readFile("config/full.json", content))
        << "the new packs wait for the next start";

    // The next start's unpack checks the packs again and installs them.
    ResourceDownload_Instance->startUncompress();
    ASSERT_TRUE(pumpUntil([] { return isupdateOver; }));
    ASSERT_TRUE(engine::files().readFile("config/full.json", content));
    EXPECT_EQ(content, "the full content");
    // The claim button follows the installed flag only when the screen is drawn again.
    UpdateUI_gameNextVersion();
    EXPECT_TRUE(active(kNextClaimTag));

    // Closing the screen closes the prompt; leaving from the prompt ends the game.
    CloseUI_gameNextVersion();
    EXPECT_FALSE(GetVisibleUI_gameOut());
    // The prompt needs the download screen, so that is opened again first. The downloaded flag is
    // still set, which lets UI_gameOut() build a second prompt.
    open();
    engine::Node* prompt = UI_gameOut();
    ASSERT_TRUE(prompt);
    PushUI(prompt);
    engine::Node* leave = FindWidByTag(prompt, kGameOutLeaveTag, kGameOutLayout);
    const engine::Size size = leave->getContentSize();
    engine::input().tap(leave->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(FullDownloadTest, AFailedDownloadShowsNothing) {
    updatetest::FileServer server;
    ResourceDownload_Instance->setDownloadUrl(server.url("/missing.ini"));
    open();
    tap(kNextDownloadTag);
    const std::string before = text(kNextProgressTag);
    // Waits for the downloader to stop, since a failure never sets isdownLoadOver. The two frames
    // after it give the failure time to reach the screen.
    ASSERT_TRUE(pumpUntil([] { return !ResourceDownload_Instance->isDownloading(); }));
    frames(2);
    EXPECT_FALSE(isdownLoadOver);
    EXPECT_FALSE(GetVisibleUI_gameOut());
    EXPECT_EQ(text(kNextProgressTag), before);
    EXPECT_FALSE(active(kNextDownloadTag)) << "the download button stays spent for the run";
}

TEST_F(FullDownloadTest, ClaimingFliesTheLatestIconsOrShowsTheRefusal) {
    // The HUD's bag button, the flights' goal.
    engine::Ref<engine::Layout> hud = engine::Layout::create(engine::Size{960, 640});
    engine::Ref<engine::Layout> bag = engine::Layout::create(engine::Size{80, 80});
    bag->setTag(30573);
    bag->setPosition(850, 20);
    hud->addChild(bag.get());
    native::GameDirector::getInstance().get_game_scene()->addChild(hud.get());
    setPlayerHeadNode(hud.get());

    // Set before opening, so that the claim button is active from the first drawing.
    isupdateOver = true;
    socket.feed(make_cmd(2, 79), prize({{1001001, 1}, {2010070, 1}}, 0));
    open();
    tap(kNextClaimTag);
    ASSERT_EQ(socket.count(make_cmd(2, 87)), 1);
    EXPECT_EQ(socket.sent().back().body, "") << "the claim is sent with no field set";

    netData::stQueryDownloadPrize answer;
    // The message id is 80000 plus the code. A row for 80002 is loaded, so its absence shows that
    // the code is passed over, not that the text is missing.
    answer.set_thecode(2);
    socket.feed(make_cmd(2, 87), answer);
    EXPECT_FALSE(messageShown(80002)) << "code 2 is silent";
    answer.set_thecode(1);
    socket.feed(make_cmd(2, 87), answer);
    EXPECT_TRUE(messageShown(80001));
    EXPECT_TRUE(g_getGameNextVersionUI()) << "a refusal keeps the screen open";
    EXPECT_TRUE(active(kNextClaimTag));
    answer.set_thecode(INT32_MAX);  // its message id would pass the int range
    socket.feed(make_cmd(2, 87), answer);
    EXPECT_TRUE(g_getGameNextVersionUI());
    EXPECT_TRUE(active(kNextClaimTag));

    // Read before the acceptance, which closes the screen and its cells; the flights must start
    // from these points.
    const std::vector<engine::Vec2> centres = downloadRewardCentres();
    ASSERT_EQ(centres.size(), 2u);
    answer.set_thecode(0);
    socket.feed(make_cmd(2, 87), answer);
    EXPECT_FALSE(g_getGameNextVersionUI());
    EXPECT_TRUE(isPushBarEnabled());
    EXPECT_EQ(g_getActionGot(), std::optional<int>(1));
    const std::vector<engine::NodeHandle> icons = flyingIcons();
    ASSERT_EQ(icons.size(), 2u) << "one flying icon per reward item";
    EXPECT_FLOAT_EQ(icons[0].get()->getPositionX(), centres[0].x);
    EXPECT_FLOAT_EQ(icons[1].get()->getPositionX(), centres[1].x);
    // One flight starts every 0.25 s; each is gone 0.7 s after its start.
    frames(20);
    EXPECT_NE(icons[0].get()->getPositionX(), centres[0].x);
    EXPECT_FLOAT_EQ(icons[1].get()->getPositionX(), centres[1].x);
    frames(90);
    EXPECT_TRUE(flyingIcons().empty());
}

TEST_F(FullDownloadTest, NoScreenOnIosAndNoPromptWithoutTheScreen) {
    // With the download marked as finished, the closed screen is the only reason left for the
    // prompt to be refused.
    isdownLoadOver = true;
    EXPECT_FALSE(UI_gameOut()) << "the prompt needs the download screen";
    engine::setTargetPlatform(engine::TargetPlatform::IPad);
    EXPECT_FALSE(UI_gameNextVersion());
    // A refused screen must leave the joystick on, as there is no screen whose closing would turn
    // it back on.
    EXPECT_TRUE(isPushBarEnabled());
    engine::setTargetPlatform(engine::TargetPlatform::Windows);
    open();
    EXPECT_FALSE(UI_gameNextVersion()) << "one screen at a time";
    EXPECT_TRUE(UI_gameOut());
}

}  // namespace
