// The notice screen (layout "公告01"): the operator's notice, shown when the client reaches its
// first screen, unless the player silenced it for the day.
//
// The notice's text, its toggle and its close buttons grow here with the login; so far the
// screen opens (or stays away when silenced) and closes.
#pragma once

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kNoticeLayout = "公告01";

// Returns the notice's root for PushUI; nothing when it is silenced for today (unless force),
// when it is open already, or when its layout is missing (logged). Silenced: the engine's
// stored "ShowDate" is today's local date (year_month_day) and "isNotShowToday" is "true".
engine::Node* UI_ShowNotice(bool force = false);
void CloseUI_ShowNotice();
// The root of the open notice, or null.
engine::Node* noticeRoot();

}  // namespace client
