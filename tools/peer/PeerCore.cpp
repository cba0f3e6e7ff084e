/*
 * Keeps the peer's queue of timed steps, its record of events and the accept loops of its TCP
 * listeners. A listener made by addListener must be opened with listenOn before acceptConnections
 * arms it; from then on each accept arms the next until the listener is closed. Events and the end
 * flag change under the mutex and wake waiting threads, while the step queue takes no lock, so
 * schedule and runDue belong on one thread.
 */
#include "tools/peer/PeerCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace peer {

using asio::ip::tcp;

void PeerCore::schedule(double after, std::function<void()> run) {
    pending_.push_back({now() + after, nextSeq_++, std::move(run)});
}

void PeerCore::runDue() {
    for (;;) {
        // The clock is read anew for each step, so one that falls due while another runs still
        // runs in this call.
        double t = now();
        auto next = std::min_element(pending_.begin(), pending_.end(), [](auto& a, auto& b) {
            return a.due < b.due || (a.due == b.due && a.seq < b.seq);
        });
        if (next == pending_.end() || next->due > t) return;
        // The step leaves the queue before it runs, because run may call schedule or dropPending,
        // and either can invalidate next.
        auto run = std::move(next->run);
        pending_.erase(next);
        run();
    }
}

void PeerCore::record(Event e) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(e));
    changed.notify_all();
}

void PeerCore::markEnded() {
    {
        std::lock_guard lock(mutex);
        if (ended) return;
        ended = true;
    }
    changed.notify_all();
    engine::logInfo(kTag, "scenario '", scenario.name, "' has reached its end");
}

Context PeerCore::context(const google::protobuf::Message* request,
                          const std::map<std::string, std::string>* params) const {
    Context c;
    c.bind = options.bind;
    c.alias = options.alias;
    c.ports = {{"http", endpoints.http.port},
               {"login", endpoints.login.port},
               {"game", endpoints.game.port}};
    // While game2 has no port, its name stays out of the map, as in dryContext.
    if (endpoints.game2.port) c.ports["game2"] = endpoints.game2.port;
    c.request = request;
    c.params = params;
    return c;
}

bool listenOn(Listener& l, const std::string& address, int port, std::string& error) {
    asio::error_code ec;
    tcp::endpoint at(asio::ip::make_address(address, ec), static_cast<uint16_t>(port));
    if (ec) {
        error = "'" + address + "' is no address";
        return false;
    }
    l.acceptor.open(at.protocol(), ec);
    if (!ec) l.acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) l.acceptor.bind(at, ec);
    if (!ec) l.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message();
        return false;
    }
    return true;
}

int portOf(const Listener& l) { return l.acceptor.local_endpoint().port(); }

void acceptConnections(PeerCore& core, Listener& l, OnAccepted onAccepted) {
    // The handler holds core and l by reference, so both must outlive the pending accept. Closing
    // the listener completes it with operation_aborted, which ends the chain; other errors arm it
    // again unless the peer is stopping.
    l.acceptor.async_accept([&core, &l, onAccepted = std::move(onAccepted)](
                                const asio::error_code& ec, tcp::socket socket) mutable {
        if (ec) {
            if (ec != asio::error::operation_aborted && !core.shutdownAt) {
                engine::logWarn(kTag, l.server, ": accept failed: ", ec.message());
                acceptConnections(core, l, std::move(onAccepted));
            }
            return;
        }
        int id = core.nextConnectionId();
        asio::error_code e2;
        std::string local = endpointText(socket.local_endpoint(e2));
        onAccepted(std::move(socket), id, std::move(local));
        acceptConnections(core, l, std::move(onAccepted));
    });
}

void Service::closeListeners() {
    asio::error_code ec;
    for (auto& l : listeners_) l->acceptor.close(ec);
}

Listener& Service::addListener(std::string server) {
    // Listeners live behind unique_ptr so that the returned reference, and those held by pending
    // accepts, survive growth of the vector.
    listeners_.push_back(std::make_unique<Listener>(core_.io, std::move(server)));
    return *listeners_.back();
}

void closeSocket(tcp::socket& socket) {
    asio::error_code ec;
    socket.shutdown(tcp::socket::shutdown_both, ec);
    socket.close(ec);
}

std::string endpointText(const tcp::endpoint& e) {
    std::string host = e.address().to_string();
    if (e.address().is_v6()) host = "[" + host + "]";
    return host + ":" + std::to_string(e.port());
}

}  // namespace peer
