// The activity screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise; each constructor returns the root for
// PushUI.
// Least form: the beast-hunt panel and the kill-spree carnival panel are not built yet, so they
// never open (the activeness screens: TotalActiveness.h).
#pragma once

#include <functional>
#include <optional>

#include "client/activities/FavorableComment.h"
#include "client/activities/TreasureDig.h"
#include "client/activities/WelfareHall.h"
#include "client/activities/WelfareState.h"
#include "engine/node/Node.h"

namespace client {

// The kinds of timed world events (a map's Activitynumber names one).
enum class ActivityCategory : int {
    kInvalidBeg = 1,
    kJSBattle = 2,
    kMonCity = 3,
    kArBattle = 4,
    kPickFight = 5,
    kDemonTurtoil = 9,
};
// Whether a number is one of the kinds.
constexpr bool isActivityCategory(int kind) {
    return kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 9;
}

// The beast-hunt panel with the instance's time in seconds, and its close.
engine::Node* UI_QiShou_Display(int timeLong);
void CloseUI_QiShou_Display();
// Shows or closes the kill-spree carnival panel as the current map asks.
void g_CarnivalKill();
// Closes every activeness screen (the map change).
void CloseUI_AcitivityInfo_All();

// Least form: the daily activity list is not built yet: its constructor opens nothing and takes
// no on-close (the welfare hall: WelfareHall.h; the treasure map: TreasureMap.h).
// The daily activity list on a tab (nothing: its default, the instances).
inline constexpr int kActivityTabInstances = 1;  // "副本"
inline constexpr int kActivityTabDaily = 2;      // "日常活动"
inline constexpr int kActivityTabTimed = 3;      // "限时活动"
engine::Node* UI_AcitivityInfo(std::optional<int> tab, bool highlight,
                               std::function<void()> onClose);

// Closes the daily activity list.
void CloseUI_AcitivityInfo();

// The total activeness screen (TotalActiveness.h).
engine::Node* UI_AcitivityInfo_All();
// Least form: the in-event battle panel is not built yet; it opens nothing.
// The in-event battle panel of an event kind (ActivityCategory).
engine::Node* UI_ActBattleView(int category);
void CloseUI_ActBattleView();

// The timed world-event screen of an event kind, as the growth guide's older list opens it.
// Least form: the screen is not built; it opens nothing.
engine::Node* UI_ActivityView(ActivityCategory category);

}  // namespace client
