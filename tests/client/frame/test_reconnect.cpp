// Connection loss and reconnection against a loopback login server that logs in, drops the
// connection and, once gone, refuses connections; time runs on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "about_login.pb.h"
#include "client/frame/Layout.h"
#include "client/frame/Reconnect.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/Dialogs.h"
#include "client/login/LoginGame.h"
#include "client/support/FrameFixture.h"
#include "client/world/GameScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"
#include "native/LoopbackPeer.h"
#include "native/SocketEngine.h"

using namespace client;
using testsupport::LoopbackPeer;

namespace {

const std::string kLayouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/";
constexpr int kWorldMap = 1001;
// The dialog's text exactly as the player reads it (plain, before the kit has loaded).
const std::string kFailureText =
    "</F0,22,246-208-162-255,noneF/>连接失败！请检查网络后重启游戏\n"
    "(部分手机需要在设置中勾选“始终链接数据业务”)";

class ReconnectTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        setSendHook(nullptr);  // sends go to the real socket
        ASSERT_EQ(loadLayoutFile(kLayouts + "startup/notice.json"), 1);
        ASSERT_EQ(loadLayoutFile(kLayouts + "main/reconnect.json"), 1);
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        LuaDirector::get_instance().init();
        native::SocketSettings settings;
        settings.connectTimeoutSeconds = 0.5;
        net().setSettings(settings);
        installReconnect();
        GameScene_SetNowMapID(kWorldMap);
    }
    void TearDown() override {
        net().stop_service();
        net().setErrorHook(nullptr);
        net().setSettings({});
        resetClientState();
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }

    static native::SocketEngine& net() { return native::SocketEngine::getInstance(); }

    // Frames of 1/60 s until done() holds, for at most three seconds of real time. While the
    // client waits on the socket the virtual time runs no faster than the real one, so a busy
    // machine that delays the loopback traffic does not run the client's own time-outs out.
    bool until(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        const auto deadline = start + std::chrono::seconds(3);
        const double virtualStart = clock.now();
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now > deadline) return false;
            const double real = std::chrono::duration<double>(now - start).count();
            if (clock.now() - virtualStart < real + 0.05) frames(1);
            std::this_thread::yield();
        }
        return true;
    }
    // Frames covering the virtual seconds.
    void run(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

    // The next frame the client sent, running frames while waiting.
    std::optional<native::framing::Frame> nextFrame(LoopbackPeer& peer) {
        std::optional<native::framing::Frame> frame;
        until([&] { return (frame = peer.readFrame(0.005)).has_value(); });
        return frame;
    }

    // The login server's side of a login: takes the connection, answers 1-1 with 1-2 and the
    // account login 1-53 with 1-4 carrying `code`.
    void serveLogin(LoopbackPeer& peer, int code = 0) {
        ASSERT_TRUE(peer.accept());
        auto pre = nextFrame(peer);
        ASSERT_TRUE(pre);
        EXPECT_EQ(pre->cmd, make_cmd(1, 1));
        peer.sendFrame(make_cmd(1, 2), netData::stUserRetPreLogin().SerializeAsString());
        auto login = nextFrame(peer);
        ASSERT_TRUE(login);
        ASSERT_EQ(login->cmd, make_cmd(1, 53));
        netData::stPhoneLogin phone;
        ASSERT_TRUE(phone.ParseFromString(login->body));
        EXPECT_EQ(phone.szaccount(), "tester");
        netData::stUserLoginRet ret;
        ret.set_nerrorcode(code);
        peer.sendFrame(make_cmd(1, 4), ret.SerializeAsString());
    }

    // Logs in to the peer and waits until the login server's reply has been handled.
    void logIn(LoopbackPeer& peer) {
        ASSERT_TRUE(peer.ok());
        const int before = log.count("登入成功");
        Login_Game("127.0.0.1", peer.port(), "tester", "secret");
        serveLogin(peer);
        ASSERT_TRUE(until([&] { return log.count("登入成功") > before; }));
    }

    // Drops the connection on the server side and waits for the client to notice.
    void drop(LoopbackPeer& peer) {
        peer.dropClient();
        ASSERT_TRUE(until([] { return GetVisibleUI_Reconnect().has_value() || netErrorShown(); }));
    }

    static engine::Node* game() { return native::GameDirector::getInstance().get_game_scene(); }

    static std::string noticeText() {
        auto* text = dynamic_cast<engine::Text*>(FindWidByTagEx(game(), 47977));
        return text ? text->getString() : std::string("<no notice>");
    }

    static void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }

    static int timersNamed(const std::string& comment) {
        int n = 0;
        for (const auto& [id, timer] : Timer_GetAllInfo()) {
            n += timer.cinfo.ends_with("注释" + comment);
        }
        return n;
    }
};

TEST_F(ReconnectTest, LossInTheWorldLogsInAgainAfterThreeSeconds) {
    LoopbackPeer peer;
    logIn(peer);
    EXPECT_EQ(getIpv6(), "127.0.0.1");

    drop(peer);
    EXPECT_TRUE(GetVisibleUI_Reconnect().value_or(false));
    EXPECT_FALSE(netErrorShown());
    EXPECT_EQ(timersNamed("重连"), 1);

    run(2.9);
    EXPECT_FALSE(peer.accept(0.05)) << "no login before 3 s";
    run(0.15);
    serveLogin(peer);
    ASSERT_TRUE(until([] { return !GetVisibleUI_Reconnect().has_value(); }));
    EXPECT_EQ(reconnectAttempts(), 0);
    EXPECT_FALSE(reconnectPending());
    EXPECT_FALSE(engine::Director::instance().hasEnded());
}

TEST_F(ReconnectTest, FourthFailedConnectGivesUpWithTheFailureDialog) {
    auto peer = std::make_unique<LoopbackPeer>();
    logIn(*peer);
    drop(*peer);
    peer.reset();  // from now on the login server refuses connections

    // The attempts: 3 s after the loss, then 5 s after each failure.
    const double waits[] = {3, 5, 5, 5};
    for (int attempt = 1; attempt <= 4; ++attempt) {
        run(waits[attempt - 1] - 0.1);
        EXPECT_EQ(reconnectAttempts(), attempt - 1) << "attempt " << attempt << " came early";
        // Frame by frame from here, so each wait is measured from the attempt before it; the
        // refused connect answers on a frame soon after.
        ASSERT_TRUE(until([&] { return reconnectAttempts() >= attempt; }));
        ASSERT_EQ(reconnectAttempts(), attempt);
        if (attempt < 4) {
            EXPECT_TRUE(GetVisibleUI_Reconnect().has_value());
            EXPECT_FALSE(netErrorShown());
        }
    }
    EXPECT_FALSE(GetVisibleUI_Reconnect().has_value());
    ASSERT_TRUE(netErrorShown());
    EXPECT_EQ(noticeText(), kFailureText);
    EXPECT_FALSE(reconnectPending());

    run(10);
    EXPECT_EQ(reconnectAttempts(), 4) << "no attempt after giving up";
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    tap(FindWidByTagEx(game(), 23470));
    EXPECT_TRUE(engine::Director::instance().hasEnded()) << "confirming ends the game";
}

// The attempt to a login server that went silent waits on the socket's worker: the frames go
// on and the spinner turns while the connect runs its time-out out, which then counts as one
// failed attempt with the next one 5 s later.
TEST_F(ReconnectTest, FramesGoOnWhileAnAttemptToASilentServerTimesOut) {
    LoopbackPeer peer;
    logIn(peer);
    drop(peer);
    ASSERT_TRUE(peer.stall());
    run(3.05);
    ASSERT_TRUE(net().connecting()) << "the attempt did not start or did not wait";
    const float angle = reconnectSpinnerAngle();
    int framesWaiting = 0;
    ASSERT_TRUE(until([&] { return reconnectAttempts() == 1 || (++framesWaiting, false); }));
    // The time-out is 0.5 s here; the frames run no faster than the real time.
    EXPECT_GT(framesWaiting, 10);
    EXPECT_NE(reconnectSpinnerAngle(), angle);
    EXPECT_TRUE(GetVisibleUI_Reconnect().value_or(false));
    EXPECT_FALSE(netErrorShown());
    EXPECT_EQ(timersNamed("重连"), 1);
}

TEST_F(ReconnectTest, NoWorldOrPrologueShowsTheDialogAtOnce) {
    for (int map : {0, kPrologueMap}) {
        SCOPED_TRACE(map);
        resetDialogs();
        resetReconnect();
        GameScene_SetNowMapID(map);
        On_Service_Error();
        EXPECT_TRUE(netErrorShown());
        EXPECT_EQ(noticeText(), kFailureText);
        EXPECT_FALSE(GetVisibleUI_Reconnect().has_value());
        EXPECT_FALSE(reconnectPending());
        EXPECT_EQ(log.count("网络连接失败！"), map == 0 ? 1 : 2);
    }
}

TEST_F(ReconnectTest, RefusedFirstLoginOnTheLoginScreenShowsTheDialog) {
    LoopbackPeer refusing(AF_INET, LoopbackPeer::Mode::Refuse);
    ASSERT_TRUE(refusing.ok());
    GameScene_SetNowMapID(0);
    Login_Game("127.0.0.1", refusing.port(), "tester", "secret");
    ASSERT_TRUE(until([] { return !net().connecting(); }));
    EXPECT_EQ(getIpv6(), "127.0.0.1") << "the address is kept whatever the outcome";
    EXPECT_TRUE(netErrorShown());
    EXPECT_EQ(reconnectAttempts(), 0);
    EXPECT_FALSE(reconnectPending());
}

TEST_F(ReconnectTest, RefusedLoginReplyEndsTheGameOnConfirm) {
    LoopbackPeer peer;
    ASSERT_TRUE(peer.ok());
    Login_Game("127.0.0.1", peer.port(), "tester", "secret");
    serveLogin(peer, 3);
    ASSERT_TRUE(until([] { return netErrorShown(); }));
    tap(FindWidByTagEx(game(), 23470));
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(ReconnectTest, LaterLoginCallsUseTheFirstAddressAndAccount) {
    LoopbackPeer first;
    LoopbackPeer other;
    logIn(first);
    Login_Game("127.0.0.1", other.port(), "somebody", "else");
    EXPECT_EQ(loginConnectionRecord().port, first.port());
    serveLogin(first);  // the account sent there is still "tester"
    EXPECT_FALSE(other.accept(0.05));
}

TEST_F(ReconnectTest, OneReconnectionIsPendingAtATime) {
    LoopbackPeer peer;
    logIn(peer);
    drop(peer);
    run(1);
    On_Service_Error();  // a second error one second later keeps the first deadline
    EXPECT_EQ(timersNamed("重连"), 1);
    run(1.9);
    EXPECT_FALSE(peer.accept(0.05));
    run(0.15);
    ASSERT_TRUE(peer.accept());
    auto pre = nextFrame(peer);
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre->cmd, make_cmd(1, 1));

    // Lost again while that login waits for its reply: a new attempt is scheduled.
    EXPECT_FALSE(reconnectPending());
    peer.dropClient();
    ASSERT_TRUE(until([] { return reconnectPending(); }));
    EXPECT_EQ(timersNamed("重连"), 1);
}

TEST_F(ReconnectTest, FailedConnectReplacesAPendingReconnection) {
    On_Service_Error();
    run(1);
    Try_reconnect();  // the login reports a failed connect: 5 s from now, not 2 s
    EXPECT_EQ(timersNamed("重连"), 1);
    EXPECT_EQ(reconnectAttempts(), 1);
    run(4.9);
    EXPECT_EQ(reconnectAttempts(), 1);
    // The record holds no address, so the login's connect fails again at once.
    run(0.15);
    ASSERT_TRUE(until([] { return reconnectAttempts() == 2; }));
}

TEST_F(ReconnectTest, FailureDialogIsFinal) {
    On_Service_Error();
    ASSERT_TRUE(reconnectPending());
    On_Net_Error();  // for instance the chat ending the game of a flooding player
    EXPECT_TRUE(netErrorShown());
    EXPECT_FALSE(reconnectPending());

    On_Service_Error();
    Try_reconnect();
    EXPECT_FALSE(reconnectPending());
    EXPECT_EQ(reconnectAttempts(), 0);
    run(10);
    EXPECT_TRUE(netErrorShown()) << "nothing closed the dialog";
    EXPECT_FALSE(engine::Director::instance().hasEnded());
}

TEST_F(ReconnectTest, OnlyACompletedReconnectionBetweenFailuresResetsTheCount) {
    // The login's own calls, without running the timers they schedule.
    Try_reconnect();
    Try_reconnect();
    EXPECT_EQ(reconnectAttempts(), 2);
    // The login server let the account in; the game server has not answered yet.
    Connected_Succ();
    EXPECT_EQ(reconnectAttempts(), 2);
    EXPECT_FALSE(GetVisibleUI_Reconnect().has_value());
    Reconnect_Completed();
    EXPECT_EQ(reconnectAttempts(), 0);
    for (int i = 0; i < 3; ++i) Try_reconnect();
    EXPECT_FALSE(netErrorShown()) << "three failures are each followed by another attempt";
    Try_reconnect();
    EXPECT_TRUE(netErrorShown());
}

TEST_F(ReconnectTest, SuccessClosesAnOpenNoticeRunningItsAction) {
    bool confirmed = false;
    PushUI(UI_Tips_SingleOK("版本提示", [&] { confirmed = true; }));
    On_Service_Error();
    Connected_Succ();
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(GetVisibleUI_Tips_SingleOK().has_value());
    EXPECT_EQ(timersNamed("关闭废弃UI"), 1);
    run(0.7);
    EXPECT_EQ(timersNamed("关闭废弃UI"), 0);
}

TEST_F(ReconnectTest, SpinnerTurnsBackToZeroAfter144Frames) {
    g_ChallengeBossInit = true;
    g_YZLandInit = true;
    engine::Node* root = UI_Reconnect();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    EXPECT_EQ(UI_Reconnect(), nullptr) << "no second screen while it is open";
    EXPECT_FALSE(g_ChallengeBossInit);
    EXPECT_FALSE(g_YZLandInit);
    EXPECT_EQ(FindWidByTag(root, 99999)->getOpacity(), 128);
    EXPECT_NE(FindWidByTag(root, 12025)->getChildByTag(1001), nullptr) << "the text is laid out";

    engine::Node* spinner = FindWidByTag(root, 39885);
    frames(1);
    EXPECT_FLOAT_EQ(spinner->getRotation(), -2.5f);
    EXPECT_EQ(spinner->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    frames(143);
    EXPECT_FLOAT_EQ(reconnectSpinnerAngle(), 0);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 0);

    EXPECT_EQ(timersNamed("转圈"), 1);
    InitUI_Reconnect();  // set up again: still one spinner, turning 2.5 degrees a frame
    EXPECT_EQ(timersNamed("转圈"), 1);
    frames(1);
    EXPECT_FLOAT_EQ(spinner->getRotation(), -2.5f);
    const engine::NodeHandle handle(root);
    CloseUI_Reconnect();
    EXPECT_FALSE(handle.alive());
    frames(1);
    EXPECT_EQ(timersNamed("转圈"), 0) << "the spinner's timer ends after the screen closed";
}

}  // namespace
