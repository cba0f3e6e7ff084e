// The four relation lists (friends, blacklist, enemies, recent contacts) as entering the world
// asks for them; their answers (10-2) fill the relation store (Relations.h).
#pragma once

namespace client {

// Sends 10-1 stRelationGetList four times, btType 0, 1, 2 and 3.
void Init_Friends_List_Group();

}  // namespace client
