// The two older settings modules on layout "挂机设置", which no loader step requests:
//
// - SystemSet (UI_SystemSet): a screen with the older auto-fight page and a pick-up page
//   holding all twelve pick-up settings of its own; its close sends 7-20 with them packed,
//   the rest of the record from AutoFight_DataGet. Loading it binds its own CallBack_7_20
//   (the twelve settings from the bits, then the record without the master switch) and its
//   g_can_collect (the live rule over its own settings) over the live ones.
// - SysSet (UI_SysSet): a pick-up page alone whose choices stay in the client for the run:
//   the enabled item kinds (absent until it is first built), four switches and the minimum
//   order and colour read back from its labels. Loading it binds its g_can_collect, which
//   lets everything pass until the page was first built. It sends nothing.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "client/hud/AutoState.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kOldSystemSetModule = "res/UIEditor/Code/SystemSet";
inline constexpr const char* kOldSysSetModule = "res/UIEditor/Code/SysSet";
inline constexpr const char* kOldSettingsLayout = "挂机设置";

namespace oldset {
// Check boxes of pick-up settings 1 to 10.
inline constexpr int kChecks[] = {18066, 4937, 64548, 6363, 20845, 60204, 6678, 40640, 38284, 34108};
inline constexpr int kOrderList = 52864, kOrderLabel = 35439;
inline constexpr int kColourList = 47422, kColourLabel = 33884;
inline constexpr int kAutoFightTab = 27447, kPickupTab = 40129;
inline constexpr int kPickupPage = 16534, kAutoFightContainer = 15013;
inline constexpr int kReset = 1682, kClose = 14075;
inline constexpr int kDimmed = 128;
}  // namespace oldset

// SystemSet.
void loadOldSystemSetModule();
bool oldSystemSetModuleLoaded();
// Closes an open one first and builds it again, on the auto-fight page.
engine::Node* UI_SystemSet();
void CloseUI_SystemSet();
std::optional<bool> GetVisibleUI_SystemSet();
// Its twelve pick-up settings.
PickupSwitches& oldSystemSetSwitches();
// Its page choice: true for the pick-up page.
void showOldSystemSetPage(bool pickupPage);
// Its 7-20 handler.
void CallBack_7_20_Old(const netData::stAutoKillMonster& msg);

// SysSet.
void loadOldSysSetModule();
bool oldSysSetModuleLoaded();
engine::Node* UI_SysSet();
void CloseUI_SysSet();
std::optional<bool> GetVisibleUI_SysSet();
struct OldSysSetChoices {
    std::optional<std::set<int>> kinds;  // Proptypeselection values 1..6; absent until built
    bool master = true, equipFilter = false, orderFilter = false, colourFilter = false;
};
const OldSysSetChoices& oldSysSetChoices();
// The minimum order and colour as read back from the labels ("10阶" is 10, any other order
// label its first character; "白色" 0, "蓝色" 2, "紫色" 3, "橙色" 4).
int oldSysSetMinOrder();
int oldSysSetMinColour();
bool g_can_collect_SysSet(int64_t itemId);

// Which list of either screen is open, and a tap on its entry (from 1).
bool oldSettingsListOpen();
void chooseOldSettingsEntry(int entry);

// Both modules unloaded, their screens closed and their choices back to the start of a run.
void resetOldSettings();

}  // namespace client
