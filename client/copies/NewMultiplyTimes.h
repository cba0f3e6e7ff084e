// The new multiplayer copies' entries used today, as the instances' status reply hands them on
// (the copy list keeps them in its records, NewCopyList.h).
#pragma once

namespace netData {
class InsStatus;
}  // namespace netData

namespace client {

// Every copy of the list whose MapId is entry.btCopyNum gets myTime = entry.bCanEnter.
void Update_NewMultiply_EnterTime(const netData::InsStatus& entry);

}  // namespace client
