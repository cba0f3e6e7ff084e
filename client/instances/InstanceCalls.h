// The instances' services to the other subsystems: the instance hub and the entry dialog with
// what runs when they close, the personal instances a level opens, the personal entry screen
// and the shared two-button confirm dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "client/instances/SingleFuBen.h"
#include "engine/node/Node.h"

namespace client {

// The unlock popup of the personal rows a level change opens (its module is SingleFBOpen).
void g_SingleFB_Open2(int64_t oldLevel, int64_t newLevel);

// The instance hub on a page (1, 2, 4 or 5; nothing: the current tab), flag ignored, onClose run
// whenever it closes; the root for PushUI, or null when nothing opened (already on that tab, or
// page 1 or 4 locked).
engine::Node* UI_Main_FuBen(std::optional<int> page, bool flag, std::function<void()> onClose);
// The instance hub on the tab preselected by setFBSelect, without the lock test.
engine::Node* UI_Main_FuBen();
// Closes the hub: at once with the entry dialog, the personal entry screen and the field-boss
// list, or with the closing effect. Nothing while closed.
void CloseUI_Main_FuBen(bool atOnce = false);
// Preselects the tab (1..4; anything else: 1) that the hub opened without a page shows.
void setFBSelect(int page);
int getFBSelect();
// The "new" flag of a personal instance's record, and the hub's tab-1 red dot again.
void setSingleFBCanEnter(int64_t id, int flag);

// The entry dialog of a type name ("经验副本", "通天塔01", "藏宝阁", ...); the root for PushUI,
// or null while it is open or its function is locked. Every call keeps onClose.
engine::Node* UI_Main_FuBen_Enter(const std::string& typeName, std::function<void()> onClose);
void CloseUI_Main_FuBen_Enter();

// The personal-instance entry screen for a normal row, on its hard row when hard (its module
// is SingleFuBenEnter); the root for PushUI, or null while open, for a row that does not exist
// or a mode above the player's level (380129).
engine::Node* UI_Single_FuBen_Enter(int64_t mapId, bool hard = false);
// Every call of the entry screen is kept, opened or not, so the openers' tests (the quests,
// the guide, the HUD) read which row they asked for without building the screen.
void noteSingleFuBenEnter(int64_t mapId, bool hard);
struct SingleFuBenEnterCall {
    int64_t mapId = 0;
    bool hard = false;
    bool operator==(const SingleFuBenEnterCall&) const = default;
};
std::optional<SingleFuBenEnterCall> lastSingleFuBenEnter();
void resetSingleFuBenEnter();
// Clears the unlock popup's new-instances flag (the daily activities' go-to and the guide's
// shortcut); singleFBClicked2 says whether it was called since the reset (the guide's tests).
void g_SetSingleFB_Clicked2();
bool singleFBClicked2();

// The shared two-button confirm dialog (layout "副本提示") with a centred rich text: an open one
// is closed first; either button plays the button sound, closes it, then runs its action when
// one is given. The root for PushUI.
engine::Node* UI_FuBen_Trips(const std::string& richText, std::function<void()> onOk,
                             std::function<void()> onCancel);
void InitUI_FuBen_Trips(const std::string& richText);
void UpdateUI_FuBen_Trips();
void CloseUI_FuBen_Trips();
std::optional<bool> GetVisibleUI_FuBen_Trips();
struct FuBenTripsCall {
    std::string text;
    std::function<void()> onOk, onCancel;
};
// The dialog open now (its text and actions), and how many have opened since the reset.
const std::optional<FuBenTripsCall>& lastFuBenTrips();
int fuBenTripsCount();
// Presses a button of the open dialog (ok or the other) as a tap would; false when none is open.
bool fuBenTripsPress(bool ok);
void resetFuBenTrips();

// 2-15's seventh counts: stored, passed to the sweep screen and the open entry screen's line
// redrawn.
void g_updateSingleFB_Times(int64_t used, int64_t max);

// The war-god tower's page state: the challenges left, the best floor and its time.
std::optional<int64_t> getLeftChallengeCount();
int64_t getTopFloor();
std::optional<int64_t> getTopFloorTime();

// Whether the unlock popup's new-instances flag is up (g_SetSingleFB_Clicked2 clears it).
bool g_GetSingleFB_IsOpen2();

}  // namespace client
