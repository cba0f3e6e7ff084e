// The peer's game servers: the game server ("game": entering the game from 1-5 on, the
// world's messages) and the second one of a server switch ("game2"), each as the scenario's
// script of that name plays it. The game server listens on the bind address and, at the same
// port, on the alias address, so that a test can tell which address the client was sent to.
#pragma once

#include "tools/peer/FramedServer.h"

namespace peer {

class GameServer final : public FramedServer {
public:
    // The game server of the scenario.
    static std::unique_ptr<GameServer> first(PeerCore& core);
    // The second game server; only for a scenario that has one.
    static std::unique_ptr<GameServer> second(PeerCore& core);

    bool listen(std::string& error) override;

private:
    GameServer(PeerCore& core, std::string name, const ServerScript& script, int port,
               Endpoint& endpoint, bool withAlias);

    int port_;
    Endpoint& endpoint_;
    bool withAlias_;
};

}  // namespace peer
