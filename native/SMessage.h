// A message of the game protocol as the native layer carries it: a 16-bit command and the
// serialised protobuf body. Outgoing messages are built byte by byte; received ones answer
// get_msg_id() and get_the_data().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace native {

class SMessage {
public:
    static std::shared_ptr<SMessage> create() { return std::make_shared<SMessage>(); }
    SMessage() = default;
    SMessage(uint16_t cmd, std::string body) : cmd_(cmd), body_(std::move(body)) {}

    void set_msg_id(uint16_t cmd) { cmd_ = cmd; }
    // Appends one body byte (0 to 255).
    void add_char(uint8_t byte) { body_.push_back(static_cast<char>(byte)); }
    // Appends many bytes at once (our own code's bulk form of add_char).
    void add_bytes(std::string_view bytes) { body_.append(bytes); }
    // Makes this the message cmd with body, in the room its earlier body had (our own code's,
    // for a receiver that reuses one message).
    void assign(uint16_t cmd, std::string_view body) {
        cmd_ = cmd;
        body_.assign(body);
    }

    uint16_t get_msg_id() const { return cmd_; }
    const std::string& get_the_data() const { return body_; }

private:
    uint16_t cmd_ = 0;
    std::string body_;
};

using SMessagePtr = std::shared_ptr<SMessage>;

}  // namespace native
