// The socket engine against a loopback server: the exchange of frames, the address forms,
// failed connects, and the life cycle (drop, malformed frame, stop, reconnect, stale work).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "LoopbackPeer.h"
#include "engine/core/MainQueue.h"
#include "native/GameDirector.h"
#include "native/SocketEngine.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using native::GameDirector;
using native::SMessage;
using native::SocketEngine;
using testsupport::LoopbackPeer;

namespace {

using Received = std::vector<std::pair<uint16_t, std::string>>;
using WallClock = std::chrono::steady_clock;

constexpr uint32_t kLimit = 1024;

class Socket : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        native::SocketSettings s;
        s.connectTimeoutSeconds = 0.5;
        s.maxBodyBytes = kLimit;
        net().setSettings(s);
        net().setErrorHook([this] {
            ++errors;
            errorOnMainThread = std::this_thread::get_id() == mainThread;
        });
        GameDirector::getInstance().register_lua_msg_handler([this](const SMessage& m) {
            received.emplace_back(m.get_msg_id(), m.get_the_data());
            if (onMessage) onMessage(m);
        });
        net().start_service();
    }
    void TearDown() override {
        net().stop_service();
        net().setErrorHook(nullptr);
        net().setSettings({});
        GameDirector::getInstance().reset();
        EngineFixture::TearDown();
    }

    static SocketEngine& net() { return SocketEngine::getInstance(); }

    // Runs frames until done() holds, for at most `seconds` of real time.
    bool until(const std::function<bool()>& done, double seconds = 2) {
        auto deadline = WallClock::now() + std::chrono::duration_cast<WallClock::duration>(
                                               std::chrono::duration<double>(seconds));
        for (;;) {
            frames(1);
            if (done()) return true;
            if (WallClock::now() > deadline) return false;
            std::this_thread::yield();
        }
    }
    // Waits, without running a frame, until the worker has posted n items for the main thread.
    static bool posted(size_t n) {
        auto deadline = WallClock::now() + std::chrono::seconds(2);
        while (engine::mainQueue().pending() < n) {
            if (WallClock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }
    // Connects to the peer and accepts on its side.
    void link(LoopbackPeer& peer, const std::string& address = "127.0.0.1") {
        ASSERT_TRUE(peer.ok());
        ASSERT_TRUE(net().connect(address, peer.port()));
        ASSERT_TRUE(peer.accept());
    }

    Received received;
    std::function<void(const SMessage&)> onMessage;
    int errors = 0;
    bool errorOnMainThread = false;
    std::thread::id mainThread = std::this_thread::get_id();
};

SMessage message(uint16_t cmd, std::string body) { return SMessage(cmd, std::move(body)); }

TEST_F(Socket, ExchangesFramesBothWays) {
    LoopbackPeer peer;
    link(peer);
    EXPECT_TRUE(net().isConnected());

    auto built = SMessage::create();
    built->set_msg_id(257);
    for (int b : {0, 1, 0x7f, 0x80, 0xff}) built->add_char(static_cast<uint8_t>(b));
    net().send(*built);
    net().send(message(10242, ""));
    net().send(message(0xffff, std::string(kLimit * 4, 'x')));  // the limit is for receiving
    for (auto [cmd, body] : Received{{257, std::string("\x00\x01\x7f\x80\xff", 5)},
                                     {10242, ""},
                                     {0xffff, std::string(kLimit * 4, 'x')}}) {
        auto frame = peer.readFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->cmd, cmd);
        EXPECT_EQ(frame->body, body);
    }

    // One frame and the start of the next in one write, the rest later, then an empty body.
    std::string second = native::framing::encode(1537, std::string(kLimit, 'b'));
    peer.send(native::framing::encode(1822, "a") + second.substr(0, 3));
    ASSERT_TRUE(posted(1));
    EXPECT_TRUE(received.empty());  // delivered by the frame, not by the worker
    peer.send(second.substr(3));
    peer.sendFrame(2, "");
    ASSERT_TRUE(until([&] { return received.size() == 3; }));
    EXPECT_EQ(received, (Received{{1822, "a"}, {1537, std::string(kLimit, 'b')}, {2, ""}}));
    EXPECT_EQ(errors, 0);
}

// A peer that vanishes without closing is only found by keep-alive probes: every open
// connection has them, with the settings' timing.
TEST_F(Socket, AnOpenConnectionProbesItsPeerWithTheSettingsKeepAlive) {
    EXPECT_EQ(net().keepAliveInUse(), std::nullopt) << "no connection";
    {
        LoopbackPeer peer;
        link(peer);
        EXPECT_EQ(net().keepAliveInUse(), (native::KeepAlive{20, 5, 3})) << "the defaults";
    }
    native::SocketSettings s = net().settings();
    s.keepAlive = {30, 7, 4};
    net().setSettings(s);
    LoopbackPeer peer;
    link(peer);
    EXPECT_EQ(net().keepAliveInUse(), (native::KeepAlive{30, 7, 4}));
}

// A link that goes dead counts as lost after the keep-alive's bound (shortened here to 2 s),
// whether it stood idle or the player sent something during the outage that is never
// acknowledged: the system sends no probe while sent data waits, so that case needs its own
// bound, the same one.
TEST_F(Socket, ADeadLinkIsLostAfterTheKeepAliveBoundIdleOrWithDataUnacknowledged) {
    native::SocketSettings s = net().settings();
    s.keepAlive = {1, 1, 1};
    net().setSettings(s);
    for (bool sent : {false, true}) {
        SCOPED_TRACE(sent ? "sent during the outage" : "idle");
        errors = 0;
        LoopbackPeer peer;
        link(peer);
        EXPECT_EQ(net().userTimeoutInUse(), 2000u);
        ASSERT_TRUE(peer.goSilent());
        const auto start = WallClock::now();
        if (sent) net().send(message(513, "a tap"));
        // The bound and a margin for the system's timers; without the bound for sent data
        // the retransmissions would go on for many minutes.
        ASSERT_TRUE(until([&] { return errors == 1; }, 6)) << "the dead link was not noticed";
        const double took = std::chrono::duration<double>(WallClock::now() - start).count();
        EXPECT_GT(took, 1.5);
        EXPECT_FALSE(net().isConnected());
    }
}

TEST_F(Socket, ConnectsToEveryAddressForm) {
    struct Case {
        const char* address;
        int family;
    };
    for (auto c : {Case{"127.0.0.1", AF_INET}, Case{"::1", AF_INET6}, Case{"[::1]", AF_INET6},
                   Case{"localhost", AF_INET}}) {
        SCOPED_TRACE(c.address);
        LoopbackPeer peer(c.family);
        if (!peer.ok()) {
            ADD_FAILURE() << "no loopback for this family";
            continue;
        }
        received.clear();
        link(peer, c.address);
        peer.sendFrame(7, c.address);
        ASSERT_TRUE(until([&] { return received.size() == 1; }));
        EXPECT_EQ(received[0].second, c.address);
        net().send(message(8, "back"));
        auto frame = peer.readFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->body, "back");
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(Socket, FailedConnectOnlyAnswersFalse) {
    LoopbackPeer refusing(AF_INET, LoopbackPeer::Mode::Refuse);
    LoopbackPeer stalling(AF_INET, LoopbackPeer::Mode::Stall);
    ASSERT_TRUE(refusing.ok() && stalling.ok());
    struct Case {
        std::string address;
        int port;
    };
    for (const auto& c :
         {Case{"127.0.0.1", refusing.port()}, Case{"127.0.0.1", 0}, Case{"127.0.0.1", 70000},
          Case{"no-such-host.invalid", 80}, Case{"127.0.0.1", stalling.port()}}) {
        SCOPED_TRACE(c.address + ":" + std::to_string(c.port));
        auto start = WallClock::now();
        EXPECT_FALSE(net().connect(c.address, c.port));
        // Within the time-out of 0.5 s.
        EXPECT_LT(std::chrono::duration<double>(WallClock::now() - start).count(), 0.9);
        EXPECT_FALSE(net().isConnected());
    }
    frames(3);
    EXPECT_EQ(engine::mainQueue().pending(), 0u);
    EXPECT_EQ(errors, 0);
}

// An asynchronous connect answers on the main thread on a later frame, never within the call;
// the frames go on while a server that does not answer runs the time-out out.
TEST_F(Socket, AnAsynchronousConnectAnswersOnALaterFrame) {
    LoopbackPeer peer;
    LoopbackPeer refusing(AF_INET, LoopbackPeer::Mode::Refuse);
    LoopbackPeer stalling(AF_INET, LoopbackPeer::Mode::Stall);
    ASSERT_TRUE(peer.ok() && refusing.ok() && stalling.ok());
    struct Case {
        const char* name;
        int port;
        bool connects;
    };
    for (const Case& c :
         {Case{"refused", refusing.port(), false}, Case{"bad port", 0, false},
          Case{"no answer", stalling.port(), false}, Case{"accepted", peer.port(), true}}) {
        SCOPED_TRACE(c.name);
        std::optional<bool> answer;
        bool onMain = false;
        net().connectAsync("127.0.0.1", c.port, [&](bool ok) {
            answer = ok;
            onMain = std::this_thread::get_id() == mainThread;
        });
        EXPECT_FALSE(answer.has_value()) << "answered within the call";
        EXPECT_TRUE(net().connecting());
        int framesWaiting = 0;
        ASSERT_TRUE(until([&] { return answer.has_value() || (++framesWaiting, false); }));
        EXPECT_EQ(*answer, c.connects);
        EXPECT_TRUE(onMain);
        EXPECT_FALSE(net().connecting());
        EXPECT_EQ(net().isConnected(), c.connects);
        // The time-out of 0.5 s ran out on the worker while the frames went on.
        if (std::string(c.name) == "no answer") {
            EXPECT_GT(framesWaiting, 10);
        }
    }
    ASSERT_TRUE(peer.accept());
    net().send(message(7, "async"));
    auto frame = peer.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->body, "async");
    EXPECT_EQ(errors, 0);
}

// An attempt replaced before its answer (a connect elsewhere, a stop) never answers, and its
// connection, made or not, never becomes the live one.
TEST_F(Socket, AnAsynchronousConnectReplacedBeforeItsAnswerNeverAnswers) {
    for (const char* way : {"connect elsewhere", "stop_service"}) {
        SCOPED_TRACE(way);
        LoopbackPeer first, second;
        int answers = 0;
        net().connectAsync("127.0.0.1", first.port(), [&](bool) { ++answers; });
        ASSERT_TRUE(first.accept()) << "the worker connects without the main thread";
        ASSERT_TRUE(posted(1));  // the answer waits for the frame
        if (std::string(way) == "stop_service") {
            net().stop_service();
        } else {
            link(second);
        }
        EXPECT_FALSE(net().connecting());
        EXPECT_TRUE(first.waitClosed());
        frames(5);
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(net().isConnected(), std::string(way) != "stop_service");
        first.sendFrame(3, "stale");
        frames(5);
        EXPECT_TRUE(received.empty());
        net().stop_service();
        net().start_service();
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(Socket, AServerTheSettingsRefuseIsNeverReached) {
    LoopbackPeer peer;
    ASSERT_TRUE(peer.ok());
    std::vector<std::string> asked;
    native::SocketSettings s = net().settings();
    s.allowServer = [&asked](const std::string& address, int port) {
        asked.push_back(address + ":" + std::to_string(port));
        return false;
    };
    net().setSettings(s);
    EXPECT_FALSE(net().connect("127.0.0.1", peer.port()));
    EXPECT_FALSE(net().isConnected());
    EXPECT_FALSE(peer.accept(0.2)) << "no connection was tried";
    EXPECT_EQ(asked, std::vector<std::string>{"127.0.0.1:" + std::to_string(peer.port())});
    s.allowServer = nullptr;
    net().setSettings(s);
    link(peer);
    EXPECT_TRUE(net().isConnected());
}

TEST_F(Socket, DropByTheServerReportsOnceThenSendsAreDropped) {
    LoopbackPeer peer;
    link(peer);
    peer.sendFrame(1, "last words");
    peer.dropClient();
    ASSERT_TRUE(until([&] { return errors == 1; }));
    EXPECT_TRUE(errorOnMainThread);
    EXPECT_EQ(received, (Received{{1, "last words"}}));  // what came before the close
    EXPECT_FALSE(net().isConnected());
    frames(10);
    EXPECT_EQ(errors, 1);

    testsupport::LogCapture log;
    net().send(message(513, "lost"));
    EXPECT_EQ(log.count("dropped"), 1);
}

TEST_F(Socket, MalformedFrameClosesTheConnectionAndReportsOnce) {
    for (uint32_t length : {kLimit + 1, 0xffffffffu}) {
        SCOPED_TRACE(length);
        received.clear();
        errors = 0;
        LoopbackPeer peer;
        link(peer);
        std::string header = native::framing::encode(3, "");
        for (int i = 0; i < 4; ++i) header[i] = static_cast<char>(length >> (24 - 8 * i));
        peer.send(native::framing::encode(2, "ok") + header + "junk");
        ASSERT_TRUE(until([&] { return errors == 1; }));
        EXPECT_EQ(received, (Received{{2, "ok"}}));
        EXPECT_TRUE(peer.waitClosed());
        EXPECT_FALSE(net().isConnected());
        peer.sendFrame(4, "after");  // nobody reads it any more
        frames(10);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(received.size(), 1u);
    }
}

// Two frames and the drop of the old connection wait in the main-thread queue when the
// client moves on; none of them may reach the handlers.
TEST_F(Socket, WorkOfAnOldConnectionStillQueuedIsDiscarded) {
    const std::vector<std::string> ways = {"stop_service", "connect elsewhere", "failed connect",
                                           "stop from a handler"};
    for (const auto& way : ways) {
        SCOPED_TRACE(way);
        received.clear();
        errors = 0;
        LoopbackPeer old, fresh, refusing(AF_INET, LoopbackPeer::Mode::Refuse);
        link(old);
        old.sendFrame(1, "stale 1");
        old.sendFrame(2, "stale 2");
        old.dropClient();
        ASSERT_TRUE(posted(3));
        if (way == "stop_service") {
            net().stop_service();
        } else if (way == "connect elsewhere") {
            link(fresh);
        } else if (way == "failed connect") {
            EXPECT_FALSE(net().connect("127.0.0.1", refusing.port()));
        } else {
            onMessage = [](const SMessage&) { net().stop_service(); };
        }
        frames(3);
        onMessage = nullptr;
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(received.size(), way == "stop from a handler" ? 1u : 0u);
        if (way == "connect elsewhere") {
            fresh.sendFrame(5, "fresh");
            ASSERT_TRUE(until([&] { return received.size() == 1; }));
            EXPECT_EQ(received[0].second, "fresh");
        } else {
            testsupport::LogCapture log;
            net().send(message(513, "nowhere"));
            EXPECT_EQ(log.count("dropped"), 1);
        }
        net().start_service();
    }
}

TEST_F(Socket, ReconnectAfterStopWorks) {
    LoopbackPeer peer;
    link(peer);
    net().stop_service();
    EXPECT_FALSE(net().isConnected());
    EXPECT_TRUE(peer.waitClosed());
    frames(3);
    EXPECT_EQ(errors, 0);  // a close of our own is no error

    net().start_service();
    link(peer);
    peer.sendFrame(9, "again");
    ASSERT_TRUE(until([&] { return received.size() == 1; }));
    net().send(message(10, "hi"));
    auto frame = peer.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->cmd, 10);
}

}  // namespace
