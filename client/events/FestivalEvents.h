// The festival screen of event family 4: a tab per open event row and a page by the row's
// kind (item exchanges with a yuanbao gift pack, five-day reward calendars, information
// pages, the treasure-hunt link and the recharge rebate list).
#pragma once

#include <optional>
#include <vector>

#include "about_activities_2.pb.h"
#include "client/events/EventData.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kFestivalLayout = "劳动节活动01";

// The festival's tabs in display order, rebuilt at each opening and kept after closing.
extern std::vector<OA_TabData> ShowMainActivity;

// The screen for a family-4 opening message (28-128); nothing while it is open.
engine::Node* UI_FestivalActivity(const netData::stLeftRedDot& msg);
void InitUI_FestivalActivity(const netData::stLeftRedDot& msg);
void UpdateUI_FestivalActivity();
void CloseUI_FestivalActivity();
void SetVisibleUI_FestivalActivity(bool visible);
std::optional<bool> GetVisibleUI_FestivalActivity();
// A family-4 detail (28-130 with thecode 0).
void g_update_FestivalDetailed(const netData::stQueryDetailOAInfo_RET& reply);
// The rows of family 4 with something to claim (28-33 type 2).
void updateRedDot_Festival(const std::vector<int64_t>& rowIds);

// What the screen holds (tests).
struct FestivalView {
    std::optional<int64_t> selectedRow;
    int64_t festivalDay = 0;
    int64_t rebateTotal = 0;
    int day43 = 0;
    int day50 = 0;
    int64_t begintime = 0;
    int64_t duretime = 0;
    int64_t dbindexvalue = 0;
};
FestivalView festivalView();

void resetFestivalActivity();

}  // namespace client
