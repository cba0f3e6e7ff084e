#include "client/activities/ActivityMsg.h"

#include <string>

#include "about_quest.pb.h"
#include "client/activities/DayActivities.h"
#include "client/frame/Binding.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"

namespace client {
namespace {

constexpr const char* kRegistrar = "Activity_RegisterMsg";
// The dreamland's replies, each bound to the handler named after its command (the handlers
// are registered by the dreamland's own module).
// The day-activity snapshot and notice.
constexpr int kDayActivityReplies[] = {49, 48};
constexpr int kDreamlandReplies[] = {114, 132, 136, 137, 138, 139, 142, 143, 144, 157};

}  // namespace

void Activity_RegisterMsg() {
    for (int b : kDayActivityReplies) {
        const std::string name = "CallBack_9_" + std::to_string(b);
        bindMsg(9, b, findHandler(name), {name, kRegistrar});
    }
    for (int b : kDreamlandReplies) {
        const std::string name = "CallBack_2_" + std::to_string(b);
        bindMsg(2, b, findHandler(name), {name, kRegistrar});
    }
}

void registerActivityMsgModule() {
    addModules("activities", [] {
        defineModule("src/Activity/ActivityMsg",
                     [] {
                         registerHandler("CallBack_9_49", CallBack_9_49);
                         registerHandler("CallBack_9_48", CallBack_9_48);
                         registerRegistrar(kRegistrar, Activity_RegisterMsg);
                     });
    });
}

}  // namespace client
