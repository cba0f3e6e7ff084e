// The realm subsystem's registration (called from client/app/): the realm screens and trial,
// the dreamland and the martial soul, each registering its own modules, handlers and resets.
#pragma once

namespace client {

void registerRealm();

}  // namespace client
