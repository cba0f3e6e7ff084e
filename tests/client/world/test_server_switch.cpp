// The switch's address rules (the message's own address lowest byte first, the login host
// otherwise, unicast IPv4 and ports 1 to 65535 only), its failed connect, which ends in the
// connection-failure dialog with the address in the log and no token, and its connect on the
// socket's worker, which keeps the frames coming and gives way to the next switch.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "about_logic_1.pb.h"
#include "about_login.pb.h"
#include "client/frame/FrameServices.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Reconnect.h"
#include "client/support/FrameFixture.h"
#include "client/world/ServerSwitch.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"
#include "native/LoopbackPeer.h"
#include "native/SocketEngine.h"

using namespace client;
using testsupport::LoopbackPeer;

namespace {

uint32_t ipOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return a | b << 8 | c << 16 | d << 24; }

class ServerSwitchTest : public testsupport::FrameFixture {
protected:
    void TearDown() override {
        net().stop_service();
        net().setSettings({});
        if (savedNotice_) frameServices().singleOkNotice = *savedNotice_;
        FrameFixture::TearDown();
    }

    // Real connects time out after 0.5 s; the connection-failure dialogs are counted.
    void countFailureDialogs() {
        native::SocketSettings settings;
        settings.connectTimeoutSeconds = 0.5;
        net().setSettings(settings);
        savedNotice_ = frameServices().singleOkNotice;
        frameServices().singleOkNotice = [this](const std::string&,
                                                std::function<void()>) -> engine::Node* {
            ++failureDialogs;
            return dialog_.get();
        };
    }

    static native::SocketEngine& net() { return native::SocketEngine::getInstance(); }

    static netData::stChangeGameSvrCmd switchTo(int port, int serverIdType = 9) {
        netData::stChangeGameSvrCmd cmd;
        cmd.set_gamesvr_id_type(serverIdType);
        cmd.set_ischangebs(true);
        cmd.set_ip(ipOf(127, 0, 0, 1));
        cmd.set_port(port);
        return cmd;
    }

    // Frames of 1/60 s until done() holds, for at most three seconds of real time; the
    // number of frames drawn while waiting.
    int until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        int drawn = 0;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            frames(1);
            ++drawn;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return drawn;
    }

    int failureDialogs = 0;

private:
    std::optional<std::function<engine::Node*(const std::string&, std::function<void()>)>>
        savedNotice_;
    engine::Ref<engine::Node> dialog_ = engine::Node::create();
};

TEST_F(ServerSwitchTest, TheAddressIsTheMessagesOwnOrTheLoginHostAndMustBeAGameServers) {
    setIpv6("127.0.0.1");
    struct Case {
        bool isChangeBS;
        uint32_t ip;
        int64_t port;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {true, ipOf(127, 0, 0, 2), 7001, "127.0.0.2"},
        {true, ipOf(10, 1, 2, 3), 65535, "10.1.2.3"},
        {false, ipOf(10, 1, 2, 3), 1, "127.0.0.1"},
        {false, 0, 7001, "127.0.0.1"},
        {true, 0, 7001, std::nullopt},
        {true, 0xffffffffu, 7001, std::nullopt},
        {true, ipOf(224, 0, 0, 1), 7001, std::nullopt},
        {true, ipOf(239, 1, 1, 1), 7001, std::nullopt},
        {true, ipOf(127, 0, 0, 2), 0, std::nullopt},
        {false, 0, 65536, std::nullopt},
        {false, 0, -5, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(switchAddress(c.isChangeBS, c.ip, c.port), c.address)
            << c.isChangeBS << " " << c.ip << " " << c.port;
    }
}

TEST_F(ServerSwitchTest, AFailedConnectShowsTheFailureDialogAndSendsNoLogin) {
    const auto saved = frameServices().singleOkNotice;
    std::string notice;
    engine::Ref<engine::Node> dialog = engine::Node::create();
    frameServices().singleOkNotice = [&notice, &dialog](const std::string& text,
                                                        std::function<void()>) -> engine::Node* {
        notice = text;
        return dialog.get();
    };
    Game_stUserReLoginGameSvr.tokencheck = 987654;
    netData::stChangeGameSvrCmd cmd;
    cmd.set_gamesvr_id_type(9);
    cmd.set_ischangebs(true);
    cmd.set_ip(ipOf(127, 0, 0, 1));
    cmd.set_port(1);  // nothing listens there
    CallBack_2_10(cmd);
    EXPECT_TRUE(notice.empty()) << "the switch runs at the frame";
    frames(1);
    EXPECT_GE(until([] { return !net().connecting(); }), 0) << "the connect did not answer";
    frameServices().singleOkNotice = saved;
    EXPECT_FALSE(notice.empty()) << "the connection-failure dialog";
    EXPECT_EQ(socket.count(make_cmd(1, 5)), 0);
    EXPECT_EQ(log.count("error:链接端口失败！127.0.0.1:1"), 1);
    EXPECT_EQ(log.count("987654"), 0);
    EXPECT_EQ(Game_stUserReLoginGameSvr.btReloginType, 1);
    EXPECT_EQ(Game_stUserReLoginGameSvr.gamesvr_id_type, 9);
    EXPECT_EQ(serverSwitchState(), SwitchState::Idle);
}

// The switch to a game server that does not answer waits on the socket's worker: the frames
// go on while the connect runs its time-out out, and the switch then fails as any failed
// connect does.
TEST_F(ServerSwitchTest, FramesGoOnWhileASwitchToASilentServerTimesOut) {
    LoopbackPeer silent(AF_INET, LoopbackPeer::Mode::Stall);
    ASSERT_TRUE(silent.ok());
    countFailureDialogs();
    CallBack_2_10(switchTo(silent.port()));
    frames(1);
    ASSERT_TRUE(net().connecting()) << "the connect did not wait on the socket's worker";
    const int drawn = until([] { return !net().connecting(); });
    // The time-out is 0.5 s of real time, with a frame every millisecond or so.
    EXPECT_GT(drawn, 10);
    EXPECT_EQ(failureDialogs, 1) << "the connection-failure dialog, once";
    EXPECT_EQ(socket.count(make_cmd(1, 5)), 0);
    EXPECT_EQ(log.count("error:链接端口失败！127.0.0.1:" + std::to_string(silent.port())), 1);
    EXPECT_EQ(serverSwitchState(), SwitchState::Idle);
}

// A burst of switches connects once, to the last server the frame named; a switch while an
// earlier one still connects drops the earlier attempt, which then neither fails nor logs in.
TEST_F(ServerSwitchTest, TheLastSwitchNamedIsTheOneThatConnectsAndLogsIn) {
    LoopbackPeer silent(AF_INET, LoopbackPeer::Mode::Stall);
    LoopbackPeer first;
    LoopbackPeer last;
    ASSERT_TRUE(silent.ok() && first.ok() && last.ok());
    countFailureDialogs();

    CallBack_2_10(switchTo(silent.port(), 4));
    frames(1);
    ASSERT_TRUE(net().connecting());
    CallBack_2_10(switchTo(first.port(), 5));
    CallBack_2_10(switchTo(last.port(), 6));
    frames(1);
    ASSERT_GE(until([] { return !net().connecting(); }), 0);
    EXPECT_TRUE(last.accept(1));
    EXPECT_FALSE(first.accept(0.05)) << "the burst connected once";
    ASSERT_EQ(socket.count(make_cmd(1, 5)), 1);
    EXPECT_EQ(socket.last<netData::stUserReLoginGameSvr>(make_cmd(1, 5)).gamesvr_id_type(), 6);
    EXPECT_EQ(serverSwitchState(), SwitchState::AwaitLogin);
    // Past the dropped attempt's time-out nothing more comes of it.
    const auto pastTimeOut = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    until([&] { return std::chrono::steady_clock::now() > pastTimeOut; });
    EXPECT_EQ(log.count("error:链接端口失败！"), 0);
    EXPECT_EQ(failureDialogs, 0);
    EXPECT_EQ(socket.count(make_cmd(1, 5)), 1);
    EXPECT_EQ(serverSwitchState(), SwitchState::AwaitLogin);
}

}  // namespace
