// Reading a received body into its message type. A body that does not parse would leave a
// half-filled message behind, so parseBody logs the command and answers false, and the
// message is dropped:
//
//     netData::stCretItems items;
//     if (!parseBody(message, items)) return;
//
// The typed binding (Binding.h) reads every handler's body this way, so handlers receive the
// parsed message and never call it themselves. An empty body parses into a message whose
// every field reads its default. Handlers that read no body (an arrival that only matters as
// such) parse nothing.
#pragma once

#include <google/protobuf/message_lite.h>

#include <concepts>
#include <string>

#include "engine/core/Log.h"
#include "proto/CommandTable.h"

namespace client {

// Anything that answers get_msg_id() and get_the_data(): MSG and native::SMessage.
template <class M>
concept ReceivedMessage = requires(const M& m) {
    { m.get_msg_id() } -> std::convertible_to<int>;
    { m.get_the_data() } -> std::convertible_to<const std::string&>;
};

// The log line of a body that does not parse; out of line, off the path of every message.
[[gnu::cold]] void logUnparsedBody(int cmd, size_t bytes, const google::protobuf::MessageLite& out);

template <ReceivedMessage M>
bool parseBody(const M& message, google::protobuf::MessageLite& out) {
    if (out.ParseFromString(message.get_the_data())) [[likely]]
        return true;
    logUnparsedBody(message.get_msg_id(), message.get_the_data().size(), out);
    out.Clear();
    return false;
}

}  // namespace client
