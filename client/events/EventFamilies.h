// The event-family protocol: which families the server lists (28-13) with their HUD buttons
// and dots, opening a family's screen (28-128), a row's detail (28-130), a line's claim result
// (28-38), the dots (28-33) and the server-wide counters (28-149, 28-151). Each family's
// screen provides its constructor, detail, dot and close functions; the handlers here choose
// among them by family.
#pragma once

#include <cstdint>
#include <vector>

#include "about_activities_2.pb.h"

namespace client {

// Whether the last 28-13 listed the family (4 and 10 share one flag); false at start.
bool familyOpen(int64_t family);
// The tag of a family's HUD button; 0 for an id that is no family.
int familyHudTag(int64_t family);

// The family dots of a 28-33 of type 1: the seven family dots off, then on for each listed
// family. The lucky wheel's dot is 28-13's alone.
void updateRedDot_MainActivity(const std::vector<int64_t>& values);

void CallBack_28_13(const netData::stNoticeOAInitInfo& msg);
void CallBack_28_128(const netData::stLeftRedDot& msg);
void CallBack_28_130(const netData::stQueryDetailOAInfo_RET& msg);
void CallBack_28_38(const netData::stClickOAItem& msg);
void CallBack_28_33(const netData::stSendOAState& msg);
void CallBack_28_149(const netData::stOAValuePB& msg);
void CallBack_28_151(const netData::stOAValueChange& msg);

// Registers the handlers by name (the family module's load).
void loadEventFamiliesModule();
// Every family flag false.
void resetEventFamilies();

}  // namespace client
