// The switch's address rules (the message's own address lowest byte first, the login host
// otherwise, unicast IPv4 and ports 1 to 65535 only) and its failed connect, which ends in the
// connection-failure dialog with the address in the log and no token.
#include <gtest/gtest.h>

#include "about_logic_1.pb.h"
#include "client/frame/FrameServices.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Reconnect.h"
#include "client/support/FrameFixture.h"
#include "client/world/ServerSwitch.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

using namespace client;

namespace {

class ServerSwitchTest : public testsupport::FrameFixture {};

uint32_t ipOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return a | b << 8 | c << 16 | d << 24; }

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
    frameServices().singleOkNotice = saved;
    EXPECT_FALSE(notice.empty()) << "the connection-failure dialog";
    EXPECT_EQ(socket.count(make_cmd(1, 5)), 0);
    EXPECT_EQ(log.count("error:链接端口失败！127.0.0.1:1"), 1);
    EXPECT_EQ(log.count("987654"), 0);
    EXPECT_EQ(Game_stUserReLoginGameSvr.btReloginType, 1);
    EXPECT_EQ(Game_stUserReLoginGameSvr.gamesvr_id_type, 9);
    EXPECT_EQ(serverSwitchState(), SwitchState::Idle);
}

}  // namespace
