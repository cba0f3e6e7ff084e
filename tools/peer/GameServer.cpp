/*
 * Sets up where a game server listens and publishes the address and port it got in the core's
 * endpoints; everything after that is FramedServer's work. The two factories differ in script,
 * port option, endpoint and whether the alias address is served too.
 */
#include "tools/peer/GameServer.h"

namespace peer {

std::unique_ptr<GameServer> GameServer::first(PeerCore& core) {
    return std::unique_ptr<GameServer>(new GameServer(core, "game", core.scenario.game,
                                                      core.options.gamePort, core.endpoints.game,
                                                      !core.options.alias.empty()));
}

std::unique_ptr<GameServer> GameServer::second(PeerCore& core) {
    return std::unique_ptr<GameServer>(new GameServer(
        core, "game2", core.scenario.game2, core.options.game2Port, core.endpoints.game2, false));
}

GameServer::GameServer(PeerCore& core, std::string name, const ServerScript& script, int port,
                       Endpoint& endpoint, bool withAlias)
    : FramedServer(core, std::move(name), script),
      port_(port),
      endpoint_(endpoint),
      withAlias_(withAlias) {}

bool GameServer::listen(std::string& error) {
    const PeerOptions& o = core_.options;
    // With the alias, a free port of the bind address may be taken at the alias address: then
    // another one, a few times.
    for (int attempt = 0; attempt < 8; ++attempt) {
        Listener& main = addListener(name());
        const std::string& address = script().address.empty() ? o.bind : script().address;
        if (!listenOn(main, address, port_, error)) return false;
        int port = portOf(main);
        if (!withAlias_) {
            endpoint_ = {address, port};
            return true;
        }
        Listener& alias = addListener(name());
        // Both addresses must share one port. If port_ is 0 and the first listener got 40001, the
        // alias must get 40001 as well; if it cannot, both listeners are removed so that the next
        // attempt starts clean.
        if (listenOn(alias, o.alias, port, error)) {
            endpoint_ = {o.bind, port};
            return true;
        }
        listeners_.pop_back();
        listeners_.pop_back();
        if (port_ != 0) return false;  // a fixed port: nothing else to try
    }
    return false;
}

}  // namespace peer
