#include "tools/peer/LoginServer.h"

namespace peer {

LoginServer::LoginServer(PeerCore& core) : FramedServer(core, "login", core.scenario.login) {}

bool LoginServer::listen(std::string& error) {
    const PeerOptions& o = core_.options;
    Listener& l = addListener(name());
    if (!listenOn(l, o.bind, o.loginPort, error)) return false;
    core_.endpoints.login = {o.bind, portOf(l)};
    return true;
}

}  // namespace peer
