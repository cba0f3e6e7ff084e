#include "tools/peer/Peer.h"

#include <thread>

#include "engine/core/Log.h"
#include "tools/peer/GameServer.h"
#include "tools/peer/HttpService.h"
#include "tools/peer/LoginServer.h"
#include "tools/peer/PackService.h"
#include "tools/peer/PeerCore.h"

namespace peer {

namespace {

constexpr auto kTick = std::chrono::milliseconds(2);
constexpr double kShutdownGraceSeconds = 1.0;

class RealTime final : public TimeSource {
public:
    double now() const override {
        return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count();
    }
};

}  // namespace

// The peer: its services on one loop, run by a thread of its own, ticking every 2 ms to run
// the steps that fell due and to stop when its time is up.
struct Peer::Impl {
    explicit Impl(PeerOptions o) : core(std::move(o)) {}

    PeerCore core;
    // In the order they listen (so ports of 0 are taken in this order) and stop.
    std::vector<std::unique_ptr<Service>> services;
    std::optional<asio::steady_timer> tick;
    SteadyClock::time_point startedAt;
    std::thread thread;

    void armTick() {
        tick->expires_after(kTick);
        tick->async_wait([this](const asio::error_code& ec) {
            if (ec) return;
            onTick();
        });
    }

    void onTick() {
        core.runDue();
        auto t = SteadyClock::now();
        if (!core.shutdownAt &&
            t - startedAt > std::chrono::duration<double>(core.options.exitAfterSeconds)) {
            engine::logInfo(kTag, "stopping: the time limit of ", core.options.exitAfterSeconds,
                            " s is over");
            beginShutdown();
        }
        if (core.shutdownAt &&
            (!anyOpenConnection() ||
             t - *core.shutdownAt > std::chrono::duration<double>(kShutdownGraceSeconds))) {
            core.io.stop();
            return;
        }
        armTick();
    }

    bool anyOpenConnection() const {
        for (const auto& s : services) {
            if (s->hasOpenConnections()) return true;
        }
        return false;
    }

    void beginShutdown() {
        if (core.shutdownAt) return;
        core.shutdownAt = SteadyClock::now();
        for (auto& s : services) s->closeListeners();
        for (auto& s : services) s->closeConnections();
        core.dropPending();
    }
};

bool isLoopbackAddress(const std::string& address) {
    asio::error_code ec;
    auto a = asio::ip::make_address(address, ec);
    return !ec && a.is_loopback();
}

Peer::Peer(PeerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Peer::~Peer() { stop(); }

bool Peer::start(std::string& error) {
    Impl& p = *impl_;
    PeerCore& core = p.core;
    if (p.thread.joinable()) {
        error = "the peer is already running";
        return false;
    }
    const PeerOptions& o = core.options;
    for (const std::string* address : {&o.bind, &o.alias}) {
        if (address->empty() && address == &o.alias) continue;
        if (!isLoopbackAddress(*address)) {
            error = "'" + *address + "' is no loopback address; the peer serves loopback only";
            return false;
        }
    }
    if (o.alias == o.bind) {
        error = "the alias address must differ from the bind address";
        return false;
    }
    bool loaded = o.scenarioPath.empty()
                      ? parseScenario(o.scenario, o.scenarioDir.empty() ? "." : o.scenarioDir,
                                      core.scenario, error)
                      : loadScenario(o.scenarioPath, core.scenario, error);
    if (!loaded) return false;
    if (!o.filesDir.empty()) core.scenario.filesDir = o.filesDir;
    if (const std::string& a = core.scenario.game2.address; !a.empty() && !isLoopbackAddress(a)) {
        error = "game2 address '" + a + "' is no loopback address; the peer serves loopback only";
        return false;
    }
    core.used.assign(static_cast<size_t>(core.scenario.ruleCount), 0);
    core.time = o.time ? o.time : std::make_shared<RealTime>();

    p.services.push_back(std::make_unique<PackService>(core));
    p.services.push_back(std::make_unique<HttpService>(core));
    p.services.push_back(std::make_unique<LoginServer>(core));
    p.services.push_back(GameServer::first(core));
    if (core.scenario.game2.present) p.services.push_back(GameServer::second(core));
    for (auto& s : p.services) {
        if (!s->listen(error)) return false;
    }
    core.endpoints.alias = o.alias;

    for (auto& s : p.services) s->accept();
    p.tick.emplace(core.io);
    p.startedAt = SteadyClock::now();
    p.armTick();
    {
        std::lock_guard lock(core.mutex);
        core.running = true;
    }
    engine::logInfo(kTag, "scenario '", core.scenario.name, "': ", readyLine().substr(11));
    p.thread = std::thread([&core] {
        core.io.run();
        {
            std::lock_guard lock(core.mutex);
            core.running = false;
        }
        core.changed.notify_all();
    });
    return true;
}

void Peer::stop() {
    Impl& p = *impl_;
    if (!p.thread.joinable()) return;
    asio::post(p.core.io, [&p] { p.beginShutdown(); });
    p.thread.join();
    p.core.dropPending();
    for (auto& s : p.services) s->clear();
    p.tick.reset();
}

bool Peer::running() const {
    std::lock_guard lock(impl_->core.mutex);
    return impl_->core.running;
}

const Endpoints& Peer::endpoints() const { return impl_->core.endpoints; }

std::string Peer::readyLine() const {
    const Endpoints& e = impl_->core.endpoints;
    auto at = [](const Endpoint& p) { return p.host + ":" + std::to_string(p.port); };
    std::string line =
        "peer-ready http=" + at(e.http) + " login=" + at(e.login) + " game=" + at(e.game);
    if (e.game2.port) line += " game2=" + at(e.game2);
    if (!e.alias.empty()) line += " alias=" + e.alias;
    return line;
}

const Scenario& Peer::scenario() const { return impl_->core.scenario; }

bool Peer::ended() const {
    std::lock_guard lock(impl_->core.mutex);
    return impl_->core.ended;
}

bool Peer::waitEnded(double seconds) const {
    std::unique_lock lock(impl_->core.mutex);
    return impl_->core.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                        [&] { return impl_->core.ended; });
}

bool Peer::waitStopped(double seconds) const {
    std::unique_lock lock(impl_->core.mutex);
    return impl_->core.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                        [&] { return !impl_->core.running; });
}

std::vector<Event> Peer::events() const {
    std::lock_guard lock(impl_->core.mutex);
    return impl_->core.events;
}

std::vector<Event> Peer::messages(uint16_t cmd) const {
    std::vector<Event> out;
    for (auto& e : events()) {
        if (e.kind == Event::Kind::Message && e.cmd == cmd) out.push_back(e);
    }
    return out;
}

bool Peer::waitFor(const std::function<bool(const std::vector<Event>&)>& done,
                   double seconds) const {
    std::unique_lock lock(impl_->core.mutex);
    return impl_->core.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                        [&] { return done(impl_->core.events); });
}

bool Peer::waitForMessages(uint16_t cmd, size_t count, double seconds) const {
    return waitFor(
        [cmd, count](const std::vector<Event>& events) {
            return static_cast<size_t>(std::count_if(events.begin(), events.end(), [cmd](auto& e) {
                       return e.kind == Event::Kind::Message && e.cmd == cmd;
                   })) >= count;
        },
        seconds);
}

}  // namespace peer
