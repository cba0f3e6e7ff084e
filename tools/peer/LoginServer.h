// The peer's login server: the account login (1-1 to 1-8, role creation, bans) as the
// scenario's "login" script plays it, on the bind address at the login port. Its address is
// the one the client's developer server table or server list names.
#pragma once

#include "tools/peer/FramedServer.h"

namespace peer {

class LoginServer final : public FramedServer {
public:
    explicit LoginServer(PeerCore& core);
    bool listen(std::string& error) override;
};

}  // namespace peer
