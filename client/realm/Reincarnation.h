// The player's reincarnation level as the server last reported it.
// Least form: no message reports it yet, so it stays 0 unless set (the message handler that
// reads it from the server will set it).
#pragma once

namespace client {

// 0 until a level is reported.
int g_getReincarnateLevel();
void g_setReincarnateLevel(int level);

}  // namespace client
