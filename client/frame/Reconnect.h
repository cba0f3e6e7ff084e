// Connection loss and reconnection. When the socket fails, the client either gives up with the
// connection-failure dialog, whose confirmation ends the game (on the login screens and on the
// prologue map), or, in the world, shows the reconnect spinner and logs in again a few seconds
// later with the address and account of the first login. A successful login resets the
// attempt count and closes the spinner and the screens a re-entry would leave stale.
//
// One reconnection is pending at a time: a "重连" timer that has not fired yet. A connection
// error while one is pending keeps its deadline; the 5 s retry after a failed connect replaces
// it. The failure dialog is final: it cancels the pending reconnection, and while it is up
// neither a connection error nor a failed connect schedules another one.
//
// Also here: the host of the login connection, which the game-server connections reuse.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The text of the connection-failure dialog.
extern const char* const kNetErrorText;

// Called by the socket engine when the connection fails or drops.
void On_Service_Error();
// Called by the login when its connect fails.
void Try_reconnect();
// Called by the login when the login server accepts the login.
void Connected_Succ();
// Shows the connection-failure dialog; its confirmation ends the game.
void On_Net_Error();

// The address the login connection was last made to.
void setIpv6(const std::string& address);
const std::string& getIpv6();

// The reconnect screen (layout "断线重连"). UI_Reconnect returns its root, or null when the
// screen is open already.
engine::Node* UI_Reconnect();
// Starts the spinner, writes the text and marks the boss screens as not yet informed.
void InitUI_Reconnect();
void UpdateUI_Reconnect();
void CloseUI_Reconnect();
void SetVisibleUI_Reconnect(bool visible);
// Its visibility; nothing while it is closed.
std::optional<bool> GetVisibleUI_Reconnect();

// Hooks On_Service_Error into the socket engine.
void installReconnect();

// What connection loss and login success do to the subsystems' screens. The subsystems
// register it (from client/app/); each moment runs its functions in registration order.
enum class ConnectionMoment {
    // The connection dropped in the world; the reconnect screen opens next.
    Lost,
    // The reconnect screen has been set up (InitUI_Reconnect).
    SpinnerShown,
    // The login server accepted a login (Connected_Succ), after the spinner and the notice
    // closed.
    LoginAccepted,
    // 0.6 s later: the screens a re-entry would leave stale.
    LoginAcceptedLater,
};
void onConnection(ConnectionMoment moment, std::function<void()> fn);
// The login that a pending reconnection runs, with the address and account of the first
// login (the login road installs it).
void setReconnectLogin(std::function<void()> login);

// State, for diagnostics and tests.
int reconnectAttempts();
// The spinner's angle in degrees (0 to below 360).
float reconnectSpinnerAngle();
// A "重连" timer is waiting to fire.
bool reconnectPending();
// The connection-failure dialog is up.
bool netErrorShown();

// Back to the state at start: no attempts, no address, no timers of its own (tests).
void resetReconnect();

}  // namespace client
