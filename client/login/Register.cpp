#include "client/login/Register.h"

#include "client/frame/Reconnect.h"
#include "client/login/LoginGame.h"

namespace client {

void registerLogin() {
    // A reconnection logs in again with the address and account of the first login.
    setReconnectLogin([] { Login_Game(); });
}

}  // namespace client
