// End-to-end tests: the real client, started the way the program starts it (the build
// configuration, the game scene with message delivery hooked to the dispatcher, the start
// modules, the main module and its seventeen loader steps), headless on the virtual clock,
// against the scripted peer running in the same process on loopback. Input goes through the
// engine's synthetic touches at a widget's place on screen and typed text into the focused
// edit box. The peer's delays follow the client's virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/clan/ClanData.h"
#include "client/duels/DaoHuInfo.h"
#include "client/effects/Animation.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/DevScreens.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Reconnect.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoFight.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/Settings.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/kit/Dialogs.h"
#include "client/kit/HelpPage.h"
#include "client/kit/Keyboard.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/SysMsg.h"
#include "client/login/Channel.h"
#include "client/login/EnterGame.h"
#include "client/login/Entry.h"
#include "client/login/LoginGame.h"
#include "client/login/LoginScreen.h"
#include "client/login/LoginSettings.h"
#include "client/login/Notice.h"
#include "client/login/Roles.h"
#include "client/login/ServerList.h"
#include "client/login/ServerSelect.h"
#include "client/login/UpdateView.h"
#include "client/pets/PetDataManage.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/support/FrameFixture.h"
#include "client/treasure/DeployInfo.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoading.h"
#include "client/world/TapOffset.h"
#include "client/world/World.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "native/GameDirector.h"
#include "native/SocketEngine.h"
#include "native/update/UpdateSettings.h"
#include "tools/peer/Peer.h"

namespace e2e {

inline constexpr uint16_t cmd(int a, int b) { return static_cast<uint16_t>(b * 256 + a); }

class ClientPeerTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        client::setSendHook(nullptr);  // the real socket
        time_ = std::make_shared<peer::ManualTime>(0);
    }
    void TearDown() override {
        // As the client ends a run: the count of the images it could not load.
        engine::textureCache().logMissingSummary();
        native::SocketEngine::getInstance().stop_service();
        native::SocketEngine::getInstance().setErrorHook(nullptr);
        if (peer_) peer_->stop();
        engine::http().waitIdle();
        engine::mainQueue().drain();
        client::resetClientState();
        native::GameDirector::getInstance().reset();
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }

    // Starts the peer with a shipped scenario, or with one built on a shipped one.
    void startPeer(const std::string& scenario, const std::string& inline_ = {}) {
        peer::PeerOptions options;
        if (inline_.empty()) {
            options.scenarioPath = std::string(PEER_SCENARIO_DIR) + "/" + scenario;
        } else {
            options.scenario = peer::Json::parse(inline_);
            options.scenarioDir = PEER_SCENARIO_DIR;
        }
        options.exitAfterSeconds = 120;
        options.time = time_;
        peer_ = std::make_unique<peer::Peer>(options);
        std::string error;
        ASSERT_TRUE(peer_->start(error)) << error;
    }
    const peer::Endpoints& at() const { return peer_->endpoints(); }
    std::string httpHost() const {
        return "http://127.0.0.1:" + std::to_string(at().http.port) + "/";
    }

    // How the client finds the peer: set up by the test (its hosts, and a developer server
    // table in the update folder whose entry 7 is the peer's login server), or already pointed
    // there by the test the way the program's --services option does it (the shipped table).
    enum class Pointing { ByTest, Already };

    // Starts the client on a platform as the program does, pointed at the peer, and runs the
    // loader to its first screen.
    void startClient(engine::TargetPlatform platform = engine::TargetPlatform::Windows,
                     const client::BuildConfiguration* build = nullptr,
                     Pointing pointing = Pointing::ByTest) {
        const auto update = dir_ / "update";
        std::filesystem::create_directories(update / "config");
        if (pointing == Pointing::ByTest) {
            std::ofstream(update / "config" / "CommonConfigs.json")
                << R"({"7": {"name": "本地测试服", "IP": "127.0.0.1", "DK": )" << at().login.port
                << R"(, "Zoneid": 1}})";
        }
        engine::files().setResourceRoot(std::string(CLIENT_SOURCE_DIR) + "/res");
        engine::files().setUpdateFolder(update.string());
        engine::setTargetPlatform(platform);
        client::applyBuildConfiguration(build ? *build : client::thisBuild());
        if (engine::isIOS(platform)) client::Game_Tgt = "IOS";
        if (pointing == Pointing::ByTest) {
            client::setServiceHost(httpHost());
            client::setIosServiceHost(httpHost());
            client::loginSettings().lanTestHost = httpHost();
        }
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        client::LuaDirector::get_instance().init();
        client::loadGlobals();
        client::defineClientModules();
        if (withEntryModules_) client::defineEntryModules();
        ASSERT_TRUE(client::require(client::kPerLoadModule));
        client::runFunctionMain();
        frames(19, 0.1f);
        ASSERT_EQ(client::loaderNextStep(), 19) << "the loader did not finish";
    }

    // Frames of 1/60 s until done() holds, the peer's clock following the client's; at most
    // `seconds` of real time.
    bool until(const std::function<bool()>& done, double seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frames(1);
            time_->set(clock.now());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Runs the client for that much virtual time.
    void run(double seconds) {
        const int n = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < n; ++i) {
            frames(1);
            time_->set(clock.now());
        }
    }

    // A tap at the middle of a widget, as the player's finger.
    static void tap(const engine::Node* widget) {
        ASSERT_TRUE(widget);
        const engine::Size size = widget->getContentSize();
        engine::input().tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // Types into a box as the player does: a tap gives it the focus, then the text.
    static void type(const engine::Node* box, const std::string& text) {
        tap(box);
        engine::input().injectText(text);
    }

    static engine::Node* loginWidget(int tag) {
        return client::FindWidByTag(client::getLoginMainNode(), tag, client::kLoginLayout);
    }
    static engine::Node* noticeWidget(int tag) {
        return client::FindWidByTag(client::noticeRoot(), tag, client::kNoticeLayout);
    }
    static engine::Node* selectWidget(int tag) {
        return client::FindWidByTag(client::getServerListNode(), tag, client::kServerSelectLayout);
    }

    // Taps a server of the open server list, by its entry.
    void tapServer(int entry) {
        const std::vector<client::ServerRow>& rows = client::getServer_Item();
        int row = 0;
        bool left = true;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].tbl1.index == entry) row = static_cast<int>(i) + 1;
            if (rows[i].tbl2 && rows[i].tbl2->index == entry) {
                row = static_cast<int>(i) + 1;
                left = false;
            }
        }
        ASSERT_GT(row, 0);
        // The recycling list makes one row a frame.
        ASSERT_TRUE(until([row] { return client::UI_server_Item(row, false) != nullptr; }));
        frames(2);
        engine::Node* item = client::UI_server_Item(row, false);
        tap(client::FindWidByTag(
            item, left ? client::kServerItemLeftButtonTag : client::kServerItemRightButtonTag,
            client::kServerItemLayout));
        ASSERT_FALSE(client::getServerListMainNode());
    }

    // A widget by tag anywhere on the game scene.
    static engine::Node* onScene(int tag) {
        return client::FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }
    // A widget of the open screen built from a layout, found by the screen's root anywhere on
    // the game scene; null while no such screen shows.
    static engine::Node* onScreen(const std::string& layout, int tag) {
        engine::Node* root = rootOf(native::GameDirector::getInstance().get_game_scene(), layout);
        return root ? client::FindWidByTag(root, tag, layout) : nullptr;
    }
    static engine::Node* rootOf(engine::Node* node, const std::string& layout) {
        for (const auto& child : node->getChildren()) {
            const client::UI_Root_Data* data = client::rootData(child.get());
            if (data && data->Name == layout) return child.get();
            if (engine::Node* found = rootOf(child.get(), layout)) return found;
        }
        return nullptr;
    }
    // A button of the HUD's function menu, the menu and the button shown.
    static engine::Node* hudMenuButton(int tag) {
        engine::Node* head = client::getPlayerHeadNode();
        engine::Node* panel = client::FindWidByTagEx(head, client::hudtag::kFunctionMenuPanel);
        if (panel) panel->setVisible(true);
        engine::Node* button = client::FindWidByTagEx(head, tag);
        if (button) button->setVisible(true);
        return button;
    }
    // The HUD's clan button, its function menu shown, tapped as the player does.
    void tapHudClanButton() {
        engine::Node* head = client::getPlayerHeadNode();
        ASSERT_TRUE(head);
        client::FindWidByTagEx(head, client::hudtag::kFunctionMenuPanel)->setVisible(true);
        engine::Node* button = client::FindWidByTagEx(head, client::hudtag::kClan);
        ASSERT_TRUE(button);
        button->setVisible(true);
        run(0.2);
        tap(button);
    }
    // A button of the HUD's sliding top row, tapped as the player does: every HUD build leaves
    // the row folded behind the head panel, so the row's toggle unfolds it first and the tap
    // waits for the slide to end.
    void tapTopRowButton(int tag) {
        engine::Node* head = client::getPlayerHeadNode();
        ASSERT_TRUE(head);
        if (!client::topRowUnfolded()) {
            ASSERT_TRUE(until([] { return !client::topRowSliding(); }));
            tap(client::FindWidByTagEx(head, client::hudtag::kRowToggle));
            ASSERT_TRUE(until([] { return client::topRowUnfolded() && !client::topRowSliding(); }));
        }
        engine::Node* button = client::FindWidByTagEx(head, tag);
        ASSERT_TRUE(button && button->isVisible()) << "top-row button " << tag;
        tap(button);
    }
    // The rows of the replies' messages kept in the recent list for the whole test, so the
    // texts they showed can be read back.
    static void keepShown(std::initializer_list<int> ids) {
        std::string rows = "{";
        for (int id : ids) {
            const client::SysMsgRow* row = client::findSysMsgRow(id);
            ASSERT_TRUE(row) << id;
            rows += (rows.size() > 1 ? "," : "") + ("\"" + std::to_string(id)) +
                    "\": {\"CONTENT\": \"" + row->CONTENT +
                    "\", \"ENUM_TIPS_TYPE\": 5, \"ENUM_TIPS_POS\": 2, \"frequency\": 600}";
        }
        ASSERT_EQ(client::loadSysMsgText(rows + "}", "test"), static_cast<int>(ids.size()));
    }
    // The grid cell showing an item.
    static engine::Node* cellOf(engine::Node* node, int64_t id) {
        if (!node) return nullptr;
        for (const auto& child : node->getChildren()) {
            if (child->getName() == std::to_string(id) && child->getChildByName("sender")) {
                return child->getChildByName("sender");
            }
            if (engine::Node* found = cellOf(child.get(), id)) return found;
        }
        return nullptr;
    }
    // Whether the system message of that id has been shown (it is among the recent ones).
    static bool shown(int id) {
        for (const client::SysMsgRecent& m : client::sysMsgRecentList()) {
            if (m._nMsgId == id) return true;
        }
        return false;
    }
    // Shown already, or waiting in a position's queue.
    static bool shownOrQueued(int id) {
        if (shown(id)) return true;
        for (int p = 1; p <= 6; ++p) {
            for (const auto& e : client::sysMsgQueue(p)) {
                if (e.nMsgId == id) return true;
            }
        }
        return false;
    }

    // The notice's text has come from the peer, over the first screen.
    static bool noticeArrived() {
        auto* list = client::FindWidByTag<engine::ListView>(
            client::noticeRoot(), client::kNoticeListTag, client::kNoticeLayout);
        return list && list->getItemCount() == 1;
    }
    // The notice over the first screen: its text arrives, then its close button.
    void closeNotice() {
        ASSERT_TRUE(client::noticeRoot());
        tap(noticeWidget(client::kNoticeCloseTag));
        ASSERT_FALSE(client::noticeRoot());
    }
    // The player types an account on the login screen and presses its login button.
    void loginFromTheLoginScreen(const std::string& account = "tester") {
        ASSERT_TRUE(client::getLoginMainNode());
        frames(2);
        closeNotice();
        type(loginWidget(client::kLoginAccountBoxTag), account);
        frames(1);
        ASSERT_EQ(client::Get_NULL_MyCount(), account);
        tap(loginWidget(client::kLoginButtonTag));
    }

    // The peer started with a scenario and the client on Windows, then the login from the login
    // screen until the client has entered the world (the peer has its 2-9).
    void enterWorld(const std::string& scenario) {
        startPeer(scenario);
        startClient();
        loginFromTheLoginScreen();
        ASSERT_TRUE(peerGot(cmd(2, 9))) << "the client did not enter the world";
    }

    // The world's map loaded with the main role on it and its loading screen gone.
    static bool mapShown() {
        return client::GameScene_IsMapLoaded() && client::Player_GetPlayers() &&
               !client::Is_Loading_2();
    }

    // enterWorld, then the HUD up over the shown map, its loading screen gone, and the
    // developer log page that the HUD opens on the Windows build closed (it stands over the
    // HUD's top row and would take the taps there).
    void enterWorldToTheHud(const std::string& scenario) {
        ASSERT_NO_FATAL_FAILURE(enterWorld(scenario));
        ASSERT_TRUE(until([] { return client::getPlayerHeadNode() != nullptr; }));
        ASSERT_TRUE(
            until([] { return client::GameScene_IsMapLoaded() && !client::Is_Loading_2(); }));
        client::CloseUI_LogTest();
    }

    // The peer received count messages of a command.
    bool peerGot(uint16_t command, size_t count = 1, double seconds = 20) {
        return until([&] { return peer_->messages(command).size() >= count; }, seconds);
    }
    // The last message of a command the peer received, read as T; an empty T if none came.
    template <class T>
    T lastBody(uint16_t command) const {
        T body;
        const auto got = peer_->messages(command);
        if (!got.empty()) {
            EXPECT_TRUE(body.ParseFromString(got.back().body)) << "command " << command;
        }
        return body;
    }
    // The client has entered the world (2-9) and asked for its relation lists (10-1, four of
    // them as the world's entry sends them).
    bool inTheWorld(size_t relationLists = 4) {
        return peerGot(cmd(2, 9)) && peerGot(cmd(10, 1), relationLists);
    }
    // The connections the peer saw, "server@address".
    std::vector<std::string> connections() const {
        std::vector<std::string> out;
        for (const auto& e : peer_->events()) {
            if (e.kind == peer::Event::Kind::Connected) out.push_back(e.server + "@" + e.local);
        }
        return out;
    }

    std::shared_ptr<peer::ManualTime> time_;
    std::unique_ptr<peer::Peer> peer_;
    // Whether startClient defines the entry's modules as the program's entry does before the
    // main module (the full-content download's module with its handlers).
    bool withEntryModules_ = false;
};

}  // namespace e2e
