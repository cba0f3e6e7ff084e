// A test server on the loopback interface that speaks the client's framing. It runs on the
// test's own thread with bounded waits: the kernel completes a client's connect before the
// server accepts it, so the test connects first and accepts afterwards.
#pragma once

#include <arpa/inet.h>
#include <linux/filter.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "native/Framing.h"

namespace testsupport {

class LoopbackPeer {
public:
    enum class Mode {
        Listen,  // accepts connections
        Refuse,  // the port is bound but refuses connections
        Stall,   // the accept queue is full: a connect gets no answer
    };

    // A server on 127.0.0.1 or ::1 on a free port, or on the given one (a port another server
    // has just given up).
    explicit LoopbackPeer(int family = AF_INET, Mode mode = Mode::Listen, int port = 0) {
        listen_ = ::socket(family, SOCK_STREAM, 0);
        if (listen_ < 0) return;
        const int reuse = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_storage addr{};
        socklen_t len = 0;
        if (family == AF_INET6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
            a->sin6_port = htons(static_cast<uint16_t>(port));
            len = sizeof(sockaddr_in6);
        } else {
            auto* a = reinterpret_cast<sockaddr_in*>(&addr);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a->sin_port = htons(static_cast<uint16_t>(port));
            len = sizeof(sockaddr_in);
        }
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            (mode != Mode::Refuse && ::listen(listen_, mode == Mode::Stall ? 0 : 8) != 0) ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            closeAll();
            return;
        }
        port_ = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port
                                         : reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
        // Connections nobody accepts fill the queue.
        for (int i = 0; mode == Mode::Stall && i < 2; ++i) {
            fillers_[i] = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fillers_[i], reinterpret_cast<sockaddr*>(&addr), len);
        }
    }
    ~LoopbackPeer() { closeAll(); }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    bool ok() const { return port_ != 0; }
    int port() const { return port_; }

    // Takes the next client that connected.
    bool accept(double seconds = 2) {
        if (!readable(listen_, seconds)) return false;
        dropClient();
        client_ = ::accept(listen_, nullptr, nullptr);
        decoder_ = native::framing::Decoder(kMaxBody);
        return client_ >= 0;
    }

    void send(std::string_view bytes) {
        while (client_ >= 0 && !bytes.empty()) {
            ssize_t n = ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
    }
    void sendFrame(uint16_t cmd, std::string_view body) {
        send(native::framing::encode(cmd, body));
    }

    // The next frame the client sent, or nothing by the deadline or at its close.
    std::optional<native::framing::Frame> readFrame(double seconds = 2) {
        native::framing::Frame frame;
        auto deadline = after(seconds);
        while (decoder_.next(frame) != native::framing::Decoder::Status::Frame) {
            if (!fill(deadline)) return std::nullopt;
        }
        return frame;
    }

    // True once the client has closed its end.
    bool waitClosed(double seconds = 2) {
        auto deadline = after(seconds);
        while (fill(deadline)) {
        }
        return closedByClient_;
    }

    // From now on the peer's system drops every segment the client sends, unseen: nothing is
    // read, acknowledged or answered, keep-alive probes included, as on a link that went dead.
    // A socket filter of the peer's own connection does it, with no privilege needed.
    bool goSilent() {
        if (client_ < 0) return false;
        sock_filter dropAll = BPF_STMT(BPF_RET | BPF_K, 0);
        sock_fprog program{1, &dropAll};
        return ::setsockopt(client_, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) == 0;
    }

    // From now on a connect to the listener gets no answer, as to a server that went silent:
    // its accept queue is made full.
    bool stall() {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (listen_ < 0 || ::listen(listen_, 0) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            return false;
        }
        for (int& fd : fillers_) {
            if (fd >= 0) continue;
            fd = ::socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&addr), len);
        }
        return true;
    }

    void dropClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
        closedByClient_ = false;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr uint32_t kMaxBody = 1u << 20;

    static Clock::time_point after(double seconds) {
        return Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

    static bool readable(int fd, double seconds) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, static_cast<int>(seconds * 1000)) == 1;
    }

    // Reads what arrives before the deadline into the decoder; false at the deadline or when
    // the client closed.
    bool fill(Clock::time_point deadline) {
        if (client_ < 0) return false;
        double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (left <= 0 || !readable(client_, left)) return false;
        char buffer[4096];
        ssize_t n = ::recv(client_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closedByClient_ = true;
            return false;
        }
        decoder_.feed(std::string_view(buffer, static_cast<size_t>(n)));
        return true;
    }

    void closeAll() {
        dropClient();
        for (int& fd : fillers_) {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
        if (listen_ >= 0) ::close(listen_);
        listen_ = -1;
    }

    int listen_ = -1;
    int client_ = -1;
    int fillers_[2] = {-1, -1};
    int port_ = 0;
    bool closedByClient_ = false;
    native::framing::Decoder decoder_{kMaxBody};
};

}  // namespace testsupport
