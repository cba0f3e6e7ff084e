// The operating (recharge and spending) event screen, family 2: one tab per event row of the
// family's 28-128, the selected row's header, description and lines in the row form of its
// kind, or one of three pages (special packs, continuous recharge, spend rebate); the tab dots
// that come back each day, the HUD button's dot, and the daily reset that closes the event
// screens.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "about_activities_2.pb.h"
#include "client/events/EventData.h"
#include "client/events/OperatingDays.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr const char* kOperatingLayout = "超值兑换01";

// The screen's widgets.
inline constexpr int kOperatingClose = 3, kOperatingTabs = 10, kOperatingRows = 11, kOperatingWindow = 12,
                     kOperatingDescription = 13, kOperatingTitle = 14, kOperatingValue = 15;
// The tab button's icon and dot.
inline constexpr int kOperatingTabIcon = 101, kOperatingTabDot = 102;

// Flags 1 to 32 of a mask (element 0 unused): flag s is the bit of line subId s.
using OperatingFlags = std::array<int, kOAMaxLines + 1>;
OperatingFlags operatingFlagsOf(std::optional<uint32_t> mask);

engine::Node* UI_Operating_Activity(const netData::stLeftRedDot& msg);
void InitUI_Operating_Activity(const netData::stLeftRedDot& msg);
// Does nothing.
void UpdateUI_Operating_Activity();
void CloseUI_Operating_Activity();
void SetVisibleUI_Operating_Activity(bool visible);
std::optional<bool> GetVisibleUI_Operating_Activity();
// A 28-130 of the family with code 0.
void g_update_OperatingDetailed(const netData::stQueryDetailOAInfo_RET& msg);
// The row dots of a 28-33 of type 2 for the family: each listed open tab gets its dot.
void updateRedDot_Operating(const std::vector<int64_t>& values);
// 28-178: the day turned; the event and welfare screens close.
void CallBack_28_178(const netData::stClearDay& msg);

// What the pages and the tests read of the screen: the selected tab and its lines, the flags,
// the last detail values and the day count.
struct OperatingView {
    std::optional<int64_t> selected;
    const std::vector<const OALine*>* lines = nullptr;
    const OperatingFlags* claimed = nullptr;
    const OperatingFlags* claimable = nullptr;
    int64_t dayYB = 0, dbindexvalue = 0, begintime = 0, duretime = 1, dayCount = 0;
    int selectedPack = 1;
};
OperatingView operatingView();
// The tabs as built from the last opening.
const std::vector<OA_TabData>& operatingTabs();
// A widget of the open screen, null while it is closed or has no such widget.
engine::Node* operatingWidget(int tag);
// The row widget of a line entry (from 1) while the list holds it; the entry the last detail
// scrolled to; the tab button of a tab position while the tab list holds it.
engine::Widget* operatingRow(int entry);
std::optional<int> operatingScrolledTo();
engine::Widget* operatingTabButton(int position);
// Taps a tab as its button does (tests and benchmarks).
void selectOperatingTab(int64_t tabId);

// The special-pack page's controls, bound and drawn by this screen: draws pack n.
void drawOperatingPack(int pack);

// The module's load (its time stands in for the first header) and the state back to closed.
void loadOperatingModule();
void resetOperatingEvents();

}  // namespace client
