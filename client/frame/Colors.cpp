/*
 * Holds the shared load level and passes on the Director's scheduler.
 */
#include "client/frame/Colors.h"

#include "engine/core/Director.h"

namespace client {

int System_Busy_Level = 0;

engine::Scheduler& scheduler() { return engine::Director::instance().scheduler(); }

}  // namespace client
