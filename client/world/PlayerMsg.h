// The world's message module ("src/Main/Player_Msg"): loading it registers, by name, the
// handlers of the main role's values and skills (ValueMsg.h), the game-server switch
// (ServerSwitch.h), the smaller world messages (WorldMiscMsg.h) and the talisman lottery's
// state (lottery/FaBaoLottery.h), which the route table and the login road bind.
#pragma once

#include <cstdint>

namespace client {

inline constexpr const char* kPlayerMsgModule = "src/Main/Player_Msg";

// The main role's yuanbao (yb); 0 without a main role.
int64_t Player_MainRoleYuanbao();
// Sets the main role's yuanbao (tests; the value messages write the record itself).
void setMainRoleYuanbao(int64_t yb);

// What loading the module does: registers the handlers above.
void loadPlayerMsgModule();
// Defines the module (its nested requests first, then the registrations).
void definePlayerMsgModule();
// The state of the module's handlers as at start.
void resetPlayerMsg();

}  // namespace client
