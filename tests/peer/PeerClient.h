// Test clients of the peer: a framed TCP client that speaks the game's framing on plain
// sockets, and a one-shot HTTP request. Every wait is bounded.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <google/protobuf/message.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "native/Framing.h"

namespace peertest {

using Clock = std::chrono::steady_clock;

// Turns a span into a fixed point in time, so a loop of several waits shares one limit instead of
// starting it afresh on each pass. Fractions count: 0.05 gives 50 ms.
inline Clock::time_point after(double seconds) {
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Also returns true when the peer has hung up, since poll reports that without being asked; the
// recv that follows then sees the close. A deadline already past returns false without polling,
// even if bytes are waiting.
inline bool readable(int fd, Clock::time_point deadline) {
    double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    // The cast drops the fraction of a millisecond, so one is added: 0.0004 s left polls for 1 ms
    // rather than 0, which keeps callers from spinning near the deadline.
    return ::poll(&p, 1, static_cast<int>(left * 1000) + 1) == 1;
}

// Returns a blocking socket that the caller must close, or -1. The host must be a dotted IPv4
// address, because inet_pton looks up no names.
inline int connectTo(const std::string& host, int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    // The tests run left to right, so connect is reached only with a valid socket and a parsed
    // address. All three failures end in the one block, which closes the socket if there is one.
    if (fd < 0 || inet_pton(AF_INET, host.c_str(), &a.sin_addr) != 1 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// Gives up silently when a send fails or fd is -1; a caller notices by the answer that never
// comes.
inline void sendAll(int fd, std::string_view bytes) {
    while (fd >= 0 && !bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a connection the peer has closed into an error return.
        // Without it SIGPIPE would end the whole test process.
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

// Owns one socket and the decoder that collects its bytes. Copying is deleted because two copies
// would close the same descriptor.
class FramedClient {
public:
    FramedClient() = default;
    FramedClient(const std::string& host, int port) { connect(host, port); }
    ~FramedClient() { close(); }
    FramedClient(const FramedClient&) = delete;
    FramedClient& operator=(const FramedClient&) = delete;

    bool connect(const std::string& host, int port) {
        close();
        fd_ = connectTo(host, port);
        return fd_ >= 0;
    }
    bool ok() const { return fd_ >= 0; }
    // The decoder is replaced along with the socket, so half a frame from the old connection can't
    // be joined to bytes of the next one. It also clears closed_, so ask waitClosed() before
    // calling this.
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        closed_ = false;
        decoder_ = native::framing::Decoder(kMaxBody);
    }

    void sendRaw(std::string_view bytes) { sendAll(fd_, bytes); }
    void send(uint16_t cmd, const google::protobuf::Message& message) {
        sendRaw(native::framing::encode(cmd, message.SerializeAsString()));
    }
    void sendEmpty(uint16_t cmd) { sendRaw(native::framing::encode(cmd, "")); }

    // The next frame, or nothing by the deadline or when the peer closed.
    std::optional<native::framing::Frame> read(double seconds = 2) {
        native::framing::Frame frame;
        auto deadline = after(seconds);
        // The decoder is asked before the socket, because one recv may have brought several
        // frames; waiting first could time out with a complete frame already in hand.
        while (decoder_.next(frame) != native::framing::Decoder::Status::Frame) {
            if (!fill(deadline)) return std::nullopt;
        }
        return frame;
    }

    // The next frame parsed as T; fails the expectation when it is another command.
    template <class T>
    std::optional<T> expect(uint16_t cmd, double seconds = 2) {
        // The frame is consumed even when its command or body doesn't fit, so a later call sees
        // the one after it. Tests therefore have to expect frames in the order they arrive.
        auto frame = read(seconds);
        if (!frame || frame->cmd != cmd) return std::nullopt;
        T message;
        if (!message.ParseFromString(frame->body)) return std::nullopt;
        return message;
    }

    // Bytes that arrive while waiting go to the decoder, so frames sent just before the close can
    // still be read afterwards. Returns false if the connection is still open at the deadline.
    bool waitClosed(double seconds = 2) {
        auto deadline = after(seconds);
        while (fill(deadline)) {
        }
        return closed_;
    }

private:
    static constexpr uint32_t kMaxBody = 1u << 20;

    // Does at most one recv and hands its bytes to the decoder, which may still lack a full frame
    // afterwards. False means no socket, a closed connection or the deadline; closed_ tells the
    // close from the rest.
    bool fill(Clock::time_point deadline) {
        if (fd_ < 0 || closed_ || !readable(fd_, deadline)) return false;
        char buffer[4096];
        ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        decoder_.feed(std::string_view(buffer, static_cast<size_t>(n)));
        return true;
    }

    int fd_ = -1;
    bool closed_ = false;
    native::framing::Decoder decoder_{kMaxBody};
};

struct HttpReply {
    bool ok = false;      // an answer arrived and the connection closed
    bool closed = false;  // the peer closed the connection (with or without an answer)
    int status = 0;
    std::string head;  // status line and headers
    std::string body;
};

// Sends the request text as it is and reads the answer up to the close.
inline HttpReply httpExchange(int port, const std::string& request, double seconds = 2) {
    HttpReply reply;
    int fd = connectTo("127.0.0.1", port);
    if (fd < 0) return reply;
    sendAll(fd, request);
    std::string data;
    auto deadline = after(seconds);
    bool closed = false;
    // The answer counts as complete when the peer closes; no Content-Length is looked at. A peer
    // that keeps the connection open uses up the whole time and leaves closed false.
    while (readable(fd, deadline)) {
        char buffer[4096];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closed = true;
            break;
        }
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    reply.closed = closed;
    size_t end = data.find("\r\n\r\n");
    // rfind with position 0 is a prefix test. An answer cut off by the deadline keeps ok false
    // even if its headers arrived.
    if (!closed || end == std::string::npos || data.rfind("HTTP/1.1 ", 0) != 0) return reply;
    reply.ok = true;
    // "HTTP/1.1 " is nine characters, so in "HTTP/1.1 206 Partial Content" characters 9 to 11 are
    // "206".
    reply.status = std::stoi(data.substr(9, 3));
    reply.head = data.substr(0, end);
    reply.body = data.substr(end + 4);
    return reply;
}

// extraHeaders goes in as it is, so each header in it must end with its own line break, as in
// "Range: bytes=2-5\r\n". Otherwise the Connection line would run into it.
inline HttpReply httpGet(int port, const std::string& target, const std::string& extraHeaders = "",
                         double seconds = 2) {
    return httpExchange(port,
                        "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders +
                            "Connection: close\r\n\r\n",
                        seconds);
}

}  // namespace peertest
