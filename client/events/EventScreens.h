// The hook the growth screens call as they close (skill overviews, formations, equipment
// development, realm, pets, titles, wings); it does nothing.
#pragma once

namespace client {

void g_UpdateOpenService_Activity();

}  // namespace client
