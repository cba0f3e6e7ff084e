// The prologue's registration (called from client/app/): its modules, their message bindings
// and their state resets.
#pragma once

namespace client {

void registerStory();

}  // namespace client
