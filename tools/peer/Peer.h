// The scripted peer: plays the login server, the game server (and a second game server for
// a server switch) over loopback TCP with the client's framing, and the HTTP endpoints the
// client asks (server lists, notices, version file and packs, channel verification, review
// state, crash report, device id), all by a scenario (Scenario.h). Update packs named by the
// scenario are built and signed when it starts.
//
// It runs on a thread of its own, so a test can run it in the same process as the client:
//
//   peer::PeerOptions options;
//   options.scenarioPath = ".../tools/peer/scenarios/demo.json";
//   peer::Peer peer(options);
//   std::string error;
//   ASSERT_TRUE(peer.start(error)) << error;
//   ... point the client at peer.endpoints() ...
//   peer.waitFor([](const auto& events) { ... }, 2.0);
//
// Every message it receives is logged (tag "peer") with its fields, the login secrets shown as
// <hidden>, and kept as an Event for the test to read. It serves loopback addresses only, and
// stops by itself after exitAfterSeconds of real time.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/peer/Scenario.h"

namespace peer {

// Where the peer's delays are measured. Real time unless a test gives a ManualTime, which
// moves only when told (for instance in step with the client's virtual clock).
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual double now() const = 0;
};

class ManualTime final : public TimeSource {
public:
    explicit ManualTime(double start = 0) : t_(start) {}
    double now() const override { return t_.load(); }
    void set(double t) { t_.store(t); }
    void advance(double seconds) { t_.store(t_.load() + seconds); }

private:
    std::atomic<double> t_;
};

struct PeerOptions {
    std::string scenarioPath;  // a scenario file, or
    Json scenario;             // a scenario document (relative names from scenarioDir)
    std::string scenarioDir;
    std::string filesDir;  // replaces the scenario's files folder when not empty

    std::string bind = "127.0.0.1";    // every server listens here (a loopback address)
    std::string alias = "127.0.0.99";  // the game server listens here too; empty: not
    int httpPort = 0;                  // 0: any free port
    int loginPort = 0;
    int gamePort = 0;
    int game2Port = 0;  // only when the scenario has a "game2" server

    // The private key (PEM) that signs the version files of the scenario's packs; empty: the
    // development key the client's build trusts.
    std::string updateKeyPath;

    double exitAfterSeconds = 300;     // real time; the peer stops by itself after it
    std::shared_ptr<TimeSource> time;  // null: real time
};

struct Endpoint {
    std::string host;
    int port = 0;
};

struct Endpoints {
    Endpoint http, login, game, game2;  // game2.port is 0 without a second game server
    std::string alias;                  // the game server's second address, or empty
};

// What the peer saw, in order.
struct Event {
    enum class Kind { Connected, Message, Closed, Http };
    Kind kind = Kind::Message;
    std::string server;  // "login", "game", "game2" or "http"
    int connection = 0;  // numbered from 1 in order of arrival, all servers together
    std::string local;   // the address and port the client reached, "127.0.0.1:40123"
    // Message: the command, the message type (empty when the command carries none or is
    // unknown), the body as received, and the fields as logged (secrets hidden).
    uint16_t cmd = 0;
    std::string type;
    std::string body;
    std::string text;
    // Http: the method, the path, query and form values (decoded, secrets kept for the test),
    // and the body with every form value decoded (the raw body when it is no form).
    std::string method;
    std::string path;
    std::map<std::string, std::string> params;
    std::string decodedBody;
};

class Peer {
public:
    explicit Peer(PeerOptions options);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // Loads the scenario and starts listening. False with the reason in error.
    bool start(std::string& error);
    // Closes every connection (after what is queued for it has been written, within a
    // second) and stops the thread. Also called by the destructor.
    void stop();
    bool running() const;

    const Endpoints& endpoints() const;
    // "peer-ready http=127.0.0.1:P login=127.0.0.1:P game=127.0.0.1:P ..." for the command line.
    std::string readyLine() const;
    const Scenario& scenario() const;

    // True once an "end" step of the scenario has run.
    bool ended() const;
    bool waitEnded(double seconds) const;
    // Waits, for at most seconds of real time, until the peer has stopped.
    bool waitStopped(double seconds) const;

    std::vector<Event> events() const;
    // The received messages of one command, in order.
    std::vector<Event> messages(uint16_t cmd) const;
    // Waits, for at most seconds of real time, until done(events) holds.
    bool waitFor(const std::function<bool(const std::vector<Event>&)>& done, double seconds) const;
    // Waits until count messages of cmd have been received.
    bool waitForMessages(uint16_t cmd, size_t count, double seconds) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// True for 127.0.0.0/8 and ::1 as address texts.
bool isLoopbackAddress(const std::string& address);

}  // namespace peer
