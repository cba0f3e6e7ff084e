// The new multiplayer copies' entries used today, as the instances' status reply hands them on.
// Least form: no copy list is built yet: each copy's used entries are kept by its map id alone.
#pragma once

#include <cstdint>
#include <optional>

namespace netData {
class InsStatus;
}  // namespace netData

namespace client {

// Keeps entry.bCanEnter (the entries used today) as myTime of the copy of map entry.btCopyNum.
void Update_NewMultiply_EnterTime(const netData::InsStatus& entry);
// The myTime kept for a copy's map, nothing before any.
std::optional<int64_t> newMultiplyEnterTime(int64_t mapId);
void resetNewMultiplyTimes();

}  // namespace client
