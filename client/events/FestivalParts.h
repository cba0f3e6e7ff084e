// What the festival, merged-server, mid-autumn and server-ranking screens share: the event
// rows and lines of the data tables, the tab records of a family's opening message, the period
// text, the item-count strings, the claim masks, the dimmed look, item cells in holders and
// the font runs of their labels.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "about_activities_2.pb.h"
#include "client/events/EventData.h"
#include "engine/node/Node.h"
#include "engine/ui/Button.h"

namespace client {

inline constexpr const char* kTabSelectedImage = "res/UIEditor/zerarurezudare/vip/V_07.png";
inline constexpr const char* kTabImage = "res/UIEditor/zerarurezudare/vip/V_06.png";
inline constexpr const char* kTabDotImage = "res/UIEditor/zerarurezudare/mission/FB_02.png";

// The first line of a row's lines with the subId, or null.
const OALine* eventLine(const std::vector<const OALine*>& lines, int64_t subId);

// The tabs of a family's opening message: a record per entry whose row exists and has a
// displayId, in message order, sorted by the rows' sortId when there are more than two. The
// entries left out are logged under the tag.
std::vector<OA_TabData> eventTabs(const netData::stLeftRedDot& msg, const char* tag);

// A tab button of the face image with the row's image centred on it and its dot in the top
// right corner (shown at hasdot 1), named after the row id; a tap runs the action.
engine::Ref<engine::Button> eventTabButton(const OA_TabData& tab, const char* face, std::function<void()> tap);
engine::Node* eventTabDot(engine::Node* button);
// The position of the first open tab with a dot, else of the first open tab.
std::optional<int> firstOpenTab(const std::vector<OA_TabData>& tabs);

// start and start + days in local time, each as year 年 month 月 day 日 hour 时 without
// leading zeros, joined by "-".
std::string eventPeriodText(int64_t start, int64_t days);
// An image of the events' folder: folder + name + ".png".
std::string eventImage(const std::string& name);

// A row's detail (28-130) kept in its tab: the lines' details (at most 32) and the two masks.
void takeDetail(OA_TabData& tab, const netData::stQueryDetailOAInfo_RET& detail);
// The first line of 1 to 32 that is claimable and not claimed; nothing when none is.
std::optional<int> firstClaimable(std::optional<uint32_t> awardedBit, std::optional<uint32_t> canAwardBit);

// Dimmed (grey look and a 70 % grey tint) or normal (plain look, white).
void eventDim(engine::Node* node, bool dimmed);
// Touchable and enabled, or neither (nothing for a node that is not a widget).
void eventTouch(engine::Node* node, bool on);
void eventShow(engine::Node* node, bool shown);
// Loads an image into an image or button widget; nothing for others.
void eventPicture(engine::Node* node, const std::string& path);
// The holder's item cell replaced by one of the template, centred, at the scale, with the
// count text (none: no count) and the item tip on a tap.
void eventCell(engine::Node* holder, int64_t templateId, std::optional<std::string> count,
               float scale = 1);
// The holder's item cell removed.
void eventClearCell(engine::Node* holder);
engine::Node* eventCellOf(engine::Node* holder);

// "</F0,<size>,<colour>,noneF/>" + text (the family screens' labels; eventRun is font F01).
std::string eventRunF0(std::string_view colour, const std::string& text, int size = 20);
// The rich text laid out under the widget: "居中" centred, else left, within the width.
void eventText(engine::Node* widget, const std::string& richText, float width, bool centred);

// The dot of a family's HUD button through the HUD's hook.
void eventHudDot(int64_t family, bool on);

}  // namespace client
