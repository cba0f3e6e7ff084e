// Loopback throughput of the socket engine, in batches of 1,000 frames of a given body size:
// sending (SocketEngine::send, the worker's writes, a server that reads every frame) and
// receiving (a server that writes the batch, the worker's decoding, the main-thread queue and
// the game director's delivery to the message handler).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "native/Framing.h"
#include "native/GameDirector.h"
#include "native/SocketEngine.h"

namespace {

constexpr int kBatch = 1000;
constexpr uint16_t kPush = 1;  // body: the body size of the frames the server is to send
constexpr uint16_t kSync = 2;  // the server answers with kAck once it has read everything
constexpr uint16_t kAck = 3;
constexpr uint16_t kData = 4;

// A server on 127.0.0.1 for one client, on its own thread.
class Server {
public:
    Server() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len);
        ::listen(listen_, 1);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~Server() {
        ::shutdown(listen_, SHUT_RDWR);
        thread_.join();
        ::close(listen_);
    }
    int port() const { return port_; }

private:
    void serve() {
        int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0) return;
        native::framing::Decoder decoder(1u << 24);
        native::framing::Frame frame;
        char buffer[64 * 1024];
        for (;;) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            decoder.feed(std::string_view(buffer, static_cast<size_t>(n)));
            while (decoder.next(frame) == native::framing::Decoder::Status::Frame) {
                if (frame.cmd == kSync) sendAll(fd, native::framing::encode(kAck, ""));
                if (frame.cmd == kPush) sendAll(fd, batch(std::stoul(frame.body)));
            }
        }
        ::close(fd);
    }
    const std::string& batch(size_t bodySize) {
        if (batchBody_ != bodySize || batch_.empty()) {
            batch_.clear();
            for (int i = 0; i < kBatch; ++i) {
                batch_ += native::framing::encode(kData, std::string(bodySize, 'x'));
            }
            batchBody_ = bodySize;
        }
        return batch_;
    }
    static void sendAll(int fd, std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
    }

    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string batch_;
    size_t batchBody_ = 0;
};

// A connected socket engine whose received messages are counted.
struct Link {
    Server server;
    int data = 0, acks = 0;
    Link() {
        engine::setLogLevel(engine::LogLevel::Warn);
        native::GameDirector::getInstance().register_lua_msg_handler(
            [this](const native::SMessage& m) {
                data += m.get_msg_id() == kData;
                acks += m.get_msg_id() == kAck;
            });
        net().start_service();
        connected = net().connect("127.0.0.1", server.port());
    }
    ~Link() {
        net().stop_service();
        native::GameDirector::getInstance().reset();
    }
    static native::SocketEngine& net() { return native::SocketEngine::getInstance(); }
    // Drains the main-thread queue as a frame would until the condition holds.
    template <class Done>
    void until(Done done) {
        while (!done()) {
            if (engine::mainQueue().drain() == 0) std::this_thread::yield();
        }
    }
    bool connected = false;
};

void BM_SocketSend(benchmark::State& state) {
    Link link;
    if (!link.connected) return state.SkipWithError("no loopback connection");
    native::SMessage frame(kData, std::string(static_cast<size_t>(state.range(0)), 'x'));
    native::SMessage sync(kSync, "");
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) Link::net().send(frame);
        Link::net().send(sync);
        int want = link.acks + 1;
        link.until([&] { return link.acks == want; });
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch *
                            (state.range(0) + int64_t{native::framing::kHeaderSize}));
}
BENCHMARK(BM_SocketSend)->Arg(16)->Arg(256)->Arg(4096)->UseRealTime();

void BM_SocketReceive(benchmark::State& state) {
    Link link;
    if (!link.connected) return state.SkipWithError("no loopback connection");
    native::SMessage push(kPush, std::to_string(state.range(0)));
    for (auto _ : state) {
        int want = link.data + kBatch;
        Link::net().send(push);
        link.until([&] { return link.data == want; });
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch *
                            (state.range(0) + int64_t{native::framing::kHeaderSize}));
}
BENCHMARK(BM_SocketReceive)->Arg(16)->Arg(256)->Arg(4096)->UseRealTime();

}  // namespace
