// The event families' messages as the festival-family screens need them: the family list
// (28-13), a family's opening (28-128), a row's detail (28-130), a claim's result (28-38) and
// the row dots (28-33).
// Least form: only the merged-server, festival, mid-autumn and server-ranking families are handled; the HUD buttons and family dots, the other families and the server counters are not.
#pragma once

#include "about_activities_2.pb.h"

namespace client {

void CallBack_28_13(const netData::stNoticeOAInitInfo& msg);
void CallBack_28_128(const netData::stLeftRedDot& msg);
void CallBack_28_130(const netData::stQueryDetailOAInfo_RET& msg);
void CallBack_28_38(const netData::stClickOAItem& msg);
void CallBack_28_33(const netData::stSendOAState& msg);

// Registers the handlers by name (the family module's load).
void loadEventFamiliesModule();
// No family listed (the state reset).
void resetEventFamilies();

}  // namespace client
