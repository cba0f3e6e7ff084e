// The activity screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise; each constructor returns the root for
// PushUI.
// Least form: the kill-spree carnival panel and the activeness screens are not built yet, so
// they never open.
#pragma once

#include <functional>
#include <optional>

#include "client/activities/TreasureDig.h"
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

// The beast hunt's fight panel with the instance's time in milliseconds, and its close.
engine::Node* UI_QiShou_Display(int64_t msLeft);
void CloseUI_QiShou_Display();
// Shows or closes the kill-spree carnival panel as the current map asks.
void g_CarnivalKill();
// Closes every activeness screen (the map change).
void CloseUI_AcitivityInfo_All();

// Least form: the daily activity list and the welfare hall are not built
// yet: each constructor opens nothing and takes no on-close (the treasure map: TreasureMap.h).
// The daily activity list on a tab (nothing: its default, the instances).
inline constexpr int kActivityTabInstances = 1;  // "副本"
inline constexpr int kActivityTabDaily = 2;      // "日常活动"
inline constexpr int kActivityTabTimed = 3;      // "限时活动"
engine::Node* UI_AcitivityInfo(std::optional<int> tab, bool highlight,
                               std::function<void()> onClose);
// The welfare hall.
engine::Node* UI_Encouragement(std::optional<int> tab, bool keepTab, std::function<void()> onClose);

// Closes the daily activity list.
void CloseUI_AcitivityInfo();

// Sign-in: the widget of today's sign-in cell (tag 568 of "签到02"), whether today's sign-in is
// done (also while the sign-in mask has not arrived), and the sign-in request 28-10 (0 today).
// Least form: the sign-in screen is not built, so no cell is ever shown and the mask never
// arrives but through setSignTodayMask (tests).
engine::Node* g_GetSignCurNode();
bool g_IsSignToday();
void setSignTodayMask(std::optional<bool> signedToday);
void send_Sign(int signType);
void resetSignIn();

// Least form: the daily activities of the HUD's button, the store-comment screen and the in-event
// battle panel are not built yet; they open nothing.
engine::Node* UI_AcitivityInfo_All();
engine::Node* UI_FavorableComment();
// The in-event battle panel of an event kind (ActivityCategory).
engine::Node* UI_ActBattleView(int category);
void CloseUI_ActBattleView();

// The timed world-event screen of an event kind, as the growth guide's older list opens it.
// Least form: the screen is not built; it opens nothing.
engine::Node* UI_ActivityView(ActivityCategory category);

}  // namespace client
