#include "client/events/EventOrders.h"

#include "about_activities_2.pb.h"
#include "client/frame/Commands.h"

namespace client {
namespace {

constexpr int kOrderCmd = 37;

}  // namespace

void g_OrderActivity(int64_t mainid) {
    netData::stQueryNewOAUI request;
    request.set_mainid(static_cast<int32_t>(mainid));
    send_msg(make_cmd(28, kOrderCmd), request);
}

}  // namespace client
