// The socket engine: one connection to the login or game server, Asio on a worker thread,
// framed messages (see Framing.h). Life cycle:
// - connect(address, port) closes any earlier connection without a report, then answers
//   true or false within the connect time-out; a failed connect only answers false. The
//   address is an IPv4 or IPv6 form ("[::1]" too) or a host name, whose addresses are tried
//   in turn within the same time-out. It waits on the calling thread for the answer.
// - connectAsync(address, port, done) makes the same connect without waiting: the worker
//   waits, and done gets the answer on the main thread from the frame's queue, never within
//   the call, so frames go on being drawn while a server that does not answer runs the
//   time-out out. A later connect, connectAsync or stop_service before the answer drops the
//   attempt without a report: its done never runs.
// - A read error, a close by the other side or a malformed frame closes the connection and
//   calls the error hook (On_Service_Error) once, on the main thread.
// - stop_service() closes the connection without a report.
// - Messages and error reports of an old connection still waiting for the main thread are
//   discarded, so they never reach the handlers of a newer connection.
// - A send on a closed connection is dropped with a log line.
// start_service() starts the worker thread (connect() starts it when needed); stop_service()
// also stops it, and the destructor at exit does the same. Every call is for the main thread;
// the hooks run there too, from the main-thread queue that the frame drains.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "native/SMessage.h"

namespace native {

// TCP keep-alive on an open connection: the protocol has no heartbeat, so a peer that went
// away without closing is found by the system's probes, and the read error that follows runs
// the error hook like any lost connection. Sent data the peer does not acknowledge is given
// the same bound (the system probes no link that has such data waiting), so a link found
// dead counts as lost after boundSeconds() whether or not the player sent something.
struct KeepAlive {
    int idleSeconds = 20;     // silence before the first probe
    int intervalSeconds = 5;  // between probes
    int probes = 3;           // unanswered probes before the connection counts as lost
    unsigned int boundSeconds() const {
        return static_cast<unsigned int>(idleSeconds + intervalSeconds * probes);
    }
    bool operator==(const KeepAlive&) const = default;
};

struct SocketSettings {
    double connectTimeoutSeconds = 5.0;  // resolving and connecting together
    uint32_t maxBodyBytes = 4u << 20;    // larger frames are malformed
    // Which servers may be connected to (empty: any); a connect it refuses fails at once, as
    // one to a server that cannot be reached. Runs that must stay off the network (the
    // fuzzing of server messages, whose switch messages name any address) refuse them all.
    std::function<bool(const std::string& address, int port)> allowServer;
    KeepAlive keepAlive;
};

class SocketEngine {
public:
    static SocketEngine& getInstance();
    ~SocketEngine();

    void start_service();
    void stop_service();
    bool connect(const std::string& address, int port);
    void connectAsync(const std::string& address, int port,
                      std::function<void(bool connected)> done);
    // A connectAsync waits for its answer.
    bool connecting() const;
    void send(const SMessage& message);
    bool isConnected() const;
    // The keep-alive the open connection's socket has, as the system reports it; nothing
    // without an open connection or with keep-alive off.
    std::optional<KeepAlive> keepAliveInUse() const;
    // The open connection's bound on unacknowledged sent data in milliseconds, as the system
    // reports it.
    std::optional<unsigned int> userTimeoutInUse() const;

    // Where received messages go (the game director by default).
    void setMessageSink(std::function<void(const SMessage&)> sink);
    // What runs when the connection fails or drops (the client's On_Service_Error).
    void setErrorHook(std::function<void()> hook);

    void setSettings(const SocketSettings& s);
    const SocketSettings& settings() const;

private:
    SocketEngine();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace native
