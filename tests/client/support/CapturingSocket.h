// Test equipment for feature tests: captures what send_msg would have put on the socket and
// feeds received messages into the dispatcher, as the native layer would deliver them.
//
//     CapturingSocket socket;
//     socket.feed(client::make_cmd(3, 3), items);          // a received 3-3
//     auto reply = socket.last<netData::stCretWear>(client::make_cmd(3, 7));
#pragma once

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/Commands.h"
#include "proto/CommandTable.h"

namespace testsupport {

class CapturingSocket {
public:
    struct Sent {
        int cmd;
        std::string body;
    };

    CapturingSocket() {
        client::setSendHook([this](const native::SMessage& m) {
            sent_.push_back({m.get_msg_id(), m.get_the_data()});
        });
    }
    ~CapturingSocket() { client::setSendHook(nullptr); }
    CapturingSocket(const CapturingSocket&) = delete;
    CapturingSocket& operator=(const CapturingSocket&) = delete;

    // Everything sent, in order.
    const std::vector<Sent>& sent() const { return sent_; }
    // The commands sent, in order.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& s : sent_) out.push_back(s.cmd);
        return out;
    }
    int count(int cmd) const {
        int n = 0;
        for (const auto& s : sent_) n += s.cmd == cmd;
        return n;
    }
    // The body of the last send on cmd, parsed as T; a test failure when there is none or the
    // bytes do not parse.
    template <class T>
    T last(int cmd) const {
        T out;
        for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
            if (it->cmd != cmd) continue;
            EXPECT_TRUE(out.ParseFromString(it->body))
                << "the body sent on " << netdata_table::commandText(static_cast<uint16_t>(cmd))
                << " does not parse as " << out.GetTypeName();
            return out;
        }
        ADD_FAILURE() << "nothing was sent on "
                      << netdata_table::commandText(static_cast<uint16_t>(cmd));
        return out;
    }
    void clear() { sent_.clear(); }

    // Delivers a received message to the dispatcher.
    void feed(int cmd, std::string body = {}) {
        client::LuaDirector::get_instance().msg_handler(client::MSG(cmd, std::move(body)));
    }
    void feed(int cmd, const google::protobuf::MessageLite& body) {
        feed(cmd, body.SerializeAsString());
    }

private:
    std::vector<Sent> sent_;
};

}  // namespace testsupport
