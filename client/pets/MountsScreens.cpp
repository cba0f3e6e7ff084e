/*
 * Remembers the RideID of the latest detail request until resetMountsScreens clears it;
 * UI_Mounts_Detail builds no node and returns null. Apart from that state, g_sendMsgGetMounts
 * narrows a ride id to 32 bits and sends it as 19-33.
 */
#include "client/pets/MountsScreens.h"

#include "about_pet.pb.h"
#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {
namespace {

std::optional<int64_t>& asked() {
    static std::optional<int64_t> id;
    return id;
}

}  // namespace

engine::Node* UI_Mounts_Detail(const Mounts_Data& mount) {
    asked() = mount.RideID;
    engine::logDebug("pets", "UI_Mounts_Detail ", mount.RideID);
    return nullptr;
}

std::optional<int64_t> mountsDetailAsked() { return asked(); }

void CloseUI_Mounts_Main() {}

void g_sendMsgGetMounts(int64_t rideId) {
    netData::stActiveRide msg;
    msg.set_rideid(static_cast<int32_t>(rideId));
    send_msg(make_cmd(19, 33), msg);
}

void resetMountsScreens() { asked().reset(); }

}  // namespace client
