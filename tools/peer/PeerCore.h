// What the peer's services share (inside the peer only): the options, the scenario and the
// addresses the services got, the network loop they all run on, the peer's time and its queue
// of due steps, the use counts of the scenario's rules, the numbering of connections across
// every server, and the record of events the tests read.
//
// Each service (HttpService, LoginServer, GameServer, PackService) is a Service: it listens
// where the options say, accepts and serves on the loop, and closes when the peer stops. A
// feature's scenarios grow the service that serves them; the peer itself only starts and
// stops them in order.
#pragma once

#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/peer/Peer.h"
#include "tools/peer/Scenario.h"

namespace google::protobuf {
class Message;
}

namespace peer {

using SteadyClock = std::chrono::steady_clock;

inline constexpr std::string_view kTag = "peer";

class PeerCore {
public:
    explicit PeerCore(PeerOptions options) : options(std::move(options)) {}

    PeerOptions options;
    asio::io_context io;  // before every socket of the services: destroyed after them
    Scenario scenario;
    Endpoints endpoints;
    std::shared_ptr<TimeSource> time;
    std::vector<int> used;  // how often each rule fired, by Rule::id and HttpRule::id
    // Set once the peer began to stop: listeners and connections are closing.
    std::optional<SteadyClock::time_point> shutdownAt;

    // ---- time ----

    double now() const { return time->now(); }
    // Runs run after seconds of the peer's time; steps due together run in the order given.
    void schedule(double after, std::function<void()> run);
    // Runs every step that is due.
    void runDue();
    // Drops every step not run yet.
    void dropPending() { pending_.clear(); }

    // ---- connections ----

    // Connections are numbered from 1 in order of arrival, all servers together.
    int nextConnectionId() { return ++connectionCount_; }

    // ---- records (read by the tests' thread) ----

    void record(Event e);
    // Marks the scenario's end (once).
    void markEnded();
    // The placeholders' values for a received message or an HTTP request's values.
    Context context(const google::protobuf::Message* request,
                    const std::map<std::string, std::string>* params) const;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Event> events;
    bool ended = false;
    bool running = false;

private:
    struct Pending {
        double due;
        uint64_t seq;
        std::function<void()> run;
    };
    std::vector<Pending> pending_;
    uint64_t nextSeq_ = 0;
    int connectionCount_ = 0;
};

// One listening socket of a service.
struct Listener {
    Listener(asio::io_context& io, std::string server) : server(std::move(server)), acceptor(io) {}
    std::string server;  // "http", "login", "game" or "game2", for the log
    asio::ip::tcp::acceptor acceptor;
};

// Opens a listener on address:port (0: any free port). False with the reason in error.
bool listenOn(Listener& listener, const std::string& address, int port, std::string& error);
int portOf(const Listener& listener);

// Accepts connections on a listener until it closes. Each one is numbered and handed to
// onAccepted with the address and port the client reached ("127.0.0.1:40123").
using OnAccepted = std::function<void(asio::ip::tcp::socket socket, int id, std::string local)>;
void acceptConnections(PeerCore& core, Listener& listener, OnAccepted onAccepted);

// A service of the peer on the shared loop.
class Service {
public:
    explicit Service(PeerCore& core) : core_(core) {}
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Before the loop runs: prepares, opens the service's listeners and enters their
    // addresses in core.endpoints. False with the reason in error.
    virtual bool listen(std::string& error) = 0;
    // On the loop, once every service listens: starts accepting.
    virtual void accept() = 0;
    // When the peer stops: first every service closes its listeners, then its connections
    // (a TCP connection once what is queued for it has been written).
    void closeListeners();
    virtual void closeConnections() = 0;
    // The peer waits (a grace second at most) until no service has a connection open that is
    // still writing.
    virtual bool hasOpenConnections() const { return false; }
    // After the loop stopped: drops what is left.
    virtual void clear() { listeners_.clear(); }

protected:
    Listener& addListener(std::string server);

    PeerCore& core_;
    std::vector<std::unique_ptr<Listener>> listeners_;
};

// Shuts a connection's socket down both ways and closes it; errors do not matter then.
void closeSocket(asio::ip::tcp::socket& socket);

// "127.0.0.1:40123", "[::1]:40123".
std::string endpointText(const asio::ip::tcp::endpoint& endpoint);

}  // namespace peer
