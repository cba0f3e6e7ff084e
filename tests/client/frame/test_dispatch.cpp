// Sending, binding and dispatch: command numbers, what send_msg puts on the socket, one
// handler per command, unbound commands, offline mode and its replay.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_logic_2.pb.h"
#include "client/frame/Commands.h"
#include "client/support/FrameFixture.h"
#include "engine/core/Error.h"
#include "engine/core/MainQueue.h"
#include "native/Framing.h"
#include "native/GameDirector.h"
#include "native/Inbound.h"
#include "native/SMessage.h"

using namespace client;

namespace {

class DispatchTest : public testsupport::FrameFixture {
protected:
    // A handler that records the commands and bodies it receives under a label.
    MsgHandler recorder(const std::string& label) {
        return [this, label](const MSG& m) {
            received.push_back(label + ":" + std::to_string(m.get_msg_id()) + ":" +
                               m.get_the_data());
        };
    }
    std::vector<std::string> received;
};

TEST(CommandNumbers, FamilyInTheLowByteMessageInTheHigh) {
    struct Case {
        int a, b, cmd;
    };
    for (Case c : {Case{2, 40, 10242}, Case{1, 6, 1537}, Case{30, 7, 1822}, Case{28, 255, 65308}}) {
        EXPECT_EQ(make_cmd(c.a, c.b), c.cmd) << c.a << "-" << c.b;
        EXPECT_EQ(cmd_family(c.cmd), c.a);
        EXPECT_EQ(cmd_index(c.cmd), c.b);
    }
}

TEST_F(DispatchTest, SendPutsTheSerialisedMessageUnderItsCommand) {
    netData::stCretMove move;
    move.set_ncurx(12);
    move.set_ncury(34);
    send_msg(make_cmd(2, 30), move);
    send_msg(make_cmd(2, 24), netData::stQueryGetBossInfo());  // no field set: an empty body
    send_msg(make_cmd(3, 4));                                  // no message: an empty body

    ASSERT_EQ(socket.sent().size(), 3u);
    EXPECT_EQ(socket.sent()[0].cmd, make_cmd(2, 30));
    EXPECT_EQ(socket.last<netData::stCretMove>(make_cmd(2, 30)).ncury(), 34);
    EXPECT_EQ(socket.sent()[1].cmd, make_cmd(2, 24));
    EXPECT_EQ(socket.sent()[1].body, "");
    EXPECT_EQ(socket.sent()[2].cmd, make_cmd(3, 4));
    EXPECT_EQ(socket.sent()[2].body, "");
}

TEST_F(DispatchTest, OneHandlerPerCommandTheLastBindingWins) {
    MsgHandler same = recorder("same");
    CallbackMsg(30, 7, same);
    CallbackMsg(30, 7, same);
    CallbackMsg(2, 1, recorder("first"));
    CallbackMsg(2, 1, recorder("second"));
    EXPECT_EQ(LuaDirector::get_instance().msg_handler_map().size(), 2u);

    socket.feed(make_cmd(30, 7), "x");
    socket.feed(make_cmd(2, 1), "y");
    EXPECT_EQ(received, (std::vector<std::string>{"same:1822:x", "second:258:y"}));

    LuaDirector::get_instance().unregister_msg(make_cmd(2, 1));
    EXPECT_FALSE(LuaDirector::get_instance().has_registerd(make_cmd(2, 1)));
    EXPECT_TRUE(LuaDirector::get_instance().has_registerd(make_cmd(30, 7)));
}

TEST_F(DispatchTest, MethodsOfAManagerAreBoundWithTheirObject) {
    struct Manager {
        std::vector<int> seen;
        void onMessage(const MSG& m) { seen.push_back(m.get_msg_id()); }
    } manager;
    g_register_msg(make_cmd(19, 32), &Manager::onMessage, &manager);
    socket.feed(make_cmd(19, 32));
    EXPECT_EQ(manager.seen, std::vector<int>{make_cmd(19, 32)});

    // A manager that does not exist binds nothing: the earlier binding is gone, and the
    // message is dropped instead of calling through a missing object.
    g_register_msg(make_cmd(19, 32), &Manager::onMessage, static_cast<Manager*>(nullptr));
    EXPECT_EQ(log.count("error:消息19-32注册失败！函数为空"), 1);
    socket.feed(make_cmd(19, 32));
    EXPECT_EQ(manager.seen.size(), 1u);
    EXPECT_EQ(log.count("error:没有注册或成功注册如下消息： 19 - 32"), 1);
}

TEST_F(DispatchTest, AnAbsentHandlerLeavesTheCommandUnboundAndItsMessagesDropped) {
    CallbackMsg(28, 65, recorder("old"));
    CallbackMsg(28, 65, nullptr);
    EXPECT_EQ(log.count("error:消息28-65注册失败！函数为空"), 1);
    EXPECT_FALSE(LuaDirector::get_instance().has_registerd(make_cmd(28, 65)));

    socket.feed(make_cmd(28, 65), "body");
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(log.count("WARNING:收到消息 28 - 65"), 1);
    EXPECT_EQ(log.count("error:没有注册或成功注册如下消息： 28 - 65"), 1);
}

TEST_F(DispatchTest, OutsideDebugModeDispatchLogsNothing) {
    restartOn(engine::TargetPlatform::Android);
    CallbackMsg(28, 65, nullptr);
    socket.feed(make_cmd(28, 65));
    EXPECT_EQ(log.count("消息"), 0);
}

TEST_F(DispatchTest, AHandlerRebindingItsOwnCommandTakesEffectFromTheNextMessage) {
    const int cmd = make_cmd(1, 6);
    CallbackMsg(1, 6, [&](const MSG& m) {
        received.push_back("one-off:" + m.get_the_data());
        CallbackMsg(1, 6, recorder("permanent"));  // frees the running handler's binding
    });
    socket.feed(cmd, "a");
    socket.feed(cmd, "b");

    CallbackMsg(2, 1,
                [&](const MSG&) { LuaDirector::get_instance().unregister_msg(make_cmd(2, 1)); });
    socket.feed(make_cmd(2, 1));
    socket.feed(make_cmd(2, 1));
    EXPECT_EQ(received, (std::vector<std::string>{"one-off:a", "permanent:1537:b"}));
    EXPECT_EQ(log.count("error:没有注册或成功注册如下消息： 2 - 1"), 1);
}

TEST_F(DispatchTest, AFailingHandlerIsReportedAndTheNextMessageStillArrives) {
    std::vector<std::string> errors;
    engine::setErrorHandler(
        [&](const std::string& message, const std::string&) { errors.push_back(message); });
    CallbackMsg(9, 17, [](const MSG&) { throw std::runtime_error("boom"); });
    CallbackMsg(9, 18, recorder("next"));

    Test_OffLine_Mode = true;
    socket.feed(make_cmd(9, 17));
    socket.feed(make_cmd(9, 18));
    Test_OffLine_Mode = false;
    DoGROUPLISTDATA();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("9 - 17: boom"), std::string::npos);
    EXPECT_EQ(received, std::vector<std::string>{"next:4617:"});
}

TEST_F(DispatchTest, OfflineModeSendsNothingAndHoldsMessagesForReplay) {
    CallbackMsg(2, 40, recorder("bound before"));
    Test_OffLine_Mode = true;
    send_msg(make_cmd(2, 95));
    socket.feed(make_cmd(2, 40), "first");
    socket.feed(make_cmd(7, 1), "second");
    EXPECT_TRUE(socket.sent().empty());
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(log.count("收到消息"), 0);  // queued messages are not logged

    Test_OffLine_Mode = false;
    CallbackMsg(2, 40, recorder("at replay"));
    CallbackMsg(7, 1, recorder("at replay"));
    DoGROUPLISTDATA();
    EXPECT_EQ(received,
              (std::vector<std::string>{"at replay:10242:first", "at replay:263:second"}));

    // The queue keeps its entries: a second replay delivers them again, then what came since.
    Test_OffLine_Mode = true;
    socket.feed(make_cmd(7, 1), "third");
    Test_OffLine_Mode = false;
    received.clear();
    DoGROUPLISTDATA();
    EXPECT_EQ(received, (std::vector<std::string>{"at replay:10242:first", "at replay:263:second",
                                                  "at replay:263:third"}));
    EXPECT_EQ(LuaDirector::get_instance().offline_queue().size(), 3u);
}

TEST_F(DispatchTest, AReplayedMessageThatSwitchesOfflineModeOnIsQueuedAgainNotReplayedTwice) {
    Test_OffLine_Mode = true;
    socket.feed(make_cmd(2, 40), "a");
    socket.feed(make_cmd(2, 41), "b");
    Test_OffLine_Mode = false;
    CallbackMsg(2, 40, [&](const MSG& m) {
        received.push_back(m.get_the_data());
        Test_OffLine_Mode = true;
    });
    DoGROUPLISTDATA();
    EXPECT_EQ(received, std::vector<std::string>{"a"});
    EXPECT_EQ(LuaDirector::get_instance().offline_queue().size(), 3u);  // "b" queued again
}

TEST_F(DispatchTest, TheNativeHookDeliversEveryReceivedMessageToTheDispatcher) {
    LuaDirector::get_instance().init();
    CallbackMsg(2, 40, recorder("live"));
    native::GameDirector::getInstance().deliver(native::SMessage(make_cmd(2, 40), "body"));
    EXPECT_EQ(received, std::vector<std::string>{"live:10242:body"});
    native::GameDirector::getInstance().reset();
}

// A live message reaches its handler without a copy of its body; what the handler keeps of it
// is a copy of its own, and the handler's own state lives on while it rebinds its command.
TEST_F(DispatchTest, ALiveMessageCopiedByItsHandlerKeepsItsBodyAfterTheDispatch) {
    LuaDirector::get_instance().init();
    std::vector<MSG> kept;
    const std::string label(64, 'h');  // stored with the handler, not in place
    CallbackMsg(2, 40, [&kept, label](const MSG& m) {
        kept.push_back(m);
        MSG moved(std::move(kept.back()));
        kept.back() = moved;
        CallbackMsg(2, 40, [&kept](const MSG& next) { kept.push_back(next); });
        kept.back().setdata(kept.back().get_msg_id(), kept.back().get_the_data() + label);
    });
    {
        native::SMessage live(make_cmd(2, 40), std::string(40, 'a'));
        native::GameDirector::getInstance().deliver(live);
        live.assign(make_cmd(2, 40), "second");
        native::GameDirector::getInstance().deliver(live);
        live.assign(make_cmd(2, 40), "overwritten");
    }
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].get_the_data(), std::string(40, 'a') + label);
    EXPECT_EQ(kept[1].get_msg_id(), make_cmd(2, 40));
    EXPECT_EQ(kept[1].get_the_data(), "second");
    native::GameDirector::getInstance().reset();
}

// The messages of one socket read on the whole way in: the connection's side, the game
// director, the dispatcher. Each message of the read meets the state of its own moment.
class LiveReadTest : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        side->liveGeneration = 1;
        side->sink.set(&native::GameDirector::receive, &native::GameDirector::getInstance());
        LuaDirector::get_instance().init();
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        DispatchTest::TearDown();
    }
    // One read of the frames, drained as the frame does.
    void read(const std::vector<std::pair<int, std::string>>& messages) {
        std::string bytes;
        for (const auto& [cmd, body] : messages) {
            bytes += native::framing::encode(static_cast<uint16_t>(cmd), body);
        }
        ASSERT_TRUE(inbound.read(bytes));
        frames(1);
    }
    std::shared_ptr<native::MainSide> side = std::make_shared<native::MainSide>();
    native::Inbound inbound{1024, 1, side};
};

TEST_F(LiveReadTest, HandlersRebindFailAndKeepBodiesWithinOneRead) {
    std::vector<std::string> errors;
    engine::setErrorHandler(
        [&](const std::string& message, const std::string&) { errors.push_back(message); });
    std::vector<MSG> kept;
    const int cmd = make_cmd(2, 40);
    const std::string label(64, 'h');  // held by the handler, not in place
    CallbackMsg(2, 40, [&, label](const MSG& m) {
        kept.push_back(m);
        CallbackMsg(2, 40, [&, label](const MSG& next) {
            received.push_back("second:" + next.get_the_data() + ":" + label.substr(0, 1));
            if (next.get_the_data() == "throws") throw std::runtime_error("boom");
        });
        received.push_back("first:" + m.get_the_data() + ":" + label.substr(0, 1));
    });
    read({{cmd, std::string(40, 'a')}, {cmd, "throws"}, {cmd, "after"}, {make_cmd(7, 1), "x"}});
    EXPECT_EQ(received, (std::vector<std::string>{"first:" + std::string(40, 'a') + ":h",
                                                  "second:throws:h", "second:after:h"}));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].get_msg_id(), cmd);
    EXPECT_EQ(kept[0].get_the_data(), std::string(40, 'a'));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("2 - 40: boom"), std::string::npos);
    EXPECT_EQ(log.count("error:没有注册或成功注册如下消息： 7 - 1"), 1);
}

TEST_F(LiveReadTest, OfflineModeSwitchedOnDuringAReadHoldsTheRestForReplay) {
    CallbackMsg(2, 40, [&](const MSG& m) {
        received.push_back("live:" + m.get_the_data());
        if (m.get_the_data() == "goes offline") Test_OffLine_Mode = true;
    });
    read({{make_cmd(2, 40), "goes offline"},
          {make_cmd(2, 40), "held 1"},
          {make_cmd(7, 1), "held 2"}});
    EXPECT_EQ(received, std::vector<std::string>{"live:goes offline"});
    Test_OffLine_Mode = false;
    CallbackMsg(7, 1, recorder("replay"));
    DoGROUPLISTDATA();
    EXPECT_EQ(received,
              (std::vector<std::string>{"live:goes offline", "live:held 1", "replay:263:held 2"}));
}

TEST_F(LiveReadTest, TheRestOfAReadGoesWhereAHandlerSentIt) {
    std::vector<std::string> native;
    auto record = [&native](const std::string& who) {
        return [&native, who](const native::SMessage& m) {
            native.push_back(who + ":" + m.get_the_data());
        };
    };
    // A handler that hands delivery to another game director handler, one that sets another
    // sink on the connection, one that closes the connection.
    CallbackMsg(2, 40, [&](const MSG& m) {
        received.push_back(m.get_the_data());
        if (m.get_the_data() == "to director") {
            native::GameDirector::getInstance().register_lua_msg_handler(record("director"));
        }
    });
    read({{make_cmd(2, 40), "a"}, {make_cmd(2, 40), "to director"}, {make_cmd(2, 40), "b"}});
    EXPECT_EQ(received, (std::vector<std::string>{"a", "to director"}));
    EXPECT_EQ(native, std::vector<std::string>{"director:b"});

    LuaDirector::get_instance().init();
    received.clear();
    native.clear();
    CallbackMsg(2, 40, [&](const MSG& m) {
        received.push_back(m.get_the_data());
        if (m.get_the_data() == "to sink") side->sink.set(record("sink"));
        if (m.get_the_data() == "closes") side->liveGeneration = 0;
    });
    read({{make_cmd(2, 40), "to sink"}, {make_cmd(2, 40), "c"}});
    side->sink.set(&native::GameDirector::receive, &native::GameDirector::getInstance());
    read({{make_cmd(2, 40), "closes"}, {make_cmd(2, 40), "stale"}});
    EXPECT_EQ(received, (std::vector<std::string>{"to sink", "closes"}));
    EXPECT_EQ(native, std::vector<std::string>{"sink:c"});
}

TEST_F(LiveReadTest, AReadKeepsItsPlaceAmongOtherMainThreadWork) {
    CallbackMsg(2, 40, recorder("read"));
    engine::mainQueue().post([&] { received.push_back("before"); });
    ASSERT_TRUE(inbound.read(native::framing::encode(make_cmd(2, 40), "1") +
                             native::framing::encode(make_cmd(2, 40), "2")));
    engine::mainQueue().post([&] { received.push_back("after"); });
    frames(1);
    EXPECT_EQ(received,
              (std::vector<std::string>{"before", "read:10242:1", "read:10242:2", "after"}));
}

}  // namespace
