// A TCP server of the peer that speaks the client's framing (native/Framing.h): what the
// login server and the game servers have in common. Every frame received is logged and
// recorded, read as the command table's client-to-server type, and answered by the first rule
// of the server's script that fits; the rule's steps (send, close, end) run on the peer's
// time. The servers differ in where they listen.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "tools/peer/PeerCore.h"

namespace peer {

struct FramedConnection;

class FramedServer : public Service {
public:
    // name: "login", "game" or "game2", as the events and the log name the server.
    FramedServer(PeerCore& core, std::string name, const ServerScript& script);
    ~FramedServer() override;

    void accept() override;
    void closeConnections() override;
    bool hasOpenConnections() const override { return !connections_.empty(); }
    void clear() override;

protected:
    const std::string& name() const { return name_; }
    const ServerScript& script() const { return script_; }

private:
    using Connection = std::shared_ptr<FramedConnection>;

    void start(const Connection& conn);
    void read(const Connection& conn);
    void onFrame(const Connection& conn, uint16_t cmd, const std::string& body);
    void runActions(const Connection& conn, const std::vector<Action>& actions,
                    std::shared_ptr<google::protobuf::Message> request);
    void sendAction(const Connection& conn, const Action& action,
                    const google::protobuf::Message* request);
    void write(const Connection& conn, std::string bytes);
    void writeNext(const Connection& conn);
    void finishClose(const Connection& conn, const std::string& how);

    std::string name_;
    const ServerScript& script_;
    std::set<Connection> connections_;
};

}  // namespace peer
