#include "client/events/OpenService.h"

namespace client {

void g_UpdateOpenService_Activity() {}

}  // namespace client
