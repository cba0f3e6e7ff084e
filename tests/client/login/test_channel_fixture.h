// What the channel tests share: a frame with the game scene running, the server-select and
// login-choice layouts, a system message 54003 that queues a tip, the stand-in phone cleared,
// the channel bridge loaded for a chosen channel and platform, and a service host on loopback
// that answers each path with a text of the test's choosing and keeps the requests it saw.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/PhoneBridge.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Layout.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/login/Aggregator.h"
#include "client/login/Channel.h"
#include "client/login/Entry.h"
#include "client/login/LoginGame.h"
#include "client/login/LoginSettings.h"
#include "client/login/QQWeChat.h"
#include "client/login/ServerSelect.h"
#include "client/support/FrameFixture.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "native/GameDirector.h"
#include "support/TestHttpServer.h"

namespace testsupport {

// Answers HTTP GETs on 127.0.0.1: the body set for the request's path ("" for any other) and
// keeps each request target ("/path?query") it saw.
class ServiceHost {
public:
    std::string url() const { return server_.url(); }
    void answer(const std::string& path, const std::string& body) {
        std::lock_guard lock(mutex_);
        bodies_["/" + path] = body;
    }
    std::vector<std::string> targets() const {
        std::vector<std::string> out;
        for (const HttpRequest& r : server_.requests()) out.push_back(r.target);
        return out;
    }

private:
    std::string bodyFor(const HttpRequest& r) const {
        std::lock_guard lock(mutex_);
        auto it = bodies_.find(r.target.substr(0, r.target.find('?')));
        return it == bodies_.end() ? "" : it->second;
    }

    mutable std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    TestHttpServer server_{
        [this](const HttpRequest& r) { return bodyFor(r); }};  // last: stops first
};

inline constexpr const char* kChannelTestScreens = R"({
  "服务器选择03": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 1, "WithBg": 0,
    "Sprite": [{"Type": 0, "Name": "Plan_Main", "Tag": 1, "SingleID": 1, "Parent": 0,
      "Visible": "True", "Enable": "True", "ImgPathA": "", "ImgPathB": "", "ImgPathC": "",
      "LayoutMode": 0, "ListViewMode": 0, "Text": " ", "Width": 960, "Height": 640,
      "Zorder": 0, "posX": 0, "posY": 0}]}
})";

inline constexpr const char* kChannelTestMessages = R"({
  "54003": {"CONTENT": "调用失败", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "MAX_MSG": 3}
})";

class ChannelFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        game = native::GameDirector::getInstance().get_game_scene();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        ASSERT_EQ(client::loadLayoutText(kChannelTestScreens, "screens"), 1);
        ASSERT_EQ(client::loadLayoutFile("res/layout/main/tencent_login.json"), 1);
        ASSERT_EQ(client::loadSysMsgText(kChannelTestMessages, "messages"), 1);
        client::applyBuildConfiguration(client::thisBuild());
        client::setServiceHost(host.url());
        client::setIosServiceHost(host.url());
        client::loginSettings().lanTestHost = host.url();
    }
    void TearDown() override {
        engine::http().waitIdle();
        engine::mainQueue().drain();
        client::resetClientState();
        native::GameDirector::getInstance().reset();
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }
    // The phone and the channel's state afresh, between the cases of one test.
    void clearPhone() {
        bridge::phone().reset();
        client::setIosStaticCall(nullptr);
        client::setAndroidStaticCall(nullptr);
        client::resetChannelBridge();
        client::resetServerSelect();
        client::CloseUI_TencentLogin();
        client::Player_RemoveAll();
        client::IOS_CHANNEL = {};
        client::Game_stUserReLoginGameSvr = {};
        client::resetLoginGame();
    }

    // A new run of a build of the channel on the platform: the channel bridge's modules load.
    void play(const std::string& channel, engine::TargetPlatform platform) {
        restartOn(platform);
        client::Game_SDK = channel;
        client::resetRegistry();
        client::defineChannelModules();
        ASSERT_TRUE(client::require(client::kChannelBridgeModule));
    }
    // The server-select screen pushed with its server controls hidden, as the first screen of
    // a channel build.
    void openHiddenServerSelect() {
        client::PushUI(client::UI_SererListUi());
        client::setServerUiVisible(false);
    }
    // Server `id` becomes the chosen server: the server-select screen gets a list of that one
    // server and enters it (the login that follows finds no server at its address).
    void enterServer(int64_t id, const std::string& name) {
        const std::string list = R"({"1": {"name": ")" + name +
                                 R"(", "ip": "127.0.0.1", "port": 1, "id": )" + std::to_string(id) +
                                 R"(, "state": 1}})";
        for (const char* path :
             {"apple_apiln/serverlist.php", "apple_apiln/serverlistgc.php", "YiSDK/serverlist.php",
              "YiSDK/serverlistce.php", "serverlist.php"}) {
            host.answer(path, list);
        }
        if (!client::serverSelectRoot()) openHiddenServerSelect();
        settle();
        client::g_onLoginEvent();
    }
    // Lets HTTP answers and the phone's answers arrive.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            engine::http().waitIdle();
            frames(1);
        }
    }
    // "class.method(arg, ...)" of every call the phone saw, in order.
    std::vector<std::string> phoneCalls() const {
        std::vector<std::string> out;
        for (const bridge::Call& c : bridge::phone().calls()) {
            std::string line = c.className + "." + c.methodName + "(";
            for (size_t i = 0; i < c.args.size(); ++i) line += (i ? ", " : "") + c.args[i];
            for (const auto& [name, value] : c.values) {
                line += (line.back() == '(' ? "" : ", ") + name + "=" + value;
            }
            out.push_back(line + ")");
        }
        return out;
    }
    // The texts of the system-message tips waiting at the centre.
    static std::vector<std::string> failureTips() {
        std::vector<std::string> out;
        for (const auto& e : client::sysMsgQueue(2)) out.push_back(e.sMsg.value_or(""));
        return out;
    }
    // Makes the main role exist (the player is in the world).
    static void enterWorld(const std::string& name = "林风") {
        client::Actor_Data role;
        role.Name = name;
        client::Player_AddPlayer(7, role, true);
    }

    ServiceHost host;
    native::GameScene* game = nullptr;
};

}  // namespace testsupport
