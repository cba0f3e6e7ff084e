#include "client/activities/ActivityMsg.h"

#include <string>

#include "client/frame/Binding.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"

namespace client {
namespace {

constexpr const char* kRegistrar = "Activity_RegisterMsg";
// The dreamland's replies, each bound to the handler named after its command (the handlers
// are registered by the dreamland's own module).
constexpr int kDreamlandReplies[] = {114, 132, 136, 137, 138, 139, 142, 143, 144, 157};

}  // namespace

void Activity_RegisterMsg() {
    for (int b : kDreamlandReplies) {
        const std::string name = "CallBack_2_" + std::to_string(b);
        bindMsg(2, b, findHandler(name), {name, kRegistrar});
    }
}

void registerActivityMsgModule() {
    addModules("activities", [] {
        defineModule("src/Activity/ActivityMsg",
                     [] { registerRegistrar(kRegistrar, Activity_RegisterMsg); });
    });
}

}  // namespace client
