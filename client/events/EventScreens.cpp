#include "client/events/EventScreens.h"

namespace client {

void g_UpdateOpenService_Activity() {}

}  // namespace client
