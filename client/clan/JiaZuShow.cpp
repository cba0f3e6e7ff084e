/*
 * Each load function registers its own handler under the one name CallBack_6_5, so load order
 * decides which stays.
 */
#include "client/clan/JiaZuShow.h"

#include "about_clan_1.pb.h"
#include "client/clan/JiaZuList.h"
#include "client/frame/Registry.h"

namespace client {

void JiaZu_Show_2_CallBack_6_5(const netData::stCertSendClan2Player&) {}

void loadJiaZuShow2Module() { registerHandler("CallBack_6_5", JiaZu_Show_2_CallBack_6_5); }

void loadJiaZuShowModule() { registerHandler("CallBack_6_5", CallBack_6_5); }

}  // namespace client
