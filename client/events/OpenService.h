// The opening-service events' hook that the growth screens call as they close.
// Least form: the opening-service events are not built; the hook has no effect.
#pragma once

namespace client {

void g_UpdateOpenService_Activity();

}  // namespace client
