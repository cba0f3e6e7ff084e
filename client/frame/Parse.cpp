/*
 * Builds the warning for a rejected body from its command, size and message type, leaving its
 * content out.
 */
#include "client/frame/Parse.h"

namespace client {

void logUnparsedBody(int cmd, size_t bytes, const google::protobuf::MessageLite& out) {
    engine::logWarn("dispatch", "message ", netdata_table::commandText(static_cast<uint16_t>(cmd)),
                    " dropped: its ", bytes, " body bytes do not parse as ", out.GetTypeName());
}

}  // namespace client
