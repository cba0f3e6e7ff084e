/*
 * Registers a handler that answers the daily reset by closing the lottery screen, ignoring the
 * message's contents.
 */
#include "client/events/DailyReset.h"

#include "about_activities_2.pb.h"
#include "client/frame/Registry.h"
#include "client/lottery/PrizePool.h"

namespace client {

void CallBack_28_178(const netData::stClearDay&) { CloseUI_Lottery_Activity(); }

void loadDailyResetModule() { registerHandler("CallBack_28_178", CallBack_28_178); }

}  // namespace client
