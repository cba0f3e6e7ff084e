// The four relation lists (friends, blacklist, enemies, recent contacts) as entering the world
// asks for them. The lists themselves and their screens grow here with the friends screens.
// Least form: only the four list requests; no lists are kept and no screen is built.
#pragma once

namespace client {

// Sends 10-1 stRelationGetList four times, btType 0, 1, 2 and 3.
void Init_Friends_List_Group();

}  // namespace client
