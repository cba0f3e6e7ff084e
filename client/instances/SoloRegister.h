// The registration of the personal instances' screens: their modules, handlers, close-all
// names, bag refreshes and state resets (called from registerInstances).
#pragma once

namespace client {

void registerSoloChallenges();

}  // namespace client
