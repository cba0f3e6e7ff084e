// The game-server switch (2-10): the server sends the client to another game server. The
// client reconnects there, logs in again with the record of its login (as a switch,
// btReloginType 1), rebuilds the main role under the new server's temporary id from 2-1,
// reloads the map behind the loading screen on 2-40 and tells the new server it is in the
// world (2-9) only when 2-1 and 2-40 name the same role. The world, the screens and every
// other binding stay; no batch of the route table is bound again.
//
// The address is checked before anything connects: with isChangeBS the message's own address
// must be a unicast IPv4 address (loopback allowed) and the port 1 to 65535 in either case; a
// bad address, a failed connect, a refused login (1-6) and a 2-1 / 2-40 mismatch end in the
// connection-failure dialog. The connect waits on the socket's worker and answers on a later
// frame, so the frames go on while a silent server runs the connect time-out out. The login
// record's token and check values are never logged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace netData {
class stChangeGameSvrCmd;
}

namespace client {

void CallBack_2_10(const netData::stChangeGameSvrCmd& cmd);

// The address a switch connects to: the dotted form of ip (lowest byte first) when isChangeBS,
// else the host of the last login connection; nothing when the address or the port is not one
// a game server can have.
std::optional<std::string> switchAddress(bool isChangeBS, uint32_t ip, int64_t port);

// Where the switch is: idle, or waiting for 1-6, 2-1 or 2-40, or loading the map.
enum class SwitchState { Idle, AwaitLogin, AwaitMap, AwaitLook, Loading };
SwitchState serverSwitchState();
void resetServerSwitch();

}  // namespace client
