// The relation calls the clan's member menu makes: a friend request, the relation id of a
// name in the relation lists, and the private talk with a name.
// Least form: the relation lists and the friends window are not built yet: no name is in a
// list (id 0) and the private talk opens nothing.
#pragma once

#include <cstdint>
#include <string>

namespace client {

// Sends the relation request 10-3 (type 0 a friend) for the name; a friend request also marks
// the name as requested in the player search.
void Applay_Add_Relationship(const std::string& name, int64_t onlyId, int type);
// The relation id of the name in the relation lists; 0 for a name in no list.
int64_t get_dwid_by_name(const std::string& name);
// Opens the friends window on a private talk with the name.
void Friends_CmtWith_Someone(const std::string& name);

}  // namespace client
