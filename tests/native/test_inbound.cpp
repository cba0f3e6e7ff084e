// The inbound side of a connection without a socket: the frames of one read go to the main
// thread together and reach the sink in order, each message asked for the live generation and
// the sink of its own moment, each inside its own error boundary.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MainQueue.h"
#include "native/Framing.h"
#include "native/Inbound.h"
#include "support/EngineFixture.h"

using native::framing::encode;

namespace {

using Received = std::vector<std::pair<uint16_t, std::string>>;

class InboundTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        side->liveGeneration = 7;
        side->sink.set(record());
        side->errorHook = [this] { received.emplace_back(0, "lost"); };
    }
    std::function<void(const native::SMessage&)> record() {
        return [this](const native::SMessage& m) {
            received.emplace_back(m.get_msg_id(), m.get_the_data());
        };
    }
    std::shared_ptr<native::MainSide> side = std::make_shared<native::MainSide>();
    native::Inbound inbound{1024, 7, side};
    Received received;
};

TEST_F(InboundTest, TheFramesOfOneReadArriveTogetherInOrderAndCountAsTheirMessages) {
    const std::string third = encode(3, std::string(300, 'c'));
    ASSERT_TRUE(inbound.read(encode(1, "a") + encode(2, "") + third.substr(0, 10)));
    EXPECT_EQ(engine::mainQueue().pending(), 2u);
    EXPECT_TRUE(received.empty());  // delivered on the main thread's drain
    ASSERT_TRUE(inbound.read(third.substr(10)));
    EXPECT_EQ(engine::mainQueue().drain(), 3u);
    EXPECT_EQ(received, (Received{{1, "a"}, {2, ""}, {3, std::string(300, 'c')}}));
}

TEST_F(InboundTest, AMalformedFrameAfterOthersPostsThemAndTheReportComesAfter) {
    std::string tooLong = encode(9, "");
    tooLong[2] = 0x10;  // 4,096 bytes declared, over the limit
    EXPECT_FALSE(inbound.read(encode(1, "before") + tooLong + "junk"));
    inbound.postLost();
    frames(1);
    EXPECT_EQ(received, (Received{{1, "before"}, {0, "lost"}}));
}

TEST_F(InboundTest, EachMessageOfAReadSeesTheConnectionAndSinkOfItsOwnMoment) {
    std::vector<std::string> errors;
    engine::setErrorHandler(
        [&](const std::string& message, const std::string&) { errors.push_back(message); });
    const std::string name(100, 'n');  // held by the sink, not in place
    side->sink.set([this, name](const native::SMessage& m) {
        received.emplace_back(m.get_msg_id(), m.get_the_data());
        if (m.get_msg_id() == 1) throw std::runtime_error("first failed");
        if (m.get_msg_id() == 2) {
            side->sink.set(record());  // the running sink lives on until it returns
            received.emplace_back(99, name);
        }
    });
    ASSERT_TRUE(inbound.read(encode(1, "x") + encode(2, "y") + encode(3, "z")));
    frames(1);
    // A handler of a later read closes the connection: what follows it is dropped.
    side->sink.set([this](const native::SMessage& m) {
        received.emplace_back(m.get_msg_id(), m.get_the_data());
        side->liveGeneration = 0;
    });
    ASSERT_TRUE(inbound.read(encode(4, "closes") + encode(5, "stale")));
    frames(1);
    EXPECT_EQ(received, (Received{{1, "x"}, {2, "y"}, {99, name}, {3, "z"}, {4, "closes"}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("first failed"), std::string::npos);
}

// Sinks of runs, nested as the connection's, the director's and the dispatcher's are: each
// message goes to the sinks set at its own moment, whichever level changed.
struct Level {
    native::MessageSink* inner = nullptr;  // the sink it hands the run to, or none
    std::string name;
    std::function<void(const native::SMessage&)> then;  // after each message it takes
    Received* out = nullptr;
    static void receive(void* self, native::Delivery& messages) {
        auto& level = *static_cast<Level*>(self);
        if (level.inner) return level.inner->run(messages);
        while (const native::SMessage* m = messages.next()) {
            level.out->emplace_back(m->get_msg_id(), level.name + ":" + m->get_the_data());
            if (level.then) level.then(*m);
        }
    }
};

TEST_F(InboundTest, NestedSinksHandEachMessageToTheSinksOfItsMoment) {
    std::vector<std::string> errors;
    engine::setErrorHandler(
        [&](const std::string& message, const std::string&) { errors.push_back(message); });
    native::MessageSink inner;
    Level outer{&inner, "outer", nullptr, &received};
    Level first{nullptr, "first", nullptr, &received};
    Level second{nullptr, "second", nullptr, &received};
    Level other{nullptr, "other", nullptr, &received};
    side->sink.set(&Level::receive, &outer);
    inner.set(&Level::receive, &first);
    first.then = [&](const native::SMessage& m) {
        if (m.get_msg_id() == 2) inner.set(&Level::receive, &second);  // the inner sink changes
    };
    second.then = [&](const native::SMessage& m) {
        if (m.get_msg_id() == 4) throw std::runtime_error("fourth failed");
        if (m.get_msg_id() == 5) side->sink.set(&Level::receive, &other);  // the outer one
    };
    other.then = [&](const native::SMessage& m) {
        if (m.get_msg_id() == 7) side->sink.set(nullptr, nullptr);  // taken away
    };
    std::string bytes;
    for (uint16_t cmd = 1; cmd <= 8; ++cmd) bytes += encode(cmd, "m");
    ASSERT_TRUE(inbound.read(bytes));
    frames(1);
    EXPECT_EQ(received, (Received{{1, "first:m"},
                                  {2, "first:m"},
                                  {3, "second:m"},
                                  {4, "second:m"},
                                  {5, "second:m"},
                                  {6, "other:m"},
                                  {7, "other:m"}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fourth failed"), std::string::npos);
}

TEST_F(InboundTest, ASinkOfOneMessageAtATimeMayGiveWayToASinkOfRuns) {
    Level runs{nullptr, "runs", nullptr, &received};
    const std::string name(100, 'n');  // held by the sink, not in place
    side->sink.set([this, name, &runs](const native::SMessage& m) {
        side->sink.set(&Level::receive, &runs);  // the running one lives on until it returns
        received.emplace_back(m.get_msg_id(), name);
    });
    ASSERT_TRUE(inbound.read(encode(1, "x") + encode(2, "y")));
    frames(1);
    EXPECT_EQ(received, (Received{{1, name}, {2, "runs:y"}}));
}

}  // namespace
