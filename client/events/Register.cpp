#include "client/events/Register.h"

#include "client/events/MergeEvents.h"
#include "client/frame/StateReset.h"

namespace client {

void registerEvents() { addStateReset("merged-server events", resetMergeEvents); }

}  // namespace client
