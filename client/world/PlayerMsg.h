// The world's message handlers that entering the game and the login road rely on, registered
// by name when the world's message module ("src/Main/Player_Msg") loads: the account ban
// (1-51), the server switch (2-10) and the main role's base values (2-64). The rest of the
// module's handlers grow here with the world.
#pragma once

#include <cstdint>

namespace netData {
class stChangeGameSvrCmd;
class stCretCharBase;
}  // namespace netData

namespace client {

inline constexpr const char* kPlayerMsgModule = "src/Main/Player_Msg";

// 1-51 stBlockingPlayer: reads no body and opens the ban notice.
void CallBack_1_51();
// 2-10 stChangeGameSvrCmd: logs in to another game server with the relogin record, as a
// server switch (btReloginType 1).
void CallBack_2_10(const netData::stChangeGameSvrCmd& cmd);
// 2-64 stCretCharBase: the client is in the world (wait_entergame(true)); the role data of the
// channel takes the level and the yuanbao balance, and the channel's role report follows.
void CallBack_2_64(const netData::stCretCharBase& base);

// The main role's yuanbao (yb) as 2-64 last gave it; 0 before.
// Least form: kept here until the actor record carries the currencies; the value change 2-5
// does not reach it yet.
int64_t Player_MainRoleYuanbao();
void setMainRoleYuanbao(int64_t yb);

// What loading the module does: registers the handlers above.
void loadPlayerMsgModule();
// Defines the module (its nested requests first, then the registrations).
void definePlayerMsgModule();

}  // namespace client
