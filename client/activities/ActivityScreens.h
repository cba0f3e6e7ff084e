// The activity screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise; each constructor returns the root for
// PushUI. The openers of the total activeness, the welfare hall and the sign-in are in
// ActivityCalls.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// Shows or closes the kill-spree carnival panel as the current map asks; isOpen is whether the
// carnival runs (absent: as the day-activity state says).
void g_CarnivalKill(std::optional<bool> isOpen = std::nullopt);

// The daily activity list's tab of a tab name ("副本", "日常活动", "限时活动"); nothing for any
// other name, which opens the list on its default tab.
std::optional<int> activityTabNamed(std::string_view name);

// The daily activity list on a tab (nothing: its default, the instances) with the entries
// whose name is the highlight text marked; onClose runs after it closes. The root for PushUI,
// or null when the list is open already.
inline constexpr int kActivityTabInstances = 1;  // "副本"
inline constexpr int kActivityTabDaily = 2;      // "日常活动"
inline constexpr int kActivityTabTimed = 3;      // "限时活动"
engine::Node* UI_AcitivityInfo(std::optional<int> tab = std::nullopt,
                               std::optional<std::string> highlight = std::nullopt,
                               std::function<void()> onClose = nullptr);
// Closes the daily activity list.
void CloseUI_AcitivityInfo();

// One line of an in-event ranking: a player's name and damage (or points).
struct ActBattle_RankLine {
    std::string szName;
    int64_t damage = 0;
};
// The ranking the world-battle panel shows: the own place (1-based, absent when not ranked),
// the own line, and the ranked players in display order.
struct ActBattle_RankData {
    std::optional<int64_t> myRankNo;
    ActBattle_RankLine myInfo;
    std::vector<ActBattle_RankLine> playersInfo;
};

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
