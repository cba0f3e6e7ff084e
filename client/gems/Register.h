// The gems' and god weapons' registration (called from client/app/): their modules, handlers,
// item hooks and state resets.
#pragma once

namespace client {

void registerGems();

}  // namespace client
