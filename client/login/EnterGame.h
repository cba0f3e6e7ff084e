// Entering the game: once the login server has named the game server's port (1-8), EnterGame
// moves the client from the login server to the game server and into the world.
//
//   1-5 stUserReLoginGameSvr  ->   after connecting to the login server's host at that port
//   1-6 stUserReLoginRet      <-   route batch A bound; an error code ends the game
//   2-1 stMainPlayerChangeMap <-   the main role's map and cell noted
//   2-40 stCretChangeFeature  <-   login screens closed, route batch B bound, the world or the
//                                  main role made; 2-24 and 28-133 sent; the loading screen
//   2-64 (the world's handler)<-   wait_entergame(true)
//   2-9 stUserSelPlayer       ->   the client is in the world; the relation lists are asked
//
// The same road serves the re-entry after a lost connection and the server switch (2-10):
// the running world stays and only the main role is rebuilt. The code of a server switch's
// 1-6 is not acted on.
//
// Each answer of the game server up to 2-40 (1-6 after 1-5, 2-1 after 1-6, 2-40 after 2-1) is
// awaited for the login's reply time-out (awaitLoginReply): a silent server, or one whose 2-1
// or 2-40 does not parse (logged and dropped), ends the entry as the login's time-out does.
#pragma once

#include <string>

namespace client {

// name: the role's name in the server code page; addressText: the game server's address from
// 1-8 (only logged; the connection goes to the login server's host); port: the game server's.
void EnterGame(const std::string& name, const std::string& addressText, int port);

// The client is in the world: the HUD's prologue exit hidden (whenever it is called, force or
// not), 2-9, the relation lists, the login screens closed, the map's
// auto-fight setting, the map marked as entered, and an info line naming the map and the
// main role's cell. Without force only once the loading screen is nearly done (and then its
// mark is cleared).
void wait_entergame(bool force);

// The loading screen of the last entry is nearly done and no wait_entergame took the mark.
bool enterGameLoadedMark();

// Nothing pending of an entry (tests).
void resetEnterGame();

}  // namespace client
