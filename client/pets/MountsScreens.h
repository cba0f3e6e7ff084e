// The mount screens as the forced guide reaches them: the mount detail, the mount list's close
// and the activation request.
// Least form: the detail is not built: opening it only keeps the mount asked for, the list
// has nothing to close, and the activation sends 19-33 without waiting for its reply.
#pragma once

#include <cstdint>
#include <optional>

#include "client/pets/MountsDataManage.h"
#include "engine/node/Node.h"

namespace client {

// The mount detail of a mount; its root for PushUI (null: nothing opens).
engine::Node* UI_Mounts_Detail(const Mounts_Data& mount);
// The mount whose detail was asked for last (tests).
std::optional<int64_t> mountsDetailAsked();
// Closes the mount list.
void CloseUI_Mounts_Main();
// Asks the server to activate mount rideId (19-33 stActiveRide).
void g_sendMsgGetMounts(int64_t rideId);
void resetMountsScreens();

}  // namespace client
