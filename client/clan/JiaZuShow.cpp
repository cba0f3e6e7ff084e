#include "client/clan/JiaZuShow.h"

#include "about_clan_1.pb.h"
#include "client/frame/Registry.h"

namespace client {

// The overview screens are not built yet, so neither is open to show the clan data; each
// reads the message, which is all there is to do while its screen is closed.
void JiaZu_Show_2_CallBack_6_5(const netData::stCertSendClan2Player&) {}

void JiaZu_Show_CallBack_6_5(const netData::stCertSendClan2Player&) {}

void loadJiaZuShow2Module() { registerHandler("CallBack_6_5", JiaZu_Show_2_CallBack_6_5); }

void loadJiaZuShowModule() { registerHandler("CallBack_6_5", JiaZu_Show_CallBack_6_5); }

}  // namespace client
