// The channel bridge: the build's distribution channel and the channel SDK's ways out of the
// game.
#pragma once

#include <string>

namespace client {

// The build's distribution channel ("UC", "39", "易接", ...); empty until the build sets it.
extern std::string Game_SDK;

// Asks the channel SDK to leave the game: channel "39" calls the phone's "SDK_EXITGAME" with
// the zone id as text, channel "九度" calls "JD_Exit_Android"; a failed call logs
// "设置退出游戏错误". Other channels do nothing here.
void Game_SDK_EXIT();

}  // namespace client
