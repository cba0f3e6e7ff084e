// The activity screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise; each constructor returns the root for
// PushUI.
// Least form: the beast-hunt panel and the total-activeness screens are not built yet, so they
// never open.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/activities/DayActivities.h"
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

// The beast-hunt panel with the instance's time in seconds, and its close.
engine::Node* UI_QiShou_Display(int timeLong);
void CloseUI_QiShou_Display();
// Shows or closes the kill-spree carnival panel as the current map asks; isOpen is whether the
// carnival runs (absent: as the day-activity state says).
void g_CarnivalKill(std::optional<bool> isOpen = std::nullopt);
// Closes every activeness screen (the map change).
void CloseUI_AcitivityInfo_All();

// The daily activity list on a tab (nothing: its default, the instances) with the entries
// whose name is the highlight text marked; onClose runs after it closes. The root for PushUI,
// or null when the list is open already.
inline constexpr int kActivityTabInstances = 1;  // "副本"
inline constexpr int kActivityTabDaily = 2;      // "日常活动"
inline constexpr int kActivityTabTimed = 3;      // "限时活动"
engine::Node* UI_AcitivityInfo(std::optional<int> tab = std::nullopt,
                               std::optional<std::string> highlight = std::nullopt,
                               std::function<void()> onClose = nullptr);
// Least form: the welfare hall is not built yet: it opens nothing and takes no on-close (the
// treasure map: TreasureMap.h).
// The welfare hall.
engine::Node* UI_Encouragement(std::optional<int> tab, bool keepTab, std::function<void()> onClose);
// Closes the welfare hall (the daily reset does).
// Least form: the welfare hall is not built yet, so there is nothing to close.
void CloseUI_Encouragement();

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

// Least form: the total-activeness screen of the HUD's button and the store-comment screen are
// not built yet; they open nothing, and no activeness level waits.
engine::Node* UI_AcitivityInfo_All();
bool g_ActivityAll_RedDot();
engine::Node* UI_FavorableComment();
// The in-event world-battle panel of an event kind (ActivityCategory; the HUD passes the map's
// Activitynumber). An open panel is closed first, with the next-wave notice.
engine::Node* UI_ActBattleView(int category);
void CloseUI_ActBattleView();
// The panel's ranking (the demon turmoil's and the spirit-stone contest's; nothing while the
// panel is closed), and its countdown with the monsters left of the total.
void UpdateUI_ActBattleView(const ActBattle_RankData& rankData);
void UpdateTimeMonster(int64_t secondsLeft, int64_t left, int64_t total);

// The info screen of a timed world event (the demon turmoil, the beast invasion) for PushUI;
// null without a kind or while it is open.
engine::Node* UI_ActivityView(std::optional<ActivityCategory> kind = std::nullopt);

}  // namespace client
