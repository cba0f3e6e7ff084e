#include "native/SocketEngine.h"

#include <array>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <future>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "native/Framing.h"
#include "native/GameDirector.h"
#include "native/Inbound.h"

namespace native {
namespace {

using asio::ip::tcp;

constexpr std::string_view kTag = "socket";

std::string commandText(uint16_t cmd) { return engine::concat(cmd & 0xff, "-", cmd >> 8); }

// "[::1]" is accepted for "::1", as in URLs.
std::string hostOf(const std::string& address) {
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']') {
        return address.substr(1, address.size() - 2);
    }
    return address;
}

std::chrono::steady_clock::duration toDuration(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds < 0 ? 0 : seconds));
}

// One connection. Everything but `open_` is touched on the worker thread only. `settled` is
// told the connect's answer once, on the worker, before anything is read.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& io, uint64_t generation, uint32_t maxBody, KeepAlive keepAlive,
               std::weak_ptr<MainSide> main, std::function<void(bool)> settled)
        : keepAlive_(keepAlive),
          socket_(io),
          resolver_(io),
          deadline_(io),
          inbound_(maxBody, generation, std::move(main)),
          answerTo_(std::move(settled)) {}

    bool isOpen() const { return open_.load(); }

    // Resolves the host when it is not a numeric address and tries each endpoint in turn,
    // all within the time-out.
    void start(const std::string& host, uint16_t port,
               std::chrono::steady_clock::duration timeout) {
        target_ = engine::concat(host, ":", port);
        deadline_.expires_after(timeout);
        deadline_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
            if (!ec) self->settle(false, "timed out");
        });
        asio::error_code ec;
        asio::ip::address address = asio::ip::make_address(host, ec);
        if (!ec) {
            connectTo(std::vector<tcp::endpoint>{tcp::endpoint(address, port)});
            return;
        }
        resolver_.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                [self = shared_from_this()](const asio::error_code& ec,
                                                            tcp::resolver::results_type results) {
                                    if (self->settled_) return;
                                    if (ec)
                                        return self->settle(
                                            false, "cannot resolve the host: " + ec.message());
                                    self->connectTo(results);
                                });
    }

    // Queues one encoded frame; frames queued while a write is in flight go out together.
    void write(std::string frame) {
        if (closed_) {
            engine::logWarn(kTag, "send dropped: the connection to ", target_, " is closed");
            return;
        }
        pending_.push_back(std::move(frame));
        if (inFlight_.empty()) startWrite();
    }

    // Closes without a report (stop_service, a new connect, a connect given up).
    void close() {
        if (!settled_) settle(false, "cancelled");
        shutDown();
    }

private:
    template <class Endpoints>
    void connectTo(const Endpoints& endpoints) {
        asio::async_connect(
            socket_, endpoints,
            [self = shared_from_this()](const asio::error_code& ec, const tcp::endpoint&) {
                if (self->settled_) return;
                if (ec) return self->settle(false, ec.message());
                self->settle(true, {});
            });
    }

    void settle(bool ok, const std::string& reason) {
        if (settled_) return;
        settled_ = true;
        deadline_.cancel();
        if (!ok) {
            engine::logWarn(kTag, "connect to ", target_, " failed: ", reason);
            shutDown();
            tell(false);
            return;
        }
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        turnOnKeepAlive();
        open_ = true;
        tell(true);
        startRead();
    }

    void tell(bool ok) {
        auto settled = std::move(answerTo_);
        answerTo_ = nullptr;
        if (settled) settled(ok);
    }

    // Keep-alive with the settings' timing, and the same bound for sent data that the other
    // side does not acknowledge: the system sends no probe while such data waits, and would
    // otherwise retransmit it for many minutes before giving up. A system that refuses an
    // option leaves its own value, with a line.
    void turnOnKeepAlive() {
        const int fd = socket_.native_handle();
        const unsigned int userTimeoutMs = keepAlive_.boundSeconds() * 1000u;
        if (setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &userTimeoutMs, sizeof userTimeoutMs) !=
            0) {
            engine::logWarn(kTag, "time-out for unacknowledged data of ", userTimeoutMs, " ms on ",
                            target_, " refused");
        }
        asio::error_code ec;
        socket_.set_option(asio::socket_base::keep_alive(true), ec);
        if (ec) {
            engine::logWarn(kTag, "keep-alive on ", target_, " refused: ", ec.message());
            return;
        }
        const std::pair<int, int> options[] = {{TCP_KEEPIDLE, keepAlive_.idleSeconds},
                                               {TCP_KEEPINTVL, keepAlive_.intervalSeconds},
                                               {TCP_KEEPCNT, keepAlive_.probes}};
        for (const auto& [name, value] : options) {
            if (setsockopt(fd, IPPROTO_TCP, name, &value, sizeof value) != 0) {
                engine::logWarn(kTag, "keep-alive option ", name, " = ", value, " on ", target_,
                                " refused");
            }
        }
    }

public:
    // The socket's keep-alive as the system reports it (worker thread).
    std::optional<KeepAlive> keepAliveInUse() {
        if (!socket_.is_open()) return std::nullopt;
        asio::socket_base::keep_alive on;
        asio::error_code ec;
        socket_.get_option(on, ec);
        if (ec || !on.value()) return std::nullopt;
        const int fd = socket_.native_handle();
        KeepAlive k;
        for (auto [name, field] : {std::pair{TCP_KEEPIDLE, &k.idleSeconds},
                                   std::pair{TCP_KEEPINTVL, &k.intervalSeconds},
                                   std::pair{TCP_KEEPCNT, &k.probes}}) {
            socklen_t size = sizeof *field;
            if (getsockopt(fd, IPPROTO_TCP, name, field, &size) != 0) return std::nullopt;
        }
        return k;
    }

    // The bound on unacknowledged sent data, in milliseconds (worker thread).
    std::optional<unsigned int> userTimeoutInUse() {
        if (!socket_.is_open()) return std::nullopt;
        unsigned int ms = 0;
        socklen_t size = sizeof ms;
        if (getsockopt(socket_.native_handle(), IPPROTO_TCP, TCP_USER_TIMEOUT, &ms, &size) != 0) {
            return std::nullopt;
        }
        return ms;
    }

private:
    void startRead() {
        socket_.async_read_some(asio::buffer(readBuffer_),
                                [self = shared_from_this()](const asio::error_code& ec, size_t n) {
                                    self->onRead(ec, n);
                                });
    }

    void onRead(const asio::error_code& ec, size_t n) {
        if (closed_) return;
        if (ec == asio::error::eof) return fail("closed by the other side");
        if (ec) return fail("read error: " + ec.message());
        if (!inbound_.read(std::string_view(readBuffer_.data(), n))) {
            return fail("malformed frame: body length over the limit");
        }
        startRead();
    }

    void startWrite() {
        inFlight_.swap(pending_);
        std::vector<asio::const_buffer> buffers;
        buffers.reserve(inFlight_.size());
        for (auto& f : inFlight_) buffers.push_back(asio::buffer(f));
        asio::async_write(
            socket_, buffers,
            [self = shared_from_this()](const asio::error_code& ec, size_t) { self->onWrite(ec); });
    }

    void onWrite(const asio::error_code& ec) {
        inFlight_.clear();
        if (closed_) return;
        if (ec) return fail("write error: " + ec.message());
        if (!pending_.empty()) startWrite();
    }

    // The connection failed while open: close it and report once.
    void fail(const std::string& reason) {
        if (closed_) return;
        engine::logWarn(kTag, "connection to ", target_, " lost: ", reason);
        shutDown();
        inbound_.postLost();
    }

    void shutDown() {
        closed_ = true;
        open_ = false;
        pending_.clear();
        deadline_.cancel();
        resolver_.cancel();
        asio::error_code ignored;
        socket_.close(ignored);
    }

    KeepAlive keepAlive_;
    tcp::socket socket_;
    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    Inbound inbound_;
    std::function<void(bool)> answerTo_;
    std::atomic<bool> open_{false};
    bool settled_ = false;
    bool closed_ = false;
    std::string target_;
    std::array<char, 64 * 1024> readBuffer_;
    std::vector<std::string> pending_;
    std::vector<std::string> inFlight_;
};

}  // namespace

struct SocketEngine::Impl {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread worker;
    std::shared_ptr<MainSide> main = std::make_shared<MainSide>();
    std::shared_ptr<Connection> current;
    // The connect whose answer is still on its way to the main thread (connectAsync), with
    // what runs then; its generation is 0 when none is.
    std::shared_ptr<Connection> attempt;
    uint64_t attemptGeneration = 0;
    std::function<void(bool)> attemptDone;
    SocketSettings settings;
    uint64_t lastGeneration = 0;

    bool running() const { return worker.joinable(); }

    void start() {
        work.emplace(io.get_executor());
        worker = std::thread([this] {
            for (;;) {
                try {
                    io.run();
                    return;
                } catch (const std::exception& e) {
                    engine::logError(kTag, "worker: ", e.what());
                }
            }
        });
    }

    void stop() {
        closeCurrent();
        if (!running()) return;
        work.reset();
        io.stop();
        worker.join();
        io.restart();
    }

    // Runs fn on the worker thread and waits for it (main thread only).
    void onWorker(const std::function<void()>& fn) {
        if (!running()) return fn();
        std::promise<void> done;
        auto finished = done.get_future();
        asio::post(io, [&] {
            fn();
            done.set_value();
        });
        finished.wait();
    }

    // Closes the live connection and drops a connect under way, without a report; what they
    // left in the main-thread queue is discarded from now on.
    void closeCurrent() {
        main->liveGeneration = 0;
        attemptGeneration = 0;
        attemptDone = nullptr;
        for (auto* slot : {&current, &attempt}) {
            if (!*slot) continue;
            auto conn = std::move(*slot);
            onWorker([&] { conn->close(); });
        }
    }

    // A refused address or port fails before any connection is made.
    bool refused(const std::string& address, int port) const {
        if (port <= 0 || port > 65535) {
            engine::logWarn(kTag, "connect to ", address, ":", port, " failed: bad port");
            return true;
        }
        if (settings.allowServer && !settings.allowServer(address, port)) {
            engine::logWarn(kTag, "connect to ", address, ":", port,
                            " failed: not an allowed server");
            return true;
        }
        return false;
    }

    void becomeLive(std::shared_ptr<Connection> conn, uint64_t generation,
                    const std::string& address, int port) {
        current = std::move(conn);
        main->liveGeneration = generation;
        engine::logInfo(kTag, "connected to ", address, ":", port);
    }

    // Main thread: the answer of the asynchronous connect `generation`, unless a later call
    // replaced it.
    void answerAttempt(uint64_t generation, bool ok, const std::string& address, int port) {
        if (generation == 0 || generation != attemptGeneration) return;
        auto conn = std::move(attempt);
        auto done = std::move(attemptDone);
        attemptGeneration = 0;
        attemptDone = nullptr;
        if (ok && conn) {
            becomeLive(std::move(conn), generation, address, port);
        } else if (conn) {
            // Let go on the worker, where the failed connection was shut down.
            asio::post(io, [conn = std::move(conn)] {});
        }
        if (done) done(ok);
    }
};

SocketEngine::SocketEngine() : impl_(std::make_unique<Impl>()) {
    // The queue the worker posts to must outlive this singleton, whose destructor stops the
    // worker: made first, it is destroyed last.
    engine::mainQueue();
    impl_->main->sink.set(&GameDirector::receive, &GameDirector::getInstance());
}

SocketEngine::~SocketEngine() { impl_->stop(); }

SocketEngine& SocketEngine::getInstance() {
    static SocketEngine engine;
    return engine;
}

void SocketEngine::start_service() {
    if (!impl_->running()) impl_->start();
}

void SocketEngine::stop_service() { impl_->stop(); }

bool SocketEngine::connect(const std::string& address, int port) {
    Impl& m = *impl_;
    m.closeCurrent();
    if (m.refused(address, port)) return false;
    start_service();
    auto timeout = toDuration(m.settings.connectTimeoutSeconds);
    uint64_t generation = ++m.lastGeneration;
    auto answerPromise = std::make_shared<std::promise<bool>>();
    auto answer = answerPromise->get_future();
    auto conn = std::make_shared<Connection>(
        m.io, generation, m.settings.maxBodyBytes, m.settings.keepAlive, m.main,
        [answerPromise](bool ok) { answerPromise->set_value(ok); });
    asio::post(m.io, [conn, host = hostOf(address), port, timeout] {
        conn->start(host, static_cast<uint16_t>(port), timeout);
    });
    // The worker answers by the deadline; the margin only guards against a stalled worker.
    bool ok = answer.wait_for(timeout + std::chrono::seconds(1)) == std::future_status::ready &&
              answer.get();
    if (!ok) {
        // Not waited for: a stalled worker must not hold the answer past its bound. Whatever
        // the connection still does, its generation never becomes the live one.
        asio::post(m.io, [conn] { conn->close(); });
        return false;
    }
    m.becomeLive(std::move(conn), generation, address, port);
    return true;
}

void SocketEngine::connectAsync(const std::string& address, int port,
                                std::function<void(bool connected)> done) {
    Impl& m = *impl_;
    m.closeCurrent();
    const uint64_t generation = ++m.lastGeneration;
    m.attemptGeneration = generation;
    m.attemptDone = std::move(done);
    Impl* impl = &m;
    std::weak_ptr<MainSide> alive = m.main;
    // Posted to the main thread, so that the answer comes on a later frame in every case.
    auto answerLater = [impl, alive, generation, address, port](bool ok) {
        engine::mainQueue().post([impl, alive, generation, address, port, ok] {
            if (alive.expired()) return;
            impl->answerAttempt(generation, ok, address, port);
        });
    };
    if (m.refused(address, port)) {
        answerLater(false);
        return;
    }
    start_service();
    auto timeout = toDuration(m.settings.connectTimeoutSeconds);
    m.attempt = std::make_shared<Connection>(m.io, generation, m.settings.maxBodyBytes,
                                             m.settings.keepAlive, m.main, answerLater);
    asio::post(m.io, [conn = m.attempt, host = hostOf(address), port, timeout] {
        conn->start(host, static_cast<uint16_t>(port), timeout);
    });
}

bool SocketEngine::connecting() const { return impl_->attemptGeneration != 0; }

void SocketEngine::send(const SMessage& message) {
    auto& conn = impl_->current;
    if (!conn || !conn->isOpen()) {
        engine::logWarn(kTag, "send of ", commandText(message.get_msg_id()),
                        " dropped: no open connection");
        return;
    }
    if (message.get_the_data().size() > UINT32_MAX) {
        engine::logError(kTag, "send of ", commandText(message.get_msg_id()),
                         " dropped: body too large for a frame");
        return;
    }
    asio::post(impl_->io, [conn, frame = framing::encode(message.get_msg_id(),
                                                         message.get_the_data())]() mutable {
        conn->write(std::move(frame));
    });
}

bool SocketEngine::isConnected() const { return impl_->current && impl_->current->isOpen(); }

std::optional<KeepAlive> SocketEngine::keepAliveInUse() const {
    if (!isConnected()) return std::nullopt;
    std::optional<KeepAlive> k;
    impl_->onWorker([&] { k = impl_->current->keepAliveInUse(); });
    return k;
}

std::optional<unsigned int> SocketEngine::userTimeoutInUse() const {
    if (!isConnected()) return std::nullopt;
    std::optional<unsigned int> ms;
    impl_->onWorker([&] { ms = impl_->current->userTimeoutInUse(); });
    return ms;
}

void SocketEngine::setMessageSink(std::function<void(const SMessage&)> sink) {
    impl_->main->sink.set(std::move(sink));
}

void SocketEngine::setErrorHook(std::function<void()> hook) {
    impl_->main->errorHook = std::move(hook);
}

void SocketEngine::setSettings(const SocketSettings& s) { impl_->settings = s; }

const SocketSettings& SocketEngine::settings() const { return impl_->settings; }

}  // namespace native
