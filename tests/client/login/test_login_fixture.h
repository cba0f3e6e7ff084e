// The login road's feature tests: the real login code on the headless engine, its sends read
// from the capturing socket and the servers' replies fed into the dispatcher. Connects go to a
// loopback listener, so the socket engine's connect succeeds as it would against a server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "about_login.pb.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Reconnect.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoFight.h"
#include "client/kit/Dialogs.h"
#include "client/kit/SysMsg.h"
#include "client/login/Channel.h"
#include "client/login/EnterGame.h"
#include "client/login/LoginGame.h"
#include "client/login/LoginScreen.h"
#include "client/login/LoginSettings.h"
#include "client/login/Notice.h"
#include "client/login/Roles.h"
#include "client/login/ServerList.h"
#include "client/login/ServerSelect.h"
#include "client/support/FrameFixture.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoading.h"
#include "client/world/PlayerMsg.h"
#include "client/world/World.h"
#include "engine/platform/Files.h"
#include "engine/ui/EditBox.h"
#include "native/GameDirector.h"
#include "native/LoopbackPeer.h"
#include "native/SocketEngine.h"
#include "native/UtilsForLua.h"

namespace testsupport {

class LoginFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_GT(client::loadLayoutPart(1), 0);
        ASSERT_GT(client::loadLayoutPart(2), 0);
        ASSERT_TRUE(client::loadSysMsgTable());
        client::loadDataTable(client::kDevServerTable);
        client::loadDataTable(client::kPlayerNameTable);
        client::loadPlayerMsgModule();
        // The world is built on the shipped maps.
        ASSERT_TRUE(client::loadMapInfoTable());
        // The desktop build plays the UC channel.
        client::Game_SDK = "UC";
        native::SocketSettings settings;
        settings.connectTimeoutSeconds = 0.5;
        net().setSettings(settings);
        ASSERT_TRUE(server.ok());
    }
    void TearDown() override {
        net().stop_service();
        net().setErrorHook(nullptr);
        net().setSettings({});
        client::resetClientState();
        native::GameDirector::getInstance().reset();
        engine::files().setResourceRoot({});
        engine::files().setUpdateFolder({});
        FrameFixture::TearDown();
    }

    // A data table of the test's own, read through an update folder.
    void useTable(const std::string& table, const std::string& json) {
        const auto folder = dir_ / "update";
        std::filesystem::create_directories(folder / "config");
        std::ofstream(folder / "config" / (table + ".json")) << json;
        engine::files().setUpdateFolder(folder.string());
        client::loadDataTable(table);
    }

    static native::SocketEngine& net() { return native::SocketEngine::getInstance(); }

    // Logs in to the loopback listener as the server-select screen does.
    void login(const std::string& account = "tester") {
        const int before = socket.count(client::make_cmd(1, 1));
        client::Login_Game("127.0.0.1", server.port(), account);
        connectAnswered();
        ASSERT_EQ(socket.count(client::make_cmd(1, 1)), before + 1) << "the connect failed";
    }
    // Frames until the login's connect has answered: it waits on the socket's worker and its
    // answer comes on a later frame.
    void connectAnswered() {
        ASSERT_TRUE(until([] { return !net().connecting(); })) << "the connect did not answer";
    }
    // The login server's side up to the account login's reply.
    void answerPreLogin() { socket.feed(client::make_cmd(1, 2), netData::stUserRetPreLogin()); }
    void answerLogin(std::initializer_list<const char*> roles, int code = 0) {
        netData::stUserLoginRet ret;
        ret.set_nerrorcode(code);
        ret.set_loginsvr_id_type(259);
        for (const char* name : roles) {
            auto* p = ret.add_players();
            p->set_szname(client::Return_ASC(name));
            p->set_posdeltime(1690000000);
        }
        socket.feed(client::make_cmd(1, 4), ret);
    }
    void answerSelect(int code = 0) {
        netData::stUserSelPlayerRet ret;
        ret.set_nerrorcode(code);
        ret.set_ip(0x6300007f);  // 127.0.0.99, where the client must not go
        ret.set_port(server.port());
        ret.set_gamesvr_id_type(5);
        ret.set_dwuseronlyid(9007199254740993LL);
        socket.feed(client::make_cmd(1, 8), ret);
        // The entry's connect to the game server, when the answer started one.
        connectAnswered();
    }

    // The tips of a system message waiting at the screen's centre (every row of the login road
    // is a tip there), in order: the caller's text, or "" for the row's own.
    static std::vector<std::string> tips(int id) {
        std::vector<std::string> out;
        for (const auto& e : client::sysMsgQueue(2)) {
            if (e.nMsgId == id) out.push_back(e.sMsg.value_or(""));
        }
        return out;
    }
    // Frames of 1/60 s until done() holds (answers of HTTP come on the main queue), for at
    // most five seconds of real time.
    bool until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames of 1/60 s covering the seconds of virtual time.
    void run(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

    LoopbackPeer server;
};

}  // namespace testsupport
