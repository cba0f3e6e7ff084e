#include "client/social/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/social/ChatFiling.h"

namespace client {

void registerSocial() {
    addModules("social", [] { defineModule(kChatMainModule, loadChatMainModule); });
    addStateReset("chat list", resetChatFiling);
}

}  // namespace client
