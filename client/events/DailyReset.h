// The server's daily reset (28-178) as the event families meet it.
// Least form: only the prize-pool wheel's screen is closed; the other daily counts and screens
// the reset touches are not told.
#pragma once

namespace netData {
class stClearDay;
}  // namespace netData

namespace client {

void CallBack_28_178(const netData::stClearDay& msg);

// Registers the handler by name (the reset module's load).
void loadDailyResetModule();

}  // namespace client
