// The player's clan record, which 6-29 fills; the bag's clan row reads the spendable
// contribution of the member record.
// Least form: 6-29 is not read yet, so the record keeps its load values (contribution 0).
#pragma once

#include <cstdint>

namespace client {

struct ClanMemberDB {
    int64_t CurrentContribution = 0;  // the contribution the player can spend
};
struct ClanMemberRecord {
    ClanMemberDB stMemberDB;
};
struct JiaZuData {
    ClanMemberRecord stClanMember;
};
JiaZuData& Player_JiaZu_Data();

// The record back to its load values (the state reset).
void resetJiaZuData();

}  // namespace client
