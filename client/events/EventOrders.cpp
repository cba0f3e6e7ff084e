/*
 * Packs the event screens' requests into protobuf messages and sends them under command family 28,
 * narrowing the 64-bit ids to 32 bits.
 */
#include "client/events/EventOrders.h"

#include "about_activities_2.pb.h"
#include "client/frame/Commands.h"

namespace client {
namespace {

constexpr int kFamily = 28;
constexpr int kOrderCmd = 37;
constexpr int kDetailCmd = 129;
constexpr int kClickCmd = 38;

}  // namespace

void g_OrderActivity(int64_t mainid) {
    netData::stQueryNewOAUI request;
    request.set_mainid(static_cast<int32_t>(mainid));
    send_msg(make_cmd(kFamily, kOrderCmd), request);
}

void g_OrderActivityLabel(int64_t mainid, int64_t subid) {
    netData::stQueryDetailOAInfo request;
    request.set_mainid(static_cast<int32_t>(mainid));
    request.set_subid(static_cast<int32_t>(subid));
    send_msg(make_cmd(kFamily, kDetailCmd), request);
}

void sendMsg_ActivityOprate(int64_t rowId, int64_t subId) {
    netData::stClickOAItem request;
    // The field is named mainid, yet here it carries the event row, unlike the two requests above,
    // which put the family there.
    request.set_mainid(static_cast<int32_t>(rowId));
    request.set_subid(static_cast<int32_t>(subId));
    request.set_code(0);
    send_msg(make_cmd(kFamily, kClickCmd), request);
}

}  // namespace client
