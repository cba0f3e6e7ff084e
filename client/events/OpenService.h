// The open-service event's hook, which the pet list and the wing list call when they close.
// Least form: the open-service screen is not built, so the hook has nothing to refresh.
#pragma once

namespace client {

void g_UpdateOpenService_Activity();

}  // namespace client
