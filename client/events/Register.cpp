#include "client/events/Register.h"

#include "client/events/FestivalScreens.h"
#include "client/events/MergeEvents.h"
#include "client/frame/StateReset.h"

namespace client {

void registerEvents() {
    addStateReset("merged-server events", resetMergeEvents);
    addStateReset("festival screen", resetFestivalActivity);
}

}  // namespace client
