// The instances' services to the world's level-ups and NPC clicks: the personal instances a
// level opens, the entry dialog and the instance hub.
// Least form: the screens are not built; each call only logs a line.
#pragma once

#include "engine/node/Node.h"
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace client {

void g_SingleFB_Open2(int64_t oldLevel, int64_t newLevel);
void UI_Main_FuBen_Enter(const std::string& name);
void UI_Main_FuBen(int page, bool fromNpc);

// The instance hub on a page and the entry dialog, with what runs when they close.
// Least form: neither opens, and neither takes the on-close.
engine::Node* UI_Main_FuBen(int page, bool flag, std::function<void()> onClose);
engine::Node* UI_Main_FuBen_Enter(const std::string& name, std::function<void()> onClose);

// Preselects the hub's tab (1..4; any other page reads as 1) that the hub opened without a
// page shows; the tab preselected now.
void setFBSelect(int page);
int getFBSelect();
// The instance hub on the preselected tab.
engine::Node* UI_Main_FuBen();

// The personal-instance entry dialog for the instance of a map, on its hard row when hard.
// Least form: the dialog is not built; it opens nothing and only the last call is kept.
engine::Node* UI_Single_FuBen_Enter(int64_t mapId, bool hard);
struct SingleFuBenEnterCall {
    int64_t mapId = 0;
    bool hard = false;
    bool operator==(const SingleFuBenEnterCall&) const = default;
};
std::optional<SingleFuBenEnterCall> lastSingleFuBenEnter();
void resetSingleFuBenEnter();

// Closes the instance hub; the "new" mark of personal instance id (flag 0 clears it), and the
// hub's new-personal-instance mark cleared.
// Least form: the hub is not built, so there is nothing to close; the marks are only kept.
void CloseUI_Main_FuBen();
void setSingleFBCanEnter(int64_t id, int flag);
std::optional<int> singleFBCanEnter(int64_t id);
void g_SetSingleFB_Clicked2();
bool singleFBClicked2();
void resetSingleFBMarks();

// The shared two-button confirm dialog (layout "副本提示") with a centred rich text: an open one
// is closed first; either button plays the button sound, closes it, then runs its action when
// one is given. The root for PushUI.
engine::Node* UI_FuBen_Trips(const std::string& richText, std::function<void()> onOk,
                             std::function<void()> onCancel);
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

// The personal instances' entries used today and first clears, by instance id.
// Least form: 7-65 is not read yet, so the map stays empty.
struct CpInfo {
    int64_t ccnt = 0;
    bool firstP = false;
};
const std::map<int64_t, CpInfo>& g_Getcpinfos();

}  // namespace client
